// The data-aware grid, the record navigator and the agenda meter's table,
// driven the way a user drives them: keys go to whatever holds the focus,
// clicks land on cells, titles and buttons.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaRunView.h"
#include "platform/Prompts.h"
#include "records/RecordGrid.h"
#include "records/RecordNavigator.h"
#include "records/RecordTable.h"
#include "records/RecordTableModel.h"

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollBar>
#include <QTableView>
#include <QToolButton>
#include <QValidator>
#include <QtTest>

#include <climits>
#include <memory>

namespace
{

// Column positions in the grid. They follow the order in which Bench adds the columns (Attendee,
// Hourly Cost, Present), so they serve both as model column numbers and as values to compare with
// currentColumn().
enum { NameCol = 0, RateCol = 1, PresentCol = 2 };

// An attendee-like table in a grid and a navigator, in an active window that
// also holds another control to take the focus away.
struct Bench {
    // The window is the Qt parent of the grid, the navigator and the line edit, so it destroys
    // those three widgets itself; the raw pointers below are never deleted by hand.
    QWidget window;
    // The index added below, DS1Name, carries the table's name as its prefix.
    RecordTable table{QStringLiteral("DS1")};
    // Grid and navigator share one ScriptedPrompts, so a test sees every dialog from either in
    // `asked` (kind, title, text, buttons). Any answer a dialog needs must be queued in `answers`
    // before the key or click that raises it.
    ScriptedPrompts prompts;
    RecordGrid* grid = nullptr;
    RecordNavigator* nav = nullptr;
    QLineEdit* other = nullptr;

    Bench()
    {
        // Name is the only field given a size: at most 30 characters.
        // textEditorTakesNoMoreThanTheFieldSize checks that the cell editor's maxLength follows
        // it.
        table.addField(QStringLiteral("Name"), RecordTable::FieldType::String, 30, true);
        table.addField(QStringLiteral("Rate"), RecordTable::FieldType::Float);
        table.addField(QStringLiteral("Checked"), RecordTable::FieldType::Boolean);
        // With DS1Name active, rows are shown in name order. A posted row therefore moves to its
        // sorted place, for example "Carl" after "Bob". gridFollowsTheTablesCursor clears the
        // index name to get the stored (append) order back.
        table.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
        table.setIndexName(QStringLiteral("DS1Name"));
        // The table is opened before any widget binds to it. inactiveTableShowsNothing closes it
        // again to check what an inactive table looks like.
        table.open();

        window.resize(520, 420);
        grid = new RecordGrid(prompts, &window);
        // The grid sits above the navigator: 24 + 318 = 342, and the navigator starts at y 344.
        grid->setGeometry(16, 24, 377, 318);
        // Only the Name title gets a bold font. titlesCarryTheirFontAndAlignment reads it back
        // through Qt::FontRole and then swaps it.
        RecordGrid::Column name;
        name.fieldName = QStringLiteral("Name");
        name.title = QStringLiteral("Attendee");
        name.width = 215;
        name.titleFont = grid->font();
        name.titleFont.setBold(true);
        RecordGrid::Column rate;
        rate.fieldName = QStringLiteral("Rate");
        rate.title = QStringLiteral("Hourly Cost");
        rate.width = 82;
        RecordGrid::Column present;
        present.fieldName = QStringLiteral("Checked");
        present.title = QStringLiteral("Present");
        present.width = 56;
        // Only the Present title is centred. The other titles keep the grid's default alignment.
        present.titleAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
        // Columns are added in the order of the enum above. Then setTable binds the grid to the
        // table's rows.
        grid->addColumns({name, rate, present});
        grid->setTable(&table);

        // The navigator is bound to the same table as the grid. Its four buttons must share its
        // 168 x 25 pixels (see navigatorShowsItsButtonsWithHints).
        nav = new RecordNavigator(prompts, &window);
        nav->setGeometry(16, 344, 168, 25);
        nav->setTable(&table);

        // A second focusable control in the same window. Giving it the focus leaves the grid while
        // the window stays active, unlike activating another window or opening a popup.
        other = new QLineEdit(&window);
        other->setGeometry(410, 24, 100, 24);
    }

    // Returns false instead of asserting, so that init() can QVERIFY it. The focus is set only
    // after the window is active, and hasFocusWithin also counts the grid's own cell editor.
    bool show()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window))
            return false;
        grid->setFocus();
        return grid->hasFocusWithin();
    }

    // Appends and posts one row through the table's API, not through the grid. With the name index
    // active, the row lands at its sorted position, not at the end.
    void addRow(const QString& name, double rate, bool checked = true)
    {
        table.append();
        table.setValue(QStringLiteral("Name"), name);
        table.setValue(QStringLiteral("Rate"), rate);
        table.setValue(QStringLiteral("Checked"), checked);
        table.submit();
    }

    // Reads the display text of column 0 for every row the view shows. While a new row is pending
    // it is counted too: viewRowCount includes the insert row, and rowCount does not.
    QStringList names() const
    {
        QStringList out;
        for (int r = 0; r < table.viewRowCount(); ++r)
            out << table.displayTextAt(r, 0);
        return out;
    }

    // Falls back to the grid when nothing has the focus, so a key always has a receiver. While a
    // cell editor holds the focus, keys go to the editor rather than to the grid.
    QWidget* focus() const
    {
        QWidget* f = QApplication::focusWidget();
        return f ? f : grid;
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        // The data-driven tests store keys as int, hence the cast back to Qt::Key.
        QTest::keyClick(focus(), Qt::Key(k), mods);
    }
    void type(const QString& text) { QTest::keyClicks(focus(), text); }

    // Gives viewport coordinates taken from visualRect. The point is only meaningful for a cell
    // that is scrolled into view.
    QPoint cellCenter(int row, int col) const
    {
        return grid->visualRect(grid->model()->index(row, col)).center();
    }
    void clickCell(int row, int col)
    {
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cellCenter(row, col));
    }
    // Clicks the middle of the section in the header's own viewport. A click there is a title
    // click, not a cell click.
    void clickTitle(int col)
    {
        QHeaderView* h = grid->horizontalHeader();
        const QPoint at(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
    void clickButton(RecordNavigator::Button b)
    {
        QToolButton* button = nav->button(b);
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }

    // Looks up a row by its shown name and reads its Rate from column 1. It returns -1 when no row
    // has that name.
    double rateOf(const QString& name) const
    {
        for (int r = 0; r < table.viewRowCount(); ++r)
            if (table.displayTextAt(r, 0) == name)
                return table.valueAt(r, 1).toDouble();
        return -1;
    }
};

// Builds one agenda item. Title, budget minutes, actual seconds, actual cost and budget cost are
// set field by field.
AgendaRunModel::Item item(const QString& title, int budgetMinutes, int actualSeconds,
                          double actualCost, long double budgetCost)
{
    AgendaRunModel::Item i;
    i.title = title;
    i.budgetMinutes = budgetMinutes;
    i.actualSeconds = actualSeconds;
    i.actualCost = actualCost;
    i.budgetCost = budgetCost;
    return i;
}

// Collects the DisplayRole text of every column of one row, so a whole row can be compared in one
// QCOMPARE.
QStringList cellTexts(const AgendaRunModel& m, int row)
{
    QStringList out;
    for (int c = 0; c < m.columnCount(); ++c)
        out << m.index(row, c).data().toString();
    return out;
}

} // namespace

