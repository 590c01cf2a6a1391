// Calendar invitations, the rate card and what a meeting is planned to cost:
// invitations written by hand in the forms calendar programs export, imported
// through the main window, with the yearly figures counted here by a plain
// walk over the calendar.
#include "support/TestSupport.h"

#include "attendees/InvitationDialog.h"
#include "attendees/SalaryDialog.h"
#include "files/InvitationImport.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meeting/PlanPanel.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/NumberFormat.h"
#include "records/RateCard.h"
#include "records/RateCardDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTimeZone>
#include <QtTest>

#include <functional>

namespace
{

// Sunday 1 March 2026, noon UTC: the next 12 months end on 1 March 2027 at noon.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

QDateTime yearEnd()
{
    return kNow.toLocalTime().addMonths(12).toUTC();
}

// The meetings of a rule counted by walking the calendar day by day.
int countDays(const std::function<bool(const QDate&)>& meets, const QTime& at,
              const QTimeZone& zone)
{
    int n = 0;
    for (QDate d = kNow.toLocalTime().date().addDays(-2); d <= yearEnd().date().addDays(2);
         d = d.addDays(1)) {
        const QDateTime start(d, at, zone);
        if (meets(d) && start >= kNow && start < yearEnd())
            ++n;
    }
    return n;
}

QByteArray crlf(const char* text)
{
    return QByteArray(text).replace("\n", "\r\n");
}

const char* const kBerlin = R"(BEGIN:VTIMEZONE
TZID:Europe/Berlin
BEGIN:DAYLIGHT
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
TZNAME:CEST
DTSTART:19700329T020000
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
TZNAME:CET
DTSTART:19701025T030000
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
)";

// As a web calendar exports a weekly meeting with two weeks left out.
QByteArray weeklyWithExceptions()
{
    return crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
METHOD:REQUEST
)") + kBerlin + R"(BEGIN:VEVENT
DTSTART;TZID=Europe/Berlin:20260105T100000
DTEND;TZID=Europe/Berlin:20260105T110000
RRULE:FREQ=WEEKLY;BYDAY=MO
EXDATE;TZID=Europe/Berlin:20260309T100000
EXDATE;TZID=Europe/Berlin:20260406T100000
DTSTAMP:20260101T090000Z
ORGANIZER;CN=Ann Chair:mailto:ann@example.com
UID:weekly-1@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=CHAIR;PARTSTAT=ACCEPTED;CN=Ann Chair:mailto:ann@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Bob Builder:mailto:bob@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=OPT-PARTICIPANT;PARTSTAT=TENTATIVE;CN=Cem Optional:mailto:cem@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=DECLINED;CN=Dora Away:mailto:dora@example.com
ATTENDEE;CUTYPE=ROOM;ROLE=NON-PARTICIPANT;PARTSTAT=ACCEPTED;CN=Room 1:mailto:room1@example.com
SUMMARY:Weekly planning
END:VEVENT
END:VCALENDAR
)")
                    .constData());
}

// As a desktop mail program exports a monthly meeting on the second Tuesday,
// in its own name of the time zone.
QByteArray monthlyByDay()
{
    return crlf(R"(BEGIN:VCALENDAR
PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN
VERSION:2.0
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:W. Europe Standard Time
BEGIN:STANDARD
DTSTART:16011028T030000
RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010325T020000
RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
END:DAYLIGHT
END:VTIMEZONE
BEGIN:VEVENT
CLASS:PUBLIC
DTSTART;TZID="W. Europe Standard Time":20260113T140000
DURATION:PT1H30M
RRULE:FREQ=MONTHLY;BYDAY=2TU
UID:040000008200E00074C5B7101A82E0080000000010
SUMMARY;LANGUAGE=en-us:Monthly review
ORGANIZER;CN="Zoe Boss":mailto:zoe@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:eve@example.com
ATTENDEE;ROLE=OPT-PARTICIPANT;PARTSTAT=DECLINED;RSVP=TRUE;CN="Finn Later":mailto:finn@example.com
END:VEVENT
END:VCALENDAR
)");
}

