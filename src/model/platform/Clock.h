#pragma once

#include <QtGlobal>

// The current time as milliseconds since the epoch, in UTC: a meeting that runs
// across a change of time zone or daylight saving time keeps exact time, and a
// laptop's sleep still counts.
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
