#pragma once

#include <QStyledItemDelegate>

class QKeyEvent;
class RecordGrid;

// Draws the cells (check boxes for boolean fields, then the lines) and makes
// the text editors. Text reaches the table only through setModelData, which
// the grid calls (QAbstractItemView::commitData) when the cell or row is left;
// the editor's own modified flag tells text the user typed and the table has
// not taken yet, so that a refused conversion keeps the editor with that text.
class RecordGridDelegate : public QStyledItemDelegate
{
public:
    explicit RecordGridDelegate(RecordGrid* grid);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    // The view refreshes open editors whenever cells change; text the user has
    // typed and not yet handed to the table survives that.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;

protected:
    // The grid decides what the editor's keys and focus changes do; the
    // delegate's own handling (commit on every focus loss, a queued commit on
    // Enter) would submit behind a message box and after the key has returned.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    RecordGrid* m_grid;
};
