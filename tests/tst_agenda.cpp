// The agenda: the Agenda page's total and Clear Agenda, the agenda Start, the
// agenda meter window's displays and its timekeeping, with the real main
// window, a hand-moved clock and scripted message boxes.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaRunView.h"
#include "meter/SimpleMeterWindow.h"
#include "records/RecordGrid.h"
#include "records/RecordNavigator.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

namespace
{

using Items = QList<QVariantList>; // No, Item, Time[, BaseTime, BaseCost]

// Lines are separated by two carriage returns, so a comparison with the recorded prompt text must
// match these characters exactly.
const QString kNoItems = QStringLiteral("There are no Agenda items.\r\rPlease enter at least one "
                                        "agenda item before starting the timer.");
const QString kClickRow =
    QStringLiteral("Please click on a row which is not empty to start running the timer.");

// An invalid QVariant, so that a field reaches the table as empty rather than as zero or an empty
// string.
QVariant none()
{
    return QVariant();
}

// Each inner list is passed whole to addRow in the order No, Item, Time and optionally BaseTime
// and BaseCost, so a shorter row leaves its trailing fields to the table's own defaults.
void addItems(MainWindow& w, const Items& items)
{
    for (const QVariantList& row : items)
        addRow(w.meeting().agenda(), row);
}

// One attendee row in the order name, hourly rate, present; a rate of none() gives an attendee
// without a rate.
void addAttendee(MainWindow& w, const QString& name, const QVariant& rate, bool present)
{
    addRow(w.meeting().attendees(), {name, rate, present});
}

// The agenda rows in the table's order, one field.
QVariantList column(RecordTable& t, const QString& field)
{
    // Reads the field's column index once per row through fieldIndex, so the result follows the
    // table's current sort order and not the order rows were added in.
    QVariantList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, t.fieldIndex(field));
    return out;
}

// Texts of the meter grid's column col for rows 0 to rows-1, including blank rows beyond the last
// item when rows asks for them.
QStringList cells(const AgendaMeterWindow& b, int col, int rows)
{
    QStringList out;
    for (int r = 0; r < rows; ++r)
        out << agendaCell(b, col, r);
    return out;
}

// The text colour of a column's cells.
QColor textColour(const AgendaMeterWindow& b, int col)
{
    // Only row 0 is read, so the check assumes every row of a column shares one colour.
    return b.agendaRun->index(0, col).data(Qt::ForegroundRole).value<QColor>();
}

// Start on the agenda, as far as the meter running on its first item.
// What the meter tells a screen reader, in order; each text is also the
// window's accessible description when it is said.
struct Announcements {
    // The spy records every announced signal; the extra connection checks, at the moment of each
    // emission, that the window's accessible description already equals the text being announced.
    explicit Announcements(MeterWindow& meter) : spy(&meter, &MeterWindow::announced)
    {
        // The lambda's context object is the meter, so the check is disconnected when the meter is
        // destroyed; a failing QCOMPARE inside only returns from the lambda but still marks the
        // test failed.
        QObject::connect(&meter, &MeterWindow::announced, &meter, [&meter](const QString& text) {
            QCOMPARE(meter.accessibleDescription(), text);
        });
    }
    // Takes the first argument of each recorded emission, in emission order.
    QStringList texts() const
    {
        QStringList said;
        for (const QList<QVariant>& call : spy)
            said << call.at(0).toString();
        return said;
    }
    QSignalSpy spy;
};

// Ticks the Use Agenda box first, then starts the agenda meter and activates its window;
// activation is what begins the run, so the returned meter is already timing its first item.
AgendaMeterWindow& startMeter(MainWindow& w)
{
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    // The meter window belongs to the main window and the same object is reused across starts, so
    // a reference taken here stays valid after a later restart.
    AgendaMeterWindow& b = *w.agendaMeter();
    activateMeter(b);
    return b;
}

void clickRow(AgendaMeterWindow& b, int row)
{
    // Thin wrapper so that tests read as clicking a row of the meter's grid.
    clickAgendaRow(b, row);
}

void click(QAbstractButton* button)
{
    // A real left click at the button's centre, so the button's clicked signal and any connected
    // slots run as they would for a user.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

int gridLeft(AgendaMeterWindow& b)
{
    // The grid's x position is the origin that heading and total label offsets are measured from.
    return b.agendaView->x();
}

} // namespace

class TestAgenda : public QObject
{
    Q_OBJECT

private slots:
    // Fixes the default locale to US English so that grouping commas, decimal points and the
    // dollar sign in the expected texts hold on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // ---- The Agenda page ----------------------------------------------------

    void totalTextAndMinutesWidth_data()
    {
        // Budgets are minutes per row; none() stands for a row without a budget.
        QTest::addColumn<QVariantList>("budgets");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("width");
        // With no rows the total is 0 and 0:00, and the expected minutes column width is 72.
        QTest::newRow("none") << QVariantList{} << "Total: 0  (0:00)" << 72;
        // 30+45+20 = 95 minutes, which is 1 hour 35, shown as 1:35; the expected width with two or
        // more rows is 58.
        QTest::newRow("30, 45, 20") << QVariantList{30, 45, 20} << "Total: 95  (1:35)" << 58;
        QTest::newRow("60, 5") << QVariantList{60, 5} << "Total: 65  (1:05)" << 58;
        // The empty budget adds nothing: 90 minutes is 1:30; two rows still give width 58.
        QTest::newRow("90 and one empty") << QVariantList{90, none()} << "Total: 90  (1:30)" << 58;
        // 600 minutes gives 10:00, so hours are not capped at one digit; a single row gives width
        // 72 as the empty agenda does.
        QTest::newRow("600") << QVariantList{600} << "Total: 600  (10:00)" << 72;
    }

