// The agenda meter's budget warnings.
#include "agenda/Unit2b.h"
#include "platform/NiceGrid.h"

// Every item row as it stands when the run begins: carried times may already
// be near or over their budgets.
void TDispFormB::showBudgetWarnings()
{
    Warning.takeBudgets(*NG, ItemCount, BudgetMinutes);
    for (int r = 0; r < NG->rowCount(); ++r) {
        const qint64 seconds = r < ItemCount && r < SlotCount ? ActualSeconds[size_t(r)] : 0;
        Warning.showItem(*NG, r, seconds, warningsOn() && r < ItemCount);
    }
}
