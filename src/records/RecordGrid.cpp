#include "records/RecordGrid.h"

#include "platform/ErrorGuard.h"
#include "platform/Prompts.h"
#include "records/RecordGridDelegate.h"
#include "records/RecordTable.h"
#include "records/RecordTableModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace
{

bool editing(const RecordTable* t)
{
    return t && t->editing();
}

bool usable(const RecordTable* t)
{
    return t && t->active();
}

} // namespace

// ---- Construction and binding ------------------------------------------------------------

RecordGrid::RecordGrid(Prompts& prompts, QWidget* parent) : QTableView(parent), m_prompts(prompts)
{
    m_model = new RecordTableModel(prompts, this);
    setModel(m_model);
    // The current row follows the table's cursor, which moves only once the
    // row has been left; the selection model's own submit on every change of
    // the current row would end the row the table has just moved to.
    disconnect(selectionModel(), SIGNAL(currentRowChanged(QModelIndex, QModelIndex)), m_model,
               SLOT(submit()));
    setItemDelegate(new RecordGridDelegate(this));
    // The view opens an editor only for these; the grid itself decides when
    // (a typed character, F2, a double click, a click with the editor always shown).
    setEditTriggers(AnyKeyPressed | EditKeyPressed | DoubleClicked);
    setTabKeyNavigation(true);
    setShowGrid(false);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setSelectionMode(SingleSelection);
    verticalHeader()->hide();

    QHeaderView* top = horizontalHeader();
    top->setSectionsClickable(true);
    top->setHighlightSections(false);
    top->setSectionResizeMode(QHeaderView::Fixed);
    top->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    updateRowHeight();

    connect(top, &QHeaderView::sectionClicked, this, &RecordGrid::titleClicked);
    // A reset removes the editor's row; closing it first lets the focus go
    // back to the grid instead of wandering off with the hidden editor.
    connect(m_model, &QAbstractItemModel::modelAboutToBeReset, this, [this] { closeCellEditor(); });
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { applyColumnWidths(); });
}

// The editor goes first: one that outlived the grid's own part would still
// report its focus to it.
RecordGrid::~RecordGrid()
{
    closeCellEditor();
}

void RecordGrid::setTable(RecordTable* table)
{
    if (table == m_bound)
        return;
    for (const QMetaObject::Connection& c : m_batchLinks)
        disconnect(c);
    m_batchLinks.clear();
    m_bound = table;
    if (table) {
        // A walk over the whole table runs without the grid, which would
        // otherwise follow the cursor row by row.
        m_batchLinks << connect(table, &RecordTable::batchStarting, this,
                                [this] { attach(nullptr); })
                     << connect(table, &RecordTable::batchEnding, this, [this] { attach(m_bound); })
                     << connect(table, &QObject::destroyed, this, [this] { m_bound = nullptr; });
    }
    attach(table);
}

void RecordGrid::attach(RecordTable* table)
{
    if (table == m_model->table())
        return;
    closeCellEditor();
    for (const QMetaObject::Connection& c : m_tableLinks)
        disconnect(c);
    m_tableLinks.clear();
    // The model connects to the table first, so it has followed a change
    // before the grid places its current cell.
    m_model->setTable(table);
    if (table) {
        m_tableLinks << connect(table, &RecordTable::dataChanged, this, &RecordGrid::tableChanged)
                     << connect(table, &RecordTable::stateChanged, this, &RecordGrid::tableChanged)
                     << connect(table, &RecordTable::cursorMoved, this, &RecordGrid::tableChanged)
                     // Text typed into a cell goes into the row before the table
                     // posts it or a command acts on it, whoever asked.
                     << connect(table, &RecordTable::aboutToSubmit, this, [this] { commitEditor(); })
                     << connect(table, &RecordTable::inputWanted, this, [this](bool* taken) {
                            if (!commitEditor())
                                *taken = false;
                        });
    }
    syncFromTable();
    viewport()->update();
}

// The table is the model's (which lets it go when it is destroyed).
RecordTable* RecordGrid::table() const
{
    return m_model->table();
}

void RecordGrid::refresh()
{
    m_model->reset();
    syncFromTable();
    viewport()->update();
}

