/*
 * Builds the program's lasting objects in a fixed order and wires them together. The meeting comes
 * first, then the history, the starter and the files that take references to it, and then the main
 * window that takes all of them. The settings live in `m_settings`, which the main window and the
 * files hold by reference; `loadSettings` fills it and loads the meeting. A finished run comes
 * back through `takeRun`, which applies it to the meeting, shows its summary and records it in the
 * history. Closing the main window leads to `windowClosed`, which saves the settings, lets the
 * meeting go and keeps the runs the history could not store.
 */
#include "app/CorvaloApp.h"

#include "app/MainWindow.h"
#include "app/MeetingFiles.h"
#include "app/MeetingStarter.h"
#include "history/HistoryExport.h"
#include "history/MeetingHistory.h"
#include "live/LiveView.h"
#include "live/LiveViewWindow.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "records/RateCard.h"
#include "settings/DataFolder.h"
#include "settings/Translations.h"
#include "summary/SummaryWindow.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <utility>

CorvaloApp::CorvaloApp(const AppEnv& env) : m_env(env)
{
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    // Made first: every object below takes a reference to it.
    m_meeting = new Meeting(this);
    m_history = new MeetingHistory(*env.prompts, *env.clock, this);
    m_starter = new MeetingStarter(*m_meeting, m_env, this);
    m_files = new MeetingFiles(*m_meeting, m_settings, m_env, this);
    // Made without a parent, so only the destructor deletes it.
    m_mainWindow = new MainWindow(*m_meeting, m_settings, *m_history, *m_starter, *m_files, m_env);
    // Set only now, because the window itself takes the files in its constructor.
    m_files->setWindow(m_mainWindow);
    // Needs both `m_files` and `m_mainWindow`, because it sets the files' data folder and shows
    // the settings in the menus; it also sets `m_dataDir`, which the kept path below depends on.
    loadSettings();
    connect(m_starter, &MeetingStarter::finished, this, &CorvaloApp::takeRun);
    // Runs an earlier session could not store are kept where the settings live.
    m_history->setKeptPath(QDir(m_dataDir).filePath(MeetingHistory::keptFileName()));
    // Must follow `setKeptPath`, so that the runs are looked for in this session's data folder;
    // wrapped in `m_env.run` like the other steps that may fail.
    m_env.run([this] { m_history->takeKeptRuns(); });
    connect(m_mainWindow, &MainWindow::closed, this, &CorvaloApp::windowClosed);
    m_liveView = new LiveView(*m_meeting, m_settings, m_env, this);
    m_liveView->setLanguage(Translations::language());
    // A lambda, because `showLiveView` returns the window and the signal wants nothing back.
    connect(m_mainWindow, &MainWindow::liveViewRequested, this, [this] { showLiveView(); });
}

CorvaloApp::~CorvaloApp()
{
    // Deleted by hand, and in this order, before `QObject` deletes the remaining children, the
    // meeting among them. The main window has no parent, so this is its only delete.
    delete m_liveView;
    delete m_mainWindow;
    delete m_starter; // its meters first: they hold the meeting
}

QString CorvaloApp::settingsPath() const
{
    return QDir(m_dataDir).filePath(QStringLiteral("Corvalo.ini"));
}