// A zone named only by its name: libical's database knows it.
QByteArray dailyInNewYork()
{
    return crlf(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Apple Inc.//macOS 14.0//EN
BEGIN:VEVENT
UID:daily-ny
DTSTART;TZID=America/New_York:20260305T090000
DTEND;TZID=America/New_York:20260305T093000
RRULE:FREQ=DAILY;COUNT=5
SUMMARY:Stand-up
ATTENDEE;CN=Gus;PARTSTAT=ACCEPTED:mailto:gus@example.com
END:VEVENT
END:VCALENDAR
)");
}

QByteArray noAttendees()
{
    return crlf(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Example//EN
BEGIN:VEVENT
UID:alone
DTSTART:20260310T150000Z
DTEND:20260310T154500Z
SUMMARY:Thinking time
END:VEVENT
END:VCALENDAR
)");
}

QByteArray twoEvents()
{
    return crlf(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Example//EN
BEGIN:VEVENT
UID:one
DTSTART:20260310T090000Z
DTEND:20260310T100000Z
SUMMARY:Kick-off
ATTENDEE;CN=Hal:mailto:hal@example.com
END:VEVENT
BEGIN:VEVENT
UID:two
DTSTART:20260311T090000Z
DTEND:20260311T091500Z
SUMMARY:Retro
ATTENDEE;CN=Ida:mailto:ida@example.com
ATTENDEE;CN=Jon:mailto:jon@example.com
END:VEVENT
END:VCALENDAR
)");
}

QByteArray withAttendees(int count)
{
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\nBEGIN:VEVENT\r\n"
                     "UID:big\r\nDTSTART:20260310T090000Z\r\nDTEND:20260310T100000Z\r\n"
                     "SUMMARY:All hands\r\n";
    for (int i = 0; i < count; ++i)
        ics += "ATTENDEE;CN=P" + QByteArray::number(i) + ":mailto:p" + QByteArray::number(i) +
               "@example.com\r\n";
    return ics + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

QString rateText(double rate)
{
    return NumberFormat::formatGeneral(rate, QLocale());
}

} // namespace

class InvitationTest : public QObject
{
    Q_OBJECT
private slots:
    void init() { QLocale::setDefault(QLocale::system()); }

    void importsCalendarExports_data();
    void importsCalendarExports();
    void severalEventsLetTheUserPick();
    void refusesBadInvitations_data();
    void refusesBadInvitations();
    void rememberedRolesPriceTheImport();

    void rolesTakeTheCardsRates();
    void rolesSurviveSaveAndAnOlderReader();
    void filesWithoutRolesAreWrittenAsBefore();
    void cardKeepsExactRatesWithoutHistory();
    void heldCardIsReadOnceFree();
    void cardDialogReadsTheUsersNumbers();
    void hiddenCostsShowRoles();

    void historyUpgradeKeepsRuns();
    void historySumsPlannedAgainstActual();

private:
    // Starts the program at kNow, imports `ics` and returns the review.
    InvitationDialog* import(AppFixture& f, const QByteArray& ics);
};

InvitationDialog* InvitationTest::import(AppFixture& f, const QByteArray& ics)
{
    f.writeFile(QStringLiteral("invite.ics"), ics);
    f.prompts.fileNames = QStringList{f.path(QStringLiteral("invite.ics"))};
    f.form->importInvitationAction->trigger();
    return f.form->findChild<InvitationDialog*>();
}

