// Faults that no fuzzer reaches: the clock set back and forward while a meter
// runs, a meeting that runs for thirty hours, the program's folder taken away
// while the program runs, and a meeting carried between regions that write
// numbers differently. Driven through the real windows with a
// hand-moved clock; the ticks are called, nothing waits for the wall clock.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "meter/SimpleMeterWindow.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <clocale>

namespace
{

constexpr double kHour = 3600;
constexpr double kYear = 365.25 * 24 * kHour;

// One field of every row, in the table's order.
QVariantList column(RecordTable& t, const QString& field)
{
    QVariantList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, t.fieldIndex(field));
    return out;
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

void clickRow(AgendaMeterWindow& b, int row)
{
    clickAgendaRow(b, row);
}

SimpleMeterWindow& startSimpleMeter(MainWindow& w)
{
    Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AttendeesPage>(w, "attendeesPage"));
    click(Find::widget<QPushButton>(w, "attendeesPage/startButton"));
    return *w.simpleMeter();
}

AgendaMeterWindow& startAgendaMeter(MainWindow& w)
{
    Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AgendaPage>(w, "agendaPage"));
    click(Find::widget<QPushButton>(w, "agendaPage/startButton"));
    return *w.agendaMeter();
}

} // namespace

class FaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // ---- The clock set back and forward ---------------------------------------------

    void simpleMeterClockJumps_data() { clockJumps_data(); }
    void simpleMeterClockJumps();
    void agendaMeterClockJumps_data() { clockJumps_data(); }
    void agendaMeterClockJumps();
    void agendaClockJumpBeforeAClickOnAnotherItem();
    void agendaFiguresNearTheLimitDoNotWrap();

    // ---- A meeting of thirty hours ----------------------------------------------------

    void simpleMeterThirtyHours_data() { thirtyHours_data(); }
    void simpleMeterThirtyHours();
    void agendaMeterThirtyHours_data() { thirtyHours_data(); }
    void agendaMeterThirtyHours();

    // ---- The program's folder gone ----------------------------------------------------

    void meetingFolderRemovedBeforeExit();

    // ---- A meeting carried to another region ---------------------------------------

    void meetingCarriedToAnotherRegionKeepsEveryCent_data();
    void meetingCarriedToAnotherRegionKeepsEveryCent();

private:
    void clockJumps_data();
    void thirtyHours_data();
};

