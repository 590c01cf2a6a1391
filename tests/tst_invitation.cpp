// Calendar invitations, the rate card and what a meeting is planned to cost:
// invitations written by hand in the forms calendar programs export, imported
// through the main window, with the yearly figures counted here by a plain
// walk over the calendar.
#include "support/TestSupport.h"

#include "attendees/InvitationDialog.h"
#include "attendees/InvitationReviewModel.h"
#include "attendees/SalaryDialog.h"
#include "files/InvitationImport.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meeting/PlanPanel.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/NumberFormat.h"
#include "platform/Plugins.h"
#include "records/RateCard.h"
#include "records/RateCardDialog.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableView>
#include <QTableWidget>
#include <QTimeZone>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

// Sunday 1 March 2026, noon UTC: the next 12 months end on 1 March 2027 at noon.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Twelve months are added to kNow's local wall time and the sum is turned back into UTC, so the
// window's end follows the zone that LocalZone sets. In UTC, Berlin, New York and Kolkata, both
// ends lie in standard time or in a zone with no summer time. The end is therefore 12:00 UTC one
// year after kNow in each zone the tests use.
QDateTime yearEnd()
{
    return kNow.toLocalTime().addMonths(12).toUTC();
}

// The meetings of a rule counted by walking the calendar day by day.
int countDays(const std::function<bool(const QDate&)>& meets, const QTime& at,
              const QTimeZone& zone)
{
    int n = 0;
    // The walk starts two days before kNow's local date and ends two days after the window's last
    // local date. This margin lets a day whose meeting, in its own zone, falls inside the window
    // be seen even when the local date differs. Each start is built in `zone`, so the check below
    // compares instants against the half-open window from kNow up to, but not including,
    // yearEnd().
    for (QDate d = kNow.toLocalTime().date().addDays(-2); d <= yearEnd().date().addDays(2);
         d = d.addDays(1)) {
        const QDateTime start(d, at, zone);
        // The window is half open. A daily 13:00 Berlin meeting is 12:00 UTC in winter, so on
        // kNow's own day it equals kNow and counts. On the last day it equals yearEnd() and does
        // not count, which gives 365 meetings.
        if (meets(d) && start >= kNow && start < yearEnd())
            ++n;
    }
    return n;
}

QByteArray crlf(const char* text)
{
    // Only bare LF is replaced, so callers write their text with LF alone. A folded line's leading
    // space stays after the new CR LF, so continuation lines remain continuations.
    return QByteArray(text).replace("\n", "\r\n");
}

// A complete zone definition with yearly switches to and from summer time. Pasting it into an
// invitation lets a TZID of Europe/Berlin resolve from the file itself.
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
    // The pieces are joined as a QByteArray and passed on through constData() because crlf takes a
    // C string. The text holds no NUL byte, so nothing is cut off. The row that uses it expects
    // the declined attendee absent, the tentative one present, and the room left out of the names.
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

// A Windows zone as Outlook and Teams write it: rules from the year 1601.
QByteArray windowsZone(const char* name)
{
    // The name is pasted verbatim after TZID. The STANDARD and DAYLIGHT rules give the same
    // offsets and switch Sundays as kBerlin, which is why the entries using it count their
    // meetings in Europe/Berlin.
    return QByteArray("BEGIN:VTIMEZONE\nTZID:") + name + R"(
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
)";
}

// As a desktop mail program exports a monthly meeting on the second Tuesday,
// in its own name of the time zone.
QByteArray monthlyByDay()
{
    // DURATION stands in for DTEND, and its 1 hour 30 minutes is the 90 the data row expects. The
    // attendee without a CN is expected under its address, and the organizer is expected first in
    // the names.
    return crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN
VERSION:2.0
METHOD:REQUEST
)") + windowsZone("W. Europe Standard Time") +
                 R"(BEGIN:VEVENT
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
)")
                    .constData());
}

// A zone named only by its name: libical's database knows it.
QByteArray dailyInNewYork()
{
    // There is no VTIMEZONE, so the zone has to come from a zone database. COUNT=5 and all five
    // mornings come after kNow, so the row expects 5 meetings of 30 minutes.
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
    // A single 45-minute event in UTC with no attendee and no organizer. Each refusal test imports
    // it afterwards to show the window still reads. The long-line and size rows insert their
    // DESCRIPTION before its SUMMARY.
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
    // Two separate events in one calendar, so the review must offer a choice. The second lasts 15
    // minutes and has two attendees, which severalEventsLetTheUserPick checks after picking it.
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
    // The text is already written with CR LF, so crlf() is not needed. No organizer is added, so
    // exactly `count` ATTENDEE lines reach the parser.
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Example//EN\r\nBEGIN:VEVENT\r\n"
                     "UID:big\r\nDTSTART:20260310T090000Z\r\nDTEND:20260310T100000Z\r\n"
                     "SUMMARY:All hands\r\n";
    // Attendees are named P0 up to P<count-1>, each with a matching address, so no two of them
    // share one.
    for (int i = 0; i < count; ++i)
        ics += "ATTENDEE;CN=P" + QByteArray::number(i) + ":mailto:p" + QByteArray::number(i) +
               "@example.com\r\n";
    return ics + "END:VEVENT\r\nEND:VCALENDAR\r\n";
}

// The user's time zone for a while, as the system gives it to programs.
class LocalZone
{
public:
    // Whether TZ was set is recorded apart from its value, so the destructor can tell an unset
    // variable from an empty one.
    explicit LocalZone(const QByteArray& zone)
        : m_old(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // tzset makes the C runtime reread TZ. Without it, local-time conversions made after the
        // change could still use the old zone.
        tzset();
    }
    ~LocalZone()
    {
        // Restores the previous value, or removes the variable if there was none, and calls tzset
        // again so later tests run in the zone they started with.
        if (m_had)
            qputenv("TZ", m_old);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_old;
    bool m_had;
};

// Meetings on the days `meets` picks, at a wall time here (no zone given) or
// in a zone.
int countLocal(const std::function<bool(const QDate&)>& meets, const QTime& at)
{
    int n = 0;
    for (QDate d = kNow.toLocalTime().date().addDays(-2); d <= yearEnd().date().addDays(2);
         d = d.addDays(1)) {
        // No zone is given, so the start is a local wall time in the zone LocalZone set. This
        // suits all-day dates, which float, and are counted from local midnight. Midnight of
        // kNow's own day lies before kNow, so that day never counts.
        const QDateTime start(d, at);
        if (meets(d) && start >= kNow && start < yearEnd())
            ++n;
    }
    return n;
}

// An invitation as one calendar program writes it, and what it holds.
struct ProgramFile {
    // Forms the data row's name together with the zone.
    const char* program;
    QByteArray ics;
    // The expected names, in the order the parser returns them. In these entries the organizer
    // comes first even when the file lists it last, and a person who appears as both organizer and
    // attendee appears once. Without a CN, the address is the name.
    QStringList names;
    // Matched index by index with names. It is false where the file marks the person as declined
    // or as having delegated; tentative and needs-action are expected present.
    QList<bool> present;
    // The length of one meeting in whole minutes, from DTEND or DURATION. An all-day event counts
    // 24 × 60.
    int minutes;
    bool recurring;
    std::function<int()> meetings; // worked out by walking the calendar, in the zone set
    // The number of notes the parse is expected to attach to the event. Most entries expect none.
    int notes = 0;
};

// Named only "Eastern", so its offsets, -5 and -4 hours, can come only from this definition. It
// switches on the second Sunday of March and the first Sunday of November.
const char* const kEastern = R"(BEGIN:VTIMEZONE
TZID:Eastern
BEGIN:STANDARD
DTSTART:19501029T020000
TZOFFSETFROM:-0400
TZOFFSETTO:-0500
RRULE:FREQ=YEARLY;BYMINUTE=0;BYHOUR=2;BYDAY=1SU;BYMONTH=11
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:19500312T020000
TZOFFSETFROM:-0500
TZOFFSETTO:-0400
RRULE:FREQ=YEARLY;BYMINUTE=0;BYHOUR=2;BYDAY=2SU;BYMONTH=3
END:DAYLIGHT
END:VTIMEZONE
)";

bool weekday(const QDate& d, int day)
{
    return d.dayOfWeek() == day;
}