void InvitationTest::importsCalendarExports_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<bool>>("present");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<bool>("recurring");
    QTest::addColumn<int>("meetings");

    const QTimeZone berlin("Europe/Berlin");
    const QDate exceptions[] = {QDate(2026, 3, 9), QDate(2026, 4, 6)};
    QTest::newRow("weekly with exceptions, tentative and declined")
        << weeklyWithExceptions()
        << QStringList{QStringLiteral("Ann Chair"), QStringLiteral("Bob Builder"),
                       QStringLiteral("Cem Optional"), QStringLiteral("Dora Away")}
        << QList<bool>{true, true, true, false} << 60 << true
        << countDays(
               [&](const QDate& d) {
                   return d.dayOfWeek() == Qt::Monday && d != exceptions[0] && d != exceptions[1];
               },
               QTime(10, 0), berlin);
    QTest::newRow("monthly on the second Tuesday, the program's own zone name")
        << monthlyByDay()
        << QStringList{QStringLiteral("Zoe Boss"), QStringLiteral("eve@example.com"),
                       QStringLiteral("Finn Later")}
        << QList<bool>{true, true, false} << 90 << true
        << countDays(
               [](const QDate& d) {
                   return d.dayOfWeek() == Qt::Tuesday && (d.day() - 1) / 7 == 1;
               },
               QTime(14, 0), berlin);
    QTest::newRow("daily in a zone named only")
        << dailyInNewYork() << QStringList{QStringLiteral("Gus")} << QList<bool>{true} << 30 << true
        << 5;
    QTest::newRow("no attendees") << noAttendees() << QStringList{} << QList<bool>{} << 45 << false
                                  << 1;
}

void InvitationTest::importsCalendarExports()
{
    QFETCH(QByteArray, ics);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, present);
    QFETCH(int, minutes);
    QFETCH(bool, recurring);
    QFETCH(int, meetings);

    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}, {QStringLiteral("Manager"), 110}},
                          QStringLiteral("Engineer"));
    InvitationDialog* review = import(f, ics);
    QVERIFY2(review, qPrintable(f.prompts.texts().join(QLatin1Char('\n'))));
    QCOMPARE(review->event().minutes, minutes);
    QCOMPARE(review->event().recurring, recurring);
    QCOMPARE(int(review->event().yearStarts.size()), meetings);
    QCOMPARE(review->table->rowCount(), int(names.size()));
    // Nothing is added before the review is done.
    QCOMPARE(m.attendees().recordCount(), 0);
    review->addButton->click();

    AttendeeList& a = m.attendees();
    QCOMPARE(a.recordCount(), int(names.size()));
    a.setIndexName(QStringLiteral("DS1Name"));
    QStringList sorted = names;
    sorted.sort();
    double perHour = 0;
    int presentCount = 0;
    a.first();
    for (const QString& name : std::as_const(sorted)) {
        QCOMPARE(a.value(QStringLiteral("Name")).toString(), name);
        const bool here = present[names.indexOf(name)];
        QCOMPARE(a.value(QStringLiteral("Checked")).toBool(), here);
        // Everybody new to the card comes in with its default role.
        QCOMPARE(a.role(), QStringLiteral("Engineer"));
        QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 85.37);
        perHour += here ? 85.37 : 0;
        presentCount += here ? 1 : 0;
        a.next();
    }

    // The plan: one meeting, and the year counted above.
    QVERIFY(m.hasPlan());
    const CostFormat format = m.costFormat();
    const QString text = w.agendaPage->plan->text();
    QVERIFY(w.agendaPage->plan->isVisibleTo(w.agendaPage));
    QVERIFY2(text.contains(format.costText(perHour * minutes / 60.0)), qPrintable(text));
    if (recurring) {
        const double hours = meetings * presentCount * minutes / 60.0;
        QVERIFY2(text.contains(format.costText(meetings * perHour * minutes / 60.0)),
                 qPrintable(text));
        QVERIFY2(text.contains(QLocale().toString(hours, 'f', hours == std::round(hours) ? 0 : 1) +
                               QLatin1Char(' ')),
                 qPrintable(text));
    }
}

void InvitationTest::severalEventsLetTheUserPick()
{
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    InvitationDialog* review = import(f, twoEvents());
    QVERIFY(review);
    QVERIFY(review->eventBox->isVisibleTo(review));
    QCOMPARE(review->eventBox->count(), 2);
    review->eventBox->setCurrentIndex(1);
    QCOMPARE(review->table->rowCount(), 2);
    review->addButton->click();
    QCOMPARE(w.meeting().attendees().recordCount(), 2);
    QCOMPARE(w.meeting().plan().title, QStringLiteral("Retro"));
    QCOMPARE(w.meeting().plan().minutes, 15);
    // Save As proposes the meeting's name.
    f.prompts.fileNames = QStringList{QString()};
    w.saveAsAction->trigger();
    QCOMPARE(f.prompts.dialogs.last().dialog.initialName, QStringLiteral("Retro.kq"));
}

