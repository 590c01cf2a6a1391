// The simple meter and Start, driven through the real main window with a
// hand-moved clock: the clock is advanced and the tick is called, no test
// waits for the wall clock.
#include "support/TestSupport.h"

#include "meter/SimpleMeterWindow.h"
#include "platform/Accessibility.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace
{

// The colour of the dotted line under the banner, compared by exact equality in
// dottedLineUnderTheBanner, so blended edge pixels do not count as navy.
const QColor kNavy(0, 0, 128);

// 2024-03-31 00:59:30 UTC: thirty seconds before Central Europe's clocks jump
// from 02:00 to 03:00 local time.
constexpr qint64 kBeforeDstChange = 1711846770000;
// 2024-06-14 23:59:30 UTC.
constexpr qint64 kBeforeMidnight = 1718409570000;

// Dereferences simpleMeter() without a check, so every test that calls it relies on the main
// window already holding a meter.
SimpleMeterWindow& meter(MainWindow& w)
{
    return *w.simpleMeter();
}

// Start as the user gives it, then the activation that begins the run.
bool startMeter(MainWindow& w)
{
    // Returns false if the meter does not become the active window within QTest's default wait;
    // otherwise it is true only once the meter no longer waits for its activation, which is when
    // its run has begun.
    w.start();
    if (!QTest::qWaitForWindowActive(w.simpleMeter()))
        return false;
    return !meter(w).activationPending();
}

// Calls tick() directly after moving the fixture clock, so the labels show the new time without
// waiting on tickTimer; a negative count moves the clock back, as clockSetBackGivesTheDistance
// does.
void advanceAndTick(AppFixture& f, MainWindow& w, double seconds)
{
    f.clock.advanceSeconds(seconds);
    meter(w).tick();
}

// The tests read the display from this: 18 points for the compact display, 72 for the full one
// unless a wide cost shrank it.
int labelPoints(QLabel* l)
{
    return l->font().pointSize();
}

// Reads the widget's own flags only; displayRoundTripKeepsTheNativeWindow checks the native
// window's flags separately.
bool staysOnTop(QWidget* w)
{
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

// Expected frame width of the compact display before any widening: both labels' widths plus a
// fixed 52, e.g. a 100-pixel caption and a 120-pixel value give 272.
int compactBaseWidth(SimpleMeterWindow& m)
{
    return m.timeCaption->width() + m.timeValue->width() + 52;
}

// Values go to addRow in the order name, rate, present; QVariant lets the rate tests pass empty
// values.
void addAttendee(MainWindow& w, const QString& name, const QVariant& rate, const QVariant& present)
{
    addRow(w.meeting().attendees(), {name, rate, present});
}

// What a desktop reports for the meter's native window, as its window system
// delivers it: the state, then the size it gave.
void desktopReports(QWidget& m, Qt::WindowStates state, const QRect& geometry = {})
{
    // Acts on the native QWindow rather than calling showNormal or showMaximized, so the meter
    // learns the change the way a window system would deliver it.
    QWindow* h = m.windowHandle();
    h->setWindowStates(state);
    if (geometry.isValid())
        h->setGeometry(geometry);
    // Two passes, so events posted while the first batch is handled are delivered as well before
    // the caller checks anything.
    QApplication::processEvents();
    QApplication::processEvents();
}

// A desktop's answer to the meter's request: "tiled" (no state, a half of the
// screen, as a tiling desktop gives), "maximized", or "nothing" (the state
// and the size the window had before the request).
void desktopAnswers(QWidget& m, const QString& answer, const QRect& before)
{
    // Both answers are built from the available area: on a 1920x1040 area at (0,40), "tiled" gives
    // 960x1040 at (0,40) and "maximized" the whole area.
    const QRect area = m.screen()->availableGeometry();
    // Any answer other than "tiled" or "maximized" takes the last branch: the current state is
    // reported again with the size the caller passed in.
    if (answer == QLatin1String("tiled"))
        desktopReports(m, Qt::WindowNoState,
                       QRect(area.topLeft(), QSize(area.width() / 2, area.height())));
    else if (answer == QLatin1String("maximized"))
        desktopReports(m, Qt::WindowMaximized, area);
    else
        desktopReports(m, m.windowHandle()->windowStates(), before);
}

// The display the meter shows, read off its controls: 0 full, 1 compact.
void verifyDisplayShown(SimpleMeterWindow& m, int display)
{
    // displayMode is cast to int so the 0/1 column values compare against the quint8 field.
    QCOMPARE(int(m.displayMode), display);
    QCOMPARE(staysOnTop(&m), display == 1);
    QCOMPARE(m.banner->isVisible(), display == 0);
    QCOMPARE(m.pauseButton->isVisible(), display == 0);
    QCOMPARE(m.stopButton->isVisible(), display == 0);
    // The compact display is checked by its caption's font and its fixed corner position; the full
    // one only by each control lying inside the client rectangle, since its size comes from the
    // desktop.
    if (display == 1) {
        QCOMPARE(labelPoints(m.timeCaption), 18);
        QCOMPARE(m.timeCaption->pos(), QPoint(20, 16));
    } else {
        // Laid out for the size the window got.
        for (QWidget* c :
             {static_cast<QWidget*>(m.costValue), static_cast<QWidget*>(m.timeValue),
              static_cast<QWidget*>(m.stopButton), static_cast<QWidget*>(m.pauseButton)})
            QVERIFY2(m.rect().contains(c->geometry()), c->metaObject()->className());
    }
}

} // namespace

// Each test builds its own AppFixture and main window, so only the locale and TZ set in
// initTestCase carry over from one test to the next.
class MeterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The US English locale gives the comma grouping and dot decimal the expected texts use,
        // e.g. "123,456,789.12 $".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Local time with a daylight-saving change, so that a run across it
        // shows whether the meter counts in wall-clock time.
        qputenv("TZ", "Europe/Berlin");
    }

    void carriedTotalsShowAtOnce()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // 3725 s is 1 h 2 min 5 s, hence "01:02:05" before any tick has run.
        w.meeting().setElapsedSeconds(3725);
        w.meeting().setElapsedCost(12.5);
        // The currency typed here appears after the amount with a space, as in "12.50 $".
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("$"));
        addAttendee(w, QStringLiteral("Ann"), 60.0, true);

        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        QCOMPARE(m.timeValue->text(), QStringLiteral("01:02:05"));
        QCOMPARE(m.costValue->text(), QStringLiteral("12.50 $"));
        QVERIFY(m.isVisible());
        QVERIFY(m.isMaximized());
        // While the meter runs, the main window is hidden.
        QVERIFY(!w.isVisible());
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));
        QVERIFY(m.tickTimer->isActive());
        // Start records on the meeting that the simple timer was used.
        QVERIFY(w.meeting().simpleTimerUsed());
        // The main window's totals wait for the close.
        QCOMPARE(w.meeting().elapsedSeconds(), 3725);
    }

    void runShowsTimeAndCost_data()
    {
        QTest::addColumn<qint64>("clockStart");
        QTest::addColumn<int>("carriedSeconds");
        QTest::addColumn<double>("carriedCost");
        QTest::addColumn<double>("rate");
        QTest::addColumn<double>("runSeconds");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("cost");

        // An arbitrary start instant for the rows where the date does not matter.
        const qint64 any = 1'700'000'000'000;
        // Only whole seconds count: 90.5 s gives 90 s, and 90 * 120 / 3600 = 3.00.
        QTest::newRow("90.5 s at 120") << any << 0 << 0.0 << 120.0 << 90.5 << "00:01:30"
                                       << "3.00 $";
        QTest::newRow("exactly 90 s") << any << 0 << 0.0 << 120.0 << 90.0 << "00:01:30"
                                      << "3.00 $";
        // The cost also comes from whole seconds: 59.999 s gives 59 s, and at 3600 an hour that is
        // 59.00, not 59.999.
        QTest::newRow("fraction dropped") << any << 0 << 0.0 << 3600.0 << 59.999 << "00:00:59"
                                          << "59.00 $";
        // Carried totals are added to the run: 600 + 60 = 660 s is 00:11:00, and 20 + 60 * 60 /
        // 3600 = 21.00.
        QTest::newRow("continues from 600 s, 20")
            << any << 600 << 20.0 << 60.0 << 60.0 << "00:11:00"
            << "21.00 $";
        // Both rows cross a change in local date or offset and still expect exactly 60 s, so the
        // meter counts elapsed milliseconds rather than local clock readings.
        QTest::newRow("across midnight")
            << kBeforeMidnight << 0 << 0.0 << 60.0 << 60.0 << "00:01:00"
            << "1.00 $";
        QTest::newRow("across a daylight-saving change")
            << kBeforeDstChange << 0 << 0.0 << 60.0 << 60.0 << "00:01:00"
            << "1.00 $";
        // Hours do not wrap at 24: 25 h at 10 an hour shows "25:00:00" and 250.00.
        QTest::newRow("25 hours") << any << 0 << 0.0 << 10.0 << 25 * 3600.0 << "25:00:00"
                                  << "250.00 $";
        // The hours field grows past two digits.
        QTest::newRow("123 hours") << any << 0 << 0.0 << 1.0 << 123 * 3600.0 << "123:00:00"
                                   << "123.00 $";
    }

    void runShowsTimeAndCost()
    {
        QFETCH(qint64, clockStart);
        QFETCH(int, carriedSeconds);
        QFETCH(double, carriedCost);
        QFETCH(double, rate);
        QFETCH(double, runSeconds);
        QFETCH(QString, time);
        QFETCH(QString, cost);

        AppFixture f;
        // Set before f.start(), so the run begins at clockStart.
        f.clock.set(clockStart);
        MainWindow& w = f.start();
        w.meeting().setElapsedSeconds(carriedSeconds);
        w.meeting().setElapsedCost(carriedCost);
        addAttendee(w, QStringLiteral("Ann"), rate, true);
        QVERIFY(startMeter(w));

        // A single tick after the whole run, so the result does not depend on how many ticks came
        // before it.
        advanceAndTick(f, w, runSeconds);
        QCOMPARE(meter(w).timeValue->text(), time);
        QCOMPARE(meter(w).costValue->text(), cost);
    }

    // Each run drops its own fraction: 10.7 s and 5.6 s give 10 + 5 = 15, whereas adding the two
    // first would give 16.3 and so 16; at 3600 an hour the cost is one per second, 15.0.
    void pauseRunStopCountsWholeSecondsOfEachRun()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true); // one a second
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        f.clock.advanceSeconds(10.7);
        // No tick has run since the advance, so pausing must itself count the 10.7 s interval.
        QTest::mouseClick(m.pauseButton, Qt::LeftButton);
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Run"));
        QVERIFY(!m.tickTimer->isActive());
        f.clock.advanceSeconds(500); // the pause counts nowhere
        QTest::mouseClick(m.pauseButton, Qt::LeftButton);
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));
        QVERIFY(m.tickTimer->isActive());
        f.clock.advanceSeconds(5.6);
        // Stop closes the meter and hands the totals back to the main window, whose labels below
        // show them.
        QTest::mouseClick(m.stopButton, Qt::LeftButton);

        QVERIFY(!m.isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(w.meeting().elapsedSeconds(), 15);
        QCOMPARE(w.meeting().elapsedCost(), 15.0);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:00:15"));
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("15.00 $"));
    }

    // Carried 100 s plus 10 s is 110 s, and 1 + 10 * 36 / 3600 = 1.1; the three paused hours add
    // nothing to either total.
    void stopWhilePausedHandsBackThePause()
    {
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().setElapsedSeconds(100);
        w.meeting().setElapsedCost(1);
        addAttendee(w, QStringLiteral("Ann"), 36.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        advanceAndTick(f, w, 10.7);
        QTest::mouseClick(m.pauseButton, Qt::LeftButton);
        f.clock.advanceSeconds(3 * 3600);
        QTest::mouseClick(m.stopButton, Qt::LeftButton);

        QCOMPARE(w.meeting().elapsedSeconds(), 110);
        QCOMPARE(w.meeting().elapsedCost(), 1.1);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:01:50"));
        // Both main-window pages show the returned time.
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("00:01:50"));
    }

    // Restoring gives the compact display at the screen corner plus (50,50), and its height is 2.4
    // times the two captions' heights, e.g. 30 + 30 gives 144.
    void restoreGivesCompactMaximizeGivesFull()
    {
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().setElapsedCost(12.5);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        m.showNormal();
        QApplication::processEvents();
        QCOMPARE(m.displayMode, quint8(1));
        QVERIFY(m.isVisible());
        QVERIFY(staysOnTop(&m));
        QCOMPARE(m.frameGeometry().topLeft(), m.screen()->geometry().topLeft() + QPoint(50, 50));
        for (QLabel* l : {m.timeCaption, m.costCaption, m.timeValue, m.costValue})
            QCOMPARE(labelPoints(l), 18);
        QVERIFY(m.pauseButton->isHidden());
        QVERIFY(m.stopButton->isHidden());
        QVERIFY(m.banner->isHidden());
        QCOMPARE(m.frameGeometry().width(), compactBaseWidth(m));
        QCOMPARE(m.frameGeometry().height(),
                 int((m.timeCaption->height() + m.costCaption->height()) * 2.4));
        QCOMPARE(m.timeCaption->pos(), QPoint(20, 16));
        // In the compact display the cost caption is right-aligned with the time caption, and both
        // values start at the same x.
        QCOMPARE(m.costCaption->x() + m.costCaption->width(),
                 m.timeCaption->x() + m.timeCaption->width());
        QCOMPARE(m.costValue->x(), m.timeValue->x());
        // A repeated activation from the window system leaves the run alone.
        QVERIFY(!m.activationPending());

        // Maximizing brings back the full display with 72-point labels, both buttons and a 732x154
        // banner.
        m.showMaximized();
        QApplication::processEvents();
        QCOMPARE(m.displayMode, quint8(0));
        QVERIFY(m.isVisible());
        QVERIFY(!staysOnTop(&m));
        for (QLabel* l : {m.timeCaption, m.costCaption, m.timeValue, m.costValue})
            QCOMPARE(labelPoints(l), 72);
        QVERIFY(m.pauseButton->isVisible());
        QVERIFY(m.stopButton->isVisible());
        QVERIFY(m.banner->isVisible());
        QCOMPARE(m.banner->size(), QSize(732, 154));
    }

    void fullDisplayLayout()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // W and H are the frame's size and CH the client height; the checks below mix them as the
        // layout does.
        const int W = m.frameGeometry().width();
        const int H = m.frameGeometry().height();
        const int CH = m.height();

        // The banner is centred across the frame, and its top is scaled from the client height: CH
        // 768 gives y 16.
        QCOMPARE(m.banner->x(), (W - 732) / 2);
        QCOMPARE(m.banner->y(), CH * 16 / 768);
        // The three caption heights of the block (two rows and the half-row gap of 1.5) are
        // centred in the space below the banner.
        QCOMPARE(m.timeCaption->y(),
                 (H - m.banner->y() - 154 - 3 * m.timeCaption->height()) / 2 + m.banner->y() + 154);
        QCOMPARE(m.timeValue->y(), m.timeCaption->y());
        QCOMPARE(m.costCaption->y(), m.timeCaption->y() + int(1.5 * m.timeCaption->height()));
        QCOMPARE(m.costValue->y(), m.costCaption->y());
        // With W 1920 and CH 1000, the stop button sits at (1795, 950) and the pause button at
        // (1690, 950).
        QCOMPARE(m.stopButton->pos(), QPoint(W - 75 - 50, CH - 50));
        QCOMPARE(m.pauseButton->pos(), QPoint(W - 75 - 50 - 75 - 30, CH - 50));
        // The wider caption-plus-value pair plus a 20-pixel gap is centred: W 1920 and a span of
        // 900 put the time caption at x 510.
        const int span = std::max(m.timeCaption->width() + m.timeValue->width(),
                                  m.costCaption->width() + m.costValue->width()) +
                         20;
        QCOMPARE(m.timeCaption->x(), (W - span) / 2);
        QCOMPARE(m.timeValue->x(), m.timeCaption->x() + m.timeCaption->width() + 20);
        QCOMPARE(m.costCaption->x() + m.costCaption->width(),
                 m.timeCaption->x() + m.timeCaption->width());
        // Buttons that never take the focus: a key always reaches the window.
        QCOMPARE(m.pauseButton->focusPolicy(), Qt::NoFocus);
        QCOMPARE(m.stopButton->focusPolicy(), Qt::NoFocus);
    }

    // A nine-digit cost does not fit at 72 points, so the full display lowers its label size, not
    // below 8, with all labels sharing one size, until the cost value ends at least 20 pixels
    // inside the frame.
    void wideCostShrinksTheFullDisplay()
    {
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().setElapsedCost(123456789.12);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        const int W = m.frameGeometry().width();

        QCOMPARE(m.costValue->text(), QStringLiteral("123,456,789.12 $"));
        QVERIFY(labelPoints(m.timeCaption) < 72);
        QVERIFY(labelPoints(m.timeCaption) >= 8);
        QCOMPARE(labelPoints(m.costValue), labelPoints(m.timeCaption));
        QVERIFY(m.costValue->x() + m.costValue->width() <= W - 20);

        // Through the compact display and back: 72 points again, then shrunk.
        m.showNormal();
        QApplication::processEvents();
        m.showMaximized();
        QApplication::processEvents();
        QVERIFY(labelPoints(m.timeCaption) < 72);
        QVERIFY(m.costValue->x() + m.costValue->width() <= W - 20);
        // Two points more would not have fitted.
        auto width = [&](QLabel* l, int points) {
            QLabel probe(l->text());
            QFont font = l->font();
            font.setPointSize(points);
            probe.setFont(font);
            return probe.sizeHint().width();
        };
        // The shrunk size is the largest that fits to within two points: two points more would
        // push the cost value past W - 20.
        const int bigger = labelPoints(m.timeCaption) + 2;
        const int time = width(m.timeCaption, bigger);
        const int span = std::max(time + width(m.timeValue, bigger),
                                  width(m.costCaption, bigger) + width(m.costValue, bigger)) +
                         20;
        // The cost value's right edge at the bigger size, computed with the same centring formula
        // that fullDisplayLayout checks.
        QVERIFY((W - span) / 2 + time + 20 + width(m.costValue, bigger) > W - 20);
    }

    // Switching the display keeps both running and paused: 20 s run, 100 s paused and uncounted,
    // then 5 s more give 25 s, and at 3600 an hour 25.0.
    void displaySwitchKeepsTheRunState()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        advanceAndTick(f, w, 20);
        m.showNormal();
        QApplication::processEvents();
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));
        QVERIFY(m.tickTimer->isActive());
        m.showMaximized();
        QApplication::processEvents();
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));

        QTest::mouseClick(m.pauseButton, Qt::LeftButton); // 20 s counted
        f.clock.advanceSeconds(100);
        m.showNormal();
        QApplication::processEvents();
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Run"));
        QVERIFY(!m.tickTimer->isActive());
        m.showMaximized();
        QApplication::processEvents();
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Run"));
        QVERIFY(!m.tickTimer->isActive());
        QCOMPARE(m.timeValue->text(), QStringLiteral("00:00:20"));

        QTest::mouseClick(m.pauseButton, Qt::LeftButton);
        advanceAndTick(f, w, 5);
        QCOMPARE(m.timeValue->text(), QStringLiteral("00:00:25"));
        m.close();
        QCOMPARE(w.meeting().elapsedSeconds(), 25);
        QCOMPARE(w.meeting().elapsedCost(), 25.0);
    }

    // The display is the one asked for (Start, Ctrl+M): whatever the desktop
    // answers (a tiled window, a maximized one, or nothing at all), the meter
    // keeps it and lays it out in the size the window got.
    void desktopAnswersNeverSwitchTheDisplay_data()
    {
        // Each Ctrl+M press stands for one toggleDisplay call, so an even count expects the full
        // display (0) and an odd count the compact one (1).
        QTest::addColumn<int>("switches"); // Ctrl+M presses after Start
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("display");
        // Three answers for each of three switch counts make nine rows.
        for (const char* answer : {"tiled", "maximized", "nothing"}) {
            QTest::addRow("Start, %s", answer) << 0 << answer << 0;
            QTest::addRow("to compact, %s", answer) << 1 << answer << 1;
            QTest::addRow("back to full, %s", answer) << 2 << answer << 0;
        }
    }

    void desktopAnswersNeverSwitchTheDisplay()
    {
        QFETCH(int, switches);
        QFETCH(QString, answer);
        QFETCH(int, display);
        AppFixture f;
        MainWindow& w = f.start();
        SimpleMeterWindow& m = meter(w);
        // Start without waiting for activation, so the desktop's answer arrives while the meter
        // still waits for it.
        w.start();
        // A desktop that leaves the window shown at Start a size of its own.
        QRect before(m.screen()->availableGeometry().topLeft() + QPoint(40, 40), QSize(500, 300));
        for (int i = 0; i < switches; ++i) {
            QApplication::processEvents();
            // Taken just before each switch, so a "nothing" answer gives back the size the window
            // had before the last request.
            before = m.windowHandle()->geometry();
            m.toggleDisplay();
        }
        desktopAnswers(m, answer, before);
        // QTRY_VERIFY keeps processing events and retrying until the activation has been handled
        // or its timeout runs out.
        QTRY_VERIFY(!m.activationPending());
        verifyDisplayShown(m, display);

        // The next Ctrl+M switches from the display shown.
        m.toggleDisplay();
        // The switch after the answer must give the other display, laid out again.
        QApplication::processEvents();
        verifyDisplayShown(m, 1 - display);
    }

    // Once the desktop has answered, its caption bar's buttons switch the
    // display: restore gives the compact one, maximize the full one; a state
    // reported again (a tiled window activated anew) and minimizing change
    // nothing.
    void captionButtonsSwitchTheDisplay_data()
    {
        QTest::addColumn<QString>("answer"); // to Start
        QTest::addColumn<QList<int>>("reports");
        QTest::addColumn<int>("display");
        // Plain ints let QList<int> hold states combined with |, as in the "minimize, back" row.
        const int none = Qt::WindowNoState;
        const int max = Qt::WindowMaximized;
        const int min = Qt::WindowMinimized;
        QTest::newRow("restore") << "maximized" << QList<int>{none} << 1;
        QTest::newRow("restore, maximize") << "maximized" << QList<int>{none, max} << 0;
        // Minimized together with maximized, then maximized alone, leaves the full display.
        QTest::newRow("minimize, back") << "maximized" << QList<int>{min | max, max} << 0;
        // Once compact, a minimize and a restore report keep the compact display.
        QTest::newRow("restore, minimize, back") << "maximized" << QList<int>{none, min, none} << 1;
        // A tiling desktop's NoState, reported again after its answer, does not switch to compact.
        QTest::newRow("tiled, reported again") << "tiled" << QList<int>{none, none} << 0;
        QTest::newRow("tiled, then maximized") << "tiled" << QList<int>{max} << 0;
        QTest::newRow("tiled, maximized, restore") << "tiled" << QList<int>{max, none} << 1;
    }

    void captionButtonsSwitchTheDisplay()
    {
        QFETCH(QString, answer);
        QFETCH(QList<int>, reports);
        QFETCH(int, display);
        AppFixture f;
        MainWindow& w = f.start();
        SimpleMeterWindow& m = meter(w);
        w.start();
        // Only the "nothing" answer uses this geometry, and the rows here do not use that answer.
        desktopAnswers(m, answer, m.windowHandle()->geometry());
        QTRY_VERIFY(!m.activationPending());
        // Stopping answerTimer stands for time passing after Start, so the reports below count as
        // caption-button actions rather than the desktop's answer.
        m.answerTimer->stop(); // a while later
        for (int state : reports)
            desktopReports(m, Qt::WindowStates(state));
        verifyDisplayShown(m, display);
    }

    void minimizingChangesNothing()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // Calls followWindowState directly: minimized together with maximized keeps the full
        // display, NoState switches to compact, and minimized alone keeps compact with its
        // 18-point labels.
        m.followWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        QCOMPARE(m.displayMode, quint8(0));
        m.followWindowState(Qt::WindowNoState);
        QCOMPARE(m.displayMode, quint8(1));
        m.followWindowState(Qt::WindowMinimized);
        QCOMPARE(m.displayMode, quint8(1));
        QCOMPARE(labelPoints(m.timeCaption), 18);
    }

    void anyKeyCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onButton");
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << false;
        QTest::newRow("Control alone") << int(Qt::Key_Control) << false;
        QTest::newRow("a letter") << int(Qt::Key_A) << false;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
        QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
        // Return sent to the pause button closes the meter rather than pressing the button.
        QTest::newRow("a key reaching a button") << int(Qt::Key_Return) << true;
    }

    void anyKeyCloses()
    {
        QFETCH(int, key);
        QFETCH(bool, onButton);
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 360.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        f.clock.advanceSeconds(30.9);
        // The same key goes either to the window or to a button, depending on the row.
        QWidget* target = onButton ? static_cast<QWidget*>(m.pauseButton) : &m;
        QTest::keyClick(target, Qt::Key(key));

        QVERIFY(!m.isVisible());
        QVERIFY(w.isVisible());
        QVERIFY(!m.tickTimer->isActive());
        QCOMPARE(w.meeting().elapsedSeconds(), 30);
        // 30.9 s counts as 30 s, and 30 * 360 / 3600 = 3.0.
        QCOMPARE(w.meeting().elapsedCost(), 3.0);
    }

    // With a screen reader running, its modifier keys pressed alone are its
    // own commands; every other key still ends the run, and without assistive
    // technology every key does.
    // Space pauses and runs again and Ctrl+M switches the display, on the
    // window and on a button alike; while paused the meter says so.
    void keysDriveTheMeter_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::newRow("on the window") << false;
        QTest::newRow("on a button") << true;
    }

    void keysDriveTheMeter()
    {
        QFETCH(bool, onButton);
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // The stop button is the target so that Space on it pauses instead of stopping.
        QWidget* target = onButton ? static_cast<QWidget*>(m.stopButton) : &m;
        QVERIFY(m.pausedMarker->isHidden());

        advanceAndTick(f, w, 10);
        QTest::keyClick(target, Qt::Key_Space);
        QVERIFY(!m.running());
        QVERIFY(!m.tickTimer->isActive());
        QVERIFY(m.pausedMarker->isVisible());
        QCOMPARE(m.pausedMarker->text(), QStringLiteral("Paused"));
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Run"));
        f.clock.advanceSeconds(100); // the pause is not counted
        QTest::keyClick(target, Qt::Key_Space);
        QVERIFY(m.running());
        QVERIFY(m.pausedMarker->isHidden());

        // The first Ctrl+M goes to the row's target, the second to the window, so both routes
        // switch the display.
        QTest::keyClick(target, Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(m.displayMode, quint8(1));
        QVERIFY(m.isVisible());
        QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(m.displayMode, quint8(0));
        // Switching back restores both the full display and the maximized state.
        QVERIFY(m.windowState() & Qt::WindowMaximized);

        advanceAndTick(f, w, 5);
        QTest::keyClick(&m, Qt::Key_Escape);
        QVERIFY(!m.isVisible());
        // 10 s before the pause plus 5 s after it; the paused 100 s are not counted.
        QCOMPARE(w.meeting().elapsedSeconds(), 15);
        QCOMPARE(w.meeting().elapsedCost(), 15.0);
    }

    // The paused compact display shows the marker beside the time, widening
    // the window where it needs to.
    void pausedCompactDisplayShowsTheMarker()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        m.showNormal();
        QApplication::processEvents();
        // togglePause is called directly after the switch to compact, so the marker is laid out in
        // the compact display.
        m.togglePause();
        QVERIFY(m.pausedMarker->isVisible());
        QVERIFY(m.pausedMarker->x() >= m.timeValue->x() + m.timeValue->width());
        QVERIFY(m.rect().contains(m.pausedMarker->geometry()));
    }

    // Switching the display changes the window's size and stays-on-top state
    // only: the native window stays the same one, ten times in a row.
    void displayRoundTripKeepsTheNativeWindow()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // QPointer becomes null if the native window is destroyed, so the check inside the loop
        // catches a recreated window as well as a changed winId.
        const QPointer<QWindow> handle = m.windowHandle();
        const WId id = m.winId();
        // Counts the hides and shows the meter goes through from here on.
        const VisibilityCount visibility(&m);
        for (int i = 0; i < 10; ++i) {
            m.toggleDisplay();
            QApplication::processEvents();
            QCOMPARE(m.displayMode, quint8(1));
            QVERIFY(staysOnTop(&m));
            QVERIFY(handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint));
            // Read from the native window, so the corner and width are the ones the window system
            // was given.
            const QRect frame = handle->frameGeometry();
            QCOMPARE(frame.topLeft(), m.screen()->geometry().topLeft() + QPoint(50, 50));
            QCOMPARE(frame.width(), compactBaseWidth(m));
            m.toggleDisplay();
            QApplication::processEvents();
            QCOMPARE(m.displayMode, quint8(0));
            QVERIFY(!staysOnTop(&m));
            QVERIFY(!handle->flags().testFlag(Qt::WindowStaysOnTopHint));
            QCOMPARE(labelPoints(m.timeCaption), 72);
            QCOMPARE(m.windowHandle(), handle.data());
            QCOMPARE(m.winId(), id);
        }
        // Never hidden and shown again: the window system keeps its state.
        QCOMPARE(visibility.hides, 0);
        QCOMPARE(visibility.shows, 0);
    }

    // A window manager that answers the switch late, with the size of the
    // window it restores, still leaves the compact display at its corner with
    // its own size.
    void lateWindowSystemAnswerIsCorrected()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        m.showNormal();
        QApplication::processEvents();
        const QRect compact = m.windowHandle()->frameGeometry();
        // An arbitrary geometry standing for a window manager's late answer; the meter must put
        // its compact frame back.
        m.setGeometry(QRect(QPoint(3, 30), QSize(760, 540)));
        QApplication::processEvents();
        QCOMPARE(m.windowHandle()->frameGeometry(), compact);
    }

    void screenReaderKeysLeaveTheMeterOpen_data()
    {
        QTest::addColumn<bool>("assistive");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("Insert, no reader") << false << int(Qt::Key_Insert) << 0 << true;
        QTest::newRow("Caps Lock, no reader") << false << int(Qt::Key_CapsLock) << 0 << true;
        // While a screen reader runs, its modifier keys alone (Insert, Caps Lock) leave the meter
        // open, but with Ctrl added or for any other key the meter closes.
        QTest::newRow("Insert, reader") << true << int(Qt::Key_Insert) << 0 << false;
        QTest::newRow("Caps Lock, reader") << true << int(Qt::Key_CapsLock) << 0 << false;
        QTest::newRow("Ctrl+Insert, reader")
            << true << int(Qt::Key_Insert) << int(Qt::ControlModifier) << true;
        QTest::newRow("Shift alone, reader") << true << int(Qt::Key_Shift) << 0 << true;
        QTest::newRow("a letter, reader") << true << int(Qt::Key_A) << 0 << true;
    }

    void screenReaderKeysLeaveTheMeterOpen()
    {
        QFETCH(bool, assistive);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 360.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // Overrides the detection of assistive technology; nullopt below removes the override
        // before the checks, so later tests see the real detection again.
        setAssistiveTechnologyActive(assistive);
        f.clock.advanceSeconds(30.9);
        QTest::keyClick(&m, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A row that must keep the meter open sends the key to both the window and a button; in a
        // closing row the first key closes it and the second reaches the hidden meter.
        QTest::keyClick(m.pauseButton, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        setAssistiveTechnologyActive(std::nullopt);
        QCOMPARE(m.isVisible(), !closes);
        QCOMPARE(m.tickTimer->isActive(), !closes);
        // Closing here hands back the totals, so both kinds of row expect 30 s.
        if (!closes)
            m.close();
        QCOMPARE(w.meeting().elapsedSeconds(), 30);
    }

    // After the first hand-back, neither another close nor a key on the hidden meter may hand back
    // again.
    void closeHandsBackOnce()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        f.clock.advanceSeconds(7);
        m.close(); // the caption bar's close box
        QCOMPARE(w.meeting().elapsedSeconds(), 7);
        // The user resets in the main window; nothing closing the hidden meter
        // again may bring the old totals back.
        w.meeting().setElapsedSeconds(0);
        w.meeting().setElapsedCost(0);
        f.clock.advanceSeconds(60);
        m.close();
        QTest::keyClick(&m, Qt::Key_A);
        QCOMPARE(w.meeting().elapsedSeconds(), 0);
        QCOMPARE(w.meeting().elapsedCost(), 0.0);
    }

    void closedBeforeItsRunBeganCountsNothing()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        QVERIFY(startMeter(w));
        f.clock.advanceSeconds(5);
        meter(w).close();
        QCOMPARE(w.meeting().elapsedSeconds(), 5);

        // The last run's start and its "Pause" are still in the window; a close
        // before the window system activated the new run must not count from them.
        f.clock.advanceSeconds(100);
        // Start without waiting, so the meter is closed while its activation is still pending and
        // the 100 s are not counted.
        w.start();
        QVERIFY(meter(w).activationPending());
        meter(w).close();
        QCOMPARE(w.meeting().elapsedSeconds(), 5);
        QCOMPARE(w.meeting().elapsedCost(), 5.0);
        QVERIFY(w.isVisible());
    }

    void repeatedActivationDoesNotRestart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // intervalStart is the instant the current run counts from.
        const qint64 started = m.intervalStart;

        advanceAndTick(f, w, 5);
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the activation synchronously; the run keeps its start, so 5 + 5 s
        // show as 00:00:10.
        QApplication::sendEvent(&m, &activate);
        QCOMPARE(m.intervalStart, started);
        advanceAndTick(f, w, 5);
        QCOMPARE(m.timeValue->text(), QStringLiteral("00:00:10"));
    }

    // The compact window widens to the cost value's right edge plus 27 when a wide cost needs it,
    // e.g. an edge at 400 gives 427, and it never narrows while compact.
    void compactWindowWidensAndNeverNarrows()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        m.showNormal();
        QApplication::processEvents();
        const int base = m.frameGeometry().width();
        QCOMPARE(base, compactBaseWidth(m));

        // Sets the carried cost directly so the next tick shows a wide amount.
        m.baseCost = 98765432.25L;
        m.tick();
        const int right = m.costValue->x() + m.costValue->width();
        QVERIFY(right + 27 > base);
        QCOMPARE(m.frameGeometry().width(), right + 27);
        // The widening flag is clear again after the resize.
        QVERIFY(!m.widening);

        m.baseCost = 1;
        m.tick();
        QCOMPARE(m.frameGeometry().width(), right + 27);

        // Only a round trip through the full display brings the compact width back to its base.
        m.showMaximized();
        QApplication::processEvents();
        m.showNormal();
        QApplication::processEvents();
        QCOMPARE(m.frameGeometry().width(), compactBaseWidth(m));
    }

    void presentRatesMakeTheRate_data()
    {
        QTest::addColumn<QVariantList>("rates");
        QTest::addColumn<QVariantList>("marks");
        QTest::addColumn<double>("rateSum");
        // Only present attendees with a rate count: 30 + 45.5 = 75.5, and the absent 100 is left
        // out.
        QTest::newRow("two present, one absent")
            << QVariantList{30.0, 45.5, 100.0} << QVariantList{true, true, false} << 75.5;
        QTest::newRow("empty rate adds nothing")
            << QVariantList{QVariant(), 20.0} << QVariantList{true, true} << 20.0;
        QTest::newRow("empty mark is absent")
            << QVariantList{50.0, 20.0} << QVariantList{QVariant(), true} << 20.0;
        QTest::newRow("nobody present") << QVariantList{50.0} << QVariantList{false} << 0.0;
        QTest::newRow("no attendees") << QVariantList{} << QVariantList{} << 0.0;
    }

    void presentRatesMakeTheRate()
    {
        QFETCH(QVariantList, rates);
        QFETCH(QVariantList, marks);
        QFETCH(double, rateSum);
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().setElapsedCost(2);
        for (int i = 0; i < rates.size(); ++i)
            addAttendee(w, QStringLiteral("Person %1").arg(i), rates[i], marks[i]);
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);

        // costPerHour is the sum built at Start from the attendees' rates.
        QCOMPARE(double(m.costPerHour), rateSum);
        advanceAndTick(f, w, 3600);
        // One hour at the sum plus the carried 2, e.g. 75.5 + 2 = 77.5, formatted with the
        // meeting's own cost format rather than a literal text.
        QCOMPARE(m.costValue->text(), w.meeting().costFormat().costText(rateSum + 2));
        // The walk leaves the attendee table on its last row.
        if (!rates.isEmpty())
            QCOMPARE(w.meeting().attendees().currentRow(), w.meeting().attendees().rowCount() - 1);
    }

    void automaticReset_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("cost");
        // OK clears the totals before the run, and Cancel keeps the carried 600 s (00:10:00) and
        // 20.
        QTest::newRow("OK") << int(Prompts::Ok) << "00:00:00"
                            << "0.00 $";
        QTest::newRow("Cancel") << int(Prompts::Cancel) << "00:10:00"
                                << "20.00 $";
    }

    void automaticReset()
    {
        QFETCH(int, answer);
        QFETCH(QString, time);
        QFETCH(QString, cost);
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().setElapsedSeconds(600);
        w.meeting().setElapsedCost(20);
        Find::action(w, "autoResetAction")->setChecked(true);
        // The prompts fixture answers with the queued buttons in order, and texts() records what
        // it was asked.
        f.prompts.answers = {Prompts::Button(answer)};

        QVERIFY(startMeter(w));
        QVERIFY(f.prompts.texts().contains(QStringLiteral("Reset times and cost to zero?")));
        QCOMPARE(meter(w).timeValue->text(), time);
        QCOMPARE(meter(w).costValue->text(), cost);
    }

    void closedCompactOpensFullAtNextStart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        m.showNormal();
        QApplication::processEvents();
        // Shift closes the compact meter, and the meeting keeps the display it had (1).
        QTest::keyClick(&m, Qt::Key_Shift);
        QCOMPARE(w.meeting().displayMode(), 1);

        // The same meter object starts again, in the full display and running, with the stored
        // mode reset to 0.
        QVERIFY(startMeter(w));
        QCOMPARE(m.displayMode, quint8(0));
        QCOMPARE(w.meeting().displayMode(), 0);
        QVERIFY(m.isMaximized());
        QVERIFY(!staysOnTop(&m));
        QCOMPARE(labelPoints(m.timeValue), 72);
        QVERIFY(m.pauseButton->isVisible());
        QCOMPARE(m.pauseButton->text(), QStringLiteral("Pause"));
    }

    void clockSetBackGivesTheDistance()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        advanceAndTick(f, w, 10);
        QCOMPARE(meter(w).timeValue->text(), QStringLiteral("00:00:10"));
        // 10 - 70 puts the clock 60 s before the run's start, and the meter shows the distance,
        // 00:01:00.
        advanceAndTick(f, w, -70);
        QCOMPARE(meter(w).timeValue->text(), QStringLiteral("00:01:00"));
    }

    void nextTickLandsJustAfterTheNextSecond_data()
    {
        QTest::addColumn<qint64>("intoRunMs");
        QTest::addColumn<int>("delay");
        // The delay is the time to the run's next whole second plus 3 ms: 0 gives 1000 + 3, 2400
        // gives 600 + 3, 2999 gives 1 + 3, and 3000, on a second, a full 1000 + 3.
        QTest::newRow("at the start") << qint64(0) << 1003;
        QTest::newRow("2.4 s in") << qint64(2400) << 603;
        QTest::newRow("just before a second") << qint64(2999) << 4;
        QTest::newRow("on a second") << qint64(3000) << 1003;
    }

    void nextTickLandsJustAfterTheNextSecond()
    {
        QFETCH(qint64, intoRunMs);
        QFETCH(int, delay);
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        f.clock.advance(intoRunMs);
        // Each tick re-arms tickTimer as a single-shot precise timer with the computed delay.
        m.tick();
        QVERIFY(m.tickTimer->isActive());
        QVERIFY(m.tickTimer->isSingleShot());
        QCOMPARE(m.tickTimer->timerType(), Qt::PreciseTimer);
        QCOMPARE(m.tickTimer->interval(), delay);
    }

    void pendingEditsArePostedAtStart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 30.0, true);
        // append and setValue leave an unposted row; Start posts it, so both rows count: 30 + 45.5
        // = 75.5.
        w.meeting().attendees().append();
        w.meeting().attendees().setValue(QStringLiteral("Name"), QStringLiteral("Bob"));
        w.meeting().attendees().setValue(QStringLiteral("Rate"), 45.5);
        w.meeting().attendees().setValue(QStringLiteral("Checked"), true);

        QVERIFY(startMeter(w));
        QCOMPARE(w.meeting().attendees().rowCount(), 2);
        QCOMPARE(double(meter(w).costPerHour), 75.5);
    }

    void unpostableRowDoesNotStopStart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 30.0, true);
        // Start goes on without a prompt, and the table ends in Browse with the 99 rate left out
        // of costPerHour.
        w.meeting().attendees().append(); // no name: the post fails
        w.meeting().attendees().setValue(QStringLiteral("Rate"), 99.0);
        w.meeting().attendees().setValue(QStringLiteral("Checked"), true);

        QVERIFY(startMeter(w));
        QVERIFY(f.prompts.asked.isEmpty());
        QCOMPARE(double(meter(w).costPerHour), 30.0);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
    }

    void pendingAgendaRowIsPostedAtStart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        w.meeting().agenda().append();
        w.meeting().agenda().setValue(QStringLiteral("Item"), QStringLiteral("Budget"));
        // Only the posting is checked here, so Start is not waited on.
        w.start();
        QCOMPARE(w.meeting().agenda().state(), RecordTable::State::Browse);
        QCOMPARE(w.meeting().agenda().rowCount(), 1);
    }

    void useAgendaSkipsTheSimpleMeter()
    {
        AppFixture f;
        MainWindow& w = f.start();
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        w.meeting().setSimpleTimerUsed(true);
        // With the agenda in use and empty, Start shows no meter and leaves the simpleTimerUsed
        // flag it had.
        w.start(); // an empty agenda: Start ends without a meter
        QApplication::processEvents();
        QVERIFY(!meter(w).isVisible());
        QVERIFY(!meter(w).activationPending());
        QVERIFY(w.meeting().simpleTimerUsed());
        QVERIFY(w.isVisible());
    }

    void dottedLineUnderTheBanner()
    {
        AppFixture f;
        MainWindow& w = f.start();
        QVERIFY(startMeter(w));
        SimpleMeterWindow& m = meter(w);
        // grab() renders the meter into a pixmap, read here pixel by pixel.
        const QImage image = m.grab().toImage();
        // The row 10 pixels below the banner, scanned from 10 pixels left of it to 10 pixels right
        // of it.
        const int y = m.banner->y() + m.banner->height() + 10;
        int navy = 0;
        int white = 0;
        for (int x = m.banner->x() - 10; x <= m.banner->x() + m.banner->width() + 10; ++x) {
            const QColor c = image.pixelColor(x, y);
            navy += c == kNavy;
            white += c == QColor(Qt::white);
        }
        QVERIFY(navy > 100);  // a line across the banner's width...
        QVERIFY(white > 100); // ...with gaps
        // 30 pixels left of the banner the row is white, so the line does not reach that far.
        QCOMPARE(image.pixelColor(m.banner->x() - 30, y), QColor(Qt::white));
    }

    // The whole meeting as a user has it: Start on the main window, the meter
    // counts, a key stops it, the totals are on both pages.
    void startCountStopEndToEnd()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Ann and Bob are present, 30 + 45.5 = 75.5 an hour; Carl is absent.
        addAttendee(w, QStringLiteral("Ann"), 30.0, true);
        addAttendee(w, QStringLiteral("Bob"), 45.5, true);
        addAttendee(w, QStringLiteral("Carl"), 100.0, false);
        w.meeting().setElapsedSeconds(600);
        w.meeting().setElapsedCost(20);

        // Start is clicked on the button, so the route a user takes is tested rather than a direct
        // w.start().
        QTest::mouseClick(Find::widget<QPushButton>(w, "attendeesPage/startButton"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowActive(w.simpleMeter()));
        SimpleMeterWindow& m = meter(w);
        QVERIFY(!w.isVisible());
        QCOMPARE(m.timeValue->text(), QStringLiteral("00:10:00"));
        QCOMPARE(m.costValue->text(), QStringLiteral("20.00 $"));

        // 1800 one-second ticks: 600 + 1800 = 2400 s, 00:40:00, and 20 + 75.5 * 0.5 = 57.75.
        for (int i = 0; i < 30 * 60; ++i)
            advanceAndTick(f, w, 1);
        QCOMPARE(m.timeValue->text(), QStringLiteral("00:40:00"));
        QCOMPARE(m.costValue->text(), QStringLiteral("57.75 $"));

        QTest::keyClick(&m, Qt::Key_Shift);
        QVERIFY(!m.isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(w.meeting().elapsedSeconds(), 2400);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:40:00"));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("00:40:00"));
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("57.75 $"));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("57.75 $"));
    }
};

// QTEST_MAIN creates the QApplication and runs MeterTest's private slots in declaration order,
// initTestCase first, each _data slot ahead of its test.
QTEST_MAIN(MeterTest)
#include "tst_meter.moc"
