#pragma once

#include "meeting/LiveFigures.h"
#include "meeting/MeterDisplay.h"
#include "meeting/RunResult.h"
#include "meeting/RunSpan.h"
#include "meeting/SpeakingTime.h"

#include <QObject>
#include <QString>
#include <QVector>

class Clock;
class CostFormat;

// How far an actual time has come against its budget: from 80 % of the
// budget minutes near, past 100 % over. An item without a budget never warns.
enum class WarningLevel { None, Near, Over };
WarningLevel budgetLevel(qint64 actualSeconds, qint64 budgetMinutes);
// Each attendee's share of the seconds spoken, in whole percent (rounded),
// largest first; empty when nobody has spoken yet.
QVector<int> speakingShares(const QVector<qint64>& seconds);

// What the meeting clock counts at this moment: the meeting's time and cost,
// and in an agenda run the item being timed and the warning levels. The
// meeting's totals in an agenda run add the items as a meter shows them, each
// cost rounded to the places shown.
struct ClockFigures {
    enum class State { Stopped, Ready, Paused, Running };

    State state = State::Stopped;
    qint64 seconds = 0;
    double cost = 0;
    // Agenda runs: the item being timed (from 0) and its figures; -1 otherwise.
    int item = -1;
    int itemCount = 0;
    qint64 itemSeconds = 0;
    double itemCost = 0;
    // None while the warnings are off.
    WarningLevel itemWarning = WarningLevel::None;
    WarningLevel totalWarning = WarningLevel::None;
    // Speaking time, while it is counted: the attendee speaking (-1: nobody)
    // and their seconds, and every present attendee's seconds in the list's
    // order (empty while speaking time is off).
    int speaker = -1;
    qint64 speakerSeconds = 0;
    QVector<qint64> speaking;
    // Agenda runs once begun: when the meeting ends at the present pace (UTC
    // milliseconds), the agenda's projected length and cost, and how that end
    // stands against the total budget and an invitation's planned end (None
    // while the warnings are off). plannedEndMs is 0 without a planned length.
    bool projected = false;
    qint64 projectedEndMs = 0;
    qint64 projectedSeconds = 0;
    double projectedCost = 0;
    qint64 plannedEndMs = 0;
    WarningLevel projectedWarning = WarningLevel::None;

    bool operator==(const ClockFigures&) const = default;
};

// The clock of one run of a meeting, simple or agenda: it counts the time and
// the cost from the injected clock, pauses and runs again, moves between the
// agenda's items, works out the budget warnings, and hands back the run's
// result. It emits its figures after every command and every tick; a meter
// shows them and sends it the user's commands, and owns the timer that calls
// tick() just after each whole second of the run (nextTickDelay()).
//
// A run is started (Ready: nothing counted yet), begun (Running), paused and
// run again, and finished; a run finished before it began counted nothing.
class MeetingClock : public QObject
{
    Q_OBJECT
public:
    // An agenda item as the run times it: its title and budget, and the time
    // and cost counted for it so far.
    struct Item {
        QString title;
        int budgetMinutes = 0;
        int seconds = 0;
        long double cost = 0;
    };

    explicit MeetingClock(const Clock& clock, QObject* parent = nullptr);

    // A simple run that counts on from the meeting's totals.
    void startSimple(int seconds, long double cost, long double perHour);
    // An agenda run over these items, the first one timed; costs are shown
    // with `decimals` places.
    void startAgenda(const QVector<Item>& items, long double perHour, int decimals);
    // The run begins now.
    void begin();
    void pause();
    // Runs again after a pause, counting from now.
    void resume();
    // Moves the count to another item (from 0), booking what the current one
    // counted and running from now; a row that is no item keeps the current one.
    void switchItem(int item);
    // Works out the figures at the clock's present time.
    void tick();
    // Ends the run; the meter's display travels with the result.
    RunResult finish(MeterDisplay display);
    // Options > Budget Warnings.
    void setWarnings(bool on);
    // An imported meeting's planned length in minutes (0: none), for the
    // projected end of the next agenda run.
    void setPlannedMinutes(int minutes) { m_plannedMinutes = minutes; }
    // Whether agenda runs work out their projected end (on unless turned off).
    void setProjection(bool on) { m_projection = on; }
    bool projection() const { return m_projection; }

    // Options > Speaking Time: counts these present attendees' speaking time
    // (names in the list's order) in the run just started; a start turns it off.
    void countSpeakers(const QStringList& names);
    // The facilitator's mark: -1 is nobody, the speaker marked again ends the
    // turn, an index that is no present attendee does nothing. True when the
    // speaker changed.
    bool markSpeaker(int who);
    // The attendee left the list: their turn ends if it is theirs.
    bool endTurnOf(int who);
    // The name the attendee has now, for the run's result.
    void renameSpeaker(int who, const QString& name);
    const SpeakingTime& speaking() const { return m_speaking; }

    ClockFigures::State state() const { return m_state; }
    bool running() const { return m_state == ClockFigures::State::Running; }
    bool agenda() const { return m_agenda; }
    bool warnings() const { return m_warnings; }
    long double costPerHour() const { return m_costPerHour; }
    // When the interval being counted began (UTC milliseconds).
    qint64 intervalStart() const { return m_intervalStart; }
    // Milliseconds from now to just after the next whole second of the run.
    int nextTickDelay() const;

    int itemCount() const { return int(m_items.size()); }
    int currentItem() const { return m_current; }
    // An item's booked figures: without the interval running now.
    const Item& item(int index) const { return m_items.at(index); }
    qint64 budgetMinutes() const { return m_budgetMinutes; }
    // Simple runs: the time and cost booked before the interval running now.
    int bookedSeconds() const { return m_items.isEmpty() ? 0 : m_items.first().seconds; }
    long double bookedCost() const { return m_items.isEmpty() ? 0 : m_items.first().cost; }

    // The figures of the last command or tick.
    const ClockFigures& figures() const { return m_figures; }
    // The figures as a viewer of the meter sees them, written in the meeting's form.
    LiveFigures liveFigures(const CostFormat& format) const;

signals:
    void figuresChanged(const ClockFigures& figures);
    void finished(const RunResult& result);

private:
    friend class ClockProbe; // the tests' way to put figures into a run

    RunSpan span() const;
    void book();
    void update();
    void project(ClockFigures& f) const;
    HistoryRun historyRun(const RunResult& result, qint64 endMs) const;

    const Clock& m_clock;
    ClockFigures::State m_state = ClockFigures::State::Stopped;
    bool m_agenda = false;
    bool m_warnings = true;
    int m_plannedMinutes = 0;
    bool m_projection = true;
    long double m_costPerHour = 0;
    int m_decimals = 2;
    // A simple run keeps the meeting's totals in its one item.
    QVector<Item> m_items;
    int m_current = 0;
    qint64 m_budgetMinutes = 0;
    qint64 m_intervalStart = 0;
    // When the run began, and the seconds and cost it carried in then, for the history.
    qint64 m_runBegan = 0;
    qint64 m_countedSeconds = 0;
    long double m_countedCost = 0;
    ClockFigures m_figures;
    SpeakingTime m_speaking;
};