void InvitationTest::refusesBadInvitations_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("reason");
    QTest::newRow("not a calendar")
        << QByteArray("hello, this is no invitation\r\n") << QStringLiteral("not a calendar file");
    QTest::newRow("damaged line")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:2026031\nSUMMARY:X\n"
                "END:VEVENT\nEND:VCALENDAR\n")
        << QStringLiteral("damaged");
    QTest::newRow("no meeting")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTODO\nUID:t\nSUMMARY:Todo\nEND:VTODO\n"
                "END:VCALENDAR\n")
        << QStringLiteral("holds no meeting");
    QTest::newRow("too many attendees")
        << withAttendees(Invitation::MaxAttendees + 1) << QStringLiteral("attendees");
    QTest::newRow("too many meetings")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:m\nDTSTART:20260302T090000Z\n"
                "DTEND:20260302T090100Z\nRRULE:FREQ=MINUTELY\nSUMMARY:Ping\nEND:VEVENT\n"
                "END:VCALENDAR\n")
        << QStringLiteral("recurs more than");
    QByteArray big = noAttendees();
    big.insert(big.indexOf("SUMMARY"),
               "DESCRIPTION:" + QByteArray(Invitation::MaxBytes, 'x') + "\r\n");
    QTest::newRow("larger than 4 MB") << big << QStringLiteral("4 MB");
}

void InvitationTest::refusesBadInvitations()
{
    QFETCH(QByteArray, ics);
    QFETCH(QString, reason);
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Kim"), 50, true});
    QVERIFY(!import(f, ics));
    // One message, and the meeting as it was.
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY2(f.prompts.errors().first().contains(reason), qPrintable(f.prompts.errors().first()));
    QCOMPARE(w.meeting().attendees().recordCount(), 1);
    QVERIFY(!w.meeting().hasPlan());
}

void InvitationTest::rememberedRolesPriceTheImport()
{
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}, {QStringLiteral("Manager"), 110}},
                          QStringLiteral("Engineer"));
    InvitationDialog* review = import(f, weeklyWithExceptions());
    QVERIFY(review);
    review->setRole(0, QStringLiteral("Manager")); // Ann
    review->addButton->click();
    QCOMPARE(m.rateCard().roleForAddress(QStringLiteral("ANN@example.com")),
             QStringLiteral("Manager"));

    // The next invitation with Ann prices her as chosen, before anything is added.
    m.attendees().emptyTable();
    review = import(f, weeklyWithExceptions());
    QVERIFY(review);
    QCOMPARE(review->table->item(0, InvitationDialog::RoleColumn)->text(),
             QStringLiteral("Manager"));
    const int meetings = int(review->event().yearStarts.size());
    // Ann, Bob and Cem come: 110 + 2 x 85.37 an hour, one hour a week.
    const double year = meetings * (110 + 2 * 85.37);
    QVERIFY2(review->planLabel->text().contains(m.costFormat().costText(year)),
             qPrintable(review->planLabel->text()));
}

void InvitationTest::rolesTakeTheCardsRates()
{
    AppFixture f;
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    AttendeeList& a = m.attendees();
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}}, QString());
    addRow(a, {QStringLiteral("Lea"), QVariant(), true});
    addRow(a, {QStringLiteral("Max"), QVariant(), true});
    // A role typed where the hourly cost goes, in any case.
    a.first();
    a.edit();
    a.setText(a.fieldIndex(QStringLiteral("Rate")), QStringLiteral("engineer"));
    a.post();
    a.next();
    a.edit();
    a.setText(a.fieldIndex(QStringLiteral("Rate")), rateText(40.5));
    a.post();
    a.first();
    QCOMPARE(a.role(), QStringLiteral("Engineer"));
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 85.37);
    // Text that is neither is refused, and says so.
    a.edit();
    QVERIFY_THROWS_EXCEPTION(
        CorvaloError, a.setText(a.fieldIndex(QStringLiteral("Rate")), QStringLiteral("Astronaut")));
    a.cancel();

    // The card changes: the role's rows follow, typed rates stay.
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 90.12}}, QString());
    QCOMPARE(double(a.presentCostPerHour()), 90.12 + 40.5);
    a.first();
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 90.12);
    // A cost typed over the role's is the row's own from then on.
    a.edit();
    a.setText(a.fieldIndex(QStringLiteral("Rate")), rateText(70));
    a.post();
    QCOMPARE(a.role(), QString());
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 95}}, QString());
    QCOMPARE(double(a.presentCostPerHour()), 70 + 40.5);
}

