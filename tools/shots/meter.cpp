// The simple meter in both displays, a long meeting with a cost in the
// thousands, started the way the user starts it.
#include "Shots.h"

#include "app/MainWindow.h"
#include "meter/SimpleMeterWindow.h"

#include <QApplication>

namespace
{

SimpleMeterWindow& runningMeter(ShotContext& c, MainWindow& form)
{
    ShotContext::sampleMeeting(form, 0);
    form.meeting().setElapsedSeconds(3 * 3600 + 12 * 60);
    form.meeting().setElapsedCost(1187.2);
    form.start();
    SimpleMeterWindow& meter = *form.simpleMeter();
    activateMeter(meter);
    c.clock.advanceSeconds(17 * 60 + 42.4);
    meter.tick();
    QApplication::processEvents();
    return meter;
}

} // namespace

static ShotRegistration meterFull("simple meter, full display", [](ShotContext& c) {
    auto form = c.startProgram();
    SimpleMeterWindow& meter = runningMeter(c, *form);
    c.save(&meter, QStringLiteral("meter-full"));
    meter.close();
});

static ShotRegistration meterCompact("simple meter, compact display", [](ShotContext& c) {
    auto form = c.startProgram();
    SimpleMeterWindow& meter = runningMeter(c, *form);
    meter.showNormal();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("meter-compact"));
    meter.close();
});

static ShotRegistration meterPaused("simple meter, full display, paused", [](ShotContext& c) {
    auto form = c.startProgram();
    SimpleMeterWindow& meter = runningMeter(c, *form);
    meter.togglePause();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("meter-paused"));
    meter.close();
});
