/*
 * A read-only text grid widget that never takes the focus. Cell texts live in m_cells, indexed
 * [row][col], which setRowCount and setColumnCount keep at m_rowCount rows of columnCount()
 * strings each. Per-column looks live in m_columns, and optional per-cell colour pairs live in a
 * hash keyed by cellKey. cellRect and cellAt convert between cells and widget pixels by summing
 * column widths and offsetting rows by topRow, which follows the scroll bar only while
 * updateScrollBar has shown it. paintEvent draws backgrounds and text, then grid lines, then the
 * selection frame; a left press sets the current cell and selection, and the matching release
 * fires onClick.
 */
#include "platform/NiceGrid.h"

#include "platform/Accessibility.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>

namespace
{

// Blank space kept between a cell's text and its left and right edges.
constexpr int TextPadding = 4;

// Moves each channel linearly from base toward tint, dropping alpha. For example, white blended
// with (0, 0.4, 0.8) at 0.3 gives (0.7, 0.82, 0.94).
QColor blend(const QColor& base, const QColor& tint, qreal amount)
{
    return QColor::fromRgbF(base.redF() + (tint.redF() - base.redF()) * amount,
                            base.greenF() + (tint.greenF() - base.greenF()) * amount,
                            base.blueF() + (tint.blueF() - base.blueF()) * amount);
}

} // namespace

// m_font is copied from the widget font once here; a later change of the widget font reaches the
// cells only through setCellFont.
TNiceGrid::TNiceGrid(QWidget* parent) : QWidget(parent), m_font(font())
{
    // The agenda meter closes on any key: the grid must never hold the focus.
    setFocusPolicy(Qt::NoFocus);
    // paintEvent fills the whole repaint rectangle itself, so Qt need not clear the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setFocusPolicy(Qt::NoFocus);
    m_scroll->setSingleStep(1);
    // The bar stays hidden until updateScrollBar finds more rows than the height holds.
    m_scroll->hide();
    // A new scroll value repaints everything, because topRow, and so every cell's y position,
    // follows the bar's value.
    connect(m_scroll, &QScrollBar::valueChanged, this, qOverload<>(&QWidget::update));
    installAccessibility();
}

// Stores the titles for accessibility only; nothing is repainted because the grid draws no
// heading.
void TNiceGrid::setColumnTitles(const QStringList& titles, const QStringList& descriptions)
{
    m_titles = titles;
    m_descriptions = descriptions;
}

// ---- Cells -------------------------------------------------------------------------------

void TNiceGrid::setColumnCount(int n)
{
    n = std::max(0, n);
    m_columns.resize(n);
    // Texts in surviving columns are kept; added cells start empty.
    for (QVector<QString>& row : m_cells)
        row.resize(n);
    // Keeps the current column inside the new count; with no columns it becomes 0.
    m_col = std::clamp(m_col, 0, std::max(0, n - 1));
    updateGeometry();
    update();
}

void TNiceGrid::setRowCount(int n)
{
    n = std::max(0, n);
    m_rowCount = n;
    m_cells.resize(n);
    // New rows get as many cells as there are columns, so m_cells[row][col] is valid for every
    // cell in range.
    for (QVector<QString>& row : m_cells)
        row.resize(m_columns.size());
    m_row = std::clamp(m_row, 0, std::max(0, n - 1));
    // The bar's range depends on the row count, so it is recomputed before the repaint.
    updateScrollBar();
    updateGeometry();
    update();
}

QString TNiceGrid::cell(int col, int row) const
{
    // A cell outside the grid reads as an empty string.
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_columns.size())
        return QString();
    return m_cells[row][col];
}

void TNiceGrid::setCell(int col, int row, const QString& text)
{
    if (row < 0 || row >= m_rowCount || col < 0 || col >= m_columns.size())
        return;
    // Setting the same text again causes no repaint.
    if (m_cells[row][col] == text)
        return;
    m_cells[row][col] = text;
    update(cellRect(col, row));
}

// ---- Columns and looks -------------------------------------------------------------------

