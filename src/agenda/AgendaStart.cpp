// The agenda branch of Start: fills the agenda meter from the agenda table and
// shows it.
#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaTable.h"
#include "agenda/Unit2b.h"
#include "app/Unit1.h"
#include "platform/BatchWalk.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QLabel>
#include <QTabWidget>
#include <QTableView>
#include <QVector>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

struct AgendaItem {
    QVariant item;
    QVariant time;
    int baseTime = 0;
    double baseCost = 0;
};

} // namespace

bool TForm1::startAgendaMeter()
{
    TDispFormB& meter = *DispFormB;
    const QString currency = currencyText();
    meter.Label4->setText(currency);
    meter.Label4->adjustSize();
    meter.Label7->setText(currency);
    meter.Label7->adjustSize();

    meter.RateSum = 0;
    meter.RateSum = presentRateSum();

    // The item rows in the order of the agenda, read in one walk; the grid is
    // filled, and the question about the simple timer asked, once the agenda
    // grid shows the table again.
    QVector<AgendaItem> items;
    {
        BatchWalk walk(*DS2, DBGrid2);
        DS2->first();
        while (!DS2->eof()) {
            if (isItemRow(*DS2)) {
                AgendaItem a;
                a.item = DS2->value(QStringLiteral("Item"));
                a.time = DS2->value(QStringLiteral("Time"));
                a.baseTime = DS2->value(QStringLiteral("BaseTime")).toInt();
                a.baseCost = DS2->value(QStringLiteral("BaseCost")).toDouble();
                items.append(a);
            }
            DS2->next();
        }
    }
    const int count = int(items.size());
    if (count < 1) {
        PageControl1->setCurrentWidget(Agenda);
        prompts().warning(tr("There are no Agenda items.\r\rPlease enter at least one "
                             "agenda item before starting the timer."));
        return false;
    }
    // The meter has one slot per item; an item it could not time would lose
    // its figures at the write-back.
    if (count > TDispFormB::SlotCount) {
        PageControl1->setCurrentWidget(Agenda);
        prompts().warning(tr("The agenda has %1 items. The meter can time at most %2 "
                             "items.\r\rPlease shorten the agenda before starting the timer.")
                              .arg(count)
                              .arg(TDispFormB::SlotCount));
        return false;
    }
    // The run's costs must stay numbers: refused here, before the meter shows.
    {
        qint64 budget = 0;
        long double carried = std::fabs(meeting.ElapsedCost);
        for (const AgendaItem& a : items) {
            if (a.time.isValid())
                budget += a.time.toInt();
            carried += std::fabs(a.baseCost);
        }
        requireCountable(meter.RateSum, carried,
                         std::max(count * (INT_MAX / 3600.0L), std::fabs(budget / 60.0L)));
    }
    meter.ItemCount = count;

    // The table is padded to seven rows; with more items it needs its scroll
    // bar, which takes its width from the item column.
    meter.agendaView->setColumnWidth(0, meter.Scaled(count < 8 ? 397 : 380));
    QVector<AgendaRunModel::Item> rows(count);

    meter.BudgetMinutes = 0;
    for (int i = 0; i < count; ++i) {
        const AgendaItem& a = items[i];
        rows[i].title = a.item.isValid() ? a.item.toString() : QString();
        if (a.time.isValid()) {
            rows[i].budgetMinutes = a.time.toInt();
            meter.BudgetMinutes = meter.BudgetMinutes + a.time.toInt();
        }
        meter.ActualCost[i] = a.baseCost;
        meter.ActualSeconds[i] = a.baseTime;
        if (i == 0 && meeting.SimpleTimerUsed && meeting.ElapsedSeconds > 0) {
            const QString question =
                tr("You already have %1 on the simple timer.\r\rWould you like to add "
                   "this to the first agenda item?")
                    .arg(TimeText(meeting.ElapsedSeconds));
            if (prompts().confirmYesNo(question)) {
                meter.ActualCost[0] = static_cast<long double>(a.baseCost) + meeting.ElapsedCost;
                // Figures from files may together exceed what a count holds.
                meter.ActualSeconds[0] = int(std::clamp<qint64>(
                    qint64(a.baseTime) + meeting.ElapsedSeconds, INT_MIN, INT_MAX));
            }
        }
        // The table's own figure: after an accepted offer the first tick shows the sum.
        rows[i].actualSeconds = a.baseTime;
    }

    meter.LabelBTime->setText(hoursAndMinutes(meter.BudgetMinutes));

    for (int r = 0; r < count; ++r) {
        if (meter.BudgetMinutes > 0)
            rows[r].budgetCost = rows[r].budgetMinutes * meter.RateSum / 60;
        rows[r].actualCost = double(meter.ActualCost[r]);
    }
    meter.agendaRun->setItems(rows, meeting.Decimals);
    meter.LabelBCost->setText(currency +
                              NumberFormat::formatWhole(meter.BudgetMinutes * meter.RateSum / 60));

    meter.CurrentItem = 0;
    meeting.DispMode = 0;
    meter.DispMode = 0;
    meter.showForRun();
    meeting.SimpleTimerUsed = false;
    return true;
}
