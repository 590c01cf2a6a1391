#pragma once

#include "platform/Prompts.h"

#include <QList>
#include <QString>
#include <QStringList>

// Scripted answers for tests: every box and dialog is recorded; answers are
// taken from the queues in order, and an unscripted box answers with its
// first "go on" button (OK, Yes or Save) unless defaultAnswer says otherwise. A
// question with buttons of its own is answered by the text of a button from
// `choices`; unscripted, it answers as a box closed without a choice.
class ScriptedPrompts : public Prompts
{
public:
    struct Asked {
        Kind kind;
        QString title;
        QString text;
        int buttons;         // the standard buttons; 0 for a question
        QStringList choices; // a question's own buttons
        QString address;     // an address shown to be copied
    };
    struct AskedDialog {
        bool save;
        FileDialog dialog;
    };

    Button message(Kind kind, const QString& title, const QString& text, int buttons) override;
    int ask(const Question& question) override;
    QString saveFileName(QWidget* owner, const FileDialog& dialog) override;
    QString openFileName(QWidget* owner, const FileDialog& dialog) override;
    // Recorded as an information box with its address.
    void showAddress(const QString& title, const QString& text, const QString& address) override;

    QList<Button> answers;      // answers for the next message boxes
    QStringList choices;        // button texts for the next questions
    QStringList fileNames;      // names for the next file dialogs ("" = cancel)
    int defaultAnswer = 0;      // 0: OK/Yes; otherwise the button to give
    QList<Asked> asked;         // every box shown, in order
    QList<AskedDialog> dialogs; // every file dialog shown, in order

    QStringList texts() const;  // the texts of all boxes shown
    QStringList errors() const; // the texts of the error boxes shown
    void clear();
};
