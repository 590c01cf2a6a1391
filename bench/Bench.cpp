// corvalo_bench: how fast the program is and how much memory it takes, each
// figure printed with its target. scripts/bench builds it optimised and runs it;
// with CORVALO_BENCH_QUICK=1 it makes a short run.
#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaPage.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "app/MeetingFiles.h"
#include "attendees/AttendeesPage.h"
#include "files/InvitationImport.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "kit/Find.h"
#include "kit/ScriptedEnv.h"
#include "live/LiveView.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "meeting/RunSummary.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Error.h"
#include "records/BatchWalk.h"
#include "records/RateCard.h"
#include "summary/SummaryWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace
{

constexpr int kAttendees = 10'000;
constexpr int kItems = 41;
constexpr int kHistoryRuns = 100'000;
const bool kQuick = qEnvironmentVariableIntValue("CORVALO_BENCH_QUICK") == 1;

double median(QList<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v[v.size() / 2];
}

double worst(const QList<double>& v)
{
    return v.isEmpty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The resident memory of this process now, in MB.
double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / 1048576 : 0;
}

// The ATTENDEE lines of an invitation, each with its reply.
QByteArray attendeeLines(int count, const QByteArray& reply)
{
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += "ATTENDEE;ROLE=REQ-PARTICIPANT;PARTSTAT=" + reply + ";CN=Person " +
                 QByteArray::number(i) + ":mailto:person" + QByteArray::number(i) +
                 "@example.com\r\n";
    return lines;
}

// Prints what a figure is measured on and its target, once: QtTest calls a
// benchmark again until its figure is steady.
void target(const char* text)
{
    static QSet<QByteArray> told;
    const QByteArray name(QTest::currentTestFunction());
    if (!told.contains(name))
        qInfo("%s", text);
    told.insert(name);
}

// Runs a program to its exit through corvalo_bare --run: milliseconds from
// start to exit (negative when it failed) and peak resident memory in MB.
std::pair<double, double> runToExit(const QString& program, const QStringList& args)
{
    QProcess run;
    run.start(QStringLiteral(CORVALO_BARE), QStringList{QStringLiteral("--run"), program} + args);
    QStringList figures;
    if (run.waitForFinished(60'000) && run.exitCode() == 0)
        figures = QString::fromLatin1(run.readAllStandardOutput()).split(u' ');
    if (figures.size() != 2)
        return {-1, 0};
    return {figures[0].toDouble(), figures[1].toDouble() / 1024.0};
}

// Calls `seen` whenever the widget has painted.
struct PaintProbe : QObject {
    std::function<void()> seen;
    PaintProbe(QWidget* widget, std::function<void()> f) : seen(std::move(f))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            seen();
        return false;
    }
};

// The program in a folder of its own, with scripted boxes and a hand-moved
// clock unless it is given another.
struct Program : ScriptedEnv {
    QTemporaryDir dir;
    std::unique_ptr<CorvaloApp> app;
    MainWindow* form = nullptr;

    explicit Program(Clock* otherClock = nullptr)
    {
        bind(dir.path());
        if (otherClock)
            env.clock = otherClock;
        app = std::make_unique<CorvaloApp>(env);
        form = &app->mainWindow();
        form->show();
    }

    // Attendees (all but every third present) and agenda items, saved.
    void fill(int attendees, int items)
    {
        static const char* first[] = {"Ada", "Bruno", "Chiara", "Dmitri", "Elif", "Farid"};
        static const char* last[] = {"Novak", "Okafor", "Petrov", "Quist", "Rossi", "Sato"};
        AttendeeList& people = form->meeting().attendees();
        Agenda& agenda = form->meeting().agenda();
        {
            BatchWalk walk(people);
            for (int i = 0; i < attendees; ++i) {
                const QString name =
                    QStringLiteral("%1 %2 %3")
                        .arg(QLatin1String(first[i % 6]), QLatin1String(last[i / 6 % 6]));
                people.append();
                people.setAttendeeName(name.arg(i));
                people.setHourlyCost(20.0 + (i * 37) % 180);
                people.setPresent(i % 3 != 0);
                people.submit();
            }
        }
        {
            BatchWalk walk(agenda);
            for (int i = 1; i <= items; ++i) {
                agenda.append();
                agenda.setNumber(i);
                agenda.setTitle(QStringLiteral("Agenda item %1").arg(i));
                agenda.setBudgetMinutes(5 + i % 4 * 5);
                agenda.submit();
            }
        }
        Find::widget<AgendaPage>(form, "agendaPage")->updateAgendaTotal();
        app->files().saveMeeting();
    }

    // Starts the agenda or the simple meter; true when it runs.
    bool start(bool agenda)
    {
        Find::widget<QCheckBox>(form, "attendeesPage/useAgendaBox")->setChecked(agenda);
        form->start();
        return agenda ? activateMeter(*form->agendaMeter()) : activateMeter(*form->simpleMeter());
    }
};

// Lets a running meter run on the real clock until a quarter second after its
// seconds-th second; the share of one processor the whole process used meanwhile.
double runFor(const SimpleMeterWindow& meter, const Clock& clock, int seconds)
{
    const std::clock_t cpu0 = std::clock();
    QElapsedTimer wall;
    wall.start();
    QTest::qWait(int(meter.clock().intervalStart() + seconds * 1000 + 250 - clock.nowMs()));
    const double cpuMs = double(std::clock() - cpu0) * 1000 / CLOCKS_PER_SEC;
    return cpuMs / double(wall.elapsed());
}

// Viewers of the Live View: event streams read by one thread of their own,
// which notes when each second of the run reached each viewer's socket.
struct ViewerCrowd {
    std::vector<int> sockets;
    std::thread reader;
    std::atomic<bool> done{false};
    std::mutex mutex;
    QMultiHash<int, qint64> arrivals; // seconds of the run -> arrival (ms since the epoch)
    qint64 events = 0;                // events read, on all sockets

    ViewerCrowd(quint16 port, int count)
    {
        for (int i = 0; i < count; ++i) {
            const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
                const QByteArray request =
                    "GET /events HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) +
                    "\r\n\r\n";
                ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
                sockets.push_back(fd);
            } else {
                ::close(fd);
            }
        }
        reader = std::thread([this] { read(); });
    }
    ~ViewerCrowd()
    {
        done = true;
        reader.join();
        for (int fd : sockets)
            ::close(fd);
    }
    void read()
    {
        std::vector<pollfd> polls;
        for (int fd : sockets)
            polls.push_back({fd, POLLIN, 0});
        char buffer[65536];
        while (!done) {
            if (::poll(polls.data(), polls.size(), 50) <= 0)
                continue;
            const qint64 now = QDateTime::currentMSecsSinceEpoch();
            for (pollfd& p : polls) {
                if (!(p.revents & POLLIN))
                    continue;
                const ssize_t n = ::recv(p.fd, buffer, sizeof buffer, 0);
                if (n <= 0) {
                    p.fd = -1;
                    continue;
                }
                // Each event names the run's time as the meter shows it: "time":"HH:MM:SS".
                const QByteArray bytes(buffer, n);
                for (qsizetype at = bytes.indexOf("\"time\":\""); at >= 0;
                     at = bytes.indexOf("\"time\":\"", at + 1)) {
                    const QList<QByteArray> hms = bytes.mid(at + 8, 8).split(':');
                    const int seconds = hms.size() == 3 ? hms[0].toInt() * 3600 +
                                                              hms[1].toInt() * 60 + hms[2].toInt()
                                                        : -1;
                    if (seconds < 0)
                        continue; // the label "Time", not a figure
                    std::lock_guard lock(mutex);
                    arrivals.insert(seconds, now);
                    ++events;
                }
            }
        }
    }
};

// An attacker on the loopback: `count` sockets from 127.0.0.1 that each
// begin a request and then send one byte of it a second, never ending it;
// a socket the server closes is opened again at once.
struct TricklingCrowd {
    quint16 port;
    std::vector<int> sockets;
    std::thread sender;
    std::atomic<bool> done{false};

    int open() const
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(port);
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
            ::close(fd);
            return -1;
        }
        const char begin[] = "GET / HTTP/1.1\r\n";
        ::send(fd, begin, sizeof begin - 1, MSG_NOSIGNAL);
        return fd;
    }
    TricklingCrowd(quint16 p, int count) : port(p)
    {
        for (int i = 0; i < count; ++i)
            sockets.push_back(open());
        sender = std::thread([this] {
            while (!done) {
                for (int& fd : sockets) {
                    if (fd < 0 || ::send(fd, "X", 1, MSG_NOSIGNAL | MSG_DONTWAIT) != 1) {
                        if (fd >= 0)
                            ::close(fd);
                        fd = open();
                    }
                }
                for (int i = 0; i < 10 && !done; ++i)
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~TricklingCrowd()
    {
        done = true;
        sender.join();
        for (int fd : sockets)
            if (fd >= 0)
                ::close(fd);
    }
};

// How long a new viewer from another loopback address waits for the page and
// then for the first event of its stream, in ms; -1 when it got neither.
double newViewerWaitMs(quint16 port)
{
    QElapsedTimer t;
    t.start();
    const QByteArray host = "Host: 127.0.0.1:" + QByteArray::number(port) + "\r\n";
    for (const QByteArray& path : {QByteArray("/"), QByteArray("/events")}) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in from{};
        from.sin_family = AF_INET;
        ::inet_pton(AF_INET, "127.0.0.2", &from.sin_addr);
        sockaddr_in to{};
        to.sin_family = AF_INET;
        to.sin_port = htons(port);
        to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
            ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0) {
            ::close(fd);
            return -1;
        }
        const QByteArray request = "GET " + path + " HTTP/1.1\r\n" + host + "\r\n";
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        // The page: its whole answer; the stream: its first event.
        const QByteArray until = path == "/" ? QByteArray("</html>") : QByteArray("data:");
        QByteArray got;
        char buffer[16384];
        while (!got.contains(until)) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            got.append(buffer, n);
        }
        ::close(fd);
        if (!got.contains(until))
            return -1;
    }
    return t.nsecsElapsed() / 1e6;
}

