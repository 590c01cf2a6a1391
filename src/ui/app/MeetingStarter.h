#pragma once

#include "platform/AppEnv.h"

#include <QObject>

class Meeting;
class SimpleMeterWindow;
class AgendaMeterWindow;
struct RunResult;

// Start: opens the simple meter or the agenda meter on the meeting at the
// cost per hour of the present attendees. The meters are made when first
// needed and kept; each ended run comes back through finished().
class MeetingStarter : public QObject
{
    Q_OBJECT
public:
    MeetingStarter(Meeting& meeting, const AppEnv& env, QObject* parent = nullptr);
    ~MeetingStarter() override;

    SimpleMeterWindow* simpleMeter();
    AgendaMeterWindow* agendaMeter();

    void startSimpleMeter();
    // False when the agenda cannot be run (the user was told why).
    bool startAgendaMeter(bool budgetWarnings);
    // Options > Speaking Time, for the runs started from now on.
    void setSpeakingTime(bool on) { m_speakingTime = on; }
    // Options > Projected End, for the agenda runs started from now on.
    void setProjectedEnd(bool on) { m_projectedEnd = on; }
    // Both meters out of sight (the program ends).
    void hideMeters();

signals:
    void finished(const RunResult& result);

private:
    Meeting& m_meeting;
    const AppEnv m_env;
    SimpleMeterWindow* m_simpleMeter = nullptr;
    AgendaMeterWindow* m_agendaMeter = nullptr;
    bool m_speakingTime = false;
    bool m_projectedEnd = false;
};
