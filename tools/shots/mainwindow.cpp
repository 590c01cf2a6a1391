// The main window: both pages with a small meeting.
#include "Shots.h"

#include "app/MainWindow.h"

#include <QApplication>
#include <QTabWidget>

static ShotRegistration mainWindow("main window", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 4);
    form->meeting().setElapsedSeconds(2 * 3600 + 17 * 60 + 5);
    form->meeting().setElapsedCost(1234.5);
    QApplication::processEvents();
    Find::widget<QTabWidget>(form, "pages")->setCurrentWidget(Find::widget<AttendeesPage>(form, "attendeesPage"));
    c.save(form, QStringLiteral("main-attendees"));
    Find::widget<QTabWidget>(form, "pages")->setCurrentWidget(Find::widget<AgendaPage>(form, "agendaPage"));
    c.save(form, QStringLiteral("main-agenda"));
});
