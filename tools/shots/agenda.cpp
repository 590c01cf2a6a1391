// The agenda meter: the full display with a short agenda (no scroll bar, the
// wider item column) and with a long one (scroll bar), and the compact display.
// Each meeting is started the way the user starts it and has run for a while
// on two items.
#include "Shots.h"

#include "agenda/AgendaMeterWindow.h"
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>

namespace
{

AgendaMeterWindow& runningAgenda(ShotContext& c, MainWindow& form, int items)
{
    ShotContext::sampleMeeting(form, items);
    AgendaMeterWindow& meter = ShotContext::startAgenda(form);

    c.clock.advanceSeconds(11 * 60 + 4.2);
    meter.tick();
    meter.rowClicked(1); // the second item clicked
    c.clock.advanceSeconds(27 * 60 + 31.6);
    meter.tick();
    QApplication::processEvents();
    return meter;
}

} // namespace

AgendaMeterWindow& ShotContext::startAgenda(MainWindow& form)
{
    form.startAgenda();
    AgendaMeterWindow& meter = *form.agendaMeter();
    activateMeter(meter);
    // A screen given to the tool (the laptop shots) is taken as it is.
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile")))
        meter.resize(1024, 768 - 30);
    QApplication::processEvents();
    meter.arrangeDisplay();
    return meter;
}

static ShotRegistration agendaFull3("agenda meter, full display, 3 items", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 3);
    c.save(&meter, QStringLiteral("agenda-full-3"));
    meter.close();
});

static ShotRegistration agendaFull9("agenda meter, full display, 9 items", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 9);
    c.save(&meter, QStringLiteral("agenda-full-9"));
    meter.close();
});

static ShotRegistration agendaFull12("agenda meter, full display, 12 items", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 12);
    c.save(&meter, QStringLiteral("agenda-full-12"));
    meter.close();
});

static ShotRegistration agendaFull41("agenda meter, full display, 41 items", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 41);
    c.save(&meter, QStringLiteral("agenda-full-41"));
    meter.close();
});

static ShotRegistration agendaProjected("agenda meter, full display, projected end",
                                        [](ShotContext& c) {
    auto form = c.startProgram();
    Find::action(form, "projectedEndAction")->setChecked(true);
    AgendaMeterWindow& meter = runningAgenda(c, *form, 9);
    c.save(&meter, QStringLiteral("agenda-full-projected"));
    meter.close();
});

static ShotRegistration agendaPaused("agenda meter, compact display, paused", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 3);
    meter.toggleDisplay();
    QApplication::processEvents();
    meter.togglePause();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("agenda-compact-paused"));
    meter.close();
});

static ShotRegistration agendaCompact("agenda meter, compact display", [](ShotContext& c) {
    auto form = c.startProgram();
    AgendaMeterWindow& meter = runningAgenda(c, *form, 3);
    // The caption bar's restore button of the maximized window.
    meter.showMaximized();
    QApplication::processEvents();
    meter.showNormal();
    QApplication::processEvents();
    c.save(&meter, QStringLiteral("agenda-compact"));
    meter.close();
});
