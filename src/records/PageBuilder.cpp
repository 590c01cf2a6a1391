/*
 * Creates a page's labels, buttons, record navigator and grid columns at fixed design positions,
 * with each widget parented to the page or widget passed in. It also sets a tab order in which
 * every navigator is replaced by its buttons.
 */
#include "records/PageBuilder.h"

#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "records/RecordNavigator.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace PageBuilder
{

QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    // Sized after the text is set, the label fits it exactly and keeps its corner at x, y.
    l->adjustSize();
    return l;
}

void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    // The design colour is handed to Colours::readableOn together with the label's current window
    // colour.
    p.setColor(QPalette::WindowText, Colours::readableOn(colour, p.color(QPalette::Window)));
    label->setPalette(p);
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    return b;
}

RecordNavigator* navigator(Prompts& prompts, QWidget* page, RecordTable* table)
{
    auto* nav = new RecordNavigator(prompts, page);
    nav->setGeometry(16, 344, 168, 25);
    nav->setTable(table);
    return nav;
}

RecordGrid::Column column(const QString& field, const QString& title, int width, bool boldTitle,
                          Qt::Alignment titleAlignment)
{
    RecordGrid::Column c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.titleFont = Fonts::sans(13, boldTitle);
    c.titleAlignment = titleAlignment;
    return c;
}

void setTabChain(const QList<QWidget*>& widgets)
{
    QList<QWidget*> chain;
    for (QWidget* w : widgets) {
        if (auto* nav = qobject_cast<RecordNavigator*>(w)) {
            // Only these four buttons join the chain, in this order; the navigator widget itself
            // does not.
            for (auto b : {RecordNavigator::Insert, RecordNavigator::Delete, RecordNavigator::Submit,
                           RecordNavigator::Revert})
                chain << nav->button(b);
        } else {
            chain << w;
        }
    }
    // Each entry follows the one before it, so [edit, nav] gives edit, Insert, Delete, Submit,
    // Revert; fewer than two entries set no order.
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

} // namespace PageBuilder
