#include "agenda/BudgetWarning.h"

#include <QLabel>

BudgetWarning::Level BudgetWarning::level(qint64 actualSeconds, qint64 budgetMinutes)
{
    if (budgetMinutes <= 0)
        return Level::None;
    const qint64 budgetSeconds = budgetMinutes * 60;
    if (actualSeconds > budgetSeconds)
        return Level::Over;
    // 80 % of the budget, in whole numbers: seconds x 5 >= budget seconds x 4.
    if (actualSeconds * 5 >= budgetSeconds * 4)
        return Level::Near;
    return Level::None;
}

void BudgetWarning::paintLabel(QLabel* label, Level l, const QPalette& plain) const
{
    if (l == Level::None) {
        if (label->autoFillBackground() || label->palette() != plain) {
            label->setAutoFillBackground(false);
            label->setPalette(plain);
        }
        return;
    }
    QPalette p = plain;
    p.setColor(QPalette::Window, l == Level::Near ? nearBackground() : overBackground());
    p.setColor(QPalette::WindowText, l == Level::Near ? nearText() : overText());
    if (!label->autoFillBackground() || label->palette() != p) {
        label->setPalette(p);
        label->setAutoFillBackground(true);
    }
}

void BudgetWarning::showTotal(QLabel* time, QLabel* cost, QLabel* compactTime, qint64 totalSeconds,
                              Level currentItem, bool enabled)
{
    if (!m_havePalettes) {
        // The labels' own look, given back whenever nothing is over.
        m_timePalette = time->palette();
        m_costPalette = cost->palette();
        m_compactPalette = compactTime->palette();
        m_havePalettes = true;
    }
    const Level l = enabled ? level(totalSeconds, m_total) : Level::None;
    paintLabel(time, l, m_timePalette);
    paintLabel(cost, l, m_costPalette);

    const bool over = enabled && (l == Level::Over || currentItem == Level::Over);
    QPalette p = m_compactPalette;
    if (over)
        p.setColor(QPalette::WindowText, overBackground()); // on the meter's white
    if (compactTime->palette() != p)
        compactTime->setPalette(p);
}
