/*
 * Shows a Table to Qt item views as a flat grid model. Columns come either from the grid column
 * settings given to setColumns or, when none are set, one per table field. rebuildColumns turns
 * them into ColumnInfo entries holding a field index, a title, alignments and a title font. m_rows
 * keeps the row count the views were last told of; the table's signals run refresh, which resets
 * the model when the count has changed and otherwise signals every cell again. Edits are written
 * back only on the table's current record, through edit and setText.
 */
#include "platform/TableModel.h"

#include "platform/Table.h"

TableModel::TableModel(QObject* parent) : QAbstractTableModel(parent) {}

TableModel::~TableModel()
{
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        QObject::disconnect(c);
}

void TableModel::setTable(Table* table)
{
    // The old table's signals must stop calling refresh before another table takes its place.
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        QObject::disconnect(c);
    m_connections.clear();
    // Columns and the row count change together inside one reset, so views never see them half
    // updated.
    beginResetModel();
    m_table = table;
    rebuildColumns();
    m_rows = liveRowCount();
    endResetModel();
    if (!table)
        return;
    m_connections << connect(table, &Table::dataChanged, this, &TableModel::refresh)
                  << connect(table, &Table::stateChanged, this, &TableModel::refresh)
                  << connect(table, &Table::cursorMoved, this, &TableModel::refresh)
                  << connect(table, &QObject::destroyed, this, [this] { setTable(nullptr); });
}

void TableModel::setColumns(const QList<DBGrid::Column>& columns)
{
    m_bound = columns;
    // The number of columns the new setting yields: the table's fields when no columns are bound.
    const int count =
        m_bound.isEmpty() ? (m_table ? m_table->fieldCount() : 0) : int(m_bound.size());
    // A different number of columns needs a full reset; with the same number only headers and
    // cells are signalled.
    if (count != m_columns.size()) {
        reset();
        return;
    }
    // Same columns, new titles, fonts or alignments: open editors stay.
    rebuildColumns();
    if (m_columns.isEmpty())
        return;
    emit headerDataChanged(Qt::Horizontal, 0, int(m_columns.size()) - 1);
    if (m_rows > 0)
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

void TableModel::rebuildColumns()
{
    m_columns.clear();
    // With nothing bound, each field gets a left-aligned column titled with the field's name.
    if (m_bound.isEmpty()) {
        if (!m_table)
            return;
        for (int f = 0; f < m_table->fieldCount(); ++f) {
            ColumnInfo c;
            c.field = f;
            c.title = m_table->field(f).name;
            c.alignment = Qt::AlignLeft | Qt::AlignVCenter;
            c.titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
            m_columns.append(c);
        }
        return;
    }
    for (const DBGrid::Column& b : std::as_const(m_bound)) {
        ColumnInfo c;
        // A field name the table lacks, or no table, gives -1, and that column shows empty text.
        c.field = m_table ? m_table->fieldIndex(b.fieldName) : -1;
        c.title = b.title;
        c.alignment = b.alignment;
        c.titleAlignment = b.titleAlignment;
        // A font left as constructed means "the header's own font".
        c.hasTitleFont = b.titleFont.resolveMask() != 0;
        c.titleFont = b.titleFont;
        m_columns.append(c);
    }
}

int TableModel::fieldOf(int column) const
{
    // An out-of-range column gives -1, the same as an unknown field.
    if (column < 0 || column >= m_columns.size())
        return -1;
    return m_columns[column].field;
}

void TableModel::setEditable(bool on)
{
    if (m_editable == on)
        return;
    m_editable = on;
    // Every cell is signalled again so views read the changed editability.
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

int TableModel::liveRowCount() const
{
    // No table, or an inactive one, has no rows.
    if (!m_table || !m_table->active())
        return 0;
    return m_table->viewRowCount();
}

// While the table's notifications are suspended the model may still hold an
// older number of rows; cells beyond the table's rows read as empty.
bool TableModel::rowReadable(int row) const
{
    return m_table && m_table->active() && row >= 0 && row < m_table->viewRowCount();
}

int TableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.column() >= m_columns.size())
        return QVariant();
    const ColumnInfo& c = m_columns[index.column()];
    // A boolean field is a check box: a check state and no text (an empty
    // value shows, and reads, as unchecked).
    const bool isCheck = c.field >= 0 && m_table && c.field < m_table->fieldCount() &&
                         m_table->field(c.field).type == Table::FieldType::Boolean;
    switch (role) {
    case Qt::CheckStateRole: {
        if (!isCheck)
            return QVariant();
        const QVariant v = rowReadable(index.row()) ? m_table->valueAt(index.row(), c.field)
                                                    : QVariant();
        // An empty or false value shows as unchecked.
        return int(v.isValid() && v.toBool() ? Qt::Checked : Qt::Unchecked);
    }
    case Qt::DisplayRole:
        // Check-box columns show no text.
        if (c.field < 0 || !rowReadable(index.row()) || isCheck)
            return QString();
        return m_table->displayTextAt(index.row(), c.field);
    case Qt::EditRole:
        if (c.field < 0 || !rowReadable(index.row()))
            return QString();
        return m_table->editTextAt(index.row(), c.field);
    case Qt::TextAlignmentRole:
        return int(c.alignment);
    default:
        return QVariant();
    }
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (section < 0 || section >= m_columns.size())
        return QVariant();
    const ColumnInfo& c = m_columns[section];
    switch (role) {
    case Qt::DisplayRole:
        return c.title;
    case Qt::FontRole:
        return c.hasTitleFont ? QVariant(c.titleFont) : QVariant();
    case Qt::TextAlignmentRole:
        return int(c.titleAlignment);
    default:
        return QVariant();
    }
}

Qt::ItemFlags TableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int field = fieldOf(index.column());
    // Boolean fields are check boxes, toggled by a click, never typed as text.
    if (field >= 0 && m_table && m_table->field(field).type == Table::FieldType::Boolean)
        f |= Qt::ItemIsUserCheckable;
    else if (m_editable && field >= 0 && m_table)
        f |= Qt::ItemIsEditable;
    return f;
}

bool TableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    // Only EditRole is written; other roles return false.
    if (role != Qt::EditRole || !index.isValid() || !m_table || !m_table->active())
        return false;
    const int field = fieldOf(index.column());
    // A row is written only when it equals the table's recNo; other rows are refused.
    if (field < 0 || index.row() != m_table->recNo())
        return false;
    try {
        // The table is put into editing before the text is set; a CorvaloError from either call
        // turns into false.
        m_table->edit();
        m_table->setText(field, value.toString());
    } catch (const CorvaloError&) {
        return false;
    }
    return true;
}

void TableModel::refresh()
{
    const int rows = liveRowCount();
    // A changed row count cannot be told cell by cell, so the model resets.
    if (rows != m_rows) {
        reset();
        return;
    }
    if (m_rows > 0 && !m_columns.isEmpty())
        emit dataChanged(index(0, 0), index(m_rows - 1, int(m_columns.size()) - 1));
}

void TableModel::reset()
{
    beginResetModel();
    // A reset also rebuilds the columns, looking up the field indices again.
    rebuildColumns();
    m_rows = liveRowCount();
    endResetModel();
}
