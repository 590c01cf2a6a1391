#pragma once

#include "meeting/MeetingPlan.h"

#include <QLabel>

class Meeting;

// What the meeting is planned to cost: one meeting and, for a recurring one,
// the next 12 months. Follows the meeting's attendees, agenda, plan and
// display; on the Agenda page it shows only while the meeting has a plan
// from an invitation.
class PlanPanel : public QLabel
{
    Q_OBJECT
public:
    explicit PlanPanel(Meeting& meeting, QWidget* parent = nullptr);
    // The text for these figures, one line each.
    static QString textOf(const PlanFigures& figures, bool recurring, const CostFormat& format);
    void refresh();

private:
    Meeting& m_meeting;
};