class TestGrids : public QObject
{
    Q_OBJECT

private:
    // A fresh Bench is made for every test function and every data row. Each test therefore starts
    // with an empty table, no prompts asked, no answers queued and the focus in the grid.
    std::unique_ptr<Bench> b;

private slots:
    void init()
    {
        b = std::make_unique<Bench>();
        // Many tests rely on keys reaching the grid. If the window cannot be activated, the test
        // fails here rather than later for an unclear reason.
        QVERIFY(b->show());
    }
    // Destroying the Bench deletes the window and its widgets together with the table and prompts,
    // before the next init() builds new ones.
    void cleanup() { b.reset(); }

    // ---- Editing in the grid -------------------------------------------------------------

    void typingEditsTheRowAndEnterPostsIt()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->table.first();
        // The grid follows the table's cursor: first() alone makes row 0 current, and the current
        // column is Name.
        QCOMPARE(b->grid->currentIndex(), b->grid->model()->index(0, NameCol));

        // The first printable key puts the row into Edit and opens the editor holding just that
        // key. So "C" followed by "arl" gives "Carl", not text appended to "Ann".
        b->type(QStringLiteral("C"));
        QCOMPARE(b->table.state(), RecordTable::State::Edit);
        b->type(QStringLiteral("arl"));
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("Carl"));
        // Nothing reaches the row before the text is committed.
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), QStringLiteral("Ann"));

        // Return commits the editor text and posts the row. In name order, "Carl" sorts after
        // "Bob", so the row moves from position 0 to position 1.
        b->key(Qt::Key_Return);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->names(), (QStringList{QStringLiteral("Bob"), QStringLiteral("Carl")}));
        // The posted row moved to its place in the order; the grid went with it.
        QCOMPARE(b->table.currentRow(), 1);
        QCOMPARE(b->grid->currentIndex().row(), 1);
        // A successful post raises no dialog.
        QVERIFY(b->prompts.asked.isEmpty());
        QVERIFY(b->grid->hasFocusWithin());
    }

    void postByTheProgramTakesTheTypedText()
    {
        // A save from the menu or Start posts the table while the cell editor
        // still holds what the user typed: the text must go into the row.
        b->addRow(QStringLiteral("Ann"), 10);
        b->table.first();
        // No key has moved the focus yet, so the typing goes to the grid. The grid opens the
        // editor on Ann's Name cell.
        b->type(QStringLiteral("Cora"));
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), QStringLiteral("Ann"));
        // A post started by the program, with no key involved. The test expects the editor's
        // pending "Cora" to reach the row first.
        b->table.submitPending();
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->names(), QStringList{QStringLiteral("Cora")});
    }

    void keysSentToTheGridReachItsEditor()
    {
        // With a single posted row, the cursor is on Ann, and the grid's current cell is her Name.
        b->addRow(QStringLiteral("Ann"), 10);
        // Straight to the grid widget, even while its editor holds the focus.
        QTest::keyClicks(b->grid, QStringLiteral("Dora"));
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("Dora"));
        QTest::keyClick(b->grid, Qt::Key_Return);
        QCOMPARE(b->names(), QStringList{QStringLiteral("Dora")});
    }

    void typingIntoAnEmptyTableStartsItsFirstRow()
    {
        // The table is empty. The test expects typing to start an insert row that only the view
        // counts: viewRowCount is 1 while nothing is stored yet.
        b->type(QStringLiteral("Ann"));
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->table.viewRowCount(), 1);
        b->key(Qt::Key_Return);
        // Return posts the row, and only then does rowCount, which counts stored rows, become 1.
        QCOMPARE(b->table.rowCount(), 1);
        QCOMPARE(b->names(), QStringList{QStringLiteral("Ann")});
    }

    void leavingTheRowPostsIt_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("landsOn");
        QTest::newRow("down") << "down"
                              << "Cid";
        QTest::newRow("up") << "up"
                            << "Ann";
        QTest::newRow("click") << "click"
                               << "Cid";
        QTest::newRow("ctrl+home") << "ctrl+home"
                                   << "Ann";
    }
    void leavingTheRowPostsIt()
    {
        QFETCH(QString, how);
        QFETCH(QString, landsOn);
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->addRow(QStringLiteral("Cid"), 30);
        // A click on Bob's Rate cell makes row 1 and column 1 current in both the table and the
        // grid.
        b->clickCell(1, RateCol);
        QCOMPARE(b->table.currentRow(), 1);
        QCOMPARE(b->grid->currentColumn(), int(RateCol));
        // The click opened the always-shown editor; select its text to replace it.
        QVERIFY(b->grid->cellEditor());
        // The editor opened by the click already holds "20". selectAll makes the typed "42"
        // replace it instead of being inserted into it.
        b->grid->cellEditor()->selectAll();
        b->type(QStringLiteral("42"));
        QCOMPARE(b->table.state(), RecordTable::State::Edit);

        // Every branch leaves the row in Edit, and each one must post it before the cursor moves.
        if (how == QLatin1String("down"))
            b->key(Qt::Key_Down);
        else if (how == QLatin1String("up"))
            b->key(Qt::Key_Up);
        else if (how == QLatin1String("click"))
            b->clickCell(2, NameCol);
        else
            b->key(Qt::Key_Home, Qt::ControlModifier);

        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->rateOf(QStringLiteral("Bob")), 42.0);
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), landsOn);
        // After the move, the grid's row and the table's row must agree.
        QCOMPARE(b->grid->currentIndex().row(), b->table.currentRow());
        QVERIFY(b->prompts.asked.isEmpty());
    }

    void escapeCancels()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);

        // Insert starts a new row. The view counts 3 rows, the 2 stored ones plus the insert row.
        b->key(Qt::Key_Insert);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->table.viewRowCount(), 3);
        b->type(QStringLiteral("Zed"));
        // Escape drops the insert row from the table's view and from the grid's model, and closes
        // the editor.
        b->key(Qt::Key_Escape);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->table.viewRowCount(), 2);
        QCOMPARE(b->grid->model()->rowCount(), 2);
        QVERIFY(!b->grid->cellEditor());
        QCOMPARE(b->names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));

        // An edit of a stored row is dropped the same way.
        b->type(QStringLiteral("Xavier"));
        QCOMPARE(b->table.state(), RecordTable::State::Edit);
        b->key(Qt::Key_Escape);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->names(), (QStringList{QStringLiteral("Ann"), QStringLiteral("Bob")}));
    }

    void downOnTheLastRowStartsANewRow()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // Ctrl+End moves to Bob, the last of the two rows.
        b->key(Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(b->table.currentRow(), 1);

        // Down on the last stored row starts a new row after it, at view row 2, and the grid moves
        // onto it.
        b->key(Qt::Key_Down);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->table.viewRowCount(), 3);
        QVERIFY(b->table.isInsertRow(2));
        QCOMPARE(b->grid->currentIndex().row(), 2);

        // Not a second one while the new row is untouched.
        b->key(Qt::Key_Down);
        QCOMPARE(b->table.viewRowCount(), 3);
        QCOMPARE(b->table.currentRow(), 2);

        // A typed row is posted and the next new row follows.
        b->type(QStringLiteral("Cy"));
        b->key(Qt::Key_Down);
        QCOMPARE(b->table.rowCount(), 3);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QVERIFY(b->table.isInsertRow(3));

        // Up from an untouched new row drops it.
        b->key(Qt::Key_Up);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->table.viewRowCount(), 3);
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), QStringLiteral("Cy"));
        QVERIFY(b->prompts.asked.isEmpty());
    }

    void conversionErrorKeepsTheRowInEdit_data()
    {
        QTest::addColumn<int>("leaveKey");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("tab") << int(Qt::Key_Tab);
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("up") << int(Qt::Key_Up);
    }
    void conversionErrorKeepsTheRowInEdit()
    {
        QFETCH(int, leaveKey);
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // last() then Tab puts the cursor on Bob's Rate cell, the only float column.
        b->table.last();
        b->key(Qt::Key_Tab);
        QCOMPARE(b->grid->currentColumn(), int(RateCol));
        // "abc" is not a number. The leaving key has to convert it and fails: one error prompt,
        // and the row, column, editor text and stored 20 all stay as they were.
        b->type(QStringLiteral("abc"));
        b->key(leaveKey);

        QCOMPARE(b->prompts.asked.size(), 1);
        QCOMPARE(b->prompts.asked[0].kind, Prompts::Kind::Error);
        QCOMPARE(b->prompts.asked[0].text,
                 QStringLiteral("'abc' is not a valid floating point value"));
        QCOMPARE(b->table.state(), RecordTable::State::Edit);
        QCOMPARE(b->table.currentRow(), 1);
        QCOMPARE(b->grid->currentColumn(), int(RateCol));
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("abc"));
        QCOMPARE(b->rateOf(QStringLiteral("Bob")), 20.0);

        // Corrected, the same key goes through.
        b->grid->cellEditor()->selectAll();
        // The text is formatted with the user's locale, so its decimal separator is the one the
        // conversion expects, for example "12.5" or "12,5".
        b->type(QLocale().toString(12.5));
        b->key(Qt::Key_Return);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->rateOf(QStringLiteral("Bob")), 12.5);
        // The count is still 1: the corrected value raised no second prompt.
        QCOMPARE(b->prompts.asked.size(), 1);
    }

    void failedPostKeepsTheGridOnTheRow()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        // Insert puts the new row at the cursor's place, row 0, and pushes Ann to row 1. Tab moves
        // to Rate, and the typed 5 leaves Name empty.
        b->key(Qt::Key_Insert);
        b->key(Qt::Key_Tab);
        b->type(QStringLiteral("5"));
        // Up commits the 5 into the row and then tries to post. The empty Name makes the post
        // fail, so the row stays at row 0 in Insert and keeps Rate 5.
        b->key(Qt::Key_Up);
        QCOMPARE(b->prompts.texts(), QStringList{QStringLiteral("Field 'Name' must have a value")});
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->table.currentRow(), 0);
        QVERIFY(b->table.isInsertRow(0));
        QCOMPARE(b->grid->currentIndex().row(), 0);
        QCOMPARE(b->table.value(QStringLiteral("Rate")).toDouble(), 5.0);

        // A click on another row fails the same way and stays.
        b->clickCell(1, NameCol);
        QCOMPARE(b->prompts.asked.size(), 2);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->grid->currentIndex(), b->grid->model()->index(0, RateCol));
    }

    void textEditorTakesNoMoreThanTheFieldSize()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        // F2 opens the editor on the current cell, Ann's Name, without typing anything.
        b->key(Qt::Key_F2);
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->maxLength(), 30);
        b->grid->cellEditor()->selectAll();
        // 40 keystrokes go in, but the editor keeps only the first 30, the size of the Name field.
        b->type(QString(40, QLatin1Char('x')));
        b->key(Qt::Key_Return);
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), QString(30, QLatin1Char('x')));
    }

    // A number cell tells whether its text reads as a number in the user's
    // region, and never refuses a keystroke: the conversion error explains.
    void numberEditorNeverRefusesAKeystroke_data()
    {
        // Each row gives a text and the validator state the number editor is expected to return.
        // Letters and a lone sign come out Intermediate, never Invalid. The decimal and grouped
        // texts come from QLocale, so they match whatever locale the test runs under.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("empty") << QString() << int(QValidator::Acceptable);
        QTest::newRow("decimals") << QLocale().toString(12.5) << int(QValidator::Acceptable);
        QTest::newRow("grouped") << QLocale().toString(1234.5, 'f', 1)
                                 << int(QValidator::Acceptable);
        QTest::newRow("letters") << QStringLiteral("abc") << int(QValidator::Intermediate);
        QTest::newRow("a sign") << QStringLiteral("-") << int(QValidator::Intermediate);
    }
    void numberEditorNeverRefusesAKeystroke()
    {
        QFETCH(QString, text);
        QFETCH(int, expected);
        b->addRow(QStringLiteral("Ann"), 10);
        b->key(Qt::Key_F2);
        QVERIFY(b->grid->cellEditor());
        QVERIFY(!b->grid->cellEditor()->validator()); // the name is free text
        // Tab moves to Rate, and F2 opens the editor there. That editor is the one expected to
        // carry a validator.
        b->key(Qt::Key_Tab);
        b->key(Qt::Key_F2);
        QVERIFY(b->grid->cellEditor());
        const QValidator* validator = b->grid->cellEditor()->validator();
        QVERIFY(validator);
        // QValidator::validate takes its position by reference, so a variable is needed. Starting
        // it at 0 is enough for these texts.
        int pos = 0;
        QCOMPARE(int(validator->validate(text, pos)), expected);
    }

    void booleanCellsHaveNoTextEditor()
    {
        // Ann is stored with Checked false, so any change to the check box would show in the final
        // comparison.
        b->addRow(QStringLiteral("Ann"), 10, false);
        // The click makes the Present cell current, yet the test expects no text editor. Neither
        // F2 nor typing "1" opens one, changes the state or ticks the box.
        b->clickCell(0, PresentCol);
        QVERIFY(!b->grid->cellEditor());
        b->key(Qt::Key_F2);
        b->type(QStringLiteral("1"));
        QVERIFY(!b->grid->cellEditor());
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->table.value(QStringLiteral("Checked")).toBool(), false);
    }

    void ctrlDeleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("ok deletes") << int(Prompts::Ok) << 1;
        QTest::newRow("cancel keeps") << int(Prompts::Cancel) << 2;
    }
    void ctrlDeleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->table.first();
        // The answer is queued before the key, because the confirmation is asked while Ctrl+Delete
        // is being handled.
        b->prompts.answers << Prompts::Button(answer);
        b->key(Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(b->prompts.asked.size(), 1);
        QCOMPARE(b->prompts.asked[0].kind, Prompts::Kind::Confirmation);
        QCOMPARE(b->prompts.asked[0].title, QStringLiteral("Confirm"));
        QCOMPARE(b->prompts.asked[0].text, QStringLiteral("Delete record?"));
        // Buttons are compared as an int of OR-ed flags: Ok and Cancel, and nothing else.
        QCOMPARE(b->prompts.asked[0].buttons, int(Prompts::Ok | Prompts::Cancel));
        QCOMPARE(b->table.rowCount(), rowsAfter);
        QCOMPARE(b->grid->model()->rowCount(), rowsAfter);
        if (rowsAfter == 1)
            QCOMPARE(b->names(), QStringList{QStringLiteral("Bob")});
    }

    void tabsMoveBetweenCellsAndRows()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->table.first();
        // Two Tabs walk from Name through Rate to Present. A third Tab wraps to the Name column of
        // the next row, and Shift+Backtab wraps back to Present on row 0.
        b->key(Qt::Key_Tab);
        b->key(Qt::Key_Tab);
        QCOMPARE(b->grid->currentColumn(), int(PresentCol));
        b->key(Qt::Key_Tab);
        QCOMPARE(b->grid->currentColumn(), int(NameCol));
        QCOMPARE(b->table.currentRow(), 1);
        b->key(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(b->grid->currentColumn(), int(PresentCol));
        QCOMPARE(b->table.currentRow(), 0);
    }

    // ---- Events ----------------------------------------------------------------------------

    void titleClickReportsTheColumn()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // last() makes Bob's Name the current cell. The title clicks below must leave it there.
        b->table.last();
        QList<int> clicked;
        // The grid is the context object, so the connection goes when the grid is destroyed. The
        // lambda only captures the local list.
        QObject::connect(b->grid, &RecordGrid::columnTitleClicked, b->grid,
                         [&](int column) { clicked << column; });
        b->clickTitle(RateCol);
        b->clickTitle(PresentCol);
        QCOMPARE(clicked, (QList<int>{RateCol, PresentCol}));
        // A title click is not a cell click: the current cell stays.
        QCOMPARE(b->grid->currentIndex(), b->grid->model()->index(1, NameCol));
        QCOMPARE(b->table.currentRow(), 1);
    }

    void cellClickComesAfterTheCellIsCurrent()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->table.first();
        QStringList events;
        // The handler reads the table's row and the grid's column when cellClicked arrives. "click
        // 1,2" proves that both already point at the clicked cell.
        QObject::connect(b->grid, &RecordGrid::cellClicked, b->grid, [&] {
            events << QStringLiteral("click %1,%2")
                          .arg(b->table.currentRow())
                          .arg(b->grid->currentColumn());
        });
        b->clickCell(1, PresentCol);
        QCOMPARE(events, QStringList{QStringLiteral("click 1,2")});
        // currentField gives 2 for the Present column, which is also the position of the Checked
        // field among the table's three fields.
        QCOMPARE(b->grid->currentField(), 2);

        // The same cell again: the click again.
        b->clickCell(1, PresentCol);
        QCOMPARE(events, (QStringList{QStringLiteral("click 1,2"), QStringLiteral("click 1,2")}));
    }

    // A boolean column is a column of check boxes: a check state and no text,
    // drawn over the brush of the cell's state (normal or current).
    void checkBoxCellsFollowTheGridsDrawing()
    {
        b->addRow(QStringLiteral("Ann"), 10, true);
        b->addRow(QStringLiteral("Bob"), 20, false);
        b->table.first();
        // Row 0's Present cell becomes current and is drawn in Highlight. Row 1's Present cell
        // stays normal and is drawn in Base.
        b->grid->setCurrentColumn(PresentCol);
        const QAbstractItemModel* m = b->grid->model();
        // True reads as Checked and false as Unchecked. The cell has no display text, is
        // user-checkable but not editable, and a text column has no check state at all.
        QCOMPARE(m->index(0, PresentCol).data(Qt::CheckStateRole), QVariant(int(Qt::Checked)));
        QCOMPARE(m->index(1, PresentCol).data(Qt::CheckStateRole), QVariant(int(Qt::Unchecked)));
        QCOMPARE(m->index(0, PresentCol).data().toString(), QString());
        QVERIFY(m->flags(m->index(0, PresentCol)) & Qt::ItemIsUserCheckable);
        QVERIFY(!(m->flags(m->index(0, PresentCol)) & Qt::ItemIsEditable));
        QVERIFY(!m->index(0, NameCol).data(Qt::CheckStateRole).isValid());

        // The window is active, so the colours expected come from the Active group of the palette.
        const QImage shot = b->grid->viewport()->grab().toImage();
        const QPalette pal = b->grid->palette();
        for (int row = 0; row < 2; ++row) {
            // The rectangle is shrunk by one pixel on the right and bottom, so (1, 1) from its
            // top-left stays inside the cell's own fill.
            const QRect cell =
                b->grid->visualRect(m->index(row, PresentCol)).adjusted(0, 0, -1, -1);
            const QColor expected = row == 0 ? pal.color(QPalette::Active, QPalette::Highlight)
                                             : pal.color(QPalette::Active, QPalette::Base);
            // The corner of the cell, outside the centred box.
            QCOMPARE(shot.pixelColor(cell.topLeft() + QPoint(1, 1)), expected);
        }
        // Checked and unchecked boxes differ in the middle.
        const QPoint mid0 = b->grid->visualRect(m->index(0, PresentCol)).center();
        const QPoint mid1 = b->grid->visualRect(m->index(1, PresentCol)).center();
        QVERIFY(shot.copy(QRect(mid0 - QPoint(3, 3), QSize(7, 7))) !=
                shot.copy(QRect(mid1 - QPoint(3, 3), QSize(7, 7))));
    }

    void titlesCarryTheirFontAndAlignment()
    {
        const QAbstractItemModel* m = b->grid->model();
        QCOMPARE(m->headerData(NameCol, Qt::Horizontal).toString(), QStringLiteral("Attendee"));
        // The bold font comes from the Name column's titleFont set in Bench.
        QVERIFY(m->headerData(NameCol, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QFont regular = b->grid->font();
        regular.setBold(false);
        // setTitleFont on single columns changes one title each: Name becomes regular and Rate
        // bold.
        b->grid->setTitleFont(NameCol, regular);
        QFont bold = regular;
        bold.setBold(true);
        b->grid->setTitleFont(RateCol, bold);
        QVERIFY(!m->headerData(NameCol, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        QVERIFY(m->headerData(RateCol, Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
        // The mask keeps only the horizontal bits, because the alignment set in Bench also carries
        // AlignVCenter.
        QCOMPARE(Qt::Alignment(
                     m->headerData(PresentCol, Qt::Horizontal, Qt::TextAlignmentRole).toInt()) &
                     Qt::AlignHorizontal_Mask,
                 Qt::AlignHCenter);

        // A row must exist before index(0, RateCol) is valid, so setColumnAlignment can be checked
        // on a real cell.
        b->addRow(QStringLiteral("Ann"), 10);
        b->grid->setColumnAlignment(RateCol, Qt::AlignRight | Qt::AlignVCenter);
        QCOMPARE(Qt::Alignment(m->index(0, RateCol).data(Qt::TextAlignmentRole).toInt()),
                 Qt::AlignRight | Qt::AlignVCenter);
        // Titles are looked up by their text. An unknown title gives -1.
        QCOMPARE(b->grid->findColumnByTitle(QStringLiteral("Hourly Cost")), int(RateCol));
        QCOMPARE(b->grid->findColumnByTitle(QStringLiteral("Nobody")), -1);
    }

    void columnsKeepTheirWidthsAndUsersCannotResizeThem()
    {
        // The 215 pixels come from the column description in Bench.
        QCOMPARE(b->grid->columnWidth(NameCol), 215);
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // setBoundColumnWidth sets Present to 72 pixels. The removal below must keep that width as
        // well as the width from Bench.
        b->grid->setBoundColumnWidth(PresentCol, 72);
        QCOMPARE(b->grid->columnWidth(PresentCol), 72);
        b->table.removeCurrentRow(); // a reset of the rows keeps the widths
        QCOMPARE(b->grid->columnWidth(NameCol), 215);
        QCOMPARE(b->grid->columnWidth(PresentCol), 72);
        // Fixed sections keep users from dragging a column width. The vertical header, which would
        // hold row numbers, is hidden.
        QCOMPARE(b->grid->horizontalHeader()->sectionResizeMode(NameCol), QHeaderView::Fixed);
        QVERIFY(!b->grid->verticalHeader()->isVisible());
    }

    // ---- Focus -----------------------------------------------------------------------------

    void untouchedNewRowIsDroppedWhenTheGridLosesFocus()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        // Insert starts an untouched new row. F2 then moves the focus into the editor, which still
        // counts as the grid.
        b->key(Qt::Key_Insert);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        // The grid's own editor taking the focus is not leaving the grid.
        b->key(Qt::Key_F2);
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(QApplication::focusWidget(), b->grid->cellEditor());
        QCOMPARE(b->table.state(), RecordTable::State::Insert);

        // Focusing a control in the same window leaves the grid. The untouched new row is dropped
        // without a prompt, and the table and grid are back to Ann alone.
        b->other->setFocus();
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->table.viewRowCount(), 1);
        QCOMPARE(b->grid->model()->rowCount(), 1);
        QVERIFY(b->prompts.asked.isEmpty());
    }

    void typedNewRowSurvivesTheFocusLeaving()
    {
        // The table is empty. "Zed" is typed into a new row before the focus goes to the line
        // edit.
        b->key(Qt::Key_Insert);
        b->type(QStringLiteral("Zed"));
        b->other->setFocus();
        // What was typed reaches the row, which stays new until it is posted.
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(b->table.value(QStringLiteral("Name")).toString(), QStringLiteral("Zed"));
        QVERIFY(!b->grid->cellEditor());
        // The navigator's Submit posts the row that the focus change had left in Insert.
        b->clickButton(RecordNavigator::Submit);
        QCOMPARE(b->names(), QStringList{QStringLiteral("Zed")});
    }

    void badTextKeepsTheFocusWhenTheGridIsLeft()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->key(Qt::Key_Tab);
        // "ten" is typed into Ann's Rate cell and then the focus moves away, which forces the
        // conversion.
        b->type(QStringLiteral("ten"));
        b->other->setFocus();
        QCOMPARE(b->prompts.texts(),
                 QStringList{QStringLiteral("'ten' is not a valid floating point value")});
        // The focus is expected back inside the grid, with the bad text still in the editor and
        // the row still in Edit.
        QVERIFY(b->grid->hasFocusWithin());
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("ten"));
        QCOMPARE(b->table.state(), RecordTable::State::Edit);
    }

    // A menu or another window taking the focus does not leave the grid: the
    // new row and the typed text stay as they are.
    void focusElsewhereThanTheWindowKeepsTheRow_data()
    {
        // false activates a second top-level window, true opens a popup menu over the grid.
        QTest::addColumn<bool>("menu");
        QTest::newRow("another window") << false;
        QTest::newRow("a popup menu") << true;
    }
    void focusElsewhereThanTheWindowKeepsTheRow()
    {
        QFETCH(bool, menu);
        b->key(Qt::Key_Insert);
        b->key(Qt::Key_Tab);
        b->type(QStringLiteral("ten"));
        // Both the menu and the line edit are built in every run, so they have the same lifetime.
        // Only the one the row asks for is shown.
        QMenu popup;
        popup.addAction(QStringLiteral("Copy"));
        QLineEdit elsewhere;
        if (menu) {
            // The popup is placed over the grid in screen coordinates. Waiting for it to be
            // exposed lets it take the input before the checks run.
            popup.popup(b->grid->mapToGlobal(QPoint(20, 20)));
            QVERIFY(QTest::qWaitForWindowExposed(&popup));
        } else {
            elsewhere.show();
            QApplication::setActiveWindow(&elsewhere);
            QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
            elsewhere.setFocus();
            // The grid has really lost the focus here. Even so, the checks below expect no
            // conversion of "ten", so no prompt, the Insert state and the editor text all remain.
            QVERIFY(!b->grid->hasFocusWithin());
        }
        QVERIFY(b->prompts.asked.isEmpty());
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QVERIFY(b->grid->cellEditor());
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("ten"));
    }

    // ---- Binding ---------------------------------------------------------------------------

    void gridFollowsTheTablesCursor()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        b->addRow(QStringLiteral("Cid"), 30);
        // first() and last() on the table move the grid's current row to 0 and then 2 with no key
        // or click.
        b->table.first();
        QCOMPARE(b->grid->currentIndex().row(), 0);
        b->table.last();
        QCOMPARE(b->grid->currentIndex().row(), 2);
        // Clearing the index name switches the table to stored order. The cursor stays on Cid, and
        // the grid has to follow it to Cid's new row.
        b->table.setIndexName(QString()); // stored order: Ann, Bob, Cid as appended
        QCOMPARE(b->grid->currentIndex().row(), b->table.currentRow());
        QCOMPARE(b->grid->model()->index(b->table.currentRow(), 0).data().toString(),
                 QStringLiteral("Cid"));
    }

    void detachedGridShowsAndHearsNothing()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // Once unbound, the grid has no rows and no current cell.
        b->grid->setTable(nullptr);
        QCOMPARE(b->grid->table(), nullptr);
        QCOMPARE(b->grid->model()->rowCount(), 0);
        QVERIFY(!b->grid->currentIndex().isValid());

        int resets = 0;
        int changes = 0;
        // This object is the connection context. It is declared after the counters, so it is
        // destroyed first and the connections end before the counters do.
        QObject listening;
        connect(b->grid->model(), &QAbstractItemModel::modelReset, &listening, [&] { ++resets; });
        connect(b->grid->model(), &QAbstractItemModel::dataChanged, &listening, [&] { ++changes; });
        // A row is added and Ann's rate changed to 11 while the grid is detached. The model must
        // send neither a reset nor a data change.
        b->addRow(QStringLiteral("Cid"), 30);
        b->table.first();
        b->table.edit();
        b->table.setValue(QStringLiteral("Rate"), 11.0);
        b->table.submit();
        QCOMPARE(resets, 0);
        QCOMPARE(changes, 0);
        // Typing into the detached grid does nothing either.
        b->type(QStringLiteral("x"));
        QCOMPARE(b->table.state(), RecordTable::State::Browse);

        // The cursor is moved to the last row before rebinding. The grid has to pick that up: row
        // 2, which is Cid in name order.
        b->table.last();
        b->grid->setTable(&b->table);
        QCOMPARE(b->grid->model()->rowCount(), 3);
        QCOMPARE(b->grid->currentIndex().row(), 2);
        QCOMPARE(b->grid->model()->index(2, NameCol).data().toString(), QStringLiteral("Cid"));
        // The rate changed while detached shows as "11" once the grid is bound again.
        QCOMPARE(b->grid->model()->index(0, RateCol).data().toString(), QStringLiteral("11"));
    }

    void batchWalkWithSuspendedNotificationsDoesNotConfuseTheGrid()
    {
        // Four rows, all with rate 1. Only the number of rows matters here.
        for (const char* n : {"Ann", "Bob", "Cid", "Dan"})
            b->addRow(QString::fromLatin1(n), 1);
        // With updates suspended, the grid hears nothing while every row is removed from the first
        // one onward.
        b->table.suspendUpdates();
        b->table.first();
        while (!b->table.atEnd())
            b->table.removeCurrentRow();
        // Painting while the table is suspended reads no rows that are gone.
        b->grid->viewport()->grab();
        // After resuming, the grid shows no rows and no current cell.
        b->table.resumeUpdates();
        QCOMPARE(b->grid->model()->rowCount(), 0);
        QVERIFY(!b->grid->currentIndex().isValid());
    }

    void inactiveTableShowsNothing()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        // After close, the grid shows no rows. None of the keys below start a row or raise a
        // prompt, and the navigator's Insert button is disabled.
        b->table.close();
        QCOMPARE(b->grid->model()->rowCount(), 0);
        b->type(QStringLiteral("x"));
        b->key(Qt::Key_Insert);
        b->key(Qt::Key_Down);
        QVERIFY(b->prompts.asked.isEmpty());
        QCOMPARE(b->nav->buttonEnabled(RecordNavigator::Insert), false);
    }

    // ---- Navigator -------------------------------------------------------------------------

    void navigatorShowsItsButtonsWithHints()
    {
        // These are the four hints in button order: Insert, Delete, Submit, Revert.
        const QStringList hints = RecordNavigator::defaultHints();
        QCOMPARE(hints, (QStringList{"Add new record", "Delete record", "Save changes",
                                     "Cancel changes"}));
        // x is the running left edge. Each button must start where the previous one ended, and the
        // widths must add up to the navigator's 168 pixels.
        int x = 0;
        for (int i = 0; i < hints.size(); ++i) {
            QToolButton* button = b->nav->button(RecordNavigator::Button(i));
            QCOMPARE(button->toolTip(), hints[i]);
            // Reached with Tab, never taken by a mouse click (the grid keeps its row).
            QCOMPARE(button->focusPolicy(), Qt::TabFocus);
            QCOMPARE(button->accessibleName(), hints[i]);
            QVERIFY(button->isVisible());
            QVERIFY(!button->icon().isNull());
            // Each glyph draws something.
            QVERIFY2(hasInk(button->icon().pixmap(16, 16).toImage()), qPrintable(hints[i]));
            // The four share the navigator's 168 x 25 pixels side by side.
            QCOMPARE(button->geometry().left(), x);
            QCOMPARE(button->height(), 25);
            x += button->width();
        }
        QCOMPARE(x, 168);
    }

    void navigatorButtonsFollowTheTablesState()
    {
        using N = RecordNavigator;
        // Returns the enabled flags in the fixed order Insert, Delete, Submit, Revert.
        auto enabled = [&] {
            QList<bool> out;
            for (N::Button bt : {N::Insert, N::Delete, N::Submit, N::Revert})
                out << b->nav->button(bt)->isEnabled();
            return out;
        };
        QCOMPARE(enabled(), (QList<bool>{true, false, false, false})); // empty, browsing
        b->addRow(QStringLiteral("Ann"), 10);
        // A stored row enables Delete. Typing then switches to Submit and Revert only, and Escape
        // switches back.
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
        b->type(QStringLiteral("B"));
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true})); // editing
        b->key(Qt::Key_Escape);
        QCOMPARE(enabled(), (QList<bool>{true, true, false, false}));
        b->clickButton(N::Insert);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QCOMPARE(enabled(), (QList<bool>{false, false, true, true}));
        // Both widgets are unbound. With no table, every button is expected to be disabled.
        b->grid->setTable(nullptr);
        b->nav->setTable(nullptr);
        QCOMPARE(enabled(), (QList<bool>{false, false, false, false}));
    }

    void navigatorPostTakesTheTypedTextAndKeepsTheFocus()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->type(QStringLiteral("Zoe"));
        // The focus is inside the grid, on the editor holding "Zoe". The buttons have a Tab-only
        // focus policy, so the click must leave the focus where it is.
        QWidget* before = QApplication::focusWidget();
        b->clickButton(RecordNavigator::Submit);
        QCOMPARE(QApplication::focusWidget(), before);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->names(), QStringList{QStringLiteral("Zoe")});
    }

    void navigatorPostShowsItsFailure()
    {
        // Insert and then Submit with nothing typed: the post fails on the empty Name with an
        // error prompt, and the row stays in Insert.
        b->clickButton(RecordNavigator::Insert);
        b->clickButton(RecordNavigator::Submit);
        QCOMPARE(b->prompts.asked.size(), 1);
        QCOMPARE(b->prompts.asked[0].kind, Prompts::Kind::Error);
        QCOMPARE(b->prompts.asked[0].text, QStringLiteral("Field 'Name' must have a value"));
        QCOMPARE(b->table.state(), RecordTable::State::Insert);

        // Bad typed text stops the post before the table sees it.
        b->key(Qt::Key_Tab);
        b->type(QStringLiteral("x1"));
        b->clickButton(RecordNavigator::Submit);
        QCOMPARE(b->prompts.asked.size(), 2);
        QCOMPARE(b->prompts.asked[1].text,
                 QStringLiteral("'x1' is not a valid floating point value"));
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
    }

    void navigatorCancelDropsTheRowAndTheTypedText()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        b->type(QStringLiteral("Zoe"));
        // Revert drops both the typed "Zoe" and the Edit state, and closes the editor.
        b->clickButton(RecordNavigator::Revert);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QVERIFY(!b->grid->cellEditor());
        QCOMPARE(b->names(), QStringList{QStringLiteral("Ann")});
    }

    // The navigator needs no grid of its own window: typed text reaches the
    // table from any grid bound to it, and refused text stops the command.
    void navigatorOfAnotherWindowTakesTheTypedText()
    {
        b->addRow(QStringLiteral("Ann"), 10);
        QWidget elsewhere;
        // nav is declared after its parent, so it is destroyed first and leaves its parent's child
        // list before the parent goes. click() triggers the button without a mouse, because the
        // other window is never shown.
        RecordNavigator nav(b->prompts, &elsewhere);
        nav.setTable(&b->table);
        b->key(Qt::Key_Tab);
        b->type(QStringLiteral("x1"));
        nav.click(RecordNavigator::Submit);
        QCOMPARE(b->prompts.texts(),
                 QStringList{QStringLiteral("'x1' is not a valid floating point value")});
        QCOMPARE(b->table.state(), RecordTable::State::Edit);
        QCOMPARE(b->grid->cellEditor()->text(), QStringLiteral("x1"));

        // After the refused Submit, the grid's editor still holds "x1". The corrected "12" is
        // typed over it and goes through the same remote Submit.
        b->grid->cellEditor()->selectAll();
        b->type(QStringLiteral("12"));
        nav.click(RecordNavigator::Submit);
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->rateOf(QStringLiteral("Ann")), 12.0);
        QCOMPARE(b->prompts.asked.size(), 1);
    }

    void navigatorDeleteAsksFirst_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("rowsAfter");
        QTest::newRow("ok deletes") << int(Prompts::Ok) << 1;
        QTest::newRow("cancel keeps") << int(Prompts::Cancel) << 2;
    }
    void navigatorDeleteAsksFirst()
    {
        QFETCH(int, answer);
        QFETCH(int, rowsAfter);
        b->addRow(QStringLiteral("Ann"), 10);
        b->addRow(QStringLiteral("Bob"), 20);
        // The answer is queued before the click, because the confirmation is asked while the
        // Delete button is handled.
        b->prompts.answers << Prompts::Button(answer);
        b->clickButton(RecordNavigator::Delete);
        QCOMPARE(b->prompts.texts(), QStringList{QStringLiteral("Delete record?")});
        QCOMPARE(b->prompts.asked[0].buttons, int(Prompts::Ok | Prompts::Cancel));
        QCOMPARE(b->table.rowCount(), rowsAfter);
    }

    void navigatorInsertPutsTheNewRowInTheGrid()
    {
        b->addRow(QStringLiteral("Bob"), 20);
        // Sets a default on every new row and puts the focus back on the grid. The focus first
        // goes to the other control, so only this handler can return it to the grid.
        QObject::connect(&b->table, &RecordTable::rowStarted, b->grid, [&] {
            b->table.setValue(QStringLiteral("Checked"), true);
            b->grid->setFocus();
        });
        b->other->setFocus();
        b->clickButton(RecordNavigator::Insert);
        QCOMPARE(b->table.state(), RecordTable::State::Insert);
        QVERIFY(b->grid->hasFocusWithin());
        QCOMPARE(b->grid->currentIndex().row(), b->table.currentRow());
        QCOMPARE(b->grid->model()->index(b->table.currentRow(), PresentCol).data(Qt::CheckStateRole),
                 QVariant(int(Qt::Checked)));
        // The default from the new-row handler does not make the row "touched".
        b->other->setFocus();
        QCOMPARE(b->table.state(), RecordTable::State::Browse);
        QCOMPARE(b->table.rowCount(), 1);
    }

    // ---- The agenda meter's table ---------------------------------------------------------

    void agendaTableHoldsTheRunByColumnAndRow()
    {
        AgendaRunModel m;
        QTableView view;
        // setUp binds the view to the model. One item is padded to seven rows of five columns.
        AgendaRunView::setUp(view, m);
        m.setItems({item(QStringLiteral("Welcome"), 10, 90, 12.5, 75)}, 2);
        QCOMPARE(m.rowCount(), 7);
        QCOMPARE(m.columnCount(), 5);
        const QString cost = QStringLiteral("12") + QLocale().decimalPoint() + QStringLiteral("50");
        // 10 budget minutes read "10", 90 actual seconds read as 00:01:30 (1 minute 30 seconds),
        // and the budget cost reads "75". With a second argument of 2, the actual cost 12.5 shows
        // two decimals in the locale's separator.
        QCOMPARE(cellTexts(m, 0), (QStringList{"Welcome", "10", "00:01:30", "75", cost}));
        QCOMPARE(cellTexts(m, 6), QStringList(5, QString()));
        // Out of range reads empty and writes nothing.
        QCOMPARE(m.index(0, 5).data().toString(), QString());
        QCOMPARE(m.index(7, 0).data().toString(), QString());
        // Row 6 is padding and row 7 is out of range. Neither write changes a cell or the item
        // count.
        m.setActualTime(6, 60);
        m.setActualCost(7, 1);
        QCOMPARE(cellTexts(m, 6), QStringList(5, QString()));
        QCOMPARE(m.itemCount(), 1);
        // A run of more items than seven has a row for each; a shorter one is
        // padded again, and the rows it no longer has are empty.
        QVector<AgendaRunModel::Item> nine(9, item(QStringLiteral("Nine"), 5, 0, 0, 0));
        m.setItems(nine, 2);
        QCOMPARE(m.rowCount(), 9);
        QCOMPARE(cellTexts(m, 8).first(), QStringLiteral("Nine"));
        // Back to one item with a second argument of 0: seven rows again, and the actual cost 12.5
        // shows with no decimals as "13".
        m.setItems({item(QStringLiteral("Welcome"), 10, 90, 12.5, 75)}, 0);
        QCOMPARE(m.rowCount(), 7);
        QCOMPARE(cellTexts(m, 6), QStringList(5, QString()));
        QCOMPARE(cellTexts(m, 0), (QStringList{"Welcome", "10", "00:01:30", "75", "13"}));
        QCOMPARE(view.focusPolicy(), Qt::NoFocus);
    }

    void agendaTableTotalsAddWhatTheCellsShow()
    {
        AgendaRunModel m;
        // Three items, shown with 2 decimals. The costs 0.125, 0.125 and -0.001 show as 0.13, 0.13
        // and 0.
        m.setItems({item(QString(), 0, 61, 0.125, 0), item(QString(), 0, INT_MIN, 0.125, 0),
                    item(QString(), 0, 3600, -0.001, 0)},
                   2);
        // 0.13 + 0.13 + 0 as shown, not 0.249; INT_MIN seconds show as -INT_MAX.
        QCOMPARE(m.totalShownCost(), 0.13 + 0.13);
        // Seconds are summed as qint64, so INT_MAX mixed with the other values cannot overflow
        // int: 61 - 2147483647 + 3600 = -2147479986.
        QCOMPARE(m.totalShownSeconds(), 61 - qint64(INT_MAX) + 3600);
        QCOMPARE(m.shownSeconds(2), 3600);
        // Rows past the three items are padding and read as 0 seconds.
        QCOMPARE(m.shownSeconds(3), 0); // a padding row
    }

    void agendaTableSizeFollowsItsColumnsAndRows()
    {
        AgendaRunModel m;
        QTableView view;
        AgendaRunView::setUp(view, m);
        view.verticalHeader()->setDefaultSectionSize(40);
        // 397 + 4 x 120 = 877 pixels of columns, and seven rows of 40 give 280. The view is one
        // pixel larger each way.
        const int widths[] = {397, 120, 120, 120, 120};
        for (int c = 0; c < 5; ++c)
            view.setColumnWidth(c, widths[c]);
        view.resize(878, 281);
        QCOMPARE(QSize(view.horizontalHeader()->length(), view.verticalHeader()->length()),
                 QSize(877, 280));
        // Cell (2, 1) starts after column 0 at x 397 and after two rows at y 2 x 40 = 80.
        QCOMPARE(view.visualRect(m.index(2, 1)), QRect(397, 80, 120, 40));
        QCOMPARE(view.indexAt(QPoint(400, 85)), m.index(2, 1));
        // y 285 is below the 280 pixels of rows and x 880 is right of the 877 pixels of columns,
        // so neither point hits a cell.
        QVERIFY(!view.indexAt(QPoint(10, 285)).isValid());
        QVERIFY(!view.indexAt(QPoint(880, 5)).isValid());
    }

    void agendaTableClickReportsTheClickedCell()
    {
        QWidget host;
        AgendaRunModel m;
        auto* view = new QTableView(&host);
        AgendaRunView::setUp(*view, m);
        view->verticalHeader()->setDefaultSectionSize(40);
        for (int c = 0; c < 5; ++c)
            view->setColumnWidth(c, 120);
        // The five 120-pixel columns take 600 pixels, and seven 40-pixel rows take 280. The host
        // is shown because the clicks need a visible viewport.
        view->setGeometry(0, 0, 601, 281);
        host.resize(600, 400);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));

        QList<QPoint> seen;
        connect(view, &QTableView::clicked, &host, [&](const QModelIndex& index) {
            // The view has made the cell current before it tells of the click.
            QCOMPARE(view->currentIndex(), index);
            seen << QPoint(index.column(), index.row());
        });
        // The centre of cell (4, 3) lies at x 360 to 480 and y 160 to 200. The handler records it
        // as QPoint(column, row), which gives (3, 4).
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(m.index(4, 3)).center());
        QCOMPARE(seen, QList<QPoint>{QPoint(3, 4)});
        // The selection is the meter's: a click does not move it by itself.
        QVERIFY(view->selectionModel()->selectedIndexes().isEmpty());

        // Below the last row there is no cell: the current cell stays, and no
        // click is reported (the meter's clock stays as it is).
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(30, 7 * 40));
        QCOMPARE(seen, QList<QPoint>{QPoint(3, 4)});
        QCOMPARE(view->currentIndex(), m.index(4, 3));
        // The table takes no focus from its window.
        QVERIFY(!view->hasFocus() && !view->viewport()->hasFocus());
    }

    void agendaTableClickMovesTheMetersClock()
    {
        // The whole application is started, so the meter gets its table from a real meeting
        // agenda.
        AppFixture f;
        MainWindow& w = f.start();
        // Three agenda items are added, so the meter's seven-row table has items in rows 0 to 2
        // and padding in rows 3 to 6.
        for (int i = 1; i <= 3; ++i)
            addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), 10});
        // The box is ticked before the meter starts. activateMeter must succeed before any click
        // is sent to it.
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        w.startAgendaMeter();
        AgendaMeterWindow& meter = *w.agendaMeter();
        QVERIFY(activateMeter(meter));
        QCOMPARE(meter.currentItem, 0);
        // A click on row 2 moves the meter to item 2, selects that row alone and makes column 0 of
        // it current.
        clickAgendaRow(meter, 2);
        QCOMPARE(meter.currentItem, 2);
        QCOMPARE(agendaSelectedRows(meter), QList<int>{2});
        QCOMPARE(meter.agendaView->currentIndex(), meter.agendaRun->index(2, 0));
        // An empty row that pads the table keeps the clock on its item.
        clickAgendaRow(meter, 5);
        QCOMPARE(meter.currentItem, 2);
        QCOMPARE(agendaSelectedRows(meter), QList<int>{2});
        // The padding click leaves the timer running as well as the item.
        QVERIFY(meter.timerOn());
        // Closing the meter ends its timer before the fixture is torn down.
        meter.close();
    }

    void agendaTableCurrentCellAndSelection()
    {
        AgendaRunModel m;
        QTableView view;
        AgendaRunView::setUp(view, m);
        // Nine default items give nine rows. Row 8 exists only because of them.
        m.setItems(QVector<AgendaRunModel::Item>(9), 2);
        // ClearAndSelect with Rows makes each call select only the whole row it points at.
        view.selectionModel()->setCurrentIndex(m.index(3, 0), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        QCOMPARE(view.currentIndex().row(), 3);
        view.selectionModel()->setCurrentIndex(m.index(8, 0), QItemSelectionModel::ClearAndSelect |
                                                                  QItemSelectionModel::Rows);
        QCOMPARE(view.currentIndex().row(), 8);
        QCOMPARE(view.selectionModel()->selectedRows(), QModelIndexList{m.index(8, 0)});
        // A shorter run: the current cell stays within the rows.
        m.setItems(QVector<AgendaRunModel::Item>(2), 2);
        QCOMPARE(m.rowCount(), 7);
        QVERIFY(view.currentIndex().isValid());
        QVERIFY(view.currentIndex().row() < 7);
        QVERIFY(view.selectionModel()->selectedRows().isEmpty());
    }

    void agendaTableDrawsColumnsAndTheSelectedRow()
    {
        AgendaRunModel m;
        QTableView view;
        AgendaRunView::setUp(view, m);
        // Five 100-pixel columns and seven 30-pixel rows give 500 x 210. The view is one pixel
        // larger each way.
        view.verticalHeader()->setDefaultSectionSize(30);
        for (int c = 0; c < 5; ++c)
            view.setColumnWidth(c, 100);
        view.resize(501, 211);
        m.setItems({item(QStringLiteral("WWW"), 10, 90, 1.5, 20),
                    item(QStringLiteral("Second"), 10, 0, 0, 20)},
                   2);
        // Item 0 has its actual time at 601 seconds, one past its 10 x 60 = 600 budget. Row 1 is
        // selected afterwards.
        m.showWarning(0, 10 * 60 + 1, true); // over its 10 minutes
        view.selectionModel()->select(m.index(1, 0), QItemSelectionModel::ClearAndSelect |
                                                         QItemSelectionModel::Rows);
        QImage img = view.viewport()->grab().toImage();
        const QColor navy(0, 0, 128);
        // Grid lines one pixel wide in navy, the table's left and top edges too.
        QCOMPARE(img.pixelColor(99, 15), navy);
        QCOMPARE(img.pixelColor(150, 29), navy);
        QCOMPARE(img.pixelColor(0, 75), navy);
        QCOMPARE(img.pixelColor(150, 0), navy);
        QCOMPARE(img.pixelColor(150, 28).rgb() == navy.rgb(), false);
        // The column's background, and the selected row tinted differently and
        // framed in the highlight colour.
        QCOMPARE(img.pixelColor(105, 5), QColor(232, 244, 255));
        QVERIFY(img.pixelColor(105, 36) != QColor(232, 244, 255));
        QVERIFY(img.pixelColor(5, 50) != QColor(Qt::white));
        // y 30 is the first pixel of the selected row, where its frame is drawn.
        QCOMPARE(img.pixelColor(50, 30),
                 view.palette().color(QPalette::Active, QPalette::Highlight));
        // The warning's own colours, kept in the selected row.
        QCOMPARE(img.pixelColor(205, 5), BudgetWarning::overBackground());
        // 8 x 60 = 480 seconds is 80 % of 600. The near-budget background must show in row 1 even
        // though that row is selected.
        m.showWarning(1, 8 * 60, true); // 80 % of its 10 minutes
        img = view.viewport()->grab().toImage();
        QCOMPARE(img.pixelColor(205, 45), BudgetWarning::nearBackground());
        // Red text somewhere in the centred cell of the actual time.
        m.showWarning(0, 10 * 60 + 1, false); // warnings off
        img = view.viewport()->grab().toImage();
        bool red = false;
        // The scan covers x 201 to 298 and y 1 to 27, inside column 2 of row 0 and clear of its
        // grid lines at x 299 and y 29. The loose thresholds accept the anti-aliased edges of red
        // text.
        for (int x = 201; x < 299 && !red; ++x)
            for (int y = 1; y < 28 && !red; ++y) {
                const QColor c = img.pixelColor(x, y);
                red = c.red() > 180 && c.green() < 90 && c.blue() < 90;
            }
        QVERIFY(red);
    }

    void agendaTableScrollsRowsThatDoNotFit()
    {
        QWidget host;
        AgendaRunModel m;
        auto* view = new QTableView(&host);
        AgendaRunView::setUp(*view, m);
        view->verticalHeader()->setDefaultSectionSize(40);
        for (int c = 0; c < 5; ++c)
            view->setColumnWidth(c, 120);
        // The columns take 600 pixels of the 618, leaving room for the scroll bar. Ten rows of 40
        // (400 pixels) do not fit in 281.
        view->setGeometry(0, 0, 618, 281);
        m.setItems(QVector<AgendaRunModel::Item>(10), 2);
        host.resize(700, 300);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QApplication::processEvents();
        QScrollBar* bar = view->verticalScrollBar();
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->width(), AgendaRunView::ScrollBarWidth);
        // The viewport is narrower than the view by the scroll bar's width.
        QCOMPARE(view->viewport()->width(), 618 - AgendaRunView::ScrollBarWidth);
        QCOMPARE(bar->focusPolicy(), Qt::NoFocus);
        // NoUpdate makes row 9 current without selecting it. The view then scrolls it into sight,
        // so the bar moves off 0.
        view->selectionModel()->setCurrentIndex(m.index(9, 0), QItemSelectionModel::NoUpdate);
        QVERIFY(bar->value() > 0);
        int clicked = -1;
        connect(view, &QTableView::clicked, &host,
                [&](const QModelIndex& index) { clicked = index.row(); });
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(m.index(9, 0)).center());
        QCOMPARE(clicked, 9);
        // Seven rows of 40 take 280 pixels, which fit in the 281-pixel height, so the scroll bar
        // is no longer needed.
        m.setItems(QVector<AgendaRunModel::Item>(7), 2);
        // The view lays out again on its next turn of the event loop.
        QTRY_VERIFY(!bar->isVisible());
    }
};

// QTEST_MAIN creates the QApplication that the widget tests need. The .moc include is required
// because the Q_OBJECT test class lives in this .cpp file.
QTEST_MAIN(TestGrids)
#include "tst_grids.moc"
