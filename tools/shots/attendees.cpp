// The Attendees page sorted by hourly cost, the way a user leaves it after a
// click on the "Hourly Cost" title: that title bold, the others regular.
#include "Shots.h"

#include "app/MainWindow.h"
#include "records/RecordGrid.h"
#include "records/RecordTable.h"

#include <QApplication>
#include <QTabWidget>

static ShotRegistration attendeesSorted("attendees sorted", [](ShotContext& c) {
    auto form = c.startProgram();
    ShotContext::sampleMeeting(*form, 0);
    Find::widget<AttendeesPage>(form, "attendeesPage")->sortAttendeesBy(
        Find::widget<RecordGrid>(form, "attendeesPage/grid")->findColumnByTitle(QStringLiteral("Hourly Cost")));
    form->meeting().attendees().first();
    Find::widget<QTabWidget>(form, "pages")->setCurrentWidget(Find::widget<AttendeesPage>(form, "attendeesPage"));
    QApplication::processEvents();
    c.save(form, QStringLiteral("main-attendees-sorted"));
});