void RecordGrid::tableChanged()
{
    // Typed text of a row that was then cancelled or deleted (by Escape, the
    // navigator or the program) is out of date.
    if (QLineEdit* e = cellEditor(); e && e->isModified() && !editing(table()))
        closeCellEditor();
    syncFromTable();
    viewport()->update();
}

// Places the grid's current cell on the table's current row and the selected
// column. The view never moves the current cell by itself: the grid handles
// the keys and clicks that would.
void RecordGrid::syncFromTable()
{
    QModelIndex target;
    if (usable(table()) && m_model->rowCount() > 0 && m_model->columnCount() > 0) {
        const int row = std::clamp(table()->currentRow(), 0, m_model->rowCount() - 1);
        const int col = std::clamp(m_lastColumn, 0, m_model->columnCount() - 1);
        target = m_model->index(row, col);
    }
    if (currentIndex() != target && selectionModel()) {
        selectionModel()->setCurrentIndex(target, target.isValid()
                                                      ? QItemSelectionModel::ClearAndSelect
                                                      : QItemSelectionModel::Clear);
    }
    if (target.isValid())
        scrollTo(target);
}

// ---- Columns -----------------------------------------------------------------------------

// The columns are the model's; the view's widths follow them after every reset.
void RecordGrid::applyColumnWidths()
{
    const QList<Column>& columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i)
        setColumnWidth(i, columns[i].width);
}

void RecordGrid::addColumns(const QList<Column>& columns)
{
    closeCellEditor();
    m_model->setColumns(m_model->columns() + columns);
    if (m_lastColumn < 0)
        m_lastColumn = 0;
    syncFromTable();
}

int RecordGrid::boundColumnCount() const
{
    return m_model->columnCount();
}

const RecordGrid::Column& RecordGrid::boundColumn(int i) const
{
    return m_model->columns()[i];
}

// A column's title, font or alignment changes in place: an open editor stays.
void RecordGrid::changeColumn(int i, const std::function<void(Column&)>& change)
{
    if (i < 0 || i >= boundColumnCount())
        return;
    QList<Column> columns = m_model->columns();
    change(columns[i]);
    m_model->setColumns(columns);
    horizontalHeader()->viewport()->update();
}

void RecordGrid::setBoundColumnWidth(int i, int width)
{
    if (i < 0 || i >= boundColumnCount())
        return;
    m_model->setColumnWidth(i, width);
    setColumnWidth(i, width);
}

void RecordGrid::setColumnAlignment(int i, Qt::Alignment alignment)
{
    changeColumn(i, [&](Column& c) { c.alignment = alignment; });
}

void RecordGrid::setTitleFont(int i, const QFont& font)
{
    changeColumn(i, [&](Column& c) { c.titleFont = font; });
    updateGeometries();
}

int RecordGrid::findColumnByTitle(const QString& title) const
{
    const QList<Column>& columns = m_model->columns();
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].title == title)
            return i;
    return -1;
}

int RecordGrid::currentColumn() const
{
    return boundColumnCount() == 0 ? -1 : m_lastColumn;
}

int RecordGrid::currentField() const
{
    return m_model->fieldOf(m_lastColumn);
}

void RecordGrid::updateRowHeight()
{
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
}

void RecordGrid::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateRowHeight();
}

// ---- Cell editor -------------------------------------------------------------------------

bool RecordGrid::openCellEditor(EditTrigger trigger, QEvent* event)
{
    return cellEditor() || edit(currentIndex(), trigger, event);
}

QLineEdit* RecordGrid::cellEditor() const
{
    if (state() != EditingState)
        return nullptr;
    return qobject_cast<QLineEdit*>(indexWidget(currentIndex()));
}

void RecordGrid::closeCellEditor()
{
    if (QLineEdit* e = cellEditor())
        closeEditor(e, QAbstractItemDelegate::NoHint);
}

// The first change typed into a cell puts the row in edit.
void RecordGrid::editorTextEdited()
{
    if (!usable(table()) || editing(table()))
        return;
    if (!guarded(m_prompts, [&] { table()->edit(); })) {
        if (QLineEdit* e = cellEditor())
            e->setText(currentIndex().data(Qt::EditRole).toString());
    }
}