// Seconds of a running meter on the hand-moved clock; then the meter stops.
template <typename Meter> void benchTicks(Program& p, Meter& meter)
{
    QBENCHMARK
    {
        p.clock.advance(1000);
        meter.tick();
    }
    meter.stop();
}

// 100,000 runs over four years, every other one an agenda run of 8
// items, in a history the program's own store created.
void fillHistory(const QString& path)
{
    SystemClock clock;
    HistoryStore(path, clock).open();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        const qint64 first = QDateTime::currentMSecsSinceEpoch() - 4LL * 365 * 86'400'000;
        QSqlQuery(db).exec(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < %1)"
                " INSERT INTO runs (start_utc, end_utc, elapsed_seconds, cost, cost_per_hour,"
                " attendees, meeting_file, currency, agenda)"
                " SELECT s, s + 2700000, 2700, 100.0 + i % 300, 300.0, 3 + i % 9,"
                " '/home/user/Meetings/Team ' || (i % 12) || '.kq', '$', i % 2 = 0"
                " FROM (SELECT i, %2 + i * 1260000 + i % 7 * 60000 AS s FROM n)")
                .arg(kHistoryRuns)
                .arg(first));
        QSqlQuery(db).exec(QStringLiteral(
            "WITH RECURSIVE k(k) AS (SELECT 0 UNION ALL SELECT k + 1 FROM k WHERE k < 7)"
            " INSERT INTO items (run_id, position, title, budget_minutes, budget_cost,"
            " actual_seconds, actual_cost)"
            " SELECT id, k, 'Item ' || (k + 1), 10, 50.0, 600, 50.0 FROM runs, k WHERE agenda"));
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

} // namespace

