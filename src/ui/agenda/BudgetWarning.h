#pragma once

#include "meeting/MeetingClock.h"

#include <QColor>
#include <QPalette>
#include <QtGlobal>

class QLabel;

// The agenda meter's cue that an item, or the whole meeting, runs over its
// budget: from 80 % of the budget minutes the actual cells turn amber, past
// 100 % red with white text, and the compact display's time turns red. An item
// without a budget never warns. The levels are the meeting clock's, worked out
// at its tick, so the cue changes at the tick that crosses the threshold and
// costs no wake-up.
class BudgetWarning
{
public:
    using Level = WarningLevel;

    // The level of an actual time against a budget in minutes.
    static Level level(qint64 actualSeconds, qint64 budgetMinutes)
    {
        return budgetLevel(actualSeconds, budgetMinutes);
    }

    // Each pair holds at least 4.5:1 whatever the desktop's palette, since
    // both colours are fixed.
    static QColor nearBackground() { return QColor(255, 193, 7); }
    static QColor nearText() { return QColor(32, 32, 32); }
    static QColor overBackground() { return QColor(176, 0, 32); }
    static QColor overText() { return QColor(Qt::white); }

    // The totals row under the grid and the compact display's time; the
    // compact time turns red when the meeting or the item being timed is over.
    void showTotal(QLabel* time, QLabel* cost, QLabel* compactTime, Level total, Level currentItem);

    // The agenda meter's projected end: amber and red as the totals are.
    void showProjection(QLabel* label, Level level);

private:
    void paintLabel(QLabel* label, Level level, const QPalette& plain) const;

    bool m_havePalettes = false;
    QPalette m_timePalette, m_costPalette, m_compactPalette;
    bool m_haveProjectionPalette = false;
    QPalette m_projectionPalette;
};