QVector<ProgramFile> programFiles()
{
    // These are copied into the lambdas below by [=]. The counts are made only when meetings() is
    // called, after the test has set the zone.
    const QTimeZone berlin("Europe/Berlin");
    // Used for the entry whose TZID is an Eastern-time name with no definition in the file, which
    // the test expects to follow New York's rules.
    const QTimeZone newYork("America/New_York");
    const QTimeZone london("Europe/London");
    // Entries whose meetings is a fixed number have every meeting inside the window in all four
    // zones. 19 is 20 Wednesdays less the floating EXDATE. 9 is ten weekly meetings less the one
    // cancelled in the second calendar. 3 is three RDATE periods, or DTSTART plus two RDATEs. 30
    // is a COUNT of weekdays. 1 is a single or moved meeting.
    QVector<ProgramFile> files;

    // Empty DESCRIPTION and LOCATION, folded attendee lines, a series begun
    // long before the import.
    files.append({"Google Calendar",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
CALSCALE:GREGORIAN
METHOD:REQUEST
X-WR-TIMEZONE:Europe/Berlin
)") + kBerlin + R"(BEGIN:VEVENT
DTSTART;TZID=Europe/Berlin:20250107T130000
DTEND;TZID=Europe/Berlin:20250107T134500
RRULE:FREQ=WEEKLY;BYDAY=TU
DTSTAMP:20260201T100000Z
ORGANIZER;CN=Ann Chair:mailto:ann@example.com
UID:4q1vd8ks0rf3grp6lm2c@google.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=ACCEPTED;RSVP=TRUE
 ;CN=Ann Chair;X-NUM-GUESTS=0:mailto:ann@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=
 TRUE;CN=bob@example.com;X-NUM-GUESTS=0:mailto:bob@example.com
CREATED:20241220T090000Z
DESCRIPTION:
LAST-MODIFIED:20260201T100000Z
LOCATION:
SEQUENCE:0
STATUS:CONFIRMED
SUMMARY:Team sync
TRANSP:OPAQUE
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Ann Chair"), QStringLiteral("bob@example.com")},
                  {true, true},
                  45,
                  true,
                  [=] {
                      // The series began long before kNow, so only the Tuesdays inside the window
                      // count, each at 13:00 Berlin time. The second attendee's CN is its address,
                      // and that is the expected name.
                      return countDays([](const QDate& d) { return weekday(d, Qt::Tuesday); },
                                       QTime(13, 0), berlin);
                  }});

    // An all-day weekly series whose end is the end of its last day, in UTC.
    files.append({"Google Calendar, all day",
                  crlf(R"(BEGIN:VCALENDAR
PRODID:-//Google Inc//Google Calendar 70.9054//EN
VERSION:2.0
BEGIN:VEVENT
DTSTART;VALUE=DATE:20260306
DTEND;VALUE=DATE:20260307
RRULE:FREQ=WEEKLY;UNTIL=20260409T220000Z;BYDAY=FR
UID:0n2c8ql1p2j3k4@google.com
DESCRIPTION:
SUMMARY:Offsite Friday
END:VEVENT
END:VCALENDAR
)"),
                  {},
                  {},
                  24 * 60,
                  true,
                  [] {
                      // The UNTIL instant, 22:00 UTC on a Thursday, is already Friday in Berlin
                      // and Kolkata but still Thursday in UTC and New York. Its local date
                      // therefore lets the first two zones count one Friday more than the other
                      // two.
                      const QDate last =
                          QDateTime(QDate(2026, 4, 9), QTime(22, 0), Qt::UTC).toLocalTime().date();
                      return countLocal(
                          [&](const QDate& d) { return weekday(d, Qt::Friday) && d <= last; },
                          QTime(0, 0));
                  }});

    // Outlook's own zone name, quoted, with its 1601 rules; an HTML
    // description folded over many lines; a delegated attendee and the delegate.
    files.append(
        {"Outlook 2016",
         crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN
VERSION:2.0
METHOD:REQUEST
X-MS-OLK-FORCEINSPECTOROPEN:TRUE
)") + windowsZone("W. Europe Standard Time") +
               R"(BEGIN:VEVENT
ATTENDEE;CN="Finn Later";PARTSTAT=DELEGATED;DELEGATED-TO="mailto:gil@example.com";RSVP=TRUE:mailto:finn@example.com
ATTENDEE;CN="Gil Stand-in";DELEGATED-FROM="mailto:finn@example.com";RSVP=TRUE:mailto:gil@example.com
CLASS:PUBLIC
CREATED:20260210T080000Z
DESCRIPTION:Agenda follows.\n
DTEND;TZID="W. Europe Standard Time":20260305T110000
DTSTAMP:20260210T080000Z
DTSTART;TZID="W. Europe Standard Time":20260305T100000
LAST-MODIFIED:20260210T080000Z
LOCATION:Room 4
ORGANIZER;CN="Zoe Boss":mailto:zoe@example.com
PRIORITY:5
RRULE:FREQ=WEEKLY;BYDAY=TH
SEQUENCE:0
SUMMARY;LANGUAGE=de-de:Jour fixe
TRANSP:OPAQUE
UID:040000008200E00074C5B7101A82E00800000000B0C1F2A3D4E5DC01000000000000000010000000
X-ALT-DESC;FMTTYPE=text/html:<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 3.2//E
 N">\n<HTML>\n<HEAD>\n<META NAME="Generator" CONTENT="MS Exchange Server ve
 rsion 16.0">\n<TITLE></TITLE>\n</HEAD>\n<BODY>\n<P>Agenda follows.</P>\n</
 BODY>\n</HTML>
X-MICROSOFT-CDO-BUSYSTATUS:BUSY
X-MICROSOFT-CDO-IMPORTANCE:1
X-MICROSOFT-DISALLOW-COUNTER:FALSE
END:VEVENT
END:VCALENDAR
)")
                  .constData()),
         {QStringLiteral("Zoe Boss"), QStringLiteral("Finn Later"), QStringLiteral("Gil Stand-in")},
         {true, false, true},
         60,
         true,
         [=] {
             // The quoted zone name carries Berlin's rules, so meetings are Thursdays at 10:00
             // Berlin time. The attendee who delegated is expected absent and the delegate
             // present.
             return countDays([](const QDate& d) { return weekday(d, Qt::Thursday); }, QTime(10, 0),
                              berlin);
         }});

    // A rule no day matches: a series without meetings, said so.
    files.append({"Outlook 2016, the 30th of February",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN
VERSION:2.0
)") + windowsZone("W. Europe Standard Time") +
                        R"(BEGIN:VEVENT
DTSTART;TZID="W. Europe Standard Time":20260330T100000
DTEND;TZID="W. Europe Standard Time":20260330T110000
RRULE:FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=30
UID:040000008200E00074C5B7101A82E008000000001
SUMMARY:Leap review
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {},
                  {},
                  60,
                  true,
                  [] { return 0; },
                  1});

    // A Windows zone name with no VTIMEZONE in the file; an empty value with
    // a language.
    files.append(
        {"Exchange 2010",
         crlf(R"(BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:Microsoft Exchange Server 2010
VERSION:2.0
BEGIN:VEVENT
ORGANIZER;CN=Hal Host:MAILTO:hal@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN=Ida:MAILTO:ida@example.com
DESCRIPTION;LANGUAGE=en-US:
RRULE:FREQ=WEEKLY;INTERVAL=1;BYDAY=MO,WE;WKST=SU
SUMMARY;LANGUAGE=en-US:Planning
DTSTART;TZID=Eastern Standard Time:20260105T090000
DTEND;TZID=Eastern Standard Time:20260105T093000
UID:040000008200E00074C5B7101A82E00800000000C4D8E3B2
CLASS:
PRIORITY:5
DTSTAMP:20260102T150000Z
TRANSP:OPAQUE
STATUS:CONFIRMED
SEQUENCE:0
LOCATION;LANGUAGE=en-US:
X-MICROSOFT-CDO-APPT-SEQUENCE:0
X-MICROSOFT-CDO-INTENDEDSTATUS:BUSY
END:VEVENT
END:VCALENDAR
)"),
         {QStringLiteral("Hal Host"), QStringLiteral("Ida")},
         {true, true},
         30,
         true,
         [=] {
             // The series started before kNow. Every Monday and Wednesday at 09:00 New York time
             // inside the window counts, which is the rule the row expects the unknown zone name
             // to follow.
             return countDays(
                 [](const QDate& d) { return weekday(d, Qt::Monday) || weekday(d, Qt::Wednesday); },
                 QTime(9, 0), newYork);
         }});

    // A byte order mark, LF line ends, a single meeting.
    files.append({"Microsoft Teams",
                  "\xEF\xBB\xBF" + QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Microsoft Corporation//Outlook 16.0 MIMEDIR//EN
VERSION:2.0
METHOD:REQUEST
)") + windowsZone("Romance Standard Time") +
                      R"(BEGIN:VEVENT
ORGANIZER;CN="Jo Lead":mailto:jo@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE;CN="Kai":mailto:kai@example.com
DESCRIPTION;LANGUAGE=en-US:________________________________________________
 ________________________________\nMicrosoft Teams meeting\nJoin on your co
 mputer or mobile app\n
DTSTART;TZID=Romance Standard Time:20260402T150000
DTEND;TZID=Romance Standard Time:20260402T155000
UID:040000008200E00074C5B7101A82E00800000000A1B2C3D4
SUMMARY;LANGUAGE=en-US:Design review
X-MICROSOFT-SKYPETEAMSMEETINGURL:https://teams.example.com/l/meetup-join/19%3ameeting
X-MICROSOFT-ONLINEMEETINGINFORMATION:{"OnlineMeetingChannelId":null}
X-MICROSOFT-CDO-BUSYSTATUS:TENTATIVE
END:VEVENT
END:VCALENDAR
)",
                  {QStringLiteral("Jo Lead"), QStringLiteral("Kai")},
                  {true, true},
                  50,
                  false,
                  [] { return 1; }});

    // UTC stamps, a zone libical knows by name, every second week until a UTC end.
    files.append({"Zoom",
                  crlf(R"(BEGIN:VCALENDAR
PRODID:-//zoom.us//iCalendar Event//EN
VERSION:2.0
BEGIN:VEVENT
DTSTAMP:20260301T080000Z
DTSTART;TZID=America/Los_Angeles:20260309T080000
DTEND;TZID=America/Los_Angeles:20260309T084000
RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO;UNTIL=20260601T150000Z
SUMMARY:Customer call
UID:20260301T080000Z-85012345678@fe80:0:0:0:0:0:0:1
DESCRIPTION:Join Zoom Meeting\nhttps://zoom.example.com/j/85012345678\n
LOCATION:https://zoom.example.com/j/85012345678
BEGIN:VALARM
TRIGGER:-PT10M
ACTION:DISPLAY
DESCRIPTION:Reminder
END:VALARM
END:VEVENT
END:VCALENDAR
)"),
                  {},
                  {},
                  40,
                  true,
                  [] {
                      // A named zone with summer time, so the walk counts in Los Angeles local
                      // time and not at a fixed offset.
                      const QTimeZone la("America/Los_Angeles");
                      return countDays(
                          [](const QDate& d) {
                              // Every 14th day from the first Monday up to the UNTIL day. That
                              // last Monday is 84 days on, a multiple of 14, and 08:00 in Los
                              // Angeles then is exactly the UNTIL instant, so it counts. That
                              // gives seven meetings.
                              return d >= QDate(2026, 3, 9) && d <= QDate(2026, 6, 1) &&
                                     QDate(2026, 3, 9).daysTo(d) % 14 == 0;
                          },
                          QTime(8, 0), la);
                  }});

    // A daily series at 13:00 in Berlin, begun long before: every day of the year.
    files.append({"Apple Calendar",
                  (QByteArray(R"(BEGIN:VCALENDAR
METHOD:REQUEST
PRODID:-//Apple Inc.//macOS 14.2//EN
VERSION:2.0
CALSCALE:GREGORIAN
)") + kBerlin + R"(BEGIN:VEVENT
CREATED:20240110T101010Z
DESCRIPTION:
DTEND;TZID=Europe/Berlin:20240115T131500
DTSTAMP:20240110T101010Z
DTSTART;TZID=Europe/Berlin:20240115T130000
LAST-MODIFIED:20240110T101010Z
ORGANIZER;CN="Lou";EMAIL="lou@example.com":mailto:lou@example.com
ATTENDEE;CN="Mia";CUTYPE=INDIVIDUAL;EMAIL="mia@example.com";PARTSTAT=ACCEPT
 ED;ROLE=REQ-PARTICIPANT:mailto:mia@example.com
RRULE:FREQ=DAILY
SEQUENCE:0
SUMMARY:Daily check-in
TRANSP:OPAQUE
UID:6A1F2C3B-4D5E-6F70-8192-A3B4C5D6E7F8
URL;VALUE=URI:
X-APPLE-TRAVEL-ADVISORY-BEHAVIOR:AUTOMATIC
END:VEVENT
END:VCALENDAR
)"),
                  {QStringLiteral("Lou"), QStringLiteral("Mia")},
                  {true, true},
                  15,
                  true,
                  [=] {
                      // Every day counts. As traced in countDays, this gives 365 meetings: kNow's
                      // own day is in, and the day of yearEnd() is out.
                      return countDays([](const QDate&) { return true; }, QTime(13, 0), berlin);
                  }});

    // A mark an earlier libical wrote into the file; a floating EXDATE on a
    // series in a zone.
    files.append({"Thunderbird",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Mozilla.org/NONSGML Mozilla Calendar V1.1//EN
VERSION:2.0
METHOD:REQUEST
)") + kBerlin + R"(BEGIN:VEVENT
CREATED:20260220T090000Z
LAST-MODIFIED:20260220T090000Z
DTSTAMP:20260220T090000Z
UID:5b0e6a0c-2f4e-4c83-9a4e-0c7d0b1e2f3a
SUMMARY:Writers' circle
ORGANIZER;RSVP=TRUE;CN=Nia;PARTSTAT=ACCEPTED;ROLE=CHAIR:mailto:nia@example.com
ATTENDEE;RSVP=TRUE;CN=Oli;PARTSTAT=NEEDS-ACTION;ROLE=REQ-PARTICIPANT:mailto:oli@example.com
RRULE:FREQ=WEEKLY;COUNT=20;BYDAY=WE
EXDATE:20260311T090000
DTSTART;TZID=Europe/Berlin:20260304T090000
DTEND;TZID=Europe/Berlin:20260304T100000
DESCRIPTION:
X-LIC-ERROR;X-LIC-ERRORTYPE=VALUE-PARSE-ERROR:No value for LOCATION 
 property. Removing entire property:
SEQUENCE:0
X-MOZ-GENERATION:1
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Nia"), QStringLiteral("Oli")},
                  {true, true},
                  60,
                  true,
                  [] { return 19; }});

    // Two calendars in one file, as a mail program saves a thread: the
    // series, then the cancellation of one of its meetings.
    files.append({"Thunderbird, a saved thread",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//Mozilla.org/NONSGML Mozilla Calendar V1.1//EN
VERSION:2.0
METHOD:REQUEST
)") + kBerlin + R"(BEGIN:VEVENT
UID:thread-1
SUMMARY:Reading group
DTSTART;TZID=Europe/Berlin:20260304T180000
DTEND;TZID=Europe/Berlin:20260304T190000
RRULE:FREQ=WEEKLY;COUNT=10
ORGANIZER;CN=Nia:mailto:nia@example.com
END:VEVENT
END:VCALENDAR
BEGIN:VCALENDAR
PRODID:-//Mozilla.org/NONSGML Mozilla Calendar V1.1//EN
VERSION:2.0
METHOD:CANCEL
)" + kBerlin + R"(BEGIN:VEVENT
UID:thread-1
RECURRENCE-ID;TZID=Europe/Berlin:20260318T180000
SUMMARY:Reading group
DTSTART;TZID=Europe/Berlin:20260318T180000
DTEND;TZID=Europe/Berlin:20260318T190000
STATUS:CANCELLED
SEQUENCE:1
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Nia")},
                  {true},
                  60,
                  true,
                  [] { return 9; }});

    // A zone under the program's prefix; a description folded with two spaces.
    files.append({"Evolution",
                  crlf(R"(BEGIN:VCALENDAR
PRODID:-//Ximian//NONSGML Evolution Calendar//EN
VERSION:2.0
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:/freeassociation.sourceforge.net/Europe/Berlin
X-LIC-LOCATION:Europe/Berlin
BEGIN:DAYLIGHT
TZNAME:CEST
DTSTART:19700329T020000
TZOFFSETFROM:+0100
TZOFFSETTO:+0200
RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU
END:DAYLIGHT
BEGIN:STANDARD
TZNAME:CET
DTSTART:19701025T030000
TZOFFSETFROM:+0200
TZOFFSETTO:+0100
RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU
END:STANDARD
END:VTIMEZONE
BEGIN:VEVENT
UID:20260110T101010Z-4242-1000-1-7@host
DTSTAMP:20260110T101010Z
DTSTART;TZID=/freeassociation.sourceforge.net/Europe/Berlin:
 20260115T100000
DTEND;TZID=/freeassociation.sourceforge.net/Europe/Berlin:
 20260115T113000
RRULE;X-EVOLUTION-ENDDATE=20261215T090000Z:FREQ=MONTHLY;COUNT=12;BYMONTHDAY=15
SUMMARY:Monthly figures
DESCRIPTION:Bring the numbers for
  the quarter.
ORGANIZER;CN=Pia:MAILTO:pia@example.com
ATTENDEE;CUTYPE=INDIVIDUAL;ROLE=REQ-PARTICIPANT;PARTSTAT=DECLINED;RSVP=TRUE;
 CN=Quinn;LANGUAGE=en:MAILTO:quinn@example.com
X-EVOLUTION-CALDAV-HREF:https://dav.example.com/cal/4242.ics
END:VEVENT
END:VCALENDAR
)"),
                  {QStringLiteral("Pia"), QStringLiteral("Quinn")},
                  {true, false},
                  90,
                  true,
                  [=] {
                      // COUNT=12 monthly on the 15th, from a January start, ends on the 15th of
                      // December, which the day bound repeats. Inside the window that leaves March
                      // to December: ten meetings at 10:00 Berlin time.
                      return countDays(
                          [](const QDate& d) { return d.day() == 15 && d <= QDate(2026, 12, 15); },
                          QTime(10, 0), berlin);
                  }});

    // Its own name of the zone, quoted; one meeting moved twice, both versions
    // in the file; a group invited as one address.
    files.append({"Zimbra",
                  crlf(R"(BEGIN:VCALENDAR
X-WR-CALNAME:Calendar
PRODID:Zimbra-Calendar-Provider
VERSION:2.0
METHOD:REQUEST
BEGIN:VTIMEZONE
TZID:(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna
BEGIN:STANDARD
DTSTART:16010101T030000
TZOFFSETTO:+0100
TZOFFSETFROM:+0200
RRULE:FREQ=YEARLY;WKST=MO;INTERVAL=1;BYMONTH=10;BYDAY=-1SU
TZNAME:CET
END:STANDARD
BEGIN:DAYLIGHT
DTSTART:16010101T020000
TZOFFSETTO:+0200
TZOFFSETFROM:+0100
RRULE:FREQ=YEARLY;WKST=MO;INTERVAL=1;BYMONTH=3;BYDAY=-1SU
TZNAME:CEST
END:DAYLIGHT
END:VTIMEZONE
BEGIN:VEVENT
UID:6f5a1c2e-5b8d-4c3a-9a7e-7d7f5e2a1b0c
SUMMARY:Steering
ATTENDEE;CN=Sales Team;CUTYPE=GROUP;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:sales@example.com
ORGANIZER;CN=Rae:mailto:rae@example.com
DTSTART;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260305T140000
DTEND;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260305T150000
STATUS:CONFIRMED
CLASS:PUBLIC
X-MICROSOFT-CDO-ALLDAYEVENT:FALSE
X-MICROSOFT-CDO-INTENDEDSTATUS:BUSY
TRANSP:OPAQUE
RRULE:FREQ=WEEKLY;INTERVAL=1;BYDAY=TH
DTSTAMP:20260301T080000Z
SEQUENCE:0
END:VEVENT
BEGIN:VEVENT
UID:6f5a1c2e-5b8d-4c3a-9a7e-7d7f5e2a1b0c
RECURRENCE-ID;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260312T140000
SUMMARY:Steering
DTSTART;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260313T160000
DTEND;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260313T170000
SEQUENCE:2
END:VEVENT
BEGIN:VEVENT
UID:6f5a1c2e-5b8d-4c3a-9a7e-7d7f5e2a1b0c
RECURRENCE-ID;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260312T140000
SUMMARY:Steering
DTSTART;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260313T150000
DTEND;TZID="(GMT+01.00) Amsterdam / Berlin / Bern / Rome / Stockholm / Vienna":20260313T160000
SEQUENCE:1
END:VEVENT
END:VCALENDAR
)"),
                  {QStringLiteral("Rae"), QStringLiteral("Sales Team")},
                  {true, true},
                  60,
                  true,
                  [=] {
                      // The moved meeting replaces one Thursday rather than adding a meeting, so
                      // the count stays that of every Thursday at 14:00. The two versions of that
                      // one change are expected to produce the single note.
                      return countDays([](const QDate& d) { return weekday(d, Qt::Thursday); },
                                       QTime(14, 0), berlin);
                  },
                  1});

    // A series of dates as periods, in the program's own zone name.
    files.append({"Lotus Notes",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
X-LOTUS-CHARSET:UTF-8
VERSION:2.0
PRODID:-//Lotus Development Corporation//NONSGML Notes 9.0.1//EN_C
METHOD:REQUEST
)") + kEastern + R"(BEGIN:VEVENT
DTSTART;TZID="Eastern":20260406T100000
DTEND;TZID="Eastern":20260406T110000
TRANSP:OPAQUE
RDATE;VALUE=PERIOD;TZID="Eastern":20260406T100000/20260406T110000
 ,20260413T100000/20260413T110000,20260420T100000/20260420T110000
DTSTAMP:20260301T120000Z
SEQUENCE:0
ATTENDEE;ROLE=CHAIR;PARTSTAT=ACCEPTED;CN="Sam Chair/Example":mailto:sam@example.com
ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:tia@example.com
CLASS:PUBLIC
SUMMARY:Budget round
ORGANIZER;CN="Sam Chair/Example":mailto:sam@example.com
UID:E88157FE01BE8A5C85256FDB006EBCC3-Lotus_Notes_Generated
X-LOTUS-BROADCAST:FALSE
X-LOTUS-UPDATE-SEQ:1
X-LOTUS-APPTTYPE:3
X-LOTUS-NOTICETYPE:I
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Sam Chair/Example"), QStringLiteral("tia@example.com")},
                  {true, true},
                  60,
                  true,
                  [] { return 3; }});

    // A length as a duration, working days with a count.
    files.append({"KOrganizer",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//K Desktop Environment//NONSGML libkcal 4.3//EN
VERSION:2.0
X-KDE-ICAL-IMPLEMENTATION-VERSION:1.0
)") + kBerlin + R"(BEGIN:VEVENT
DTSTAMP:20260225T100000Z
ORGANIZER;CN=Uma:MAILTO:uma@example.com
ATTENDEE;CN=Vic;RSVP=TRUE;PARTSTAT=TENTATIVE;ROLE=OPT-PARTICIPANT;CUTYPE=INDIVIDUAL:MAILTO:vic@example.com
CREATED:20260225T100000Z
UID:KOrganizer-1804289383.846
SEQUENCE:0
LAST-MODIFIED:20260225T100000Z
SUMMARY:Stand-up
RRULE:FREQ=DAILY;COUNT=30;BYDAY=MO,TU,WE,TH,FR
DTSTART;TZID=Europe/Berlin:20260302T091500
DURATION:PT15M
TRANSP:OPAQUE
X-KDE-KCALCORE-ENABLED:TRUE
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Uma"), QStringLiteral("Vic")},
                  {true, true},
                  15,
                  true,
                  [] { return 30; }});

    // A daily series begun decades ago: walked from the year's start, not from 1999.
    files.append({"KOrganizer, since 1999",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
PRODID:-//K Desktop Environment//NONSGML libkcal 3.5//EN
VERSION:2.0
)") + kBerlin + R"(BEGIN:VEVENT
DTSTAMP:19990104T070000Z
UID:libkcal-1999-0104
SUMMARY:Morning round
RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR
DTSTART;TZID=Europe/Berlin:19990104T080000
DTEND;TZID=Europe/Berlin:19990104T081000
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {},
                  {},
                  10,
                  true,
                  [=] {
                      // Qt numbers Monday 1 to Sunday 7, so <= Friday keeps Monday to Friday.
                      return countDays([](const QDate& d) { return d.dayOfWeek() <= Qt::Friday; },
                                       QTime(8, 0), berlin);
                  }});

    // Dates without a rule: the start is the first meeting. A name with an
    // encoded line break.
    files.append({"DAVx5",
                  crlf(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:DAVx5/4.3.14-ose ical4j/3.2.14 (at.bitfire.davdroid)
BEGIN:VEVENT
DTSTAMP:20260301T070000Z
UID:6c7d2b1a-ab12-4cde-9f01-23456789abcd
SUMMARY:Clinic rota
DTSTART:20260316T100000Z
DTEND:20260316T110000Z
RDATE:20260323T100000Z,20260330T100000Z
ORGANIZER:mailto:wes@example.com
ATTENDEE;CN="Dana^nSales";PARTSTAT=ACCEPTED:mailto:dana@example.com
END:VEVENT
END:VCALENDAR
)"),
                  {QStringLiteral("wes@example.com"), QStringLiteral("Dana Sales")},
                  {true, true},
                  60,
                  true,
                  [] { return 3; }});

    // One changed meeting of a series the file does not hold.
    files.append({"SabreDAV",
                  crlf((QByteArray(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Sabre//Sabre VObject 4.5.4//EN
CALSCALE:GREGORIAN
METHOD:REQUEST
)") + kBerlin + R"(BEGIN:VEVENT
UID:sabre-series-77
DTSTAMP:20260301T070000Z
RECURRENCE-ID;TZID=Europe/Berlin:20260318T100000
DTSTART;TZID=Europe/Berlin:20260319T110000
DTEND;TZID=Europe/Berlin:20260319T120000
SEQUENCE:3
SUMMARY:Quarterly (moved)
ORGANIZER;SCHEDULE-STATUS=1.1;CN=Xia:mailto:xia@example.com
ATTENDEE;CN=Yan;PARTSTAT=NEEDS-ACTION;ROLE=REQ-PARTICIPANT;RSVP=TRUE:mailto:yan@example.com
END:VEVENT
END:VCALENDAR
)")
                           .constData()),
                  {QStringLiteral("Xia"), QStringLiteral("Yan")},
                  {true, true},
                  60,
                  false,
                  [] { return 1; }});

    // Across the night the clocks go back: three hours between the instants.
    files.append({"khal",
                  QByteArray(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//PIMUTILS.ORG//NONSGML khal / icalendar //EN
BEGIN:VEVENT
SUMMARY:Night shift handover
DTSTART;TZID=Europe/Berlin:20261025T013000
DTEND;TZID=Europe/Berlin:20261025T033000
DTSTAMP:20260301T070000Z
UID:QWERTZ1234567890@khal
END:VEVENT
END:VCALENDAR
)"),
                  {},
                  {},
                  180,
                  false,
                  [] { return 1; }});

    // The end in UTC, the start in a zone: an hour between the instants.
    files.append({"Etar",
                  crlf(R"(BEGIN:VCALENDAR
VERSION:2.0
PRODID:ical4android (ws.xsoh.etar)
BEGIN:VEVENT
DTSTAMP:20260301T070000Z
UID:etar-1234@example.com
SUMMARY:Lunch talk
DTSTART;TZID=Europe/London:20260705T130000
DTEND:20260705T130000Z
ORGANIZER;CN=Zed:mailto:zed@example.com
END:VEVENT
END:VCALENDAR
)"),
                  {QStringLiteral("Zed")},
                  {true},
                  60,
                  false,
                  [] { return 1; }});
    // Three of these entries repeat nothing, and the moved one's series is missing, so recurring
    // is false. The night entry's 180 minutes run from 01:30 summer time (23:30 UTC) to 03:30
    // standard time (02:30 UTC). The last entry's 13:00 in London in summer is 12:00 UTC, one hour
    // before its UTC end.
    return files;
}

// The number is formatted in the default locale, which init() sets to the system's, so typed rates
// carry the separators a user of that locale would type.
QString rateText(double rate)
{
    return NumberFormat::formatGeneral(rate, QLocale());
}

} // namespace

// Each private slot is one test. The first group reads and imports invitations, the middle group
// covers the rate card and roles, and the last covers the history store. QTest calls init() before
// each slot.
class InvitationTest : public QObject
{
    Q_OBJECT
private slots:
    // Resets the default locale before every test, so a test that changes it cannot leak into the
    // next.
    void init() { QLocale::setDefault(QLocale::system()); }

    void importsCalendarExports_data();
    void importsCalendarExports();
    void severalEventsLetTheUserPick();
    void readsWhatCalendarProgramsWrite_data();
    void readsWhatCalendarProgramsWrite();
    void attendeeBoundLeavesOutTheOrganizer();
    void unknownZonesAreNamed_data();
    void unknownZonesAreNamed();
    void reviewSaysWhatItReads();
    void refusesBadInvitations_data();
    void refusesBadInvitations();
    void longReadCanBeCancelled();
    void missingReaderIsNamed();
    void rememberedRolesPriceTheImport();

    void rolesTakeTheCardsRates();
    void rolesSurviveSaveAndAnOlderReader();
    void filesWithoutRolesAreWrittenAsBefore();
    void cardKeepsExactRatesWithoutHistory();
    void heldCardIsReadOnceFree();
    void cardDialogReadsTheUsersNumbers();
    void hiddenCostsShowRoles();
    void reviewStartsFromTheFileAndTheCard_data();
    void reviewStartsFromTheFileAndTheCard();

    void historyUpgradeKeepsRuns();
    void historySumsPlannedAgainstActual();

private:
    // Starts the program at kNow, imports `ics` and returns the review.
    InvitationDialog* import(AppFixture& f, const QByteArray& ics);
};

// Returns null when the read ends without a review, as with a refused file, or when it does not
// end within 30 seconds. Callers test for null before they use the dialog.
InvitationDialog* InvitationTest::import(AppFixture& f, const QByteArray& ics)
{
    f.writeFile(QStringLiteral("invite.ics"), ics);
    // The fixture answers the next file dialog with this name, so the action opens the file just
    // written.
    f.prompts.fileNames = QStringList{f.path(QStringLiteral("invite.ics"))};
    Find::action(f.form, "importInvitationAction")->trigger();
    // The file is read on the reader's thread; its end comes as an event.
    if (!QTest::qWaitFor([&] { return !f.form->readingInvitation(); }, 30000))
        return nullptr;
    // The review is looked up as a child of the main window; none is there when the read ended in
    // an error or was cancelled.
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
    // The two EXDATE Mondays; countDays leaves them out as the file does.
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
                   // (day - 1) / 7 == 1 picks days 8 to 14, the second time a weekday occurs in
                   // its month. Day 8 gives 1, and day 15 gives 2.
                   return d.dayOfWeek() == Qt::Tuesday && (d.day() - 1) / 7 == 1;
               },
               QTime(14, 0), berlin);
    QTest::newRow("daily in a zone named only")
        << dailyInNewYork() << QStringList{QStringLiteral("Gus")} << QList<bool>{true} << 30 << true
        << 5;
    // No rule, so the one meeting counts and recurring is false; there is no attendee to list.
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
    // Two roles with Engineer as the default role, so everyone new to the card comes in at 85.37,
    // and the expected sums are multiples of that rate.
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}, {QStringLiteral("Manager"), 110}},
                          QStringLiteral("Engineer"));
    InvitationDialog* review = import(f, ics);
    QVERIFY2(review, qPrintable(f.prompts.texts().join(QLatin1Char('\n'))));
    QCOMPARE(review->event().minutes, minutes);
    QCOMPARE(review->event().recurring, recurring);
    QCOMPARE(int(review->event().yearStarts.size()), meetings);
    // The review shows one row per expected name before anything is added.
    QCOMPARE(review->table->model()->rowCount(), int(names.size()));
    // Nothing is added before the review is done.
    QCOMPARE(m.attendees().rowCount(), 0);
    review->addButton->click();

    AttendeeList& a = m.attendees();
    QCOMPARE(a.rowCount(), int(names.size()));
    // The list is ordered by name here so that it can be walked in the order of the sorted copy
    // below.
    a.setIndexName(QStringLiteral("DS1Name"));
    QStringList sorted = names;
    sorted.sort();
    double perHour = 0;
    int presentCount = 0;
    a.first();
    for (const QString& name : std::as_const(sorted)) {
        QCOMPARE(a.value(QStringLiteral("Name")).toString(), name);
        // Presence is looked up at the name's position in the unsorted list, which is the order of
        // present.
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
    const QString text = Find::widget<PlanPanel>(w, "agendaPage/plan")->text();
    QVERIFY(Find::widget<PlanPanel>(w, "agendaPage/plan")->isVisibleTo(Find::widget<AgendaPage>(w, "agendaPage")));
    QCOMPARE(QAccessible::queryAccessibleInterface(Find::widget<PlanPanel>(w, "agendaPage/plan"))->text(QAccessible::Name),
             text);
    // One meeting costs the present attendees' hourly sum times its length in hours. For the
    // weekly row that is 3 × 85.37 × 60 / 60 = 256.11.
    QVERIFY2(text.contains(format.costText(perHour * minutes / 60.0)), qPrintable(text));
    if (recurring) {
        // Person-hours over the year. They are whole in the weekly and monthly rows; the daily row
        // gives 5 × 1 × 30 / 60 = 2.5, so one decimal is shown.
        const double hours = meetings * presentCount * minutes / 60.0;
        QVERIFY2(text.contains(format.costText(meetings * perHour * minutes / 60.0)),
                 qPrintable(text));
        // The trailing space stops a match inside a longer number.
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
    // Switching the event refills the table with the second event's two attendees.
    review->eventBox->setCurrentIndex(1);
    QCOMPARE(review->table->model()->rowCount(), 2);
    review->addButton->click();
    QCOMPARE(w.meeting().attendees().rowCount(), 2);
    QCOMPARE(w.meeting().plan().title, QStringLiteral("Retro"));
    QCOMPARE(w.meeting().plan().minutes, 15);
    // Save As proposes the meeting's name.
    f.prompts.fileNames = QStringList{QString()};
    Find::action(w, "saveAsAction")->trigger();
    // The proposed name is the chosen event's summary with the program's file extension.
    QCOMPARE(f.prompts.dialogs.last().dialog.initialName, QStringLiteral("Retro.kq"));
}

void InvitationTest::readsWhatCalendarProgramsWrite_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QByteArray>("zone");
    const QVector<ProgramFile> files = programFiles();
    // Each program's file is read in four zones. Kolkata's +5:30 and lack of summer time test an
    // offset that is not a whole hour.
    for (int i = 0; i < files.size(); ++i)
        for (const char* zone : {"UTC", "Europe/Berlin", "America/New_York", "Asia/Kolkata"})
            QTest::addRow("%s, %s", files[i].program, zone) << i << QByteArray(zone);
}

