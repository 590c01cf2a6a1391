#include "agenda/AgendaRunView.h"

#include "agenda/AgendaRunModel.h"
#include "platform/Colours.h"

#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

namespace
{

constexpr int TextPadding = 4;

QColor blend(const QColor& base, const QColor& tint, qreal amount)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * amount,
                            base.greenF() + (tint.greenF() - base.greenF()) * amount,
                            base.blueF() + (tint.blueF() - base.blueF()) * amount);
}

// A cell with its grid lines: the right and bottom edge of every cell, and the
// left and top edge of the table. The selected row is tinted with the highlight
// colour, light enough that each column keeps its text colour, and framed in
// the full colour; a cell in a warning's colours keeps them, since their
// contrast was chosen as a pair.
class CellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* p, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QRect r = opt.rect;
        const bool selected = opt.state & QStyle::State_Selected;
        const QColor highlight = opt.palette.color(QPalette::Active, QPalette::Highlight);
        QColor background = opt.backgroundBrush.style() == Qt::NoBrush
                                ? opt.palette.color(QPalette::Base)
                                : opt.backgroundBrush.color();
        if (selected && !index.data(AgendaRunModel::WarningRole).toBool())
            background = blend(background, highlight, 0.3);
        p->fillRect(r, background);
        if (!opt.text.isEmpty()) {
            const QRect textRect = r.adjusted(TextPadding, 0, -TextPadding - 1, -1);
            p->setFont(opt.font);
            p->setPen(opt.palette.color(QPalette::Text));
            p->drawText(textRect,
                        int((opt.displayAlignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                        opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, textRect.width()));
        }

        p->setPen(QPen(Colours::navy, 0));
        p->drawLine(r.topRight(), r.bottomRight());
        p->drawLine(r.bottomLeft(), r.bottomRight());
        if (index.column() == 0)
            p->drawLine(r.topLeft(), r.bottomLeft());
        if (r.top() == 0)
            p->drawLine(r.topLeft(), r.topRight());

        // The frame round the whole row, drawn in each of its cells.
        const auto* view = qobject_cast<const QTableView*>(opt.widget);
        if (selected && view) {
            const QAbstractItemModel* m = index.model();
            const QRect row =
                view->visualRect(m->index(index.row(), 0))
                    .united(view->visualRect(m->index(index.row(), m->columnCount() - 1)));
            p->save();
            p->setClipRect(r);
            p->setPen(QPen(highlight, 2));
            p->setBrush(Qt::NoBrush);
            p->drawRect(QRectF(row).adjusted(1, 1, -1, -1));
            p->restore();
        }
    }
};

// The bar the meter has always had, wider than the style's own.
class ScrollBar : public QScrollBar
{
public:
    using QScrollBar::QScrollBar;
    QSize sizeHint() const override
    {
        return QSize(AgendaRunView::ScrollBarWidth, QScrollBar::sizeHint().height());
    }
};

} // namespace

void AgendaRunView::setUp(QTableView& view, AgendaRunModel& model)
{
    view.setModel(&model);
    view.setItemDelegate(new CellDelegate(&view));
    view.horizontalHeader()->hide();
    view.verticalHeader()->hide();
    view.horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view.setShowGrid(false); // the delegate draws the lines, the table's edges too
    view.setFrameShape(QFrame::NoFrame);
    view.setFocusPolicy(Qt::NoFocus);
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the meter selects: a click or a drag never moves the selection by itself.
    view.setSelectionMode(QAbstractItemView::NoSelection);
    view.setSelectionBehavior(QAbstractItemView::SelectRows);
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view.setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    view.setVerticalScrollBar(new ScrollBar(Qt::Vertical, &view));
    view.verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    // The cells' colours are chosen for the white of the meter window, whatever
    // the desktop's own base colour.
    QPalette p = view.palette();
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::Text, Qt::black);
    view.setPalette(p);
}
