// Speaking time in both meters, driven through the real main window with a
// hand-moved clock: the facilitator's keys and clicks, the strip of the full
// display, the compact display's line, what a screen reader hears, the run's
// result and the option's setting.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "history/HistoryStore.h"
#include "history/MeetingHistory.h"
#include "meeting/RunResult.h"
#include "meter/SimpleMeterWindow.h"
#include "meter/SpeakerStrip.h"
#include "summary/SummaryWindow.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QToolButton>

namespace
{

// Ann, Ben (absent), Cleo and Dan at 3600 an hour each: the present ones are
// Ann, Cleo and Dan, in the list's order.
void addPeople(MainWindow& w)
{
    const QList<std::pair<const char*, bool>> people{
        {"Ann", true}, {"Ben", false}, {"Cleo", true}, {"Dan", true}};
    for (const auto& [name, present] : people)
        addRow(w.meeting().attendees(), {QString::fromLatin1(name), 3600.0, present});
}

MeterWindow& startRun(MainWindow& w, bool agenda)
{
    if (agenda)
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 10});
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(agenda);
    w.start();
    MeterWindow& m = agenda ? static_cast<MeterWindow&>(*w.agendaMeter())
                            : static_cast<MeterWindow&>(*w.simpleMeter());
    activateMeter(m);
    return m;
}

void setSpeakingTime(MainWindow& w, bool on)
{
    Find::action(w, "speakingTimeAction")->setChecked(on);
}

RunResult lastResult(const QSignalSpy& spy)
{
    return spy.last().first().value<RunResult>();
}

// The program with Ann, Ben (absent), Cleo and Dan, the option as given, and
// a meter started and running; what it says and hands back is recorded.
struct Run {
    AppFixture f;
    MainWindow& w;
    MeterWindow& m;
    QSignalSpy said;
    QSignalSpy finished;

    Run(bool agenda, bool speaking = true)
        : w(f.start()), m((addPeople(w), setSpeakingTime(w, speaking), startRun(w, agenda))),
          said(&m, &MeterWindow::announced), finished(&m, &MeterWindow::finished)
    {
    }
};

} // namespace