void TNiceGrid::setColWidth(int col, int width)
{
    if (col < 0 || col >= m_columns.size())
        return;
    // Negative widths are clamped to 0; cellAt never returns a column of width 0, since its right
    // edge equals its left.
    m_columns[col].width = std::max(0, width);
    updateGeometry();
    update();
}

void TNiceGrid::setColFontColor(int col, const QColor& color)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].fontColor = color;
    update();
}

void TNiceGrid::setColColor(int col, const QColor& color)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].color = color;
    update();
}

void TNiceGrid::setColAlignment(int col, Qt::Alignment alignment)
{
    if (col < 0 || col >= m_columns.size())
        return;
    m_columns[col].alignment = alignment;
    update();
}

void TNiceGrid::setCellColors(int col, int row, const QColor& background, const QColor& text)
{
    // The row goes in the high 32 bits and the column in the low ones, so col 2, row 5 gives 5 <<
    // 32 | 2.
    const quint64 key = cellKey(col, row);
    const auto it = m_cellColors.constFind(key);
    // An invalid background removes the cell's own pair; if there is none, nothing changes.
    if (!background.isValid()) {
        if (it == m_cellColors.constEnd())
            return;
        m_cellColors.remove(key);
    } else {
        if (it != m_cellColors.constEnd() && it->background == background && it->text == text)
            return;
        m_cellColors.insert(key, {background, text});
    }
    // cellRect gives an empty rectangle for a cell outside the grid, so such a call repaints
    // nothing.
    update(cellRect(col, row));
}

const TNiceGrid::CellColors* TNiceGrid::ownColors(int col, int row) const
{
    const auto it = m_cellColors.constFind(cellKey(col, row));
    // The pointer points into the hash and holds only until m_cellColors is next changed.
    return it == m_cellColors.constEnd() ? nullptr : &*it;
}

QColor TNiceGrid::cellColor(int col, int row) const
{
    // Lookup order: the cell's own colour, then the column's, then the palette's Base.
    if (const CellColors* own = ownColors(col, row))
        return own->background;
    if (col < 0 || col >= m_columns.size())
        return QColor();
    return m_columns[col].color.isValid() ? m_columns[col].color : palette().color(QPalette::Base);
}

QColor TNiceGrid::cellFontColor(int col, int row) const
{
    if (const CellColors* own = ownColors(col, row))
        return own->text;
    // Without an own pair, the column's text colour is used, which starts as black.
    return col >= 0 && col < m_columns.size() ? m_columns[col].fontColor : QColor();
}

void TNiceGrid::setGridColor(const QColor& color)
{
    m_gridColor = color;
    update();
}

void TNiceGrid::setDefaultRowHeight(int h)
{
    // At least 1, because cellAt, updateScrollBar and paintEvent divide by the row height.
    m_rowHeight = std::max(1, h);
    updateScrollBar();
    updateGeometry();
    update();
}

void TNiceGrid::setCellFont(const QFont& font)
{
    m_font = font;
    update();
}

// ---- Current cell and selection ----------------------------------------------------------

void TNiceGrid::setCurrentRow(int row)
{
    // With no rows this becomes 0; scrollToRow then brings the row into view when the bar is
    // shown.
    m_row = std::clamp(row, 0, std::max(0, m_rowCount - 1));
    scrollToRow(m_row);
    update();
}

void TNiceGrid::setCurrentCol(int col)
{
    // Only clamps; there is no horizontal scrolling to adjust.
    m_col = std::clamp(col, 0, std::max(0, int(m_columns.size()) - 1));
    update();
}

void TNiceGrid::setSelectionArea(const QRect& area)
{
    // Normalized so that left ≤ right and top ≤ bottom; a single cell is QRect(p, p), of width and
    // height 1.
    m_selection = area.normalized();
    update();
}

// ---- Geometry ----------------------------------------------------------------------------

int TNiceGrid::contentWidth() const
{
    int w = 0;
    for (const Column& c : m_columns)
        w += c.width;
    return w;
}

int TNiceGrid::topRow() const
{
    // A hidden bar means row 0 is at the top, even if the bar still holds an older value.
    return m_scroll->isVisible() ? m_scroll->value() : 0;
}

QSize TNiceGrid::sizeHint() const
{
    // The full content size, without room for the scroll bar.
    return QSize(contentWidth(), m_rowCount * m_rowHeight);
}

