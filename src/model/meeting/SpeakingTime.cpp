/*
 * Counts each attendee's speaking time by booking the span since the last change into the current
 * speaker's total whenever the speaker or the running state changes; reads add the still-open span
 * without booking it.
 */
#include "meeting/SpeakingTime.h"

#include <cstdlib>

void SpeakingTime::clear()
{
    *this = SpeakingTime();
}

void SpeakingTime::start(const QStringList& names)
{
    clear();
    m_on = true;
    m_names = names;
    m_ms.fill(0, names.size());
    m_turns.fill(0, names.size());
}

void SpeakingTime::rename(int who, const QString& name)
{
    if (who >= 0 && who < count())
        m_names[who] = name;
}

void SpeakingTime::book(qint64 nowMs)
{
    if (m_running && m_speaker >= 0) {
        // A clock set back counts its distance, as the meeting's time does.
        m_ms[m_speaker] += std::llabs(nowMs - m_since);
    }
    m_since = nowMs;
}

void SpeakingTime::setRunning(bool running, qint64 nowMs)
{
    // Booking first closes the span under the old state: on a pause the time up to now still
    // counts, and on a resume m_since moves to now, so the paused stretch never counts.
    book(nowMs);
    m_running = running;
}

bool SpeakingTime::mark(int who, qint64 nowMs)
{
    if (!m_on || who < -1 || who >= count())
        return false;
    const int next = who == m_speaker ? -1 : who;
    if (next == m_speaker)
        return false; // nobody marked while nobody speaks
    book(nowMs);
    m_speaker = next;
    if (next >= 0)
        ++m_turns[next];
    return true;
}

bool SpeakingTime::endTurnOf(int who, qint64 nowMs)
{
    if (who < 0 || who != m_speaker)
        return false;
    return mark(-1, nowMs);
}

qint64 SpeakingTime::seconds(int who, qint64 nowMs) const
{
    if (who < 0 || who >= count())
        return 0;
    qint64 ms = m_ms[who];
    if (m_running && who == m_speaker)
        ms += std::llabs(nowMs - m_since);
    // Milliseconds are cut, not rounded: 1999 ms gives 1 second.
    return ms / 1000;
}

QVector<qint64> SpeakingTime::allSeconds(qint64 nowMs) const
{
    QVector<qint64> all(count());
    for (int i = 0; i < count(); ++i)
        all[i] = seconds(i, nowMs);
    return all;
}
