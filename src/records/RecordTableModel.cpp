/*
 * Lets a Qt item view show a RecordTable as a grid, one column per named field and one row per
 * view row of the table. findFields maps each column to a field index, and m_rows keeps the row
 * count the view was last given. Every dataChanged, stateChanged or cursorMoved of the table calls
 * refresh, which resets the model when the live count differs and otherwise marks every cell
 * changed. Typed text reaches only the current row, and edits, posts and reverts run inside
 * guarded with the prompts.
 */
#include "records/RecordTableModel.h"

#include "platform/ErrorGuard.h"
#include "records/RecordTable.h"

RecordTableModel::RecordTableModel(Prompts& prompts, QObject* parent)
    : QAbstractTableModel(parent), m_prompts(prompts)
{
}

void RecordTableModel::setTable(RecordTable* table)
{
    // The old table's signals are cut first, so a table that was replaced can no longer trigger
    // refreshes of this model.
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    // The reset runs before the null check, so clearing the table leaves no rows and every column
    // mapped to field -1.
    reset();
    if (!table)
        return;
    connect(table, &RecordTable::dataChanged, this, &RecordTableModel::refresh);
    connect(table, &RecordTable::stateChanged, this, &RecordTableModel::refresh);
    connect(table, &RecordTable::cursorMoved, this, &RecordTableModel::refresh);
    // A deleted table clears itself from the model, so no later read goes through a pointer to it.
    connect(table, &QObject::destroyed, this, [this] { setTable(nullptr); });
}

void RecordTableModel::setColumns(const QList<RecordGrid::Column>& columns)
{
    // The count is compared before m_columns is overwritten; a different count changes the model's
    // shape and needs a full reset.
    const bool sameCount = columns.size() == m_columns.size();
    m_columns = columns;
    if (!sameCount) {
        reset();
        return;
    }
    // Same columns, new titles, fonts or alignments: open editors stay.
    findFields();
    if (m_columns.isEmpty())
        return;
    emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    cellsChanged();
}

int RecordTableModel::fieldOf(int column) const
{
    // This is -1 for a column out of range and also for a column whose field name the table lacks.
    return column >= 0 && column < m_fields.size() ? m_fields[column] : -1;
}

const RecordTable::Field* RecordTableModel::fieldAt(int column) const
{
    const int field = fieldOf(column);
    return field >= 0 && m_table ? &m_table->field(field) : nullptr;
}

void RecordTableModel::setColumnWidth(int column, int width)
{
    if (column >= 0 && column < m_columns.size())
        m_columns[column].width = width;
}

int RecordTableModel::liveRowCount() const
{
    if (!m_table || !m_table->active())
        return 0;
    // The view count includes a row being inserted, so a started insert adds one row to the grid.
    return m_table->viewRowCount();
}

// While the table's notifications are suspended the model may still hold an
// older number of rows; cells beyond the table's rows read as empty.
bool RecordTableModel::rowReadable(int row) const
{
    return row >= 0 && row < liveRowCount();
}

int RecordTableModel::rowCount(const QModelIndex& parent) const
{
    // This is the count stored at the last reset, not the live one, so Qt only sees the row count
    // change inside beginResetModel and endResetModel.
    return parent.isValid() ? 0 : m_rows;
}

int RecordTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant RecordTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return QVariant();
    const RecordTable::Field* f = fieldAt(index.column());
    // A boolean field is a check box: a check state and no text (an empty
    // value shows, and reads, as unchecked).
    const bool isCheck = f && f->type == RecordTable::FieldType::Boolean;
    const bool readable = f && rowReadable(index.row());
    switch (role) {
    case Qt::CheckStateRole: {
        if (!isCheck)
            return QVariant();
        const QVariant v =
            readable ? m_table->valueAt(index.row(), fieldOf(index.column())) : QVariant();
        // An empty value and false both give Unchecked; only a valid true value gives Checked.
        return int(v.isValid() && v.toBool() ? Qt::Checked : Qt::Unchecked);
    }
    case Qt::DisplayRole:
        if (!readable || isCheck)
            return QString();
        return m_table->displayTextAt(index.row(), fieldOf(index.column()));
    case Qt::EditRole:
        if (!readable)
            return QString();
        return m_table->editTextAt(index.row(), fieldOf(index.column()));
    case Qt::TextAlignmentRole:
        return int(m_columns[index.column()].alignment);
    case Qt::ToolTipRole: {
        if (!readable)
            return QVariant();
        const QString note = m_table->noteAt(index.row(), fieldOf(index.column()));
        return note.isEmpty() ? QVariant() : QVariant(note);
    }
    default:
        return QVariant();
    }
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    const RecordGrid::Column& c = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return c.title;
    case Qt::FontRole:
        // A font left as constructed means "the header's own font".
        return c.titleFont.resolveMask() != 0 ? QVariant(c.titleFont) : QVariant();
    case Qt::TextAlignmentRole:
        return int(c.titleAlignment);
    default:
        return QVariant();
    }
}

Qt::ItemFlags RecordTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const RecordTable::Field* f = fieldAt(index.column());
    // Boolean fields are check boxes, toggled by a click, never typed as text.
    if (f && f->type == RecordTable::FieldType::Boolean)
        flags |= Qt::ItemIsUserCheckable;
    else if (f)
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Only typed text: the check state changes through the grid's click (the
// program decides what a click on a check box does), never by the view itself.
bool RecordTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const int field = fieldOf(index.column());
    // Only the table's current row takes text: an edit to view row 3 while the cursor is on row 2
    // returns false and changes nothing.
    if (role != Qt::EditRole || field < 0 || !m_table || !m_table->active() ||
        index.row() != m_table->currentRow())
        return false;
    return guarded(m_prompts, [&] {
        m_table->edit();
        m_table->setText(field, value.toString());
    });
}

bool RecordTableModel::submit()
{
    // With no table there is nothing to post, so the view is told the submit succeeded.
    return !m_table || guarded(m_prompts, [&] { m_table->submitOrRevert(); });
}

void RecordTableModel::revert()
{
    if (m_table)
        guarded(m_prompts, [&] { m_table->revert(); });
}

void RecordTableModel::refresh()
{
    // For example, a table with 5 rows that starts an insert reports 6 and the model resets; a
    // change of values alone keeps the count at 5 and only the cells are marked changed.
    if (liveRowCount() != m_rows)
        reset();
    else
        cellsChanged();
}

void RecordTableModel::reset()
{
    beginResetModel();
    findFields();
    m_rows = liveRowCount();
    endResetModel();
}

void RecordTableModel::findFields()
{
    m_fields.clear();
    for (const RecordGrid::Column& c : std::as_const(m_columns))
        m_fields << (m_table ? m_table->fieldIndex(c.fieldName) : -1);
}

void RecordTableModel::cellsChanged()
{
    // With no rows or no columns the corner indexes would be invalid, so no signal is sent.
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}
