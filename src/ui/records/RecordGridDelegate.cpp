#include "records/RecordGridDelegate.h"

#include "platform/NumberFormat.h"
#include "records/RecordGrid.h"
#include "records/RecordTableModel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyleOptionButton>
#include <QValidator>

namespace
{

// Whether a cell's text reads as a number of its field in the user's locale.
// It never refuses a keystroke: text that does not read (yet) is only
// intermediate, and the table's conversion error says why when the cell is left.
class NumberValidator : public QValidator
{
public:
    NumberValidator(RecordTable::FieldType type, QObject* parent) : QValidator(parent), m_type(type)
    {
    }

    State validate(QString& text, int&) const override
    {
        if (text.isEmpty())
            return Acceptable;
        double real = 0;
        int whole = 0;
        const bool reads = m_type == RecordTable::FieldType::Integer
                               ? NumberFormat::textToInt(text, &whole, locale())
                               : NumberFormat::textToFloat(text, &real, locale());
        return reads ? Acceptable : Intermediate;
    }

private:
    RecordTable::FieldType m_type;
};

// Keys the grid handles itself, which no shortcut of the window may take away.
bool isGridShortcut(const QKeyEvent* key)
{
    switch (key->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Insert:
        return true;
    case Qt::Key_Delete:
        return key->modifiers() & Qt::ControlModifier;
    default:
        return false;
    }
}

// The cell in the brush of its state (normal, selected or focused), and
// the style's own check box in the cell inset by 2 pixels, centred.
void paintCheckCell(QPainter* painter, const QStyleOptionViewItem& opt, bool checked)
{
    const QPalette::ColorGroup group = !(opt.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active
                                                                            : QPalette::Inactive;
    QBrush background = opt.palette.brush(group, QPalette::Base);
    if (opt.state & QStyle::State_Selected)
        background = opt.palette.brush(group, QPalette::Highlight);
    else if (opt.backgroundBrush.style() != Qt::NoBrush)
        background = opt.backgroundBrush;
    painter->save();
    painter->setClipRect(opt.rect);
    painter->fillRect(opt.rect, background);
    const QRect inset = opt.rect.adjusted(2, 2, -2, -2);
    const int side = qMin(inset.width(), inset.height());
    if (side > 0) {
        const QWidget* w = opt.widget;
        QStyleOptionButton box;
        if (w)
            box.initFrom(w);
        box.rect = QRect(0, 0, side, side);
        box.rect.moveCenter(inset.center());
        box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
        // Styles draw a box's frame a shade darker than the window, which
        // vanishes on the dark cells of a dark desktop: there the frame
        // takes the shade of the text instead.
        if (opt.palette.color(group, QPalette::Base).lightness() < 128)
            box.palette.setColor(QPalette::Window, opt.palette.color(group, QPalette::Text));
        QStyle* style = w ? w->style() : QApplication::style();
        style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, w);
    }
    painter->restore();
}

// The cell without its lines.
QRect cellArea(const QRect& r)
{
    return r.adjusted(0, 0, -1, -1);
}

} // namespace

RecordGridDelegate::RecordGridDelegate(RecordGrid* grid) : QStyledItemDelegate(grid), m_grid(grid)
{
}

QWidget* RecordGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                          const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    const auto align = Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt());
    editor->setAlignment((align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter);
    if (const RecordTable::Field* f = m_grid->m_model->fieldAt(index.column())) {
        if (f->type == RecordTable::FieldType::String && f->size > 0)
            editor->setMaxLength(f->size);
        if (f->type == RecordTable::FieldType::Float || f->type == RecordTable::FieldType::Integer)
            editor->setValidator(new NumberValidator(f->type, editor));
    }
    connect(editor, &QLineEdit::textEdited, m_grid, &RecordGrid::editorTextEdited);
    return editor;
}

void RecordGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    if (!e->isModified())
        e->setText(index.data(Qt::EditRole).toString());
}

void RecordGridDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                      const QModelIndex& index) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    if (e->isModified() && model->setData(index, e->text()))
        e->setModified(false);
}

void RecordGridDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                              const QModelIndex&) const
{
    editor->setGeometry(cellArea(option.rect));
}

void RecordGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    opt.rect = cellArea(option.rect);
    const QVariant check = index.data(Qt::CheckStateRole);
    if (check.isValid())
        paintCheckCell(painter, opt, check.toInt() == Qt::Checked);
    else
        QStyledItemDelegate::paint(painter, opt, index);

    // The lines of the cell's right and bottom edges: the view's own grid
    // would also draw them through the empty area under the rows.
    painter->save();
    const QWidget* w = option.widget;
    const int rgb = w ? w->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, w)
                      : int(qRgb(192, 192, 192));
    painter->setPen(QColor::fromRgba(QRgb(rgb)));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}

bool RecordGridDelegate::eventFilter(QObject* object, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        if (m_grid->gridKey(static_cast<QKeyEvent*>(event), true))
            return true;
        // Every other key is the editor's alone: delivered here and kept
        // from travelling up to the grid, which hands keys to its editor.
        object->event(event);
        event->accept();
        return true;
    case QEvent::ShortcutOverride:
        // The grid's own keys are not taken away by shortcuts of the window.
        if (isGridShortcut(static_cast<QKeyEvent*>(event))) {
            event->accept();
            return true;
        }
        return false;
    case QEvent::FocusOut:
        m_grid->focusLeaving();
        return false;
    default:
        return false;
    }
}
