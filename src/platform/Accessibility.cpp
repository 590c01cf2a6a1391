/*
 * Exposes the custom grid, the meter window and link pictures to assistive technology through a Qt
 * accessibility factory. The grid appears as a table whose children are first a row of column
 * headings, held as row -1, then the cells row by row. The grid's interface creates cell
 * interfaces on first request, registers them with QAccessible, and caches their ids under a key
 * built from row and column. Its destructor deletes them by those ids. Each cell holds a QPointer
 * to the grid and derives its name, description, screen rectangle and selection from the grid on
 * every call. installAccessibility installs the factory once; assistiveTechnologyActive follows
 * QAccessible::isActive unless an override is set.
 */
#include "platform/Accessibility.h"

#include "platform/NiceGrid.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace
{

class NiceGridAccessible;

// One cell of the grid, or (row -1) the heading of a column.
class NiceGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface
{
public:
    // A row of -1 makes this cell the heading of the column.
    NiceGridCell(TNiceGrid* grid, int row, int column) : m_grid(grid), m_row(row), m_col(column) {}

    bool isValid() const override
    {
        // A row of -1 passes this check, so headings count as valid. A cell turns invalid once the
        // grid is destroyed and the QPointer reads null, or once the grid shrinks below its row or
        // column.
        return m_grid && m_col < m_grid->columnCount() && m_row < m_grid->rowCount();
    }
    // No QObject stands behind a cell, so the cell is tracked only through its registered id.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override
    {
        return m_grid && m_grid->window() ? m_grid->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid);
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid())
            return QString();
        // A heading and its cells are described by the column's meaning.
        if (t == QAccessible::Name)
            return m_row < 0 ? m_grid->columnTitle(m_col) : m_grid->cell(m_col, m_row);
        if (t == QAccessible::Description)
            return m_grid->columnDescription(m_col);
        return QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override
    {
        // Headings report no rectangle. Cell rectangles are mapped to screen coordinates, which is
        // what accessibility clients expect.
        if (!isValid() || m_row < 0)
            return QRect();
        const QRect r = m_grid->cellRect(m_col, m_row);
        return QRect(m_grid->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        s.readOnly = true;
        if (m_row >= 0) {
            s.selectable = true;
            s.selected = isSelected();
            // A cell scrolled outside the grid's visible rectangle is marked invisible but stays a
            // child of the table.
            if (m_grid && !m_grid->cellRect(m_col, m_row).intersects(m_grid->rect()))
                s.invisible = true;
        }
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override
    {
        return t == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override
    {
        if (!m_grid || m_row < 0)
            return false;
        // Selection is by whole rows: any cell whose row lies within the area's vertical span
        // counts as selected, whatever its column.
        const QRect area = m_grid->selectionArea();
        return m_row >= area.top() && m_row <= area.bottom();
    }
    QList<QAccessibleInterface*> columnHeaderCells() const override;
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return m_col; }
    // A heading reports row 0 here. indexOfChild therefore tells headings apart by role rather
    // than by this value.
    int rowIndex() const override { return std::max(m_row, 0); }
    QAccessibleInterface* table() const override
    {
        return QAccessible::queryAccessibleInterface(m_grid);
    }

private:
    QPointer<TNiceGrid> m_grid;
    int m_row;
    int m_col;
};

// The grid as a table: the headings of its columns, then its cells row by row.
class NiceGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit NiceGridAccessible(TNiceGrid* grid) : QAccessibleWidget(grid, QAccessible::Table) {}
    ~NiceGridAccessible() override
    {
        for (QAccessible::Id id : std::as_const(m_ids))
            QAccessible::deleteAccessibleInterface(id);
    }

    TNiceGrid* grid() const { return static_cast<TNiceGrid*>(widget()); }

    void* interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    // For 3 columns and 4 rows there are 15 children: 0 to 2 are the headings, 3 to 5 are row 0,
    // and so on.
    int childCount() const override { return grid()->columnCount() * (grid()->rowCount() + 1); }
    QAccessibleInterface* child(int index) const override
    {
        const int cols = grid()->columnCount();
        if (index < 0 || cols == 0 || index >= childCount())
            return nullptr;
        // This is the inverse of indexOfChild. For 3 columns, index 4 gives row 4/3-1 = 0 and
        // column 1.
        return cellInterface(index / cols - 1, index % cols);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* cell = child ? static_cast<const QAccessibleTableCellInterface*>(
                                       const_cast<QAccessibleInterface*>(child)->interface_cast(
                                           QAccessible::TableCellInterface))
                                 : nullptr;
        if (!cell)
            return -1;
        const int row = child->role() == QAccessible::ColumnHeader ? -1 : cell->rowIndex();
        // A heading of column 2 gives index (−1+1)·cols+2 = 2, which matches child().
        return (row + 1) * grid()->columnCount() + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        const QPoint at = grid()->mapFromGlobal(QPoint(x, y));
        const QPoint c = grid()->cellAt(at);
        // cellAt gives the column in x and the row in y, with a negative x when the point hits no
        // cell.
        return c.x() < 0 ? nullptr : cellInterface(c.y(), c.x());
    }

    // QAccessibleTableInterface
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || row >= grid()->rowCount() || column < 0 || column >= grid()->columnCount())
            return nullptr;
        return cellInterface(row, column);
    }
    // Only whole rows can be selected, so the selected cell count is the selected row count times
    // the column count.
    int selectedCellCount() const override { return selectedRowCount() * columnCount(); }
    QList<QAccessibleInterface*> selectedCells() const override
    {
        QList<QAccessibleInterface*> out;
        for (int r : selectedRows())
            for (int c = 0; c < columnCount(); ++c)
                out << cellInterface(r, c);
        return out;
    }
    QString columnDescription(int column) const override { return grid()->columnTitle(column); }
    int columnCount() const override { return grid()->columnCount(); }
    QString rowDescription(int) const override { return QString(); }
    int rowCount() const override { return grid()->rowCount(); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return int(selectedRows().size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override
    {
        QList<int> out;
        const QRect area = grid()->selectionArea();
        // The area is clamped to the grid's rows. An empty area, whose bottom lies above its top,
        // yields no rows.
        for (int r = std::max(area.top(), 0); r <= area.bottom() && r < rowCount(); ++r)
            out << r;
        return out;
    }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int row) const override { return selectedRows().contains(row); }
    // The selection cannot be changed through accessibility; these four calls report failure.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    QAccessibleInterface* cellInterface(int row, int column) const
    {
        // Row+1 goes in the high 32 bits so that headings (row -1) map to 0 there. For example,
        // row -1 at column 2 gives key 2, and row 0 at column 2 gives (1<<32)|2.
        const quint64 key = (quint64(quint32(row + 1)) << 32) | quint32(column);
        auto it = m_ids.constFind(key);
        if (it != m_ids.constEnd())
            return QAccessible::accessibleInterface(*it);
        auto* cell = new NiceGridCell(grid(), row, column);
        m_ids.insert(key, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }

private:
    // This is mutable because const accessors such as child() create and cache cells.
    mutable QHash<quint64, QAccessible::Id> m_ids;
};

QList<QAccessibleInterface*> NiceGridCell::columnHeaderCells() const
{
    if (!m_grid || m_row < 0)
        return {};
    // The cast relies on the factory returning a NiceGridAccessible for every TNiceGrid.
    auto* table = static_cast<NiceGridAccessible*>(QAccessible::queryAccessibleInterface(m_grid));
    return {table->cellInterface(-1, m_col)};
}

// A picture that is clicked to open a web page.
class LinkPictureAccessible : public QAccessibleWidget
{
public:
    explicit LinkPictureAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::Link) {}
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.linked = true;
        return s;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override
    {
        // Press is the only action offered, and any other action name is ignored.
        if (name != pressAction())
            return;
        // The same click the mouse gives it.
        const QPointF centre = QRectF(widget()->rect()).center();
        // A press and release at the widget's centre, sent directly, run the same mouse handling a
        // real click would.
        QMouseEvent press(QEvent::MouseButtonPress, centre, widget()->mapToGlobal(centre),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, centre, widget()->mapToGlobal(centre),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget(), &release);
    }
};

QAccessibleInterface* factory(const QString& className, QObject* object)
{
    auto* w = qobject_cast<QWidget*>(object);
    if (!w)
        return nullptr;
    // Classes not matched here return null, which leaves them to Qt's other factories and its
    // built-in interfaces.
    if (className == QLatin1String("TNiceGrid"))
        return new NiceGridAccessible(static_cast<TNiceGrid*>(w));
    if (className == QLatin1String("MeterWindow"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // A label is treated as a link only when it carries the corvaloLink property set to true.
    if (className == QLatin1String("QLabel") && w->property("corvaloLink").toBool())
        return new LinkPictureAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility()
{
    // The static flag keeps repeated calls from installing the factory a second time.
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}

namespace
{
// While empty, the real accessibility state is reported; once set, it forces the answer in either
// direction.
std::optional<bool> g_assistiveOverride;
} // namespace

bool assistiveTechnologyActive()
{
    return g_assistiveOverride.value_or(QAccessible::isActive());
}

void setAssistiveTechnologyActive(std::optional<bool> active)
{
    g_assistiveOverride = active;
}
