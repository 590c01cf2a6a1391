#pragma once

#include "meeting/RunSummary.h"
#include "platform/AppEnv.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// The summary shown when a run ends (Options > Summary at the End): the
// summary as text, and Copy as Text, Copy as Markdown, Save as PDF and Send
// by Mail. One window, made when first needed and shown again for each run.
class SummaryWindow : public QDialog
{
    Q_OBJECT
public:
    SummaryWindow(const AppEnv& env, QWidget* parent = nullptr);

    // Shows this run's summary; `folder` is where Save as PDF starts.
    void showSummary(const RunSummary& summary, const QString& folder = QString());
    const RunSummary& summary() const { return m_summary; }

    void copyText();
    void copyMarkdown();
    // Asks for a file name and writes the PDF there; says why when it cannot.
    void savePdf();
    // The summary's text as the body of a new mail in the user's mail program.
    void sendMail();

    // The PDF of a summary, whole in memory (Qt's PDF writer).
    static QByteArray pdf(const RunSummary& summary);
    // "mailto:?subject=...&body=...": every character outside the unreserved
    // ones percent-encoded, line breaks as CR LF.
    static QString mailAddress(const RunSummary& summary);

private:
    const AppEnv m_env;
    RunSummary m_summary;
    QString m_folder;
    QPlainTextEdit* summaryText = nullptr;
    QPushButton* copyTextButton = nullptr;
    QPushButton* copyMarkdownButton = nullptr;
    QPushButton* savePdfButton = nullptr;
    QPushButton* mailButton = nullptr;
    QPushButton* closeButton = nullptr;
};
