#pragma once

#include "platform/DBGrid.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QVector>

class Table;

// The rows of a Table as an item model: one model row per row of the table's
// view (the row being inserted included), one model column per bound column.
// Without bound columns every field of the table is a column, titled by its
// name. The model follows the table's notifications by itself: a change in the
// number of rows resets it, any other change only marks the cells changed, so
// an open cell editor survives it.
class TableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit TableModel(QObject* parent = nullptr);
    ~TableModel() override;

    void setTable(Table* table);
    Table* table() const { return m_table; }

    void setColumns(const QList<DBGrid::Column>& columns);
    // The table field shown in a column, -1 when the column names no field.
    int fieldOf(int column) const;
    // Whether text cells may be edited at all (the grid's Editing option).
    void setEditable(bool on);
    bool editable() const { return m_editable; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Edits the table's current row as typed text; false when the index is not
    // the current row or the text does not convert.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // Follows the table: resets when the number of rows changed, otherwise marks
    // every cell changed.
    void refresh();
    void reset();

private:
    struct ColumnInfo {
        int field = -1;
        QString title;
        Qt::Alignment alignment;
        Qt::Alignment titleAlignment;
        QFont titleFont;
        bool hasTitleFont = false;
    };
    void rebuildColumns();
    int liveRowCount() const;
    bool rowReadable(int row) const;

    QPointer<Table> m_table;
    QList<DBGrid::Column> m_bound;
    QVector<ColumnInfo> m_columns;
    QList<QMetaObject::Connection> m_connections;
    int m_rows = 0;
    bool m_editable = true;
};
