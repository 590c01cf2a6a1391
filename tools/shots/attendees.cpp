// The Attendees page sorted by hourly cost, the way a user leaves it after a
// click on the "Hourly Cost" title: that title bold, the others regular.
#include "Shots.h"

#include "app/Unit1.h"
#include "platform/DBGrid.h"
#include "platform/Table.h"

#include <QApplication>
#include <QTabWidget>

static ShotRegistration attendeesSorted("attendees sorted", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 0);
    form->DBGrid1TitleClick(form->DBGrid1->findColumnByTitle(QStringLiteral("Hourly Cost")));
    form->meeting().attendees().first();
    form->PageControl1->setCurrentWidget(form->Attendees);
    QApplication::processEvents();
    c.save(form, QStringLiteral("main-attendees-sorted"));
});
