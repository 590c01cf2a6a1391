#pragma once

#include "platform/CuePlayer.h"

#include <optional>

class MeetingClock;

// Which sound cue a run's figures call for: the item being timed passing its
// budget, or the meeting passing its total, between one set of figures and
// the next while the run runs. A level the run started in, or an item
// already over its budget when the count moves to it, is no passing; nor is
// anything while the run is paused. When both pass at once, the meeting's
// cue is the one played. The budgets are the agenda's whether the budget
// warnings are shown or not.
class CueWatch
{
public:
    // The cue for the clock's present figures, if any; a run just started
    // (nothing counted yet) sets what it started with.
    std::optional<Cue> next(const MeetingClock& clock);

private:
    bool m_known = false; // figures of this run were seen
    int m_item = -1;
    bool m_itemOver = false;
    bool m_meetingOver = false;
};
