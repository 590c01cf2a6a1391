/*
 * Shows the meeting's planned cost as plain wrapped text, and hides itself when the meeting has no
 * plan. The constructor ties refresh to changes of the attendees, the agenda, the plan and the
 * display, then fills the text once. refresh rebuilds the text from the plan figures and skips
 * that work while attendee updates are suspended.
 */
#include "meeting/PlanPanel.h"

#include "meeting/Meeting.h"

PlanPanel::PlanPanel(Meeting& meeting, QWidget* parent) : QLabel(parent), m_meeting(meeting)
{
    setObjectName(QStringLiteral("PlanPanel"));
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAccessibleName(tr("Planned cost"));
    AttendeeList& attendees = meeting.attendees();
    for (auto event :
         {&RecordTable::rowSubmitted, &RecordTable::rowRemoved, &RecordTable::dataChanged})
        connect(&attendees, event, this, &PlanPanel::refresh);
    for (auto event : {&RecordTable::rowSubmitted, &RecordTable::rowRemoved})
        connect(&meeting.agenda(), event, this, &PlanPanel::refresh);
    connect(&meeting, &Meeting::planChanged, this, &PlanPanel::refresh);
    connect(&meeting, &Meeting::displayChanged, this, &PlanPanel::refresh);
    refresh();
}

QString PlanPanel::textOf(const PlanFigures& figures, bool recurring, const CostFormat& format)
{
    QString text = figures.meetingText(format);
    // The yearly line is added only for a recurring plan whose figures are known; otherwise the
    // meeting text stands alone.
    if (recurring && figures.known)
        text += QLatin1Char('\n') + figures.yearText(format);
    return text;
}

void PlanPanel::refresh()
{
    setVisible(m_meeting.hasPlan());
    if (!m_meeting.hasPlan() || m_meeting.attendees().updatesSuspended())
        return;
    const QString text =
        textOf(m_meeting.planFigures(), m_meeting.plan().recurring, m_meeting.costFormat());
    if (text != this->text()) {
        setText(text);
        // A screen reader reads the figures, not only what they are.
        setAccessibleName(text);
    }
}
