#include "records/RecordNavigator.h"

#include "platform/ErrorGuard.h"
#include "platform/Prompts.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QToolButton>

namespace
{

constexpr int ButtonCount = 4;

// The buttons' pictures, in the navigator's button order.
const char* const GlyphNames[ButtonCount] = {"insert", "delete", "post", "cancel"};

} // namespace

RecordNavigator::RecordNavigator(Prompts& prompts, QWidget* parent)
    : QWidget(parent), m_prompts(prompts)
{
    setFocusPolicy(Qt::NoFocus);
    // The shown buttons share the navigator's width and height.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    const QStringList hints = defaultHints();
    for (int i = 0; i < ButtonCount; ++i) {
        const auto b = Button(i);
        auto* action = new QAction(this);
        // The hint is also what a screen reader reads for the button.
        action->setText(hints[i]);
        action->setToolTip(hints[i]);
        action->setIcon(QIcon(QStringLiteral(":/nav/%1.svg").arg(QLatin1String(GlyphNames[i]))));
        connect(action, &QAction::triggered, this, [this, b] { click(b); });

        auto* button = new QToolButton(this);
        button->setDefaultAction(action);
        // Reached with Tab (and worked with Space or Enter), but a mouse click
        // leaves the focus where it was, so the grid keeps its row and editor.
        button->setFocusPolicy(Qt::TabFocus);
        button->setIconSize(QSize(16, 16));
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        button->setAccessibleName(hints[i]);
        button->installEventFilter(this);
        row->addWidget(button, 1);
        m_buttons.append(button);
    }
    updateButtons();
}

QStringList RecordNavigator::defaultHints()
{
    return {tr("Add new record"), tr("Delete record"), tr("Save changes"), tr("Cancel changes")};
}

void RecordNavigator::setTable(RecordTable* table)
{
    if (table == m_table)
        return;
    if (m_table)
        disconnect(m_table, nullptr, this, nullptr);
    m_table = table;
    if (table) {
        connect(table, &RecordTable::stateChanged, this, &RecordNavigator::updateButtons);
        connect(table, &RecordTable::dataChanged, this, &RecordNavigator::updateButtons);
        connect(table, &RecordTable::cursorMoved, this, &RecordNavigator::updateButtons);
        connect(table, &QObject::destroyed, this, &RecordNavigator::updateButtons);
    }
    updateButtons();
}

QToolButton* RecordNavigator::button(Button b) const
{
    return m_buttons.value(int(b));
}

bool RecordNavigator::eventFilter(QObject* watched, QEvent* event)
{
    // Enter works a focused button as Space does.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & ~Qt::KeypadModifier)) {
            static_cast<QToolButton*>(watched)->defaultAction()->trigger();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool RecordNavigator::buttonEnabled(Button b) const
{
    const RecordTable* t = m_table;
    if (!t || !t->active() || !isEnabled())
        return false;
    const bool browse = t->state() == RecordTable::State::Browse;
    switch (b) {
    case Insert:
        return browse;
    case Delete:
        return browse && t->viewRowCount() > 0;
    case Submit:
    case Revert:
        return t->editing();
    }
    return false;
}

void RecordNavigator::updateButtons()
{
    for (int i = 0; i < ButtonCount; ++i)
        m_buttons[i]->defaultAction()->setEnabled(buttonEnabled(Button(i)));
}

void RecordNavigator::click(Button b)
{
    if (!buttonEnabled(b))
        return;
    RecordTable* t = m_table;
    if (b == Delete && !m_prompts.confirm(tr("Delete record?")))
        return;
    // Insert and Submit may post the row: the text typed into a grid goes into
    // it first. Delete and Revert drop the row as it is.
    if ((b == Insert || b == Submit) && !t->takeInput())
        return;
    guarded(m_prompts, [&] {
        switch (b) {
        case Insert:
            t->insert();
            break;
        case Delete:
            t->removeCurrentRow();
            break;
        case Submit:
            t->submit();
            break;
        case Revert:
            t->revert();
            break;
        }
    });
    updateButtons();
}
