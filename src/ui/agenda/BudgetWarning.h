#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

class QLabel;

// The agenda meter's cue that an item, or the whole meeting, runs over its
// budget: from 80 % of the budget minutes the actual cells turn amber, past
// 100 % red with white text, and the compact display's time turns red. An item
// without a budget never warns. The cue is worked out by the meter's own tick,
// so it changes at the tick that crosses the threshold and costs no wake-up.
class BudgetWarning
{
public:
    enum class Level { None, Near, Over };

    // The level of an actual time against a budget in minutes.
    static Level level(qint64 actualSeconds, qint64 budgetMinutes);

    // Each pair holds at least 4.5:1 whatever the desktop's palette, since
    // both colours are fixed.
    static QColor nearBackground() { return QColor(255, 193, 7); }
    static QColor nearText() { return QColor(32, 32, 32); }
    static QColor overBackground() { return QColor(176, 0, 32); }
    static QColor overText() { return QColor(Qt::white); }

    // The meeting's budget minutes, read when the meter's run begins.
    void setTotalBudget(int minutes) { m_total = minutes; }

    // The totals row under the grid and the compact display's time; the
    // compact time turns red when the meeting or the item being timed is over.
    void showTotal(QLabel* time, QLabel* cost, QLabel* compactTime, qint64 totalSeconds,
                   Level currentItem, bool enabled);

private:
    void paintLabel(QLabel* label, Level level, const QPalette& plain) const;

    int m_total = 0;
    bool m_havePalettes = false;
    QPalette m_timePalette, m_costPalette, m_compactPalette;
};