QSize TNiceGrid::minimumSizeHint() const
{
    // Lets layouts shrink the grid to nothing; rows that no longer fit scroll instead.
    return QSize(0, 0);
}

QRect TNiceGrid::cellRect(int col, int row) const
{
    if (col < 0 || col >= m_columns.size() || row < 0 || row >= m_rowCount)
        return QRect();
    int x = 0;
    for (int c = 0; c < col; ++c)
        x += m_columns[c].width;
    // y is relative to the top visible row, so rows scrolled above get negative y. With widths 64
    // and 80, height 24 and top row 3, cell (1, 5) gives QRect(64, 48, 80, 24).
    return QRect(x, (row - topRow()) * m_rowHeight, m_columns[col].width, m_rowHeight);
}

QPoint TNiceGrid::cellAt(const QPoint& pos) const
{
    // The strip under a visible scroll bar belongs to no cell.
    const int visibleWidth = m_scroll->isVisible() ? m_scroll->x() : width();
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= visibleWidth)
        return QPoint(-1, -1);
    // With height 24 and top row 3, y = 50 gives row 2 + 3 = 5.
    const int row = pos.y() / m_rowHeight + topRow();
    if (row >= m_rowCount)
        return QPoint(-1, -1);
    int x = 0;
    for (int c = 0; c < m_columns.size(); ++c) {
        x += m_columns[c].width;
        if (pos.x() < x)
            return QPoint(c, row);
    }
    return QPoint(-1, -1);
}

void TNiceGrid::updateScrollBar()
{
    // fit counts only whole rows. With height 100 and row height 24, fit is 4, so 10 rows give a
    // range of 0..6 and a page step of 4.
    const int fit = std::max(1, height() / m_rowHeight);
    // A zero height, before the first layout, keeps the bar hidden.
    const bool needed = m_rowCount * m_rowHeight > height() && height() > 0;
    m_scroll->setRange(0, std::max(0, m_rowCount - fit));
    m_scroll->setPageStep(fit);
    m_scroll->setGeometry(width() - ScrollBarWidth, 0, ScrollBarWidth, height());
    m_scroll->setVisible(needed);
}

void TNiceGrid::scrollToRow(int row)
{
    if (!m_scroll->isVisible())
        return;
    const int fit = std::max(1, height() / m_rowHeight);
    // Scrolls the least needed. With value 2 and fit 4, row 8 sets the value to 5, making row 8
    // the last of rows 5..8.
    if (row < m_scroll->value())
        m_scroll->setValue(row);
    else if (row >= m_scroll->value() + fit)
        m_scroll->setValue(row - fit + 1);
}

void TNiceGrid::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The bar's position, range and visibility all depend on the size.
    updateScrollBar();
}

// ---- Painting ----------------------------------------------------------------------------