void InvitationTest::readsWhatCalendarProgramsWrite()
{
    QFETCH(int, file);
    QFETCH(QByteArray, zone);
    // Set before anything else, so both the parse and the expected counts see the same local zone.
    const LocalZone here(zone);
    // The list is built again after the zone is set, and its lambdas count in that zone.
    const ProgramFile f = programFiles()[file];
    Invitation invitation;
    // A failed read throws CorvaloError. Catching it turns the message into a test failure instead
    // of an exception leaving the slot.
    try {
        invitation = Invitation::parse(f.ics, kNow, QStringLiteral("invite.ics"));
    } catch (const CorvaloError& e) {
        QFAIL(qPrintable(e.message()));
    }
    // Even the file with two calendars for one series is expected to give a single event.
    QCOMPARE(invitation.events.size(), 1);
    const Invitation::Event& e = invitation.events.first();
    QStringList names;
    QList<bool> present;
    for (const Invitation::Attendee& a : e.attendees) {
        names << a.name;
        present << a.present;
    }
    QCOMPARE(names, f.names);
    QCOMPARE(present, f.present);
    QCOMPARE(e.minutes, f.minutes);
    QCOMPARE(e.recurring, f.recurring);
    QCOMPARE(int(e.yearStarts.size()), f.meetings());
    // The meeting starts are expected in ascending order.
    QVERIFY(std::is_sorted(e.yearStarts.begin(), e.yearStarts.end()));
    QVERIFY2(e.notes.size() == f.notes, qPrintable(e.notes.join(QLatin1Char('\n'))));
}