bool RecordGrid::commitEditor()
{
    QLineEdit* e = cellEditor();
    if (!e || !e->isModified())
        return true;
    commitData(e);
    return !e->isModified();
}

bool RecordGrid::hasFocusWithin() const
{
    return isWithin(QApplication::focusWidget());
}

bool RecordGrid::isWithin(const QWidget* w) const
{
    return w && (w == this || isAncestorOf(w));
}

// ---- Focus -------------------------------------------------------------------------------

void RecordGrid::focusOutEvent(QFocusEvent* event)
{
    QTableView::focusOutEvent(event);
    focusLeaving();
}

// The focus left the grid or its editor. Only another control of the grid's
// window leaves the grid: the editor's menu, a message box or another program
// do not. Leaving hands the typed text to the row, or drops a new row nobody
// touched; text the table refuses keeps the focus in its editor.
void RecordGrid::focusLeaving()
{
    QWidget* now = QApplication::focusWidget();
    if (!now || isWithin(now) || now->window() != window() || QApplication::activePopupWidget())
        return;
    if (!usable(table())) {
        closeCellEditor();
    } else if (untouchedNewRow()) {
        closeCellEditor();
        m_model->revert();
    } else if (commitEditor()) {
        closeCellEditor();
    } else if (QLineEdit* e = cellEditor()) {
        e->setFocus(Qt::OtherFocusReason);
    }
}

// ---- Moves -------------------------------------------------------------------------------

bool RecordGrid::untouchedNewRow() const
{
    const QLineEdit* e = cellEditor();
    return table() && table()->state() == RecordTable::State::Insert &&
           !table()->modified() && !(e && e->isModified());
}

// The stored row at a view position; 0 for the row being inserted, which is
// the current row (the cursor leaves it only by posting or dropping it).
quint64 RecordGrid::bookmarkAt(int position) const
{
    int stored = position;
    if (table()->state() == RecordTable::State::Insert) {
        if (position == table()->currentRow())
            return 0;
        if (position > table()->currentRow())
            --stored;
    }
    const QList<RecordTable::Bookmark> marks = table()->bookmarks();
    return stored >= 0 && stored < marks.size() ? marks[stored] : 0;
}

// Leaving a row posts what was typed into it; a new row nobody touched is
// simply dropped, as is an edit that changed nothing.
bool RecordGrid::leaveRow()
{
    return commitEditor() && m_model->submit();
}

// Drops the untouched new row and makes the stored row `target` current.
bool RecordGrid::dropNewRowAndGoTo(quint64 target)
{
    closeCellEditor();
    return guarded(m_prompts, [&] {
        table()->revert();
        if (target)
            table()->gotoBookmark(target);
    });
}

bool RecordGrid::nextRow()
{
    if (!usable(table()))
        return false;
    const int rows = table()->viewRowCount();
    if (rows == 0) {
        closeCellEditor();
        return guarded(m_prompts, [&] { table()->append(); });
    }
    if (untouchedNewRow()) {
        const int pos = table()->currentRow();
        // An untouched new row at the end stays: Down does not pile up empty rows.
        if (pos >= rows - 1)
            return true;
        return dropNewRowAndGoTo(bookmarkAt(pos + 1));
    }
    if (!leaveRow())
        return false;
    closeCellEditor();
    return guarded(m_prompts, [&] {
        if (table()->currentRow() < table()->viewRowCount() - 1)
            table()->next();
        else
            table()->append();
    });
}

bool RecordGrid::priorRow()
{
    if (!usable(table()) || table()->viewRowCount() == 0)
        return false;
    if (untouchedNewRow()) {
        const int pos = table()->currentRow();
        return dropNewRowAndGoTo(pos > 0 ? bookmarkAt(pos - 1) : 0);
    }
    if (!leaveRow())
        return false;
    closeCellEditor();
    return guarded(m_prompts, [&] { table()->previous(); });
}

bool RecordGrid::gotoRow(int position)
{
    if (!usable(table()))
        return false;
    const int rows = table()->viewRowCount();
    if (rows == 0)
        return true;
    position = std::clamp(position, 0, rows - 1);
    if (position == table()->currentRow())
        return true;
    // The target is named before the post, which may move rows.
    const quint64 target = bookmarkAt(position);
    if (!leaveRow())
        return false;
    closeCellEditor();
    return guarded(m_prompts, [&] {
        if (target)
            table()->gotoBookmark(target);
    });
}