class Bench : public QObject
{
    Q_OBJECT

    std::unique_ptr<Program> big; // 10,000 attendees and 41 agenda items

    // The agenda meter's tick one second after another, as a run has them:
    // each tick timed on its own, and before the next the viewers have had
    // the figures. The median on the wall clock, and in *cpuUs the median
    // of the GUI thread's own processor time; -1 when the meter did not start.
    double timedAgendaTicks(ViewerCrowd* crowd, double* cpuUs)
    {
        const int ticks = kQuick ? 200 : 1000;
        if (!big->start(true))
            return -1;
        AgendaMeterWindow& meter = *big->form->agendaMeter();
        QList<double> us, cpu;
        const auto threadCpuUs = [] {
            timespec t{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
            return t.tv_sec * 1e6 + t.tv_nsec / 1e3;
        };
        for (int i = 0; i < ticks; ++i) {
            big->clock.advance(1000);
            qint64 before = 0;
            if (crowd) {
                std::lock_guard lock(crowd->mutex);
                before = crowd->events;
            }
            QElapsedTimer t;
            const double cpu0 = threadCpuUs();
            t.start();
            meter.tick();
            us << t.nsecsElapsed() / 1000.0;
            cpu << threadCpuUs() - cpu0;
            // A run's ticks are a second apart: the processor does other
            // work in between, with or without viewers.
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
            if (!crowd)
                continue;
            QElapsedTimer wait;
            wait.start();
            for (;;) {
                {
                    std::lock_guard lock(crowd->mutex);
                    if (crowd->events >= before + qint64(crowd->sockets.size()))
                        break;
                }
                if (wait.elapsed() > 1000)
                    break;
                std::this_thread::yield();
            }
        }
        meter.stop();
        *cpuUs = median(cpu);
        return median(us);
    }

private slots:
    void initTestCase()
    {
        big = std::make_unique<Program>();
        big->fill(kAttendees, kItems);
    }

    void loadMeeting()
    {
        target("10,000 attendees and 41 agenda items; target < 50 ms");
        const QString file = big->form->meeting().fileName();
        QBENCHMARK
        {
            big->app->files().loadMeeting(file);
        }
        QCOMPARE(big->form->meeting().attendees().rowCount(), kAttendees);
    }

    void saveMeeting()
    {
        target("target < 50 ms");
        QBENCHMARK
        {
            big->app->files().saveMeeting();
        }
    }

    void switchSortIndex()
    {
        target("a click on the Hourly Cost title; target < 10 ms");
        QBENCHMARK
        {
            Find::widget<AttendeesPage>(big->form, "attendeesPage")->sortAttendeesBy(1);
        }
    }

    void startWalk()
    {
        target("the sum of the present attendees' rates; target < 20 ms");
        big->form->meeting().attendees().setIndexName(QStringLiteral("DS1Name"));
        long double sum = 0;
        QBENCHMARK
        {
            sum = big->form->meeting().attendees().presentCostPerHour();
        }
        QVERIFY(sum > 0);
    }

    void clearAndSelectAll()
    {
        target("Clear All, then Select All, sorted by Present; target < 40 ms for the two");
        big->form->meeting().attendees().setIndexName(QStringLiteral("DS1Checked"));
        QBENCHMARK
        {
            big->form->meeting().attendees().setAllPresent(false);
            big->form->meeting().attendees().setAllPresent(true);
        }
        big->form->meeting().attendees().setIndexName(QStringLiteral("DS1Name"));
    }

    void importInvitation()
    {
        target("1,000 attendees, a daily meeting without end; target < 200 ms");
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n"
                         "BEGIN:VEVENT\r\nUID:bench\r\nDTSTART;TZID=Europe/Berlin:"
                         "20250106T093000\r\nDTEND;TZID=Europe/Berlin:20250106T094500\r\n"
                         "RRULE:FREQ=DAILY\r\nSUMMARY:Stand-up\r\n";
        ics += attendeeLines(Invitation::MaxAttendees, "ACCEPTED");
        ics += "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        Invitation invitation;
        QBENCHMARK
        {
            invitation = Invitation::parse(ics, now, QStringLiteral("bench.ics"));
        }
        QCOMPARE(invitation.events.first().attendees.size(), Invitation::MaxAttendees);
        QVERIFY(invitation.events.first().yearStarts.size() >= 365);
    }

    void importTypicalInvitation()
    {
        target("an invitation as Outlook writes it: a weekly series, 8 attendees; target < 5 ms");
        QByteArray ics = "BEGIN:VCALENDAR\r\nPRODID:-//Microsoft Corporation//Outlook 16.0 "
                         "MIMEDIR//EN\r\nVERSION:2.0\r\nMETHOD:REQUEST\r\nBEGIN:VTIMEZONE\r\n"
                         "TZID:W. Europe Standard Time\r\nBEGIN:STANDARD\r\n"
                         "DTSTART:16011028T030000\r\nRRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10\r\n"
                         "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nEND:STANDARD\r\n"
                         "BEGIN:DAYLIGHT\r\nDTSTART:16010325T020000\r\n"
                         "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=3\r\nTZOFFSETFROM:+0100\r\n"
                         "TZOFFSETTO:+0200\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\nBEGIN:VEVENT\r\n"
                         "DTSTART;TZID=\"W. Europe Standard Time\":20250105T100000\r\n"
                         "DTEND;TZID=\"W. Europe Standard Time\":20250105T110000\r\n"
                         "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nUID:typical\r\nSUMMARY:Jour fixe\r\n"
                         "DESCRIPTION:\r\nCLASS:PUBLIC\r\n"
                         "ORGANIZER;CN=\"Zoe Boss\":mailto:zoe@example.com\r\n";
        ics += attendeeLines(8, "NEEDS-ACTION");
        ics += "END:VEVENT\r\nEND:VCALENDAR\r\n";
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        Invitation invitation;
        QBENCHMARK
        {
            invitation = Invitation::parse(ics, now, QStringLiteral("bench.ics"));
        }
        QVERIFY(invitation.events.first().yearStarts.size() >= 52);
    }

    void importLargestInvitation()
    {
        target("the largest invitation within the bounds: 4 MB, 1,000 weekly series of 30 "
               "attendees and a long description; target < 1 s");
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
        const QByteArray description = "DESCRIPTION:" + QByteArray(2000, 'x') + "\r\n";
        for (int e = 0; e < Invitation::MaxEvents; ++e) {
            ics += "BEGIN:VEVENT\r\nUID:largest-" + QByteArray::number(e) +
                   "\r\nDTSTART;TZID=Europe/Berlin:20250106T093000\r\n"
                   "DTEND;TZID=Europe/Berlin:20250106T094500\r\nRRULE:FREQ=WEEKLY\r\n"
                   "SUMMARY:Series " +
                   QByteArray::number(e) + "\r\n" + description;
            for (int i = 0; i < 30; ++i)
                ics += "ATTENDEE;PARTSTAT=ACCEPTED;CN=P" + QByteArray::number(i) + ":mailto:p" +
                       QByteArray::number(i) + "@example.com\r\n";
            ics += "END:VEVENT\r\n";
        }
        ics += "END:VCALENDAR\r\n";
        QVERIFY(ics.size() <= Invitation::MaxBytes);
        qInfo("file: %.1f MB", ics.size() / 1048576.0);
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        Invitation invitation;
        QBENCHMARK
        {
            invitation = Invitation::parse(ics, now, QStringLiteral("bench.ics"));
        }
        QCOMPARE(invitation.events.size(), Invitation::MaxEvents);
    }

    void importWorstExpansion_data()
    {
        QTest::addColumn<QByteArray>("ics");
        const auto events = [](int count, const QByteArray& rule) {
            QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//EN\r\n";
            for (int i = 0; i < count; ++i)
                ics += "BEGIN:VEVENT\r\nUID:w" + QByteArray::number(i) +
                       "\r\nDTSTART:20260302T090000Z\r\n" + rule + "\r\nEND:VEVENT\r\n";
            return ics + "END:VCALENDAR\r\n";
        };
        // All the meetings the file may hold, and rules libical walks far
        // for each meeting.
        QTest::newRow("10 x 9,999 a minute apart")
            << events(Invitation::MaxExpansion / Invitation::MaxOccurrences,
                      "RRULE:FREQ=MINUTELY;COUNT=9999");
        // Within every bound, yet libical searches years of days for each
        // rule's next meeting: this file is why the read has a thread of its own.
        QTest::newRow("1,000 daily rules on a Monday 29 February")
            << events(Invitation::MaxEvents, "RRULE:FREQ=DAILY;BYMONTH=2;BYMONTHDAY=29;BYDAY=MO");
    }

    void importWorstExpansion()
    {
        target("the worst expansion within the bounds; target < 1 s");
        QFETCH(QByteArray, ics);
        const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
        QBENCHMARK_ONCE
        {
            try {
                Invitation::parse(ics, now, QStringLiteral("bench.ics"));
            } catch (const CorvaloError& e) {
                qInfo("%s", qPrintable(e.message()));
            }
        }
    }

    void applyRateCard()
    {
        target("1,000 roles on 10,000 attendees, a change of every rate; target < 100 ms");
        Meeting& m = big->form->meeting();
        RateCard& card = m.rateCard();
        card.setPath(QString()); // the card in memory: the figure is the rows' work
        QVector<RateCard::Role> roles, raised;
        for (int i = 0; i < 1000; ++i) {
            roles.append({QStringLiteral("Role %1").arg(i), 50.0 + i / 100.0});
            raised.append({QStringLiteral("Role %1").arg(i), 51.0 + i / 100.0});
        }
        card.setRoles(roles, QString());
        AttendeeList& a = m.attendees();
        {
            BatchWalk walk(a);
            RecordTable::OrderHold hold(a);
            int i = 0;
            for (a.first(); !a.atEnd(); a.next(), ++i) {
                a.edit();
                a.setRole(roles[i % 1000].name);
                a.submit();
            }
        }
        bool up = false;
        QBENCHMARK
        {
            up = !up;
            card.setRoles(up ? raised : roles, QString());
        }
        a.first();
        QCOMPARE(*a.hourlyCost(a.currentRow()), *card.rateOf(a.role()));
    }

    void agendaMeterTick()
    {
        target("41 items; target < 0.2 ms");
        QVERIFY(big->start(true));
        benchTicks(*big, *big->form->agendaMeter());
    }

    // The agenda meter's tick one second after another, as a run has them:
    // each tick timed on its own, and before the next the viewers have had
    // the figures. Without the Live View, then shared with 64 viewers.
    void agendaMeterTickWith64Viewers()
    {
        double aloneCpu = 0, sharedCpu = 0;
        const double alone = timedAgendaTicks(nullptr, &aloneCpu);
        big->app->liveView().setSharing(true);
        double shared = 0;
        {
            ViewerCrowd crowd(big->app->liveView().server().port(), 64);
            QTRY_COMPARE(big->app->liveView().server().viewers(), 64);
            shared = timedAgendaTicks(&crowd, &sharedCpu);
        }
        big->app->liveView().setSharing(false);
        qInfo("Agenda meter tick (41 items), a second apart, in the GUI thread's processor time: "
              "%.1f us alone, %.1f us with the Live View shared with 64 viewers: %+.0f %% (target "
              "within 10 %%)",
              aloneCpu, sharedCpu, 100 * (sharedCpu - aloneCpu) / aloneCpu);
        qInfo("The same on the wall clock, with the viewers' threads woken on the same "
              "processors: %.1f us alone, %.1f us shared: %+.0f %%",
              alone, shared, 100 * (shared - alone) / alone);
    }

    // The same tick with 8 viewers, before and while 500 sockets from one
    // address trickle their requests; and how long a new viewer from another
    // address waits for the page and its first event meanwhile.
    void liveViewUnderATricklingCrowd()
    {
        rlimit files{};
        getrlimit(RLIMIT_NOFILE, &files);
        if (files.rlim_cur < 4096 && files.rlim_max > files.rlim_cur) {
            files.rlim_cur = std::min<rlim_t>(files.rlim_max, 4096);
            setrlimit(RLIMIT_NOFILE, &files);
        }
        LiveView& live = big->app->liveView();
        live.setSharing(true);
        const quint16 port = live.server().port();
        double calmCpu = 0, attackedCpu = 0;
        QList<double> calmWaits, attackedWaits;
        for (int i = 0; i < (kQuick ? 5 : 20); ++i)
            calmWaits << newViewerWaitMs(port);
        {
            ViewerCrowd crowd(port, 8);
            QTRY_COMPARE(live.server().viewers(), 8);
            timedAgendaTicks(&crowd, &calmCpu);
            TricklingCrowd attack(port, 500);
            timedAgendaTicks(&crowd, &attackedCpu);
            for (int i = 0; i < (kQuick ? 5 : 20); ++i)
                attackedWaits << newViewerWaitMs(port);
        }
        live.setSharing(false);
        qInfo("Agenda meter tick (41 items) with 8 viewers, in the GUI thread's processor time: "
              "%.1f us, %.1f us while 500 sockets trickle their requests: %+.0f %%",
              calmCpu, attackedCpu, 100 * (attackedCpu - calmCpu) / calmCpu);
        qInfo("A new viewer's wait for the page and its first event: median %.1f ms, worst "
              "%.1f ms; while 500 sockets trickle: median %.1f ms, worst %.1f ms (target < 2 s; "
              "-1: not served)",
              median(calmWaits), worst(calmWaits), median(attackedWaits), worst(attackedWaits));
        QVERIFY(!attackedWaits.contains(-1));
    }

    // The simple meter's tick with Options > Speaking Time on, 40 present
    // attendees and one of them speaking, against the same tick without it.
    void speakingTimeTick()
    {
        Program p;
        p.fill(60, 0); // every third absent: 40 present
        const auto timed = [&p](bool speaking) {
            Find::action(p.form, "speakingTimeAction")->setChecked(speaking);
            if (!p.start(false))
                return -1.0;
            SimpleMeterWindow& meter = *p.form->simpleMeter();
            if (speaking)
                meter.markSpeaker(3);
            const int ticks = kQuick ? 500 : 5000;
            QElapsedTimer t;
            t.start();
            for (int i = 0; i < ticks; ++i) {
                p.clock.advance(1000);
                meter.tick();
            }
            const double us = double(t.nsecsElapsed()) / 1e3 / ticks;
            meter.stop();
            return us;
        };
        timed(false); // the first run pays for what is made once
        timed(true);
        const double off = timed(false);
        const double on = timed(true);
        qInfo("Simple meter tick with 40 present attendees: %.1f us without speaking time, "
              "%.1f us with it and one speaking: %+.1f us (target < +50 us)",
              off, on, on - off);
        QVERIFY(off >= 0 && on >= 0);
    }

    // The summary of a 41-item run with ten speakers, from the run's result
    // to the window painted on the screen: made anew (the first run's end)
    // and shown again (every later one).
    void openRunSummary()
    {
        RunResult result;
        result.agenda = true;
        result.history.startMs = QDateTime::currentMSecsSinceEpoch();
        result.history.endMs = result.history.startMs + 3'600'000;
        result.history.costPerHour = 840;
        for (int i = 0; i < 41; ++i)
            result.history.items.append({QStringLiteral("Item %1 of the agenda").arg(i + 1), 2, 28,
                                         90 + i * 7, (90 + i * 7) * 840.0 / 3600});
        for (int i = 0; i < 10; ++i)
            result.history.speakers.append({QStringLiteral("Person %1").arg(i), 60 * i, i});
        ScriptedEnv env;
        QTemporaryDir dir;
        env.bind(dir.path());
        const CostFormat format(2, QStringLiteral("$"));
        const auto open = [&](SummaryWindow* window) {
            bool painted = false;
            QElapsedTimer t;
            t.start();
            const RunSummary summary = RunSummary::of(result, format);
            if (!window)
                window = new SummaryWindow(env.env);
            PaintProbe probe(window, [&] { painted = true; });
            window->showSummary(summary, dir.path());
            const bool shown = QTest::qWaitFor([&] { return painted; }, 10'000);
            const double ms = double(t.nsecsElapsed()) / 1e6;
            window->hide();
            return std::pair{shown ? ms : -1.0, window};
        };
        QList<double> first, again;
        for (int i = 0; i < (kQuick ? 5 : 20); ++i) {
            auto [ms, window] = open(nullptr);
            first << ms;
            again << open(window).first;
            delete window;
        }
        QVERIFY2(!first.contains(-1) && !again.contains(-1), "the summary never painted");
        qInfo("Summary of a 41-item run, from the result to the window painted: median %.1f ms "
              "made anew, worst %.1f ms; %.1f ms shown again (target < 100 ms)",
              median(first), worst(first), median(again));
    }

    void simpleMeterTick()
    {
        target("target < 0.05 ms");
        QVERIFY(big->start(false));
        benchTicks(*big, *big->form->simpleMeter());
    }

    void appendHistoryRun()
    {
        target("a run of 41 agenda items, one transaction; target < 5 ms");
        QTemporaryDir dir;
        SystemClock clock;
        HistoryStore store(dir.filePath(QStringLiteral("history.sqlite")), clock);
        store.open();
        HistoryRun run;
        run.startMs = QDateTime::currentMSecsSinceEpoch();
        run.endMs = run.startMs + 3'600'000;
        run.elapsedSeconds = 3600;
        run.cost = run.costPerHour = 412.5;
        run.attendees = 7;
        run.meetingFile = QStringLiteral("/home/user/Meetings/Weekly.kq");
        run.currency = QStringLiteral("$");
        run.agenda = true;
        for (int i = 0; i < kItems; ++i)
            run.items.append(HistoryItem{QStringLiteral("Agenda item number %1").arg(i + 1), 5,
                                         34.4, 290 + i, 33.2});
        QBENCHMARK
        {
            store.append(run);
        }
    }

    // A run's end while another program holds the history for writing: the
    // run is kept and tried again later, never waited for.
    void recordWhileHistoryHeld()
    {
        target("a run handed to a history another program holds; target < 50 ms");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        SystemClock clock;
        HistoryStore(path, clock).open();
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            other.setDatabaseName(path);
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            ScriptedPrompts prompts;
            MeetingHistory history(prompts, clock);
            history.setPath(path);
            HistoryRun run;
            run.startMs = QDateTime::currentMSecsSinceEpoch();
            run.endMs = run.startMs + 60'000;
            run.elapsedSeconds = 60;
            QBENCHMARK
            {
                history.record(run);
            }
            QVERIFY(prompts.asked.isEmpty());
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
    }

    // A fresh main window each time, over a history of 100,000 runs: from the
    // Meeting History command to the window's first paint, and the resident
    // memory the window added (the first time, before freed memory is reused).
    void openHistoryWindow()
    {
        QTemporaryDir dir;
        fillHistory(dir.filePath(QStringLiteral("history.sqlite")));
        QList<double> opens, added;
        for (int i = 0; i < (kQuick ? 3 : 10); ++i) {
            ScriptedEnv env;
            env.bind(dir.path());
            CorvaloApp app(env.env);
            MainWindow* form = &app.mainWindow();
            form->show();
            QCoreApplication::processEvents();
            bool painted = false;
            const double before = residentMb();
            QElapsedTimer clock;
            clock.start();
            Find::action(form, "historyAction")->trigger();
            QVERIFY(form->historyWindow());
            PaintProbe probe(form->historyWindow(), [&] { painted = true; });
            while (!painted && clock.elapsed() < 10'000)
                QCoreApplication::processEvents();
            QVERIFY2(painted, "the history window did not paint");
            opens.append(clock.nsecsElapsed() / 1e6);
            added.append(residentMb() - before);
            QCOMPARE(int(form->historyWindow()->runCount()), kHistoryRuns);
        }
        qInfo("History window over %d runs, open to first paint: median %.1f ms, worst %.1f ms "
              "(target < 200 ms)",
              kHistoryRuns, median(opens), worst(opens));
        qInfo("Memory the history window adds over %d runs: %.1f MB at the first opening "
              "(target < 20 MB)",
              kHistoryRuns, added.value(0));
    }

    // The agenda meter's ticks leave the history alone: no connection is
    // opened and no file is made until the meter stops, which stores its run.
    void meterTicksLeaveHistoryAlone()
    {
        const int ticks = 2'000;
        Program p;
        p.fill(0, 5);
        const QString path = p.form->history().path();
        QVERIFY(p.start(true));
        AgendaMeterWindow& meter = *p.form->agendaMeter();
        const auto connections = QSqlDatabase::connectionNames().size();
        for (int i = 0; i < ticks; ++i) {
            p.clock.advance(1000);
            meter.tick();
            meter.findChild<QTimer*>(QStringLiteral("tickTimer"))->stop();
        }
        const bool untouched =
            QSqlDatabase::connectionNames().size() == connections && !QFileInfo::exists(path);
        meter.stop();
        qInfo("Database work during %d meter ticks: %s (target: none; one record when the "
              "meter stops)",
              ticks, untouched ? "none" : "some");
        QVERIFY(untouched);
        QVERIFY2(QFileInfo::exists(path), "the stopped meter stored no run");
    }

    // The simple meter on the real clock: the processor time it takes, and
    // how late each whole second of the run reaches the screen.
    void meterOnTheRealClock()
    {
        const int seconds = kQuick ? 3 : 20;
        SystemClock clock;
        Program p(&clock);
        p.fill(2, 0);
        QVERIFY(p.start(false));
        SimpleMeterWindow& meter = *p.form->simpleMeter();
        QLabel* time = meter.findChild<QLabel*>(QStringLiteral("timeValue"));
        // Each new text of the time label, with the time it was painted.
        QList<std::pair<qint64, QString>> shown{{clock.nowMs(), time->text()}};
        auto probe = std::make_unique<PaintProbe>(time, [&] {
            if (shown.last().second != time->text())
                shown.append({clock.nowMs(), time->text()});
        });
        const double cpuShare = runFor(meter, clock, seconds);
        probe.reset();
        meter.stop();

        // The seconds 0, 1, 2, ... each shown once and in turn.
        int expected = 0, faults = 0;
        QList<double> late;
        for (const auto& [atMs, text] : shown) {
            const QStringList hms = text.split(QLatin1Char(':'));
            const int k =
                hms.size() == 3 ? hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt() : -1;
            faults += k != expected;
            expected = k + 1;
            if (k >= 1)
                late.append(double(atMs - (meter.clock().intervalStart() + 1000 * k)));
        }
        faults += expected != seconds + 1;
        qInfo("Processor time over %d s: %.3f %% (target < 1 %%)", seconds, 100 * cpuShare);
        qInfo("Delay from a whole second to its display: worst %.1f ms, median %.1f ms, "
              "%d repeated or skipped (target < 20 ms, none repeated or skipped)",
              worst(late), median(late), faults);
    }

    // The same with the Live View shared with 64 viewers: the processor time
    // of the whole program (its server threads too, and the viewers' reader),
    // and how long each second takes from the meter's tick to the viewers.
    void liveViewOnTheRealClock()
    {
        const int seconds = kQuick ? 5 : 20;
        SystemClock clock;
        Program p(&clock);
        p.fill(2, 0);
        LiveView& live = p.app->liveView();
        live.setSharing(true);
        QHash<int, qint64> ticked; // seconds of the run -> when the meter told them
        QObject::connect(
            &p.form->meeting(), &Meeting::liveFiguresChanged, p.form, [&](const LiveFigures& f) {
                if (f.state == LiveFigures::State::Running && !ticked.contains(int(f.seconds)))
                    ticked.insert(int(f.seconds), clock.nowMs());
            });
        ViewerCrowd crowd(live.server().port(), 64);
        QTRY_COMPARE(live.server().viewers(), 64);
        QVERIFY(p.start(false));
        SimpleMeterWindow& meter = *p.form->simpleMeter();
        const double cpuShare = runFor(meter, clock, seconds);
        meter.stop();
        QList<double> delays;
        {
            std::lock_guard lock(crowd.mutex);
            for (auto i = crowd.arrivals.cbegin(); i != crowd.arrivals.cend(); ++i)
                if (i.key() >= 1 && ticked.contains(i.key()))
                    delays << double(i.value() - ticked.value(i.key()));
        }
        qInfo("Processor time over %d s with 64 viewers: %.3f %% (target < 2 %%)", seconds,
              100 * cpuShare);
        qInfo("Delay from the tick to the event on a viewer's socket: median %.1f ms, worst "
              "%.1f ms over %lld events (target: median < 50 ms)",
              median(delays), worst(delays), qlonglong(delays.size()));
        live.setSharing(false);
    }

    // The program (quitting after its first paint) and a bare Qt window with
    // one label, spawned in turns: spawn to exit, and peak resident memory.
    void startUp()
    {
        Program small;
        small.fill(6, 3);
        const QString bare = QStringLiteral(CORVALO_BARE);
        const QString program = QStringLiteral(CORVALO_PROGRAM);
        const QStringList args{QStringLiteral("--quit-after-first-paint"),
                               small.form->meeting().fileName()};
        // A meeting is held by one Corvalo at a time: let the program have it.
        small.form = nullptr;
        small.app.reset();
        runToExit(bare, {}); // both find the libraries and fonts cached
        runToExit(program, args);
        QList<double> appMs, bareMs, appMb, bareMb;
        for (int i = 0; i < (kQuick ? 5 : 25); ++i) {
            const auto [bt, bm] = runToExit(bare, {});
            const auto [at, am] = runToExit(program, args);
            QVERIFY2(bt >= 0 && at >= 0, "a start-up failed");
            bareMs << bt;
            bareMb << bm;
            appMs << at;
            appMb << am;
        }
        const double a = median(appMs), b = median(bareMs);
        const double am = median(appMb), bm = median(bareMb);
        qInfo("Start-up to the first paint: corvalo %.1f ms, bare window %.1f ms: %.2fx "
              "(target <= 1.5x)",
              a, b, a / b);
        qInfo("Peak memory: corvalo %.1f MB, bare window %.1f MB: %.2fx (target <= 1.3x)", am, bm,
              am / bm);
    }
};

QTEST_MAIN(Bench)
#include "Bench.moc"
