#include "platform/DBNavigator.h"

#include "platform/DBGrid.h"
#include "platform/DeferredIcon.h"
#include "platform/ErrorGuard.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QAction>
#include <QIcon>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

namespace
{

constexpr int ButtonCount = 10;

// Plain drawn glyphs, one per button, in the navigator's button order.
QIcon glyph(DBNavigator::Button b)
{
    const qreal dpr = 2.0;
    const int size = 16;
    QPixmap pm(int(size * dpr), int(size * dpr));
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(32, 32, 32);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);

    auto triangle = [&](qreal x, bool pointLeft, qreal half = 4.5) {
        QPainterPath path;
        if (pointLeft) {
            path.moveTo(x, 8);
            path.lineTo(x + half, 8 - half);
            path.lineTo(x + half, 8 + half);
        } else {
            path.moveTo(x + half, 8);
            path.lineTo(x, 8 - half);
            path.lineTo(x, 8 + half);
        }
        path.closeSubpath();
        p.drawPath(path);
    };

    switch (b) {
    case DBNavigator::First:
        p.drawRect(QRectF(3.5, 3.5, 1.8, 9));
        triangle(6, true);
        break;
    case DBNavigator::Prior:
        triangle(5.5, true);
        break;
    case DBNavigator::Next:
        triangle(6, false);
        break;
    case DBNavigator::Last:
        triangle(5.5, false);
        p.drawRect(QRectF(10.7, 3.5, 1.8, 9));
        break;
    case DBNavigator::Insert:
        p.drawRect(QRectF(7, 3, 2, 10));
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case DBNavigator::Delete:
        p.drawRect(QRectF(3, 7, 10, 2));
        break;
    case DBNavigator::Edit: {
        QPainterPath path;
        path.moveTo(8, 3.5);
        path.lineTo(12.5, 11);
        path.lineTo(3.5, 11);
        path.closeSubpath();
        p.drawPath(path);
        break;
    }
    case DBNavigator::Post: {
        QPen pen(QColor(0, 110, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        path.moveTo(3.2, 8.5);
        path.lineTo(6.5, 11.8);
        path.lineTo(12.8, 4.2);
        p.drawPath(path);
        break;
    }
    case DBNavigator::Cancel: {
        QPen pen(QColor(170, 0, 0), 2.2, Qt::SolidLine, Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    }
    case DBNavigator::Refresh: {
        QPen pen(ink, 1.8, Qt::SolidLine, Qt::FlatCap);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3.5, 3.5, 9, 9), 100 * 16, 290 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        QPainterPath head;
        head.moveTo(7.2, 1.2);
        head.lineTo(10.6, 3.8);
        head.lineTo(7.2, 6.4);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    }
    p.end();
    return QIcon(pm);
}

} // namespace

DBNavigator::DBNavigator(Prompts& prompts, QWidget* parent) : QWidget(parent), m_prompts(prompts)
{
    setFocusPolicy(Qt::NoFocus);
    for (int i = 0; i < ButtonCount; ++i) {
        const auto b = Button(i);
        auto* action = new QAction(this);
        // Drawn when first shown: most navigators show four of the ten.
        action->setIcon(DeferredIcon::make([b] { return glyph(b); }));
        connect(action, &QAction::triggered, this, [this, b] { click(b); });
        m_actions.append(action);

        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        // Reached with Tab (and worked with Space or Enter), but a mouse click
        // leaves the focus where it was, so the grid keeps its row and editor.
        button->setFocusPolicy(Qt::TabFocus);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->installEventFilter(this);
        m_buttons.append(button);
        m_visible.append(b);
    }
    setHints(defaultHints());
    updateButtons();
}

QStringList DBNavigator::defaultHints()
{
    return {tr("First record"),   tr("Prior record"),  tr("Next record"), tr("Last record"),
            tr("Add new record"), tr("Delete record"), tr("Edit record"), tr("Save changes"),
            tr("Cancel changes"), tr("Refresh data")};
}

void DBNavigator::setDataSource(Table* table)
{
    if (table == m_table)
        return;
    for (const QMetaObject::Connection& c : std::as_const(m_tableConnections))
        disconnect(c);
    m_tableConnections.clear();
    m_table = table;
    if (table) {
        m_tableConnections << connect(table, &Table::stateChanged, this,
                                      &DBNavigator::updateButtons)
                           << connect(table, &Table::dataChanged, this, &DBNavigator::updateButtons)
                           << connect(table, &Table::cursorMoved, this, &DBNavigator::updateButtons)
                           << connect(table, &QObject::destroyed, this,
                                      &DBNavigator::updateButtons);
    }
    updateButtons();
}

void DBNavigator::setVisibleButtons(const QList<Button>& buttons)
{
    m_visible.clear();
    for (int i = 0; i < ButtonCount; ++i) {
        const bool shown = buttons.contains(Button(i));
        if (shown)
            m_visible.append(Button(i));
        m_buttons[i]->setVisible(shown);
    }
    layoutButtons();
    updateGeometry();
}

void DBNavigator::setHints(const QStringList& hints)
{
    // The hint is also what a screen reader reads for the button.
    for (int i = 0; i < ButtonCount; ++i) {
        m_actions[i]->setText(hints.value(i));
        m_actions[i]->setToolTip(hints.value(i));
        m_buttons[i]->setAccessibleName(hints.value(i));
    }
}

QToolButton* DBNavigator::button(Button b) const
{
    return m_buttons.value(int(b));
}

QAction* DBNavigator::action(Button b) const
{
    return m_actions.value(int(b));
}

bool DBNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // Enter works a focused button as Space does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const int i = int(m_buttons.indexOf(static_cast<QToolButton*>(watched)));
        if (i >= 0 && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            m_actions[i]->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DBNavigator::buttonEnabled(Button b) const
{
    const Table* t = m_table;
    if (!t || !t->active() || !isEnabled())
        return false;
    const bool browse = t->state() == Table::State::Browse;
    const bool editing = t->state() == Table::State::Edit || t->state() == Table::State::Insert;
    const int rows = t->viewRowCount();
    switch (b) {
    case First:
    case Prior:
        return rows > 0 && t->recNo() > 0;
    case Next:
    case Last:
        return rows > 0 && t->recNo() < rows - 1;
    case Insert:
        return browse;
    case Delete:
    case Edit:
        return browse && rows > 0;
    case Post:
    case Cancel:
        return editing;
    case Refresh:
        return browse;
    }
    return false;
}

void DBNavigator::updateButtons()
{
    for (int i = 0; i < ButtonCount; ++i)
        m_actions[i]->setEnabled(buttonEnabled(Button(i)));
}

void DBNavigator::layoutButtons()
{
    const int n = int(m_visible.size());
    if (n == 0)
        return;
    const int w = width();
    const int h = height();
    // The buttons share the width; the pixels that do not divide evenly go to
    // the first buttons, one each.
    int x = 0;
    for (int i = 0; i < n; ++i) {
        const int bw = w / n + (i < w % n ? 1 : 0);
        m_buttons[int(m_visible[i])]->setGeometry(x, 0, bw, h);
        x += bw;
    }
}

void DBNavigator::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutButtons();
}

QSize DBNavigator::sizeHint() const
{
    return QSize(int(std::max<qsizetype>(m_visible.size(), 1)) * 42, 25);
}

bool DBNavigator::updateGridEditors()
{
    if (!m_table)
        return true;
    const QList<DBGrid*> grids = window()->findChildren<DBGrid*>();
    for (DBGrid* g : grids)
        if (g->dataSource() == m_table && !g->updateData())
            return false;
    return true;
}

void DBNavigator::discardGridEditors()
{
    if (!m_table)
        return;
    const QList<DBGrid*> grids = window()->findChildren<DBGrid*>();
    for (DBGrid* g : grids)
        if (g->dataSource() == m_table)
            g->discardEditor();
}

void DBNavigator::click(Button b)
{
    if (!buttonEnabled(b))
        return;
    Table* t = m_table;
    switch (b) {
    case Delete:
        if (m_confirmDelete && !m_prompts.confirm(tr("Delete record?")))
            return;
        discardGridEditors();
        guarded(m_prompts, [&] { t->deleteRecord(); });
        break;
    case Cancel:
        discardGridEditors();
        guarded(m_prompts, [&] { t->cancel(); });
        break;
    case Edit:
        guarded(m_prompts, [&] { t->edit(); });
        break;
    default:
        // Everything else may post the row being edited, so typed text goes in first.
        if (!updateGridEditors())
            return;
        guarded(m_prompts, [&] {
            switch (b) {
            case First:
                t->first();
                break;
            case Prior:
                t->prior();
                break;
            case Next:
                t->next();
                break;
            case Last:
                t->last();
                break;
            case Insert:
                t->insert();
                break;
            case Post:
                t->post();
                break;
            case Refresh:
                // Views redraw from the table once its notifications resume.
                t->disableControls();
                t->enableControls();
                break;
            default:
                break;
            }
        });
        break;
    }
    updateButtons();
}