void InvitationTest::rolesSurviveSaveAndAnOlderReader()
{
    AppFixture f;
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}, {QStringLiteral("Lead"), 0.01}},
                          QString());
    AttendeeList& a = m.attendees();
    addRow(a, {QStringLiteral("Lea"), QVariant(), true});
    a.first();
    a.edit();
    a.setRole(QStringLiteral("Engineer"));
    a.post();
    addRow(a, {QStringLiteral("Ola"), 123.45, false});
    const QString file = f.path(QStringLiteral("roles.kq"));
    f.prompts.fileNames = QStringList{file};
    QVERIFY(w.saveMeetingAs());

    // A reader that knows only the three fields reads the rate the role gave.
    RecordTable older(QStringLiteral("DS1"));
    AttendeeList::define(older);
    older.open();
    older.loadFromFile(file);
    older.setIndexName(QStringLiteral("DS1Name"));
    older.first();
    QCOMPARE(older.value(QStringLiteral("Rate")).toDouble(), 85.37);
    QCOMPARE(older.carriedFieldName(0), QStringLiteral("Role"));

    // The program reads it back to the cent in this locale, role and all.
    w.newMeeting();
    w.loadMeeting(file);
    a.setIndexName(QStringLiteral("DS1Name"));
    a.first();
    QCOMPARE(a.role(), QStringLiteral("Engineer"));
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 85.37);
    a.next();
    QCOMPARE(a.role(), QString());
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 123.45);
}

void InvitationTest::filesWithoutRolesAreWrittenAsBefore()
{
    AppFixture f;
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    // A card, an invitation's plan: none of them reaches a file without roles.
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}}, QStringLiteral("Engineer"));
    m.setPlan(MeetingPlan{QStringLiteral("Weekly"), 60, true, 52});
    addRow(m.attendees(), {QStringLiteral("Lea"), 85.37, true});
    addRow(m.attendees(), {QStringLiteral("Max"), QVariant(), false});
    RecordTable plain(QStringLiteral("DS1"));
    AttendeeList::define(plain);
    plain.open();
    addRow(plain, {QStringLiteral("Lea"), 85.37, true});
    addRow(plain, {QStringLiteral("Max"), QVariant(), false});
    QCOMPARE(m.attendees().toPacket(), plain.toPacket());
    // Nor the settings: the new option is written once it has been used.
    f.exit();
    QVERIFY(!f.readFile(QStringLiteral("Corvalo.ini")).contains("HideHourlyCosts"));
}

void InvitationTest::cardKeepsExactRatesWithoutHistory()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(RateCard::fileName());
    {
        RateCard card;
        card.setPath(path);
        QVERIFY(card.isEmpty());
        QVERIFY(!QFile::exists(path)); // nothing written before a change
        card.setRoles({{QStringLiteral("Manager"), 110.1},
                       {QStringLiteral("analyst"), 0.07},
                       {QStringLiteral("Engineer"), 85.37}},
                      QStringLiteral("engineer"));
        QVERIFY_THROWS_EXCEPTION(
            CorvaloError,
            card.setRoles({{QStringLiteral("A"), 1}, {QStringLiteral("a"), 2}}, QString()));
    }
    RateCard again;
    again.setPath(path);
    QStringList names;
    for (const RateCard::Role& r : again.roles())
        names << r.name;
    QCOMPARE(names, (QStringList{QStringLiteral("analyst"), QStringLiteral("Engineer"),
                                 QStringLiteral("Manager")}));
    QCOMPARE(*again.rateOf(QStringLiteral("ENGINEER")), 85.37);
    QCOMPARE(*again.rateOf(QStringLiteral("Analyst")), 0.07);
    QCOMPARE(again.defaultRole(), QStringLiteral("Engineer"));
}

