/*
 * Paints labels in the budget warning's fixed colour pairs and gives them back their plain look
 * when the level falls to none. showTotal and showProjection each keep their labels' palettes from
 * their first call as the plain look, so those calls must come before anything else recolours the
 * labels. paintLabel compares before it sets, so a level that has not changed leaves the label
 * alone.
 */
#include "agenda/BudgetWarning.h"

#include <QLabel>

void BudgetWarning::paintLabel(QLabel* label, Level l, const QPalette& plain) const
{
    if (l == Level::None) {
        // Checked first, so a label that is already plain is not given its palette again at every
        // tick.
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

void BudgetWarning::showTotal(QLabel* time, QLabel* cost, QLabel* compactTime, Level total,
                              Level currentItem)
{
    if (!m_havePalettes) {
        // The labels' own look, given back whenever nothing is over.
        m_timePalette = time->palette();
        m_costPalette = cost->palette();
        m_compactPalette = compactTime->palette();
        m_havePalettes = true;
    }
    const Level l = total;
    paintLabel(time, l, m_timePalette);
    paintLabel(cost, l, m_costPalette);

    // The compact time takes no amber: only Over, in the total or in the current item, turns its
    // text red, and it never gets a filled background.
    const bool over = l == Level::Over || currentItem == Level::Over;
    QPalette p = m_compactPalette;
    if (over)
        p.setColor(QPalette::WindowText, overBackground()); // on the meter's white
    if (compactTime->palette() != p)
        compactTime->setPalette(p);
}

void BudgetWarning::showProjection(QLabel* label, Level level)
{
    if (!m_haveProjectionPalette) {
        m_projectionPalette = label->palette();
        m_haveProjectionPalette = true;
    }
    paintLabel(label, level, m_projectionPalette);
}
