/*
 * Shows a finished run's summary in a read-only text box and offers four ways to take it away:
 * plain text or Markdown on the clipboard, a PDF file, or a new mail. showSummary keeps the
 * summary and folder, and each button's handler later reads the kept copy, so the buttons act on
 * whatever was last shown. Every action button's handler runs inside m_env.run. The PDF and the
 * mailto address are made by static functions of the summary alone, so they can be built without a
 * window.
 */
#include "summary/SummaryWindow.h"

#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/Shell.h"
#include "platform/WholeFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMimeData>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>

SummaryWindow::SummaryWindow(const AppEnv& env, QWidget* parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("summaryWindow"));
    setWindowTitle(tr("Meeting Summary"));
    auto* layout = new QVBoxLayout(this);
    summaryText = new QPlainTextEdit(this);
    summaryText->setObjectName(QStringLiteral("summaryText"));
    summaryText->setReadOnly(true);
    summaryText->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    summaryText->setAccessibleName(tr("Summary"));
    summaryText->setMinimumSize(480, 320);
    layout->addWidget(summaryText);

    auto* buttons = new QDialogButtonBox(this);
    // Action buttons are not auto-default, so Enter in the dialog reaches only Close, the one
    // default button, and never copies, saves or mails by accident.
    auto add = [&](const QString& text, const char* name, QDialogButtonBox::ButtonRole role) {
        QPushButton* b = buttons->addButton(text, role);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        return b;
    };
    copyTextButton = add(tr("Copy as &Text"), "copyTextButton", QDialogButtonBox::ActionRole);
    copyMarkdownButton =
        add(tr("Copy as &Markdown"), "copyMarkdownButton", QDialogButtonBox::ActionRole);
    savePdfButton = add(tr("Save as &PDF..."), "savePdfButton", QDialogButtonBox::ActionRole);
    mailButton = add(tr("Send by M&ail..."), "mailButton", QDialogButtonBox::ActionRole);
    closeButton = add(tr("Close"), "closeButton", QDialogButtonBox::RejectRole);
    closeButton->setDefault(true);
    layout->addWidget(buttons);

    // Each handler is called through m_env.run, so whatever savePdf throws leaves through that
    // call rather than through the button's signal.
    const auto bind = [this](QPushButton* b, void (SummaryWindow::*handler)()) {
        connect(b, &QPushButton::clicked, this,
                [this, handler] { m_env.run([&] { (this->*handler)(); }); });
    };
    bind(copyTextButton, &SummaryWindow::copyText);
    bind(copyMarkdownButton, &SummaryWindow::copyMarkdown);
    bind(savePdfButton, &SummaryWindow::savePdf);
    bind(mailButton, &SummaryWindow::sendMail);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Replaces the kept summary and folder, so a window shown again for a later run works only on that
// run's figures.
void SummaryWindow::showSummary(const RunSummary& summary, const QString& folder)
{
    m_summary = summary;
    m_folder = folder;
    summaryText->setPlainText(summary.text());
    summaryText->setAccessibleDescription(summary.heading());
    // Focus goes to Close, the default button, and raise and activate bring a window that is
    // already open to the front.
    closeButton->setFocus();
    show();
    raise();
    activateWindow();
}

void SummaryWindow::copyText()
{
    QGuiApplication::clipboard()->setText(m_summary.text());
}

void SummaryWindow::copyMarkdown()
{
    // Plain text for any program, and marked as Markdown for those that read it.
    auto* data = new QMimeData;
    const QString markdown = m_summary.markdown();
    data->setText(markdown);
    // The clipboard takes ownership of the QMimeData, so it is created fresh on each copy and
    // never deleted here.
    data->setData(QStringLiteral("text/markdown"), markdown.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
}

QByteArray SummaryWindow::pdf(const RunSummary& summary)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setTitle(summary.heading());
        writer.setCreator(QStringLiteral("Corvalo"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        QTextDocument document;
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(11);
        document.setDefaultFont(font);
        document.setPlainText(summary.text());
        document.print(&writer);
    }
    return bytes;
}

void SummaryWindow::savePdf()
{
    Prompts::FileDialog dialog;
    dialog.filter = tr("PDF files (*.pdf)|*.pdf");
    dialog.defaultExt = QStringLiteral("pdf");
    dialog.overwritePrompt = true;
    dialog.directory = m_folder;
    const QString fileName = m_env.prompts->saveFileName(this, dialog);
    // An empty name means the user cancelled, and nothing is written.
    if (fileName.isEmpty())
        return;
    const QByteArray bytes = pdf(m_summary);
    // An empty buffer means the writer produced no PDF, and the exception leaves through
    // m_env.run.
    if (bytes.isEmpty())
        throw CorvaloError(tr("The summary could not be made into a PDF."));
    // Written whole beside the file and renamed into place: a failed write
    // leaves the file that was there, and says why.
    WholeFile::write(fileName, bytes);
}

// For example a heading "Q3 Review" and text "a\nb" give
// "mailto:?subject=Q3%20Review&body=a%0D%0Ab": the breaks become CR LF before encoding, and
// toPercentEncoding also encodes "&" and "=", so the text cannot end the subject or start another
// field.
QString SummaryWindow::mailAddress(const RunSummary& summary)
{
    QString body = summary.text();
    body.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QStringLiteral("mailto:?subject=") +
           QString::fromLatin1(QUrl::toPercentEncoding(summary.heading())) +
           QStringLiteral("&body=") + QString::fromLatin1(QUrl::toPercentEncoding(body));
}

void SummaryWindow::sendMail()
{
    // openUrl returning false is the only failure seen here, and the warning points to Copy as
    // Text as a way round it.
    if (!m_env.shell->openUrl(mailAddress(m_summary)))
        m_env.prompts->warning(
            tr("No mail program could be opened for the summary. Copy as Text puts it on the "
               "clipboard, to paste into any mail."));
}
