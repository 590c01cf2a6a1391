// Both meters with speaking time on: the strip of the full display, the
// speaker's line of the compact display. Four present attendees have spoken,
// the second one is speaking.
#include "Shots.h"

#include "agenda/AgendaMeterWindow.h"
#include "app/MainWindow.h"
#include "meter/SimpleMeterWindow.h"

#include <QAction>
#include <QApplication>

namespace
{

void speakingOn(MainWindow& form)
{
    for (QAction* a : form.findChildren<QAction*>())
        if (a->objectName() == QLatin1String("speakingTimeAction"))
            a->setChecked(true);
}

// Turns of a meeting that has run a while: Ada, Edsger, Barbara, then Grace.
void speak(ShotContext& c, MeterWindow& meter)
{
    const std::pair<int, double> turns[] = {{0, 6 * 60 + 12}, {2, 3 * 60 + 40}, {3, 9 * 60 + 5},
                                            {0, 2 * 60 + 30}, {1, 4 * 60 + 18.4}};
    for (const auto& [who, seconds] : turns) {
        meter.markSpeaker(who);
        c.clock.advanceSeconds(seconds);
        meter.tick();
    }
    QApplication::processEvents();
}

MeterWindow& simpleRun(ShotContext& c, MainWindow& form)
{
    ShotContext::sampleMeeting(form, 0);
    speakingOn(form);
    form.start();
    SimpleMeterWindow& meter = *form.simpleMeter();
    activateMeter(meter);
    speak(c, meter);
    return meter;
}

MeterWindow& agendaRun(ShotContext& c, MainWindow& form)
{
    ShotContext::sampleMeeting(form, 9);
    speakingOn(form);
    form.startAgenda();
    AgendaMeterWindow& meter = *form.agendaMeter();
    activateMeter(meter);
    if (!qEnvironmentVariable("QT_QPA_PLATFORM").contains(QLatin1String("configfile")))
        meter.resize(1024, 768 - 30);
    QApplication::processEvents();
    meter.arrangeDisplay();
    speak(c, meter);
    meter.rowClicked(1);
    c.clock.advanceSeconds(31.6);
    meter.tick();
    QApplication::processEvents();
    return meter;
}

} // namespace

static ShotRegistration speakingSimpleFull("simple meter, full display, speaking time",
                                           [](ShotContext& c) {
                                               auto form = c.startProgram();
                                               MeterWindow& meter = simpleRun(c, *form);
                                               c.save(&meter, QStringLiteral("speaking-meter-full"));
                                               meter.close();
                                           });

static ShotRegistration speakingSimpleCompact("simple meter, compact display, speaking time",
                                              [](ShotContext& c) {
                                                  auto form = c.startProgram();
                                                  MeterWindow& meter = simpleRun(c, *form);
                                                  meter.showNormal();
                                                  QApplication::processEvents();
                                                  c.save(&meter,
                                                         QStringLiteral("speaking-meter-compact"));
                                                  meter.close();
                                              });

static ShotRegistration speakingAgendaFull("agenda meter, full display, speaking time",
                                           [](ShotContext& c) {
                                               auto form = c.startProgram();
                                               MeterWindow& meter = agendaRun(c, *form);
                                               c.save(&meter, QStringLiteral("speaking-agenda-full"));
                                               meter.close();
                                           });

static ShotRegistration speakingAgendaCompact("agenda meter, compact display, speaking time",
                                              [](ShotContext& c) {
                                                  auto form = c.startProgram();
                                                  MeterWindow& meter = agendaRun(c, *form);
                                                  meter.showNormal();
                                                  QApplication::processEvents();
                                                  c.save(&meter,
                                                         QStringLiteral("speaking-agenda-compact"));
                                                  meter.close();
                                              });
