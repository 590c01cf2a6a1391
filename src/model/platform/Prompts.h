#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QWidget;

// Every message box and file dialog of the program goes through this seam, so
// that tests can script the answers and check the exact question asked.
class Prompts
{
    Q_DECLARE_TR_FUNCTIONS(Prompts)

public:
    enum class Kind { Confirmation, Warning, Information, Error, Plain };
    enum Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8, Save = 0x10, DontSave = 0x20 };

    // A file dialog as the program describes it. The filter is written
    // "Description (*.ext)|*.ext|..." pairs; the default extension is added
    // to a name typed without one.
    struct FileDialog {
        QString filter;
        QString defaultExt;
        bool overwritePrompt = false;
        QString initialName;
        QString directory; // where the dialog starts; empty for the toolkit's choice
    };

    // A question with buttons of its own ("Save As...", "Close Without
    // Saving", "Cancel"), for choices the standard buttons do not name.
    struct Question {
        Kind kind = Kind::Confirmation;
        QString title;
        QString text;
        QStringList buttons;   // left to right
        int defaultButton = 0; // the one Enter chooses
        int escapeButton = -1; // the one Escape and the close box choose; -1: the last
        int escape() const { return escapeButton >= 0 ? escapeButton : int(buttons.size()) - 1; }
    };

    virtual ~Prompts() = default;

    // Shows a message box and returns the button that closed it (Cancel or No
    // when it was closed without a button).
    virtual Button message(Kind kind, const QString& title, const QString& text, int buttons) = 0;
    // Asks the question and returns the index of the button chosen.
    virtual int ask(const Question& question) = 0;
    // The chosen file name, or an empty text when the user cancelled.
    virtual QString saveFileName(QWidget* owner, const FileDialog& dialog) = 0;
    virtual QString openFileName(QWidget* owner, const FileDialog& dialog) = 0;
    // A message with an address the user is to take elsewhere (a web page no
    // browser opened): the address shows where it can be selected and copied.
    virtual void showAddress(const QString& title, const QString& text, const QString& address) = 0;

    // The message boxes of the program's conventions.
    bool confirm(const QString& text);      // "Confirm", question icon, OK and Cancel
    bool confirmYesNo(const QString& text); // "Confirm", question icon, Yes and No
    // "Confirm", question icon, Save, Don't Save and Cancel: Save, DontSave, or
    // Cancel (also for Escape and the close box), which means "stop here".
    Button confirmSave(const QString& text);
    void warning(const QString& text);     // warning icon, OK
    void information(const QString& text); // "Information", OK
    void informationWithoutIcon(const QString& text); // no icon, titled "Corvalo", OK
    void error(const QString& text);       // the standard error box

    // Adds the default extension to a name that has none.
    static QString withDefaultExt(const QString& name, const QString& defaultExt);
};
