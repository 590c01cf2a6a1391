// Small and high-DPI screens: the main window and both meters' displays fit
// the screen they are on, and the compact meter lands exactly at 50,50 with
// the size it computes. Each screen is its own process (the screen's size and
// scale are fixed when a program starts): the suite starts itself once per
// screen with "--check" and reads what it found.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "help/HelpViewer.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meter/SimpleMeterWindow.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QToolButton>
#include <QWindow>

#include <cstdio>

namespace
{

// Misfits are collected here instead of failing at once, so one child run reports every one of
// them. check() prints them to stderr and exits 1 if any were found.
QStringList problems;

void expect(bool ok, const QString& what)
{
    if (!ok)
        problems << what;
}

// Formats a rectangle as "x,y wxh".
QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Every shown control lies wholly inside the window's client area.
void insideWindow(const QWidget& window, const QList<QWidget*>& controls, const QString& name)
{
    for (QWidget* c : controls) {
        // Hidden controls are skipped, for example the paused marker while the meter runs.
        if (!c->isVisible())
            continue;
        // The control's top-left is mapped into window coordinates and its size kept. The whole
        // rectangle must lie inside the window's own rect, which starts at 0,0.
        const QRect r(c->mapTo(&window, QPoint(0, 0)), c->size());
        expect(window.rect().contains(r),
               QStringLiteral("%1: %2 at %3 outside %4")
                   .arg(name,
                        c->objectName().isEmpty()
                            ? QString::fromLatin1(c->metaObject()->className())
                            : c->objectName(),
                        rectText(r), rectText(window.rect())));
    }
}

// Uses the native window's frame geometry when a handle exists. The frame margins enabled in the
// screen config make this larger than the client area, and it is held against the available area,
// not the full screen.
void frameOnScreen(const QWidget& window, const QString& name)
{
    const QRect screen = window.screen()->availableGeometry();
    const QRect frame =
        window.windowHandle() ? window.windowHandle()->frameGeometry() : window.frameGeometry();
    expect(screen.contains(frame), QStringLiteral("%1: frame %2 not within the screen %3")
                                       .arg(name, rectText(frame), rectText(screen)));
}

// The ink of a label's text: the height a reader at the back of the room sees.
int inkHeight(const QLabel* l)
{
    // tightBoundingRect measures only the drawn glyphs, not the font's full line height.
    return QFontMetrics(l->font()).tightBoundingRect(l->text()).height();
}

// Runs in the child process. It returns 2 when the screen differs from the requested logical size
// by more than a pixel, 1 when any misfit was recorded, and 0 otherwise. The pixel of slack covers
// rounding: 1366 / 1.5 = 910.67, which is asked for as 911.
int check(const QSize& logical, int items)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    if (qAbs(screen.width() - logical.width()) > 1 ||
        qAbs(screen.height() - logical.height()) > 1) {
        std::fprintf(stderr, "the screen is %dx%d, not the %dx%d asked for\n", screen.width(),
                     screen.height(), logical.width(), logical.height());
        return 2;
    }
    AppFixture f;
    MainWindow& w = f.start();
    // Four attendees at 50, 100, 150 and 200 an hour, and items agenda rows of 10 × N minutes
    // each.
    for (int i = 1; i <= 4; ++i)
        addRow(w.meeting().attendees(), {QStringLiteral("Person %1").arg(i), 50.0 * i, true});
    for (int i = 1; i <= items; ++i)
        addRow(w.meeting().agenda(),
               {i, QStringLiteral("Agenda item number %1").arg(i), 10 * i, 0, 0.0});
    // On a full-HD screen (or larger) the meters are read from across a room.
    const bool room = logical.width() >= 1920 && logical.height() >= 1080;
    QApplication::processEvents();
    frameOnScreen(w, QStringLiteral("main window"));

    // The simple meter, full display.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
    w.start();
    SimpleMeterWindow& m = *w.simpleMeter();

    // Recorded rather than aborting. The message carries the prompt texts, the visibility and the
    // window state to explain a meter that never became active.
    expect(QTest::qWaitForWindowActive(&m),
           QStringLiteral("meter: never active (%1; shown %2, state %3)")
               .arg(f.prompts.texts().join(QLatin1Char('|')))
               .arg(m.isVisible())
               .arg(int(m.windowState())));
    QApplication::processEvents();
    insideWindow(m,
                 {m.banner, m.timeCaption, m.timeValue, m.costCaption, m.costValue, m.pauseButton,
                  m.stopButton},
                 QStringLiteral("meter"));
    expect(m.costValue->geometry().bottom() < m.pauseButton->y(),
           QStringLiteral("meter: the cost line runs into the buttons"));
    frameOnScreen(m, QStringLiteral("meter"));
    if (room)
        for (QLabel* figure : {m.timeValue, m.costValue})
            expect(inkHeight(figure) >= logical.height() * 15 / 100,
                   QStringLiteral("meter: %1 is %2 px high on a %3 px screen")
                       .arg(figure->text())
                       .arg(inkHeight(figure))
                       .arg(logical.height()));
    // Pausing shows the marker, and the second toggle resumes the run.
    m.togglePause();
    insideWindow(m, {m.pausedMarker}, QStringLiteral("paused meter"));
    expect(!m.pausedMarker->geometry().intersects(m.pauseButton->geometry()),
           QStringLiteral("meter: the paused marker covers Pause"));
    m.togglePause();