    void totalTextAndMinutesWidth()
    {
        QFETCH(QVariantList, budgets);
        QFETCH(QString, text);
        QFETCH(int, width);
        AppFixture f;
        MainWindow& w = f.start();
        // Numbers rows 1, 2, 3 in the order given so their sort order matches the data.
        int no = 1;
        for (const QVariant& minutes : budgets)
            addRow(w.meeting().agenda(), {no++, QStringLiteral("Item"), minutes});
        // Called directly so the label and column width are read after an explicit refresh,
        // whatever the table's own signals did.
        Find::widget<AgendaPage>(w, "agendaPage")->updateAgendaTotal();

        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), text);
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, width);
        // Both the number column and the minutes column are expected left aligned; the mask drops
        // any vertical alignment bits before comparing.
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(0).alignment & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).alignment & Qt::AlignHorizontal_Mask,
                 Qt::AlignLeft);
    }

    void postsTickUseAgendaAndSetTheMinutesWidth()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Start from an unticked box so the next check shows that adding a row ticks it.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);

        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 10});
        // Adding a row ticks the Use Agenda box; with one row the minutes column is still 72 wide,
        // and the second row narrows it to 58.
        QVERIFY(Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->isChecked());
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, 72);
        addRow(w.meeting().agenda(), {2, QStringLiteral("Figures"), 20});
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, 58);
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 30  (0:30)"));

        // The user's own untick stays until a refresh finds rows again.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
        // Moves the current row to the last one so removeCurrentRow deletes Figures and leaves
        // Welcome.
        w.meeting().agenda().last();
        w.meeting().agenda().removeCurrentRow();
        // After the removal the refresh sees one row again, so the width returns to 72 and the box
        // is ticked again even though the user had unticked it.
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, 72);
        QVERIFY(Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->isChecked());
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 10  (0:10)"));
    }

    void newRowGetsZeroActualsAndLeavesTheTotal()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 10});
        // A row with a number and title but no budget.
        addRow(w.meeting().agenda(), {2, QStringLiteral("Any other business")});

        // Both new rows got 0 seconds and a cost of 0.0 as actuals, and the row without a budget
        // leaves the total at Welcome's 10 minutes.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")), (QVariantList{0, 0}));
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseCost")),
                 (QVariantList{0.0, 0.0}));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 10  (0:10)"));

        // Figures already there stay.
        addRow(w.meeting().agenda(), {3, QStringLiteral("Carried"), 5, 125, 7.5});
        // A row that already carries 125 seconds and 7.5 keeps them; only missing actuals are
        // filled with zeros.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")).last(), QVariant(125));
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseCost")).last(), QVariant(7.5));
    }

    void itemsAreListedByTheirNumbers()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Rows are added out of order as 3, 1, 2.
        addItems(w, {{3, QStringLiteral("Third"), 5},
                     {1, QStringLiteral("First"), 5},
                     {2, QStringLiteral("Second"), 5}});

        // The table comes back sorted by No, and the page's grid shows First in its first row,
        // column 1.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("No")), (QVariantList{1, 2, 3}));
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("Item")),
                 (QVariantList{QStringLiteral("First"), QStringLiteral("Second"),
                               QStringLiteral("Third")}));
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->model()->index(0, 1).data().toString(),
                 QStringLiteral("First"));
    }

    void navigatorDeletesAfterAskingAndRefreshes()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 30}, {2, QStringLiteral("B"), 45}});
        // The tooltip expected on each of the four navigator buttons.
        const QList<QPair<RecordNavigator::Button, QString>> hints = {
            {RecordNavigator::Insert, QStringLiteral("Add new record")},
            {RecordNavigator::Delete, QStringLiteral("Delete record")},
            {RecordNavigator::Submit, QStringLiteral("Save changes")},
            {RecordNavigator::Revert, QStringLiteral("Cancel changes")}};
        for (const auto& [button, hint] : hints)
            QCOMPARE(Find::widget<RecordNavigator>(w, "agendaPage/navigator")->button(button)->toolTip(), hint);
        // Makes the last row, B, current so Delete targets it.
        w.meeting().agenda().last();

        // Answers are consumed one per prompt in order: the first Delete is cancelled, the second
        // confirmed.
        f.prompts.answers << Prompts::Cancel << Prompts::Ok;
        click(Find::widget<RecordNavigator>(w, "agendaPage/navigator")->button(RecordNavigator::Delete));
        // Cancel left both rows in place.
        QCOMPARE(w.meeting().agenda().rowCount(), 2);
        click(Find::widget<RecordNavigator>(w, "agendaPage/navigator")->button(RecordNavigator::Delete));

        // The same question was asked both times, and only B was deleted; one row left means a
        // total of 30 minutes and the 72 width.
        QCOMPARE(f.prompts.texts(), QStringList(2, QStringLiteral("Delete record?")));
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("Item")),
                 QVariantList{QStringLiteral("A")});
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 30  (0:30)"));
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, 72);
    }

    void clearAgendaCancelledKeepsEverything()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 30}, {2, QStringLiteral("B"), 45}});
        // The single confirmation is answered with Cancel.
        f.prompts.answers << Prompts::Cancel;

        click(Find::widget<QPushButton>(w, "agendaPage/clearAgendaButton"));

        // One confirmation with Ok and Cancel buttons was shown, and cancelling left both rows and
        // the 75-minute total (1:15).
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("Delete all agenda items?")});
        QCOMPARE(f.prompts.asked.first().kind, Prompts::Kind::Confirmation);
        QCOMPARE(f.prompts.asked.first().buttons, int(Prompts::Ok | Prompts::Cancel));
        QCOMPARE(w.meeting().agenda().rowCount(), 2);
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 75  (1:15)"));
    }

    void clearAgendaRefreshesOnceAtTheEnd()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 30},
                     {2, QStringLiteral("B"), 45},
                     {3, QStringLiteral("C"), 20}});
        // 30+45+20 = 95 minutes before clearing.
        const QString before = Find::widget<QLabel>(w, "agendaPage/totalBudget")->text();
        QCOMPARE(before, QStringLiteral("Total: 95  (1:35)"));
        // Untick the box so that the end can show that clearing does not tick it again.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);

        // What the page shows after each single deletion: a refresh per row
        // would show the total shrinking.
        QStringList shownAfterEachDeletion;
        // After the page's own refresh, which follows the same event.
        QObject::connect(&w.meeting().agenda(), &RecordTable::rowRemoved,
                         Find::widget<QLabel>(w, "agendaPage/totalBudget"),
                         [&] { shownAfterEachDeletion << Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(); });
        // Confirms the Delete all agenda items question.
        f.prompts.answers << Prompts::Ok;
        click(Find::widget<QPushButton>(w, "agendaPage/clearAgendaButton"));

        QCOMPARE(w.meeting().agenda().rowCount(), 0);
        // Each of the three deletions still showed the old total, so the label was not refreshed
        // per row; only the refresh after the last deletion gives 0 and 0:00.
        QCOMPARE(shownAfterEachDeletion, QStringList(3, before));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 0  (0:00)"));
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->boundColumn(2).width, 72);
        // With no rows left the refresh has nothing that would tick the box again.
        QVERIFY(!Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->isChecked()); // keeps its state
        // Updates on the table are running again after the clear, and the page's grid is still
        // bound to the agenda table.
        QVERIFY(!w.meeting().agenda().updatesSuspended());
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->table(), &w.meeting().agenda());
    }

    // ---- Start on the agenda -------------------------------------------------

    void agendaWithoutItemsIsRefused()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // A row with only a number counts as no agenda item at all.
        addRow(w.meeting().agenda(), {1}); // neither title nor budget
        // Settings that a refused start must leave as they were.
        w.meeting().setSimpleTimerUsed(true);
        w.meeting().setDisplayMode(1);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        // The user starts from the Attendees page; the refusal is expected to switch to the Agenda
        // page.
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AttendeesPage>(w, "attendeesPage"));

        // Start uses the agenda meter because the box is ticked.
        w.start();

        // One warning with the no-items text; the meter stays hidden, the main window stays shown,
        // and the simple-timer flag and display mode are untouched.
        QCOMPARE(f.prompts.texts(), QStringList{kNoItems});
        QCOMPARE(f.prompts.asked.first().kind, Prompts::Kind::Warning);
        QCOMPARE(Find::widget<QTabWidget>(w, "pages")->currentWidget(), Find::widget<AgendaPage>(w, "agendaPage"));
        QVERIFY(!w.agendaMeter()->isVisible());
        QVERIFY(w.isVisible());
        QVERIFY(w.meeting().simpleTimerUsed());
        QCOMPARE(w.meeting().displayMode(), 1);
        // The grid is still bound to the agenda table and updates on the table are not left
        // suspended after the refusal.
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->table(), &w.meeting().agenda());
        QVERIFY(!w.meeting().agenda().updatesSuspended());
    }

    void moreItemsThanSlotsAreRefused()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // 45 real items, four more than the meter's 41 slots.
        for (int i = 1; i <= 45; ++i)
            addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), 1});
        // A row with only a number is not counted, so the message reports 45 and not 46.
        addRow(w.meeting().agenda(), {46}); // not an item
        w.meeting().setSimpleTimerUsed(true);
        // Earlier simple-timer time that a refused start must not touch.
        w.meeting().setElapsedSeconds(600);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);

        w.start();

        // The warning names the item count and the 41-item limit.
        QCOMPARE(f.prompts.texts(),
                 QStringList{QStringLiteral(
                     "The agenda has 45 items. The meter can time at most 41 "
                     "items.\r\rPlease shorten the agenda before starting the timer.")});
        QCOMPARE(f.prompts.asked.first().kind, Prompts::Kind::Warning);
        QCOMPARE(Find::widget<QTabWidget>(w, "pages")->currentWidget(), Find::widget<AgendaPage>(w, "agendaPage"));
        QVERIFY(!w.agendaMeter()->isVisible());
        QVERIFY(w.isVisible());
        QVERIFY(w.meeting().simpleTimerUsed());
        // The 600 seconds from the simple timer remain.
        QCOMPARE(w.meeting().elapsedSeconds(), 600);
    }

    void fortyOneItemsFillEverySlot()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Each item i carries i seconds and a cost of i as its actuals, so item 41 starts at 41
        // seconds.
        for (int i = 1; i <= 41; ++i)
            addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), 1, i, double(i)});
        AgendaMeterWindow& b = startMeter(w);

        QVERIFY(b.isVisible());
        // Exactly 41 items fill all 41 grid rows, and the last row shows Item 41 with its 41
        // carried seconds.
        QCOMPARE(b.itemCount, 41);
        QCOMPARE(b.agendaRun->rowCount(), 41);
        QCOMPARE(agendaCell(b, 0, 40), QStringLiteral("Item 41"));
        QCOMPARE(b.actualSeconds[40], 41);
        // Stopping with no time passed writes the same 41 seconds back to the last row.
        b.stop();
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")).last(), QVariant(41));
    }

    void gridRowsColumnZeroAndHeadings_data()
    {
        // Expected grid rows, width of column 0, and how far headings and totals shift right.
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("width0");
        QTest::addColumn<int>("offset");
        // Up to seven items still give seven rows, column 0 at 397 and every offset 17 larger.
        QTest::newRow("3 items") << 3 << 7 << 397 << 17;
        QTest::newRow("7 items") << 7 << 7 << 397 << 17;
        // From eight items the grid has one row per item, column 0 narrows to 380 and the offsets
        // drop by 17.
        QTest::newRow("8 items") << 8 << 8 << 380 << 0;
        QTest::newRow("9 items") << 9 << 9 << 380 << 0;
    }

    void gridRowsColumnZeroAndHeadings()
    {
        QFETCH(int, items);
        QFETCH(int, rows);
        QFETCH(int, width0);
        QFETCH(int, offset);
        AppFixture f;
        MainWindow& w = f.start();
        for (int i = 1; i <= items; ++i)
            addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), 10});
        AgendaMeterWindow& b = startMeter(w);

        QCOMPARE(b.agendaRun->rowCount(), rows);
        QCOMPARE(b.agendaView->columnWidth(0), width0);
        QCOMPARE(textColour(b, 0), QColor(0, 0, 128));
        // All positions below are relative to the grid's left edge.
        const int left = gridLeft(b);
        QCOMPARE(b.agendaHeading->x(), left);
        // With 3 items the budget time heading stands at 396+17 = 413 from the grid's left edge,
        // after column 0 at 397.
        QCOMPARE(b.budgetTimeHeading->x() - left, 396 + offset);
        QCOMPARE(b.actualTimeHeading->x() - left, 522 + offset);
        QCOMPARE(b.budgetCostHeading->x() - left, 638 + offset);
        QCOMPARE(b.actualCostHeading->x() - left, 762 + offset);
        QCOMPARE(b.budgetClock->x() - left, 424 + offset);
        QCOMPARE(b.actualClock->x() - left, 544 + offset);
        QCOMPARE(b.budgetCurrency->x() - left, 672 + offset);
        QCOMPARE(b.actualCurrency->x() - left, 794 + offset);
        // The totals row under the grid shifts by the same offset as the headings.
        QCOMPARE(b.budgetTimeTotal->x() - left, 382 + offset);
        QCOMPARE(b.actualTimeTotal->x() - left, 502 + offset);
        QCOMPARE(b.budgetCostTotal->x() - left, 624 + offset);
        QCOMPARE(b.actualCostTotal->x() - left, 742 + offset);
        // Headings stand over the columns: each starts within its column.
        int columnLeft = b.agendaView->columnWidth(0);
        for (QLabel* heading :
             {b.budgetTimeHeading, b.actualTimeHeading, b.budgetCostHeading, b.actualCostHeading}) {
            // A heading may start up to 20 before its column and must start before the column's
            // end; with 3 items 413 lies in [377, 517).
            QVERIFY2(heading->x() - left >= columnLeft - 20 &&
                         heading->x() - left < columnLeft + 120,
                     qPrintable(heading->text()));
            columnLeft += 120;
        }
        // The columns and, with more than seven rows, the scroll bar fit the grid.
        const int cellsWidth = b.agendaView->columnWidth(0) + 4 * 120;
        // A scroll bar is only allowed for when there are more than seven rows, and the cells with
        // it must fit inside the grid's width.
        QVERIFY(cellsWidth + (rows > 7 ? AgendaRunView::ScrollBarWidth : 0) <=
                b.agendaView->width());
    }

    void fullDisplayArithmetic()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}, {2, QStringLiteral("B"), 20}});
        AgendaMeterWindow& b = startMeter(w);

        // The full display runs maximized; its layout is derived from the maximized client size.
        QVERIFY(b.windowState() & Qt::WindowMaximized);
        const int CW = b.width();
        const int CH = b.height();
        QCOMPARE(b.agendaView->size(), QSize(878, 281));
        // The 878-wide grid is centred horizontally, using integer division.
        QCOMPARE(b.agendaView->x(), (CW - 878) / 2);
        const int imageBottom = b.banner->y() + b.banner->height();
        QCOMPARE(b.banner->size(), QSize(586, 123));
        QCOMPARE(b.banner->y(), 40);
        // T is half the vertical space left after a 50-pixel bottom band, the banner, a 10-pixel
        // gap and the 281-pixel grid.
        const int T = (CH - 50 - imageBottom - 10 - 281) / 2;
        // The grid sits 20 below the midpoint of that free space.
        QCOMPARE(b.agendaView->y(), imageBottom + 10 + T + 20);
        // The banner starts 4 pixels left of the grid.
        QCOMPARE(b.banner->x(), b.agendaView->x() - 4);
        QCOMPARE(b.pauseButton->y(), CH - 50);
        QCOMPARE(b.stopButton->y(), CH - 50);
        // Stop ends flush with the grid's right edge and Pause sits 30 pixels to its left, both at
        // the top of the bottom band.
        QCOMPARE(b.stopButton->x() + b.stopButton->width(), b.agendaView->x() + 878);
        QCOMPARE(b.pauseButton->x(), b.stopButton->x() - b.pauseButton->width() - 30);
        // Headings stand 36 above the grid and share the agenda heading's bottom edge.
        QCOMPARE(b.agendaHeading->y(), b.agendaView->y() - 36);
        for (QLabel* l :
             {b.actualCostHeading, b.budgetCostHeading, b.actualTimeHeading, b.budgetTimeHeading})
            QCOMPARE(l->y() + l->height(), b.agendaHeading->y() + b.agendaHeading->height());
        // The clocks row is 72 above the grid, and the actual currency label shares its y.
        QCOMPARE(b.budgetClock->y(), b.agendaView->y() - 72);
        QCOMPARE(b.actualCurrency->y(), b.budgetClock->y());
        // The totals caption sits 7 below the grid's bottom edge.
        QCOMPARE(b.totalCaption->y(), b.agendaView->y() + 281 + 7);
        for (QLabel* l :
             {b.budgetTimeTotal, b.actualTimeTotal, b.budgetCostTotal, b.actualCostTotal}) {
            // Each total label is 116 by 29 and bottom aligned with the caption.
            QCOMPARE(l->size(), QSize(116, 29));
            QCOMPARE(l->y() + l->height(), b.totalCaption->y() + b.totalCaption->height());
        }
        // The full display shows the grid, hides the compact labels and is not kept on top.
        QVERIFY(b.agendaView->isVisible());
        QVERIFY(!b.compactTimeCaption->isVisible());
        QVERIFY(!(b.windowFlags() & Qt::WindowStaysOnTopHint));
    }

    void threeItemsLeaveTheOtherRowsEmpty()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Nine items fill nine rows in the first run so the second run can show that rows beyond
        // its items are blanked.
        for (int i = 1; i <= 9; ++i)
            addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), 10, 60, 1.0});
        AgendaMeterWindow& b = startMeter(w);
        // The first run ends before the agenda changes.
        b.stop();

        // Confirms the Delete all agenda items question raised by clearAgenda.
        f.prompts.answers << Prompts::Ok;
        Find::widget<AgendaPage>(w, "agendaPage")->clearAgenda();
        addItems(w, {{1, QStringLiteral("A"), 10},
                     {2, QStringLiteral("B"), 20},
                     {3, QStringLiteral("C"), 30}});
        // The same meter object is started again with three items.
        startMeter(w);

        // The grid goes back to seven rows and the wider column 0 of a short agenda.
        QCOMPARE(b.agendaRun->rowCount(), 7);
        QCOMPARE(b.agendaView->columnWidth(0), 397);
        // Rows 3 to 6 are blank in all five columns, so nothing from the nine-item run is left
        // behind.
        for (int c = 0; c < 5; ++c)
            QCOMPARE(cells(b, c, 7).mid(3), QStringList(4, QString()));
        QCOMPARE(cells(b, 0, 3), (QStringList{"A", "B", "C"}));
    }

    void budgetColumnsAndTotals()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Three present attendees at 50 each give 150 an hour; Dee is absent and Eve has no rate,
        // so neither adds anything.
        addAttendee(w, QStringLiteral("Ann"), 50.0, true);
        addAttendee(w, QStringLiteral("Bob"), 50.0, true);
        addAttendee(w, QStringLiteral("Cy"), 50.0, true);
        addAttendee(w, QStringLiteral("Dee"), 100.0, false);
        addAttendee(w, QStringLiteral("Eve"), none(), true);
        // The third item has no budget.
        addItems(w, {{1, QStringLiteral("Welcome"), 30},
                     {2, QStringLiteral("Figures"), 45},
                     {3, QStringLiteral("Any other business"), none()}});
        // An edited currency symbol is used as the meter's currency.
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("\u20AC"));
        AgendaMeterWindow& b = startMeter(w);

        // 150 an hour from the present attendees with a rate.
        QCOMPARE(double(b.costPerHour), 150.0);
        QCOMPARE(b.itemCount, 3);
        // The budget column shows minutes, with 0 for the item without a budget.
        QCOMPARE(cells(b, 1, 3), (QStringList{"30", "45", "0"}));
        // Budget cost is minutes times 150/60: 30 gives 75, and 45 gives 112.5, shown as 112.
        QCOMPARE(cells(b, 3, 3), (QStringList{"75", "112", "0"}));
        // 30+45 = 75 minutes, which shows as 1:15, and 75 minutes at 150 an hour is 187.5, shown
        // as €188 with the currency first.
        QCOMPARE(b.budgetMinutes, 75);
        QCOMPARE(b.budgetTimeTotal->text(), QStringLiteral("1:15"));
        QCOMPARE(b.budgetCostTotal->text(), QStringLiteral("\u20AC188"));
        QCOMPARE(b.budgetCurrency->text(), QStringLiteral("\u20AC"));
        QCOMPARE(b.actualCurrency->text(), QStringLiteral("\u20AC"));
        // Budget columns are navy and the actual columns, 2 and 4, red.
        QCOMPARE(textColour(b, 1), QColor(0, 0, 128));
        QCOMPARE(textColour(b, 2), QColor(Qt::red));
        QCOMPARE(textColour(b, 3), QColor(0, 0, 128));
        QCOMPARE(textColour(b, 4), QColor(Qt::red));
        // Starting the agenda meter sets the meeting's display mode to 0 and clears the
        // simple-timer flag.
        QCOMPARE(w.meeting().displayMode(), 0);
        QVERIFY(!w.meeting().simpleTimerUsed());
    }

    void itemCellsAndCarriedFigures()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // Zero decimals for money, so costs in the grid show without a fractional part.
        w.setDecimals(0);
        // Row 1 has a budget but no title, row 2 a title but no budget, row 3 neither, and row 4
        // both.
        addItems(w, {{1, none(), 10, 125, 1234.5},
                     {2, QStringLiteral("Title only"), none(), 0, 0.0},
                     {3},
                     {4, QStringLiteral("Last"), 5, 3600, 2.0}});
        AgendaMeterWindow& b = startMeter(w);

        // The row without title and budget is left out, so three items remain and Last moves up to
        // index 2.
        QCOMPARE(b.itemCount, 3);
        // A missing title shows blank and a missing budget shows 0.
        QCOMPARE(cells(b, 0, 3), (QStringList{"", "Title only", "Last"}));
        QCOMPARE(cells(b, 1, 3), (QStringList{"10", "0", "5"}));
        // No attendees means a rate of 0, so every budget cost is 0.
        QCOMPARE(cells(b, 3, 3), (QStringList{"0", "0", "0"})); // nobody present
        // Carried seconds show as hh:mm:ss: 3600 seconds becomes 01:00:00; the first item, which
        // is already running, is skipped.
        QCOMPARE(cells(b, 2, 3).mid(1), (QStringList{"00:00:00", "01:00:00"}));
        // 1234.5 with zero decimals shows as 1,235 with a grouping comma.
        QCOMPARE(cells(b, 4, 3), (QStringList{"1,235", "0", "2"}));
        // The carried 3600 seconds are the starting actual time of Last.
        QCOMPARE(b.actualSeconds[2], 3600);
    }

    void offerOfTheSimpleTimersTime_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("firstTime");
        QTest::addColumn<double>("firstCost");
        // Yes adds the 600 seconds and cost 20 to item A's 60 seconds and 2.0: 00:11:00 and 22.0.
        QTest::newRow("yes") << int(Prompts::Yes) << "00:11:00" << 22.0;
        // No leaves A at its own 60 seconds and 2.0.
        QTest::newRow("no") << int(Prompts::No) << "00:01:00" << 2.0;
    }

    void offerOfTheSimpleTimersTime()
    {
        QFETCH(int, answer);
        QFETCH(QString, firstTime);
        QFETCH(double, firstCost);
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10, 60, 2.0}, {2, QStringLiteral("B"), 10, 30, 1.0}});
        // A prior simple-timer run of 10 minutes costing 20.
        w.meeting().setSimpleTimerUsed(true);
        w.meeting().setElapsedSeconds(600);
        w.meeting().setElapsedCost(20);
        f.prompts.answers << Prompts::Button(answer);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        // Started without activating the window, so the offer and the pre-activation grid can be
        // checked before the run begins.
        w.startAgendaMeter();

        QCOMPARE(f.prompts.texts(),
                 QStringList{
                     QStringLiteral("You already have 00:10:00 on the simple timer.\r\rWould you "
                                    "like to add this to the first agenda item?")});
        // The offer is a confirmation with Yes and No buttons and quotes the simple timer's time
        // as 00:10:00.
        QCOMPARE(f.prompts.asked.first().kind, Prompts::Kind::Confirmation);
        QCOMPARE(f.prompts.asked.first().buttons, int(Prompts::Yes | Prompts::No));
        AgendaMeterWindow& b = *w.agendaMeter();
        QCOMPARE(agendaCell(b, 2, 0),
                 QStringLiteral("00:01:00")); // the table's figure until the first tick
        // Activation begins the run and applies the answer to the first item.
        activateMeter(b);
        QCOMPARE(agendaCell(b, 2, 0), firstTime);
        QCOMPARE(double(b.actualCost[0]), firstCost);
        // The second item keeps its own 30 seconds whatever the answer.
        QCOMPARE(b.actualSeconds[1], 30);
        // The simple-timer flag is cleared whichever answer was given.
        QVERIFY(!w.meeting().simpleTimerUsed());
        // The table itself changes only when the meter closes.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")).first(), QVariant(60));
    }

    void noOfferWithoutASimpleRun()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}});
        // Elapsed time without the simple-timer flag must not raise the offer.
        w.meeting().setElapsedSeconds(600);
        w.meeting().setSimpleTimerUsed(false);
        // No answers are queued, so any prompt here would show in prompts.asked.
        startMeter(w);
        QVERIFY(f.prompts.asked.isEmpty());
    }

    void noOfferAfterAConfirmedAutomaticReset()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10, 60, 2.0}});
        w.meeting().setSimpleTimerUsed(true);
        w.meeting().setElapsedSeconds(600);
        w.meeting().setElapsedCost(20);
        // With automatic reset ticked, Start asks to reset first.
        Find::action(w, "autoResetAction")->setChecked(true);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        // Ok confirms the reset.
        f.prompts.answers << Prompts::Ok;

        w.start();

        // Only the reset question is asked; the reset leaves no simple-timer time to offer.
        QCOMPARE(f.prompts.texts(), QStringList{QStringLiteral("Reset times and cost to zero?")});
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(b.isVisible());
        activateMeter(b);
        // After the confirmed reset the first item starts from zero, although its row was added
        // with 60 seconds.
        QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("00:00:00"));
        b.stop();
    }

    // ---- The meter window ------------------------------------------------------

    void scaledRoundsHalvesToEven_data()
    {
        QTest::addColumn<double>("factor");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("scaled");
        // At factor 1.0 values pass through unchanged.
        QTest::newRow("96 dpi 397") << 1.0 << 397 << 397;
        QTest::newRow("96 dpi 17") << 1.0 << 17 << 17;
        // 10*1.25 = 12.5 rounds to even 12, and 30*1.25 = 37.5 to 38.
        QTest::newRow("120 dpi 10") << 1.25 << 10 << 12;
        QTest::newRow("120 dpi 30") << 1.25 << 30 << 38;
        // 17*1.25 = 21.25 rounds down to 21, and 50*1.25 = 62.5 to even 62.
        QTest::newRow("120 dpi 17") << 1.25 << 17 << 21;
        QTest::newRow("120 dpi 50") << 1.25 << 50 << 62;
    }

    void scaledRoundsHalvesToEven()
    {
        QFETCH(double, factor);
        QFETCH(int, n);
        QFETCH(int, scaled);
        AppFixture f;
        MainWindow& w = f.start();
        // The factor is set by hand so the result does not depend on the screen's real scale.
        w.agendaMeter()->scaleFactor = factor;
        QCOMPARE(w.agendaMeter()->scaled(n), scaled);
    }

    void restoreGivesTheCompactDisplayAndMaximizeTheFull()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // A rate of 3600 an hour is one currency unit a second.
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Five seconds on the hand-moved clock, then a tick to show them.
        f.clock.advanceSeconds(5);
        b.tick();
        // Pausing books the 5 seconds so the later checks see them in actualSeconds.
        b.togglePause(); // paused

        // Restoring the window picks the compact display, mode 1, kept on top at (50, 50).
        b.showNormal();
        QApplication::processEvents();
        QCOMPARE(b.displayMode, quint8(1));
        QVERIFY(b.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(b.isVisible());
        QCOMPARE(b.frameGeometry().topLeft(), QPoint(50, 50));
        // The frame is 2.4 times the two captions' combined height, using integer arithmetic.
        QCOMPARE(b.frameGeometry().height(),
                 (b.compactTimeCaption->height() + b.compactCostCaption->height()) * 24 / 10);
        QVERIFY(b.compactTimeCaption->isVisible() && b.compactTimeValue->isVisible() &&
                b.compactCostValue->isVisible());
        QVERIFY(!b.agendaView->isVisible() && !b.pauseButton->isVisible() &&
                !b.banner->isVisible());
        // Compact layout: the time caption at (20, 16), the cost caption right aligned with it and
        // one and a half caption heights lower, values 5 pixels right of the captions.
        QCOMPARE(b.compactTimeCaption->pos(), QPoint(20, 16));
        QCOMPARE(b.compactCostCaption->x() + b.compactCostCaption->width(),
                 b.compactTimeCaption->x() + b.compactTimeCaption->width());
        QCOMPARE(b.compactCostCaption->y(), 16 + b.compactTimeCaption->height() * 3 / 2);
        QCOMPARE(b.compactTimeValue->x(), 20 + b.compactTimeCaption->width() + 5);
        QCOMPARE(b.compactCostValue->pos(),
                 QPoint(b.compactTimeValue->x(), b.compactCostCaption->y()));
        QCOMPARE(b.compactTimeValue->text(), QStringLiteral("00:00:05"));
        // The agenda meter puts the currency before the amount with two decimals.
        QCOMPARE(b.compactCostValue->text(), QStringLiteral("$5.00"));
        // At least 27 pixels remain between the cost value's right edge and the frame's right
        // edge.
        QVERIFY(b.frameGeometry().width() - 27 >=
                b.compactCostValue->x() + b.compactCostValue->width());
        // The button still shows Run because the meter is paused.
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Run"));

        // Maximizing returns to the full display, mode 0, no longer on top, with the grid centred.
        b.showMaximized();
        QApplication::processEvents();
        QCOMPARE(b.displayMode, quint8(0));
        QVERIFY(!(b.windowFlags() & Qt::WindowStaysOnTopHint));
        QVERIFY(b.agendaView->isVisible() && !b.compactTimeCaption->isVisible());
        QCOMPARE(b.agendaView->x(), (b.width() - b.agendaView->width()) / 2);
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Run"));
        // The booked 5 seconds survive the switch between displays.
        QCOMPARE(b.actualSeconds[0], 5);

        // Minimizing and restoring keeps the display.
        b.setWindowState(Qt::WindowMinimized | Qt::WindowMaximized);
        QCOMPARE(b.displayMode, quint8(0));
        b.setWindowState(Qt::WindowMaximized);
        QCOMPARE(b.displayMode, quint8(0));
    }

    void aWideCostWidensTheCompactWindowOnly()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // A cost large enough to widen the compact window.
        addItems(w, {{1, QStringLiteral("A"), 10, 0, 123456789.5}});
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("CHF "));
        AgendaMeterWindow& b = startMeter(w);
        b.showNormal();
        QApplication::processEvents();

        const int right = b.compactCostValue->x() + b.compactCostValue->width();
        // Grouping and two decimals with the currency text in front, spaces included.
        QCOMPARE(b.compactCostValue->text(), QStringLiteral("CHF 123,456,789.50"));
        // The window is widened so the value ends 27 pixels inside the frame's right edge.
        QCOMPARE(b.frameGeometry().width(), right + 27);

        // A shorter text later does not narrow it.
        const int wide = b.frameGeometry().width();
        // A much shorter cost after the next tick.
        b.actualCost[0] = 1;
        b.tick();
        // The window keeps its width; the compact window only grows.
        QCOMPARE(b.frameGeometry().width(), wide);
    }

    void activationBeginsTheRunOncePerStart()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}, {2, QStringLiteral("B"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Activation has already happened, so the run is on, the button offers Pause and the first
        // row is selected.
        QVERIFY(!b.activationPending());
        QVERIFY(b.timerOn());
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Pause"));
        QCOMPARE(agendaSelectedRows(b), QList<int>{0});
        // The interval started at the clock time of activation.
        const qint64 start = b.intervalStart;
        QCOMPARE(start, f.clock.nowMs());

        // A later activation, ten seconds on.
        f.clock.advanceSeconds(10);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&b, &activate);
        // A second activation does not restart the interval, so it would not drop the ten seconds.
        QCOMPARE(b.intervalStart, start);
    }

    void anyKeyCloses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("onTheGrid");
        // A lone modifier key closes the meter too.
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << false;
        QTest::newRow("letter") << int(Qt::Key_A) << false;
        // Escape and Return are sent to the grid itself, where it might otherwise consume them.
        QTest::newRow("escape on the grid") << int(Qt::Key_Escape) << true;
        QTest::newRow("enter on the grid") << int(Qt::Key_Return) << true;
    }

    void anyKeyCloses()
    {
        QFETCH(int, key);
        QFETCH(bool, onTheGrid);
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 60.0, true);
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Hidden so the check below shows the main window is shown again on close.
        w.hide();
        f.clock.advanceSeconds(30);

        QTest::keyClick(onTheGrid ? static_cast<QWidget*>(b.agendaView) : &b, Qt::Key(key));

        // Closing shows the main window, hands over 30 seconds and writes them to the item's
        // BaseTime.
        QVERIFY(!b.isVisible());
        QVERIFY(w.isVisible());
        QCOMPARE(w.meeting().elapsedSeconds(), 30);
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")), QVariantList{30});
    }

    // ---- Timekeeping -------------------------------------------------------------

    void ninetySecondsOnTheFirstItem()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // A rate of 60 an hour is one unit a minute.
        addAttendee(w, QStringLiteral("Ann"), 60.0, true);
        addItems(w, {{1, QStringLiteral("A"), 10}, {2, QStringLiteral("B"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:00:00"));
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$0.00"));

        // 90.4 seconds: only whole seconds are shown.
        f.clock.advance(90'400);
        b.tick();

        // 90 seconds shows as 00:01:30 and costs 1.50 at 60 an hour; the totals and compact values
        // show the same, and item B is still at zero.
        QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("00:01:30"));
        QCOMPARE(agendaCell(b, 4, 0), QStringLiteral("1.50"));
        QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:01:30"));
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$1.50"));
        QCOMPARE(b.compactTimeValue->text(), QStringLiteral("00:01:30"));
        QCOMPARE(b.compactCostValue->text(), QStringLiteral("$1.50"));
        QCOMPARE(agendaCell(b, 2, 1), QStringLiteral("00:00:00"));
        // The next tick comes just after the next whole second of the run.
        QVERIFY(b.tickTimer->isActive());
        QVERIFY(b.tickTimer->isSingleShot());
        QVERIFY(b.tickTimer->remainingTime() <= 603 && b.tickTimer->remainingTime() > 500);
    }

    void pausesBookWholeSecondsOnly()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // One unit a second, so cost equals booked seconds.
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);

        // Ten runs of 1.9 seconds; each pause books 1 whole second and drops the 0.9.
        for (int i = 0; i < 10; ++i) {
            f.clock.advance(1900);
            b.togglePause();
            QCOMPARE(b.pauseButton->text(), QStringLiteral("Run"));
            QVERIFY(!b.timerOn());
            // Paused time is neither booked nor carried into the next run.
            f.clock.advanceSeconds(100); // paused time counts nowhere
            b.togglePause();
            QCOMPARE(b.pauseButton->text(), QStringLiteral("Pause"));
        }
        // Pauses once more right after the last resume, with no time passed, so nothing more is
        // booked.
        b.togglePause();

        // 10 whole seconds and a cost of 10.0, which stop hands over to the meeting.
        QCOMPARE(b.actualSeconds[0], 10);
        QCOMPARE(double(b.actualCost[0]), 10.0);
        b.stop();
        QCOMPARE(w.meeting().elapsedSeconds(), 10);
        QCOMPARE(w.meeting().elapsedCost(), 10.0);
    }

    void runWithoutAnItemAsks()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Pause first so that the next toggle tries to run again.
        b.togglePause();
        // Index 3 is past the single item, so it is one of the grid's empty rows.
        b.currentItem = 3; // one of the empty rows

        // Trying to run with no item chosen shows a plain message and stays paused.
        b.togglePause();

        QCOMPARE(f.prompts.texts(), QStringList{kClickRow});
        QCOMPARE(f.prompts.asked.first().kind, Prompts::Kind::Plain);
        // The message box title is expected to read Corvalo.
        QCOMPARE(f.prompts.asked.first().title, QStringLiteral("Corvalo"));
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Run"));
        QVERIFY(!b.timerOn());
    }

    void clickOnAnotherItemMovesTheClock()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        // A and B carry 100 and 50 seconds and costs 100.0 and 50.0.
        addItems(w, {{1, QStringLiteral("A"), 10, 100, 100.0},
                     {2, QStringLiteral("B"), 10, 50, 50.0},
                     {3, QStringLiteral("C"), 10}});
        AgendaMeterWindow& b = startMeter(w);

        // 30.5 seconds on A before the click.
        f.clock.advance(30'500);
        clickRow(b, 1);

        // The click books the whole 30 seconds: 100+30 = 130 seconds and 130.0 at one unit a
        // second.
        QCOMPARE(b.actualSeconds[0], 130);
        QCOMPARE(double(b.actualCost[0]), 130.0);
        QCOMPARE(b.currentItem, 1);
        // The new interval starts at the click, the clicked row is selected with focus on column
        // 0, and the run goes on.
        QCOMPARE(b.intervalStart, f.clock.nowMs());
        QCOMPARE(agendaSelectedRows(b), QList<int>{1});
        QCOMPARE(b.agendaView->currentIndex().column(), 0);
        QVERIFY(b.timerOn());

        f.clock.advanceSeconds(20);
        b.tick();
        // The display adds the open 20 seconds to B's 50: 00:01:10 and 70.00.
        QCOMPARE(agendaCell(b, 2, 1), QStringLiteral("00:01:10"));
        QCOMPARE(agendaCell(b, 4, 1), QStringLiteral("70.00"));
        QCOMPARE(b.actualSeconds[1], 50); // booked only at the next pause, click or close
    }

    // Up and Down (Page Up and Page Down) move the clock as a click on the
    // row above or below does; at either end the clock stays. A screen
    // reader hears the item it moved to.
    void arrowKeysMoveTheClock()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 3600.0, true);
        addItems(w, {{1, QStringLiteral("A"), 10},
                     {2, QStringLiteral("B"), 10},
                     {3, QStringLiteral("C"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        Announcements events(b);

        f.clock.advanceSeconds(30);
        // Down on the window after 30 seconds books them to A and moves to B.
        QTest::keyClick(&b, Qt::Key_Down);
        QCOMPARE(b.currentItem, 1);
        QCOMPARE(b.actualSeconds[0], 30);
        QCOMPARE(agendaSelectedRows(b), QList<int>{1});
        QVERIFY(b.isVisible());
        // The move is announced with the item's position and title.
        QCOMPARE(events.texts(), QStringList{QStringLiteral("Item 2 of 3: B")});

        f.clock.advanceSeconds(20);
        // PageDown on the grid moves the same way as on the window and books 20 seconds to B.
        QTest::keyClick(b.agendaView, Qt::Key_PageDown);
        QCOMPARE(b.currentItem, 2);
        QCOMPARE(b.actualSeconds[1], 20);
        // The stay at either end is not announced, so four moves give four texts.
        QTest::keyClick(&b, Qt::Key_Down); // the last item: the clock stays
        QCOMPARE(b.currentItem, 2);
        QTest::keyClick(&b, Qt::Key_PageUp);
        QTest::keyClick(&b, Qt::Key_Up);
        QCOMPARE(b.currentItem, 0);
        QTest::keyClick(&b, Qt::Key_Up); // the first item: the clock stays
        QCOMPARE(b.currentItem, 0);
        QVERIFY(b.running());
        QCOMPARE(events.texts().size(), 4);
        QCOMPARE(events.texts().last(), QStringLiteral("Item 1 of 3: A"));

        // Space pauses and runs again; the marker shows the pause.
        QTest::keyClick(&b, Qt::Key_Space);
        QVERIFY(!b.running());
        QVERIFY(b.pausedMarker->isVisible());
        QCOMPARE(events.texts().last(), QStringLiteral("Paused"));
        QTest::keyClick(&b, Qt::Key_Space);
        QVERIFY(b.running());
        QVERIFY(b.pausedMarker->isHidden());
    }

    // A screen reader hears when the item being timed nears and passes its budget.
    void screenReaderHearsTheBudgetWarnings()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addAttendee(w, QStringLiteral("Ann"), 60.0, true);
        // One item with a 10-minute budget, at one unit a minute.
        addItems(w, {{1, QStringLiteral("Roadmap"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        Announcements events(b);

        // Seven minutes in, nothing is announced yet.
        f.clock.advanceSeconds(7 * 60);
        b.tick();
        QVERIFY(events.texts().isEmpty());
        // At eight minutes the near-budget warning is said, and a second tick does not repeat it.
        f.clock.advanceSeconds(60);
        b.tick();
        b.tick(); // said once
        QCOMPARE(events.texts(), QStringList{QStringLiteral("Roadmap is near its budget")});
        // 10 minutes and 1 second, past the budget, gives the over-budget warning.
        f.clock.advanceSeconds(2 * 60 + 1);
        b.tick();
        QCOMPARE(events.texts().last(), QStringLiteral("Roadmap is over its budget"));
    }

    // Switching the display changes the window's size and stays-on-top state
    // only: the native window stays the same one, ten times in a row.
    void displayRoundTripKeepsTheNativeWindow()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // A guarded pointer, so the check below also fails if the native window is destroyed.
        const QPointer<QWindow> handle = b.windowHandle();
        const WId id = b.winId();
        // Counts hide and show events on the meter from here on.
        const VisibilityCount visibility(&b);
        for (int i = 0; i < 10; ++i) {
            // Ctrl+M switches to the compact display.
            QTest::keyClick(&b, Qt::Key_M, Qt::ControlModifier);
            QApplication::processEvents();
            QCOMPARE(b.displayMode, quint8(1));
            QVERIFY(handle && handle->flags().testFlag(Qt::WindowStaysOnTopHint));
            // The compact window is placed 50 pixels right and down from its screen's top-left
            // corner.
            QCOMPARE(handle->frameGeometry().topLeft(),
                     b.screen()->geometry().topLeft() + QPoint(50, 50));
            QVERIFY(b.compactCostValue->isVisible());
            QVERIFY(b.agendaView->isHidden());
            // Ctrl+M again returns to the full display.
            QTest::keyClick(&b, Qt::Key_M, Qt::ControlModifier);
            QApplication::processEvents();
            QCOMPARE(b.displayMode, quint8(0));
            QVERIFY(!handle->flags().testFlag(Qt::WindowStaysOnTopHint));
            QVERIFY(b.agendaView->isVisible());
            // The full layout on the maximized window, not one crammed into
            // the compact window's size.
            QVERIFY(b.windowState() & Qt::WindowMaximized);
            // The full layout is laid out on the maximized height, not on the compact window's
            // height.
            QVERIFY(b.height() > 600);
            // Stop sits 50 above the bottom and ends 22 pixels lower.
            QCOMPARE(b.stopButton->y() + b.stopButton->height(), b.height() - 50 + 22);
            // Same QWindow and native id after every round trip.
            QCOMPARE(b.windowHandle(), handle.data());
            QCOMPARE(b.winId(), id);
        }
        // Never hidden and shown again: the window system keeps its state.
        QCOMPARE(visibility.hides, 0);
        QCOMPARE(visibility.shows, 0);
        QVERIFY(b.running());
    }

    void clickOnAnEmptyRowKeepsTheItem()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}, {2, QStringLiteral("B"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Moves the clock to B before time passes.
        clickRow(b, 1);
        f.clock.advanceSeconds(12);

        // Row 5 is empty: the clock stays on B.
        clickRow(b, 5);

        QCOMPARE(b.currentItem, 1);
        QCOMPARE(b.agendaView->currentIndex().row(), 1);
        QCOMPARE(agendaSelectedRows(b), QList<int>{1});
        // The click still books the 12 seconds so far and starts a new interval now.
        QCOMPARE(b.actualSeconds[1], 12); // the interval so far is booked
        QCOMPARE(b.intervalStart, f.clock.nowMs());
        QVERIFY(b.timerOn());
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Pause"));
    }

    void clickWhilePausedStartsWithoutBooking()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10},
                     {2, QStringLiteral("B"), 10},
                     {3, QStringLiteral("C"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        // Eight seconds on A, then pause; the 50 paused seconds count nowhere.
        f.clock.advanceSeconds(8);
        b.togglePause();
        f.clock.advanceSeconds(50);

        // Clicking while paused starts the run on C without booking anything more.
        clickRow(b, 2);

        QCOMPARE(b.actualSeconds[0], 8);
        QCOMPARE(b.actualSeconds[2], 0);
        QCOMPARE(b.currentItem, 2);
        QCOMPARE(b.pauseButton->text(), QStringLiteral("Pause"));
        QVERIFY(b.timerOn());
        QCOMPARE(b.intervalStart, f.clock.nowMs());
    }

    void closeWritesBackAndHandsTheTotalsOver_data()
    {
        QTest::addColumn<bool>("pausedFirst");
        QTest::addColumn<QVariantList>("times");
        // Running: A 40, B 100+10+10 = 120, C 0, D keeps 13.
        QTest::newRow("running") << false << QVariantList{40, 120, 0, 13};
        // Paused after B's first 10 seconds: B 110, and the 500 paused seconds are not booked.
        QTest::newRow("paused") << true << QVariantList{40, 110, 0, 13};
    }

    void closeWritesBackAndHandsTheTotalsOver()
    {
        QFETCH(bool, pausedFirst);
        QFETCH(QVariantList, times);
        AppFixture f;
        MainWindow& w = f.start();
        // 36 an hour is 0.01 a second.
        addAttendee(w, QStringLiteral("Ann"), 36.0, true); // 0.01 a second
        // Row 3 has neither title nor budget, so the meter's rows are A, B, C and D, and meter row
        // 1 is B.
        addItems(w, {{1, QStringLiteral("A"), 10},
                     {2, QStringLiteral("B"), 10, 100, 1.0},
                     {3, none(), none(), 7, 3.0},
                     {4, QStringLiteral("C"), 10},
                     {5, QStringLiteral("D"), 10, 13, 0.5}});
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("\u20AC"));
        // The meter starts in the compact display.
        w.agendaMeter()->displayMode = 1;
        AgendaMeterWindow& b = startMeter(w);
        // Hidden so the close can be seen showing it again.
        w.hide();

        f.clock.advanceSeconds(40);
        b.tick();
        // Books A's 40 seconds, 0.4, and moves to B.
        clickRow(b, 1);
        f.clock.advanceSeconds(10);
        b.tick();
        if (pausedFirst) {
            b.togglePause();
            f.clock.advanceSeconds(500);
        } else {
            f.clock.advanceSeconds(10);
            b.tick();
        }
        // Stop books the open interval and writes every item's figures back to its own row.
        click(b.stopButton);

        QVERIFY(!b.isVisible());
        QVERIFY(w.isVisible());
        // The non-item row keeps its 7 seconds in the third table position.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")),
                 (QVariantList{times[0], times[1], 7, times[2], times[3]}));
        const QVariantList costs = column(w.meeting().agenda(), QStringLiteral("BaseCost"));
        QCOMPARE(costs[2], QVariant(3.0)); // neither title nor budget: keeps its figures
        // A: 40 seconds at 0.01 is 0.4; B: 1.0 plus 0.01 for each second over 100.
        QVERIFY(qAbs(costs[0].toDouble() - 0.4) < 1e-9);
        QVERIFY(qAbs(costs[1].toDouble() - (1.0 + (times[1].toInt() - 100) * 0.01)) < 1e-9);
        // C ran no time; D keeps 0.5.
        QCOMPARE(costs[3], QVariant(0.0));
        QCOMPARE(costs[4], QVariant(0.5));

        // The meeting receives the sum of the meter items only: 173 running, 163 paused.
        const int total = times[0].toInt() + times[1].toInt() + times[2].toInt() + times[3].toInt();
        // The non-item row's 3.0 is not in the handed-over cost, which is 0.4 + B + 0.5.
        QCOMPARE(w.meeting().elapsedSeconds(), total);
        QVERIFY(qAbs(w.meeting().elapsedCost() - (0.4 + costs[1].toDouble() + 0.5)) < 1e-9);
        // After the close the meeting's display mode is 0.
        QCOMPARE(w.meeting().displayMode(), 0);
        // Both pages show the same time and cost texts, and the main window writes the currency
        // after the amount.
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), CostFormat::durationText(total));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(),
                 Find::widget<QLabel>(w, "attendeesPage/timeValue")->text());
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(),
                 w.meeting().costFormat().costText(w.meeting().elapsedCost()));
        QVERIFY(Find::widget<QLabel>(w, "attendeesPage/costValue")->text().endsWith(QStringLiteral(" \u20AC")));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(),
                 Find::widget<QLabel>(w, "attendeesPage/costValue")->text());
        QVERIFY(!w.meeting().agenda().updatesSuspended());
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->table(), &w.meeting().agenda());
        QVERIFY(!w.meeting().agenda().updatesSuspended());
        // The run is off after the close.
        QVERIFY(!b.timerOn());

        // A second close hands nothing back again.
        w.meeting().setElapsedSeconds(0);
        // Closing and finishing again hands nothing over.
        b.close();
        b.finishRun();
        QCOMPARE(w.meeting().elapsedSeconds(), 0);
    }

    void closeBoxClosesLikeStop()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addItems(w, {{1, QStringLiteral("A"), 10}});
        AgendaMeterWindow& b = startMeter(w);
        f.clock.advanceSeconds(3);
        // The close box closes like Stop: it books the 3 seconds and shows the main window again.
        QVERIFY(b.close());
        QCOMPARE(w.meeting().elapsedSeconds(), 3);
        QVERIFY(w.isVisible());
    }

    void groupedCostsAddUpInTheTotal()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // 1234.567 + 10.0 + 0.004 = 1244.571.
        addItems(w, {{1, QStringLiteral("A"), 10, 0, 1234.567},
                     {2, QStringLiteral("B"), 10, 0, 10.0},
                     {3, QStringLiteral("C"), 10, 0, 0.004}});
        AgendaMeterWindow& b = startMeter(w);

        // The first cost shows grouped and rounded as 1,234.57, and the total as $1,244.57.
        QCOMPARE(agendaCell(b, 4, 0), QStringLiteral("1,234.57"));
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$1,244.57"));
    }

    void groupedCostsAddUpInAnotherLocale()
    {
        // German formatting for this test only.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        AppFixture f;
        MainWindow& w = f.start();
        addItems(
            w, {{1, QStringLiteral("A"), 10, 0, 1234.567}, {2, QStringLiteral("B"), 10, 0, 10.0}});
        AgendaMeterWindow& b = startMeter(w);
        // The texts are read first and US English is restored before any comparison, because a
        // failing QCOMPARE returns at once and would leave German for later tests.
        const QString cost0 = agendaCell(b, 4, 0);
        const QString total = b.actualCostTotal->text();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        // German groups with a dot and uses a comma for decimals; the meter keeps the currency in
        // front.
        QCOMPARE(cost0, QStringLiteral("1.234,57"));
        QCOMPARE(total, QStringLiteral("$1.244,57"));
    }

    void itemTimesPastAHundredHoursStayExact()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // A starts at 100 hours and 5 seconds, B at one hour.
        addItems(w, {{1, QStringLiteral("A"), 10, 100 * 3600 + 5, 0.0},
                     {2, QStringLiteral("B"), 10, 3600, 0.0}});
        AgendaMeterWindow& b = startMeter(w);
        f.clock.advanceSeconds(2);
        b.tick();

        // Two more seconds give 100:00:07: hours are not wrapped at 24 or 99.
        QCOMPARE(agendaCell(b, 2, 0), QStringLiteral("100:00:07"));
        QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("101:00:07"));
        b.stop();
        // The handed-over total is 101 hours and 7 seconds and shows as 101:00:07 on the main
        // window.
        QCOMPARE(w.meeting().elapsedSeconds(), 101 * 3600 + 7);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("101:00:07"));
    }

    // Both meters hand their totals back to a main window that writes money
    // one way; the agenda meter keeps its own form, the currency in front.
    void mainWindowWritesMoneyOneWay()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // 36 an hour is 0.01 a second.
        addAttendee(w, QStringLiteral("Ann"), 36.0, true); // 0.01 a second
        addItems(w, {{1, QStringLiteral("A"), 10}});
        // Unticked so that Start runs the simple meter.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
        w.start();
        SimpleMeterWindow& m = *w.simpleMeter();
        QVERIFY(activateMeter(m));
        // 147 seconds give 1.47; the main window writes it with the currency after the amount.
        f.clock.advanceSeconds(147);
        m.tick();
        m.stop();
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("1.47 $"));

        // The simple meter's run raises the offer; No keeps its time off the first item.
        f.prompts.answers = {Prompts::No}; // the simple meter's time stays off the first item
        AgendaMeterWindow& b = startMeter(w);
        f.clock.advanceSeconds(67);
        b.tick();
        // 67 seconds give 0.67, which the agenda meter writes with the currency in front.
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$0.67"));
        click(b.stopButton);
        // Both pages' totals panels get the main window's form, with the currency after the
        // amount.
        for (TotalsPanel* totals : {Find::widget<AttendeesPage>(w, "attendeesPage")->totals, Find::widget<AgendaPage>(w, "agendaPage")->totals}) {
            QCOMPARE(totals->costValue->text(), QStringLiteral("0.67 $"));
            QCOMPARE(totals->timeValue->text(), QStringLiteral("00:01:07"));
        }
        // A later change rewrites nothing but the change.
        w.meeting().setDecimals(2);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("0.67 $"));
    }

    // ---- End to end -----------------------------------------------------------------

    void agendaMeetingEndToEnd()
    {
        AppFixture f;
        MainWindow& w = f.start();
        // 60 + 120 = 180 an hour, or 0.05 a second.
        addAttendee(w, QStringLiteral("Ann"), 60.0, true);
        addAttendee(w, QStringLiteral("Bob"), 120.0, true);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
        w.activateWindow();
        // Waits until the main window is really active so typed keys reach it.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AgendaPage>(w, "agendaPage"));
        Find::widget<RecordGrid>(w, "agendaPage/grid")->setFocus();

        // The agenda typed into the page's grid: number, title, minutes.
        const QList<QStringList> typed = {{"2", "Figures", "45"}, {"1", "Welcome", "15"}};
        for (const QStringList& row : typed) {
            // Insert starts a new row; the grid goes to the number column.
            click(Find::widget<RecordNavigator>(w, "agendaPage/navigator")->button(RecordNavigator::Insert));
            Find::widget<RecordGrid>(w, "agendaPage/grid")->setCurrentColumn(0);
            for (int c = 0; c < 3; ++c) {
                // Each key goes where the focus is then: the grid, or the editor it opened.
                for (const QChar ch : row[c])
                    QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
                // Tab moves to the next field; Return after the minutes ends the row.
                QTest::keyClick(QApplication::focusWidget(), c < 2 ? Qt::Key_Tab : Qt::Key_Return);
            }
        }
        // Both rows were committed, leaving the table in Browse state, sorted as Welcome then
        // Figures.
        QCOMPARE(w.meeting().agenda().state(), RecordTable::State::Browse);
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("Item")),
                 (QVariantList{QStringLiteral("Welcome"), QStringLiteral("Figures")}));
        // 15 + 45 = 60 minutes, shown as 1:00.
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 60  (1:00)"));
        QVERIFY(Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->isChecked());
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false); // Start on the Agenda page ticks it again

        // Start on the Agenda page ticks the box again and runs the agenda meter in place of the
        // main window.
        click(Find::widget<QPushButton>(w, "agendaPage/startButton"));
        QVERIFY(Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->isChecked());
        AgendaMeterWindow& b = *w.agendaMeter();
        QVERIFY(b.isVisible());
        QVERIFY(!w.isVisible());
        activateMeter(b);
        // 60 minutes at 180 an hour is $180; item budgets are 15*3 = 45 and 45*3 = 135.
        QCOMPARE(b.budgetTimeTotal->text(), QStringLiteral("1:00"));
        QCOMPARE(b.budgetCostTotal->text(), QStringLiteral("$180"));
        QCOMPARE(cells(b, 3, 2), (QStringList{"45", "135"}));

        // 60 seconds on Welcome, then 120 on Figures.
        f.clock.advanceSeconds(60);
        b.tick();
        clickRow(b, 1);
        f.clock.advanceSeconds(120);
        b.tick();
        // 180 seconds at 0.05 a second is 9.00.
        QCOMPARE(b.actualTimeTotal->text(), QStringLiteral("00:03:00"));
        QCOMPARE(b.actualCostTotal->text(), QStringLiteral("$9.00"));
        click(b.stopButton);

        QVERIFY(!b.isVisible());
        QVERIFY(w.isVisible());
        // Welcome gets 60 seconds and 3.0, Figures 120 seconds and 6.0.
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseTime")), (QVariantList{60, 120}));
        QCOMPARE(column(w.meeting().agenda(), QStringLiteral("BaseCost")),
                 (QVariantList{3.0, 6.0}));
        // The meeting receives 180 seconds and 9.0, which both pages show as 00:03:00 and 9.00 $,
        // and the budget total is unchanged.
        QCOMPARE(w.meeting().elapsedSeconds(), 180);
        QCOMPARE(w.meeting().elapsedCost(), 9.0);
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:03:00"));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("00:03:00"));
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("9.00 $"));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("9.00 $"));
        QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), QStringLiteral("Total: 60  (1:00)"));
    }
};

// Creates the application object and runs every private slot in order, each _data slot feeding its
// test once per row.
QTEST_MAIN(TestAgenda)
#include "tst_agenda.moc"
