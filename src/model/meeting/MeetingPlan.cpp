/*
 * Works out a meeting's planned length, cost and yearly figures, and writes them as lines of text.
 * of() computes everything once, and meetingText() and yearText() only format the stored figures
 * in the user's locale and the given cost form.
 */
#include "meeting/MeetingPlan.h"

#include "platform/NumberFormat.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

PlanFigures PlanFigures::of(const MeetingPlan& plan, double costPerHour, int present,
                            qint64 agendaMinutes)
{
    PlanFigures f;
    // The invitation's length wins. Without it the agenda's budget is used, with a negative budget
    // counted as 0, so with neither the plan stays unknown and costs 0.
    f.minutes =
        plan.minutes > 0 ? double(plan.minutes) : double(std::max<qint64>(agendaMinutes, 0));
    f.known = f.minutes > 0;
    f.cost = costPerHour * f.minutes / 60.0;
    if (plan.recurring) {
        f.meetings = plan.yearMeetings;
        f.personHours = double(f.meetings) * present * f.minutes / 60.0;
        f.yearCost = f.meetings * f.cost;
    }
    return f;
}

QString PlanFigures::meetingText(const CostFormat& format) const
{
    if (!known)
        return tr("Planned: no length known (the invitation gives none and the agenda has no "
                  "budget)");
    return tr("Planned: %1 a meeting of %2 minutes")
        .arg(format.costText(cost), NumberFormat::formatGeneral(minutes, QLocale()));
}

QString PlanFigures::yearText(const CostFormat& format) const
{
    // Person-hours to one decimal at most, in the user's number form.
    const double tenths = std::round(personHours * 10);
    // For example, 196.04 person-hours round to 1960 tenths, a whole number, so the text shows
    // 196; 196.25 round to 1963 tenths and show 196.3.
    const QString hours = QLocale().toString(tenths / 10, 'f', std::fmod(tenths, 10) == 0 ? 0 : 1);
    if (meetings == 1)
        return tr("1 meeting, %1 person-hours, %2 a year").arg(hours, format.costText(yearCost));
    return tr("%1 meetings, %2 person-hours, %3 a year")
        .arg(QLocale().toString(meetings), hours, format.costText(yearCost));
}
