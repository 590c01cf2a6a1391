/*
 * Reads the system clock through Qt as UTC milliseconds since the epoch.
 */
#include "platform/Clock.h"

#include <QDateTime>

qint64 SystemClock::nowMs() const
{
    return QDateTime::currentMSecsSinceEpoch();
}
