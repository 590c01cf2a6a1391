/*
 * Makes each meter window on first demand, keeps it for later runs and passes its finished signal
 * on as this object's own. Each start copies the current options into the meter and then begins
 * the run at the present attendees' cost per hour. The agenda meter also takes the budget-warning
 * choice and reports whether it could start. The destructor deletes both meters because nothing
 * else owns them.
 */
#include "app/MeetingStarter.h"

#include "agenda/AgendaMeterWindow.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "meter/SimpleMeterWindow.h"

MeetingStarter::MeetingStarter(Meeting& meeting, const AppEnv& env, QObject* parent)
    : QObject(parent), m_meeting(meeting), m_env(env)
{
}

MeetingStarter::~MeetingStarter()
{
    // The meters are top-level windows of their own.
    delete m_simpleMeter;
    delete m_agendaMeter;
}

SimpleMeterWindow* MeetingStarter::simpleMeter()
{
    if (!m_simpleMeter) {
        m_simpleMeter = new SimpleMeterWindow(m_meeting, m_env);
        // The connection is made only when the meter is created, so a kept meter relays each ended
        // run once.
        connect(m_simpleMeter, &MeterWindow::finished, this, &MeetingStarter::finished);
    }
    return m_simpleMeter;
}

AgendaMeterWindow* MeetingStarter::agendaMeter()
{
    if (!m_agendaMeter) {
        m_agendaMeter = new AgendaMeterWindow(m_meeting, m_env);
        connect(m_agendaMeter, &MeterWindow::finished, this, &MeetingStarter::finished);
    }
    return m_agendaMeter;
}

void MeetingStarter::startSimpleMeter()
{
    SimpleMeterWindow* meter = simpleMeter();
    // The options are copied at each start, so a change between runs reaches the next run and not
    // the one already running.
    meter->setSpeakingTime(m_speakingTime);
    meter->startRun(m_meeting.attendees().presentCostPerHour());
}

bool MeetingStarter::startAgendaMeter(bool budgetWarnings)
{
    AgendaMeterWindow* meter = agendaMeter();
    meter->setBudgetWarnings(budgetWarnings);
    meter->setProjectedEnd(m_projectedEnd);
    meter->setSpeakingTime(m_speakingTime);
    return meter->startRun(m_meeting.attendees().presentCostPerHour());
}

// Nothing is created here: a meter that was never opened stays unmade.
void MeetingStarter::hideMeters()
{
    if (m_simpleMeter)
        m_simpleMeter->hide();
    if (m_agendaMeter)
        m_agendaMeter->hide();
}
