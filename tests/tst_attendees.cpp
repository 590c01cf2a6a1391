// The attendee page driven like a user: the real main window, its grid, its
// navigator and its buttons, with scripted message boxes.
#include "support/TestSupport.h"

#include "records/RecordGrid.h"
#include "records/RecordNavigator.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QToolButton>

#include <optional>

namespace
{

// Drives the attendee page through real mouse clicks and key presses, then checks the result in
// two places: the RecordTable behind the grid, and what the grid actually paints. The helpers in
// the anonymous namespace find the grid by its object path and send keys to whichever widget has
// the focus at that moment. They also read display text, map stored names to view rows, and
// compare the pixels of a "Present" cell with a check box drawn by the style itself. Each test
// builds its own AppFixture and calls started() to seed rows and focus the grid. It then acts and
// asserts on table state, stored values, visible names and the prompts the fixture recorded.
// Data-driven tests pair a _data slot with the test of the same name that fetches its columns.
const QString kRequired = QStringLiteral("Field 'Name' must have a value");

// Grid column positions shared by every helper and test, in the order the grid shows them; if the
// grid's column order changes, these numbers must change with it.
enum Col { NameCol = 0, RateCol = 1, PresentCol = 2 };

QWidget* focused()
{
    return QApplication::focusWidget();
}

// True when the focus is on the grid itself or on any widget inside it, so an open cell editor
// counts as the grid having focus; no focus at all gives false.
bool gridHasFocus(MainWindow& w)
{
    QWidget* f = focused();
    return f && (f == Find::widget<RecordGrid>(w, "attendeesPage/grid") || Find::widget<RecordGrid>(w, "attendeesPage/grid")->isAncestorOf(f));
}

// Keys go where a user's keys go: to whatever has the focus at that moment
// (the grid, or the cell editor it opened).
void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(focused(), key, mods);
}

// Sends one key click per character through toLatin1, so only Latin-1 text types correctly. The
// focus is looked up again for each character, so once the first key opens a cell editor, the
// later keys go to that editor.
void type(const QString& text)
{
    for (const QChar c : text)
        QTest::keyClick(focused(), c.toLatin1());
}

QString shown(MainWindow& w, int row, int col)
{
    // Reads DisplayRole, so this is the formatted text the user sees (for example "25.00" with two
    // decimals), not the stored value; an out-of-range cell gives an empty string.
    return Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->index(row, col).data(Qt::DisplayRole).toString();
}

// Unlike storedNames, this does not skip an insert row, so comparing the two lists also shows that
// no pending new row is on screen.
QStringList shownNames(MainWindow& w)
{
    QStringList out;
    for (int r = 0; r < Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->rowCount(); ++r)
        out << shown(w, r, NameCol);
    return out;
}

// The names of the stored rows in the active order.
QStringList storedNames(RecordTable& t)
{
    QStringList out;
    // Walks the view rows in the table's active order and leaves out the insert row, so the list
    // holds only rows that are really stored.
    for (int r = 0; r < t.viewRowCount(); ++r)
        if (!t.isInsertRow(r))
            out << t.valueAt(r, t.fieldIndex(QStringLiteral("Name"))).toString();
    return out;
}

// The grid row that shows a stored attendee.
int rowOf(RecordTable& t, const QString& name)
{
    // Linear search that returns the first match, so with duplicate names only the first row is
    // found; -1 means no stored row has that name.
    for (int r = 0; r < t.viewRowCount(); ++r)
        if (!t.isInsertRow(r) && t.valueAt(r, t.fieldIndex(QStringLiteral("Name"))) == name)
            return r;
    return -1;
}

QVariant storedValue(RecordTable& t, const QString& name, const QString& field)
{
    // An unknown name gives an invalid QVariant, so a comparison against a real value fails
    // instead of reading a bad row.
    const int r = rowOf(t, name);
    return r < 0 ? QVariant() : t.valueAt(r, t.fieldIndex(field));
}

void clickCell(MainWindow& w, int row, int col)
{
    // visualRect is in viewport coordinates, which is why the click goes to the viewport and not
    // to the grid; a cell scrolled out of view would be clicked outside its own area.
    const QRect r =
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->visualRect(Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->index(row, col));
    QTest::mouseClick(Find::widget<RecordGrid>(w, "attendeesPage/grid")->viewport(), Qt::LeftButton, Qt::NoModifier,
                      r.center());
}

