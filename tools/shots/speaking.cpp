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
    AgendaMeterWindow& meter = ShotContext::startAgenda(form);
    speak(c, meter);
    meter.rowClicked(1);
    c.clock.advanceSeconds(31.6);
    meter.tick();
    QApplication::processEvents();
    return meter;
}

// One picture of a meter in the display asked for.
void shoot(ShotContext& c, bool agenda, bool compact, const char* name)
{
    auto form = c.startProgram();
    MeterWindow& meter = agenda ? agendaRun(c, *form) : simpleRun(c, *form);
    if (compact) {
        meter.toggleDisplay();
        QApplication::processEvents();
    }
    c.save(&meter, QLatin1String(name));
    meter.close();
}

} // namespace

static ShotRegistration speakingSimpleFull("simple meter, full display, speaking time",
                                           [](ShotContext& c) {
                                               shoot(c, false, false, "speaking-meter-full");
                                           });
static ShotRegistration speakingSimpleCompact("simple meter, compact display, speaking time",
                                              [](ShotContext& c) {
                                                  shoot(c, false, true, "speaking-meter-compact");
                                              });
static ShotRegistration speakingAgendaFull("agenda meter, full display, speaking time",
                                           [](ShotContext& c) {
                                               shoot(c, true, false, "speaking-agenda-full");
                                           });
static ShotRegistration speakingAgendaCompact("agenda meter, compact display, speaking time",
                                              [](ShotContext& c) {
                                                  shoot(c, true, true, "speaking-agenda-compact");
                                              });
