/*
 * Compares each set of a MeetingClock's figures with the levels remembered from the call before. A
 * cue is returned only on the call where the item or the meeting first goes over its budget.
 */
#include "meeting/CueWatch.h"

#include "meeting/MeetingClock.h"

std::optional<Cue> CueWatch::next(const MeetingClock& clock)
{
    const ClockFigures& f = clock.figures();
    const bool haveItem = f.item >= 0 && f.item < clock.itemCount();
    const bool itemOver =
        haveItem &&
        budgetLevel(f.itemSeconds, clock.item(f.item).budgetMinutes) == WarningLevel::Over;
    const bool meetingOver = budgetLevel(f.seconds, clock.budgetMinutes()) == WarningLevel::Over;
    const bool fresh = f.state == ClockFigures::State::Ready ||
                       f.state == ClockFigures::State::Stopped || !m_known;
    const bool sameItem = m_known && f.item == m_item;
    const bool itemPassed = !fresh && sameItem && !m_itemOver && itemOver;
    const bool meetingPassed = !fresh && !m_meetingOver && meetingOver;
    // The memory is updated before the state is checked. A passing first seen in figures that are
    // not Running is therefore remembered and never cued later.
    m_known = true;
    m_item = f.item;
    m_itemOver = itemOver;
    m_meetingOver = meetingOver;
    if (f.state != ClockFigures::State::Running)
        return std::nullopt;
    if (meetingPassed)
        return Cue::MeetingOver;
    if (itemPassed)
        return Cue::ItemOver;
    return std::nullopt;
}