void InvitationTest::attendeeBoundLeavesOutTheOrganizer()
{
    // Exactly MaxAttendees ATTENDEE lines, the most allowed; the refusal row with one more line
    // must fail.
    QByteArray ics = withAttendees(Invitation::MaxAttendees);
    // The organizer is added before SUMMARY, and so inside the event.
    ics.insert(ics.indexOf("SUMMARY"), "ORGANIZER;CN=Boss:mailto:boss@example.com\r\n");
    const Invitation invitation = Invitation::parse(ics, kNow, QStringLiteral("invite.ics"));
    // The organizer is listed in addition to the attendees, so the bound counts ATTENDEE lines
    // only.
    QCOMPARE(int(invitation.events.first().attendees.size()), Invitation::MaxAttendees + 1);
}

void InvitationTest::unknownZonesAreNamed_data()
{
    QTest::addColumn<QString>("zone");
    // A name no database and no line of the file defines.
    QTest::newRow("a name of the program's own") << QStringLiteral("Customized Time Zone 7");
    // A path out of the zone folder to a FIFO, on which libical would wait for good.
    QTest::newRow("a path to a FIFO") << QStringLiteral("../../../../../../../../../..") +
                                             QDir::tempPath() +
                                             QStringLiteral("/corvalo-zone-fifo");
}

