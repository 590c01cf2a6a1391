/*
 * Builds the Time and Cost captions, their figures and the Reset button at fixed positions on a
 * page, and keeps the figures in step with the meeting. totalsChanged and displayChanged both
 * redraw the figures from the meeting's time and cost texts. Until the first of those signals, the
 * figures show their placeholder text.
 */
#include "meeting/TotalsPanel.h"

#include "meeting/Meeting.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "records/PageBuilder.h"

#include <QLabel>
#include <QPushButton>

namespace
{

// A caption longer in translation than in English moves left, so that it
// stays clear of the figure that starts at x.
void keepLeftOf(QLabel* l, int x)
{
    const int gap = 4;
    // With the figure at x 472 and a gap of 4, a caption at 424 that is 60 wide ends at 484, past
    // 468, so it moves to 408.
    if (l->x() + l->width() > x - gap)
        l->move(x - gap - l->width(), l->y());
}

QLabel* figure(QWidget* parent, const QString& text, int y, const QColor& colour)
{
    QLabel* l = PageBuilder::label(parent, text, 472, y);
    l->setFont(Fonts::sans(13));
    PageBuilder::setTextColour(l, colour);
    return l;
}

} // namespace

TotalsPanel::TotalsPanel(Meeting& meeting, QWidget* page) : QObject(page), m_meeting(meeting)
{
    timeCaption = PageBuilder::label(page, tr("Time:"), 424, 24);
    keepLeftOf(timeCaption, 472);
    timeValue = figure(page, QStringLiteral("LabelTime"), 24, Colours::navy);
    costCaption = PageBuilder::label(page, tr("Cost:"), 428, 48);
    keepLeftOf(costCaption, 472);
    costValue = figure(page, QStringLiteral("LabelCost"), 48, Qt::red);
    timeCaption->setBuddy(timeValue);
    costCaption->setBuddy(costValue);
    resetButton = PageBuilder::button(page, tr("&Reset"), 424, 72, 73, 25);
    resetButton->setToolTip(tr("Reset Time and Cost to zero"));

    connect(&meeting, &Meeting::totalsChanged, this, &TotalsPanel::showTotals);
    connect(&meeting, &Meeting::displayChanged, this, &TotalsPanel::showTotals);
}

void TotalsPanel::showTotals()
{
    timeValue->setText(m_meeting.timeText());
    timeValue->adjustSize();
    costValue->setText(m_meeting.costText());
    costValue->adjustSize();
}