    // Compact: the frame at 50,50 with the size the meter computes.
    m.showNormal();
    QApplication::processEvents();
    // Expected size: width is both time labels plus 52, height is the caption heights × 2.4,
    // truncated. The frame height must match exactly; its width may be larger.
    const QSize outer(m.timeCaption->width() + m.timeValue->width() + 52,
                      int((m.timeCaption->height() + m.costCaption->height()) * 2.4));
    const QRect frame = m.windowHandle()->frameGeometry();
    // Measured from the top-left of the full screen geometry, not the available area.
    expect(frame.topLeft() == m.screen()->geometry().topLeft() + QPoint(50, 50),
           QStringLiteral("compact meter: frame at %1").arg(rectText(frame)));
    expect(frame.height() == outer.height() && frame.width() >= outer.width(),
           QStringLiteral("compact meter: frame %1, computed %2x%3")
               .arg(rectText(frame))
               .arg(outer.width())
               .arg(outer.height()));
    m.close();

    // The agenda meter, full display.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    AgendaMeterWindow& b = *w.agendaMeter();
    (void)QTest::qWaitForWindowActive(&b);
    QApplication::processEvents();
    // If the agenda meter is still waiting for activation, the run is started directly so its
    // layout is the running one.
    if (b.activationPending())
        b.beginRun();
    insideWindow(b,
                 {b.banner, b.agendaHeading, b.actualCostHeading, b.budgetCostHeading,
                  b.actualTimeHeading, b.budgetTimeHeading, b.totalCaption, b.agendaView,
                  b.budgetTimeTotal, b.actualTimeTotal, b.budgetCostTotal, b.actualCostTotal,
                  b.pauseButton, b.stopButton},
                 QStringLiteral("agenda meter"));
    frameOnScreen(b, QStringLiteral("agenda meter"));
    // Item names are not cut short: the longest fits its column.
    const QFontMetrics fm(b.agendaView->font());
    // The measured text must be narrower than column 0.
    expect(fm.horizontalAdvance(agendaCell(b, 0, 4)) < b.agendaView->columnWidth(0),
           QStringLiteral("agenda meter: item names clipped"));
    // A Qt font is sized either in pixels or in points and reports -1 for the other, so either
    // test may pass.
    expect(b.agendaView->font().pixelSize() >= 12 || b.agendaView->font().pointSize() >= 9,
           QStringLiteral("agenda meter: type below legible size"));
    const int rowHeight = b.agendaView->rowHeight(0);
    // Whole rows only, since the division is an integer one.
    const int shownRows = b.agendaView->viewport()->height() / rowHeight;
    // On a room screen with up to 20 items, rows must be at least 3 % of the height (1080 → 33 px)
    // and at least max(items, 7) rows must show. With more items, min(items, 25) rows must show.
    // Smaller screens get no row checks.
    if (room && items <= 20) {
        expect(rowHeight * 100 >= logical.height() * 3,
               QStringLiteral("agenda meter: rows %1 px high").arg(rowHeight));
        expect(shownRows >= std::max(items, 7),
               QStringLiteral("agenda meter: %1 of %2 rows shown").arg(shownRows).arg(items));
    } else if (room) {
        expect(shownRows >= std::min(items, 25),
               QStringLiteral("agenda meter: %1 of %2 rows shown").arg(shownRows).arg(items));
    }
    // The marker of a paused run stands clear of the grid and the buttons.
    b.togglePause();
    insideWindow(b, {b.pausedMarker}, QStringLiteral("paused agenda meter"));
    // The casts give the initializer list one element type.
    for (QWidget* c : {static_cast<QWidget*>(b.agendaView), static_cast<QWidget*>(b.pauseButton),
                       static_cast<QWidget*>(b.totalCaption)})
        expect(!b.pausedMarker->geometry().intersects(c->geometry()),
               QStringLiteral("agenda meter: the paused marker covers a control"));
    b.close();