class TestSpeaking : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        qRegisterMetaType<RunResult>();
    }

    void meters_data()
    {
        QTest::addColumn<bool>("agenda");
        QTest::newRow("simple meter") << false;
        QTest::newRow("agenda meter") << true;
    }

    // The keys mark the present attendees in the list's order; a second press
    // ends the turn, Backspace ends any; a pause stops the speaker's clock; a
    // key for nobody present does nothing and says nothing; the run's result
    // keeps every present attendee's seconds and turns.
    void keysMarkTheSpeaker_data() { meters_data(); }
    void keysMarkTheSpeaker()
    {
        QFETCH(bool, agenda);
        Run r(agenda);
        AppFixture& f = r.f;
        MeterWindow& m = r.m;
        QSignalSpy& said = r.said;
        QSignalSpy& finished = r.finished;

        QTest::keyClick(&m, Qt::Key_2); // Cleo
        f.clock.advanceSeconds(20);
        m.tick();
        QTest::keyClick(&m, Qt::Key_1); // Ann
        f.clock.advanceSeconds(5);
        QTest::keyClick(&m, Qt::Key_Space);
        f.clock.advanceSeconds(300); // paused: nobody's clock runs
        QTest::keyClick(&m, Qt::Key_Space);
        f.clock.advanceSeconds(4);
        m.tick();
        // Ann again, as a keyboard whose digits need Shift gives it: her turn ends.
        QTest::keyPress(&m, Qt::Key_Shift);
        QTest::keyClick(&m, Qt::Key_1, Qt::ShiftModifier);
        QTest::keyRelease(&m, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(m.isVisible());
        f.clock.advanceSeconds(30);
        QTest::keyClick(&m, Qt::Key_3, Qt::KeypadModifier); // Dan, from the keypad
        f.clock.advanceSeconds(7);
        said.clear();
        // Four and zero name nobody present: nothing changes, nothing is said.
        QTest::keyClick(&m, Qt::Key_4);
        QTest::keyClick(&m, Qt::Key_0);
        QVERIFY(m.isVisible());
        QCOMPARE(said.size(), 0);
        QTest::keyClick(&m, Qt::Key_Backspace);
        QCOMPARE(said.size(), 1);
        QCOMPARE(said.last().first().toString(), QStringLiteral("Nobody is speaking"));
        f.clock.advanceSeconds(50);
        QTest::keyClick(&m, Qt::Key_Escape);

        QVERIFY(!m.isVisible());
        QCOMPARE(finished.size(), 1);
        const QVector<HistorySpeaker> expected{{QStringLiteral("Ann"), 9, 1},
                                               {QStringLiteral("Cleo"), 20, 1},
                                               {QStringLiteral("Dan"), 7, 1}};
        QCOMPARE(lastResult(finished).history.speakers, expected);
    }

    // With the option off the meter is as it always was: a digit or
    // Backspace ends the run, the strip never shows and the run keeps no
    // speakers.
    void withTheOptionOffKeysClose_data()
    {
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<int>("key");
        QTest::newRow("simple, 1") << false << int(Qt::Key_1);
        QTest::newRow("simple, Backspace") << false << int(Qt::Key_Backspace);
        QTest::newRow("agenda, 0") << true << int(Qt::Key_0);
        QTest::newRow("agenda, Backspace") << true << int(Qt::Key_Backspace);
    }

    void withTheOptionOffKeysClose()
    {
        QFETCH(bool, agenda);
        QFETCH(int, key);
        Run r(agenda, false);
        MeterWindow& m = r.m;
        QSignalSpy& finished = r.finished;
        AppFixture& f = r.f;
        MainWindow& w = r.w;
        QVERIFY(meterPart<SpeakerStrip>(m, "speakerStrip")->isHidden());
        f.clock.advanceSeconds(12);
        QTest::keyClick(&m, Qt::Key(key));
        QVERIFY(!m.isVisible());
        QCOMPARE(finished.size(), 1);
        QVERIFY(lastResult(finished).history.speakers.isEmpty());
        QCOMPARE(w.meeting().elapsedSeconds(), 12);
    }

    // Shift pressed and let go alone still ends the run with speaking time
    // on, as every key not the meter's own does.
    void shiftAloneStillCloses()
    {
        Run r(false);
        QTest::keyPress(&r.m, Qt::Key_Shift);
        QVERIFY(r.m.isVisible());
        QTest::keyRelease(&r.m, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(!r.m.isVisible());
        QCOMPARE(r.finished.size(), 1);
    }

    // The strip of the full display: a click on a name marks that attendee,
    // a second click ends the turn; the screen reader hears each change, and
    // the strip's accessible text names the speaker.
    void stripClicksMarkTheSpeaker_data() { meters_data(); }
    void stripClicksMarkTheSpeaker()
    {
        QFETCH(bool, agenda);
        Run r(agenda);
        AppFixture& f = r.f;
        MeterWindow& m = r.m;
        QSignalSpy& said = r.said;
        auto* strip = meterPart<SpeakerStrip>(m, "speakerStrip");
        QVERIFY(strip->isVisible());
        QCOMPARE(strip->shownCells(), 3);
        // The strip lies under the figures and the buttons, inside the window.
        QVERIFY(m.rect().contains(strip->geometry()));
        const auto* pause = meterPart<QToolButton>(m, "pauseButton");
        QVERIFY(pause->geometry().bottom() < strip->y());
        const char* lowest = agenda ? "agendaView" : "costValue";
        QVERIFY(meterPart<QWidget>(m, lowest)->geometry().bottom() < strip->y());
        const QRect cleo = strip->rect().adjusted(0, 0, 0, 0);
        QPoint cleoPoint;
        for (int x = 0; x < cleo.width(); x += 4)
            if (strip->cellAt(QPoint(x, strip->height() / 2)) == 1) {
                cleoPoint = QPoint(x + 8, strip->height() / 2);
                break;
            }
        QVERIFY(!cleoPoint.isNull());

        QTest::mouseClick(strip, Qt::LeftButton, {}, cleoPoint);
        QCOMPARE(said.last().first().toString(), QStringLiteral("Cleo is speaking"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(strip);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Speaking time"));
        QVERIFY(iface->text(QAccessible::Description).startsWith(QStringLiteral("Cleo is speaking.")));
        QVERIFY(iface->text(QAccessible::Description).contains(QStringLiteral("Ann, Cleo, Dan")));
        f.clock.advanceSeconds(42);
        m.tick();
        QCOMPARE(m.clock().figures().speakerSeconds, 42);
        QTest::mouseClick(strip, Qt::LeftButton, {}, cleoPoint);
        QCOMPARE(said.last().first().toString(), QStringLiteral("Nobody is speaking"));
        QCOMPARE(m.clock().figures().speaker, -1);
        QVERIFY(m.isVisible()); // a click never ends the run
        m.stop();
    }

    // The compact display shows the speaker and their time under the
    // figures; the full display shows the strip instead.
    void compactDisplayShowsTheSpeaker_data() { meters_data(); }
    void compactDisplayShowsTheSpeaker()
    {
        QFETCH(bool, agenda);
        Run r(agenda);
        AppFixture& f = r.f;
        MeterWindow& m = r.m;
        QTest::keyClick(&m, Qt::Key_3);
        f.clock.advanceSeconds(75);
        m.tick();
        QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        QCOMPARE(int(m.display()), 1);
        auto* line = meterPart<QLabel>(m, "speakerValue");
        QVERIFY(line->isVisible());
        QVERIFY(meterPart<SpeakerStrip>(m, "speakerStrip")->isHidden());
        QCOMPARE(line->text(), QStringLiteral("Dan: 00:01:15"));
        QVERIFY(m.rect().contains(line->geometry()));
        QTest::keyClick(&m, Qt::Key_Backspace);
        QCOMPARE(line->text(), QStringLiteral("Nobody is speaking"));
        QTest::keyClick(&m, Qt::Key_M, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(line->isHidden());
        QVERIFY(meterPart<SpeakerStrip>(m, "speakerStrip")->isVisible());
        m.stop();
    }

    // An attendee deleted while speaking ends their turn; the others' turns
    // are left alone, and the result keeps the name they had.
    void deletedSpeakerEndsTheTurn()
    {
        Run r(false);
        AppFixture& f = r.f;
        MainWindow& w = r.w;
        MeterWindow& m = r.m;
        QSignalSpy& finished = r.finished;
        QSignalSpy& said = r.said;
        QTest::keyClick(&m, Qt::Key_2); // Cleo
        f.clock.advanceSeconds(10);

        AttendeeList& people = w.meeting().attendees();
        people.setCurrentRow(0); // Ann, not speaking
        people.removeCurrentRow();
        QCOMPARE(m.clock().figures().speaker, 1);
        people.setCurrentRow(1); // Cleo, now the second row
        QCOMPARE(people.attendeeName(1), QStringLiteral("Cleo"));
        people.removeCurrentRow();
        QCOMPARE(m.clock().figures().speaker, -1);
        QCOMPARE(said.last().first().toString(), QStringLiteral("Nobody is speaking"));
        f.clock.advanceSeconds(60);
        QTest::keyClick(&m, Qt::Key_3); // Dan
        f.clock.advanceSeconds(5);
        m.stop();
        const QVector<HistorySpeaker> expected{{QStringLiteral("Ann"), 0, 0},
                                               {QStringLiteral("Cleo"), 10, 1},
                                               {QStringLiteral("Dan"), 5, 1}};
        QCOMPARE(lastResult(finished).history.speakers, expected);

        // Once the run is over the list is the user's: deleting the last
        // speaker touches no meter.
        QSignalSpy figures(&m.clock(), &MeetingClock::figuresChanged);
        people.setCurrentRow(1);
        QCOMPARE(people.attendeeName(1), QStringLiteral("Dan"));
        people.removeCurrentRow();
        QCOMPARE(figures.size(), 0);
    }

    // The strip keeps to the room it is given: the type gets smaller for a
    // large meeting, and what still does not fit is left out rather than
    // drawn over the figures; every cell shown can be clicked.
    void stripKeepsToItsRoom_data()
    {
        QTest::addColumn<int>("people");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("most");
        QTest::addColumn<int>("shown");
        QTest::newRow("three on a small screen") << 3 << 760 << 150 << 3;
        QTest::newRow("ten on the design's screen") << 10 << 984 << 184 << 10;
        QTest::newRow("forty on the design's screen") << 40 << 984 << 184 << -1;
        QTest::newRow("forty in a room") << 40 << 1880 << 270 << 40;
    }

    void stripKeepsToItsRoom()
    {
        QFETCH(int, people);
        QFETCH(int, width);
        QFETCH(int, most);
        QFETCH(int, shown);
        SpeakerStrip strip;
        QStringList names;
        for (int i = 0; i < people; ++i)
            names << QStringLiteral("Attendee %1").arg(i + 1);
        strip.setNames(names);
        const int height = strip.heightFor(width, most);
        QVERIFY(height > 0);
        QVERIFY(height <= most);
        strip.resize(width, height);
        if (shown >= 0)
            QCOMPARE(strip.shownCells(), shown);
        else
            QVERIFY(strip.shownCells() >= 10 && strip.shownCells() < people);
        // Every cell shown lies inside the strip and answers a click.
        QSignalSpy clicked(&strip, &SpeakerStrip::clicked);
        const int cellWidth = width / strip.columns();
        const int last = strip.shownCells() - 1;
        const QPoint lastCell((last % strip.columns()) * cellWidth + cellWidth / 2,
                              height - 4);
        QCOMPARE(strip.cellAt(lastCell), last);
        QTest::mouseClick(&strip, Qt::LeftButton, {}, lastCell);
        QCOMPARE(clicked.size(), 1);
        QCOMPARE(clicked.first().first().toInt(), last);
    }

    // A run's speaking time goes where the run goes: into the summary at its
    // end, and with its turns into the meeting history.
    void speakersReachTheSummaryAndTheHistory()
    {
        Run r(true);
        QTest::keyClick(&r.m, Qt::Key_2); // Cleo
        r.f.clock.advanceSeconds(40);
        r.m.tick();
        QTest::keyClick(&r.m, Qt::Key_3); // Dan
        r.f.clock.advanceSeconds(20);
        r.m.tick();
        QTest::keyClick(&r.m, Qt::Key_Escape);
        QCOMPARE(r.finished.size(), 1);

        SummaryWindow* summary = r.f.app->summaryWindow();
        QVERIFY(summary && summary->isVisible());
        const QString text = summary->summary().text();
        QVERIFY2(text.contains(QStringLiteral("Cleo: 00:00:40")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Dan: 00:00:20")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("Ben")), qPrintable(text));

        HistoryStore& store = r.w.history().store();
        const QVector<HistoryRun> runs = store.runs(HistoryFilter{});
        QCOMPARE(runs.size(), 1);
        const QVector<HistorySpeaker> expected{{QStringLiteral("Ann"), 0, 0},
                                               {QStringLiteral("Cleo"), 40, 1},
                                               {QStringLiteral("Dan"), 20, 1}};
        QCOMPARE(store.speakers(runs.first().id), expected);
    }

    // The option is kept in the settings file, written only once it is on.
    void optionIsKept()
    {
        {
            AppFixture f;
            MainWindow& w = f.start();
            QVERIFY(!Find::action(w, "speakingTimeAction")->isChecked());
            f.exit();
            QVERIFY(!f.readFile(QStringLiteral("Corvalo.ini")).contains("SpeakingTime"));
        }
        AppFixture f;
        MainWindow& w = f.start();
        setSpeakingTime(w, true);
        f.exit();
        QVERIFY(f.readFile(QStringLiteral("Corvalo.ini")).contains("SpeakingTime=1"));
        AppFixture again;
        again.writeFile(QStringLiteral("Corvalo.ini"), f.readFile(QStringLiteral("Corvalo.ini")));
        MainWindow& w2 = again.start();
        QVERIFY(Find::action(w2, "speakingTimeAction")->isChecked());
    }
};

QTEST_MAIN(TestSpeaking)
#include "tst_speaking.moc"
