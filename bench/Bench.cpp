// corvalo_bench: how fast the program is and how much memory it takes, each
// figure printed with its target. scripts/bench builds it optimised and runs it;
// with CORVALO_BENCH_QUICK=1 it makes a short run.
#include "agenda/Unit2b.h"
#include "app/Unit1.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "kit/ScriptedEnv.h"
#include "meter/Unit2.h"
#include "platform/BatchWalk.h"
#include "platform/Table.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QLabel>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace
{

constexpr int kAttendees = 10'000;
constexpr int kItems = 41;
const bool kQuick = qEnvironmentVariableIntValue("CORVALO_BENCH_QUICK") == 1;

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double cpuMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

// A program run to its exit: milliseconds from start to exit and its peak
// resident memory in MB, measured by corvalo_bare --run; a negative time when
// it failed.
std::pair<double, double> runToExit(const QString& program, const QStringList& args)
{
    QProcess run;
    run.start(QStringLiteral(CORVALO_BARE), QStringList{QStringLiteral("--run"), program} + args);
    const QStringList figures = run.waitForFinished(60'000) && run.exitCode() == 0
                                    ? QString::fromLatin1(run.readAllStandardOutput()).split(u' ')
                                    : QStringList();
    if (figures.size() != 2)
        return {-1, 0};
    return {figures[0].toDouble(), figures[1].toDouble() / 1024.0};
}

// Prints what a figure is measured on and its target, once.
void target(const char* text)
{
    static QSet<QString> told;
    if (!told.contains(QLatin1String(QTest::currentTestFunction())))
        qInfo("%s", text);
    told.insert(QLatin1String(QTest::currentTestFunction()));
}

QString attendeeName(int n)
{
    static const char* first[] = {"Ada", "Bruno", "Chiara", "Dmitri", "Elif", "Farid"};
    static const char* last[] = {"Novak", "Okafor", "Petrov", "Quist", "Rossi", "Sato"};
    return QStringLiteral("%1 %2 %3")
        .arg(QLatin1String(first[n % 6]), QLatin1String(last[(n / 6) % 6]))
        .arg(n);
}

constexpr int kHistoryRuns = 10'000;
constexpr int kMeterTicks = 2'000;

// A run of an agenda meter with its items, as the meter stores it when it stops.
HistoryRun agendaRun(qint64 startMs, int items)
{
    HistoryRun r;
    r.startMs = startMs;
    r.endMs = startMs + 3'600'000;
    r.elapsedSeconds = 3600;
    r.cost = 412.5;
    r.costPerHour = 412.5;
    r.attendees = 7;
    r.meetingFile = QStringLiteral("/home/user/Meetings/Weekly.kq");
    r.currency = QStringLiteral("$");
    r.agenda = items > 0;
    for (int i = 0; i < items; ++i)
        r.items.append(HistoryItem{QStringLiteral("Agenda item number %1").arg(i + 1), 5, 34.4,
                                   290 + i, 33.2});
    return r;
}

// 10,000 runs over four years, every other one an agenda run of 8 items, in a
// history the program's own store created, written in one transaction.
void fillHistory(const QString& path)
{
    {
        HistoryStore store(path);
        store.open();
    }
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        db.transaction();
        QSqlQuery run(db);
        run.prepare(QStringLiteral(
            "INSERT INTO runs (start_utc, end_utc, elapsed_seconds, cost, cost_per_hour,"
            " attendees, meeting_file, currency, agenda) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        QSqlQuery item(db);
        item.prepare(QStringLiteral(
            "INSERT INTO items (run_id, position, title, budget_minutes, budget_cost,"
            " actual_seconds, actual_cost) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        const qint64 first = QDateTime::currentMSecsSinceEpoch() - 4LL * 365 * 86'400'000;
        for (int i = 0; i < kHistoryRuns; ++i) {
            const bool agenda = i % 2 == 0;
            const qint64 start = first + qint64(i) * 3 * 3'600'000 + (i % 7) * 60'000;
            const QVariantList values{start,
                                      start + 2'700'000,
                                      2700,
                                      100.0 + i % 300,
                                      300.0,
                                      3 + i % 9,
                                      QStringLiteral("/home/user/Meetings/Team %1.kq").arg(i % 12),
                                      QStringLiteral("$"),
                                      agenda ? 1 : 0};
            for (const QVariant& v : values)
                run.addBindValue(v);
            run.exec();
            const qint64 id = run.lastInsertId().toLongLong();
            for (int k = 0; agenda && k < 8; ++k) {
                for (const QVariant& v :
                     QVariantList{id, k, QStringLiteral("Item %1").arg(k + 1), 10, 50.0, 600, 50.0})
                    item.addBindValue(v);
                item.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// The program in a folder of its own, with scripted boxes and a hand-moved clock.
struct Program : ScriptedEnv
{
    QTemporaryDir dir;
    std::unique_ptr<TForm1> form;

    Program()
    {
        bind(dir.path());
        form.reset(TForm1::create(env));
        form->show();
    }

    void fill(int attendees, int items)
    {
        Table& people = *form->DS1;
        {
            BatchWalk walk(people, form->DBGrid1);
            for (int i = 0; i < attendees; ++i) {
                people.append();
                people.setValue(QStringLiteral("Name"), attendeeName(i));
                people.setValue(QStringLiteral("Rate"), 20.0 + (i * 37) % 180);
                people.setValue(QStringLiteral("Checked"), i % 3 != 0);
                people.post();
            }
        }
        Table& agenda = *form->DS2;
        {
            BatchWalk walk(agenda, form->DBGrid2, &form->AgendaBatchUpdate);
            for (int i = 1; i <= items; ++i) {
                agenda.append();
                agenda.setValue(QStringLiteral("No"), i);
                agenda.setValue(QStringLiteral("Item"), QStringLiteral("Agenda item %1").arg(i));
                agenda.setValue(QStringLiteral("Time"), 5 + i % 4 * 5);
                agenda.post();
            }
        }
        form->DS2AfterPost();
        form->SaveMeeting();
    }
};

} // namespace

class Bench : public QObject
{
    Q_OBJECT

    std::unique_ptr<Program> big; // 10,000 attendees and 41 agenda items

private slots:
    void initTestCase()
    {
        big = std::make_unique<Program>();
        big->fill(kAttendees, kItems);
    }

    void loadMeeting()
    {
        target("10,000 attendees and 41 agenda items; target < 50 ms");
        const QString file = big->form->meeting.CurrentFile;
        QBENCHMARK { big->form->LoadMeeting(file); }
        QCOMPARE(big->form->DS1->recordCount(), kAttendees);
    }

    void saveMeeting()
    {
        target("target < 50 ms");
        QBENCHMARK { big->form->SaveMeeting(); }
    }

    void switchSortIndex()
    {
        target("a click on the Hourly Cost title; target < 10 ms");
        QBENCHMARK { big->form->DBGrid1TitleClick(1); }
    }

    void startWalk()
    {
        target("the sum of the present attendees' rates; target < 20 ms");
        big->form->DS1->setIndexName(QStringLiteral("DS1Name"));
        long double sum = 0;
        QBENCHMARK { sum = big->form->presentRateSum(); }
        QVERIFY(sum > 0);
    }

    void clearAndSelectAll()
    {
        target("Clear All, then Select All, sorted by Present; target < 40 ms for the two");
        big->form->DS1->setIndexName(QStringLiteral("DS1Checked"));
        QBENCHMARK {
            big->form->BtnClearClick();
            big->form->BtnSelectClick();
        }
        big->form->DS1->setIndexName(QStringLiteral("DS1Name"));
    }

    void agendaMeterTick()
    {
        target("41 items; target < 0.2 ms");
        TForm1& w = *big->form;
        w.CBAgenda->setChecked(true);
        w.BtnStartClick();
        TDispFormB& meter = *w.DispFormB;
        QVERIFY(activateMeter(meter));
        QBENCHMARK {
            big->clock.advance(1000);
            meter.Timer1Timer();
        }
        meter.Button2Click();
    }

    void simpleMeterTick()
    {
        target("target < 0.05 ms");
        TForm1& w = *big->form;
        w.CBAgenda->setChecked(false);
        w.BtnStartClick();
        TDispForm& meter = *w.DispForm;
        QVERIFY(activateMeter(meter));
        QBENCHMARK {
            big->clock.advance(1000);
            meter.Timer1Timer();
        }
        meter.Button2Click();
    }

    void appendHistoryRun()
    {
        target("a run of 41 agenda items, one transaction; target < 5 ms");
        QTemporaryDir dir;
        HistoryStore store(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")));
        store.open();
        const HistoryRun run = agendaRun(QDateTime::currentMSecsSinceEpoch(), kItems);
        QBENCHMARK { store.append(run); }
    }

    // A fresh main window each time, over a history of 10,000 runs: from the
    // Meeting History command to the window's first paint.
    void openHistoryWindow()
    {
        QTemporaryDir dir;
        fillHistory(QDir(dir.path()).filePath(QStringLiteral("history.sqlite")));
        std::vector<double> opens;
        int shown = 0;
        for (int i = 0; i < (kQuick ? 3 : 10); ++i) {
            ScriptedEnv env;
            env.bind(dir.path());
            std::unique_ptr<TForm1> form(TForm1::create(env.env));
            form->show();
            QCoreApplication::processEvents();
            bool painted = false;
            QElapsedTimer clock;
            clock.start();
            form->MeetingHistory1->trigger();
            HistoryWindow* window = form->historyWindow();
            QVERIFY(window);
            PaintProbe probe(window, [&] { painted = true; });
            while (!painted && clock.elapsed() < 10'000)
                QCoreApplication::processEvents();
            QVERIFY2(painted, "the history window did not paint");
            opens.push_back(clock.nsecsElapsed() / 1e6);
            shown = int(window->shownRuns().size());
        }
        QCOMPARE(shown, kHistoryRuns);
        qInfo("History window over %d runs, open to first paint: median %.1f ms, worst %.1f ms "
              "(target < 200 ms)",
              kHistoryRuns, median(opens), *std::max_element(opens.begin(), opens.end()));
    }

    // The agenda meter's ticks leave the history alone: no connection is
    // opened and no file is made until the meter stops, which stores its run.
    void meterTicksLeaveHistoryAlone()
    {
        Program p;
        TForm1& w = *p.form;
        for (int i = 1; i <= 5; ++i) {
            w.DS2->append();
            w.DS2->setValue(QStringLiteral("No"), i);
            w.DS2->setValue(QStringLiteral("Item"), QStringLiteral("Item %1").arg(i));
            w.DS2->setValue(QStringLiteral("Time"), 1);
            w.DS2->post();
        }
        const QString path = w.historyPath();
        w.CBAgenda->setChecked(true);
        w.BtnStartClick();
        TDispFormB& meter = *w.DispFormB;
        QVERIFY(activateMeter(meter));
        const auto connections = QSqlDatabase::connectionNames().size();
        for (int i = 0; i < kMeterTicks; ++i) {
            p.clock.advance(1000);
            meter.Timer1Timer();
            meter.Timer1->stop();
        }
        const bool untouched =
            QSqlDatabase::connectionNames().size() == connections && !QFileInfo::exists(path);
        meter.Button2Click();
        qInfo("Database work during %d meter ticks: %s (target: none; one record when the "
              "meter stops)",
              kMeterTicks, untouched ? "none" : "some");
        QVERIFY(untouched);
        QVERIFY2(QFileInfo::exists(path), "the stopped meter stored no run");
    }

    // The simple meter on the real clock: the processor time it takes, and
    // how late each whole second of the run reaches the screen.
    void meterOnTheRealClock()
    {
        const int seconds = kQuick ? 3 : 20;
        SystemClock clock;
        Program p;
        p.env.clock = &clock;
        p.form.reset(TForm1::create(p.env));
        p.form->show();
        addRowTo(*p.form);
        p.form->BtnStartClick();
        TDispForm& meter = *p.form->DispForm;
        QVERIFY(activateMeter(meter));

        struct Shown
        {
            qint64 atMs;
            QString text;
        };
        QList<Shown> shown{{clock.nowMs(), meter.LabelTime->text()}}; // already on screen
        auto* probe = new PaintProbe(meter.LabelTime, [&] {
            if (shown.isEmpty() || shown.last().text != meter.LabelTime->text())
                shown.append({clock.nowMs(), meter.LabelTime->text()});
        });
        const double cpu0 = cpuMs();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(int(meter.StartTime + seconds * 1000 + 250 - clock.nowMs()));
        const double cpu = cpuMs() - cpu0;
        const double wallMs = wall.elapsed();
        delete probe;
        meter.Button2Click();

        int expected = 0, faults = 0;
        std::vector<double> late;
        for (const Shown& s : shown) {
            const QStringList hms = s.text.split(QLatin1Char(':'));
            const int k = hms.size() == 3
                              ? hms[0].toInt() * 3600 + hms[1].toInt() * 60 + hms[2].toInt()
                              : -1;
            faults += k != expected;
            expected = k + 1;
            if (k >= 1)
                late.push_back(double(s.atMs - (meter.StartTime + 1000 * k)));
        }
        faults += expected != seconds + 1;
        qInfo("Processor time over %d s: %.3f %% (target < 1 %%)", seconds, 100 * cpu / wallMs);
        qInfo("Delay from a whole second to its display: worst %.1f ms, median %.1f ms, "
              "%d repeated or skipped (target < 20 ms, none repeated or skipped)",
              late.empty() ? 0.0 : *std::max_element(late.begin(), late.end()), median(late),
              faults);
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
                               small.form->meeting.CurrentFile};
        // A meeting is held by one Corvalo at a time: let the program have it.
        small.form.reset();
        runToExit(bare, {}); // both find the libraries and fonts cached
        runToExit(program, args);
        std::vector<double> appMs, bareMs, appMb, bareMb;
        for (int i = 0; i < (kQuick ? 5 : 25); ++i) {
            const auto [bt, bm] = runToExit(bare, {});
            const auto [at, am] = runToExit(program, args);
            QVERIFY2(bt >= 0 && at >= 0, "a start-up failed");
            bareMs.push_back(bt);
            bareMb.push_back(bm);
            appMs.push_back(at);
            appMb.push_back(am);
        }
        const double a = median(appMs), b = median(bareMs);
        const double am = median(appMb), bm = median(bareMb);
        qInfo("Start-up to the first paint: corvalo %.1f ms, bare window %.1f ms: %.2fx "
              "(target <= 1.5x)", a, b, a / b);
        qInfo("Peak memory: corvalo %.1f MB, bare window %.1f MB: %.2fx (target <= 1.3x)", am, bm,
              am / bm);
    }

private:
    static void addRowTo(TForm1& form)
    {
        form.DS1->append();
        form.DS1->setValue(QStringLiteral("Name"), QStringLiteral("Ada"));
        form.DS1->setValue(QStringLiteral("Rate"), 60.0);
        form.DS1->setValue(QStringLiteral("Checked"), true);
        form.DS1->post();
    }

    // Calls `seen` whenever the widget has painted.
    class PaintProbe : public QObject
    {
    public:
        PaintProbe(QWidget* widget, std::function<void()> seen) : m_seen(std::move(seen))
        {
            widget->installEventFilter(this);
        }

    protected:
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                m_seen();
            return false;
        }

    private:
        std::function<void()> m_seen;
    };
};

QTEST_MAIN(Bench)
#include "Bench.moc"
