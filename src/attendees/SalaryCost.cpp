// Options > Hourly Cost from Salary.
#include "app/Unit1.h"
#include "attendees/SalaryDialog.h"

void TForm1::HourlyCostfromSalary1Click()
{
    // One dialog at a time; it works on the attendee that is current when
    // Apply is pressed.
    if (auto* open = findChild<SalaryDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SalaryDialog(*this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
