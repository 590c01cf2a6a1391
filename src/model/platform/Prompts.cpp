/*
 * Builds the program's standard message boxes on the abstract message(): each fixes a kind, a
 * translated title and a button set, and turns the pressed button into the caller's answer. A
 * static helper adds a default file extension.
 */
#include "platform/Prompts.h"

#include <QFileInfo>

bool Prompts::confirm(const QString& text)
{
    // A box closed without a button answers Cancel, so it counts as a refusal.
    return message(Kind::Confirmation, tr("Confirm"), text, Ok | Cancel) == Ok;
}

bool Prompts::confirmYesNo(const QString& text)
{
    return message(Kind::Confirmation, tr("Confirm"), text, Yes | No) == Yes;
}

Prompts::Button Prompts::confirmSave(const QString& text)
{
    return message(Kind::Confirmation, tr("Confirm"), text, Save | DontSave | Cancel);
}

void Prompts::warning(const QString& text)
{
    message(Kind::Warning, tr("Warning"), text, Ok);
}

void Prompts::information(const QString& text)
{
    message(Kind::Information, tr("Information"), text, Ok);
}

void Prompts::informationWithoutIcon(const QString& text)
{
    message(Kind::Plain, QStringLiteral("Corvalo"), text, Ok);
}

void Prompts::error(const QString& text)
{
    message(Kind::Error, tr("Error"), text, Ok);
}

QString Prompts::withDefaultExt(const QString& name, const QString& defaultExt)
{
    if (name.isEmpty() || defaultExt.isEmpty())
        return name;
    // Any dot in the last part counts as an extension, so "notes.v2" and ".hidden" stay as they
    // are, while a dot in a folder name is ignored.
    if (QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + defaultExt;
}
