/*
 * Builds the program's lasting objects and wires them together: the meeting, the history, the
 * meeting starter, the main window and the live view. An ended run travels from the starter's
 * finished signal into takeRun, which applies it to the meeting, shows the main window again and,
 * when the settings keep a history, records it filled in from the meeting. When the main window
 * closes, runs the history could not store are kept for the next start or offered for export, and
 * live sharing stops. The destructor deletes the live view, the main window and then the starter.
 */
#include "app/CorvaloApp.h"

#include "app/MainWindow.h"
#include "app/MeetingStarter.h"
#include "app/Translations.h"
#include "history/HistoryExport.h"
#include "history/MeetingHistory.h"
#include "live/LiveView.h"
#include "live/LiveViewWindow.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "platform/Error.h"
#include "platform/WholeFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>

CorvaloApp::CorvaloApp(const AppEnv& env) : m_env(env)
{
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    m_meeting = new Meeting(this);
    m_history = new MeetingHistory(*env.prompts, *env.clock, this);
    m_starter = new MeetingStarter(*m_meeting, m_env, this);
    m_mainWindow = new MainWindow(*m_meeting, m_settings, *m_history, *m_starter, m_env);
    connect(m_starter, &MeetingStarter::finished, this, &CorvaloApp::takeRun);
    // Runs an earlier session could not store are kept where the settings live.
    m_history->setKeptPath(QDir(m_mainWindow->dataDir()).filePath(MeetingHistory::keptFileName()));
    // Kept runs are read only now, after the kept path is set, because that path depends on the
    // main window's data folder.
    m_env.run([this] { m_history->takeKeptRuns(); });
    connect(m_mainWindow, &MainWindow::closed, this, &CorvaloApp::keepUnstoredRuns);
    m_liveView = new LiveView(*m_meeting, m_settings, m_env, this);
    m_liveView->setLanguage(Translations::language());
    // The window that showLiveView returns is not needed here.
    connect(m_mainWindow->liveViewAction, &QAction::triggered, this, [this] { showLiveView(); });
    // Exit ends the sharing: every viewer's connection closes at once.
    connect(m_mainWindow, &MainWindow::closed, m_liveView,
            [this] { m_liveView->setSharing(false); });
}

CorvaloApp::~CorvaloApp()
{
    delete m_liveView;
    delete m_mainWindow;
    delete m_starter; // its meters first: they hold the meeting
}

LiveViewWindow* CorvaloApp::showLiveView()
{
    // Made once, with the main window as its parent, and reused on every later call.
    if (!m_liveViewWindow)
        m_liveViewWindow = new LiveViewWindow(*m_liveView, m_env, m_mainWindow);
    m_liveViewWindow->show();
    m_liveViewWindow->raise();
    m_liveViewWindow->activateWindow();
    return m_liveViewWindow;
}

void CorvaloApp::takeRun(const RunResult& result)
{
    m_env.run([&] { m_meeting->applyRun(result); });
    m_mainWindow->show();
    // A run with no start time, or any run when history keeping is off, ends here after being
    // applied to the meeting.
    if (!m_settings.keepMeetingHistory || result.history.startMs == 0)
        return;
    HistoryRun run = result.history;
    // Attendee count, file and currency come from the meeting as it stands after applyRun.
    run.attendees = m_meeting->attendees().presentCount();
    run.meetingFile = m_meeting->fileName();
    run.currency = m_meeting->currency();
    if (m_meeting->hasPlan()) {
        // The plan at the run's own cost per hour.
        const PlanFigures plan = PlanFigures::of(m_meeting->plan(), run.costPerHour, run.attendees,
                                                 m_meeting->agenda().totalMinutes());
        run.planned = plan.known;
        run.plannedCost = plan.cost;
    }
    m_history->record(run);
}

void CorvaloApp::keepUnstoredRuns()
{
    QString reason;
    // On success nothing is asked. Only a CorvaloError leads to the warning, and its message is
    // shown to the user.
    try {
        m_history->keepUnstoredRuns();
        return;
    } catch (const CorvaloError& e) {
        reason = e.message();
    }
    const QVector<HistoryRun> runs = m_history->pendingRuns();
    Prompts::Question question;
    question.kind = Prompts::Kind::Warning;
    question.title = tr("Warning");
    question.text =
        runs.size() == 1
            ? tr("1 meeting run could not be added to the meeting history, nor kept for the "
                 "next start:\n\n%1\n\nIt will be lost unless you export it to a file.")
                  .arg(reason)
            : tr("%1 meeting runs could not be added to the meeting history, nor kept for the "
                 "next start:\n\n%2\n\nThey will be lost unless you export them to a file.")
                  .arg(QString::number(runs.size()), reason);
    question.buttons = {tr("Export..."), tr("Lose Them")};
    // Button 0 is Export... The question comes back after a cancelled save dialog or a failed
    // write. It ends only when the export succeeds or another answer is given.
    while (m_env.prompts->ask(question) == 0) {
        Prompts::FileDialog dialog = HistoryExport::dialog();
        dialog.directory = m_mainWindow->dialogFolder();
        const QString fileName = m_env.prompts->saveFileName(m_mainWindow, dialog);
        // An empty name means the save dialog was cancelled.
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
