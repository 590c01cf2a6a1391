#pragma once

#include <QString>
#include <QStringList>
#include <QVector>
#include <QtGlobal>

// Who speaks in a run, and for how long: the present attendees' speaking time
// and turns, counted on the meeting clock's time. The facilitator marks the
// speaker; a second mark on the same person ends the turn, and a mark on
// nobody ends any turn. Only time the run is running counts: a pause stops the
// speaker's clock as it stops the meeting's.
class SpeakingTime
{
public:
    // Counting off: no attendees, every mark does nothing.
    void clear();
    // Counting on for these attendees (in the list's order), nobody speaking.
    void start(const QStringList& names);
    bool on() const { return m_on; }
    int count() const { return int(m_names.size()); }
    const QStringList& names() const { return m_names; }
    // The name an attendee had when the run ended (a rename while it ran).
    void rename(int who, const QString& name);

    // The run begins, pauses or runs again at `nowMs`.
    void setRunning(bool running, qint64 nowMs);
    bool running() const { return m_running; }

    // Marks the speaker at `nowMs`: -1 is nobody; the speaker marked again
    // ends the turn. An index outside the attendees changes nothing. True when
    // the speaker changed.
    bool mark(int who, qint64 nowMs);
    // Ends the turn of `who` if it is theirs (the attendee left the list).
    bool endTurnOf(int who, qint64 nowMs);
    // The attendee speaking, or -1.
    int speaker() const { return m_speaker; }

    // Whole seconds spoken up to `nowMs`, and turns taken.
    qint64 seconds(int who, qint64 nowMs) const;
    int turns(int who) const { return m_turns.value(who); }
    // Every attendee's seconds at `nowMs`, in the list's order.
    QVector<qint64> allSeconds(qint64 nowMs) const;

private:
    void book(qint64 nowMs);

    bool m_on = false;
    bool m_running = false;
    QStringList m_names;
    QVector<qint64> m_ms; // booked milliseconds per attendee
    QVector<int> m_turns;
    int m_speaker = -1;
    qint64 m_since = 0; // when the speaker's running interval began
};
