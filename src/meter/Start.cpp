// Start: begins or continues a meeting.
#include "app/Unit1.h"
#include "meter/Unit2.h"
#include "platform/BatchWalk.h"
#include "platform/Table.h"

#include <QAction>
#include <QCheckBox>

#include <climits>

namespace
{

// Finishes the row the user is typing in. Start goes on whatever happens: a
// row that cannot be posted (a new attendee without a name) is given up, so
// that the walks that follow do not stop on it again.
void postPending(Table& table)
{
    if (!table.editing())
        return;
    try {
        table.settle();
    } catch (const CorvaloError&) {
        table.cancel();
    }
}

} // namespace

void TForm1::BtnStartClick()
{
    postPending(*DS1);
    postPending(*DS2);
    if (Automaticallyreset1->isChecked())
        BtnResetClick();
    if (CBAgenda->isChecked()) {
        if (!startAgendaMeter())
            return;
    } else {
        startSimpleMeter();
    }
    // The meter is the program's only window until it closes; it has a
    // taskbar entry of its own.
    hide();
}

void TForm1::startSimpleMeter()
{
    TDispForm& meter = *DispForm;
    meter.BaseSeconds = meeting.ElapsedSeconds;
    meter.BaseCost = meeting.ElapsedCost;
    meter.RateSum = 0;
    meter.RateSum = presentRateSum();
    requireCountable(meter.RateSum, meeting.ElapsedCost, INT_MAX / 3600.0L);
    meeting.DispMode = 0;
    meter.showMaximizedForRun();
    meeting.SimpleTimerUsed = true;
}