// A meeting carried over at 600 s and 600.00, run at 3600 an hour (one a
// second), so that every cost reads as its seconds. Each move of the clock is
// followed by a tick; a move backwards counts the distance from the start of
// the run, never a negative time. Then the meter is paused, the clock set back
// two hours during the pause (counted nowhere), run again for two seconds and
// stopped.
void FaultsTest::clockJumps_data()
{
    QTest::addColumn<QList<double>>("moves");
    QTest::addColumn<QStringList>("times");
    QTest::addColumn<QStringList>("costs");
    QTest::addColumn<int>("finalSeconds");
    QTest::addColumn<QString>("finalTime");
    QTest::addColumn<QString>("finalCost");

    QTest::newRow("back an hour after 10 s")
        << QList<double>{10, -kHour} << QStringList{"00:10:10", "01:09:50"}
        << QStringList{"610.00", "4,190.00"} << 4192 << "01:09:52"
        << "4,192.00";
    QTest::newRow("forward an hour after 10 s")
        << QList<double>{10, kHour} << QStringList{"00:10:10", "01:10:10"}
        << QStringList{"610.00", "4,210.00"} << 4212 << "01:10:12"
        << "4,212.00";
    QTest::newRow("back to the start of the run")
        << QList<double>{10, -10} << QStringList{"00:10:10", "00:10:00"}
        << QStringList{"610.00", "600.00"} << 602 << "00:10:02"
        << "602.00";
    QTest::newRow("back below the start by less than a second")
        << QList<double>{0.3, -0.8} << QStringList{"00:10:00", "00:10:00"}
        << QStringList{"600.00", "600.00"} << 602 << "00:10:02"
        << "602.00";
    QTest::newRow("forward an hour, then back past the start")
        << QList<double>{10, kHour, -2 * kHour} << QStringList{"00:10:10", "01:10:10", "01:09:50"}
        << QStringList{"610.00", "4,210.00", "4,190.00"} << 4192 << "01:09:52"
        << "4,192.00";
    QTest::newRow("back to 1970 (a clock that lost its battery)")
        << QList<double>{10, -1'700'000'000.0 - 10} << QStringList{"00:10:10", "472222:23:20"}
        << QStringList{"610.00", "1,700,000,600.00"} << 1'700'000'602 << "472222:23:22"
        << "1,700,000,602.00";
    // Decades ahead is more seconds than a meeting can count: the count stops at
    // its largest value instead of wrapping round to a negative time.
    QTest::newRow("forward seventy years")
        << QList<double>{10, 70 * kYear} << QStringList{"00:10:10", "596523:14:07"}
        << QStringList{"610.00", "2,147,483,647.00"} << 2'147'483'647 << "596523:14:07"
        << "2,147,483,647.00";
}

void FaultsTest::simpleMeterClockJumps()
{
    QFETCH(QList<double>, moves);
    QFETCH(QStringList, times);
    QFETCH(QStringList, costs);
    QFETCH(int, finalSeconds);
    QFETCH(QString, finalTime);
    QFETCH(QString, finalCost);

    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), kHour, true});
    w.meeting().setElapsedSeconds(600);
    w.meeting().setElapsedCost(600);
    SimpleMeterWindow& m = startSimpleMeter(w);
    QVERIFY(activateMeter(m));
    QCOMPARE(m.timeValue->text(), QStringLiteral("00:10:00"));

    for (int i = 0; i < moves.size(); ++i) {
        f.clock.advanceSeconds(moves[i]);
        m.tick();
        QCOMPARE(m.timeValue->text(), times[i]);
        QCOMPARE(m.costValue->text(), costs[i] + QStringLiteral(" $"));
        // The next tick is armed for the next second of the distance.
        QVERIFY(m.tickTimer->isActive());
        QVERIFY(m.tickTimer->interval() > 0 && m.tickTimer->interval() <= 1003);
    }

    click(m.pauseButton);
    QCOMPARE(m.pauseButton->text(), QStringLiteral("Run"));
    QVERIFY(!m.tickTimer->isActive());
    f.clock.advanceSeconds(-2 * kHour);
    click(m.pauseButton);
    f.clock.advanceSeconds(2);
    m.tick();
    QCOMPARE(m.timeValue->text(), finalTime);
    QCOMPARE(m.costValue->text(), finalCost + QStringLiteral(" $"));
    click(m.stopButton);

    QVERIFY(!m.isVisible());
    QVERIFY(w.isVisible());
    QCOMPARE(w.meeting().elapsedSeconds(), finalSeconds);
    QCOMPARE(w.meeting().elapsedCost(), double(finalSeconds));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), finalTime);
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), finalTime);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), finalCost + QStringLiteral(" $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), finalCost + QStringLiteral(" $"));
}

