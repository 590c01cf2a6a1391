#include "app/CorvaloApp.h"

#include "app/Unit1.h"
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
    m_mainWindow = new TForm1(*m_meeting, m_settings, *m_history, m_env);
    connect(m_mainWindow, &TForm1::runFinished, this, &CorvaloApp::record);
}

CorvaloApp::~CorvaloApp()
{
    delete m_mainWindow;
}

void CorvaloApp::record(const RunResult& result)
{
    if (!m_settings.keepMeetingHistory || result.history.startMs == 0)
        return;
    HistoryRun run = result.history;
    run.attendees = m_meeting->attendees().presentCount();
    run.meetingFile = m_meeting->fileName();
    run.currency = m_meeting->currency();
    m_history->record(run);
}