bool RecordGrid::setCurrentColumn(int column)
{
    if (column < 0 || column >= boundColumnCount())
        return false;
    if (column == m_lastColumn)
        return true;
    if (!commitEditor())
        return false;
    closeCellEditor();
    m_lastColumn = column;
    syncFromTable();
    return true;
}

bool RecordGrid::goTo(int row, int column)
{
    if (!commitEditor())
        return false;
    if (usable(table()) && row != table()->currentRow() && !gotoRow(row))
        return false;
    return setCurrentColumn(column);
}

// ---- Keyboard ----------------------------------------------------------------------------

bool RecordGrid::editorAtEdge(bool left) const
{
    const QLineEdit* e = cellEditor();
    if (!e)
        return true;
    if (e->hasSelectedText())
        return e->selectedText().size() == e->text().size();
    return left ? e->cursorPosition() == 0 : e->cursorPosition() == e->text().size();
}

bool RecordGrid::gridKey(QKeyEvent* event, bool fromEditor)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const bool ctrl = mods & Qt::ControlModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool shift = mods & Qt::ShiftModifier;
    const int lastColumn = boundColumnCount() - 1;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (alt)
            return false;
        enterKey();
        return true;
    case Qt::Key_Escape:
        escapeKey();
        return true;
    case Qt::Key_Up:
        if (alt)
            return false;
        priorRow();
        return true;
    case Qt::Key_Down:
        if (alt)
            return false;
        nextRow();
        return true;
    case Qt::Key_PageUp:
    case Qt::Key_PageDown: {
        if (!usable(table()))
            return true;
        const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
        const int step = event->key() == Qt::Key_PageUp ? -page : page;
        gotoRow(std::max(0, table()->currentRow() + step));
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        if (alt)
            return false;
        if (ctrl) {
            leaveGrid(event->key() == Qt::Key_Tab && !shift);
            return true;
        }
        tabKey(event->key() == Qt::Key_Tab && !shift);
        return true;
    case Qt::Key_Space:
        if (fromEditor || mods != Qt::NoModifier || !columnIsCheckBox(m_lastColumn) ||
            !usable(table()) || table()->viewRowCount() == 0)
            return false;
        emit cellClicked();
        return true;
    case Qt::Key_Insert:
        if (mods != Qt::NoModifier)
            return false;
        insertKey();
        return true;
    case Qt::Key_Delete:
        if (!ctrl)
            return false;
        deleteKey();
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        const bool home = event->key() == Qt::Key_Home;
        if (ctrl) {
            if (usable(table()))
                gotoRow(home ? 0 : table()->viewRowCount() - 1);
            return true;
        }
        if (fromEditor)
            return false;
        setCurrentColumn(home ? 0 : lastColumn);
        return true;
    }
    case Qt::Key_Left:
    case Qt::Key_Right: {
        const bool left = event->key() == Qt::Key_Left;
        if (fromEditor && !editorAtEdge(left))
            return false;
        const int target = m_lastColumn + (left ? -1 : 1);
        if (target >= 0 && target <= lastColumn)
            setCurrentColumn(target);
        return true;
    }
    case Qt::Key_F2:
        if (fromEditor)
            return false;
        openCellEditor(EditKeyPressed, event);
        return true;
    default:
        return false;
    }
}

void RecordGrid::keyPressEvent(QKeyEvent* event)
{
    if (gridKey(event, false)) {
        event->accept();
        return;
    }
    // Keys meant for the cell go to its open editor (whose filter keeps them
    // from coming back here).
    if (QLineEdit* e = cellEditor()) {
        QCoreApplication::sendEvent(e, event);
        return;
    }
    const QString text = event->text();
    const Qt::KeyboardModifiers mods = event->modifiers();
    if (!text.isEmpty() && text.at(0).isPrint() &&
        !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        startTyping(event);
        event->accept();
        return;
    }
    event->ignore();
}

