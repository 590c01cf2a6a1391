#pragma once

#include "records/RecordGrid.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>

class Prompts;
class RecordTable;

// The rows of a RecordTable as an item model: one model row per row of the table's
// view (the row being inserted included), one model column per bound column.
// The model follows the table's notifications by itself: a change in the
// number of rows resets it, any other change only marks the cells changed, so
// an open cell editor survives it. Typed text goes into the table's current
// row through setData; submit() ends the row as leaving it does and revert()
// reverts it. Their errors are shown through the prompts.
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    RecordTableModel(Prompts& prompts, QObject* parent = nullptr);

    void setTable(RecordTable* table);
    RecordTable* table() const { return m_table; }
    // The grid's columns: what they show, their titles and their widths.
    void setColumns(const QList<RecordGrid::Column>& columns);
    const QList<RecordGrid::Column>& columns() const { return m_columns; }
    // A width is the view's alone: nothing in the model changes with it.
    void setColumnWidth(int column, int width);
    // The table field shown in a column, -1 when the column names no field.
    int fieldOf(int column) const;
    // The definition of that field, nullptr when there is none.
    const RecordTable::Field* fieldAt(int column) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Puts the table's current row in edit and sets the field from typed text;
    // false, after the conversion error has been shown, when the text does not
    // convert (or the index is not the current row).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    // A row with changes is submitted, a row nobody changed is dropped; false
    // when the submit failed (the row stays as it is).
    bool submit() override;
    void revert() override;

    // Reads the table's rows and the columns' fields afresh.
    void reset();

private:
    // Follows the table: resets when the number of rows changed, otherwise marks
    // every cell changed.
    void refresh();
    int liveRowCount() const;
    bool rowReadable(int row) const;
    void findFields();
    void cellsChanged();

    Prompts& m_prompts;
    QPointer<RecordTable> m_table;
    QList<RecordGrid::Column> m_columns;
    QList<int> m_fields;
    int m_rows = 0;
};
