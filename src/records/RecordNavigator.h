#pragma once

#include "records/RecordTable.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class Prompts;
class QToolButton;

// A record navigator: a row of buttons that add, delete, save and cancel the
// current row of a table, each enabled by the table's state, each with its
// hint. Each button shows an action, which holds the hint, the enabled state
// and the command.
class RecordNavigator : public QWidget
{
    Q_OBJECT
public:
    enum Button { Insert, Delete, Submit, Revert };

    RecordNavigator(Prompts& prompts, QWidget* parent = nullptr);
    void setTable(RecordTable* table);
    QToolButton* button(Button b) const;
    void click(Button b); // what a click on the button does

    // One hint per button, in button order.
    static QStringList defaultHints();
    // Whether the button acts in the table's present state.
    bool buttonEnabled(Button b) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateButtons();

    Prompts& m_prompts;
    QPointer<RecordTable> m_table;
    QList<QToolButton*> m_buttons;
};