// A rate card another program holds never holds up the first window: the
// user is told once, and the card is read as soon as it is free.
void InvitationTest::heldCardIsReadOnceFree()
{
    AppFixture f;
    const QString path = f.path(RateCard::fileName());
    {
        RateCard card;
        card.setPath(path);
        card.setRoles({{QStringLiteral("Engineer"), 85.37}}, QString());
    }
    {
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
        MainWindow& w = f.start();
        QCOMPARE(w.meeting().rateCard().path(), path);
        QVERIFY(w.waitingForRateCard());
        QVERIFY(w.meeting().rateCard().isEmpty());
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Warning);
        QVERIFY2(f.prompts.asked[0].text.contains(QStringLiteral("in use by another program")),
                 qPrintable(f.prompts.asked[0].text));
        w.retryRateCard(); // still held: said once, tried again later
        QVERIFY(w.waitingForRateCard());
        QCOMPARE(f.prompts.asked.size(), 1);
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    MainWindow& w = *f.form;
    w.retryRateCard();
    QVERIFY(!w.waitingForRateCard());
    QCOMPARE(*w.meeting().rateCard().rateOf(QStringLiteral("engineer")), 85.37);
    QCOMPARE(f.prompts.asked.size(), 1);
}

void InvitationTest::cardDialogReadsTheUsersNumbers()
{
    AppFixture f;
    MainWindow& w = f.start();
    w.keepHistoryAction->setChecked(false);
    w.rateCardAction->trigger();
    auto* d = w.findChild<RateCardDialog*>();
    QVERIFY(d);
    d->addRole();
    d->table->item(0, 0)->setText(QStringLiteral("Engineer"));
    d->table->item(0, 1)->setText(rateText(1234.56));
    d->addRole();
    d->table->item(1, 0)->setText(QStringLiteral("Intern"));
    d->table->item(1, 1)->setText(QStringLiteral("lots"));
    d->okButton->click();
    QVERIFY(d->isVisible());
    QVERIFY(!d->errorLabel->text().isEmpty());
    d->table->item(1, 1)->setText(rateText(12.5));
    d->defaultBox->setCurrentIndex(d->defaultBox->findText(QStringLiteral("Intern")));
    d->okButton->click();
    RateCard& card = w.meeting().rateCard();
    QCOMPARE(*card.rateOf(QStringLiteral("Engineer")), 1234.56);
    QCOMPARE(card.defaultRole(), QStringLiteral("Intern"));
    // Kept beside the settings, history or not.
    QVERIFY(QFile::exists(card.path()));
}

void InvitationTest::hiddenCostsShowRoles()
{
    AppFixture f;
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}}, QString());
    AttendeeList& a = m.attendees();
    addRow(a, {QStringLiteral("Lea"), QVariant(), true});
    addRow(a, {QStringLiteral("Max"), 61.25, true});
    a.first();
    a.edit();
    a.setRole(QStringLiteral("Engineer"));
    a.post();
    RecordGrid* grid = w.attendeesPage->grid;
    const auto cell = [&](int row, int role) {
        return grid->model()->index(row, 1).data(role).toString();
    };
    QCOMPARE(cell(0, Qt::ToolTipRole).contains(QStringLiteral("85")), true);

    w.hideCostsAction->setChecked(true);
    QCOMPARE(cell(0, Qt::DisplayRole), QStringLiteral("Engineer"));
    QVERIFY(!cell(1, Qt::DisplayRole).contains(QStringLiteral("61")));
    for (int row : {0, 1})
        for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole)})
            QVERIFY2(!cell(row, role).contains(QRegularExpression(QStringLiteral("[0-9]"))),
                     qPrintable(cell(row, role)));
    // Handing back the hidden cell's editor changes nothing.
    QVERIFY(
        grid->model()->setData(grid->model()->index(a.recNo(), 1), cell(a.recNo(), Qt::EditRole)));
    a.post();
    QCOMPARE(double(a.presentCostPerHour()), 85.37 + 61.25);

    // The salary's figure hides too.
    w.salaryAction->trigger();
    auto* salary = w.findChild<SalaryDialog*>();
    QVERIFY(salary);
    salary->salaryEdit->setText(QStringLiteral("50000"));
    QVERIFY(!salary->hourlyCostLabel->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
    QCOMPARE(salary->salaryEdit->echoMode(), QLineEdit::Password);
    salary->close();

    // Kept for the next start.
    f.exit();
    QVERIFY(f.readFile(QStringLiteral("Corvalo.ini")).contains("HideHourlyCosts=1\r\n"));
}

