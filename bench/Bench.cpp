// corvalo_bench: how fast the program is and how much memory it takes, each
// figure printed with its target. scripts/bench builds it optimised and runs it;
// with CORVALO_BENCH_QUICK=1 it makes a short run.
#include "agenda/Unit2b.h"
#include "app/Unit1.h"
#include "kit/ScriptedEnv.h"
#include "meter/Unit2.h"
#include "platform/BatchWalk.h"
#include "platform/Table.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QLabel>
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
        const QString file = big->form->CurrentFile;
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
        const QStringList args{QStringLiteral("--quit-after-first-paint"), small.form->CurrentFile};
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