    // The history window, its controls and charts, and the help viewer.
    for (int i = 0; i < 40; ++i) {
        HistoryRun r;
        r.startMs = QDateTime(QDate(2026, 6, 1 + i % 28), QTime(9, 0)).toMSecsSinceEpoch();
        r.endMs = r.startMs + 1'800'000;
        r.elapsedSeconds = 1800;
        r.cost = 120 + i;
        r.costPerHour = 2 * r.cost;
        r.meetingFile = QStringLiteral("/home/ada/Meetings/Weekly.kq");
        r.currency = i % 2 ? QStringLiteral("$") : QStringLiteral("€");
        w.history().store().append(r);
    }
    Find::action(w, "historyAction")->trigger();
    HistoryWindow& h = *w.historyWindow();
    (void)QTest::qWaitForWindowExposed(&h);
    QApplication::processEvents();
    insideWindow(h,
                 {h.meetingBox, h.toDate, h.countLabel, h.totalLabel, h.runsView, h.sumsTabs,
                  h.costChart, h.itemChart, h.exportButton, h.deleteButton, h.closeButton},
                 QStringLiteral("history window"));
    frameOnScreen(h, QStringLiteral("history window"));
    h.close();
    w.showHelp();
    (void)QTest::qWaitForWindowExposed(w.helpViewer());
    QApplication::processEvents();
    frameOnScreen(*w.helpViewer(), QStringLiteral("help viewer"));
    w.helpViewer()->close();

    // The rows added above change the meeting, so exit's save question is answered with Don't
    // Save.
    f.prompts.defaultAnswer = Prompts::DontSave;
    f.exit();
    for (const QString& p : std::as_const(problems))
        std::fprintf(stderr, "%s\n", qPrintable(p));
    return problems.isEmpty() ? 0 : 1;
}

} // namespace

class ScreensTest : public QObject
{
    Q_OBJECT

private slots:
    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<QSize>("pixels");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("items");
        // Logical sizes come from pixels / scale: 1366x768 at 150 % is 911x512, and 3840x2160 at
        // 200 % is 1920x1080, which counts as a room screen.
        QTest::newRow("1366x768 at 150 %") << QSize(1366, 768) << 1.5 << 5;
        QTest::newRow("1366x768 at 100 %") << QSize(1366, 768) << 1.0 << 12;
        QTest::newRow("1600x1000 at 200 %") << QSize(1600, 1000) << 2.0 << 5;
        QTest::newRow("1920x1080 at 100 %, 3 items") << QSize(1920, 1080) << 1.0 << 3;
        QTest::newRow("1920x1080 at 100 %, 20 items") << QSize(1920, 1080) << 1.0 << 20;
        QTest::newRow("1920x1080 at 100 %, 41 items") << QSize(1920, 1080) << 1.0 << 41;
        QTest::newRow("1920x1080 at 150 %") << QSize(1920, 1080) << 1.5 << 12;
        QTest::newRow("2560x1440 at 100 %") << QSize(2560, 1440) << 1.0 << 12;
        QTest::newRow("3840x2160 at 100 %") << QSize(3840, 2160) << 1.0 << 3;
        QTest::newRow("3840x2160 at 200 %, 20 items") << QSize(3840, 2160) << 2.0 << 20;
    }

    void everyWindowFitsTheScreen()
    {
        QFETCH(QSize, pixels);
        QFETCH(double, scale);
        QFETCH(int, items);
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("screen.json"));
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The offscreen platform gets one screen of the given pixel size at 96 dpi and dpr 1. The
        // scale comes only from QT_SCALE_FACTOR, and window frame margins make frames differ from
        // client areas.
        file.write(QStringLiteral(R"({"synchronousWindowSystemEvents": true,
  "windowFrameMargins": true,
  "screens": [{"name": "S", "x": 0, "y": 0, "width": %1, "height": %2,
               "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                       .arg(pixels.width())
                       .arg(pixels.height())
                       .toUtf8());
        file.close();

        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"),
                   QStringLiteral("offscreen:configfile=") + config);
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scale));
        // Removed so no other variable adds to or replaces the scale set above.
        env.remove(QStringLiteral("QT_AUTO_SCREEN_SCALE_FACTOR"));
        env.remove(QStringLiteral("QT_SCREEN_SCALE_FACTORS"));
        child.setProcessEnvironment(env);
        const QSize logical(qRound(pixels.width() / scale), qRound(pixels.height() / scale));
        // Reruns this same executable with --check and three figures, which main() sees as argc 5.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--check"), QString::number(logical.width()),
                     QString::number(logical.height()), QString::number(items)});
        QVERIFY(child.waitForFinished(120000));
        // The child writes its misfits to stderr, and they become the failure message.
        const QString output = QString::fromUtf8(child.readAllStandardError());
        QVERIFY2(child.exitStatus() == QProcess::NormalExit, qPrintable(output));
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
    }
};

// With --check and exactly three more arguments the process is a child: it fixes en_US and runs
// check(). Any other command line runs the test class.
int main(int argc, char** argv)
{
    if (argc == 5 && qstrcmp(argv[1], "--check") == 0) {
        QApplication app(argc, argv);
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        return check(QSize(QByteArray(argv[2]).toInt(), QByteArray(argv[3]).toInt()),
                     QByteArray(argv[4]).toInt());
    }
    QApplication app(argc, argv);
    ScreensTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
