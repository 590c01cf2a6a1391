#include "app/CorvaloApp.h"

#include "app/MainWindow.h"
#include "app/MeetingStarter.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"

#include <QApplication>

CorvaloApp::CorvaloApp(const AppEnv& env) : m_env(env)
{
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    m_meeting = new Meeting(this);
    m_history = new MeetingHistory(*env.prompts, this);
    m_starter = new MeetingStarter(*m_meeting, m_env, this);
    m_mainWindow = new MainWindow(*m_meeting, m_settings, *m_history, *m_starter, m_env);
    connect(m_starter, &MeetingStarter::finished, this, &CorvaloApp::takeRun);
}

CorvaloApp::~CorvaloApp()
{
    delete m_mainWindow;
    delete m_starter; // its meters first: they hold the meeting
}

void CorvaloApp::takeRun(const RunResult& result)
{
    m_env.run([&] { m_meeting->applyRun(result); });
    m_mainWindow->show();
    if (!m_settings.keepMeetingHistory || result.history.startMs == 0)
        return;
    HistoryRun run = result.history;
    run.attendees = m_meeting->attendees().presentCount();
    run.meetingFile = m_meeting->fileName();
    run.currency = m_meeting->currency();
    m_history->record(run);
}
