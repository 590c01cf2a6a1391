#pragma once

#include "meeting/CostFormat.h"

#include <QCoreApplication>
#include <QString>

// What a meeting imported from an invitation is planned to be: its name, how
// long one meeting lasts and, for a recurring one, how many meetings fall in
// the 12 months from the import.
struct MeetingPlan {
    QString title;
    int minutes = 0; // one meeting; 0: the agenda's budget stands for it
    bool recurring = false;
    int yearMeetings = 0; // meetings in the 12 months from the import

    bool operator==(const MeetingPlan&) const = default;
};

// The planned figures at the meeting's present attendees and agenda.
struct PlanFigures {
    bool known = false; // a length to plan with: the invitation's or the agenda's
    double minutes = 0; // one meeting
    double cost = 0;    // one meeting
    int meetings = 0;   // in the next 12 months (recurring meetings)
    double personHours = 0;
    double yearCost = 0;

    // One meeting lasts the invitation's length or, without one, the agenda's
    // total budget: at the present attendees' cost per hour it costs
    // costPerHour x minutes / 60. Over the year the meetings of the plan add
    // up the same way, and the person-hours are meetings x present x hours.
    static PlanFigures of(const MeetingPlan& plan, double costPerHour, int present,
                          qint64 agendaMinutes);
    // "Planned: 340.00 $ a meeting" and, for a recurring meeting,
    // "49 meetings, 196 person-hours, 16,660.00 $ a year".
    QString meetingText(const CostFormat& format) const;
    QString yearText(const CostFormat& format) const;

    Q_DECLARE_TR_FUNCTIONS(PlanFigures)
};