void FaultsTest::agendaMeterClockJumps()
{
    QFETCH(QList<double>, moves);
    QFETCH(QStringList, times);
    QFETCH(QStringList, costs);
    QFETCH(int, finalSeconds);
    QFETCH(QString, finalTime);
    QFETCH(QString, finalCost);

    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), kHour, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 600, 600.0});
    addRow(w.meeting().agenda(), {2, QStringLiteral("Figures"), 45, 0, 0.0});
    AgendaMeterWindow& b = startAgendaMeter(w);
    QVERIFY(activateMeter(b));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:10:00"));

    for (int i = 0; i < moves.size(); ++i) {
        f.clock.advanceSeconds(moves[i]);
        b.tick();
        QCOMPARE(agendaCell(b, 2, 0), times[i]);
        QCOMPARE(agendaCell(b, 4, 0), costs[i]);
        QCOMPARE(b.actualTimeTotal->text(), times[i]);
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$") + costs[i]);
        QCOMPARE(agendaCell(b, 2, 1), QStringLiteral("00:00:00"));
        QVERIFY(b.tickTimer->isActive());
        QVERIFY(b.tickTimer->interval() > 0 && b.tickTimer->interval() <= 1003);
    }

    click(b.pauseButton);
    QCOMPARE(b.pauseButton->text(), QStringLiteral("Run"));
    QVERIFY(!b.timerOn());
    f.clock.advanceSeconds(-2 * kHour);
    click(b.pauseButton);
    f.clock.advanceSeconds(2);
    b.tick();
    QCOMPARE(agendaCell(b, 2, 0), finalTime);
    QCOMPARE(b.actualTimeTotal->text(), finalTime);
    QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$") + finalCost);
    click(b.stopButton);

    QVERIFY(!b.isVisible());
    QVERIFY(w.isVisible());
    QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")),
             (QVariantList{finalSeconds, 0}));
    QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseCost"))[0].toDouble(),
             double(finalSeconds));
    QCOMPARE(w.meeting().elapsedSeconds(), finalSeconds);
    QCOMPARE(w.meeting().elapsedCost(), double(finalSeconds));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), finalTime);
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), finalTime);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), finalCost + QStringLiteral(" $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), finalCost + QStringLiteral(" $"));
}

// The clock goes back an hour and the user moves to the next item before the
// meter has ticked again: the item that was running gets the distance, and the
// totals the meter and then the main window show are the figures booked and
// written back.
void FaultsTest::agendaClockJumpBeforeAClickOnAnotherItem()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), kHour, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 0, 0.0});
    addRow(w.meeting().agenda(), {2, QStringLiteral("Figures"), 45, 0, 0.0});
    AgendaMeterWindow& b = startAgendaMeter(w);
    QVERIFY(activateMeter(b));

    f.clock.advanceSeconds(10);
    b.tick();
    f.clock.advanceSeconds(-kHour);
    clickRow(b, 1);
    QCOMPARE(b.currentItem, 1);
    QCOMPARE(b.actualSeconds[0], 3590);
    QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("00:59:50"));
    QCOMPARE(agendaCell(b, 4, 0), QStringLiteral("3,590.00"));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:59:50"));

    f.clock.advanceSeconds(5);
    b.tick();
    QCOMPARE(agendaCell(b, 2, 1), QStringLiteral("00:00:05"));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:59:55"));
    QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$3,595.00"));

    // Forward an hour and straight to Stop: booked and shown alike.
    f.clock.advanceSeconds(kHour);
    click(b.stopButton);
    QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")), (QVariantList{3590, 3605}));
    QCOMPARE(w.meeting().elapsedSeconds(), 7195);
    QCOMPARE(w.meeting().elapsedCost(), 7195.0);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("01:59:55"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("7,195.00 $"));
}

// Carried figures from files that together hold more seconds than a count can:
// the agenda's two items and the simple timer's time, added to the first item
// at Start. Nothing wraps round to a negative time.
void FaultsTest::agendaFiguresNearTheLimitDoNotWrap()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), kHour, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 2'000'000'000, 1.0});
    addRow(w.meeting().agenda(), {2, QStringLiteral("Figures"), 45, 2'000'000'000, 2.0});
    w.meeting().setSimpleTimerUsed(true);
    w.meeting().setElapsedSeconds(2'000'000'000);
    w.meeting().setElapsedCost(4);
    f.prompts.answers = {Prompts::Yes};
    AgendaMeterWindow& b = startAgendaMeter(w);
    QVERIFY(activateMeter(b));
    QCOMPARE(b.actualSeconds[0], INT_MAX);
    QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("596523:14:07"));

    f.clock.advanceSeconds(10);
    b.tick();
    QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("596523:14:07"));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("596523:14:07"));
    click(b.stopButton);

    QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")),
             (QVariantList{INT_MAX, 2'000'000'000}));
    QCOMPARE(w.meeting().elapsedSeconds(), INT_MAX);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("596523:14:07"));
}

