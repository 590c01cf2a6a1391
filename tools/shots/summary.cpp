// The summary shown when an agenda run ends: a sample meeting run over two
// items, the second one past its budget.
#include "Shots.h"

#include "agenda/AgendaMeterWindow.h"
#include "app/MainWindow.h"
#include "summary/SummaryWindow.h"

#include <QApplication>

static ShotRegistration summaryWindow("summary at the end of an agenda run", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 3);
    form->startAgenda();
    AgendaMeterWindow& meter = *form->agendaMeter();
    activateMeter(meter);
    c.clock.advanceSeconds(11 * 60 + 4.2);
    meter.tick();
    meter.rowClicked(1);
    c.clock.advanceSeconds(47 * 60 + 31.6);
    meter.tick();
    meter.stop();
    QApplication::processEvents();
    if (SummaryWindow* summary = c.app->summaryWindow()) {
        summary->adjustSize();
        QApplication::processEvents();
        c.save(summary, QStringLiteral("summary"));
        summary->close();
    }
});