void TNiceGrid::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    const QColor base = palette().color(QPalette::Base);
    // Filling the whole repaint rectangle covers the area right of the last column and below the
    // last row.
    p.fillRect(event->rect(), base);
    const int visibleWidth = m_scroll->isVisible() ? m_scroll->x() : width();
    // The clip keeps the cells from drawing under the scroll bar.
    p.setClipRect(QRect(0, 0, visibleWidth, height()) & event->rect());
    p.setFont(m_font);
    const QFontMetrics fm(m_font);

    // The selected area is tinted with the highlight colour, light enough that
    // each column keeps its own text colour, and framed in the full colour.
    const QColor highlight = palette().color(QPalette::Active, QPalette::Highlight);
    const int first = topRow();
    // One row beyond the whole rows that fit is included to cover a partly shown last row. With
    // first 3 and height 100, last is min(rowCount − 1, 8).
    const int last = std::min(m_rowCount - 1, first + height() / m_rowHeight + 1);
    for (int row = first; row <= last; ++row) {
        for (int col = 0; col < m_columns.size(); ++col) {
            const QRect r = cellRect(col, row);
            // Cells outside the region being repainted are skipped.
            if (!r.intersects(event->rect()))
                continue;
            const Column& c = m_columns[col];
            const CellColors* own = ownColors(col, row);
            QColor background = own ? own->background : c.color.isValid() ? c.color : base;
            // A cell with colours of its own keeps them: they are a signal
            // whose contrast was chosen as a pair. The frame marks the selection.
            if (m_selection.contains(col, row) && !own)
                background = blend(background, highlight, 0.3);
            p.fillRect(r, background);
            const QString& text = m_cells[row][col];
            if (text.isEmpty())
                continue;
            // The right and bottom inset of 1 keeps text off the grid line drawn on each cell's
            // last pixel column and row.
            const QRect textRect = r.adjusted(TextPadding, 0, -TextPadding - 1, -1);
            p.setPen(own ? own->text : c.fontColor);
            // Only the horizontal part of the column alignment is used, and text is always centred
            // vertically; text that is too wide is cut with an ellipsis.
            p.drawText(textRect, int((c.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter),
                       fm.elidedText(text, Qt::ElideRight, textRect.width()));
        }
    }

    // Grid lines, one pixel: the left and top edges of the grid and the
    // right and bottom edge of every cell.
    const int gridWidth = contentWidth();
    // Measured from the top visible row and possibly taller than the widget; the clip cuts off the
    // rest. Pen width 0 draws one-pixel cosmetic lines.
    const int gridBottom = (m_rowCount - first) * m_rowHeight;
    QPen pen(m_gridColor, 0);
    p.setPen(pen);
    if (m_rowCount > 0 && gridWidth > 0) {
        p.drawLine(0, 0, gridWidth - 1, 0);
        p.drawLine(0, 0, 0, gridBottom - 1);
        int x = 0;
        for (const Column& c : m_columns) {
            x += c.width;
            // Each column's right edge is drawn on its own last pixel column, inside the cell.
            p.drawLine(x - 1, 0, x - 1, gridBottom - 1);
        }
        for (int row = first; row <= last; ++row) {
            const int y = (row - first + 1) * m_rowHeight - 1;
            p.drawLine(0, y, gridWidth - 1, y);
        }
    }

    if (!m_selection.isEmpty()) {
        // The frame is clamped to the grid. With no columns or rows, cellRect returns invalid
        // rectangles and no frame is drawn.
        const QRect from =
            cellRect(std::max(0, m_selection.left()), std::max(0, m_selection.top()));
        const QRect to = cellRect(std::min(int(m_columns.size()) - 1, m_selection.right()),
                                  std::min(m_rowCount - 1, m_selection.bottom()));
        if (from.isValid() && to.isValid()) {
            p.setPen(QPen(highlight, 2));
            p.setBrush(Qt::NoBrush);
            // Inset by one pixel so the 2-pixel pen stays inside the framed cells.
            p.drawRect(QRectF(from.united(to)).adjusted(1, 1, -1, -1));
        }
    }
}

// ---- Mouse -------------------------------------------------------------------------------

void TNiceGrid::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Set even when the press misses every cell, so the release still fires onClick.
    m_pressed = true;
    const QPoint cellPos = cellAt(event->position().toPoint());
    // A press outside any cell leaves the current cell and the selection unchanged.
    if (cellPos.x() < 0)
        return;
    m_col = cellPos.x();
    m_row = cellPos.y();
    m_selection = QRect(cellPos, cellPos);
    update();
}

void TNiceGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_pressed)
        return;
    m_pressed = false;
    // Releasing outside the widget cancels the click.
    if (!rect().contains(event->position().toPoint()))
        return;
    if (onClick)
        onClick();
}

void TNiceGrid::wheelEvent(QWheelEvent* event)
{
    // Ignored when nothing scrolls, so the parent can handle the wheel.
    if (!m_scroll->isVisible()) {
        event->ignore();
        return;
    }
    const int dy = event->angleDelta().y();
    if (dy == 0) {
        event->ignore();
        return;
    }
    // 120 units make one notch; smaller high-resolution deltas still count as one step. dy = 240
    // scrolls up two rows, and dy = −40 scrolls down one; setValue clamps to the bar's range.
    const int steps = dy / 120 != 0 ? dy / 120 : (dy > 0 ? 1 : -1);
    m_scroll->setValue(m_scroll->value() - steps);
    event->accept();
}
