// The agenda meter's projected end and the summary shown when a run ends:
// the projection as the clock works it out, the summary's text, Markdown,
// PDF and mail, the window driven by its buttons, the option of each meter,
// and what the Live View gets of it.
#include "agenda/AgendaMeterWindow.h"
#include "kit/HeadlessBrowser.h"
#include "live/LiveSnapshot.h"
#include "live/LiveView.h"
#include "meeting/Projection.h"
#include "meeting/RunResult.h"
#include "meeting/RunSummary.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Error.h"
#include "platform/IniFile.h"
#include "settings/Settings.h"
#include "summary/SummaryWindow.h"
#include "support/TestSupport.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>
#include <QtTest>

namespace
{

// Builds one agenda item with a fixed title, a budget in whole minutes and the seconds it has
// already been timed. The default of 0 seconds means not yet run. Tables that pass seconds model
// items left, jumped over or timed ahead of the current one.
MeetingClock::Item item(int budgetMinutes, int seconds = 0)
{
    MeetingClock::Item i;
    i.title = QStringLiteral("Item");
    i.budgetMinutes = budgetMinutes;
    i.seconds = seconds;
    return i;
}

// A finished agenda run as the clock hands it back, with speakers put in by hand.
RunResult agendaResult()
{
    // The figures add up so that every later check can be traced by hand. At 14 a minute, the four
    // items' actual seconds are 240, 1560, 990 and 330, which sum to 3120 (52 minutes). Their
    // costs 56, 364, 231 and 77 sum to 728. Against budgets of 5, 20 and 10 minutes, the second
    // item runs 6:00 over and the third runs 6:30 over. The unbudgeted item cannot overrun.
    // Speakers Ann and Bob share 1200 seconds as 900 and 300, so they get 75 % and 25 %.
    RunResult r;
    r.agenda = true;
    HistoryRun& h = r.history;
    // The end is exactly 52 minutes after the start, matching elapsedSeconds below. The summary's
    // "Ran from ... to ..." line derives both times from these two stamps.
    h.startMs = QDateTime(QDate(2026, 3, 2), QTime(14, 0)).toMSecsSinceEpoch();
    h.endMs = h.startMs + 52 * 60'000;
    h.costPerHour = 840;
    h.agenda = true;
    // 840 an hour: 14 a minute.
    h.items = {
        {QStringLiteral("Welcome"), 5, 70, 4 * 60, 56},
        {QStringLiteral("Budget *2027* | [draft]"), 20, 280, 26 * 60, 364},
        {QStringLiteral("Hiring"), 10, 140, 16 * 60 + 30, 231},
        {QStringLiteral("No budget"), 0, 0, 5 * 60 + 30, 77},
    };
    // The run-wide totals must equal the sums over h.items. The summary reports these totals and
    // does not re-add the items.
    h.elapsedSeconds = 52 * 60;
    h.cost = 728;
    h.speakers = {{QStringLiteral("Ann"), 900, 4},
                  {QStringLiteral("Bob <b>"), 300, 2},
                  {QStringLiteral("Carl"), 0, 0}};
    // The result's own totals mirror the history's. r.items gets one entry per history item, in
    // the same order, holding that item's actual seconds and cost.
    r.elapsedSeconds = 52 * 60;
    r.elapsedCost = 728;
    for (const HistoryItem& i : h.items)
        r.items.append({i.actualSeconds, i.actualCost});
    return r;
}

// Returns the PDF's text as pdftotext extracts it. With "-layout" it keeps the visual columns, and
// "-" writes to standard output instead of a file. If the tool has not finished within 30 seconds,
// an empty string comes back, so the caller's containment checks fail rather than hang.
QString pdfText(const QString& path)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The tables of a Markdown text as a Markdown reader (Qt's, GitHub's
// dialect) reads them: each a list of rows of cell texts.
QList<QList<QStringList>> markdownTables(const QString& markdown)
{
    // The GitHub dialect is needed because it is the dialect that parses pipe tables. A plain
    // CommonMark read would leave the rows as paragraphs.
    QTextDocument doc;
    doc.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
    QList<QList<QStringList>> tables;
    // Every block inside a table reports that table. A table is collected only at its first block,
    // which is the one whose previous block is not in the same table. Without that check, each
    // table would appear once per cell.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        auto* table = qobject_cast<QTextTable*>(QTextCursor(b).currentTable());
        if (!table || QTextCursor(b.previous()).currentTable() == table)
            continue;
        QList<QStringList> rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // Selecting from the cell's first to its last cursor position yields the cell's
                // whole visible text, so escapes the reader resolved no longer show.
                QTextCursor cursor = cell.firstCursorPosition();
                cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// Shorthand for the accessible interface Qt builds for a widget. It is null when Qt has none,
// which is why the window test checks the result before using it.
QAccessibleInterface* acc(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

} // namespace

class SummaryTest : public QObject
{
    Q_OBJECT

private slots:
    // ---- The projection --------------------------------------------------------

    void theProjectionCountsEachItemByWhereItStands_data()
    {
        // Each row gives the agenda, the index of the running item and how long that item has run.
        // It expects the projected total length and what remains of it. Remaining is the projected
        // total minus all seconds timed so far across every item.
        QTest::addColumn<QVector<MeetingClock::Item>>("items");
        QTest::addColumn<int>("current");
        QTest::addColumn<qint64>("currentSeconds");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("remaining");
        // Budgets 10, 20 and 5 minutes.
        QTest::newRow("first item, under its budget")
            << QVector{item(10), item(20), item(5)} << 0 << qint64(300) << qint64(35 * 60)
            << qint64(30 * 60);
        // Once past its budget, the running item counts its actual time: 720 + 1200 + 300 = 37
        // minutes. Twelve are spent, so 25 remain.
        QTest::newRow("first item, over its budget: its actual")
            << QVector{item(10), item(20), item(5)} << 0 << qint64(12 * 60) << qint64(37 * 60)
            << qint64(25 * 60);
        // The first item stopped after 4 minutes and counts 240 s, not its 10-minute budget: 240 +
        // 1200 + 300 = 29 minutes. Five minutes are spent (4 + 1), so 24 remain.
        QTest::newRow("an item left early counts what it took")
            << QVector{item(10, 4 * 60), item(20), item(5)} << 1 << qint64(60) << qint64(29 * 60)
            << qint64(24 * 60);
        // The skipped item sits before the current one with no seconds, so it adds nothing: 720 +
        // 0 + 300 = 17 minutes. Thirteen are spent, so 4 remain.
        QTest::newRow("an item jumped over counts nothing")
            << QVector{item(10, 12 * 60), item(20), item(5)} << 2 << qint64(60) << qint64(17 * 60)
            << qint64(4 * 60);
        // A later item that already has time counts that time instead of its budget: 600 + 180 +
        // 300 = 18 minutes. Its 3 minutes are already spent, so 15 remain.
        QTest::newRow("an item after the current one, timed already, stands")
            << QVector{item(10), item(20, 3 * 60), item(5)} << 0 << qint64(0) << qint64(18 * 60)
            << qint64(15 * 60);
        // With no budgets, only actual seconds count: 90 + 30 = 120. All of that is spent, so
        // nothing remains.
        QTest::newRow("items without budgets count their actuals")
            << QVector{item(0, 90), item(0)} << 1 << qint64(30) << qint64(120) << qint64(0);
    }

    void theProjectionCountsEachItemByWhereItStands()
    {
        QFETCH(QVector<MeetingClock::Item>, items);
        QFETCH(int, current);
        QFETCH(qint64, currentSeconds);
        QFETCH(qint64, seconds);
        QFETCH(qint64, remaining);
        const Projection p = Projection::of(items, current, currentSeconds);
        QCOMPARE(p.seconds, seconds);
        QCOMPARE(p.remainingSeconds, remaining);
    }

    // Drives a real clock over a manual time source so the projection can be followed across
    // pause, overrun and switching. At 600 an hour, each projected minute costs 10.
    void theClockProjectsTheEndThroughARun()
    {
        ManualClock time;
        MeetingClock clock(time);
        // 600 an hour: 10 a minute. Budgets 10, 20 and 5 minutes.
        clock.startAgenda({item(10), item(20), item(5)}, 600, 2);
        // Before begin() there is no projection at all, not a zero one.
        QVERIFY(!clock.figures().projected); // nothing before the run begins
        clock.begin();
        time.advanceSeconds(5 * 60);
        clock.tick();
        ClockFigures f = clock.figures();
        // Five minutes into item one, the projection is 35 minutes, so the end is 30 minutes from
        // now and the cost is 35 × 10 = 350. The total equals the agenda budget exactly, which
        // rates Near, not Over.
        QVERIFY(f.projected);
        QCOMPARE(f.projectedEndMs, time.nowMs() + 30 * 60'000);
        QCOMPARE(f.projectedSeconds, qint64(35 * 60));
        QCOMPARE(f.projectedCost, 350.0);
        // On budget: the total's own warning at that end is near, not over.
        QCOMPARE(f.projectedWarning, WarningLevel::Near);

        // A pause moves the end as long as it lasts; the cost stays.
        clock.pause();
        time.advanceSeconds(10 * 60);
        clock.tick();
        f = clock.figures();
        // Paused time does not count toward the items. The 30 remaining minutes start from the new
        // now, so the end moves by the whole pause while the projected length and cost stay the
        // same.
        QCOMPARE(f.projectedEndMs, time.nowMs() + 30 * 60'000);
        QCOMPARE(f.projectedCost, 350.0);
        clock.resume();

        // The first item overruns by 2 minutes: the end and the cost follow, red.
        time.advanceSeconds(7 * 60);
        clock.tick();
        f = clock.figures();
        QCOMPARE(f.projectedSeconds, qint64(37 * 60));
        QCOMPARE(f.projectedEndMs, time.nowMs() + 25 * 60'000);
        QCOMPARE(f.projectedCost, 370.0);
        QCOMPARE(f.projectedWarning, WarningLevel::Over);

        // Jumping to the last item leaves the second one out.
        clock.switchItem(2);
        time.advanceSeconds(60);
        clock.tick();
        f = clock.figures();
        QCOMPARE(f.projectedSeconds, qint64(17 * 60));
        QCOMPARE(f.projectedEndMs, time.nowMs() + 4 * 60'000);
        QCOMPARE(f.projectedWarning, WarningLevel::None);

        // Without the warnings, no colour.
        clock.setWarnings(false);
        // Switching back and ticking still produces a projection. With warnings off, the level
        // stays None whatever the figures are.
        clock.switchItem(0);
        clock.tick();
        QVERIFY(clock.figures().projected);
        QCOMPARE(clock.figures().projectedWarning, WarningLevel::None);
    }

    void thePlannedEndWarnsAsWell_data()
    {
        // Every run below has two 30-minute items, runs one minute, pauses for pauseMinutes and
        // then resumes. The projected end is therefore began plus 60 plus the pause. The expected
        // level is the worse of what the budget alone gives (Near, since the run is on it) and
        // what the planned end gives.
        QTest::addColumn<int>("plannedMinutes");
        QTest::addColumn<int>("pauseMinutes");
        QTest::addColumn<WarningLevel>("level");
        QTest::addColumn<bool>("plannedEnd");
        // The agenda's budget is 60 minutes and the run is on it: the budget
        // alone says near. The plan can only make it worse.
        QTest::newRow("no plan") << 0 << 0 << WarningLevel::Near << false;
        QTest::newRow("a longer plan") << 90 << 0 << WarningLevel::Near << true;
        // The projected end at minute 60 falls after a 45-minute plan, so Over.
        QTest::newRow("a shorter plan") << 45 << 0 << WarningLevel::Over << true;
        // A 10-minute pause moves the end to minute 70, past the 65-minute plan. It is still
        // within the 75-minute plan in the next row.
        QTest::newRow("a pause pushes the end past the plan")
            << 65 << 10 << WarningLevel::Over << true;
        QTest::newRow("a pause within the plan") << 75 << 10 << WarningLevel::Near << true;
    }

    void thePlannedEndWarnsAsWell()
    {
        QFETCH(int, plannedMinutes);
        QFETCH(int, pauseMinutes);
        QFETCH(WarningLevel, level);
        QFETCH(bool, plannedEnd);
        ManualClock time;
        MeetingClock clock(time);
        clock.setPlannedMinutes(plannedMinutes);
        clock.startAgenda({item(30), item(30)}, 600, 2);
        clock.begin();
        const qint64 began = time.nowMs();
        time.advanceSeconds(60);
        clock.pause();
        time.advanceSeconds(pauseMinutes * 60);
        clock.resume();
        clock.tick();
        const ClockFigures& f = clock.figures();
        QCOMPARE(f.projectedEndMs, began + (60 + pauseMinutes) * 60'000LL);
        // A plan is shown as an absolute end counted from when the run began. Zero minutes means
        // there is none, and it is reported as 0.
        QCOMPARE(f.plannedEndMs, plannedEnd ? began + plannedMinutes * 60'000LL : 0);
        QCOMPARE(f.projectedWarning, level);
    }

    // One 10-minute item run for 11 minutes: the projection is 11 minutes with nothing remaining,
    // so the end is now and the cost is 110 at 10 a minute. It is over budget.
    void theLiveFiguresCarryTheProjection()
    {
        ManualClock time;
        MeetingClock clock(time);
        clock.startAgenda({item(10)}, 600, 2);
        clock.begin();
        time.advanceSeconds(11 * 60);
        clock.tick();
        const CostFormat format(2, QStringLiteral("$"));
        const LiveFigures live = clock.liveFigures(format);
        QCOMPARE(live.projectedEndText, Projection::endText(time.nowMs()));
        QCOMPARE(live.projectedCostText, format.costText(110));
        QCOMPARE(live.projectedWarning, LiveFigures::Warning::Over);
        const QJsonObject o =
            QJsonDocument::fromJson(liveSnapshotJson(1, live, LiveLabels::translated({}))).object();
        // The live JSON carries the projection as an object whose warning is lowercase text. Its
        // text joins the end and the cost with a middle dot.
        QCOMPARE(o.value("projection").toObject().value("warning").toString(),
                 QStringLiteral("over"));
        QCOMPARE(o.value("projection").toObject().value("text").toString(),
                 QStringLiteral("Ends at %1 \u00b7 %2")
                     .arg(live.projectedEndText, live.projectedCostText));
        // A simple run has none.
        clock.startSimple(0, 0, 600);
        clock.begin();
        clock.tick();
        QVERIFY(clock.liveFigures(format).projectedEndText.isEmpty());
        QVERIFY(!QJsonDocument::fromJson(
                     liveSnapshotJson(2, clock.liveFigures(format), LiveLabels::translated({})))
                     .object()
                     .contains("projection"));
    }

    void theEndIsATimeOfDayToTheMinute()
    {
        // The seconds of this time of day are 42. The text must show the minute 05 and drop the
        // seconds.
        const qint64 ms = QDateTime(QDate(2026, 3, 2), QTime(9, 5, 42)).toMSecsSinceEpoch();
        const QString text = Projection::endText(ms);
        QVERIFY2(!text.contains(QStringLiteral("42")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("05")), qPrintable(text));
    }

    // With 1- and 2-minute items, a 4-minute plan and one attendee, thirty seconds in the
    // projection is 3 minutes at a cost of 3. The planned end is 4 minutes after the start.
    void theMeterShowsTheProjectedEnd()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Plans"), 2});
        w.meeting().setPlan(MeetingPlan{QStringLiteral("Weekly"), 4, false, 0});
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        // Off at first: the meter shows no end, and its viewers get none.
        QVERIFY(!Find::action(w, "projectedEndAction")->isChecked());
        QVERIFY(w.startAgendaMeter());
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(activateMeter(b));
        f.clock.advanceSeconds(30);
        b.tick();
        QVERIFY(!meterPart<QLabel>(b, "projectionValue")->isVisible());
        QVERIFY(w.meeting().liveFigures().projectedEndText.isEmpty());
        b.stop();

        // Turning the option on takes effect for the next run, so the meter is started again.
        Find::action(w, "projectedEndAction")->setChecked(true);
        QVERIFY(w.startAgendaMeter());
        QVERIFY(activateMeter(b));
        const qint64 began = f.clock.nowMs();
        f.clock.advanceSeconds(30);
        b.tick();
        auto* value = meterPart<QLabel>(b, "projectionValue");
        QVERIFY(value->isVisible());
        const CostFormat format = w.meeting().costFormat();
        // The label's form is the end, then the planned end in parentheses, then the cost after a
        // middle dot. The planned part shows because the meeting has a plan.
        QCOMPARE(value->text(),
                 QStringLiteral("Ends at %1 (planned %2) \u00b7 %3")
                     .arg(Projection::endText(began + 3 * 60'000),
                          Projection::endText(began + 4 * 60'000),
                          format.currency() + format.number(3)));
        QCOMPARE(acc(value)->text(QAccessible::Name), QStringLiteral("Projected end"));
        // Within the plan and the budget: amber, as the total at its budget.
        QVERIFY(value->autoFillBackground());
        QCOMPARE(value->palette().color(QPalette::Window), BudgetWarning::nearBackground());
        // A long pause pushes the end past the plan: red.
        b.togglePause();
        f.clock.advanceSeconds(5 * 60);
        b.tick();
        QCOMPARE(value->palette().color(QPalette::Window), BudgetWarning::overBackground());
        b.stop();
    }

    // ---- The summary -----------------------------------------------------------

    void theSummaryTellsTheRun()
    {
        const RunResult r = agendaResult();
        const CostFormat format(2, QStringLiteral("\u20ac"));
        PlanFigures plan;
        plan.known = true;
        plan.minutes = 45;
        plan.cost = 630;
        // The plan passed in gives the "Planned:" line. It is 45 minutes and 630, which is 45 ×
        // 14. The name fills the heading.
        const RunSummary s = RunSummary::of(r, format, &plan, QStringLiteral("Weekly"));
        // Over budget: the budget item by 6 minutes, Hiring by 6:30; none for
        // the item without a budget.
        QCOMPARE(s.overruns.size(), 2);
        QCOMPARE(s.overruns[0].number, 2);
        QCOMPARE(s.overruns[0].overSeconds, qint64(360));
        QCOMPARE(s.overruns[0].overCost, 84.0);
        QCOMPARE(s.overruns[1].number, 3);
        QCOMPARE(s.overruns[1].overSeconds, qint64(390));
        QCOMPARE(s.overruns[1].overCost, 91.0);
        // topItem is a zero-based index. Index 1 is the budget item at 364, the highest item cost.
        // The text prints it one-based as "2.".
        QCOMPARE(s.topItem, 1);
        const QString from = Projection::endText(r.history.startMs);
        const QString to = Projection::endText(r.history.endMs);
        const QString text = s.text();
        // The plain text keeps titles and names exactly as typed, including *, |, [ ] and <b>.
        // Escaping applies only to the Markdown form. Each section is followed by a blank line,
        // and the whole text ends with a newline.
        const QStringList expected{
            QStringLiteral("Summary of Weekly, %1")
                .arg(QLocale().toString(QDate(2026, 3, 2), QLocale::ShortFormat)),
            QString(),
            QStringLiteral("Ran from %1 to %2: 00:52:00, %3").arg(from, to, format.costText(728)),
            QStringLiteral("Planned: 00:45:00, %1").arg(format.costText(630)),
            QStringLiteral("Actual: 00:52:00, %1").arg(format.costText(728)),
            QString(),
            QStringLiteral("Over budget:"),
            QStringLiteral("  2. Budget *2027* | [draft]: 00:06:00 over, %1")
                .arg(format.costText(84)),
            QStringLiteral("  3. Hiring: 00:06:30 over, %1").arg(format.costText(91)),
            QString(),
            QStringLiteral("Most expensive item: 2. Budget *2027* | [draft], %1")
                .arg(format.costText(364)),
            QString(),
            QStringLiteral("Speaking time:"),
            QStringLiteral("  Ann: 00:15:00 (75 %), turns: 4"),
            QStringLiteral("  Bob <b>: 00:05:00 (25 %), turns: 2"),
            QStringLiteral("  Carl: 00:00:00 (0 %), turns: 0"),
        };
        // Comparing the whole text line by line pins the order of the sections and the blank lines
        // between them.
        QCOMPARE(text, expected.join('\n') + '\n');
    }

    void theSummaryOfASimpleRunIsItsTimeAndCost()
    {
        RunResult r;
        r.history.startMs = QDateTime(QDate(2026, 3, 2), QTime(9, 0)).toMSecsSinceEpoch();
        r.history.endMs = r.history.startMs + 600'000;
        r.history.elapsedSeconds = 600;
        r.history.cost = 100;
        const CostFormat format(2, QStringLiteral("$"));
        const RunSummary s = RunSummary::of(r, format);
        // The heading, a blank line and the "Ran" line, plus the empty piece after the closing
        // newline, make four parts. Without an agenda and speakers there are no budget or speaking
        // sections.
        const QStringList lines = s.text().split('\n');
        QCOMPARE(lines.size(), 4);
        QVERIFY(lines[2].endsWith(QStringLiteral(": 00:10:00, ") + format.costText(100)));
        QVERIFY(!s.text().contains(QStringLiteral("budget")));
        QVERIFY(!s.text().contains(QStringLiteral("Speaking")));
        // A meeting that shows no costs: none in the summary either.
        const RunSummary hidden =
            RunSummary::of(agendaResult(), CostFormat(9, QStringLiteral("$")));
        QVERIFY(!hidden.text().contains(QStringLiteral("$")));
        QVERIFY(hidden.text().contains(QStringLiteral("  3. Hiring: 00:06:30 over\n")));
        QVERIFY(!hidden.markdown().contains(QStringLiteral("$")));
    }

    void markdownKeepsTitlesAndNamesAsTyped_data()
    {
        // Each row pairs a typed title or name with its Markdown form. Markdown's special
        // characters get a backslash, so they show literally. A newline becomes a space, and CR LF
        // becomes two spaces.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::newRow("table bar") << "A | B"
                                   << "A \\| B";
        QTest::newRow("emphasis") << "*bold* _it_"
                                  << "\\*bold\\* \\_it\\_";
        // Link syntax is escaped at both brackets, so a reader shows it as text and never as a
        // link.
        QTest::newRow("link") << "[x](javascript:alert(1))"
                              << "\\[x\\](javascript:alert(1))";
        QTest::newRow("html") << "<img src=x onerror=alert(1)>"
                              << "\\<img src=x onerror=alert(1)\\>";
        QTest::newRow("line break") << "one\ntwo\r\nthree"
                                    << "one two  three";
        QTest::newRow("backslash and code") << "a\\b `c`"
                                            << "a\\\\b \\`c\\`";
        QTest::newRow("heading and entity") << "# &amp;"
                                            << "\\# \\&amp;";
        QTest::newRow("plain") << "Budget 2027, Q1."
                               << "Budget 2027, Q1.";
    }

    void markdownKeepsTitlesAndNamesAsTyped()
    {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QCOMPARE(RunSummary::escapeMarkdown(typed), written);
        // Each row of a table keeps its cells, whatever the title or name.
        RunResult r = agendaResult();
        r.history.items[1].title = typed;
        r.history.speakers[0].name = typed;
        const QString markdown = RunSummary::of(r, CostFormat(2, QStringLiteral("$"))).markdown();
        for (const QString& line : markdown.split('\n')) {
            if (!line.startsWith('|'))
                continue;
            // Unescaped bars: 5 for the items' table, 5 for the speakers'.
            int bars = 0;
            for (int i = 0; i < line.size(); ++i)
                if (line[i] == '|' && (i == 0 || line[i - 1] != '\\'))
                    ++bars;
            QVERIFY2(bars == 5 || bars == 4, qPrintable(line));
        }
        QVERIFY(markdown.contains(QStringLiteral("| 2 | %1 | 00:06:00 |").arg(written)));
        // A Markdown reader shows the title and the name as typed, each in its cell.
        const QString shown = QString(typed).replace(QStringLiteral("\r\n"), QStringLiteral("  "))
                                  .replace('\n', ' ');
        // Reading the Markdown back gives two tables. The first holds the heading row plus the two
        // overruns. The second holds the heading row plus three speakers, even the one with no
        // time.
        const QList<QList<QStringList>> tables = markdownTables(markdown);
        QCOMPARE(tables.size(), 2);
        QCOMPARE(tables[0].size(), 3); // heading and two items over budget
        QCOMPARE(tables[0][1], (QStringList{"2", shown, "00:06:00",
                                            CostFormat(2, QStringLiteral("$")).costText(84)}));
        QCOMPARE(tables[1].size(), 4); // heading and three speakers
        QCOMPARE(tables[1][1].first(), shown);
        QVERIFY(markdown.contains(QStringLiteral("| %1 | 00:15:00 |").arg(written)));
    }

    // The Live View's summary is built from the same run as the window's, but without attendee
    // names. Item titles are still sent, as the expected lines show.
    void theLiveViewGetsTheFiguresWithoutNames()
    {
        const RunSummary s = RunSummary::of(agendaResult(), CostFormat(2, QStringLiteral("$")));
        LiveFigures f;
        f.summary = s.live();
        const QByteArray json = liveSnapshotJson(3, f, LiveLabels::translated({}));
        // A search of the raw JSON for each speaker's name must fail, so names are not present
        // anywhere, not even in other keys.
        for (const char* name : {"Ann", "Bob", "Carl"})
            QVERIFY2(!json.contains(name), json.constData());
        const QJsonObject summary =
            QJsonDocument::fromJson(json).object().value("summary").toObject();
        QCOMPARE(summary.value("heading").toString(), QStringLiteral("Summary of the last run"));
        QStringList lines;
        for (const QJsonValue& v : summary.value("lines").toArray())
            lines << v.toString();
        const CostFormat format(2, QStringLiteral("$"));
        // The live lines are time, cost, one line per overrun, and the most expensive item. There
        // is no speaking-time line.
        QCOMPARE(lines,
                 (QStringList{
                     QStringLiteral("Time: 00:52:00"),
                     QStringLiteral("Cost: ") + format.costText(728),
                     QStringLiteral("Over budget: 2. Budget *2027* | [draft], 00:06:00, %1 over")
                         .arg(format.costText(84)),
                     QStringLiteral("Over budget: 3. Hiring, 00:06:30, %1 over")
                         .arg(format.costText(91)),
                     QStringLiteral("Most expensive item: 2. Budget *2027* | [draft], %1")
                         .arg(format.costText(364)),
                 }));
        // Only while stopped.
        f.state = LiveFigures::State::Running;
        QVERIFY(!QJsonDocument::fromJson(liveSnapshotJson(4, f, LiveLabels::translated({})))
                     .object()
                     .contains("summary"));
    }

    // ---- The option ------------------------------------------------------------

    void theOptionsAreKeptOnlyOnceChanged_data()
    {
        // Each row writes settings from scratch and expects the ini file to hold only the keys
        // whose value differs from the default. The agenda summary defaults to on, the simple
        // summary to off and the projected end to off.
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<bool>("simple");
        QTest::addColumn<bool>("projectedEnd");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("defaults") << true << false << false << QStringList{};
        QTest::newRow("agenda off") << false << false << false << QStringList{"SummaryAtEndAgenda=0"};
        QTest::newRow("simple on") << true << true << false << QStringList{"SummaryAtEndSimple=1"};
        QTest::newRow("projected end on") << true << false << true << QStringList{"ProjectedEnd=1"};
    }

    void theOptionsAreKeptOnlyOnceChanged()
    {
        QFETCH(bool, agenda);
        QFETCH(bool, simple);
        QFETCH(bool, projectedEnd);
        QFETCH(QStringList, written);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Corvalo.ini"));
        {
            IniFile ini(path);
            Settings s;
            s.summaryAgenda = agenda;
            s.summarySimple = simple;
            s.projectedEnd = projectedEnd;
            s.write(ini);
            ini.save();
        }
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(file.readAll());
        // Counting every key that starts with these names catches extra keys that should not have
        // been written.
        QCOMPARE(text.count(QStringLiteral("SummaryAtEnd")) + text.count(QStringLiteral("ProjectedEnd")),
                 written.size());
        for (const QString& line : written)
            QVERIFY2(text.contains(line), qPrintable(text));
        // Reading back must give the same values, whether or not a key was written, so an absent
        // key means its default.
        const Settings read = Settings::read(IniFile(path), QString());
        QCOMPARE(read.summaryAgenda, agenda);
        QCOMPARE(read.summarySimple, simple);
        QCOMPARE(read.projectedEnd, projectedEnd);
    }

    void theSummaryShowsAsTheMetersOptionSays_data()
    {
        // The summary option belongs to each meter mode separately. Agenda runs start with it on
        // and simple runs with it off. toggle flips the option of the mode under test once.
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<bool>("toggle");
        QTest::addColumn<bool>("shown");
        QTest::newRow("agenda run, as at first") << true << false << true;
        QTest::newRow("agenda run, switched off") << true << true << false;
        QTest::newRow("simple run, as at first") << false << false << false;
        QTest::newRow("simple run, switched on") << false << true << true;
    }

    void theSummaryShowsAsTheMetersOptionSays()
    {
        QFETCH(bool, agenda);
        QFETCH(bool, toggle);
        QFETCH(bool, shown);
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        // Choosing the mode through the agenda checkbox makes the menu action show that mode's
        // option.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(agenda);
        auto* option = w.findChild<QAction*>(QStringLiteral("summaryAction"));
        QVERIFY(option);
        QCOMPARE(option->isChecked(), agenda);
        if (toggle)
            option->trigger();
        QCOMPARE(option->isChecked(), agenda != toggle);
        // The other meter's option stays as it was, and shows again with its mode.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(!agenda);
        QCOMPARE(option->isChecked(), !agenda);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(agenda);
        QCOMPARE(option->isChecked(), agenda != toggle);

        w.start();
        MeterWindow* meter = agenda ? static_cast<MeterWindow*>(w.agendaMeter())
                                    : static_cast<MeterWindow*>(w.simpleMeter());
        QVERIFY(activateMeter(*meter));
        // Ninety seconds against the 1-minute item gives a run of 00:01:30 and, in agenda mode,
        // one overrun of 30 seconds.
        f.clock.advanceSeconds(90);
        meter->tick();
        meter->stop();
        // The summary window may not exist at all when the option is off, so both null and hidden
        // count as not shown.
        SummaryWindow* summary = f.app->summaryWindow();
        QCOMPARE(summary && summary->isVisible(), shown);
        const LiveFigures& live = w.meeting().liveFigures();
        QCOMPARE(live.state, LiveFigures::State::Stopped);
        // The Live View's summary flag follows the same option as the window does.
        QCOMPARE(live.summary.shown, shown);
        if (shown) {
            QVERIFY(summary->summary().text().contains(QStringLiteral(": 00:01:30, ")));
            if (agenda)
                QCOMPARE(live.summary.overruns.size(), 1);
        }
        // A reset of the totals ends what the Live View shows of it.
        w.meeting().resetElapsed();
        QVERIFY(!w.meeting().liveFigures().summary.shown);
    }

    // ---- The window ------------------------------------------------------------

    void theWindowCopiesSavesAndMails()
    {
        // The scripted environment stands in for file dialogs, message boxes and opening URLs.
        // Queued file names answer the save dialogs in order, and every shown error and text is
        // recorded.
        ScriptedEnv e;
        QTemporaryDir dir;
        e.bind(dir.path());
        SummaryWindow window(e.env);
        const RunSummary s = RunSummary::of(agendaResult(), CostFormat(2, QStringLiteral("$")));
        window.showSummary(s, dir.path());
        QCOMPARE(Find::widget<QPlainTextEdit>(window, "summaryText")->toPlainText().trimmed(),
                 s.text().trimmed());

        // Copy as Text puts the plain text on the clipboard.
        QTest::mouseClick(Find::widget<QPushButton>(window, "copyTextButton"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), s.text());
        // Copy as Markdown puts the Markdown both as plain text and under the text/markdown type,
        // so pasting into either kind of target gets the Markdown.
        QTest::mouseClick(Find::widget<QPushButton>(window, "copyMarkdownButton"), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), s.markdown());
        QCOMPARE(QString::fromUtf8(QApplication::clipboard()->mimeData()->data("text/markdown")),
                 s.markdown());

        // The PDF: its text read back.
        const QString pdf = dir.filePath(QStringLiteral("summary.pdf"));
        e.prompts.fileNames << pdf;
        QTest::mouseClick(Find::widget<QPushButton>(window, "savePdfButton"), Qt::LeftButton);
        QVERIFY2(e.prompts.errors().isEmpty(), qPrintable(e.prompts.errors().join('\n')));
        // The last dialog was a save dialog with pdf as its default extension.
        QVERIFY(e.prompts.dialogs.last().save);
        QCOMPARE(e.prompts.dialogs.last().dialog.defaultExt, QStringLiteral("pdf"));
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file starts with the PDF header. Its text is read only when pdftotext is available,
        // so the byte check still runs on machines without it.
        QVERIFY(file.read(5) == "%PDF-");
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString read = pdfText(pdf);
        // Whitespace is collapsed on both sides because the layout-preserving extraction pads and
        // wraps lines.
        const auto words = [](const QString& t) { return t.simplified(); };
        for (const QString& line : s.text().split('\n', Qt::SkipEmptyParts))
            QVERIFY2(words(read).contains(words(line)),
                     qPrintable(QStringLiteral("%1\n---\n%2").arg(line, read)));

        // Mail: the text and heading come back whole from the address.
        QTest::mouseClick(Find::widget<QPushButton>(window, "mailButton"), Qt::LeftButton);
        QCOMPARE(e.shell.urls.size(), 1);
        const QString address = e.shell.urls.last();
        QVERIFY(address.startsWith(QStringLiteral("mailto:?subject=")));
        // Only the address's own ? and & stand unencoded.
        for (const char c : {' ', '\n', '\r', '#', '|', '<', '*', '['})
            QVERIFY2(!address.contains(QLatin1Char(c)), qPrintable(address));
        QCOMPARE(address.count('?'), 1);
        QCOMPARE(address.count('&'), 1);
        QVERIFY(address.contains(QStringLiteral("&body=")));
        const QUrlQuery query(QUrl(address).query(QUrl::FullyEncoded));
        QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded), s.heading());
        // Decoding the body gives back the summary text with each line ending turned into CR LF,
        // the form mail bodies use.
        QCOMPARE(query.queryItemValue("body", QUrl::FullyDecoded),
                 QString(s.text()).replace('\n', QStringLiteral("\r\n")));
        // No mail program: the user is told what to do instead.
        e.shell.opens = false;
        QTest::mouseClick(Find::widget<QPushButton>(window, "mailButton"), Qt::LeftButton);
        QVERIFY(e.prompts.texts().last().startsWith(QStringLiteral("No mail program")));
    }

    void aPdfThatCannotBeWrittenSaysWhy()
    {
        ScriptedEnv e;
        QTemporaryDir dir;
        e.bind(dir.path());
        SummaryWindow window(e.env);
        window.showSummary(RunSummary::of(agendaResult(), CostFormat(2, QStringLiteral("$"))));
        // A folder that does not exist, and a file name that is a folder.
        const QString missing = dir.filePath(QStringLiteral("gone/summary.pdf"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
        e.prompts.fileNames << missing << dir.filePath(QStringLiteral("taken.pdf"));
        // Called directly, savePdf throws a CorvaloError whose message carries the system's
        // reason, not just the path.
        try {
            window.savePdf();
            QFAIL("a PDF in a folder that is not there was written");
        } catch (const CorvaloError& error) {
            QVERIFY2(error.message().contains(QStringLiteral("No such file or directory")),
                     qPrintable(error.message()));
        }
        // The button catches the same kind of failure and shows it in an error box instead of
        // letting it escape. Only that one box is recorded.
        QTest::mouseClick(Find::widget<QPushButton>(window, "savePdfButton"), Qt::LeftButton);
        const QStringList errors = e.prompts.errors();
        QCOMPARE(errors.size(), 1); // the direct call throws; the button shows the box
        QVERIFY2(errors[0].contains(QStringLiteral("taken.pdf")), qPrintable(errors[0]));
        // It names the reason, not only the file.
        QVERIFY2(errors[0].size() > QStringLiteral("Cannot write file \"%1\". ")
                                        .arg(QDir::toNativeSeparators(dir.filePath("taken.pdf")))
                                        .size(),
                 qPrintable(errors[0]));
        // The failed save leaves no file behind at the missing path.
        QVERIFY(!QFileInfo::exists(missing));
    }

    void theWindowReadsThroughTheAccessibilityTree()
    {
        ScriptedEnv e;
        QTemporaryDir dir;
        e.bind(dir.path());
        SummaryWindow window(e.env);
        const RunSummary s = RunSummary::of(agendaResult(), CostFormat(2, QStringLiteral("$")));
        window.showSummary(s);
        // The window is read as assistive tools see it: its accessible name, then a breadth-first
        // walk over the whole tree.
        QAccessibleInterface* w = acc(&window);
        QVERIFY(w);
        QCOMPARE(w->text(QAccessible::Name), QStringLiteral("Meeting Summary"));
        QStringList buttons;
        QString summaryText;
        QList<QAccessibleInterface*> todo{w};
        while (!todo.isEmpty()) {
            QAccessibleInterface* i = todo.takeFirst();
            for (int c = 0; c < i->childCount(); ++c)
                todo << i->child(c);
            // Both button roles are accepted. The button names are collected in the order the walk
            // meets them, which must match the window's visual order.
            if (i->role() == QAccessible::PushButton || i->role() == QAccessible::Button)
                buttons << i->text(QAccessible::Name);
            // The summary text is taken through the text interface when the editor offers one, and
            // otherwise from its Value.
            if (i->role() == QAccessible::EditableText && i->text(QAccessible::Name) == "Summary")
                summaryText =
                    i->textInterface()
                        ? i->textInterface()->text(0, i->textInterface()->characterCount())
                        : i->text(QAccessible::Value);
        }
        QCOMPARE(buttons, (QStringList{"Copy as Text", "Copy as Markdown", "Save as PDF...",
                                       "Send by Mail...", "Close"}));
        QCOMPARE(summaryText.trimmed(), s.text().trimmed());
        // Escape closes it, as a dialog does.
        QTest::keyClick(&window, Qt::Key_Escape);
        QVERIFY(!window.isVisible());
    }

    // ---- The live page ---------------------------------------------------------

    void theLivePageShowsTheEndAndTheSummary()
    {
        // Needs a headless browser executable. Without one the test skips and does not fail.
        if (HeadlessBrowser::executable().isEmpty())
            QSKIP("Chromium is not installed");
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 1});
        LiveView& live = f.app->liveView();
        live.setSharing(true);
        HeadlessBrowser browser;
        QVERIFY2(browser.open(QUrl(live.address())), qPrintable(browser.lastError()));
        // The page reflects the app's state through data attributes on the root element. Waiting
        // on them avoids timing guesses. While stopped with no run yet, the summary block is
        // hidden.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.state === 'stopped'", 20000));
        QCOMPARE(browser.evaluate("document.getElementById('summary').hidden").toBool(), true);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        Find::action(w, "projectedEndAction")->setChecked(true);
        QVERIFY(w.startAgendaMeter());
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(activateMeter(b));
        // Seventy-five seconds against the 1-minute item projects past the budget, so the page
        // marks its projection as over.
        f.clock.advanceSeconds(75);
        b.tick();
        const QString expected = w.meeting().liveFigures().projectedEndText;
        QVERIFY(browser.waitUntil("document.documentElement.dataset.projection === 'over'", 20000));
        QVERIFY(browser.text("#item-projection").startsWith(QStringLiteral("Ends at ") + expected));
        // offsetParent is null for an element that is not rendered. Here it must be non-null, so
        // the projection line is actually displayed.
        QVERIFY(browser.evaluate("document.getElementById('item-projection').offsetParent !== null")
                    .toBool());
        b.stop();
        // After stop, the page gets the summary, and the projection line is no longer rendered.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.summary === 'true'", 20000));
        QCOMPARE(
            browser.evaluate("document.getElementById('item-projection').offsetParent === null")
                .toBool(),
            true);
        // Shown in the full layout, where the item stood.
        QVERIFY(browser.waitUntil("document.documentElement.dataset.shown === 'full' && "
                                  "document.getElementById('summary').offsetParent !== null",
                                  20000));
        QCOMPARE(browser.text("#summary-heading"), QStringLiteral("Summary of the last run"));
        const QString lines = browser.text("#summary-lines");
        // The live lines show the 75-second run and the one item 15 seconds over. No attendee name
        // appears anywhere in the page's DOM.
        QVERIFY2(lines.contains(QStringLiteral("Time: 00:01:15")), qPrintable(lines));
        QVERIFY2(lines.contains(QStringLiteral("Over budget: 1. Welcome, 00:00:15")),
                 qPrintable(lines));
        QVERIFY2(!browser.dom().contains(QStringLiteral("Ann")), "no attendee's name");
        QVERIFY(browser.pageErrors().isEmpty());
    }
};

// Creates the application object the widget tests need and runs the private slots in the order
// they are declared.
QTEST_MAIN(SummaryTest)
#include "tst_summary.moc"