void InvitationTest::unknownZonesAreNamed()
{
    QFETCH(QString, zone);
    // The FIFO exists during every row, so the path row has something to reach.
    const QByteArray fifo =
        QFile::encodeName(QDir::tempPath() + QStringLiteral("/corvalo-zone-fifo"));
    ::unlink(fifo.constData());
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Neither in the file nor in any database: local time, and the review says so.
    const QByteArray tzid = zone.toUtf8();
    Invitation invitation;
    try {
        invitation = Invitation::parse(
            crlf(("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:u\nDTSTART;TZID=" + tzid +
                  ":20260310T090000\nDTEND;TZID=" + tzid +
                  ":20260310T100000\nSUMMARY:Odd\nEND:VEVENT\nEND:VCALENDAR\n")
                     .constData()),
            kNow, QStringLiteral("invite.ics"));
    } catch (const CorvaloError& e) {
        ::unlink(fifo.constData());
        QFAIL(qPrintable(e.message()));
    }
    ::unlink(fifo.constData());
    const Invitation::Event& e = invitation.events.first();
    // With no usable zone, 09:00 is read as local time in the process's zone and only then turned
    // into UTC.
    QCOMPARE(e.start, QDateTime(QDate(2026, 3, 10), QTime(9, 0)).toUTC());
    QCOMPARE(e.minutes, 60);
    QCOMPARE(e.notes.size(), 1);
    // The note quotes the unknown zone name exactly as the file gave it.
    QVERIFY2(e.notes.first().contains(QLatin1Char('"') + zone + QLatin1Char('"')),
             qPrintable(e.notes.first()));
}

void InvitationTest::reviewSaysWhatItReads()
{
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    const QVector<ProgramFile> files = programFiles();
    // The entry with the group attendee and the twice-moved meeting, found by its label.
    const auto zimbra = std::find_if(files.begin(), files.end(), [](const ProgramFile& p) {
        return QByteArray(p.program) == "Zimbra";
    });
    InvitationDialog* review = import(f, zimbra->ics);
    QVERIFY(review);

    // What a screen reader finds in the review: the note, the figures, the hint.
    const auto readable = [&] {
        QStringList texts;
        QVector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(review)};
        while (!pending.isEmpty()) {
            // takeLast makes the walk depth first. An invisible node is skipped together with its
            // whole subtree, because its children are never queued.
            QAccessibleInterface* i = pending.takeLast();
            if (!i || i->state().invisible)
                continue;
            texts << i->text(QAccessible::Name);
            for (int c = 0; c < i->childCount(); ++c)
                pending.append(i->child(c));
        }
        return texts.join(QLatin1Char('\n'));
    };
    const int meetings = int(review->event().yearStarts.size());
    QString tree = readable();
    QVERIFY2(tree.contains(QStringLiteral("\"Sales Team\"")), qPrintable(tree));
    // The year's meeting count, followed by a space so it is not matched inside a longer number.
    QVERIFY2(tree.contains(QLocale().toString(meetings) + QLatin1Char(' ')), qPrintable(tree));
    // No role has a cost yet, so the no-costs label is visible and must reach a screen reader.
    QVERIFY2(tree.contains(review->noCostsLabel->text()), qPrintable(tree));
    QVERIFY(review->rateCardButton->isVisibleTo(review));
    // The check box alone in the Present column: no editor, and no lone cell
    // marked beside it; the current row is marked whole.
    const QAbstractItemModel* rows = review->table->model();
    // The Present column is toggled through its check box only, so no editor may open there.
    QVERIFY(!(rows->flags(rows->index(0, InvitationDialog::PresentColumn)) & Qt::ItemIsEditable));
    review->table->setFocus();
    // The current cell is put in the Present column of the first row before the view is grabbed.
    review->table->setCurrentIndex(rows->index(0, InvitationDialog::PresentColumn));
    const QImage shown = review->table->viewport()->grab().toImage();
    const auto middleOfText = [&](int row) {
        const QRect cell = review->table->visualRect(rows->index(row, 0));
        // A pixel three quarters of the way across the first column, at mid height.
        return shown.pixel(cell.right() - cell.width() / 4, cell.center().y());
    };
    // The two rows must look alike at that point in the grabbed image.
    QCOMPARE(middleOfText(0), middleOfText(1));

    // The hint opens the rate card; once the roles have costs, the plan has them.
    review->rateCardButton->click();
    auto* card = w.findChild<RateCardDialog*>();
    QVERIFY(card);
    QVERIFY(card->isVisible());
    // The card is changed directly, while the review is still open. The review must follow the
    // change: the hint hides and costs appear.
    w.meeting().rateCard().setRoles({{QStringLiteral("Engineer"), 100}},
                                    QStringLiteral("Engineer"));
    QVERIFY(!review->noCostsLabel->isVisibleTo(review));
    QVERIFY(!review->rateCardButton->isVisibleTo(review));
    // Rae and the group come, one hour a week at 100 each.
    tree = readable();
    // The year costs meetings × 2 present × 100 × 1 hour.
    QVERIFY2(tree.contains(w.meeting().costFormat().costText(meetings * 200.0)), qPrintable(tree));
}

