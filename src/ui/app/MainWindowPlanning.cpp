// The main window's planning commands: the rate card, hidden hourly costs and
// the import of a calendar invitation.
#include "app/MainWindow.h"

#include "agenda/AgendaPage.h"
#include "settings/Settings.h"
#include "attendees/AttendeesPage.h"
#include "attendees/InvitationDialog.h"
#include "files/InvitationImport.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "records/RateCardDialog.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QTabWidget>
#include <QThreadPool>
#include <QTimeZone>

#include <optional>
#include <utility>

void MainWindow::buildPlanningMenu(QMenu* file, QMenu* options)
{
    // Import under Save As, where the ways a meeting comes in are.
    importInvitationAction = new QAction(tr("Import Invitation..."), this);
    const QList<QAction*> fileItems = file->actions();
    const qsizetype saveAs = fileItems.indexOf(saveAsAction);
    // insertAction puts the new item before the given one, so it goes before the item after Save
    // As. If Save As is missing (index -1) or is the last item, nullptr appends it at the end.
    // Example: with New, Open, Save, Save As and Exit, Save As is at index 3 and Import lands
    // before Exit.
    file->insertAction(saveAs >= 0 && saveAs + 1 < fileItems.size() ? fileItems[saveAs + 1]
                                                                    : nullptr,
                       importInvitationAction);
    // The card and the shared-screen option under the salary's hourly cost.
    rateCardAction = options->addAction(tr("Rate Card..."));
    hideCostsAction = options->addAction(tr("Hide Hourly Costs"));
    hideCostsAction->setCheckable(true);
}

// Points the meeting's rate card at its file in the folder of the history's default path. On
// success, any pending retry stops. On a failure, when the card is not held, the error is shown
// and nothing more happens. When it is held, a two-second single-shot timer calls retryRateCard.
void MainWindow::openRateCard()
{
    const QString folder =
        QFileInfo(MeetingHistory::defaultPath(m_dataDir, m_env.programDir)).path();
    RateCard& card = m_meeting.rateCard();
    try {
        card.setPath(QDir(folder).filePath(RateCard::fileName()));
        if (m_rateCardRetry)
            m_rateCardRetry->stop();
    } catch (const CorvaloError& e) {
        if (!card.held()) {
            m_env.prompts->error(e.message());
            return;
        }
        if (!m_rateCardRetry) {
            // The timer is made once, parented to the window and reused by later failures.
            m_rateCardRetry = new QTimer(this);
            m_rateCardRetry->setSingleShot(true);
            m_rateCardRetry->setInterval(2000);
            connect(m_rateCardRetry, &QTimer::timeout, this, &MainWindow::retryRateCard);
        }
        m_rateCardRetry->start();
        // std::exchange returns the old flag and sets it true, so only the first held failure
        // warns the user. Later retries stay silent.
        if (!std::exchange(m_rateCardHeldShown, true))
            m_env.prompts->warning(e.message());
    }
}

// True only while a retry is pending.
bool MainWindow::waitingForRateCard() const
{
    return m_rateCardRetry && m_rateCardRetry->isActive();
}

void MainWindow::retryRateCard()
{
    // openRateCard restarts the timer itself when the card is still held. So retries repeat every
    // two seconds until the card opens or fails another way.
    if (m_rateCardRetry)
        m_rateCardRetry->stop();
    // The card as the user may have changed it meanwhile is the one on disk.
    openRateCard();
}

