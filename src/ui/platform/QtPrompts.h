/*
 * Declares the Prompts implementation that shows boxes and dialogs; Q_DECLARE_TR_FUNCTIONS gives
 * it tr() in its own translation context without making it a QObject.
 */
#pragma once

#include "platform/Prompts.h"

#include <QCoreApplication>

// The real boxes and dialogs. Their own words are translated as theirs.
class QtPrompts : public Prompts
{
    Q_DECLARE_TR_FUNCTIONS(QtPrompts)

public:
    void setParent(QWidget* parent) { m_parent = parent; }
    Button message(Kind kind, const QString& title, const QString& text, int buttons) override;
    int ask(const Question& question) override;
    QString saveFileName(QWidget* owner, const FileDialog& dialog) override;
    QString openFileName(QWidget* owner, const FileDialog& dialog) override;
    void showAddress(const QString& title, const QString& text, const QString& address) override;

private:
    // Null until setParent stores a widget.
    QWidget* m_parent = nullptr;
};
