/*
 * Activates a shown meter, running beginRun when the window system does not activate it.
 */
#include "kit/ScriptedEnv.h"

#include "meter/MeterWindow.h"

#include <QtWidgets/qtestsupport_widgets.h>

bool activateMeter(MeterWindow& meter)
{
    if (!QTest::qWaitForWindowActive(&meter) && meter.activationPending())
        meter.beginRun();
    return meter.isVisible() && !meter.activationPending();
}
