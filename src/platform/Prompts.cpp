/*
 * Shows the program's message boxes, questions, file dialogs and an address dialog through Qt
 * widgets. The Prompts convenience calls all go through message with a kind, title and set of
 * buttons. QtPrompts builds message and ask on QMessageBox, and both use setUpBox for the icon,
 * the title and the line breaks. File dialogs go through runFileDialog, which turns the program's
 * "description|patterns" filter text into Qt's form with qtFilter. Boxes are parented to
 * m_parent's window unless an owner is passed.
 */
#include "platform/Prompts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

bool Prompts::confirm(const QString& text)
{
    // True only for Ok; closing the box maps to Cancel and gives false.
    return message(Kind::Confirmation, tr("Confirm"), text, Ok | Cancel) == Ok;
}

bool Prompts::confirmYesNo(const QString& text)
{
    // Closing without a button maps to No here, because No is offered without Cancel.
    return message(Kind::Confirmation, tr("Confirm"), text, Yes | No) == Yes;
}

Prompts::Button Prompts::confirmSave(const QString& text)
{
    // Closing without a button gives Cancel.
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
    // The title is a fixed text, not passed through tr.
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
    // Only the file name part is checked, so a dot in a directory does not count: "dir.v1/report"
    // with "txt" becomes "dir.v1/report.txt", while "a.b" is left alone.
    if (QFileInfo(name).fileName().contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + defaultExt;
}

namespace
{

// "Corvalo Files (*.kq)|*.kq" -> "Corvalo Files (*.kq)" for Qt's dialogs.
QString qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Entries come in description/pattern pairs; a last description without its patterns is
    // dropped.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        // Qt separates the patterns of one filter with spaces.
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString description = parts[i];
        if (!description.contains(QLatin1Char('(')))
            description += QStringLiteral(" (") + patterns + QLatin1Char(')');
        out << description;
    }
    // ";;" is the separator Qt's dialogs use between filters.
    return out.join(QStringLiteral(";;"));
}

// Runs a file dialog for saving or for opening: the chosen name, or an empty
// text when the user cancelled.
QString runFileDialog(QWidget* parent, const Prompts::FileDialog& dialog, bool save)
{
    QFileDialog fd(parent);
    fd.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening accepts only an existing file; saving accepts any name.
    fd.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    fd.setNameFilter(qtFilter(dialog.filter));
    fd.setDefaultSuffix(dialog.defaultExt);
    if (save && !dialog.overwritePrompt)
        fd.setOption(QFileDialog::DontConfirmOverwrite);
    if (!dialog.directory.isEmpty())
        fd.setDirectory(dialog.directory);
    // The initial name is used only when saving.
    if (save && !dialog.initialName.isEmpty())
        fd.selectFile(dialog.initialName);
    if (fd.exec() != QDialog::Accepted || fd.selectedFiles().isEmpty())
        return QString();
    return fd.selectedFiles().constFirst();
}

// A message box's icon, title and text. The program's texts use a bare CR as
// the line break.
void setUpBox(QMessageBox& box, Prompts::Kind kind, const QString& title, const QString& text)
{
    using Kind = Prompts::Kind;
    switch (kind) {
    case Kind::Confirmation:
        box.setIcon(QMessageBox::Question);
        break;
    case Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case Kind::Error:
        box.setIcon(QMessageBox::Critical);
        break;
    case Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    box.setWindowTitle(title);
    QString shown = text;
    // CRLF first, so "a\r\nb" becomes "a\nb"; replacing lone CRs first would give two breaks.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(shown);
}

} // namespace

Prompts::Button QtPrompts::message(Kind kind, const QString& title, const QString& text,
                                   int buttons)
{
    // Our buttons and the box's, both ways.
    const std::pair<Button, QMessageBox::StandardButton> standard[] = {
        {Ok, QMessageBox::Ok}, {Cancel, QMessageBox::Cancel}, {Yes, QMessageBox::Yes},
        {No, QMessageBox::No}, {Save, QMessageBox::Save},     {DontSave, QMessageBox::Discard}};
    // The box sits over m_parent's top-level window, or has no parent when m_parent is null.
    QMessageBox box(m_parent ? m_parent->window() : nullptr);
    setUpBox(box, kind, title, text);
    QMessageBox::StandardButtons set;
    // buttons is a bit set of Button values; each set bit adds the matching standard button.
    for (const auto& [ours, theirs] : standard)
        if (buttons & ours)
            set |= theirs;
    box.setStandardButtons(set);
    if (buttons & Save)
        box.setDefaultButton(QMessageBox::Save);
    // Discard only exists when DontSave was asked for; it gets the program's own label.
    if (QAbstractButton* discard = box.button(QMessageBox::Discard))
        discard->setText(tr("Do&n't Save"));
    const int answer = box.exec();
    // Maps the pressed standard button back to its Button value.
    for (const auto& [ours, theirs] : standard)
        if (answer == theirs)
            return ours;
    // Closed without a button.
    return (buttons & No) && !(buttons & Cancel) ? No : Cancel;
}