void InvitationTest::historyUpgradeKeepsRuns()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    {
        // A history as the first version of the schema left it.
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("v1"));
        d.setDatabaseName(path);
        QVERIFY(d.open());
        QSqlQuery q(d);
        for (const char* s :
             {"CREATE TABLE runs (id INTEGER PRIMARY KEY, start_utc INTEGER NOT NULL, end_utc "
              "INTEGER NOT NULL, elapsed_seconds INTEGER NOT NULL, cost REAL NOT NULL, "
              "cost_per_hour REAL NOT NULL, attendees INTEGER NOT NULL, meeting_file TEXT NOT "
              "NULL, currency TEXT NOT NULL, agenda INTEGER NOT NULL)",
              "CREATE INDEX runs_by_start ON runs(start_utc)",
              "CREATE INDEX runs_by_file ON runs(meeting_file, start_utc)",
              "CREATE TABLE items (run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE, "
              "position INTEGER NOT NULL, title TEXT NOT NULL, budget_minutes INTEGER NOT NULL, "
              "budget_cost REAL NOT NULL, actual_seconds INTEGER NOT NULL, actual_cost REAL NOT "
              "NULL, PRIMARY KEY (run_id, position))",
              "INSERT INTO runs VALUES (1, 1700000000000, 1700003600000, 3600, 250.5, 250.5, 3, "
              "'/m/weekly.kq', '$', 0)",
              "PRAGMA user_version = 1"})
            QVERIFY2(q.exec(QString::fromLatin1(s)), qPrintable(q.lastError().text()));
        d.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    HistoryStore store(path);
    store.open();
    QCOMPARE(store.schemaVersion(), HistoryStore::SchemaVersion);
    const QVector<HistoryRun> runs = store.runs(HistoryFilter{});
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].cost, 250.5);
    QCOMPARE(runs[0].meetingFile, QStringLiteral("/m/weekly.kq"));
    QVERIFY(!runs[0].planned);
}

void InvitationTest::historySumsPlannedAgainstActual()
{
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    addRow(m.attendees(), {QStringLiteral("Lea"), 120, true});
    m.setPlan(MeetingPlan{QStringLiteral("Weekly"), 30, true, 52});
    // A run of 45 minutes of a meeting planned at 30.
    w.attendeesPage->useAgendaBox->setChecked(false);
    w.start();
    QVERIFY(activateMeter(*w.simpleMeter()));
    f.clock.advanceSeconds(45 * 60);
    w.simpleMeter()->tick();
    w.simpleMeter()->stop();
    HistoryStore store(w.history().path());
    const QVector<HistoryDaySum> days = store.daySums(HistoryFilter{});
    QCOMPARE(days.size(), 1);
    QCOMPARE(days[0].cost, 90.0);
    QCOMPARE(days[0].plannedRuns, 1);
    QCOMPARE(days[0].plannedCost, 60.0);
    // The window's sums show the plan beside what the run cost.
    w.historyAction->trigger();
    HistoryWindow* h = w.historyWindow();
    QVERIFY(h);
    QCOMPARE(h->weekSums->columnCount(), 5);
    QCOMPARE(h->weekSums->item(0, 3)->text(), m.costFormat().costText(90));
    QCOMPARE(h->weekSums->item(0, 4)->text(), m.costFormat().costText(60));
    QCOMPARE(h->monthSums->item(0, 4)->text(), m.costFormat().costText(60));
}

QTEST_MAIN(InvitationTest)
#include "tst_invitation.moc"