// ---- Thirty hours -----------------------------------------------------------------------

// Ann and Bob present (75.5 an hour), Carl absent. The first thirty hours run
// in one of three ways; seven seconds more follow.
void FaultsTest::thirtyHours_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("one jump") << "jump";
    QTest::newRow("a tick every minute") << "minutes";
    QTest::newRow("a night's pause halfway") << "pause";
}

namespace
{

// Runs thirty hours of meter time: `tick` is the meter's tick, `pauseOrRun` a
// click on its Pause/Run button.
template <class Tick, class Click>
void runThirtyHours(AppFixture& f, const QString& how, Tick tick, Click pauseOrRun)
{
    if (how == QLatin1String("jump")) {
        f.clock.advanceSeconds(30 * kHour);
        tick();
    } else if (how == QLatin1String("minutes")) {
        for (int i = 0; i < 30 * 60; ++i) {
            f.clock.advanceSeconds(60);
            tick();
        }
    } else {
        f.clock.advanceSeconds(15 * kHour);
        tick();
        pauseOrRun();
        f.clock.advanceSeconds(10 * kHour);
        pauseOrRun();
        f.clock.advanceSeconds(15 * kHour);
        tick();
    }
}

void addThreeAttendees(MainWindow& w)
{
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 30.0, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Bob"), 45.5, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Carl"), 100.0, false});
}

// The cost of a number of seconds at 75.5 an hour.
double costOf(int seconds)
{
    return double(seconds / 3600.0L * 75.5L);
}

} // namespace

