// The agenda meter's budget warnings.
#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"

// Every item row as it stands when the run begins: carried times may already
// be near or over their budgets.
void AgendaMeterWindow::showBudgetWarnings()
{
    warning.setTotalBudget(int(budgetMinutes));
    for (int r = 0; r < agendaRun->rowCount(); ++r) {
        const qint64 seconds = r < itemCount && r < SlotCount ? actualSeconds[size_t(r)] : 0;
        agendaRun->showWarning(r, seconds, warningsOn() && r < itemCount);
    }
}