void CorvaloApp::loadSettings()
{
    // Settings and the default meeting live in the program's folder, or in the
    // user's configuration folder when the program's folder is not writable.
    m_dataDir = dataFolder(m_env.programDir);
    // The data folder must be known before anything below builds a path from it.
    m_files->setDataDir(m_dataDir);
    const QDir data(m_dataDir);

    m_settings =
        Settings::read(IniFile(settingsPath()), data.filePath(QStringLiteral("default.kq")));
    QString currentFile = m_settings.currentFile;
    m_meeting->setCurrency(m_settings.currency);
    m_meeting->setCostsHidden(m_settings.hideHourlyCosts);
    // Setting the checks fires their toggled handlers, which write the same values back into
    // `m_settings`.
    m_mainWindow->showSettings();
    m_meeting->setDisplayMode(m_settings.displayMode);
    // The decimals take effect on the grid once the meeting has loaded.
    const int decimals = m_settings.decimals;
    // The history's path depends on both folders; the rate card below is opened in the same
    // folder.
    m_history->setPath(MeetingHistory::defaultPath(m_dataDir, m_env.programDir));
    openRateCard();

    // A meeting named on the command line wins over the one remembered in the settings.
    const QString argument = m_files->commandLineMeeting();
    if (!argument.isEmpty())
        currentFile = argument;
    // A bare name (the "Default.kq" written after New) means the default meeting
    // in the data folder; the two spellings name one file.
    if (!currentFile.isEmpty() && QFileInfo(currentFile).isRelative()) {
        // Relative names resolve against the data folder, not the working directory. For example,
        // "DEFAULT.KQ" becomes `<data>/default.kq`, and "team.kq" becomes `<data>/team.kq`.
        if (currentFile.compare(QStringLiteral("default.kq"), Qt::CaseInsensitive) == 0)
            currentFile = data.filePath(QStringLiteral("default.kq"));
        else
            currentFile = data.absoluteFilePath(currentFile);
    }
    m_meeting->setFileName(currentFile);
    m_meeting->setDecimals(decimals);

    // `loadMeeting` reports a file it cannot read by throwing `CorvaloError`.
    try {
        m_files->loadMeeting(currentFile);
    } catch (const CorvaloError& e) {
        // An empty meeting without a name: no later save may write over the
        // file that failed to load.
        m_meeting->setFileName(QString());
        m_env.prompts->error(e.message());
    }
}

// The meeting's file, currency, decimals and display mode are copied in here. The menu handlers
// keep only the options, so these four would otherwise be saved as they were read.
void CorvaloApp::saveSettings()
{
    IniFile ini(settingsPath());
    m_settings.currentFile = m_meeting->fileName();
    m_settings.currency = m_meeting->currency();
    m_settings.decimals = m_meeting->decimals();
    m_settings.displayMode = m_meeting->displayMode();
    // The values go into the `IniFile`; they reach the disk only at `save`, once the folder exists
    // again.
    m_settings.write(ini);
    // The folder may have gone away while the program ran (a removed USB stick,
    // a deleted configuration folder): make it again rather than lose the settings.
    QDir().mkpath(m_dataDir);
    ini.save();
}

// Tries to open the card and handles three outcomes. On success, any pending retry is stopped. If
// the card cannot be read and is not held, the error is shown and no retry follows. If the card is
// held, a single-shot 2000 ms timer is made the first time and restarted on each failure, so a
// held card is tried again every two seconds until it opens.
void CorvaloApp::openRateCard()
{
    const QString folder =
        QFileInfo(MeetingHistory::defaultPath(m_dataDir, m_env.programDir)).path();
    RateCard& card = m_meeting->rateCard();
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
            m_rateCardRetry = new QTimer(this);
            m_rateCardRetry->setSingleShot(true);
            m_rateCardRetry->setInterval(2000);
            connect(m_rateCardRetry, &QTimer::timeout, this, &CorvaloApp::retryRateCard);
        }
        m_rateCardRetry->start();
        // `std::exchange` returns the old value: it is false only the first time, and nothing
        // resets it. So the held warning appears once per program run, however many retries fail.
        if (!std::exchange(m_rateCardHeldShown, true))
            m_env.prompts->warning(e.message());
    }
}

bool CorvaloApp::waitingForRateCard() const
{
    // An active timer means a retry is pending.
    return m_rateCardRetry && m_rateCardRetry->isActive();
}

void CorvaloApp::retryRateCard()
{
    // Stopped first, so that a direct call (from the tests) does not leave the pending timeout to
    // fire again afterwards.
    if (m_rateCardRetry)
        m_rateCardRetry->stop();
    // The card as the user may have changed it meanwhile is the one on disk.
    openRateCard();
}

void CorvaloApp::windowClosed()
{
    // Run through `m_env.run`, so a failing save does not skip the steps that follow.
    m_env.run([this] { saveSettings(); });
    m_files->release();
    m_starter->hideMeters();
    // May ask the user and export files; it runs while the Live View is still sharing.
    keepUnstoredRuns();
    // Exit ends the sharing: every viewer's connection closes at once.
    m_liveView->setSharing(false);
}

LiveViewWindow* CorvaloApp::showLiveView()
{
    // Made once, with the main window as its parent; later calls only show and raise it.
    if (!m_liveViewWindow)
        m_liveViewWindow = new LiveViewWindow(*m_liveView, m_env, m_mainWindow);
    m_liveViewWindow->show();
    m_liveViewWindow->raise();
    m_liveViewWindow->activateWindow();
    return m_liveViewWindow;
}

