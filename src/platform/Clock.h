#pragma once

#include <QtGlobal>

// The current time as milliseconds since the epoch, in UTC: a meeting that runs
// across a change of time zone or daylight saving time keeps exact time, and a
// laptop's sleep still counts. Tests move a ManualClock by hand.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual qint64 nowMs() const = 0;
};

class SystemClock : public Clock
{
public:
    qint64 nowMs() const override;
};

class ManualClock : public Clock
{
public:
    explicit ManualClock(qint64 startMs = 1'700'000'000'000) : m_now(startMs) {}
    qint64 nowMs() const override { return m_now; }
    void advance(qint64 ms) { m_now += ms; }
    void advanceSeconds(double s) { m_now += qint64(s * 1000.0 + (s >= 0 ? 0.5 : -0.5)); }
    void set(qint64 ms) { m_now = ms; }

private:
    qint64 m_now;
};