void clickTitle(MainWindow& w, const QString& title)
{
    // A failed QVERIFY here returns only from this helper; the test is marked failed, but its
    // caller keeps running.
    const int col = Find::widget<RecordGrid>(w, "attendeesPage/grid")->findColumnByTitle(title);
    QVERIFY(col >= 0);
    QHeaderView* header = Find::widget<RecordGrid>(w, "attendeesPage/grid")->horizontalHeader();
    // The header viewport's coordinates put the point in the middle of the section, for example a
    // section starting at 100 with width 80 is clicked at x = 140, half the header's height down.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void clickButton(QAbstractButton* b)
{
    // Clicks the middle of the button's own rectangle, just as a user would, so any focus change
    // the click causes happens too.
    QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
}

void navigate(MainWindow& w, RecordNavigator::Button b)
{
    // Uses a real mouse click rather than calling the action directly, so the focus effects of the
    // navigator's buttons are part of what is tested.
    clickButton(Find::widget<RecordNavigator>(w, "attendeesPage/navigator")->button(b));
}

// The middle of the check box in a "Present" cell: the centred square of the
// cell rectangle inset by 2 pixels, less its rounded border.
QRect boxSquare(const QRect& cell)
{
    // For example, a 56×20 cell insets to 52×16, giving a 16×16 square centred in it.
    const QRect inset = cell.adjusted(2, 2, -2, -2);
    const int side = qMin(inset.width(), inset.height());
    QRect square(0, 0, side, side);
    square.moveCenter(inset.center());
    return square;
}

QImage boxCore(const QImage& img, const QRect& square)
{
    // Trims 3 pixels from each side, so a 16×16 square leaves a 10×10 core. The conversion to
    // RGB32 puts the screenshot and the reference in the same pixel format before they are
    // compared for equality.
    return img.copy(square.adjusted(3, 3, -3, -3)).convertToFormat(QImage::Format_RGB32);
}

// The style's own check box of that size, checked or not.
QImage styleBoxCore(MainWindow& w, const QSize& size, bool checked)
{
    // The reference is drawn on white in RGB32, the format boxCore also produces, and at the exact
    // size of the square found in the cell, so the trimmed cores can be compared pixel for pixel.
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    QStyleOptionButton box;
    // initFrom copies the grid's palette, font and direction, so the style draws the box the way
    // it would inside the grid.
    box.initFrom(Find::widget<RecordGrid>(w, "attendeesPage/grid"));
    box.rect = QRect(QPoint(0, 0), size);
    box.state = QStyle::State_Enabled | (checked ? QStyle::State_On : QStyle::State_Off);
    Find::widget<RecordGrid>(w, "attendeesPage/grid")->style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &p,
                                                  Find::widget<RecordGrid>(w, "attendeesPage/grid"));
    // The painter must finish before the image is copied, or the copy could miss part of the
    // drawing.
    p.end();
    return boxCore(img, box.rect);
}

// What the "Present" cell of a row shows on screen: true for a checked box,
// false for an unchecked one, nothing when it shows neither.
std::optional<bool> presentShown(MainWindow& w, int row)
{
    // A row past the end of the model gives an invalid index and so no answer, not a read of a
    // random part of the screen.
    const QModelIndex index = Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->index(row, PresentCol);
    if (!index.isValid())
        return std::nullopt;
    // The cell inside its column and row lines.
    const QRect given = Find::widget<RecordGrid>(w, "attendeesPage/grid")->visualRect(index).adjusted(0, 0, -1, -1);
    // grab renders what the viewport currently shows, in the same coordinates as visualRect, so
    // the square found from the cell rectangle points at the painted box.
    const QImage shot = Find::widget<RecordGrid>(w, "attendeesPage/grid")->viewport()->grab().toImage();
    const QRect square = boxSquare(given);
    const QImage core = boxCore(shot, square);
    // The checked box is tried first, then the unchecked one; any other drawing, such as a partial
    // mark or no box, gives nullopt, and that fails every comparison with true or false.
    if (core == styleBoxCore(w, square.size(), true))
        return true;
    if (core == styleBoxCore(w, square.size(), false))
        return false;
    return std::nullopt;
}

} // namespace

