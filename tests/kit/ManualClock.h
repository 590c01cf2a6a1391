/*
 * A Clock whose time moves only when a test calls advance, advanceSeconds or set.
 */
#pragma once

#include "platform/Clock.h"

// A clock that tests move by hand.
class ManualClock : public Clock
{
public:
    explicit ManualClock(qint64 startMs = 1'700'000'000'000) : m_now(startMs) {}
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms) { m_now += ms; }
    // Rounds to the nearest millisecond, halves away from zero, because the cast alone truncates.
    void advanceSeconds(double s) { m_now += qint64(s * 1000.0 + (s >= 0 ? 0.5 : -0.5)); }
    void set(qint64 ms) { m_now = ms; }

private:
    qint64 m_now;
};