void InvitationTest::refusesBadInvitations_data()
{
    QTest::addColumn<QByteArray>("ics");
    QTest::addColumn<QString>("reason");
    // Text with no calendar structure at all.
    QTest::newRow("not a calendar")
        << QByteArray("hello, this is no invitation\r\n") << QStringLiteral("not a calendar file");
    // DTSTART has too few digits; the message names the line and the meeting's summary.
    QTest::newRow("damaged start")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:2026031\nSUMMARY:X\n"
                "END:VEVENT\nEND:VCALENDAR\n")
        << QStringLiteral("DTSTART line of the meeting \"X\"");
    QTest::newRow("empty attendee")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:20260310T090000Z\n"
                "ATTENDEE:\nSUMMARY:Crew\nEND:VEVENT\nEND:VCALENDAR\n")
        << QStringLiteral("ATTENDEE line of the meeting \"Crew\"");
    // Minute frequency is refused by name, whatever days the rule would pick.
    QTest::newRow("every minute of 29 February")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:20260310T090000Z\n"
                "RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=29\nSUMMARY:Leap\nEND:VEVENT\n"
                "END:VCALENDAR\n")
        << QStringLiteral("\"Leap\" repeats by the second, or by the minute");
    // COUNT=9 keeps this minutely rule short, yet it is refused just the same.
    QTest::newRow("every minute of the last Sunday")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:20260302T090000Z\n"
                "RRULE:FREQ=MINUTELY;COUNT=9;BYDAY=-1SU\nSUMMARY:Late\nEND:VEVENT\n"
                "END:VCALENDAR\n")
        << QStringLiteral("\"Late\" repeats by the second, or by the minute");
    // The message is only expected to name the RRULE property.
    QTest::newRow("unreadable rule")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:x\nDTSTART:20260310T090000Z\n"
                "RRULE:FREQ=SOMETIMES\nSUMMARY:Crew\nEND:VEVENT\nEND:VCALENDAR\n")
        << QStringLiteral("RRULE");
    {
        // 140,000 components inside one another and one bad line: 2.8 MB.
        QByteArray deep = "BEGIN:VCALENDAR\r\n";
        // 70,000 BEGIN:X lines nested one inside another, then one bad line, then 70,000 END:X
        // lines; the refusal must name the nesting.
        for (int i = 0; i < 70000; ++i)
            deep += "BEGIN:X\r\n";
        deep += "DTSTART:bad\r\n";
        for (int i = 0; i < 70000; ++i)
            deep += "END:X\r\n";
        QTest::newRow("nested components") << deep + "END:VCALENDAR\r\n"
                                           << QStringLiteral("nested");
    }
    {
        // 300 events of 9,999 meetings a minute apart: 28 KB.
        QByteArray many = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        // 300 events of 9,999 meetings each make 2,999,700 meetings. The refusal must be about the
        // events together.
        for (int i = 0; i < 300; ++i)
            many += "BEGIN:VEVENT\r\nUID:m" + QByteArray::number(i) +
                    "\r\nDTSTART:20260302T090000Z\r\nRRULE:FREQ=MINUTELY;COUNT=9999\r\n"
                    "END:VEVENT\r\n";
        QTest::newRow("meetings of all events") << many + "END:VCALENDAR\r\n"
                                                << QStringLiteral("together");
        QByteArray events = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
        // The <= makes MaxEvents + 1 events, one more than allowed.
        for (int i = 0; i <= Invitation::MaxEvents; ++i)
            events += "BEGIN:VEVENT\r\nUID:e" + QByteArray::number(i) +
                      "\r\nDTSTART:20260302T090000Z\r\nEND:VEVENT\r\n";
        QTest::newRow("too many events") << events + "END:VCALENDAR\r\n"
                                         << QStringLiteral("events");
    }
    {
        // One unfolded line of 300 KB, folded as the standard asks.
        QByteArray description = "DESCRIPTION:";
        // 300 × 1024 / 74 = 4,151 chunks of 74 characters. Unfolded, the value is 4,151 × 74 + 1 =
        // 307,175 characters on one line.
        for (int i = 0; i < 300 * 1024 / 74; ++i)
            description += QByteArray(74, 'x') + "\r\n ";
        QByteArray ics = noAttendees();
        // Inserted before SUMMARY so that the description lies inside the event.
        ics.insert(ics.indexOf("SUMMARY"), description + "x\r\n");
        QTest::newRow("long line") << ics << QStringLiteral("(DESCRIPTION) is longer than");
    }
    // A calendar holding only a to-do and no event.
    QTest::newRow("no meeting")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VTODO\nUID:t\nSUMMARY:Todo\nEND:VTODO\n"
                "END:VCALENDAR\n")
        << QStringLiteral("holds no meeting");
    // One more ATTENDEE than allowed, with no organizer in the file.
    QTest::newRow("too many attendees")
        << withAttendees(Invitation::MaxAttendees + 1) << QStringLiteral("attendees");
    // A minute-long meeting repeated every minute without end, refused by its number of meetings.
    QTest::newRow("too many meetings")
        << crlf("BEGIN:VCALENDAR\nVERSION:2.0\nBEGIN:VEVENT\nUID:m\nDTSTART:20260302T090000Z\n"
                "DTEND:20260302T090100Z\nRRULE:FREQ=MINUTELY\nSUMMARY:Ping\nEND:VEVENT\n"
                "END:VCALENDAR\n")
        << QStringLiteral("recurs more than");
    // The value alone is MaxBytes long, so the file with its other lines is larger than the limit.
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
    // An attendee already in the meeting, which must still be there, alone, after the refusal.
    addRow(w.meeting().attendees(), {QStringLiteral("Kim"), 50, true});
    QVERIFY(!import(f, ics));
    // One message, and the meeting as it was.
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY2(f.prompts.errors().first().contains(reason), qPrintable(f.prompts.errors().first()));
    QCOMPARE(w.meeting().attendees().rowCount(), 1);
    QVERIFY(!w.meeting().hasPlan());
    // The window answers after the refusal: the next import goes through.
    f.prompts.clear();
    QVERIFY(import(f, noAttendees()));
}

// Without the calendar reader's plugin the import says what is missing and
// changes nothing; the plugin back, the same text is read.
void InvitationTest::missingReaderIsNamed()
{
    const QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:m1\r\n"
                           "DTSTART:20260302T090000Z\r\nDTEND:20260302T093000Z\r\n"
                           "SUMMARY:Standup\r\nATTENDEE;CN=Kim:mailto:kim@example.org\r\n"
                           "END:VEVENT\r\nEND:VCALENDAR\r\n";
    const QString missing = QStringLiteral(
        "Importing invitations is not available: the part of Corvalo that provides it "
        "(libcorvalo_ical.so) is missing or cannot be loaded. Installing Corvalo again brings it "
        "back.");
    // An empty folder as the only place plugins are looked for, so the reader's library cannot be
    // found.
    QTemporaryDir empty;
    Plugins::setFolders({empty.path()});
    // Puts back the default plugin folders on every exit from the slot, including a QFAIL.
    auto restore = qScopeGuard([] { Plugins::setFolders({}); });
    try {
        Invitation::parse(ics, kNow, QStringLiteral("invite.ics"));
        QFAIL("read without the reader");
    } catch (const CorvaloError& e) {
        // The whole message is compared, not a part of it.
        QCOMPARE(e.message(), missing);
    }

    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50, true});
    f.writeFile(QStringLiteral("invite.ics"), ics);
    f.prompts.fileNames = QStringList{f.path(QStringLiteral("invite.ics"))};
    Find::action(w, "importInvitationAction")->trigger();
    // Even a failed read ends through the background reading, so the test waits for it.
    QVERIFY(QTest::qWaitFor([&] { return !w.readingInvitation(); }, 10000));
    // The one error shown is exactly the missing-reader message.
    QCOMPARE(f.prompts.errors(), QStringList{missing});
    QVERIFY(!w.findChild<InvitationDialog*>());
    QCOMPARE(w.meeting().attendees().rowCount(), 1);

    // Restored by hand here so that the read below finds the library; the guard repeats the call
    // at the end.
    Plugins::setFolders({});
    const Invitation read = Invitation::parse(ics, kNow, QStringLiteral("invite.ics"));
    QCOMPARE(read.events.size(), 1);
    QCOMPARE(read.events.first().summary, QStringLiteral("Standup"));
}

