#pragma once

#include "meeting/MeetingClock.h"

// Puts figures into a meeting clock's run that a user could only reach over
// days of running (a cost in the millions, an item counted for years), or no
// user could reach at all (the count on one of the empty rows).
class ClockProbe
{
public:
    // An item's booked figures (a simple run's one item holds the meeting's).
    static void setBooked(const MeetingClock& clock, int item, int seconds, long double cost)
    {
        MeetingClock& c = const_cast<MeetingClock&>(clock);
        c.m_items[item].seconds = seconds;
        c.m_items[item].cost = cost;
    }
    static void setCurrentItem(const MeetingClock& clock, int item)
    {
        const_cast<MeetingClock&>(clock).m_current = item;
    }
};