void FaultsTest::simpleMeterThirtyHours()
{
    QFETCH(QString, how);
    AppFixture f;
    MainWindow& w = f.start();
    addThreeAttendees(w);
    SimpleMeterWindow& m = startSimpleMeter(w);
    QVERIFY(activateMeter(m));
    QCOMPARE(double(m.costPerHour), 75.5);

    runThirtyHours(
        f, how, [&] { m.tick(); }, [&] { click(m.pauseButton); });
    QCOMPARE(m.timeValue->text(), QStringLiteral("30:00:00"));
    QCOMPARE(m.costValue->text(), QStringLiteral("2,265.00 $"));
    QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));
    f.clock.advanceSeconds(7);
    m.tick();
    QCOMPARE(m.timeValue->text(), QStringLiteral("30:00:07"));
    click(m.stopButton);

    QCOMPARE(w.meeting().elapsedSeconds(), 108007);
    QCOMPARE(w.meeting().elapsedCost(), costOf(108007));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("30:00:07"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("30:00:07"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("2,265.15 $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("2,265.15 $"));

    // Saved, the meeting's seconds are exact in its totals file.
    Find::action(w, "saveAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(f.readFile(QStringLiteral("default.k2")).startsWith("108007\r\n2265.14680555556\r\n"));
}

void FaultsTest::agendaMeterThirtyHours()
{
    QFETCH(QString, how);
    AppFixture f;
    MainWindow& w = f.start();
    addThreeAttendees(w);
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 600, 0, 0.0});
    addRow(w.meeting().agenda(), {2, QStringLiteral("Closing"), 5, 0, 0.0});
    AgendaMeterWindow& b = startAgendaMeter(w);
    QVERIFY(activateMeter(b));
    QCOMPARE(double(b.costPerHour), 75.5);

    runThirtyHours(
        f, how, [&] { b.tick(); }, [&] { click(b.pauseButton); });
    QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("30:00:00"));
    QCOMPARE(agendaCell(b, 4, 0), QStringLiteral("2,265.00"));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("30:00:00"));
    QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$2,265.00"));
    clickRow(b, 1);
    f.clock.advanceSeconds(7);
    b.tick();
    QCOMPARE(agendaCell(b, 2, 1), QStringLiteral("00:00:07"));
    QCOMPARE(agendaCell(b, 4, 1), QStringLiteral("0.15"));
    QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("30:00:07"));
    QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$2,265.15"));
    click(b.stopButton);

    QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")), (QVariantList{108000, 7}));
    const QVariantList costs = column(w.meeting().agenda(), QStringLiteral("BaseCost"));
    QCOMPARE(costs[0].toDouble(), 2265.0);
    QCOMPARE(costs[1].toDouble(), costOf(7));
    QCOMPARE(w.meeting().elapsedSeconds(), 108007);
    QCOMPARE(w.meeting().elapsedCost(), costOf(108007));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("30:00:07"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("30:00:07"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("2,265.15 $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("2,265.15 $"));
}

// ---- The program's folder gone ------------------------------------------------------------

// The program's folder (settings and the default meeting) is removed while the
// program runs, as a USB stick pulled out. Closing cannot save the meeting: it
// says so and asks; Cancel keeps the window open with the meeting. Saved
// elsewhere from the same question, the program closes and writes its
// settings into the folder made again.
void FaultsTest::meetingFolderRemovedBeforeExit()
{
    QTemporaryDir elsewhere;
    AppFixture f;
    MainWindow& w = f.start();
    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("default.kq")));
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 30.0, true});
    w.meeting().setElapsedSeconds(754);
    w.meeting().setElapsedCost(81.2);
    QVERIFY(QDir(f.dir.path()).removeRecursively());

    f.prompts.choices = {QStringLiteral("Cancel")};
    f.exit();
    QCOMPARE(f.prompts.asked.size(), 1);
    const auto& question = f.prompts.asked[0];
    QVERIFY2(question.text.startsWith(QStringLiteral("The meeting could not be saved: ")) &&
                 question.text.contains(QStringLiteral("default.kq")),
             qPrintable(question.text));
    QCOMPARE(question.choices,
             (QStringList{QStringLiteral("Save As..."), QStringLiteral("Close Without Saving"),
                          QStringLiteral("Cancel")}));
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(w.isVisible());
    QCOMPARE(w.meeting().attendees().rowCount(), 1);
    QCOMPARE(w.meeting().elapsedSeconds(), 754);

    const QString weekly = QDir(elsewhere.path()).filePath(QStringLiteral("Weekly.kq"));
    f.prompts.clear();
    f.prompts.choices = {QStringLiteral("Save As...")};
    f.prompts.fileNames = {weekly};
    f.exit();
    QCOMPARE(f.prompts.asked.size(), 1);
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(!w.isVisible());
    QVERIFY(QFile(weekly).size() > 0);
    QFile totals(QDir(elsewhere.path()).filePath(QStringLiteral("Weekly.k2")));
    QVERIFY(totals.open(QIODevice::ReadOnly));
    QVERIFY(totals.readAll().startsWith("754\r\n81.2\r\n"));
    QVERIFY(f.readFile(QStringLiteral("Corvalo.ini"))
                .contains("CurrentFile=" + weekly.toUtf8() + "\r\n"));
}

// ---- A meeting carried to another region -------------------------------------------------

namespace
{

// The region a user runs the program in: Qt's number formats and the C
// library's locale, which Qt takes from the environment at start-up. Both go
// back to what they were when it ends.
class Region
{
public:
    Region() : m_cLocale(std::setlocale(LC_ALL, nullptr)) {}
    ~Region()
    {
        std::setlocale(LC_ALL, m_cLocale.constData());
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }
    bool enter(const QString& locale, const QByteArray& cLocale)
    {
        QLocale::setDefault(QLocale(locale));
        return std::setlocale(LC_ALL, cLocale.constData()) != nullptr;
    }

private:
    QByteArray m_cLocale;
};

} // namespace

