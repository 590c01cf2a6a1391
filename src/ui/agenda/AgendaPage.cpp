/*
 * Builds the Agenda page: a record grid and navigator bound to the meeting's agenda table, the
 * total budget under the grid, the meeting's totals panel, Help, Clear Agenda, Start, and the plan
 * panel. The agenda's rowSubmitted and rowRemoved signals and the meeting's loaded signal lead to
 * updateAgendaTotal, which rewrites the total and emits itemsPresent whenever the agenda has a
 * row. Reset, Help and Start do no work here; they are passed on as the page's own signals for the
 * window to answer.
 */
#include "agenda/AgendaPage.h"

#include "meeting/Meeting.h"
#include "meeting/PlanPanel.h"
#include "meeting/TotalsPanel.h"
#include "platform/AppEnv.h"
#include "platform/Fonts.h"
#include "records/PageBuilder.h"
#include "records/RecordNavigator.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

AgendaPage::AgendaPage(Meeting& meeting, const AppEnv& env, QWidget* parent)
    : QWidget(parent), m_meeting(meeting), m_env(env)
{
    using namespace PageBuilder;
    setObjectName(QStringLiteral("agendaPage"));
    Agenda& agenda = meeting.agenda();
    grid = new RecordGrid(*env.prompts, this);
    grid->setGeometry(16, 24, 377, 321);
    grid->addColumns({column(QStringLiteral("No"), tr("No"), 46),
                      column(QStringLiteral("Item"), tr("Item"), 250),
                      column(QStringLiteral("Time"), tr("Minutes"), 60)});
    grid->setTable(&agenda);
    grid->setAccessibleName(tr("Agenda"));
    // The navigator moves through the same agenda table that the grid shows.
    navigator = PageBuilder::navigator(*env.prompts, this, &agenda);

    totalBudget = new QLabel(this);
    totalBudget->setGeometry(193, 352, 200, 16); // right edge in line with the grid's
    totalBudget->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    totalBudget->setFont(Fonts::sans(13, true));

    totals = new TotalsPanel(meeting, this);
    helpButton = button(this, tr("He&lp"), 424, 224, 75, 25);
    clearAgendaButton = button(this, tr("&Clear Agenda"), 424, 264, 107, 25);
    startButton = button(this, tr("&Start"), 424, 344, 75, 25);
    startButton->setFont(Fonts::sans(13, true));
    // As the default button, Start also answers any Enter that keyPressEvent receives.
    startButton->setDefault(true);

    // Under the grid, across the page: only a meeting from an invitation has it.
    plan = new PlanPanel(meeting, this);
    plan->setGeometry(16, 372, 533, 30);
    plan->setFont(Fonts::sans(11));

    // Names that find the parts (tools, tests); never shown.
    grid->setObjectName(QStringLiteral("grid"));
    navigator->setObjectName(QStringLiteral("navigator"));
    totalBudget->setObjectName(QStringLiteral("totalBudget"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    clearAgendaButton->setObjectName(QStringLiteral("clearAgendaButton"));
    startButton->setObjectName(QStringLiteral("startButton"));
    plan->setObjectName(QStringLiteral("plan"));

    // The total label and the plan panel are not in the tab chain. Tab runs from the grid through
    // the totals panel's reset button to Start.
    setTabChain(
        {grid, navigator, totals->resetButton(), helpButton, clearAgendaButton, startButton});

    connect(clearAgendaButton, &QPushButton::clicked, this,
            [this] { m_env.run([this] { clearAgenda(); }); });
    // Adding or editing a row and deleting a row both refresh the total.
    for (auto event : {&RecordTable::rowSubmitted, &RecordTable::rowRemoved})
        connect(&agenda, event, this, &AgendaPage::updateAgendaTotal);
    connect(&meeting, &Meeting::loaded, this, &AgendaPage::showLoaded);

    // What the page's buttons ask of the window.
    connect(totals->resetButton(), &QPushButton::clicked, this, &AgendaPage::resetRequested);
    connect(helpButton, &QPushButton::clicked, this, &AgendaPage::helpRequested);
    connect(startButton, &QPushButton::clicked, this, &AgendaPage::startRequested);
}

void AgendaPage::showLoaded()
{
    updateAgendaTotal();
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // After a load, the No and Minutes columns are set to left alignment again, and the grid is
    // redrawn from the replaced tables.
    grid->setColumnAlignment(0, left);
    grid->setColumnAlignment(2, left);
    grid->refresh();
}

void AgendaPage::updateAgendaTotal()
{
    Agenda& agenda = m_meeting.agenda();
    // A rewrite of every row refreshes once, at its end.
    if (agenda.updatesSuspended())
        return;
    const qint64 total = agenda.totalMinutes();
    // For items of 10, 20 and 15 minutes, this gives "Total: 45  (…)", with
    // CostFormat::budgetText(45) inside the parentheses.
    totalBudget->setText(tr("Total: %1  (%2)").arg(total).arg(CostFormat::budgetText(total)));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    // An alignment is set only when it differs, so an unchanged column is not touched on every
    // edit.
    for (int column : {0, 2})
        if (grid->boundColumn(column).alignment != left)
            grid->setColumnAlignment(column, left);
    // The Minutes column is 58 pixels wide with two or more rows. With zero or one row it is 72
    // pixels.
    grid->setBoundColumnWidth(2, agenda.rowCount() >= 2 ? 58 : 72);

    // This is emitted on every update that finds a row, not only the first, so listeners can
    // receive it many times.
    if (agenda.rowCount() >= 1)
        emit itemsPresent();
}

void AgendaPage::clearAgenda()
{
    // If the user declines, the agenda is left as it was.
    if (!m_env.prompts->confirm(tr("Delete all agenda items?")))
        return;
    m_meeting.agenda().deleteAll();
    // The label is rewritten here to show the agenda's total once the delete is done.
    updateAgendaTotal();
}

void AgendaPage::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter click Start; every other key goes on to
    // QWidget.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        startButton->click();
        return;
    }
    QWidget::keyPressEvent(event);
}