void CorvaloApp::takeRun(const RunResult& result)
{
    // Applied first, so the attendee count, file name and currency read below are the meeting's
    // values after the run.
    m_env.run([&] { m_meeting->applyRun(result); });
    m_mainWindow->show();
    // A copy: the history gets the run's own figures plus the meeting's present attendees, file
    // and currency.
    HistoryRun run = result.history;
    run.attendees = m_meeting->attendees().presentCount();
    run.meetingFile = m_meeting->fileName();
    run.currency = m_meeting->currency();
    PlanFigures plan;
    if (m_meeting->hasPlan()) {
        // The plan at the run's own cost per hour.
        plan = PlanFigures::of(m_meeting->plan(), run.costPerHour, run.attendees,
                               m_meeting->agenda().totalMinutes());
        run.planned = plan.known;
        run.plannedCost = plan.cost;
    }
    // The plan's figures go along only when the meeting has a plan; `plan` lives on this frame for
    // the whole call.
    showRunSummary(result, m_meeting->hasPlan() ? &plan : nullptr);
    // A run whose start time is 0 is not recorded, and `showRunSummary` gives it no summary
    // either. The run is also not recorded when the history option is off.
    if (!m_settings.keepMeetingHistory || result.history.startMs == 0)
        return;
    m_history->record(run);
}

void CorvaloApp::showRunSummary(const RunResult& result, const PlanFigures* plan)
{
    // The agenda meter and the simple meter each have their own option.
    const bool on = result.agenda ? m_settings.summaryAgenda : m_settings.summarySimple;
    if (!on || result.history.startMs == 0) {
        // Clearing it stops the Live View from showing an earlier run's summary.
        m_meeting->setRunSummary(LiveRunSummary());
        return;
    }
    const RunSummary summary =
        RunSummary::of(result, m_meeting->costFormat(), plan,
                       m_meeting->hasPlan() ? m_meeting->plan().title : QString());
    m_meeting->setRunSummary(summary.live());
    if (!m_summaryWindow)
        m_summaryWindow = new SummaryWindow(m_env, m_mainWindow);
    m_summaryWindow->showSummary(summary, m_files->dialogFolder());
}

void CorvaloApp::keepUnstoredRuns()
{
    QString reason;
    try {
        // Returns at once when the runs could be kept; only a failure leads to the question below.
        m_history->keepUnstoredRuns();
        return;
    } catch (const CorvaloError& e) {
        reason = e.message();
    }
    // The runs still pending after the failure are the ones the message counts and the export
    // writes.
    const QVector<HistoryRun> runs = m_history->pendingRuns();
    Prompts::Question question;
    question.kind = Prompts::Kind::Warning;
    question.title = tr("Warning");
    // The count picks the sentence. For 1 run, only the reason fills the text; for 3 runs, "%1"
    // becomes 3 and "%2" the reason.
    question.text =
        runs.size() == 1
            ? tr("1 meeting run could not be added to the meeting history, nor kept for the "
                 "next start:\n\n%1\n\nIt will be lost unless you export it to a file.")
                  .arg(reason)
            : tr("%1 meeting runs could not be added to the meeting history, nor kept for the "
                 "next start:\n\n%2\n\nThey will be lost unless you export them to a file.")
                  .arg(QString::number(runs.size()), reason);
    question.buttons = {tr("Export..."), tr("Lose Them")};
    // Answer 0 is Export. A cancelled file dialog or a failed write asks again. The loop ends only
    // when the export succeeds or the user picks Lose Them.
    while (m_env.prompts->ask(question) == 0) {
        Prompts::FileDialog dialog = HistoryExport::dialog();
        dialog.directory = m_files->dialogFolder();
        const QString fileName = m_env.prompts->saveFileName(m_mainWindow, dialog);
        if (fileName.isEmpty())
            continue;
        const bool exported = m_env.run([&] {
            const QString text = HistoryExport::text(runs, m_meeting->costFormat(),
                                                     HistoryExport::separator(fileName));
            WholeFile::write(fileName, text.toUtf8());
        });
        if (exported)
            return;
    }
}