int QtPrompts::ask(const Question& question)
{
    QMessageBox box(m_parent ? m_parent->window() : nullptr);
    setUpBox(box, question.kind, question.title, question.text);
    QList<QPushButton*> buttons;
    for (int i = 0; i < question.buttons.size(); ++i) {
        // Roles only place the buttons; the answer is the button itself.
        const QMessageBox::ButtonRole role = i == question.escape() ? QMessageBox::RejectRole
                                             : i == question.defaultButton
                                                 ? QMessageBox::AcceptRole
                                                 : QMessageBox::DestructiveRole;
        // The answer is taken from the button's position in `buttons`, so the list keeps the
        // question's order.
        buttons.append(box.addButton(question.buttons[i], role));
    }
    // An index of -1 or one beyond the buttons sets no default or escape button.
    if (question.defaultButton >= 0 && question.defaultButton < buttons.size())
        box.setDefaultButton(buttons[question.defaultButton]);
    if (question.escape() >= 0 && question.escape() < buttons.size())
        box.setEscapeButton(buttons[question.escape()]);
    box.exec();
    // A box closed without a button has no clicked button, which gives -1 and so escape(), itself
    // possibly -1.
    const int chosen = int(buttons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return chosen >= 0 ? chosen : question.escape();
}

QString QtPrompts::saveFileName(QWidget* owner, const FileDialog& dialog)
{
    // Cancelling gives an empty name, which withDefaultExt returns unchanged; otherwise a name
    // without an extension gets defaultExt.
    return withDefaultExt(runFileDialog(owner ? owner : m_parent, dialog, true), dialog.defaultExt);
}

QString QtPrompts::openFileName(QWidget* owner, const FileDialog& dialog)
{
    return runFileDialog(owner ? owner : m_parent, dialog, false);
}

void QtPrompts::showAddress(const QString& title, const QString& text, const QString& address)
{
    // Over the window the link was in: the help viewer has its own.
    QWidget* owner = QApplication::activeWindow();
    // With no active window it falls back to m_parent's window, and without that the dialog has no
    // parent.
    if (!owner && m_parent)
        owner = m_parent->window();
    QDialog box(owner);
    box.setWindowTitle(title);
    auto* message = new QLabel(text, &box);
    message->setWordWrap(true);
    // A read-only field: the address can be selected, copied and read out,
    // whole however long it is.
    auto* field = new QLineEdit(address, &box);
    field->setReadOnly(true);
    field->setAccessibleName(tr("Address"));
    // Wide enough for the whole address plus a margin, but no wider than 80 average characters.
    field->setMinimumWidth(std::min(field->fontMetrics().horizontalAdvance(address) + 16,
                                    field->fontMetrics().averageCharWidth() * 80));
    // Shows the start of a long address.
    field->setCursorPosition(0);
    message->setBuddy(field);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QPushButton* copy = buttons->addButton(tr("&Copy Address"), QDialogButtonBox::ActionRole);
    // Not auto-default, so Enter in the field presses OK rather than Copy.
    copy->setAutoDefault(false);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // The field is the context object, so the connection goes with the field.
    QObject::connect(copy, &QPushButton::clicked, field, [field] {
        QApplication::clipboard()->setText(field->text());
        field->selectAll();
        field->setFocus();
    });
    // Only OK is connected; Escape closes the dialog by QDialog's own rejection.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    auto* layout = new QVBoxLayout(&box);
    layout->addWidget(message);
    layout->addWidget(field);
    layout->addWidget(buttons);
    // The address starts selected and focused, ready to copy.
    field->selectAll();
    field->setFocus();
    box.exec();
}
