/*
 * Imports a calendar invitation without blocking the window. `importInvitation` asks for a file,
 * starts the read on a pool of one thread and sets up a progress dialog that appears only for a
 * slow read. The result comes back to the window's thread as a queued call to `invitationRead`,
 * which opens the review dialog or reports the refusal. The shared `InvitationRead` is all that
 * the thread and the window share, and `m_invitationRead` marks the current read, so a result that
 * is no longer current is dropped. `endInvitationRead`, also called by the destructor, cancels the
 * read and waits for the thread.
 */
#include "app/InvitationImporter.h"

#include "attendees/InvitationDialog.h"
#include "files/InvitationImport.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Prompts.h"

#include <QFileInfo>
#include <QProgressDialog>
#include <QThreadPool>
#include <QTimeZone>
#include <QWidget>

#include <atomic>
#include <optional>

// What the reader's thread hands back: the invitation or why it was refused.
struct InvitationImporter::InvitationRead {
    QString path;
    // Atomic, because the window's thread sets it while the reading thread checks it through the
    // pointer passed to `readFile`.
    std::atomic_bool cancel{false};
    // Set by the reading thread when `readFile` gave up on the cancel flag.
    bool cancelled = false;
    std::optional<Invitation> invitation;
    QString refusal;
};

InvitationImporter::InvitationImporter(Meeting& meeting, const AppEnv& env, QWidget* window)
    : QObject(window), m_meeting(meeting), m_env(env), m_window(window)
{
}

InvitationImporter::~InvitationImporter()
{
    endInvitationRead();
}

void InvitationImporter::importInvitation(const QString& folder)
{
    // While a review dialog is open, another import does nothing.
    if (m_window->findChild<InvitationDialog*>())
        return;
    // A read is still running: the progress comes back into view instead of a second read
    // starting.
    if (m_invitationRead) {
        if (m_progress)
            m_progress->show();
        return;
    }
    Prompts::FileDialog files;
    files.filter = tr("Calendar Invitations (*.ics)|*.ics|All Files (*)|*");
    files.defaultExt = QStringLiteral("ics");
    files.directory = folder;
    const QString path = m_env.prompts->openFileName(m_window, files);
    if (path.isEmpty())
        return;
    // The current time is taken here, on the window's thread, and handed to the reader.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_env.clock->nowMs(), Qt::UTC);
    auto read = std::make_shared<InvitationRead>();
    read->path = path;
    m_invitationRead = read;
    if (!m_invitationReader) {
        m_invitationReader = new QThreadPool(this);
        // One thread, so reads never run side by side.
        m_invitationReader->setMaxThreadCount(1);
    }
    // A read that takes longer than a moment shows its progress and can be
    // cancelled; a quick one shows nothing.
    m_progress = new QProgressDialog(tr("Reading \"%1\"...").arg(QFileInfo(path).fileName()),
                                     tr("Cancel"), 0, 0, m_window);
    m_progress->setObjectName(QStringLiteral("invitationProgress"));
    m_progress->setWindowTitle(tr("Import Invitation"));
    m_progress->setAccessibleName(tr("Reading the invitation"));
    m_progress->setWindowModality(Qt::WindowModal);
    // With a range of 0 to 0 the dialog is a busy indicator. It never closes or resets on its own;
    // only `invitationRead` removes it.
    m_progress->setAutoClose(false);
    m_progress->setAutoReset(false);
    m_progress->setMinimumDuration(300);
    // Cancel, and Escape, which closes the dialog without a word.
    connect(m_progress, &QProgressDialog::canceled, this, [read] { read->cancel = true; });
    connect(m_progress, &QDialog::rejected, this, [read] { read->cancel = true; });
    m_invitationReader->start([this, read, path, now] {
        try {
            read->invitation = Invitation::readFile(path, now, &read->cancel);
        } catch (const Invitation::Cancelled&) {
            read->cancelled = true;
        } catch (const CorvaloError& e) {
            read->refusal = e.message();
        } catch (const std::exception& e) {
            // Any other exception also becomes a refusal, so the window always hears back from the
            // thread.
            read->refusal = QString::fromLocal8Bit(e.what());
        }
        // Queued to this object's thread, so `invitationRead` never runs on the reading thread.
        QMetaObject::invokeMethod(
            this, [this, read] { invitationRead(read); }, Qt::QueuedConnection);
    });
}

void InvitationImporter::endInvitationRead()
{
    // A read still running ends at its next step; the window waits for it.
    if (m_invitationRead)
        m_invitationRead->cancel = true;
    if (m_invitationReader)
        m_invitationReader->waitForDone();
}

void InvitationImporter::invitationRead(const std::shared_ptr<InvitationRead>& read)
{
    // A result that is no longer the current read is dropped.
    if (m_invitationRead != read)
        return;
    m_invitationRead.reset();
    if (m_progress) {
        m_progress->deleteLater();
        m_progress = nullptr;
    }
    // A cancel pressed after the thread had already finished also drops the result.
    if (read->cancelled || read->cancel)
        return;
    m_env.run([this, read] {
        // The refusal is thrown inside `m_env.run`, so it is reported the same way as other
        // errors.
        if (!read->invitation)
            throw CorvaloError(read->refusal);
        auto* dialog = new InvitationDialog(m_meeting, m_env, *read->invitation, m_window);
        // It deletes itself when closed. Until then, its presence makes `importInvitation` return
        // early.
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        connect(dialog, &QDialog::accepted, this, &InvitationImporter::imported);
        connect(dialog, &InvitationDialog::rateCardRequested, this,
                &InvitationImporter::rateCardRequested);
        dialog->open();
    });
}
