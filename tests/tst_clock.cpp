// The meeting clock on its own: whole simple and agenda runs driven through
// the clock with a hand-moved time, no window anywhere.
#include "kit/ManualClock.h"
#include "meeting/CostFormat.h"
#include "meeting/CueWatch.h"
#include "meeting/MeetingClock.h"

#include <QSignalSpy>
#include <QTest>

namespace
{

using State = ClockFigures::State;

// Builds an agenda item in the order title, budget in minutes, seconds and cost already carried,
// so callers can leave out the carried figures for a fresh item.
MeetingClock::Item item(const QString& title, int budgetMinutes, int seconds = 0,
                        long double cost = 0)
{
    return {title, budgetMinutes, seconds, cost};
}

// Reads the first argument of the most recent emission the spy recorded; the spy must have caught
// at least one emission, or last() has nothing to read.
ClockFigures lastFigures(const QSignalSpy& spy)
{
    return spy.last().first().value<ClockFigures>();
}

} // namespace

// Drives MeetingClock through ManualClock, so every second it counts comes from an explicit
// advanceSeconds call and each result can be worked out by hand.
class TestClock : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Both types travel as signal arguments that QSignalSpy stores as QVariant, so they are
        // registered once before any spy is made.
        qRegisterMetaType<ClockFigures>();
        qRegisterMetaType<RunResult>();
    }

    void simpleRun()
    {
        ManualClock time;
        MeetingClock clock(time);
        QSignalSpy figures(&clock, &MeetingClock::figuresChanged);
        QSignalSpy finished(&clock, &MeetingClock::finished);

        // Counts on from the meeting's totals; nothing counts before it begins.
        clock.startSimple(30, 12.5L, 90);
        QCOMPARE(clock.state(), State::Ready);
        // These five seconds pass while Ready, before begin(), so none of them should reach the
        // figures or the history.
        time.advanceSeconds(5);
        const qint64 began = time.nowMs();
        clock.begin();
        QCOMPARE(lastFigures(figures).state, State::Running);
        QCOMPARE(lastFigures(figures).seconds, 30);
        QCOMPARE(lastFigures(figures).cost, 12.5);

        // Whole seconds only; the next tick just after the next whole second.
        time.advanceSeconds(10.5);
        clock.tick();
        QCOMPARE(lastFigures(figures).seconds, 40);
        QCOMPARE(lastFigures(figures).cost, 12.75);
        // At 10.5 s into the interval, the next whole second comes at 11 s, 500 ms away; the
        // expected 503 puts the tick a few milliseconds past it.
        QCOMPARE(clock.nextTickDelay(), 503);
        QCOMPARE(lastFigures(figures).item, -1);

        // A pause books what ran; paused time never counts.
        clock.pause();
        QCOMPARE(lastFigures(figures).state, State::Paused);
        // Pausing moves the interval into the booked totals, so bookedSeconds now holds the 40
        // seconds that had only been shown before.
        QCOMPARE(clock.bookedSeconds(), 40);
        QCOMPARE(double(clock.bookedCost()), 12.75);
        time.advanceSeconds(60);
        clock.tick();
        QCOMPARE(lastFigures(figures).seconds, 40);
        QCOMPARE(lastFigures(figures).cost, 12.75);

        // Running again counts from the moment of the command.
        time.advanceSeconds(0.7);
        clock.resume();
        // The new interval starts at resume(), not at pause(), so the 60.7 s between them never
        // count.
        QCOMPARE(clock.intervalStart(), time.nowMs());
        time.advanceSeconds(20);
        clock.tick();
        // 40 booked + 20 = 60 seconds; 12.75 + 20 × 0.025 = 13.25 in cost.
        QCOMPARE(lastFigures(figures).seconds, 60);
        QCOMPARE(lastFigures(figures).cost, 13.25);

        const CostFormat format(2, QStringLiteral("$"));
        const LiveFigures live = clock.liveFigures(format);
        QCOMPARE(live.state, LiveFigures::State::Running);
        QCOMPARE(live.timeText, QStringLiteral("00:01:00"));
        QCOMPARE(live.costText, format.costText(13.25));
        // A simple run has figures item −1 but a live itemNumber of 0, so the live numbering has 0
        // for no item (an agenda run on item 1 shows 2).
        QCOMPARE(live.itemNumber, 0);

        time.advanceSeconds(2);
        const RunResult r = clock.finish(MeterDisplay::Compact);
        QCOMPARE(finished.count(), 1);
        QCOMPARE(clock.state(), State::Stopped);
        QVERIFY(!r.agenda);
        // Two more seconds: 62 seconds and 13.25 + 0.05 = 13.3 in cost.
        QCOMPARE(r.elapsedSeconds, 62);
        QCOMPARE(r.elapsedCost, 13.3);
        QCOMPARE(r.display, MeterDisplay::Compact);
        QVERIFY(r.items.isEmpty());
        // The history holds what this run counted itself.
        QCOMPARE(r.history.startMs, began);
        QCOMPARE(r.history.endMs, time.nowMs());
        // 10 + 20 + 2 = 32: only this run's own seconds, without the 30 carried in, and the half
        // second cut from the first interval stays lost.
        QCOMPARE(r.history.elapsedSeconds, 32);
        // 32 × 0.025 = 0.8, again without the 12.5 carried in.
        QCOMPARE(r.history.cost, 0.8);
        QCOMPARE(r.history.costPerHour, 90.0);
        QVERIFY(!r.history.agenda);
    }

    // Which sound cues a run calls for, step by step: "+N" moves the time N
    // seconds and ticks, "~N" moves it without a tick, "pause", "resume",
    // "item:K" moves the count, "again" starts a new run of the same agenda.
    // A cue is written "step:item" or "step:meeting".
    void cuesFollowTheRun_data()
    {
        QTest::addColumn<QList<int>>("budgets");
        QTest::addColumn<QList<int>>("carried");
        QTest::addColumn<bool>("warnings");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("cues");
        // Budgets of 1 and 5 minutes make a 6-minute (360 s) meeting budget. Item 0 reaches 60 s
        // at step 0 with no cue and passes it at step 1; the meeting passes 360 s at step 3 with
        // 691 s.
        QTest::newRow("the item passes its budget once")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+60 +1 +30 +600"
            << QStringList{"1:item", "3:meeting"};
        // 48 + 12 = 60 s, exactly the budget, so neither the 80 % point nor the reached budget
        // calls for a cue.
        QTest::newRow("reaching the budget is no passing")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+48 +12" << QStringList{};
        // With a 120 s meeting budget, item 0 passes at step 0; item 1 reaches 59 s at step 2
        // while the meeting reaches 120 s; step 3 puts the meeting at 121 s, and step 4 puts item
        // 1 at 61 s.
        QTest::newRow("items and the meeting each pass once")
            << QList<int>{1, 1} << QList<int>{0, 0} << true << "+61 item:1 +59 +1 +1 +60"
            << QStringList{"0:item", "3:meeting", "4:item"};
        // A single 1-minute item passes its own budget and the 60 s meeting budget on the same
        // tick, and only the meeting's cue is heard.
        QTest::newRow("both at once: the meeting's cue")
            << QList<int>{1} << QList<int>{0} << true << "+61 +10" << QStringList{"0:meeting"};
        QTest::newRow("with the budget warnings off")
            << QList<int>{1, 5} << QList<int>{0, 0} << false << "+61" << QStringList{"0:item"};
        // 90 and 70 carried seconds put both items and the 160 s meeting over their budgets from
        // the start, so there is no passing left to cue.
        QTest::newRow("a run that started over its budgets")
            << QList<int>{1, 1} << QList<int>{90, 70} << true << "+10 +100 item:1 +100"
            << QStringList{};
        // Item 1 carries 70 s against a 60 s budget, so moving onto it finds it already over and
        // gives no cue.
        QTest::newRow("moved to an item already over")
            << QList<int>{5, 1} << QList<int>{0, 70} << true << "item:1 +5 item:0 +5"
            << QStringList{};
        QTest::newRow("back to an item that passed before")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+61 item:1 +5 item:0 +5"
            << QStringList{"0:item"};
        // Item 0 stands at 59 s through the pause, so the two paused ticks show nothing; it passes
        // 60 s only at step 6, after resume.
        QTest::newRow("nothing while paused")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+59 pause +5 +5 resume +1 +1"
            << QStringList{"6:item"};
        // "~1.5" takes the item to 61.5 s with no tick, and pause() books 61 s. The pass was never
        // shown to the watch as it happened, so neither this change nor the later 71 s calls for a
        // cue.
        QTest::newRow("passed as the pause books it: no cue, none after")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+60 ~1.5 pause resume +10"
            << QStringList{};
        QTest::newRow("no budget, no cue") << QList<int>{0, 0} << QList<int>{0, 0} << true
                                           << "+6000 item:1 +6000" << QStringList{};
        // The "again" step finishes the run and starts the same agenda afresh, so item 0 passes
        // its budget again at step 2 and is cued a second time.
        QTest::newRow("a new run cues afresh")
            << QList<int>{1, 5} << QList<int>{0, 0} << true << "+61 again +61"
            << QStringList{"0:item", "2:item"};
    }
    void cuesFollowTheRun()
    {
        QFETCH(QList<int>, budgets);
        QFETCH(QList<int>, carried);
        QFETCH(bool, warnings);
        QFETCH(QString, steps);
        QFETCH(QStringList, cues);
        ManualClock time;
        MeetingClock clock(time);
        clock.setWarnings(warnings);
        CueWatch watch;
        QStringList heard;
        int step = -1;
        // Each figuresChanged emission asks the watch for a cue and tags it with the current step,
        // so emissions from begin() inside start() are tagged −1.
        connect(&clock, &MeetingClock::figuresChanged, this, [&] {
            if (const std::optional<Cue> cue = watch.next(clock))
                heard << QStringLiteral("%1:%2").arg(step).arg(
                    *cue == Cue::ItemOver ? QStringLiteral("item") : QStringLiteral("meeting"));
        });
        // Sixty an hour is one unit of money a minute, so each item's carried cost is its carried
        // seconds divided by 60.
        const auto start = [&] {
            QVector<MeetingClock::Item> items;
            for (qsizetype i = 0; i < budgets.size(); ++i)
                items << item(QStringLiteral("Item %1").arg(i), budgets[i], carried[i],
                              carried[i] / 60.0L);
            clock.startAgenda(items, 60, 2);
            clock.begin();
        };
        start();
        const QStringList tokens = steps.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // step is a member the lambda captures by reference, so it must hold the index of the
        // token being run when the clock emits.
        for (step = 0; step < tokens.size(); ++step) {
            const QString& t = tokens[step];
            if (t.startsWith(QLatin1Char('+'))) {
                time.advanceSeconds(t.mid(1).toDouble());
                clock.tick();
            } else if (t.startsWith(QLatin1Char('~'))) {
                time.advanceSeconds(t.mid(1).toDouble());
            } else if (t == QLatin1String("pause")) {
                clock.pause();
            } else if (t == QLatin1String("resume")) {
                clock.resume();
            } else if (t.startsWith(QLatin1String("item:"))) {
                clock.switchItem(t.mid(5).toInt());
            } else if (t == QLatin1String("again")) {
                // finish() ends the run before start() builds it again; the watch is not reset
                // between the two runs.
                clock.finish(MeterDisplay::Full);
                start();
            } else {
                QFAIL(qPrintable(t));
            }
        }
        QCOMPARE(heard, cues);
    }

    // A simple run has no budget: it never calls for a cue.
    void simpleRunsCallForNoCue()
    {
        ManualClock time;
        MeetingClock clock(time);
        CueWatch watch;
        clock.startSimple(0, 0, 60);
        QVERIFY(!watch.next(clock));
        clock.begin();
        // Five hours of ticks with no budget to pass, and the watch must stay silent after each
        // one.
        for (int i = 0; i < 5; ++i) {
            time.advanceSeconds(3600);
            clock.tick();
            QVERIFY(!watch.next(clock));
        }
    }

    void runFinishedBeforeItBeganCountsNothing_data()
    {
        QTest::addColumn<bool>("agenda");
        QTest::newRow("simple") << false;
        QTest::newRow("agenda") << true;
    }

    void runFinishedBeforeItBeganCountsNothing()
    {
        QFETCH(bool, agenda);
        ManualClock time;
        MeetingClock clock(time);
        if (agenda)
            clock.startAgenda({item(QStringLiteral("A"), 5, 70, 7)}, 360, 2);
        else
            clock.startSimple(70, 7, 360);
        // The clock never began, so these 100 s are not counted; only the 70 carried seconds and 7
        // in cost come out.
        time.advanceSeconds(100);
        const RunResult r = clock.finish(MeterDisplay::Full);
        QCOMPARE(r.elapsedSeconds, 70);
        QCOMPARE(r.elapsedCost, 7.0);
        // A run that never began has no start time, so the history's start stays at 0 instead of
        // taking the finish time.
        QCOMPARE(r.history.startMs, 0);
        QCOMPARE(r.items.size(), agenda ? 1 : 0);
    }

    void agendaRun()
    {
        ManualClock time;
        MeetingClock clock(time);
        QSignalSpy figures(&clock, &MeetingClock::figuresChanged);
        QSignalSpy finished(&clock, &MeetingClock::finished);

        // One unit of money a second; B carries 100 s from an earlier run.
        clock.startAgenda({item(QStringLiteral("A"), 1), item(QStringLiteral("B"), 2, 100, 100),
                           item(QStringLiteral("C"), 0)},
                          3600, 2);
        QCOMPARE(clock.itemCount(), 3);
        QCOMPARE(clock.budgetMinutes(), 3);
        const qint64 began = time.nowMs();
        clock.begin();
        ClockFigures f = lastFigures(figures);
        QCOMPARE(f.item, 0);
        QCOMPARE(f.itemCount, 3);
        QCOMPARE(f.seconds, 100);

        // A: near its budget from 80 % (48 s of 60), over past it.
        time.advanceSeconds(47);
        clock.tick();
        QCOMPARE(lastFigures(figures).itemWarning, WarningLevel::None);
        time.advanceSeconds(1);
        clock.tick();
        f = lastFigures(figures);
        QCOMPARE(f.itemSeconds, 48);
        QCOMPARE(f.itemCost, 48.0);
        QCOMPARE(f.itemWarning, WarningLevel::Near);
        // 100 + 48 = 148 s of 180 is about 82 %, so the meeting is also near its budget.
        QCOMPARE(f.totalWarning, WarningLevel::Near); // 148 s of the meeting's 180
        time.advanceSeconds(13);
        clock.tick();
        f = lastFigures(figures);
        QCOMPARE(f.itemWarning, WarningLevel::Over);
        QCOMPARE(f.seconds, 161);
        // 161 of 180 s is still under the meeting budget, so the meeting stays Near while A is
        // already Over.
        QCOMPARE(f.totalWarning, WarningLevel::Near);

        // Moving to B books A and counts B from now.
        clock.switchItem(1);
        QCOMPARE(clock.item(0).seconds, 61);
        QCOMPARE(double(clock.item(0).cost), 61.0);
        QCOMPARE(clock.intervalStart(), time.nowMs());
        time.advanceSeconds(30);
        clock.tick();
        f = lastFigures(figures);
        QCOMPARE(f.item, 1);
        // 100 carried + 30 = 130 s against B's 120 s budget; the meeting is at 61 + 130 = 191 s,
        // past its 180 s.
        QCOMPARE(f.itemSeconds, 130);
        QCOMPARE(f.itemWarning, WarningLevel::Over);
        QCOMPARE(f.seconds, 191);
        QCOMPARE(f.cost, 191.0);
        QCOMPARE(f.totalWarning, WarningLevel::Over);
        QCOMPARE(clock.item(1).seconds, 100); // booked only at the next pause, switch or finish

        const CostFormat format(2, QStringLiteral("$"));
        const LiveFigures live = clock.liveFigures(format);
        QCOMPARE(live.itemNumber, 2);
        QCOMPARE(live.itemCount, 3);
        QCOMPARE(live.itemTitle, QStringLiteral("B"));
        // The item time shows B's 130 s as 2:10, and the whole meeting's 191 s as 3:11.
        QCOMPARE(live.itemTimeText, QStringLiteral("00:02:10"));
        QCOMPARE(live.timeText, QStringLiteral("00:03:11"));
        QCOMPARE(live.warning, LiveFigures::Warning::Over);

        // Paused time never counts; a padding row keeps the count on B.
        clock.pause();
        QCOMPARE(clock.item(1).seconds, 130);
        time.advanceSeconds(500);
        clock.tick();
        QCOMPARE(lastFigures(figures).seconds, 191);
        clock.resume();
        time.advanceSeconds(10);
        // Index 5 is past the three items and leaves the current item on B, yet the call still
        // books B's ten running seconds (130 + 10 = 140) and leaves the run going.
        clock.switchItem(5);
        QCOMPARE(clock.currentItem(), 1);
        QCOMPARE(clock.item(1).seconds, 140);
        QVERIFY(clock.running());

        // With the warnings off no level is worked out.
        clock.setWarnings(false);
        time.advanceSeconds(5);
        clock.tick();
        f = lastFigures(figures);
        QCOMPARE(f.itemWarning, WarningLevel::None);
        QCOMPARE(f.totalWarning, WarningLevel::None);
        QCOMPARE(clock.liveFigures(format).warning, LiveFigures::Warning::None);

        // The switch books B at 140 + 5 = 145 s, and C counts from here.
        clock.switchItem(2);
        time.advanceSeconds(4);
        const RunResult r = clock.finish(MeterDisplay::Full);
        QCOMPARE(finished.count(), 1);
        QVERIFY(r.agenda);
        QCOMPARE(r.display, MeterDisplay::Full);
        QCOMPARE(r.items.size(), 3);
        QCOMPARE(r.items[0].seconds, 61);
        QCOMPARE(r.items[1].seconds, 145);
        QCOMPARE(r.items[2].seconds, 4);
        QCOMPARE(r.items[2].cost, 4.0);
        // 61 + 145 + 4 = 210 s, which is also 210 in money at one unit a second.
        QCOMPARE(r.elapsedSeconds, 210);
        QCOMPARE(r.elapsedCost, 210.0);
        // The history: the run's own part, every item with its budget.
        QCOMPARE(r.history.startMs, began);
        QCOMPARE(r.history.endMs, time.nowMs());
        QVERIFY(r.history.agenda);
        // 210 − 100 carried on B = 110: the history keeps only what this run counted itself.
        QCOMPARE(r.history.elapsedSeconds, 110);
        QCOMPARE(r.history.cost, 110.0);
        QCOMPARE(r.history.items.size(), 3);
        QCOMPARE(r.history.items[1].title, QStringLiteral("B"));
        QCOMPARE(r.history.items[1].budgetMinutes, 2);
        // B's budget cost is 2 minutes × 60 s × 1 unit a second = 120.
        QCOMPARE(r.history.items[1].budgetCost, 120.0);
        QCOMPARE(r.history.items[1].actualSeconds, 145);
    }

    void agendaTotalsAddTheShownCells_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<double>("total");
        // Two items of 0.004 each: 0.00 and 0.00 shown, so the total shows 0.00.
        QTest::newRow("2 places") << 2 << 0.0;
        QTest::newRow("3 places") << 3 << 0.008;
    }

    void agendaTotalsAddTheShownCells()
    {
        QFETCH(int, decimals);
        QFETCH(double, total);
        ManualClock time;
        MeetingClock clock(time);
        clock.startAgenda(
            {item(QStringLiteral("A"), 0, 0, 0.004L), item(QStringLiteral("B"), 0, 0, 0.004L)}, 0,
            decimals);
        clock.begin();
        QCOMPARE(clock.figures().cost, total);
    }

    void clockSetBackCountsTheDistance()
    {
        // A clock set back below the interval's start gives the absolute
        // distance, as a meter always did.
        ManualClock time;
        MeetingClock clock(time);
        clock.startSimple(0, 0, 3600);
        clock.begin();
        // Moving the time back 90.5 s gives a negative interval. Its absolute value, cut to 90
        // whole seconds, counts at one unit a second.
        time.advanceSeconds(-90.5);
        clock.tick();
        QCOMPARE(clock.figures().seconds, 90);
        QCOMPARE(clock.figures().cost, 90.0);
    }
    // A run's speaking time, driven by a script of the facilitator's marks and
    // the meeting's commands: "b" begins, "p" pauses, "r" runs again, "sN"
    // marks attendee N (s-1: nobody), "iN" moves an agenda run to item N,
    // "+N" lets N seconds pass, "dN" deletes attendee N.
    void speakingTime_data()
    {
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QVector<qint64>>("seconds");
        QTest::addColumn<QVector<int>>("turns");
        QTest::addColumn<int>("speaker");

        using S = QVector<qint64>;
        using T = QVector<int>;
        // Ana speaks 30 + 5 = 35 s over two turns and Ben speaks 12 s over one; the last mark
        // leaves Ana as the speaker.
        QTest::newRow("turns in a row") << false << "b s0 +30 s1 +12 s0 +5"
                                        << S{35, 12, 0} << T{2, 1, 0} << 0;
        // Marking the current speaker a second time ends her turn after 20 s, and the next 40 s go
        // to nobody.
        QTest::newRow("a second mark ends the turn")
            << false << "b s2 +20 s2 +40" << S{0, 0, 20} << T{0, 0, 1} << -1;
        QTest::newRow("nobody ends the turn") << false << "b s1 +9 s-1 +60 s-1 +5"
                                              << S{0, 9, 0} << T{0, 1, 0} << -1;
        QTest::newRow("a pause stops the speaker's clock")
            << false << "b s0 +10 p +300 r +5" << S{15, 0, 0} << T{1, 0, 0} << 0;
        // A mark made while paused starts the turn, but only the 7 s after resume count; the 60 s
        // of pause do not.
        QTest::newRow("marked while paused counts from the run")
            << false << "b +10 p s1 +60 r +7" << S{0, 7, 0} << T{0, 1, 0} << 1;
        // The 50 s before begin() do not count, so Ana gets only the 3 s after it.
        QTest::newRow("marked before the run began")
            << false << "s0 +50 b +3" << S{3, 0, 0} << T{1, 0, 0} << 0;
        QTest::newRow("no one present is no one to mark")
            << false << "b s3 +10 s9 +10 s-2 +10" << S{0, 0, 0} << T{0, 0, 0} << -1;
        // Each turn is kept in fractions and cut only in the end: Ana's 0.6 + 0.6 = 1.2 s shows as
        // 1, Ben's 1 s as 1.
        QTest::newRow("fractions add up across turns")
            << false << "b s0 +0.6 s1 +1 s0 +0.6" << S{1, 1, 0} << T{2, 1, 0} << 0;
        // Ben's 30 + 30 + 4 = 64 s run unbroken across two item switches, so he still has one
        // turn.
        QTest::newRow("an item switch keeps the speaker")
            << true << "b s1 +30 i1 +30 i0 +4" << S{0, 64, 0} << T{0, 1, 0} << 1;
        // Switching items while paused starts the run again, so Cleo counts 10 + 6 = 16 s with the
        // 100 paused seconds left out.
        QTest::newRow("a click on an item runs a paused meeting")
            << true << "b s2 +10 p +100 i1 +6" << S{0, 0, 16} << T{0, 0, 1} << 2;
        QTest::newRow("the speaker deleted ends the turn")
            << false << "b s1 +8 d1 +30" << S{0, 8, 0} << T{0, 1, 0} << -1;
        // Deleting Ana, who is not speaking, leaves Ben's turn running for 8 + 30 = 38 s.
        QTest::newRow("another attendee deleted keeps the turn")
            << false << "b s1 +8 d0 +30" << S{0, 38, 0} << T{0, 1, 0} << 1;
    }

    void speakingTime()
    {
        QFETCH(bool, agenda);
        QFETCH(QString, script);
        QFETCH(QVector<qint64>, seconds);
        QFETCH(QVector<int>, turns);
        QFETCH(int, speaker);

        ManualClock time;
        MeetingClock clock(time);
        QSignalSpy figures(&clock, &MeetingClock::figuresChanged);
        if (agenda)
            clock.startAgenda({item(QStringLiteral("A"), 5), item(QStringLiteral("B"), 5)}, 60, 2);
        else
            clock.startSimple(0, 0, 60);
        const QStringList names{QStringLiteral("Ana"), QStringLiteral("Ben"),
                                QStringLiteral("Cleo")};
        clock.countSpeakers(names);
        for (const QString& step : script.split(QLatin1Char(' '))) {
            const QString arg = step.mid(1);
            switch (step.at(0).toLatin1()) {
            case 'b': clock.begin(); break;
            case 'p': clock.pause(); break;
            case 'r': clock.resume(); break;
            case 's': clock.markSpeaker(arg.toInt()); break;
            case 'i': clock.switchItem(arg.toInt()); break;
            case 'd': clock.endTurnOf(arg.toInt()); break;
            case '+': time.advanceSeconds(arg.toDouble()); break;
            default: QFAIL(qPrintable(step));
            }
        }
        // One tick after the script makes the clock emit the current figures, so lastFigures has
        // the speaking times for every script, even one ending in a plain time step.
        clock.tick();
        const ClockFigures f = lastFigures(figures);
        QCOMPARE(f.speaking, seconds);
        QCOMPARE(f.speaker, speaker);
        // With nobody speaking (−1), the current speaker's seconds are expected to be 0.
        QCOMPARE(f.speakerSeconds, speaker >= 0 ? seconds.at(speaker) : 0);

        // The run's result keeps every present attendee, in the list's order.
        const RunResult result = clock.finish(MeterDisplay::Full);
        QCOMPARE(result.history.speakers.size(), names.size());
        for (int i = 0; i < names.size(); ++i) {
            QCOMPARE(result.history.speakers[i].name, names[i]);
            QCOMPARE(result.history.speakers[i].seconds, seconds[i]);
            QCOMPARE(result.history.speakers[i].turns, turns[i]);
        }
    }

    void speakingTimeOffCountsNothing()
    {
        ManualClock time;
        MeetingClock clock(time);
        QSignalSpy figures(&clock, &MeetingClock::figuresChanged);
        clock.startSimple(0, 0, 60);
        clock.begin();
        // No countSpeakers call was made, so no attendee can be marked and the figures carry an
        // empty speaking list.
        QVERIFY(!clock.markSpeaker(0));
        time.advanceSeconds(30);
        clock.tick();
        QCOMPARE(lastFigures(figures).speaker, -1);
        QVERIFY(lastFigures(figures).speaking.isEmpty());
        QVERIFY(clock.finish(MeterDisplay::Full).history.speakers.isEmpty());

        // A new start turns off what the run before counted.
        clock.startSimple(0, 0, 60);
        clock.countSpeakers({QStringLiteral("Ana")});
        // startAgenda clears the speakers counted for the simple run just before it, so marking
        // index 0 fails again.
        clock.startAgenda({item(QStringLiteral("A"), 5)}, 60, 2);
        clock.begin();
        QVERIFY(!clock.markSpeaker(0));
        QVERIFY(clock.finish(MeterDisplay::Full).history.speakers.isEmpty());
    }

    void speakerMarksOutsideThePresentSayNothing()
    {
        ManualClock time;
        MeetingClock clock(time);
        clock.startSimple(0, 0, 60);
        clock.countSpeakers({QStringLiteral("Ana"), QStringLiteral("Ben")});
        clock.begin();
        // The spy is made after begin(), so the only emissions it records come from the speaker
        // calls below.
        QSignalSpy figures(&clock, &MeetingClock::figuresChanged);
        QVERIFY(!clock.markSpeaker(2));
        QVERIFY(!clock.markSpeaker(-1));
        // Ben is not speaking, so there is no turn to end; none of the three calls emits
        // figuresChanged.
        QVERIFY(!clock.endTurnOf(1));
        QCOMPARE(figures.size(), 0);
        // A valid mark returns true and emits exactly one figuresChanged.
        QVERIFY(clock.markSpeaker(1));
        QCOMPARE(figures.size(), 1);
    }

    void renamedSpeakerKeepsTheNameOfTheEnd()
    {
        ManualClock time;
        MeetingClock clock(time);
        clock.startSimple(0, 0, 60);
        clock.countSpeakers({QStringLiteral("Ana"), QStringLiteral("Ben")});
        clock.begin();
        clock.markSpeaker(0);
        time.advanceSeconds(12);
        clock.renameSpeaker(0, QStringLiteral("Ana Lima"));
        // Index 5 is past the two attendees, so this rename changes nothing.
        clock.renameSpeaker(5, QStringLiteral("Nobody"));
        const QVector<HistorySpeaker> speakers = clock.finish(MeterDisplay::Compact).history.speakers;
        // Ana's 12 s and one turn are kept under the name she had when the run finished.
        const QVector<HistorySpeaker> expected{{QStringLiteral("Ana Lima"), 12, 1},
                                               {QStringLiteral("Ben"), 0, 0}};
        QCOMPARE(speakers, expected);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "tst_clock.moc"
