#pragma once

#include <QColor>
#include <QPalette>
#include <QtGlobal>

#include <array>

class QLabel;
class AgendaRunModel;

// The agenda meter's cue that an item, or the whole meeting, runs over its
// budget: from 80 % of the budget minutes the actual cells turn amber, past
// 100 % red with white text, and the compact display's time turns red. An item
// without a budget never warns. The cue is worked out by the meter's own tick,
// so it changes at the tick that crosses the threshold and costs no wake-up.
class BudgetWarning
{
public:
    enum class Level { None, Near, Over };
    static constexpr int Slots = 41;

    // The level of an actual time against a budget in minutes.
    static Level level(qint64 actualSeconds, qint64 budgetMinutes);

    // Each pair holds at least 4.5:1 whatever the desktop's palette, since
    // both colours are fixed.
    static QColor nearBackground() { return QColor(255, 193, 7); }
    static QColor nearText() { return QColor(32, 32, 32); }
    static QColor overBackground() { return QColor(176, 0, 32); }
    static QColor overText() { return QColor(Qt::white); }

    // The meeting's budgets, read when the meter's run begins: the budget
    // minutes of every item and the total.
    void takeBudgets(const AgendaRunModel& run, int itemCount, int totalMinutes);

    // The two actual cells of one item row.
    void showItem(AgendaRunModel& run, int row, qint64 actualSeconds, bool enabled) const;
    // The totals row under the grid and the compact display's time; the
    // compact time turns red when the meeting or the item being timed is over.
    void showTotal(QLabel* time, QLabel* cost, QLabel* compactTime, qint64 totalSeconds,
                   Level currentItem, bool enabled);
    int budgetOf(int row) const { return row >= 0 && row < Slots ? m_budget[size_t(row)] : 0; }

private:
    void paintLabel(QLabel* label, Level level, const QPalette& plain) const;

    std::array<int, Slots> m_budget{};
    int m_total = 0;
    bool m_havePalettes = false;
    QPalette m_timePalette, m_costPalette, m_compactPalette;
};
