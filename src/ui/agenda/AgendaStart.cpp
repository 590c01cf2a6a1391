// The agenda branch of Start: fills the agenda meter from the agenda and
// shows it.
#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "meeting/Meeting.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"

#include <QLabel>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

bool AgendaMeterWindow::startRun(long double perHour)
{
    Prompts& prompts = *m_env.prompts;
    const CostFormat format = m_meeting.costFormat();
    const QString& currency = format.currency();
    budgetCurrency->setText(currency);
    budgetCurrency->adjustSize();
    actualCurrency->setText(currency);
    actualCurrency->adjustSize();

    costPerHour = perHour;

    // The item rows in the order of the agenda; the grid is filled, and the
    // question about the simple timer asked, once the agenda grid shows the
    // table again.
    const QVector<Agenda::Item> items = m_meeting.agenda().items();
    const int count = int(items.size());
    if (count < 1) {
        prompts.warning(tr("There are no Agenda items.\r\rPlease enter at least one "
                           "agenda item before starting the timer."));
        return false;
    }
    // The meter has one slot per item; an item it could not time would lose
    // its figures at the write-back.
    if (count > AgendaMeterWindow::SlotCount) {
        prompts.warning(tr("The agenda has %1 items. The meter can time at most %2 "
                           "items.\r\rPlease shorten the agenda before starting the timer.")
                            .arg(count)
                            .arg(AgendaMeterWindow::SlotCount));
        return false;
    }
    // The run's costs must stay numbers: refused here, before the meter shows.
    {
        qint64 budget = 0;
        long double carried = std::fabs(m_meeting.elapsedCost());
        for (const Agenda::Item& a : items) {
            if (a.minutes.isValid())
                budget += a.minutes.toInt();
            carried += std::fabs(a.actualCost);
        }
        Meeting::requireCountable(costPerHour, carried,
                                  std::max(count * (INT_MAX / 3600.0L), std::fabs(budget / 60.0L)));
    }
    itemCount = count;

    // The table is padded to seven rows; with more items it needs its scroll
    // bar, which takes its width from the item column.
    agendaView->setColumnWidth(0, scaled(count < 8 ? 397 : 380));
    QVector<AgendaRunModel::Item> rows(count);

    budgetMinutes = 0;
    for (int i = 0; i < count; ++i) {
        const Agenda::Item& a = items[i];
        rows[i].title = a.title.isValid() ? a.title.toString() : QString();
        if (a.minutes.isValid()) {
            rows[i].budgetMinutes = a.minutes.toInt();
            budgetMinutes = budgetMinutes + a.minutes.toInt();
        }
        actualCost[i] = a.actualCost;
        actualSeconds[i] = a.actualSeconds;
        if (i == 0 && m_meeting.simpleTimerUsed() && m_meeting.elapsedSeconds() > 0) {
            const QString question =
                tr("You already have %1 on the simple timer.\r\rWould you like to add "
                   "this to the first agenda item?")
                    .arg(CostFormat::durationText(m_meeting.elapsedSeconds()));
            if (prompts.confirmYesNo(question)) {
                actualCost[0] = static_cast<long double>(a.actualCost) + m_meeting.elapsedCost();
                // Figures from files may together exceed what a count holds.
                actualSeconds[0] = int(std::clamp<qint64>(
                    qint64(a.actualSeconds) + m_meeting.elapsedSeconds(), INT_MIN, INT_MAX));
            }
        }
        // The table's own figure: after an accepted offer the first tick shows the sum.
        rows[i].actualSeconds = a.actualSeconds;
    }

    budgetTimeTotal->setText(CostFormat::budgetText(budgetMinutes));

    for (int r = 0; r < count; ++r) {
        if (budgetMinutes > 0)
            rows[r].budgetCost = rows[r].budgetMinutes * costPerHour / 60;
        rows[r].actualCost = double(actualCost[r]);
    }
    agendaRun->setItems(rows, m_meeting.decimals());
    budgetCostTotal->setText(currency +
                             NumberFormat::formatWhole(budgetMinutes * costPerHour / 60));

    currentItem = 0;
    m_meeting.setDisplayMode(0);
    displayMode = 0;
    showForRun();
    m_meeting.setSimpleTimerUsed(false);
    return true;
}
