// The agenda meter's budget warnings.
#include "agenda/AgendaRunModel.h"
#include "agenda/Unit2b.h"

// Every item row as it stands when the run begins: carried times may already
// be near or over their budgets.
void TDispFormB::showBudgetWarnings()
{
    Warning.takeBudgets(*agendaRun, ItemCount, BudgetMinutes);
    for (int r = 0; r < agendaRun->rowCount(); ++r) {
        const qint64 seconds = r < ItemCount && r < SlotCount ? ActualSeconds[size_t(r)] : 0;
        Warning.showItem(*agendaRun, r, seconds, warningsOn() && r < ItemCount);
    }
}