void MainWindow::showRateCard()
{
    // findChild searches all descendants, so a second request brings the one open card dialog
    // forward instead of making another.
    if (auto* open = findChild<RateCardDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new RateCardDialog(m_meeting.rateCard(), m_env, m_meeting.costsHidden(), this);
    // Deleted on close, so findChild stops finding it once it is gone.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

// Keeps printable characters outside the forbidden set, trims, strips leading dots and caps the
// name at 100 characters before ".kq". Example: "  .Q3: plan?  " becomes ".Q3 plan" after the
// filter and trim, then "Q3 plan.kq". A title left empty gives an empty QString.
QString MainWindow::invitationFileName(const QString& title)
{
    QString name;
    for (const QChar c : title)
        if (!QStringLiteral("/\\:*?\"<>|").contains(c) && c.isPrint())
            name += c;
    name = name.trimmed();
    while (name.startsWith(QLatin1Char('.')))
        name.remove(0, 1);
    return name.isEmpty() ? QString() : name.left(100) + QStringLiteral(".kq");
}

// What the reader's thread hands back: the invitation or why it was refused.
struct MainWindow::InvitationRead {
    QString path;
    // Atomic because the GUI thread sets it while the worker reads it. The other fields are
    // written by the worker and read only after the queued callback.
    std::atomic_bool cancel{false};
    bool cancelled = false;
    std::optional<Invitation> invitation;
    QString refusal;
};

void MainWindow::importInvitation()
{
    // One import at a time: an open review dialog ignores the command, and a read in flight shows
    // its progress again.
    if (findChild<InvitationDialog*>())
        return;
    if (m_invitationRead) {
        if (invitationProgress)
            invitationProgress->show();
        return;
    }
    Prompts::FileDialog files;
    files.filter = tr("Calendar Invitations (*.ics)|*.ics|All Files (*)|*");
    files.defaultExt = QStringLiteral("ics");
    files.directory = dialogFolder();
    const QString path = m_env.prompts->openFileName(this, files);
    if (path.isEmpty())
        return;
    // The current time is read on the GUI thread from the application's clock and handed to the
    // worker.
    const QDateTime now = QDateTime::fromMSecsSinceEpoch(m_env.clock->nowMs(), Qt::UTC);
    // The record is shared by the cancel handlers, the worker and the callback, so it lives until
    // the last of them is done. m_invitationRead marks which read is current.
    auto read = std::make_shared<InvitationRead>();
    read->path = path;
    m_invitationRead = read;
    if (!m_invitationReader) {
        m_invitationReader = new QThreadPool(this);
        // A single thread, so reads run one after another.
        m_invitationReader->setMaxThreadCount(1);
    }
    // A read that takes longer than a moment shows its progress and can be
    // cancelled; a quick one shows nothing.
    invitationProgress = new QProgressDialog(
        tr("Reading \"%1\"...").arg(QFileInfo(path).fileName()), tr("Cancel"), 0, 0, this);
    invitationProgress->setWindowTitle(tr("Import Invitation"));
    invitationProgress->setAccessibleName(tr("Reading the invitation"));
    invitationProgress->setWindowModality(Qt::WindowModal);
    invitationProgress->setAutoClose(false);
    invitationProgress->setAutoReset(false);
    // With the 0..0 range the dialog is a busy indicator. It appears only if the read passes 300
    // ms.
    invitationProgress->setMinimumDuration(300);
    // Cancel, and Escape, which closes the dialog without a word.
    connect(invitationProgress, &QProgressDialog::canceled, this, [read] { read->cancel = true; });
    connect(invitationProgress, &QDialog::rejected, this, [read] { read->cancel = true; });
    m_invitationReader->start([this, read, path, now] {
        try {
            // Each outcome is stored in the record: the invitation, a cancel, or a refusal
            // message.
            read->invitation = Invitation::readFile(path, now, &read->cancel);
        } catch (const Invitation::Cancelled&) {
            read->cancelled = true;
        } catch (const CorvaloError& e) {
            read->refusal = e.message();
        } catch (const std::exception& e) {
            read->refusal = QString::fromLocal8Bit(e.what());
        }
        // Queued with the window as context, so invitationRead runs on the window's thread.
        QMetaObject::invokeMethod(
            this, [this, read] { invitationRead(read); }, Qt::QueuedConnection);
    });
}

void MainWindow::endInvitationRead()
{
    // A read still running ends at its next step; the window waits for it.
    if (m_invitationRead)
        m_invitationRead->cancel = true;
    // Blocks the calling thread until the pool's thread has finished.
    if (m_invitationReader)
        m_invitationReader->waitForDone();
}

void MainWindow::invitationRead(const std::shared_ptr<InvitationRead>& read)
{
    // A result from a read that is no longer current is dropped.
    if (m_invitationRead != read)
        return;
    m_invitationRead.reset();
    if (invitationProgress) {
        invitationProgress->deleteLater();
        invitationProgress = nullptr;
    }
    // cancel also catches a Cancel pressed after the worker finished but before this ran.
    if (read->cancelled || read->cancel)
        return;
    m_env.run([this, read] {
        // A failed read surfaces its refusal as a CorvaloError thrown inside m_env.run.
        if (!read->invitation)
            throw CorvaloError(read->refusal);
        auto* dialog = new InvitationDialog(m_meeting, m_env, *read->invitation, this);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        // Accepting the review switches to the Attendees page.
        connect(dialog, &QDialog::accepted, this,
                [this] { pages->setCurrentWidget(attendeesPage); });
        connect(dialog, &InvitationDialog::rateCardRequested, this,
                [this] { m_env.run([this] { showRateCard(); }); });
        dialog->open();
    });
}
