#pragma once

#include <QtGlobal>
#include <algorithm>
#include <climits>
#include <cstdlib>

// The run interval of a meter, from its start to now, as whole hours, minutes
// and seconds. The fraction of the last second is dropped; a clock set back
// below the start gives the absolute distance. Both meters use this rule.
struct RunSpan {
    int hours = 0;
    int minutes = 0;
    int secs = 0;

    int seconds() const { return 3600 * hours + 60 * minutes + secs; }
    // The cost of the run at a rate per hour, in extended precision.
    long double cost(long double rateSum) const { return (hours + minutes / 60.0L + secs / 3600.0L) * rateSum; }

    // `counted` is what the meter holds already: a clock set decades off would
    // give a run that takes the count past the largest whole number of seconds
    // and wraps it round to a negative time; the run stops where the count is
    // full instead, so that time and cost still agree.
    static RunSpan between(qint64 startMs, qint64 nowMs, int counted = 0)
    {
        // Integer milliseconds split exactly: the same truncation as splitting a
        // fraction of hours, without the rounding that would make 90 s read 89 s.
        const qint64 room = qint64(INT_MAX) - std::max(counted, 0);
        const qint64 total = std::min(std::llabs(nowMs - startMs) / 1000, room);
        RunSpan r;
        r.hours = int(total / 3600);
        r.minutes = int((total % 3600) / 60);
        r.secs = int(total % 60);
        return r;
    }
};

// Milliseconds until just after the next whole second of a run, so the display
// changes within a few milliseconds of the true second and never repeats or
// skips one.
inline int nextTickDelayMs(qint64 startMs, qint64 nowMs)
{
    constexpr int kLate = 3;
    const qint64 into = std::llabs(nowMs - startMs) % 1000;
    return int(1000 - into) + kLate;
}