// Each private slot is a test case that QTEST_MAIN runs in the order declared. Every test makes
// its own AppFixture, so no window, table or recorded prompt carries over into the next test.
class TestAttendees : public QObject
{
    Q_OBJECT

private:
    // A started program whose attendee grid has the focus, with rows
    // {name, rate, mark} added in order.
    MainWindow& started(AppFixture& f, const QList<QVariantList>& rows = {})
    {
        // The fixture builds and shows the main window; every helper above looks up its widgets by
        // object path from this window.
        MainWindow& w = f.start();
        // Key clicks follow the application's focus, and focus only works in an active window; if
        // activation times out, the run only warns and the focus checks that follow may fail.
        w.activateWindow();
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("main window not active");
        // Seed rows go straight into the table through addRow, not through the grid, so they raise
        // no prompts and need no focus.
        for (const QVariantList& r : rows)
            addRow(w.meeting().attendees(), r);
        // Moves to the first row in the active order before the grid takes the focus, so each test
        // starts on row 0; with no seed rows there is nothing to move to.
        w.meeting().attendees().first();
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
        // Clears anything recorded while starting up and seeding, so each test's prompt assertions
        // count only what its own actions caused.
        f.prompts.clear();
        return w;
    }

private slots:
    // A fixed US English locale makes "40.5" and "42" parse with a dot as the decimal point. It
    // also gives fixed rate formats such as "25.00" and the exact wording of the number error.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Insert pressed from outside the grid must still open a new row that is marked present, has
    // an empty name and shows a checked box. The focus must move into the grid, and no prompt of
    // any kind may appear.
    void newRowStartsPresentWithFocusInGrid()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, false}});
        Find::widget<QPushButton>(w, "attendeesPage/startButton")
            ->setFocus(); // the focus is elsewhere when the user reaches for Insert
        navigate(w, RecordNavigator::Insert);

        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
        QCOMPARE(w.meeting().attendees().value(QStringLiteral("Checked")), QVariant(true));
        QVERIFY(w.meeting().attendees().isNull(QStringLiteral("Name")));
        QVERIFY(gridHasFocus(w));
        QCOMPARE(presentShown(w, w.meeting().attendees().currentRow()), std::optional<bool>(true));
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // Ann starts absent, and her mark ends up present. That shows the untouched new row was
    // dropped without any error, and Select All then ran on the one stored row.
    void untouchedNewRowIsDroppedWhenTheGridIsLeft()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, false}});
        navigate(w, RecordNavigator::Insert);
        clickButton(Find::widget<QPushButton>(w, "attendeesPage/selectAllButton"));

        QVERIFY(f.prompts.errors().isEmpty());
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(w.meeting().attendees().rowCount(), 1);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Checked")),
            QVariant(true));
    }

    // Four ways of trying to post the same nameless row, all of which must end the same way.
    void postingAnEmptyNameFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("navigator Post") << "post";
        QTest::newRow("Enter in the grid") << "enter";
        QTest::newRow("click on Present") << "present";
        QTest::newRow("navigator Post after leaving the grid") << "away";
    }

    void postingAnEmptyNameFails()
    {
        QFETCH(QString, how);
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, false}});
        navigate(w, RecordNavigator::Insert);
        // The user types an hourly cost and forgets the name.
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(RateCol);
        type(QStringLiteral("42"));
        if (how == "post")
            navigate(w, RecordNavigator::Submit);
        else if (how == "enter")
            press(Qt::Key_Return);
        else if (how == "present")
            clickCell(w, w.meeting().attendees().currentRow(), PresentCol);
        // In this case nothing posts the row first. Clicking the currency box takes the focus out
        // of the grid, yet the row stays in Insert. This differs from the untouched row in the
        // previous test because a rate has been typed here.
        if (how == "away") {
            // Off to the currency box, then back to the navigator's Post,
            // which takes no focus of its own.
            QTest::mouseClick(Find::widget<QComboBox>(w, "attendeesPage/currencyBox"), Qt::LeftButton);
            QVERIFY(!gridHasFocus(w));
            QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
            navigate(w, RecordNavigator::Submit);
        }

        // Every path must give exactly one required-name error, keep the row in Insert with its
        // typed rate, add no stored row and give the focus back to the grid, including after the
        // click on the currency box.
        QCOMPARE(f.prompts.errors(), QStringList{kRequired});
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
        QCOMPARE(w.meeting().attendees().rowCount(), 1);
        QCOMPARE(w.meeting().attendees().value(QStringLiteral("Rate")).toDouble(), 42.0);
        QVERIFY(gridHasFocus(w));
    }

    // An empty mark is a null QVariant; it must act like false, so the first click sets it to
    // true.
    void clickOnPresentFlipsAndStores_data()
    {
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<bool>("afterOneClick");
        QTest::newRow("present") << QVariant(true) << false;
        QTest::newRow("absent") << QVariant(false) << true;
        QTest::newRow("empty counts as absent") << QVariant() << true;
    }

    void clickOnPresentFlipsAndStores()
    {
        QFETCH(QVariant, mark);
        QFETCH(bool, afterOneClick);
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, true},
                                    {QStringLiteral("Bob"), 20.0, mark},
                                    {QStringLiteral("Cy"), 30.0, false}});
        // Bob's row is looked up by name on every read instead of being saved once.
        const auto checked = [&] {
            return storedValue(w.meeting().attendees(), QStringLiteral("Bob"),
                               QStringLiteral("Checked"));
        };

        clickCell(w, rowOf(w.meeting().attendees(), QStringLiteral("Bob")), PresentCol);
        // The click must store the flip at once: the table is back in Browse right after it, with
        // no separate post by the user.
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(checked(), QVariant(afterOneClick));
        QCOMPARE(presentShown(w, rowOf(w.meeting().attendees(), QStringLiteral("Bob"))),
                 std::optional<bool>(afterOneClick));

        // A second click on the same cell must flip the mark back, both in the table and in the
        // painted box.
        clickCell(w, rowOf(w.meeting().attendees(), QStringLiteral("Bob")), PresentCol);
        QCOMPARE(checked(), QVariant(!afterOneClick));
        QCOMPARE(presentShown(w, rowOf(w.meeting().attendees(), QStringLiteral("Bob"))),
                 std::optional<bool>(!afterOneClick));

        // Nobody else was touched, on screen or in the table.
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Checked")),
            QVariant(true));
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Cy"), QStringLiteral("Checked")),
            QVariant(false));
        QCOMPARE(presentShown(w, rowOf(w.meeting().attendees(), QStringLiteral("Ann"))),
                 std::optional<bool>(true));
        QCOMPARE(presentShown(w, rowOf(w.meeting().attendees(), QStringLiteral("Cy"))),
                 std::optional<bool>(false));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // Space on a "Present" cell is the keyboard's click: it flips and stores
    // the mark of that row at once, and a new row is posted by it.
    void spaceOnPresentFlipsAsAClickDoes_data()
    {
        QTest::addColumn<QVariant>("mark");
        QTest::addColumn<bool>("afterSpace");
        QTest::newRow("present") << QVariant(true) << false;
        QTest::newRow("absent") << QVariant(false) << true;
        QTest::newRow("empty counts as absent") << QVariant() << true;
    }

    void spaceOnPresentFlipsAsAClickDoes()
    {
        QFETCH(QVariant, mark);
        QFETCH(bool, afterSpace);
        AppFixture f;
        MainWindow& w =
            started(f, {{QStringLiteral("Ann"), 10.0, true}, {QStringLiteral("Bob"), 20.0, mark}});
        // Under the starting name order Bob is the last of the two rows.
        w.meeting().attendees().last(); // Bob
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(PresentCol);
        press(Qt::Key_Space);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Bob"), QStringLiteral("Checked")),
            QVariant(afterSpace));
        QCOMPARE(presentShown(w, rowOf(w.meeting().attendees(), QStringLiteral("Bob"))),
                 std::optional<bool>(afterSpace));
        // The model's check role must also agree, as an int of Qt::Checked or Qt::Unchecked, so
        // the painted box, the stored field and the model data are all checked.
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()
                     ->index(rowOf(w.meeting().attendees(), QStringLiteral("Bob")), PresentCol)
                     .data(Qt::CheckStateRole),
                 QVariant(int(afterSpace ? Qt::Checked : Qt::Unchecked)));
        press(Qt::Key_Space);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Bob"), QStringLiteral("Checked")),
            QVariant(!afterSpace));
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Checked")),
            QVariant(true));
        QVERIFY(f.prompts.errors().isEmpty());

        // A new row typed by keyboard alone: Tab to "Present", Space posts it.
        navigate(w, RecordNavigator::Insert);
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
        type(QStringLiteral("Zoe"));
        // Two Tabs go from Name through Hourly Cost to Present.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        press(Qt::Key_Space);
        QVERIFY(f.prompts.errors().isEmpty());
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        // Three rows here means Ann, Bob and the newly posted Zoe.
        QCOMPARE(w.meeting().attendees().rowCount(), 3);
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(PresentCol).width,
                 56); // the after-post handler ran
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Zoe"), QStringLiteral("Checked")),
            QVariant(false));
    }

    // A click on Present in a row being inserted must both flip the mark and post the row, with no
    // error because it has a name.
    void clickOnPresentOfANewRowPostsIt()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, false}});
        navigate(w, RecordNavigator::Insert);
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
        type(QStringLiteral("Zoe"));
        clickCell(w, w.meeting().attendees().currentRow(), PresentCol);

        QVERIFY(f.prompts.errors().isEmpty());
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(w.meeting().attendees().rowCount(), 2);
        // It started present; the click made it absent.
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Zoe"), QStringLiteral("Checked")),
            QVariant(false));
    }

    void presentCannotBeTyped()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, true}});
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
        // Two Tabs from Name reach Present, the column whose input is checked below.
        press(Qt::Key_Tab);
        press(Qt::Key_Tab);
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->currentColumn(), int(PresentCol));

        // Letters, digits, Delete and Backspace (Space is a click: below).
        type(QStringLiteral("0n1yx"));
        press(Qt::Key_Delete);
        press(Qt::Key_Backspace);
        // No cell editor may open and the row must stay in Browse, so none of these keys started
        // an edit of the mark or changed it.
        QVERIFY(!Find::widget<RecordGrid>(w, "attendeesPage/grid")->cellEditor());
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Checked")),
            QVariant(true));

        // Back to "Hourly Cost": editing is possible again.
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->currentColumn(), int(RateCol));
        // The current cell's model flags must allow editing again once the focus is off Present.
        QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->flags(Find::widget<RecordGrid>(w, "attendeesPage/grid")->currentIndex()) &
                Qt::ItemIsEditable);
        type(QStringLiteral("33"));
        // Return posts the edit, and the stored rate must then be 33.0 as a double.
        press(Qt::Key_Return);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Rate")),
            QVariant(33.0));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void titleClicksSortAndMarkTheColumn()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Bob"), 20.0, true},
                                    {QStringLiteral("Al"), 30.0, false},
                                    {QStringLiteral("Dee"), 10.0, false},
                                    {QStringLiteral("Cy"), 20.0, true}});
        // One click on a column title and its expected result. An empty title means no click,
        // which checks the starting state.
        struct Step {
            QString click;
            QString index;
            QStringList names;
        };
        // Clicking the title of the sorted column toggles the direction, and clicking another
        // title sorts by that column in ascending order. In rate order Dee (10) comes first, then
        // Bob and Cy tied at 20 and ordered by name, then Al (30). The descending rate order is
        // the exact reverse, so the tie is reversed as well.
        const QList<Step> steps = {
            {QString(), "DS1Name", {"Al", "Bob", "Cy", "Dee"}},
            {"Attendee", "DS1NameDesc", {"Dee", "Cy", "Bob", "Al"}},
            {"Hourly Cost", "DS1Rate", {"Dee", "Bob", "Cy", "Al"}},
            {"Hourly Cost", "DS1RateDesc", {"Al", "Cy", "Bob", "Dee"}},
            {"Attendee", "DS1Name", {"Al", "Bob", "Cy", "Dee"}},
            {"Attendee", "DS1NameDesc", {"Dee", "Cy", "Bob", "Al"}},
            {"Attendee", "DS1Name", {"Al", "Bob", "Cy", "Dee"}},
            {"Present", "DS1Checked", {}},
            {"Present", "DS1CheckedDesc", {}},
            {"Hourly Cost", "DS1Rate", {"Dee", "Bob", "Cy", "Al"}},
            {"Present", "DS1Checked", {}},
        };
        // Filled at a DS1Checked step and used at the DS1CheckedDesc step that follows it. This
        // works only because the steps always put the ascending Checked order before its
        // descending one.
        QStringList checkedAscending;
        for (const Step& s : steps) {
            if (!s.click.isEmpty())
                clickTitle(w, s.click);
            // With no click the name order is active, so Attendee is the title expected in bold.
            const QString bold = s.click.isEmpty() ? QStringLiteral("Attendee") : s.click;
            QCOMPARE(w.meeting().attendees().indexName(), s.index);
            for (int c = 0; c < Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumnCount(); ++c) {
                const QString title = Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(c).title;
                // Exactly one column title, the sorted one, may be bold; every other title must be
                // normal.
                QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(c).titleFont.bold(), title == bold);
                const QVariant headerFont =
                    Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->headerData(c, Qt::Horizontal, Qt::FontRole);
                // The model may give no font for a header; then only the bound column's font is
                // checked.
                if (headerFont.isValid())
                    QCOMPARE(headerFont.value<QFont>().bold(), title == bold);
            }
            QStringList names = shownNames(w);
            // The grid's order and the table's stored order must always agree.
            QCOMPARE(storedNames(w.meeting().attendees()), names);
            if (s.index == "DS1Checked") {
                // One group, then the other, each by name; the descending order is its reverse.
                QCOMPARE(names.size(), 4);
                // Whether absent sorts before present is not fixed by the test; either grouping is
                // accepted, as long as each group is in name order.
                const QStringList absentFirst{"Al", "Dee", "Bob", "Cy"};
                const QStringList presentFirst{"Bob", "Cy", "Al", "Dee"};
                QVERIFY2(names == absentFirst || names == presentFirst,
                         qPrintable(names.join(',')));
                checkedAscending = names;
            } else if (s.index == "DS1CheckedDesc") {
                // For example, Al,Dee,Bob,Cy reversed is Cy,Bob,Dee,Al.
                QStringList reversed(checkedAscending.rbegin(), checkedAscending.rend());
                QCOMPARE(names, reversed);
            } else {
                QCOMPARE(names, s.names);
            }
        }
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // The title header takes no focus, so a click on it does not leave the row
    // being typed: the click settles that row first, as leaving it would.
    void titleClickSettlesTheRowBeingTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("errors");
        // Ann costs 30 and Cy 10, so under the rate order Cy comes first, and a posted Bo at 20
        // falls between them. The refused row leaves the name order in place: Ann, then Cy.
        QTest::newRow("untouched new row is dropped")
            << QString() << QString() << QStringList{"Cy", "Ann"} << QStringList{};
        QTest::newRow("named new row is posted") << QStringLiteral("Bo") << QStringLiteral("20")
                                                 << QStringList{"Cy", "Bo", "Ann"} << QStringList{};
        QTest::newRow("nameless new row is refused")
            << QString() << QStringLiteral("15") << QStringList{"Ann", "Cy"}
            << QStringList{kRequired};
    }

    void titleClickSettlesTheRowBeingTyped()
    {
        QFETCH(QString, name);
        QFETCH(QString, rate);
        QFETCH(QStringList, names);
        QFETCH(QStringList, errors);
        AppFixture f;
        MainWindow& w =
            started(f, {{QStringLiteral("Ann"), 30.0, true}, {QStringLiteral("Cy"), 10.0, true}});
        navigate(w, RecordNavigator::Insert);
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
        // An empty name sends no keys at all, so the row stays untouched unless a rate follows.
        type(name);
        // Tab moves to Hourly Cost only when there is a rate to type.
        if (!rate.isEmpty()) {
            press(Qt::Key_Tab);
            type(rate);
        }
        clickTitle(w, QStringLiteral("Hourly Cost"));

        QCOMPARE(f.prompts.errors(), errors);
        // With no error the click must both settle the row and sort by Hourly Cost. A refused row
        // must instead block the sort, so the name order and its bold title stay.
        if (errors.isEmpty()) {
            QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
            QCOMPARE(w.meeting().attendees().indexName(), QStringLiteral("DS1Rate"));
            QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(RateCol).titleFont.bold());
        } else {
            // Nothing sorted; the row waits for its name.
            QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
            QCOMPARE(w.meeting().attendees().indexName(), QStringLiteral("DS1Name"));
            QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(NameCol).titleFont.bold());
            QVERIFY(!Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(RateCol).titleFont.bold());
        }
        QCOMPARE(storedNames(w.meeting().attendees()), names);
    }

    void presentColumnWidthFollowsTheRowCount()
    {
        AppFixture f;
        MainWindow& w = started(f);
        // The bound width is read from the column definition and the shown width from the view, so
        // the test checks that both are changed.
        const auto width = [&] { return Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(PresentCol).width; };
        const auto shownWidth = [&] { return Find::widget<RecordGrid>(w, "attendeesPage/grid")->columnWidth(PresentCol); };

        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 10.0, true});
        // One row gives a width of 72, and two rows give 56 below.
        QCOMPARE(width(), 72);
        QCOMPARE(shownWidth(), 72);

        // A second attendee typed in through the grid.
        navigate(w, RecordNavigator::Insert);
        // No column is chosen first; the post below can succeed only if the typed text reaches
        // Name, since an empty name is refused.
        type(QStringLiteral("Bob"));
        press(Qt::Key_Return);
        QCOMPARE(w.meeting().attendees().rowCount(), 2);
        QCOMPARE(width(), 56);
        QCOMPARE(shownWidth(), 56);

        // Cancelling the delete question keeps both.
        f.prompts.answers << Prompts::Cancel;
        navigate(w, RecordNavigator::Delete);
        QCOMPARE(f.prompts.texts(), QStringList{"Delete record?"});
        QCOMPARE(f.prompts.asked.last().kind, Prompts::Kind::Confirmation);
        QCOMPARE(w.meeting().attendees().rowCount(), 2);
        QCOMPARE(width(), 56);

        // With the queue of answers now empty, this delete goes through, as the row count shows.
        navigate(w, RecordNavigator::Delete);
        QCOMPARE(w.meeting().attendees().rowCount(), 1);
        QCOMPARE(width(), 72);
        QCOMPARE(shownWidth(), 72);

        // With no rows left the width stays at 72, the same as with one row.
        navigate(w, RecordNavigator::Delete);
        QCOMPARE(w.meeting().attendees().rowCount(), 0);
        QCOMPARE(width(), 72);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void markAllVisitsEveryAttendeeOnce_data()
    {
        QTest::addColumn<QString>("index");
        QTest::addColumn<bool>("present");
        // Two ascending and two descending orders, each run with both buttons, for eight rows of
        // data in total.
        for (const char* index : {"DS1Checked", "DS1CheckedDesc", "DS1Name", "DS1RateDesc"}) {
            QTest::addRow("Select All, %s", index) << QString::fromLatin1(index) << true;
            QTest::addRow("Clear All, %s", index) << QString::fromLatin1(index) << false;
        }
    }

    // The names P00 to P11 are padded to two digits, so they sort by string in numeric order: P02
    // comes before P10. Rates run 10 to 13, and marks cycle through present, absent and empty.
    void markAllVisitsEveryAttendeeOnce()
    {
        QFETCH(QString, index);
        QFETCH(bool, present);
        AppFixture f;
        QList<QVariantList> rows;
        const QVariant marks[] = {QVariant(true), QVariant(false), QVariant()};
        for (int i = 0; i < 12; ++i)
            rows.append({QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), 10.0 + i % 4,
                         marks[i % 3]});
        MainWindow& w = started(f, rows);
        // Under DS1Checked or DS1CheckedDesc, the field that the buttons change is the sort key
        // itself.
        w.meeting().attendees().setIndexName(index);
        QStringList before = storedNames(w.meeting().attendees());

        QStringList posted;
        AttendeeList& attendees = w.meeting().attendees();
        // Records the Name of the current row at each post. Using the table as the context object
        // ends the connection along with the table.
        QObject::connect(&attendees, &RecordTable::rowSubmitted, &attendees,
                         [&] { posted << attendees.value(QStringLiteral("Name")).toString(); });
        clickButton(present ? Find::widget<QPushButton>(w, "attendeesPage/selectAllButton") : Find::widget<QPushButton>(w, "attendeesPage/clearAllButton"));

        QVERIFY(f.prompts.errors().isEmpty());
        // Twelve posts for twelve rows, and the sorted list equal to the stored names, means each
        // attendee was posted exactly once, including the rows that already had the target mark.
        QCOMPARE(posted.size(), rows.size());
        posted.sort();
        before.sort();
        QCOMPARE(posted, before);
        QStringList after = storedNames(w.meeting().attendees());
        after.sort();
        QCOMPARE(after, before);
        for (int r = 0; r < w.meeting().attendees().rowCount(); ++r)
            QCOMPARE(w.meeting().attendees().valueAt(
                         r, w.meeting().attendees().fieldIndex(QStringLiteral("Checked"))),
                     QVariant(present));
        // After the pass the cursor must rest on the last row.
        QCOMPARE(w.meeting().attendees().currentRow(), w.meeting().attendees().rowCount() - 1);
        // The grid is bound again and shows the new marks.
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->table(), &w.meeting().attendees());
        QCOMPARE(presentShown(w, 0), std::optional<bool>(present));
        // The width for twelve rows is 56, the same as for two or three.
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->boundColumn(PresentCol).width, 56);
    }

    void rateThatIsNotANumberIsRefused()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, true}});
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(RateCol);
        type(QStringLiteral("abc"));
        press(Qt::Key_Return);

        // The exact text of the error comes from the US English locale set in initTestCase.
        QCOMPARE(f.prompts.errors(), QStringList{"'abc' is not a valid floating point value"});
        // The bad rate keeps the row in Edit with the focus in the grid, so the user can correct
        // it or press Escape.
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Edit);
        QVERIFY(gridHasFocus(w));

        // Escape must throw away the bad text, leave the stored rate at 10.0 and raise no second
        // error.
        press(Qt::Key_Escape);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Rate")),
            QVariant(10.0));
        QCOMPARE(f.prompts.errors().size(), 1);
    }

    void decimalsChangeTheShownRateOnly_data()
    {
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("text");
        QTest::newRow("4") << 4 << "25.0000";
        QTest::newRow("0") << 0 << "25";
        QTest::newRow("2") << 2 << "25.00";
    }

    void decimalsChangeTheShownRateOnly()
    {
        QFETCH(int, decimals);
        QFETCH(QString, text);
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 25.0, true}});
        // The action is chosen by index, so decimals in the data table must lie between 0 and 4.
        QAction* items[] = {Find::action(w, "decimals0"), Find::action(w, "decimals1"), Find::action(w, "decimals2"),
                            Find::action(w, "decimals3"), Find::action(w, "decimals4")};
        items[decimals]->trigger();
        // Only the display text changes; the stored rate stays 25.0 whatever the number of
        // decimals.
        QCOMPARE(shown(w, 0, RateCol), text);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Rate")),
            QVariant(25.0));
    }

    void nameIsCutAtThirtyCharacters()
    {
        AppFixture f;
        MainWindow& w = started(f);
        navigate(w, RecordNavigator::Insert);
        const QString longName = QStringLiteral("Maximiliana Theodora Wolkenstein-Rabe");
        // The name has more than 30 characters, so the cut must happen and no error may be shown.
        QVERIFY(longName.size() > 30);
        type(longName);
        press(Qt::Key_Return);

        QVERIFY(f.prompts.errors().isEmpty());
        QCOMPARE(w.meeting().attendees().rowCount(), 1);
        QCOMPARE(storedNames(w.meeting().attendees()), QStringList{longName.left(30)});
    }

    void keyboardWorksLikeADataGrid()
    {
        AppFixture f;
        MainWindow& w = started(f, {{QStringLiteral("Ann"), 10.0, false}});
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);

        // Down on the last row starts a new attendee, present from the start.
        press(Qt::Key_Down);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
        QCOMPARE(w.meeting().attendees().value(QStringLiteral("Checked")), QVariant(true));
        type(QStringLiteral("Zed"));
        press(Qt::Key_Tab);
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->currentColumn(), int(RateCol));
        type(QStringLiteral("40.5"));
        press(Qt::Key_Return);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(storedNames(w.meeting().attendees()), (QStringList{"Ann", "Zed"}));
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Zed"), QStringLiteral("Rate")),
            QVariant(40.5));
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Zed"), QStringLiteral("Checked")),
            QVariant(true));

        // Escape drops a change.
        w.meeting().attendees().gotoBookmark(w.meeting().attendees().bookmarks().first());
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
        type(QStringLiteral("Xavier"));
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Edit);
        // Two Escapes are sent and only the state after both is checked, so the test does not fix
        // which press ends the edit.
        press(Qt::Key_Escape);
        press(Qt::Key_Escape);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(storedNames(w.meeting().attendees()), (QStringList{"Ann", "Zed"}));

        // Leaving the row posts it.
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(RateCol);
        type(QStringLiteral("12"));
        // Moving down off the edited row must post it, with no Return pressed.
        press(Qt::Key_Down);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(
            storedValue(w.meeting().attendees(), QStringLiteral("Ann"), QStringLiteral("Rate")),
            QVariant(12.0));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void presentRateSumAddsThePresentRates_data()
    {
        QTest::addColumn<QList<QVariantList>>("rows");
        QTest::addColumn<double>("sum");
        // Only present rows add their rate: 30 + 45.5 = 75.5, and C's 100 is left out.
        QTest::newRow("present and absent")
            << QList<QVariantList>{{"A", 30.0, true}, {"B", 45.5, true}, {"C", 100.0, false}}
            << 75.5;
        // D has no rate and E has no mark; each must add nothing, not count as 0 or fail.
        QTest::newRow("empty rate and empty mark add nothing")
            << QList<QVariantList>{{"A", 30.0, true},
                                   {"B", 45.5, true},
                                   {"C", 100.0, false},
                                   {"D", QVariant(), true},
                                   {"E", 50.0, QVariant()}}
            << 75.5;
        QTest::newRow("nobody present") << QList<QVariantList>{{"A", 30.0, false}} << 0.0;
        QTest::newRow("empty table") << QList<QVariantList>{} << 0.0;
        // The expected value is worked out as the double sum 0.1 + 0.2, so the method has to give
        // that same double, including its rounding.
        QTest::newRow("sums in doubles")
            << QList<QVariantList>{{"A", 0.1, true}, {"B", 0.2, true}} << (0.1 + 0.2);
    }

    void presentRateSumAddsThePresentRates()
    {
        QFETCH(QList<QVariantList>, rows);
        QFETCH(double, sum);
        AppFixture f;
        MainWindow& w = started(f, rows);
        // The result is compared exactly, with no tolerance, against the double sum widened to
        // long double. The failure message prints 17 significant digits so that even a last-bit
        // difference shows.
        const long double got = w.meeting().attendees().presentCostPerHour();
        QVERIFY2(got == static_cast<long double>(sum),
                 qPrintable(QString::number(double(got), 'g', 17)));
        // Working out the sum must leave the cursor on the last row and the grid bound to the
        // table. For an empty table, rowCount() - 1 is -1, so no current row is expected.
        QCOMPARE(w.meeting().attendees().currentRow(), w.meeting().attendees().rowCount() - 1);
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->table(), &w.meeting().attendees());
    }
};

// Creates the application object and runs every private slot. Because this file declares a
// Q_OBJECT class, the moc output included below is needed for the slots to be found.
QTEST_MAIN(TestAttendees)
#include "tst_attendees.moc"