void InvitationTest::longReadCanBeCancelled()
{
    // Within every bound, yet libical searches years for each rule's next day.
    QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n";
    // Each of the MaxEvents events has a rule that needs both a leap day and a Monday. The file
    // stays within every bound, but its meetings are slow to find.
    for (int i = 0; i < Invitation::MaxEvents; ++i)
        ics += "BEGIN:VEVENT\r\nUID:s" + QByteArray::number(i) +
               "\r\nDTSTART:20260302T090000Z\r\nRRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;"
               "BYDAY=MO\r\nSUMMARY:Leap Monday\r\nEND:VEVENT\r\n";
    ics += "END:VCALENDAR\r\n";
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Kim"), 50, true});
    f.writeFile(QStringLiteral("slow.ics"), ics);
    f.prompts.fileNames = QStringList{f.path(QStringLiteral("slow.ics"))};
    Find::action(w, "importInvitationAction")->trigger();
    // The read runs in the background, so the window reports reading as soon as the action
    // returns.
    QVERIFY(w.readingInvitation());
    QVERIFY(QTest::qWaitFor(
        [&] {
            auto* shown = w.findChild<QProgressDialog*>(QStringLiteral("invitationProgress"));
            return shown && shown->isVisible();
        },
        10000));
    QProgressDialog* reading = Find::widget<QProgressDialog>(w, "invitationProgress");

    // The window answers meanwhile: a second import waits for the first.
    f.prompts.fileNames = QStringList{f.path(QStringLiteral("slow.ics"))};
    // Triggered again while the first read runs. The check below expects no second progress
    // dialog.
    Find::action(w, "importInvitationAction")->trigger();
    QCOMPARE(w.findChildren<QProgressDialog*>().size(), 1);
    // A screen reader finds what is read and how to stop it.
    QAccessibleInterface* progress = QAccessible::queryAccessibleInterface(reading);
    // The progress dialog's accessible name says what is being read.
    QCOMPARE(progress->text(QAccessible::Name), QStringLiteral("Reading the invitation"));
    QStringList names;
    for (int c = 0; c < progress->childCount(); ++c)
        names << progress->child(c)->text(QAccessible::Name);
    // The file name shows among the dialog's children, so a screen reader can tell which file is
    // being read.
    QVERIFY2(names.join(QLatin1Char('|')).contains(QStringLiteral("slow.ics")),
             qPrintable(names.join(QLatin1Char('|'))));
    QVERIFY2(names.contains(QStringLiteral("Cancel")), qPrintable(names.join(QLatin1Char('|'))));

    // Escape cancels: the read ends soon, nothing is said, nothing changes.
    QTest::keyClick(reading, Qt::Key_Escape);
    QVERIFY(QTest::qWaitFor([&] { return !w.readingInvitation(); }, 10000));
    QVERIFY(!w.findChild<InvitationDialog*>());
    // A cancelled read is not an error, so no message is shown.
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(w.meeting().attendees().rowCount(), 1);
    QVERIFY(!w.meeting().hasPlan());
    // And the next import reads.
    QVERIFY(import(f, noAttendees()));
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
    // Row 0 is the chair, the first person in the invitation.
    review->setRole(0, QStringLiteral("Manager")); // Ann
    review->addButton->click();
    // The address is stored with the chosen role, and the test expects the lookup to ignore the
    // case of the address.
    QCOMPARE(m.rateCard().roleForAddress(QStringLiteral("ANN@example.com")),
             QStringLiteral("Manager"));

    // The next invitation with Ann prices her as chosen, before anything is added.
    m.attendees().removeAllRows();
    review = import(f, weeklyWithExceptions());
    QVERIFY(review);
    // The remembered role is in the review before anything is added.
    QCOMPARE(review->table->model()->index(0, InvitationDialog::RoleColumn).data().toString(),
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
    // No default role, so rows added without a rate have none.
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 85.37}}, QString());
    addRow(a, {QStringLiteral("Lea"), QVariant(), true});
    addRow(a, {QStringLiteral("Max"), QVariant(), true});
    // A role typed where the hourly cost goes, in any case.
    a.first();
    a.edit();
    // A role name typed in the Rate field in lower case is taken as the role.
    a.setText(a.fieldIndex(QStringLiteral("Rate")), QStringLiteral("engineer"));
    a.submit();
    a.next();
    a.edit();
    // A number typed in the Rate field is a rate of the row's own.
    a.setText(a.fieldIndex(QStringLiteral("Rate")), rateText(40.5));
    a.submit();
    a.first();
    QCOMPARE(a.role(), QStringLiteral("Engineer"));
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 85.37);
    // Text that is neither is refused, and says so.
    a.edit();
    // Text that is neither a role nor a number throws.
    QVERIFY_THROWS_EXCEPTION(
        CorvaloError, a.setText(a.fieldIndex(QStringLiteral("Rate")), QStringLiteral("Astronaut")));
    // Throws away the edit that failed.
    a.revert();

    // The card changes: the role's rows follow, typed rates stay.
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 90.12}}, QString());
    // The role's row follows the new rate while the typed rate stays: 90.12 + 40.5 = 130.62.
    QCOMPARE(double(a.presentCostPerHour()), 90.12 + 40.5);
    a.first();
    QCOMPARE(a.value(QStringLiteral("Rate")).toDouble(), 90.12);
    // A cost typed over the role's is the row's own from then on.
    a.edit();
    a.setText(a.fieldIndex(QStringLiteral("Rate")), rateText(70));
    a.submit();
    // Typing a number clears the row's role.
    QCOMPARE(a.role(), QString());
    m.rateCard().setRoles({{QStringLiteral("Engineer"), 95}}, QString());
    // The row typed over no longer follows the card: 70 + 40.5 = 110.5.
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
    a.submit();
    // A typed rate with no role, and absent, so the row is written without one.
    addRow(a, {QStringLiteral("Ola"), 123.45, false});
    const QString file = f.path(QStringLiteral("roles.kq"));
    f.prompts.fileNames = QStringList{file};
    // The file name comes from the prompt set just above.
    QVERIFY(f.app->files().saveMeetingAs());

    // A reader that knows only the three fields reads the rate the role gave.
    RecordTable older(QStringLiteral("DS1"));
    // define() gives this table the attendee fields without the role, as a reader that does not
    // know roles would have.
    AttendeeList::define(older);
    older.open();
    older.loadFromFile(file);
    older.setIndexName(QStringLiteral("DS1Name"));
    older.first();
    // The rate written for the role's row is the card's rate, so that reader still gets a number.
    QCOMPARE(older.value(QStringLiteral("Rate")).toDouble(), 85.37);
    // The field that reader does not know is kept as carried data under its name.
    QCOMPARE(older.carriedFieldName(0), QStringLiteral("Role"));

    // The program reads it back to the cent in this locale, role and all.
    f.app->files().newMeeting();
    f.app->files().loadMeeting(file);
    // The list is sorted by name again after loading, so Lea comes before Ola.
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
    // A plan as an import would set it. The attendee packet below must not change because of it.
    m.setPlan(MeetingPlan{QStringLiteral("Weekly"), 60, true, 52});
    addRow(m.attendees(), {QStringLiteral("Lea"), 85.37, true});
    addRow(m.attendees(), {QStringLiteral("Max"), QVariant(), false});
    RecordTable plain(QStringLiteral("DS1"));
    AttendeeList::define(plain);
    plain.open();
    addRow(plain, {QStringLiteral("Lea"), 85.37, true});
    addRow(plain, {QStringLiteral("Max"), QVariant(), false});
    // With no role set on any row, the attendee data is byte for byte what a table without roles
    // writes.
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
        // A card with no file behind it is empty.
        QVERIFY(card.isEmpty());
        QVERIFY(!QFile::exists(path)); // nothing written before a change
        // The default role is given in lower case, and engineer is expected to come back as
        // Engineer, the case of the role on the card.
        card.setRoles({{QStringLiteral("Manager"), 110.1},
                       {QStringLiteral("analyst"), 0.07},
                       {QStringLiteral("Engineer"), 85.37}},
                      QStringLiteral("engineer"));
        // Two names that differ only in case are refused as one role.
        QVERIFY_THROWS_EXCEPTION(
            CorvaloError,
            card.setRoles({{QStringLiteral("A"), 1}, {QStringLiteral("a"), 2}}, QString()));
    }
    // A second card on the same file reads what the first wrote.
    RateCard again;
    again.setPath(path);
    QStringList names;
    for (const RateCard::Role& r : again.roles())
        names << r.name;
    // Roles come back sorted without regard to case.
    QCOMPARE(names, (QStringList{QStringLiteral("analyst"), QStringLiteral("Engineer"),
                                 QStringLiteral("Manager")}));
    // Looked up in any case, the rates come back exactly as written.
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
        // A second connection to the card's database, standing for another program.
        QSqlDatabase other =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
        other.setDatabaseName(path);
        QVERIFY(other.open());
        // In exclusive locking mode, SQLite keeps the lock after the first write transaction until
        // the connection closes, so the card stays held after the COMMIT.
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
        QVERIFY(QSqlQuery(other).exec(QStringLiteral("COMMIT")));
        MainWindow& w = f.start();
        // The path is set even though the card could not be read.
        QCOMPARE(w.meeting().rateCard().path(), path);
        QVERIFY(f.app->waitingForRateCard());
        QVERIFY(w.meeting().rateCard().isEmpty());
        // One warning, and not an error: the window still starts.
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Warning);
        QVERIFY2(f.prompts.asked[0].text.contains(QStringLiteral("in use by another program")),
                 qPrintable(f.prompts.asked[0].text));
        // A retry while the card is still held asks nothing new.
        f.app->retryRateCard(); // still held: said once, tried again later
        QVERIFY(f.app->waitingForRateCard());
        QCOMPARE(f.prompts.asked.size(), 1);
        other.close();
    }
    // Called after `other` has left its scope; Qt expects no open handle to the connection when it
    // is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    MainWindow& w = *f.form;
    // The lock is gone, so this retry reads the card.
    f.app->retryRateCard();
    QVERIFY(!f.app->waitingForRateCard());
    // The rate is read with a lower-case role name and still found.
    QCOMPARE(*w.meeting().rateCard().rateOf(QStringLiteral("engineer")), 85.37);
    QCOMPARE(f.prompts.asked.size(), 1);
}

