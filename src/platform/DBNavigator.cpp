/*
 * Shows a row of ten tool buttons that move through and edit a Table. Each button carries a
 * QAction whose trigger calls click with its Button value. updateButtons recomputes every action's
 * enabled state from the table's state, row count and current row. It runs whenever the table
 * signals a change, the source changes, or a click ends. click asks Prompts to confirm deletion,
 * has the table take pending typed input before commands that may post, and runs the command
 * inside guarded with the prompts.
 */
#include "platform/DBNavigator.h"

#include "platform/ErrorGuard.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>

namespace
{

// Button(i) both indexes the buttons and picks the glyph, so this count and the order of
// GlyphNames must follow the Button enumeration.
constexpr int ButtonCount = 10;

// The buttons' pictures, in the navigator's button order.
const char* const GlyphNames[ButtonCount] = {"first",  "prior", "next", "last",   "insert",
                                             "delete", "edit",  "post", "cancel", "refresh"};

} // namespace

DBNavigator::DBNavigator(Prompts& prompts, QWidget* parent) : QWidget(parent), m_prompts(prompts)
{
    setFocusPolicy(Qt::NoFocus);
    // The shown buttons share the navigator's width and height.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    for (int i = 0; i < ButtonCount; ++i) {
        const auto b = Button(i);
        auto* action = new QAction(this);
        // Index 4, for example, loads ":/nav/insert.svg".
        action->setIcon(QIcon(QStringLiteral(":/nav/%1.svg").arg(QLatin1String(GlyphNames[i]))));
        connect(action, &QAction::triggered, this, [this, b] { click(b); });

        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        // Reached with Tab (and worked with Space or Enter), but a mouse click
        // leaves the focus where it was, so the grid keeps its row and editor.
        button->setFocusPolicy(Qt::TabFocus);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        // An Ignored size policy with a stretch of 1 makes the visible buttons split the
        // navigator's size evenly, whatever their icons ask for.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The filter lets Enter trigger a focused button; see eventFilter.
        button->installEventFilter(this);
        row->addWidget(button, 1);
        m_buttons.append(button);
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
    // Setting the same table again would only repeat the connections, so nothing is done.
    if (table == m_table)
        return;
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    if (table) {
        connect(table, &Table::stateChanged, this, &DBNavigator::updateButtons);
        connect(table, &Table::dataChanged, this, &DBNavigator::updateButtons);
        connect(table, &Table::cursorMoved, this, &DBNavigator::updateButtons);
        // When the table is destroyed, the buttons are recomputed.
        connect(table, &QObject::destroyed, this, &DBNavigator::updateButtons);
    }
    updateButtons();
}

void DBNavigator::setVisibleButtons(const QList<Button>& buttons)
{
    // Buttons not in the list are hidden; their enabled state is left as it was.
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->setVisible(buttons.contains(Button(i)));
}

void DBNavigator::setHints(const QStringList& hints)
{
    // The hint is also what a screen reader reads for the button.
    for (int i = 0; i < ButtonCount; ++i) {
        // value() gives an empty text for a position past the end of a short list.
        m_buttons[i]->defaultAction()->setText(hints.value(i));
        m_buttons[i]->defaultAction()->setToolTip(hints.value(i));
        m_buttons[i]->setAccessibleName(hints.value(i));
    }
}

QToolButton* DBNavigator::button(Button b) const
{
    // value() returns null for a Button outside the list.
    return m_buttons.value(int(b));
}

bool DBNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // Enter works a focused button as Space does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Only a bare key, or one that carries nothing but the keypad modifier that Enter on the
        // keypad sets, is taken.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            // The filter is installed only on the buttons, so watched is always a QToolButton.
            static_cast<QToolButton*>(watched)->defaultAction()->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool DBNavigator::buttonEnabled(Button b) const
{
    const Table* t = m_table;
    // Every button is off when there is no table, when the table is inactive, or when the
    // navigator itself is disabled.
    if (!t || !t->active() || !isEnabled())
        return false;
    const bool browse = t->state() == Table::State::Browse;
    const bool editing = t->state() == Table::State::Edit || t->state() == Table::State::Insert;
    const int rows = t->viewRowCount();
    switch (b) {
    case First:
    case Prior:
        // recNo counts from 0. With 5 rows and recNo 0, First and Prior are off while Next and
        // Last are on; at recNo 4 it is the other way round.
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
        m_buttons[i]->defaultAction()->setEnabled(buttonEnabled(Button(i)));
}

void DBNavigator::click(Button b)
{
    // The state is checked again here, so a command never runs while its button would be off.
    if (!buttonEnabled(b))
        return;
    Table* t = m_table;
    // Declining the confirmation leaves the table untouched.
    if (b == Delete && !m_prompts.confirm(tr("Delete record?")))
        return;
    // Every command that may post the row takes the text typed into a grid
    // first; Delete, Cancel and Edit drop or keep the row as it is.
    if (b != Delete && b != Cancel && b != Edit && !t->takeInput())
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
        case Delete:
            t->deleteRecord();
            break;
        case Edit:
            t->edit();
            break;
        case Post:
            t->post();
            break;
        case Cancel:
            t->cancel();
            break;
        case Refresh:
            // Views redraw from the table once its notifications resume.
            t->disableControls();
            t->enableControls();
            break;
        }
    });
    // The buttons follow the table's new state even when the command emitted no signal.
    updateButtons();
}
