#pragma once

#include "meeting/MeetingClock.h"

#include <QString>
#include <QVector>
#include <QtGlobal>

// Where an agenda run is heading at its present pace: the items already left
// behind take what they took, the item being timed the larger of its budget and
// what it has taken so far, and the items still to come their budgets. An item
// is left behind when it lies before the one being timed or has been timed
// already; one after it that nobody has timed yet is still to come.
struct Projection {
    qint64 seconds = 0;          // the agenda's whole projected length
    qint64 remainingSeconds = 0; // of that, what is still to come after now

    // `currentSeconds` is the item being timed as it stands now (its booked
    // seconds and the interval running).
    static Projection of(const QVector<MeetingClock::Item>& items, int current,
                         qint64 currentSeconds);
    // The projected end against an invitation's planned end (the run's
    // beginning plus the planned length): near from 80 % of the planned
    // length, over once past it, as the total budget warns.
    static WarningLevel plannedLevel(qint64 runBeganMs, qint64 endMs, int plannedMinutes);
    // A time of day (UTC milliseconds) in the user's short form, to the minute.
    static QString endText(qint64 ms);
};
