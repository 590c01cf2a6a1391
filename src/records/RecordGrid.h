#pragma once

#include "records/RecordTable.h"

#include <QFont>
#include <QTableView>

#include <functional>

class Prompts;
class QLineEdit;
class RecordTableModel;

// A data-aware grid on a RecordTable: one column per bound field, editing in place
// the way users of data grids expect (typing edits the current row, leaving
// the row posts, Escape cancels, Down on the last row starts a new row, Insert
// inserts, Ctrl+Delete deletes after "Delete record?"; a click on the current
// text cell puts the caret there). A boolean field is a column of check boxes:
// never typed into, Space on one is a click on it. Every cell has its lines.
// Tab moves between the columns; Ctrl+Tab and Ctrl+Shift+Tab leave the grid
// for the next or previous control, as in every item view.
//
// The current cell follows the table's cursor and the selected column. Typed
// text reaches the table through the item model (the delegate's setModelData);
// a row is left through the model's submit() and cancelled through revert().
class RecordGrid : public QTableView
{
    Q_OBJECT
public:
    struct Column {
        QString fieldName;
        QString title;
        int width = 64;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
        Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
        QFont titleFont;
    };

    RecordGrid(Prompts& prompts, QWidget* parent = nullptr);
    ~RecordGrid() override;

    // Binding: nullptr detaches the grid (it then shows nothing and listens to nothing).
    void setTable(RecordTable* table);
    RecordTable* table() const;

    // Adds columns after the present ones; the view is set up once for all of them.
    void addColumns(const QList<Column>& columns);
    int boundColumnCount() const;
    const Column& boundColumn(int i) const;
    void setBoundColumnWidth(int i, int width);
    void setColumnAlignment(int i, Qt::Alignment alignment);
    void setTitleFont(int i, const QFont& font);
    int findColumnByTitle(const QString& title) const;

    // The current column (the selected field). Moving to another column hands
    // the typed text to the row first; false when there is no such column or
    // the row refuses the text.
    int currentColumn() const;
    bool setCurrentColumn(int column);
    int currentField() const; // field index in the table, -1 when none

    // Redraws from the table (after a bulk change).
    void refresh();

    // The open cell editor, or nullptr.
    QLineEdit* cellEditor() const;
    // The keyboard focus is on the grid or on its cell editor.
    bool hasFocusWithin() const;

signals:
    // A click on a column's title (after the typed text went into the row).
    void columnTitleClicked(int column);
    // A click on a cell, or Space on a check box.
    void cellClicked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void attach(RecordTable* table); // nullptr: shows nothing and listens to nothing
    RecordTable* m_bound = nullptr;  // the table the program bound, also while a walk runs
    QList<QMetaObject::Connection> m_tableLinks;
    QList<QMetaObject::Connection> m_batchLinks;
    friend class RecordGridDelegate;
    void syncFromTable();
    void applyColumnWidths();
    void tableChanged();
    void changeColumn(int i, const std::function<void(Column&)>& change);
    void updateRowHeight();

    // Keys of the grid (also when they reach its cell editor); true when used.
    bool gridKey(QKeyEvent* event, bool fromEditor);
    void startTyping(QKeyEvent* event);
    void enterKey();
    void escapeKey();
    void insertKey();
    void deleteKey();
    void tabKey(bool forward);
    void leaveGrid(bool forward);
    bool columnEditable(int column) const;
    bool columnIsCheckBox(int column) const;
    bool editorAtEdge(bool left) const;

    // Moves; each returns false when the row could not be left (an error was shown).
    bool leaveRow();
    bool dropNewRowAndGoTo(quint64 target);
    bool nextRow();
    bool priorRow();
    bool gotoRow(int position);
    bool goTo(int row, int column);
    quint64 bookmarkAt(int position) const;
    bool untouchedNewRow() const;

    // The editor's text goes into the table's current row; false, after the
    // conversion error has been shown, when the table refuses it (the editor
    // then keeps it).
    bool commitEditor();
    bool openCellEditor(EditTrigger trigger, QEvent* event = nullptr);
    void closeCellEditor();
    void editorTextEdited();
    void focusLeaving();
    void titleClicked(int section);
    bool isWithin(const QWidget* w) const;

    Prompts& m_prompts;
    RecordTableModel* m_model = nullptr;
    int m_pressedColumn = -1;
    int m_lastColumn = -1;
};
