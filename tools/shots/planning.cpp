// Before the meeting: the rate card, the review of an imported invitation
// and the Agenda page with the planned cost of a weekly meeting.
#include "Shots.h"

#include "agenda/AgendaPage.h"
#include "app/MainWindow.h"
#include "attendees/InvitationDialog.h"
#include "files/InvitationImport.h"
#include "meeting/Meeting.h"
#include "records/RateCard.h"
#include "records/RateCardDialog.h"

#include <QApplication>
#include <QDateTime>
#include <QTabWidget>

namespace
{

const char kWeekly[] =
    "BEGIN:VCALENDAR\r\n"
    "VERSION:2.0\r\n"
    "PRODID:-//Shots//EN\r\n"
    "BEGIN:VEVENT\r\n"
    "UID:weekly-planning@example.org\r\n"
    "DTSTAMP:20261201T090000Z\r\n"
    "DTSTART:20261215T090000Z\r\n"
    "DTEND:20261215T100000Z\r\n"
    "RRULE:FREQ=WEEKLY;BYDAY=TU\r\n"
    "EXDATE:20261229T090000Z\r\n"
    "SUMMARY:Weekly planning\r\n"
    "ORGANIZER;CN=Ada Novak:mailto:ada@example.org\r\n"
    "ATTENDEE;CN=Ada Novak;ROLE=CHAIR;PARTSTAT=ACCEPTED:mailto:ada@example.org\r\n"
    "ATTENDEE;CN=Bruno Okafor;PARTSTAT=ACCEPTED:mailto:bruno@example.org\r\n"
    "ATTENDEE;CN=Chiara Petrov;PARTSTAT=TENTATIVE:mailto:chiara@example.org\r\n"
    "ATTENDEE;CN=Dmitri Quist;PARTSTAT=DECLINED:mailto:dmitri@example.org\r\n"
    "ATTENDEE;CN=Elif Rossi;ROLE=OPT-PARTICIPANT:mailto:elif@example.org\r\n"
    "END:VEVENT\r\n"
    "END:VCALENDAR\r\n";

} // namespace

static ShotRegistration planning("rate card and invitation", [](ShotContext& c) {
    c.clock.set(QDateTime(QDate(2026, 12, 13), QTime(12, 0), Qt::UTC).toMSecsSinceEpoch());
    MainWindow* form = c.startProgram();
    const Invitation invitation = Invitation::parse(
        QByteArray(kWeekly), QDateTime::fromMSecsSinceEpoch(c.clock.nowMs(), Qt::UTC),
        QStringLiteral("weekly.ics"));
    {
        // Before the card has roles: the review says where the costs come from.
        auto* review = new InvitationDialog(form->meeting(), c.env, invitation, form);
        review->show();
        QApplication::processEvents();
        c.save(review, QStringLiteral("invitation-review-no-costs"));
        delete review;
    }
    RateCard& card = form->meeting().rateCard();
    card.setRoles({{QStringLiteral("Engineer"), 85},
                   {QStringLiteral("Manager"), 110},
                   {QStringLiteral("Designer"), 78.5}},
                  QStringLiteral("Engineer"));
    auto* cardDialog = new RateCardDialog(card, c.env, false, form);
    cardDialog->show();
    QApplication::processEvents();
    c.save(cardDialog, QStringLiteral("rate-card"));
    cardDialog->reject();
    delete cardDialog;

    auto* review = new InvitationDialog(form->meeting(), c.env, invitation, form);
    review->show();
    review->setRole(0, QStringLiteral("Manager"));
    QApplication::processEvents();
    c.save(review, QStringLiteral("invitation-review"));
    review->apply();
    review->accept();
    delete review;
    Find::widget<QTabWidget>(form, "pages")->setCurrentWidget(Find::widget<AgendaPage>(form, "agendaPage"));
    QApplication::processEvents();
    c.save(form, QStringLiteral("main-agenda-planned"));
});