void FaultsTest::meetingCarriedToAnotherRegionKeepsEveryCent_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<QByteArray>("writerC");
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QByteArray>("readerC");
    QTest::addColumn<QByteArray>("writtenCost"); // the totals file's cost line from the writer
    QTest::addColumn<QByteArray>("readerCost");  // and after the reader's run and save
    QTest::addColumn<QString>("readerShown");
    QTest::newRow("comma file read with a point")
        << "de_DE" << QByteArray("de_DE.UTF-8") << "en_US" << QByteArray("C.UTF-8")
        << QByteArray("24,69") << QByteArray("49.38") << "49.38 $";
    QTest::newRow("point file read with a comma")
        << "en_US" << QByteArray("C.UTF-8") << "de_DE" << QByteArray("de_DE.UTF-8")
        << QByteArray("24.69") << QByteArray("49,38") << "49,38 $";
    QTest::newRow("French file read in Switzerland")
        << "fr_FR" << QByteArray("C.UTF-8") << "de_CH" << QByteArray("de_DE.UTF-8")
        << QByteArray("24,69") << QByteArray("49.38") << "49.38 $";
}

// A meeting is run and saved in one region, opened, run and saved in another,
// and opened again in the first: the totals file carries the writer's decimal
// separator, the packets a point, and not a cent goes astray on the way.
void FaultsTest::meetingCarriedToAnotherRegionKeepsEveryCent()
{
    QFETCH(QString, writer);
    QFETCH(QByteArray, writerC);
    QFETCH(QString, reader);
    QFETCH(QByteArray, readerC);
    QFETCH(QByteArray, writtenCost);
    QFETCH(QByteArray, readerCost);
    QFETCH(QString, readerShown);
    Region region;
    AppFixture f;
    auto costLine = [&f] {
        return f.readFile(QStringLiteral("default.k2")).split('\n').value(1).trimmed();
    };
    // What a reopened meeting holds: its totals, the carried item and both tables' money.
    auto holds = [](MainWindow& w, int seconds, double cost) {
        QCOMPARE(w.meeting().elapsedSeconds(), seconds);
        QCOMPARE(w.meeting().elapsedCost(), cost);
        QCOMPARE(double(w.meeting().totals().itemCost[3]), 0.07);
        QCOMPARE(column(w.meeting().attendees(), QStringLiteral("Rate")), QVariantList{1234.5});
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseCost")), QVariantList{12.34});
    };
    // 1234.50 an hour for 72 seconds is 24.69.
    auto run72Seconds = [&f](MainWindow& w) {
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(
            false); // the simple meter, though the meeting has an agenda
        SimpleMeterWindow& m = startSimpleMeter(w);
        QVERIFY(activateMeter(m));
        f.clock.advanceSeconds(72);
        m.tick();
        click(m.stopButton);
    };

    QVERIFY2(region.enter(writer, writerC), writerC.constData());
    {
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 1234.5, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 90, 12.34});
        {
            MeetingTotals t = w.meeting().totals();
            t.itemSeconds[3] = 45;
            w.meeting().setTotals(t);
        }
        {
            MeetingTotals t = w.meeting().totals();
            t.itemCost[3] = 0.07L;
            w.meeting().setTotals(t);
        }
        run72Seconds(w);
        QCOMPARE(w.meeting().elapsedCost(), 24.69);
        f.exit();
        QCOMPARE(costLine(), writtenCost);
    }

    QVERIFY2(region.enter(reader, readerC), readerC.constData());
    {
        MainWindow& w = f.start();
        holds(w, 72, 24.69);
        if (QTest::currentTestFailed())
            return;
        run72Seconds(w);
        QCOMPARE(w.meeting().elapsedCost(), 49.38);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), readerShown);
        f.exit();
        QCOMPARE(costLine(), readerCost);
    }

    QVERIFY2(region.enter(writer, writerC), writerC.constData());
    {
        MainWindow& w = f.start();
        holds(w, 144, 49.38);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(f.prompts.errors().isEmpty());
}

QTEST_MAIN(FaultsTest)
#include "tst_faults.moc"