// A character typed on a cell starts editing it: the table's row goes into
// edit (an empty table starts its first row) and the character is the
// editor's first input.
void RecordGrid::startTyping(QKeyEvent* event)
{
    if (!usable(table()) || !columnEditable(m_lastColumn))
        return;
    if (table()->viewRowCount() == 0 && !guarded(m_prompts, [&] { table()->edit(); }))
        return;
    syncFromTable();
    openCellEditor(AnyKeyPressed, event);
}

void RecordGrid::enterKey()
{
    if (!usable(table()) || !commitEditor())
        return;
    if (editing(table()) && !guarded(m_prompts, [&] { table()->submit(); }))
        return;
    closeCellEditor();
}

void RecordGrid::escapeKey()
{
    closeCellEditor();
    m_model->revert();
}

void RecordGrid::insertKey()
{
    if (!usable(table()) || !leaveRow())
        return;
    closeCellEditor();
    guarded(m_prompts, [&] { table()->insert(); });
}

void RecordGrid::deleteKey()
{
    if (!usable(table()) || table()->viewRowCount() == 0)
        return;
    if (!m_prompts.confirm(tr("Delete record?")))
        return;
    closeCellEditor();
    guarded(m_prompts, [&] {
        if (table()->state() == RecordTable::State::Insert)
            table()->revert();
        else
            table()->removeCurrentRow();
    });
}

void RecordGrid::tabKey(bool forward)
{
    const int count = boundColumnCount();
    if (count == 0)
        return;
    if (forward) {
        if (m_lastColumn < count - 1)
            setCurrentColumn(m_lastColumn + 1);
        else if (nextRow())
            setCurrentColumn(0);
    } else {
        if (m_lastColumn > 0)
            setCurrentColumn(m_lastColumn - 1);
        else if (priorRow())
            setCurrentColumn(count - 1);
    }
}

bool RecordGrid::columnEditable(int column) const
{
    const RecordTable::Field* f = m_model->fieldAt(column);
    return f && f->type != RecordTable::FieldType::Boolean;
}

bool RecordGrid::columnIsCheckBox(int column) const
{
    const RecordTable::Field* f = m_model->fieldAt(column);
    return usable(table()) && f && f->type == RecordTable::FieldType::Boolean;
}

// Out of the grid to the window's next or previous control, from the grid
// itself (not from its cell editor, which sits elsewhere in the focus chain);
// leaving posts or drops the row as any other way out does.
void RecordGrid::leaveGrid(bool forward)
{
    // Typed text goes into the row first; text the table refuses keeps the
    // focus in its editor, with the error shown.
    if (!commitEditor())
        return;
    closeCellEditor();
    if (!hasFocus())
        setFocus(Qt::TabFocusReason);
    QWidget::focusNextPrevChild(forward);
}

// ---- Mouse -------------------------------------------------------------------------------

void RecordGrid::mousePressEvent(QMouseEvent* event)
{
    m_pressedColumn = -1;
    if (event->button() != Qt::LeftButton) {
        event->accept();
        return;
    }
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (!hasFocusWithin())
        setFocus(Qt::MouseFocusReason);
    if (goTo(index.row(), index.column()))
        m_pressedColumn = m_lastColumn;
}

void RecordGrid::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool pressed = m_pressedColumn >= 0;
    m_pressedColumn = -1;
    const QPoint pos = event->position().toPoint();
    if (!pressed || !indexAt(pos).isValid())
        return;
    emit cellClicked();
    // The editor is always shown: a click on a text cell puts the caret there.
    if (indexAt(pos) == currentIndex() && openCellEditor(AllEditTriggers)) {
        if (QLineEdit* e = cellEditor()) {
            e->deselect();
            e->setCursorPosition(e->cursorPositionAt(e->mapFrom(viewport(), pos)));
        }
    }
}

void RecordGrid::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging does not select a range of cells.
    if (event->buttons() & Qt::LeftButton) {
        event->accept();
        return;
    }
    QTableView::mouseMoveEvent(event);
}

void RecordGrid::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QModelIndex index = indexAt(event->position().toPoint());
    if (!index.isValid())
        return;
    if (index != currentIndex()) {
        mousePressEvent(event);
        return;
    }
    openCellEditor(DoubleClicked, event);
}

void RecordGrid::titleClicked(int section)
{
    if (commitEditor())
        emit columnTitleClicked(section);
}