void InvitationTest::cardDialogReadsTheUsersNumbers()
{
    AppFixture f;
    MainWindow& w = f.start();
    // History is turned off to show that the card is saved even without it.
    Find::action(w, "keepHistoryAction")->setChecked(false);
    Find::action(w, "rateCardAction")->trigger();
    auto* d = w.findChild<RateCardDialog*>();
    QVERIFY(d);
    QAbstractItemModel* roles = d->table->model();
    // Writes through the model as the table's editor would, and reports whether the model took the
    // text.
    const auto type = [roles](int row, int column, const QString& text) {
        return roles->setData(roles->index(row, column), text);
    };
    d->addRole();
    QVERIFY(type(0, 0, QStringLiteral("Engineer")));
    // The rate is typed in the system locale's format.
    QVERIFY(type(0, 1, rateText(1234.56)));
    d->addRole();
    QVERIFY(type(1, 0, QStringLiteral("Intern")));
    // The model takes text that is not a number; the check comes when OK is pressed.
    QVERIFY(type(1, 1, QStringLiteral("lots")));
    d->okButton->click();
    // OK with a bad rate leaves the dialog open and shows an error.
    QVERIFY(d->isVisible());
    QVERIFY(!d->errorLabel->text().isEmpty());
    QVERIFY(type(1, 1, rateText(12.5)));
    // The default role is chosen in the combo box by its text.
    d->defaultBox->setCurrentIndex(d->defaultBox->findText(QStringLiteral("Intern")));
    d->okButton->click();
    RateCard& card = w.meeting().rateCard();
    QCOMPARE(*card.rateOf(QStringLiteral("Engineer")), 1234.56);
    QCOMPARE(card.defaultRole(), QStringLiteral("Intern"));
    // Kept beside the settings, history or not.
    QVERIFY(QFile::exists(card.path()));
}

void InvitationTest::reviewStartsFromTheFileAndTheCard_data()
{
    QTest::addColumn<bool>("comes");       // what the file says
    QTest::addColumn<QString>("chosen");   // the role chosen before for the address
    QTest::addColumn<QString>("fallback"); // the card's default role
    QTest::addColumn<QString>("role");
    QTest::addColumn<double>("perHour");

    // The remembered role is stored in lower case, and the review is expected to show the card's
    // spelling.
    QTest::newRow("chosen before") << true << "manager"
                                   << "Engineer"
                                   << "Manager" << 110.0;
    // Nothing is remembered, so the card's default role is used.
    QTest::newRow("default role") << true << ""
                                  << "Engineer"
                                  << "Engineer" << 85.5;
    // Neither a remembered role nor a default, so the row has no role and no cost.
    QTest::newRow("no role") << true << ""
                             << ""
                             << "" << 0.0;
    // The role is still shown, but a declined person adds nothing to the cost.
    QTest::newRow("declined") << false << "Manager"
                              << ""
                              << "Manager" << 0.0;
    // Remembered as Intern, a role the card no longer has, so no role is given.
    QTest::newRow("chosen role gone") << true << "Intern"
                                      << ""
                                      << "" << 0.0;
}

// The review's choices live in its model: what they start as, and what they
// add up to, without a window.
void InvitationTest::reviewStartsFromTheFileAndTheCard()
{
    QFETCH(bool, comes);
    QFETCH(QString, chosen);
    QFETCH(QString, fallback);
    QFETCH(QString, role);
    QFETCH(double, perHour);

    RateCard card;
    // The card first holds Intern so that an address can be remembered under it; the second
    // setRoles drops Intern and leaves Engineer and Manager.
    card.setRoles({{QStringLiteral("Intern"), 20}}, QString());
    if (!chosen.isEmpty())
        card.rememberAddresses({{QStringLiteral("ann@example.org"), chosen}});
    card.setRoles({{QStringLiteral("Engineer"), 85.5}, {QStringLiteral("Manager"), 110}}, fallback);

    Invitation::Attendee ann;
    ann.name = QStringLiteral("Ann");
    // Mixed case, unlike the remembered address, so the lookup must ignore case.
    ann.email = QStringLiteral("Ann@Example.org");
    ann.present = comes;
    InvitationReviewModel review;
    review.setAttendees({ann}, card);
    QCOMPARE(review.rowCount(), 1);
    QCOMPARE(review.isPresent(0), comes);
    QCOMPARE(review.role(0), role);
    QCOMPARE(review.index(0, InvitationReviewModel::RoleColumn).data().toString(), role);
    QCOMPARE(review.index(0, InvitationReviewModel::PresentColumn).data(Qt::CheckStateRole).toInt(),
             int(comes ? Qt::Checked : Qt::Unchecked));
    // Costs are worked out from the card passed in, not from a copy held by the model.
    InvitationReviewModel::Costs costs = review.costs(card);
    QCOMPARE(costs.perHour, perHour);
    QCOMPARE(costs.present, comes ? 1 : 0);
    // A person is counted as priced only when they add a cost.
    QCOMPARE(costs.priced, perHour > 0 ? 1 : 0);

    // A check box or a role chosen in the view is a choice the plan follows.
    QSignalSpy choices(&review, &InvitationReviewModel::choicesChanged);
    QVERIFY(review.setData(review.index(0, InvitationReviewModel::PresentColumn), int(Qt::Checked),
                           Qt::CheckStateRole));
    QVERIFY(review.setData(review.index(0, InvitationReviewModel::RoleColumn),
                           QStringLiteral("Engineer")));
    // Setting what is chosen already is no change.
    QCOMPARE(choices.size(), (comes ? 0 : 1) + (role == QLatin1String("Engineer") ? 0 : 1));
    costs = review.costs(card);
    // After the changes, the one present person is an Engineer at 85.5.
    QCOMPARE(costs.perHour, 85.5);
    QCOMPARE(costs.present, 1);
    // What the file says is not the user's to change.
    QVERIFY(
        !review.setData(review.index(0, InvitationReviewModel::NameColumn), QStringLiteral("Bob")));
    QCOMPARE(review.attendee(0).name, QStringLiteral("Ann"));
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
    a.submit();
    RecordGrid* grid = Find::widget<RecordGrid>(w, "attendeesPage/grid");
    // Column 1 of the attendee grid is read in the given role.
    const auto cell = [&](int row, int role) {
        return grid->model()->index(row, 1).data(role).toString();
    };
    // Before hiding, the tooltip of the role's row shows the rate.
    QCOMPARE(cell(0, Qt::ToolTipRole).contains(QStringLiteral("85")), true);

    Find::action(w, "hideCostsAction")->setChecked(true);
    // Once costs are hidden, a row with a role shows the role's name.
    QCOMPARE(cell(0, Qt::DisplayRole), QStringLiteral("Engineer"));
    QVERIFY(!cell(1, Qt::DisplayRole).contains(QStringLiteral("61")));
    // No digit is left in the display, edit or tooltip text of either row.
    for (int row : {0, 1})
        for (int role : {int(Qt::DisplayRole), int(Qt::EditRole), int(Qt::ToolTipRole)})
            QVERIFY2(!cell(row, role).contains(QRegularExpression(QStringLiteral("[0-9]"))),
                     qPrintable(cell(row, role)));
    // Handing back the hidden cell's editor changes nothing.
    QVERIFY(
        grid->model()->setData(grid->model()->index(a.currentRow(), 1), cell(a.currentRow(), Qt::EditRole)));
    a.submit();
    // Both rates are unchanged: 85.37 + 61.25 = 146.62.
    QCOMPARE(double(a.presentCostPerHour()), 85.37 + 61.25);

    // The salary's figure hides too.
    Find::action(w, "salaryAction")->trigger();
    auto* salary = w.findChild<SalaryDialog*>();
    QVERIFY(salary);
    salary->salaryEdit->setText(QStringLiteral("50000"));
    // The hourly cost worked out from the salary shows no digits either.
    QVERIFY(!salary->hourlyCostLabel->text().contains(QRegularExpression(QStringLiteral("[0-9]"))));
    // The salary field is masked while costs are hidden.
    QCOMPARE(salary->salaryEdit->echoMode(), QLineEdit::Password);
    salary->close();

    // Kept for the next start.
    f.exit();
    // The option is written with a CR LF line end once it has been used.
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
        // Closed so that the store opens the file on its own.
        d.close();
    }
    // `d` has left its scope, so no handle to the connection remains when it is removed.
    QSqlDatabase::removeDatabase(QStringLiteral("v1"));
    ManualClock clock;
    HistoryStore store(path, clock);
    store.open();
    // Opening moves the file to the current schema version.
    QCOMPARE(store.schemaVersion(), HistoryStore::SchemaVersion);
    const QVector<HistoryRun> runs = store.runs(HistoryFilter{});
    QCOMPARE(runs.size(), 1);
    QCOMPARE(runs[0].cost, 250.5);
    QCOMPARE(runs[0].meetingFile, QStringLiteral("/m/weekly.kq"));
    // A run from before plans existed is read as unplanned.
    QVERIFY(!runs[0].planned);
}

void InvitationTest::historySumsPlannedAgainstActual()
{
    AppFixture f;
    f.clock.set(kNow.toMSecsSinceEpoch());
    MainWindow& w = f.start();
    Meeting& m = w.meeting();
    // 120 an hour, and present.
    addRow(m.attendees(), {QStringLiteral("Lea"), 120, true});
    // A 30-minute plan, so the planned cost is 120 × 0.5 = 60.
    m.setPlan(MeetingPlan{QStringLiteral("Weekly"), 30, true, 52});
    // A run of 45 minutes of a meeting planned at 30.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
    w.start();
    QVERIFY(activateMeter(*w.simpleMeter()));
    // The fixture's clock moves 45 minutes; the tick makes the meter see it before it stops.
    f.clock.advanceSeconds(45 * 60);
    w.simpleMeter()->tick();
    w.simpleMeter()->stop();
    HistoryStore store(w.history().path(), f.clock);
    const QVector<HistoryDaySum> days = store.daySums(HistoryFilter{});
    QCOMPARE(days.size(), 1);
    // 45 minutes at 120 an hour: 120 × 0.75 = 90.
    QCOMPARE(days[0].cost, 90.0);
    QCOMPARE(days[0].plannedRuns, 1);
    QCOMPARE(days[0].plannedCost, 60.0);
    // The window's sums show the plan beside what the run cost.
    Find::action(w, "historyAction")->trigger();
    HistoryWindow* h = w.historyWindow();
    QVERIFY(h);
    // The week sums table is expected to have five columns, with the run's cost in column 3 and
    // the planned cost in column 4.
    QCOMPARE(h->weekSums->columnCount(), 5);
    QCOMPARE(h->weekSums->item(0, 3)->text(), m.costFormat().costText(90));
    QCOMPARE(h->weekSums->item(0, 4)->text(), m.costFormat().costText(60));
    QCOMPARE(h->monthSums->item(0, 4)->text(), m.costFormat().costText(60));
}

// Builds main() for the test class, with the application object that the widget tests need.
QTEST_MAIN(InvitationTest)
#include "tst_invitation.moc"
