/*
 * Answers the program's prompts from queues a test fills beforehand, and records every box,
 * question and file dialog in asked or dialogs. Each queue is used from the front, one entry per
 * prompt; clear empties them all.
 */
#include "kit/ScriptedPrompts.h"

Prompts::Button ScriptedPrompts::message(Kind kind, const QString& title, const QString& text,
                                         int buttons)
{
    asked.append({kind, title, text, buttons, {}, {}});
    // A queued answer comes first, then defaultAnswer when non-zero, then Yes or Save if offered,
    // in that order, otherwise Ok.
    if (!answers.isEmpty())
        return answers.takeFirst();
    if (defaultAnswer)
        return Button(defaultAnswer);
    return (buttons & Yes) ? Yes : (buttons & Save) ? Save : Ok;
}

int ScriptedPrompts::ask(const Question& question)
{
    asked.append({question.kind, question.title, question.text, 0, question.buttons, {}});
    if (!choices.isEmpty()) {
        // A choice that matches none of the buttons is still used up, and the answer falls back to
        // escape().
        const int i = int(question.buttons.indexOf(choices.takeFirst()));
        if (i >= 0)
            return i;
    }
    return question.escape();
}

QString ScriptedPrompts::saveFileName(QWidget*, const FileDialog& dialog)
{
    dialogs.append({true, dialog});
    const QString name = fileNames.isEmpty() ? QString() : fileNames.takeFirst();
    // An empty name from an empty queue is also passed through withDefaultExt.
    return withDefaultExt(name, dialog.defaultExt);
}

QString ScriptedPrompts::openFileName(QWidget*, const FileDialog& dialog)
{
    dialogs.append({false, dialog});
    return fileNames.isEmpty() ? QString() : fileNames.takeFirst();
}

void ScriptedPrompts::showAddress(const QString& title, const QString& text, const QString& address)
{
    asked.append({Kind::Information, title, text, Ok, {}, address});
}

QStringList ScriptedPrompts::texts() const
{
    QStringList out;
    for (const Asked& a : asked)
        out << a.text;
    return out;
}

QStringList ScriptedPrompts::errors() const
{
    QStringList out;
    for (const Asked& a : asked)
        if (a.kind == Kind::Error)
            out << a.text;
    return out;
}

void ScriptedPrompts::clear()
{
    answers.clear();
    choices.clear();
    fileNames.clear();
    asked.clear();
    dialogs.clear();
    defaultAnswer = 0;
}
