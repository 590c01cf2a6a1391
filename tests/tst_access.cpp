// Keyboard and screen-reader access: the ways out of the grids, Space on a
// "Present" box, mnemonics, the focus order, the navigator's buttons, and what
// the accessibility tree tells a screen reader about every window.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaRunModel.h"
#include "attendees/SalaryDialog.h"
#include "history/HistoryWindow.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Colours.h"
#include "records/RecordGrid.h"
#include "records/RecordNavigator.h"
#include "records/RecordTable.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace
{

// Qt keeps the interface it returns, so callers here do not delete it; the heading cells in
// agendaMeterGridIsATable are the one exception.
QAccessibleInterface* acc(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

bool within(const QWidget* w, const QWidget* container)
{
    // True when w is the container itself or any widget inside it, so focus on a control's inner
    // child still counts; false when w is null.
    return w && (w == container || container->isAncestorOf(w));
}

// The labels that name a control for a screen reader.
QList<QObject*> labelledBy(QObject* o)
{
    QList<QObject*> out;
    // Each Label relation pairs an interface with its relation, and its first member is the object
    // on the label's side.
    const auto relations = acc(o)->relations(QAccessible::Label);
    for (const auto& r : relations)
        out << r.first->object();
    return out;
}

QPalette darkPalette()
{
    // Dark window and base colours with white text and a blue highlight; the two dark-desktop
    // tests install it for the whole application before they build the fixture.
    QPalette p;
    const QColor window(53, 53, 53);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Base, QColor(35, 35, 35));
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::Button, window);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Highlight, QColor(42, 130, 218));
    p.setColor(QPalette::HighlightedText, Qt::black);
    return p;
}

// The contrast of a text in a picture: its most frequent colour is what is
// behind the text, and the text's own colour is the pixel farthest from it.
double pictureContrast(const QImage& picture)
{
    // Converted to RGB32 so that every pixel is one opaque QRgb key, whatever format the grab
    // produced.
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            ++counts[img.pixel(x, y)];
    // most starts at -1, so even a one-pixel picture picks a background; on a tie the colour met
    // first in the hash's order is kept, because the test is strict.
    QRgb background = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    // Starts at 1, so a picture of a single colour measures 1 and fails both the 3:1 and the 4.5:1
    // checks.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Colours::contrast(QColor(it.key()), QColor(background)));
    return best;
}

} // namespace

class AccessTest : public QObject
{
    Q_OBJECT

private:
    // Starts the fixture's program and fills it with two attendees and two agenda items, with
    // values in field order. Ann is present and Bob absent, which presentCellsAreCheckBoxes relies
    // on.
    MainWindow& started(AppFixture& f)
    {
        MainWindow& w = f.start();
        w.activateWindow();
        // Keyboard checks need the window active. If it never becomes active the test only warns
        // and goes on.
        if (!QTest::qWaitForWindowActive(&w))
            qWarning("main window not active");
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 10.0, true});
        addRow(w.meeting().attendees(), {QStringLiteral("Bob"), 20.0, false});
        addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 10, 0, 0.0});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Budget"), 20, 0, 0.0});
        // Moves back to the first attendee, so every test starts on Ann's row.
        w.meeting().attendees().first();
        // Forgets the boxes raised while the rows were added, so later checks on asked and errors
        // see only the test's own.
        f.prompts.clear();
        return w;
    }

private slots:
    // Fixes the locale for the whole run, so formatted figures match the strings the tests
    // compare.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // ---- Keyboard -------------------------------------------------------------------------

    void ctrlTabLeavesTheGrid_data()
    {
        // Each data row chooses the page, whether a cell editor is open first, and whether
        // Ctrl+Tab goes forward or backward.
        QTest::addColumn<bool>("agenda");
        QTest::addColumn<bool>("withEditor");
        QTest::addColumn<bool>("forward");
        QTest::newRow("attendees, forward") << false << false << true;
        QTest::newRow("attendees, from the cell editor") << false << true << true;
        QTest::newRow("attendees, backward") << false << false << false;
        QTest::newRow("agenda, forward") << true << false << true;
        QTest::newRow("agenda, from the cell editor, backward") << true << true << false;
    }

    // Tab moves between the columns; Ctrl+Tab and Ctrl+Shift+Tab leave the
    // grid for the next or previous control, and the page stays.
    void ctrlTabLeavesTheGrid()
    {
        QFETCH(bool, agenda);
        QFETCH(bool, withEditor);
        QFETCH(bool, forward);
        AppFixture f;
        MainWindow& w = started(f);
        // The page, its grid and its navigator are all found by object path on the page this row
        // chooses.
        QWidget* page = agenda ? static_cast<QWidget*>(Find::widget<AgendaPage>(w, "agendaPage")) : Find::widget<AttendeesPage>(w, "attendeesPage");
        RecordGrid* grid = agenda ? Find::widget<RecordGrid>(w, "agendaPage/grid") : Find::widget<RecordGrid>(w, "attendeesPage/grid");
        RecordNavigator* nav = agenda ? Find::widget<RecordNavigator>(w, "agendaPage/navigator") : Find::widget<RecordNavigator>(w, "attendeesPage/navigator");
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(page);
        grid->setFocus();
        QVERIFY(grid->hasFocusWithin());

        // A plain Tab has to stay inside the grid and move the current column to 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(grid->currentColumn(), 1);
        QVERIFY(grid->hasFocusWithin());
        if (withEditor) {
            // F2 opens the cell editor, so the Ctrl+Tab below starts inside the editor and not on
            // the grid itself.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
            QVERIFY(grid->cellEditor());
        }
        // Sent to whatever holds the focus, which is the editor when one is open.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                        forward ? Qt::ControlModifier : Qt::ControlModifier | Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        QVERIFY(now);
        // If focus is still in the grid, the failure message gives the class of the widget that
        // has it.
        QVERIFY2(!grid->hasFocusWithin(), now->metaObject()->className());
        QCOMPARE(Find::widget<QTabWidget>(w, "pages")->currentWidget(), page);
        // Leaving the grid must also close any open editor.
        QVERIFY(!grid->cellEditor());
        // Only the forward direction has a fixed target, the navigator's Insert button; going
        // backward only has to leave the grid.
        if (forward)
            QCOMPARE(now, static_cast<QWidget*>(nav->button(RecordNavigator::Insert)));
        // Ctrl+PageDown still switches the page.
        QTest::keyClick(now, Qt::Key_PageDown, Qt::ControlModifier);
        QVERIFY(Find::widget<QTabWidget>(w, "pages")->currentWidget() != page);
        // Nothing in the whole sequence may show an error box.
        QVERIFY(f.prompts.errors().isEmpty());
    }

    void focusOrderFollowsTheEye()
    {
        AppFixture f;
        MainWindow& w = started(f);
        QWidget* insert = Find::widget<RecordNavigator>(w, "attendeesPage/navigator")->button(RecordNavigator::Insert);
        // TabFocusReason makes the focus look as if it had been reached with Tab, the way the next
        // keys travel.
        insert->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), insert);
        // In browse mode, Post and Cancel are disabled and skipped.
        const QList<QWidget*> expected = {
            Find::widget<RecordNavigator>(w, "attendeesPage/navigator")->button(RecordNavigator::Delete),
            Find::widget<QPushButton>(w, "attendeesPage/selectAllButton"),
            Find::widget<QPushButton>(w, "attendeesPage/clearAllButton"),
            Find::widget<QPushButton>(w, "attendeesPage/resetButton"),
            Find::widget<QComboBox>(w, "attendeesPage/currencyBox"),
            Find::widget<QPushButton>(w, "attendeesPage/helpButton"),
            Find::widget<QPushButton>(w, "attendeesPage/exitButton"),
            Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox"),
            Find::widget<QPushButton>(w, "attendeesPage/startButton")};
        // Each Tab has to land on the next expected control or inside it, in this order. The
        // control's name is given as the failure message.
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(within(QApplication::focusWidget(), next), qPrintable(next->objectName()));
        }
        // And back from the navigator into the grid.
        insert->setFocus(Qt::TabFocusReason);
        // Shift+Backtab from Insert has to go back into the grid, which comes before the
        // navigator.
        QTest::keyClick(insert, Qt::Key_Backtab, Qt::ShiftModifier);
        QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->hasFocusWithin());
    }

    void navigatorButtonsWorkFromTheKeyboard()
    {
        AppFixture f;
        MainWindow& w = started(f);
        const int before = w.meeting().attendees().rowCount();
        QToolButton* insert = Find::widget<RecordNavigator>(w, "attendeesPage/navigator")->button(RecordNavigator::Insert);
        insert->setFocus(Qt::TabFocusReason);
        // Space on the focused tool button presses it, and the table then enters insert mode.
        QTest::keyClick(insert, Qt::Key_Space);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
        QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->hasFocusWithin()); // the new row takes the focus
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zoe"));

        QToolButton* post = Find::widget<RecordNavigator>(w, "attendeesPage/navigator")->button(RecordNavigator::Submit);
        post->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(post));
        // Return on the focused Post button posts the typed row: the state goes back to browse and
        // there is one more row than before.
        QTest::keyClick(post, Qt::Key_Return);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
        QCOMPARE(w.meeting().attendees().rowCount(), before + 1);
        QVERIFY(f.prompts.errors().isEmpty());

        // A mouse click leaves the focus where it was.
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
        // The same Insert button, clicked with the mouse while the grid has focus, still starts an
        // insert.
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
        QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->hasFocusWithin());
    }

    void everyButtonHasAMnemonic()
    {
        AppFixture f;
        MainWindow& w = started(f);
        for (QWidget* page :
             {static_cast<QWidget*>(Find::widget<AttendeesPage>(w, "attendeesPage")), static_cast<QWidget*>(Find::widget<AgendaPage>(w, "agendaPage"))}) {
            // Built anew for each page, so a letter only has to be unique within its own page, and
            // both pages may share letters.
            QSet<QKeySequence> seen;
            // The page's own buttons (the navigators' picture buttons, inside
            // the navigators, are reached with Tab and read by their hints).
            const auto buttons = page->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly);
            // At least four direct buttons are required, so a page found wrongly or left empty
            // cannot pass with nothing to check.
            QVERIFY(buttons.size() >= 4);
            for (QAbstractButton* b : buttons) {
                // The mnemonic is Alt plus the letter after the ampersand in the caption; the
                // result is empty when the caption has none.
                const QKeySequence m = QKeySequence::mnemonic(b->text());
                QVERIFY2(!m.isEmpty(), qPrintable(b->text()));
                QVERIFY2(!seen.contains(m), qPrintable(b->text()));
                seen.insert(m);
            }
        }
        // The words stay the captions' own.
        QCOMPARE(Find::widget<QPushButton>(w, "attendeesPage/startButton")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Start"));
        // With the ampersands removed, the caption has to read as the plain words, so adding a
        // mnemonic never changes the text.
        QCOMPARE(Find::widget<QPushButton>(w, "attendeesPage/selectAllButton")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Select All"));
        QCOMPARE(Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Use Agenda"));
        QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/currencyCaption")->text().remove(QLatin1Char('&')),
                 QStringLiteral("Currency symbol"));
    }

    // Alt+letter presses its control (the click follows as the button is
    // seen to come up again).
    void mnemonicsReachTheirControls()
    {
        AppFixture f;
        MainWindow& w = started(f);
        const QList<QPair<Qt::Key, QAbstractButton*>> attendees = {
            {Qt::Key_S, Find::widget<QPushButton>(w, "attendeesPage/startButton")},
            {Qt::Key_A, Find::widget<QPushButton>(w, "attendeesPage/selectAllButton")},
            {Qt::Key_C, Find::widget<QPushButton>(w, "attendeesPage/clearAllButton")},
            {Qt::Key_R, Find::widget<QPushButton>(w, "attendeesPage/resetButton")},
            {Qt::Key_L, Find::widget<QPushButton>(w, "attendeesPage/helpButton")},
            {Qt::Key_X, Find::widget<QPushButton>(w, "attendeesPage/exitButton")},
            {Qt::Key_U, Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")}};
        // Focus goes back to the grid before each key, so every mnemonic is tried from the same
        // place.
        for (const auto& [key, button] : attendees) {
            Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
            QVERIFY(!button->isDown());
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QVERIFY2(button->isDown(), qPrintable(button->text()));
            // setDown(false) raises the button without emitting clicked, so actions such as Start,
            // Reset or Exit never actually run.
            button->setDown(false);
        }
        // The buddy of "Currency symbol" is the currency box.
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
        // Y is the caption's letter; a label passes the focus on to its buddy instead of being
        // pressed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::AltModifier);
        QVERIFY(within(QApplication::focusWidget(), Find::widget<QComboBox>(w, "attendeesPage/currencyBox")));

        // On the agenda page the same letters reach that page's buttons.
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AgendaPage>(w, "agendaPage"));
        // The same letters as on the attendees page, now with the agenda page current; each has to
        // press this page's own button.
        const QList<QPair<Qt::Key, QAbstractButton*>> agenda = {
            {Qt::Key_S, Find::widget<QPushButton>(w, "agendaPage/startButton")},
            {Qt::Key_C, Find::widget<QPushButton>(w, "agendaPage/clearAgendaButton")},
            {Qt::Key_R, Find::widget<QPushButton>(w, "agendaPage/resetButton")},
            {Qt::Key_L, Find::widget<QPushButton>(w, "agendaPage/helpButton")}};
        for (const auto& [key, button] : agenda) {
            Find::widget<RecordGrid>(w, "agendaPage/grid")->setFocus();
            QVERIFY(!button->isDown());
            QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
            QVERIFY2(button->isDown(), qPrintable(button->text()));
            button->setDown(false);
        }
        // The buttons were only pressed and then released by hand, so no box of any kind may have
        // been shown.
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // ---- What a screen reader reads -------------------------------------------------------

    void controlsHaveNames()
    {
        AppFixture f;
        MainWindow& w = started(f);
        // Each grid is read by the name of its table, not by a generic widget name.
        QCOMPARE(acc(Find::widget<RecordGrid>(w, "attendeesPage/grid"))->text(QAccessible::Name), QStringLiteral("Attendees"));
        QCOMPARE(acc(Find::widget<RecordGrid>(w, "agendaPage/grid"))->text(QAccessible::Name), QStringLiteral("Agenda"));
        // The navigator's default hints, indexed by the button enum, have to be the buttons'
        // screen-reader names.
        const QStringList hints = RecordNavigator::defaultHints();
        for (RecordNavigator* nav : {Find::widget<RecordNavigator>(w, "attendeesPage/navigator"), Find::widget<RecordNavigator>(w, "agendaPage/navigator")})
            for (auto b : {RecordNavigator::Insert, RecordNavigator::Delete, RecordNavigator::Submit,
                           RecordNavigator::Revert}) {
                QAccessibleInterface* i = acc(nav->button(b));
                QCOMPARE(i->text(QAccessible::Name), hints[int(b)]);
                // Either button role is accepted.
                QVERIFY(i->role() == QAccessible::Button || i->role() == QAccessible::PushButton);
            }

        QAccessibleInterface* logo = acc(Find::widget<QLabel>(w, "logo"));
        // The logo reads as a link with a descriptive name. Pressing it through its accessibility
        // action has to hand exactly one address to the recording shell.
        QCOMPARE(logo->role(), QAccessible::Link);
        QCOMPARE(logo->text(QAccessible::Name), QStringLiteral("Corvalo web site"));
        logo->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(f.shell.urls.size(), 1);

        // Each value label and the currency box must be tied to its caption by a Label relation,
        // for both pages.
        QVERIFY(
            labelledBy(Find::widget<QComboBox>(w, "attendeesPage/currencyBox")).contains(Find::widget<QLabel>(w, "attendeesPage/currencyCaption")));
        QVERIFY(labelledBy(Find::widget<QLabel>(w, "attendeesPage/timeValue"))
                    .contains(Find::widget<QLabel>(w, "attendeesPage/timeCaption")));
        QVERIFY(labelledBy(Find::widget<QLabel>(w, "attendeesPage/costValue"))
                    .contains(Find::widget<QLabel>(w, "attendeesPage/costCaption")));
        QVERIFY(labelledBy(Find::widget<QLabel>(w, "agendaPage/timeValue"))
                    .contains(Find::widget<QLabel>(w, "agendaPage/timeCaption")));
        QVERIFY(labelledBy(Find::widget<QLabel>(w, "agendaPage/costValue"))
                    .contains(Find::widget<QLabel>(w, "agendaPage/costCaption")));
    }

    // The salary dialog's figure reads as itself, named by its caption, at
    // every change. Like the main window's totals it has no name of its own
    // over a figure, so Qt tells a screen reader of each new figure.
    void salaryFigureIsRead()
    {
        AppFixture f;
        MainWindow& w = started(f);
        Find::action(w, "salaryAction")->trigger();
        // The dialog is found among the main window's children once the action has run.
        auto* d = w.findChild<SalaryDialog*>();
        QVERIFY(d);
        QLabel* figure = d->hourlyCostLabel;
        QVERIFY(labelledBy(figure).contains(d->hourlyCostCaption));
        QCOMPARE(d->hourlyCostCaption->text(), QStringLiteral("Hourly cost:"));
        // The main window's cost label has no explicit accessible name, so its shown text is what
        // gets read.
        QVERIFY(Find::widget<QLabel>(w, "attendeesPage/costValue")->accessibleName().isEmpty());
        // reads checks the name a reader gets, and also that an explicit accessible name is set
        // exactly when the label shows "-".
        auto reads = [figure](const QString& words) {
            // Words of its own only where the text is no figure.
            return acc(figure)->text(QAccessible::Name) == words &&
                   figure->accessibleName().isEmpty() == (figure->text() != QLatin1String("-"));
        };
        QVERIFY(reads(QStringLiteral("no figure")));
        // With the dialog's default period and hours, a salary of 73600 reads as 40.00 $.
        d->salaryEdit->setText(QStringLiteral("73600"));
        QVERIFY(reads(QStringLiteral("40.00 $")));
        // The second period choice turns the same salary into 480.00 $.
        d->periodBox->setCurrentIndex(1);
        QVERIFY(reads(QStringLiteral("480.00 $")));
        // Zero hours leaves no figure, so the label falls back to its words, and it recovers once
        // the hours are set to 40 again.
        d->hoursEdit->setText(QStringLiteral("0"));
        QVERIFY(reads(QStringLiteral("no figure")));
        d->hoursEdit->setText(QStringLiteral("40"));
        QVERIFY(reads(QStringLiteral("480.00 $")));
        // Closes the dialog without accepting it.
        d->reject();
    }

    void presentCellsAreCheckBoxes()
    {
        AppFixture f;
        MainWindow& w = started(f);
        // The attendees grid's table interface: two rows from started and three columns.
        QAccessibleTableInterface* table = acc(Find::widget<RecordGrid>(w, "attendeesPage/grid"))->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->columnCount(), 3);
        for (int row = 0; row < 2; ++row) {
            // Column 2 holds the Present boxes.
            QAccessibleInterface* cell = table->cellAt(row, 2);
            QVERIFY(cell);
            QVERIFY(cell->state().checkable);
            QCOMPARE(bool(cell->state().checked), row == 0); // Ann present, Bob absent
            // The cell must not read out the raw boolean text.
            QVERIFY(cell->text(QAccessible::Name) != QLatin1String("True"));
            QCOMPARE(table->cellAt(row, 0)->text(QAccessible::Name),
                     row == 0 ? QStringLiteral("Ann") : QStringLiteral("Bob"));
        }
        // A flip shows in the tree.
        w.meeting().attendees().first();
        // Column 2 is made current on the first row, so Space flips Ann's box.
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(2);
        Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // The table interface obtained earlier already shows the flip, so the tree follows the
        // model without being fetched again.
        QVERIFY(!table->cellAt(0, 2)->state().checked);
    }

    // An empty "Present" box keeps a frame that shows against its cell
    // (3:1, what a control's outline needs) on a dark desktop.
    void emptyPresentBoxShowsOnADarkDesktop()
    {
        // The palette in use is kept and restored only after the inner block has destroyed the
        // fixture, so later tests run with it again.
        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            AppFixture f;
            MainWindow& w = started(f);
            // Pending events are processed so the grid is laid out and painted in the dark palette
            // before it is grabbed.
            QApplication::processEvents();
            // Bob's box, inside the cell's lines.
            const QRect cell =
                Find::widget<RecordGrid>(w, "attendeesPage/grid")->visualRect(Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->index(1, 2));
            // The grab trims one pixel at the left and top and two at the right and bottom, so the
            // cell's lines are not taken for the box's frame.
            const QImage box =
                Find::widget<RecordGrid>(w, "attendeesPage/grid")->viewport()->grab(cell.adjusted(1, 1, -2, -2)).toImage();
            // The cell's commonest colour counts as the background, and the frame as the pixel
            // that differs most from it.
            const double ratio = pictureContrast(box);
            QVERIFY2(ratio >= 3.0, qPrintable(QString::number(ratio)));
        }
        QApplication::setPalette(light);
    }

    void metersAreWindowsWithCaptionsFirst()
    {
        AppFixture f;
        MainWindow& w = started(f);
        // The simple meter's tree must list each caption before its value, so a reader meets the
        // time caption, the time, the cost caption and the cost in that order.
        QAccessibleInterface* simple = acc(w.simpleMeter());
        QCOMPARE(simple->role(), QAccessible::Window);
        QCOMPARE(simple->text(QAccessible::Name), QStringLiteral("Corvalo"));
        QVERIFY(simple->indexOfChild(acc(w.simpleMeter()->timeCaption)) <
                simple->indexOfChild(acc(w.simpleMeter()->timeValue)));
        QVERIFY(simple->indexOfChild(acc(w.simpleMeter()->timeValue)) <
                simple->indexOfChild(acc(w.simpleMeter()->costCaption)));
        QVERIFY(simple->indexOfChild(acc(w.simpleMeter()->costCaption)) <
                simple->indexOfChild(acc(w.simpleMeter()->costValue)));
        // Besides coming first, the time caption is tied to its value by a Label relation.
        QVERIFY(labelledBy(w.simpleMeter()->timeValue).contains(w.simpleMeter()->timeCaption));

        QAccessibleInterface* agenda = acc(w.agendaMeter());
        QCOMPARE(agenda->role(), QAccessible::Window);
        QCOMPARE(agenda->text(QAccessible::Name), QStringLiteral("Corvalo"));
        // The agenda meter's compact time value is named by its caption in the same way.
        QVERIFY(labelledBy(w.agendaMeter()->compactTimeValue)
                    .contains(w.agendaMeter()->compactTimeCaption));
    }

    // The history window is a window with its title, not a bare filler.
    void historyIsAWindowWithItsTitle()
    {
        AppFixture f;
        MainWindow& w = started(f);
        Find::action(w, "historyAction")->trigger();
        // The history window exists once the action has triggered.
        QAccessibleInterface* history = acc(w.historyWindow());
        QCOMPARE(history->role(), QAccessible::Window);
        QCOMPARE(history->text(QAccessible::Name), QStringLiteral("Meeting History"));
    }

    // Under a dark palette every text with a fixed colour keeps 4.5:1 against
    // what is really behind it, measured on the pixels.
    void fixedColoursReadOnADarkDesktop()
    {
        const QPalette light = QApplication::palette();
        QApplication::setPalette(darkPalette());
        {
            AppFixture f;
            MainWindow& w = started(f);
            // Sets elapsed time and cost so the totals labels show figures, not empty text, before
            // they are measured.
            w.meeting().setElapsedSeconds(3723);
            w.meeting().setElapsedCost(1234.5);
            QApplication::processEvents();
            // Each pair gives a name for the failure message and the label to grab.
            const QList<QPair<QString, QWidget*>> texts = {
                {QStringLiteral("time"), Find::widget<QLabel>(w, "attendeesPage/timeValue")},
                {QStringLiteral("cost"), Find::widget<QLabel>(w, "attendeesPage/costValue")},
                {QStringLiteral("time 2"), Find::widget<QLabel>(w, "agendaPage/timeValue")},
                {QStringLiteral("cost 2"), Find::widget<QLabel>(w, "agendaPage/costValue")},
                {QStringLiteral("title"), Find::widget<QLabel>(w, "title")}};
            for (const auto& [name, label] : texts) {
                // Each label is grabbed as it is drawn, so the measurement uses the colours really
                // on screen, background included.
                const double ratio = pictureContrast(label->grab().toImage());
                QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1: %2").arg(name).arg(ratio)));
            }

            w.start();
            SimpleMeterWindow& m = *w.simpleMeter();
            QApplication::processEvents();
            // If the meter is still waiting to be activated, its run is begun by hand, so it
            // paints as a running meter.
            if (m.activationPending())
                m.beginRun();
            // The meter keeps the white it was designed on: navy reads at
            // 16:1, and the cost's red as on a light desktop (4:1, the
            // design's own pair).
            QCOMPARE(m.timeValue->grab().toImage().pixelColor(0, 0), QColor(Qt::white));
            // The time figure has to keep 4.5:1 on that white.
            QVERIFY(pictureContrast(m.timeValue->grab().toImage()) >= 4.5);
            // The cost figure is held to the contrast of red on white, less 0.05.
            QVERIFY(pictureContrast(m.costValue->grab().toImage()) >=
                    Colours::contrast(Qt::red, Qt::white) - 0.05);
            // Closed before the agenda meter is started.
            m.close();

            // Use Agenda is checked before the agenda meter is started, as in
            // agendaMeterGridIsATable.
            Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
            w.startAgendaMeter();
            AgendaMeterWindow& b = *w.agendaMeter();
            QApplication::processEvents();
            if (b.activationPending())
                b.beginRun();
            // An item name in a row that is not the current one.
            const QImage grid = b.agendaView->viewport()->grab().toImage();
            // Row 1 is the second agenda row; its item cell is trimmed by two pixels on every side
            // to keep the grid lines out.
            const QRect cell =
                b.agendaView->visualRect(b.agendaRun->index(1, 0)).adjusted(2, 2, -2, -2);
            // copy cuts that rectangle out of the grabbed viewport picture.
            const double ratio = pictureContrast(grid.copy(cell));
            QVERIFY2(ratio >= 4.5, qPrintable(QString::number(ratio)));
            b.close();
        }
        QApplication::setPalette(light);
    }

    void agendaMeterGridIsATable()
    {
        AppFixture f;
        MainWindow& w = started(f);
        Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
        w.startAgendaMeter();
        AgendaMeterWindow& b = *w.agendaMeter();
        QApplication::processEvents();
        if (b.activationPending())
            b.beginRun();

        // The agenda meter's view has to be exposed as a table carrying the name Agenda.
        QAccessibleInterface* grid = acc(b.agendaView);
        QCOMPARE(grid->role(), QAccessible::Table);
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("Agenda"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        // Five columns: the item, then a budget and actual pair twice.
        QCOMPARE(table->columnCount(), 5);
        QCOMPARE(table->rowCount(), b.agendaRun->rowCount());
        const QStringList headings = {QStringLiteral("Item"), QStringLiteral("Budget"),
                                      QStringLiteral("Actual"), QStringLiteral("Budget"),
                                      QStringLiteral("Actual")};
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(table->columnDescription(c), headings[c]);
            // Every cell of the first row has to report exactly one column heading, matching the
            // column description.
            auto* cell = table->cellAt(0, c)->tableCellInterface();
            QVERIFY(cell);
            const auto header = cell->columnHeaderCells();
            QCOMPARE(header.size(), 1);
            QCOMPARE(header[0]->text(QAccessible::Name), headings[c]);
            QCOMPARE(header[0]->role(), QAccessible::ColumnHeader);
            // Qt's table hands out heading cells that the asker owns, as a
            // screen reader's bridge does.
            for (QAccessibleInterface* h : header)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(h));
        }
        // Both pairs have the same headings, so cells in columns 1 and 3 use their description to
        // say which pair is time and which is cost.
        QVERIFY(
            table->cellAt(0, 1)->text(QAccessible::Description).contains(QLatin1String("time")));
        QVERIFY(
            table->cellAt(0, 3)->text(QAccessible::Description).contains(QLatin1String("cost")));
        // Every cell's accessible name has to equal the text the model shows, read through
        // agendaCell.
        for (int r = 0; r < b.agendaRun->rowCount(); ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(table->cellAt(r, c)->text(QAccessible::Name), agendaCell(b, c, r));
        QVERIFY(table->cellAt(0, 0)->text(QAccessible::Name).contains(QLatin1String("Opening")));
        // Qt's table: the headings, then the cells row by row, each row led by
        // its heading of the hidden row headings (no name) and the headings by
        // a corner.
        const int columns = 5 + 1;
        // Six children for the heading row and for each data row: with three rows in the model, 6
        // × 4 = 24.
        QCOMPARE(grid->childCount(), columns * (b.agendaRun->rowCount() + 1));
        for (int c = 0; c < 5; ++c) {
            // Child 0 is the corner, so heading c is child 1 + c.
            QCOMPARE(grid->child(1 + c)->role(), QAccessible::ColumnHeader);
            QCOMPARE(grid->child(1 + c)->text(QAccessible::Name), headings[c]);
        }
        // Children 0 to 5 are the heading row and 6 to 11 the first data row, so child 12 is the
        // hidden, nameless heading of row 1.
        QCOMPARE(grid->child(columns * 2)->role(), QAccessible::RowHeader);
        QCOMPARE(grid->child(columns * 2)->text(QAccessible::Name), QString());
        // Cell (1, 2) comes after its row's heading: 12 + 1 + 2 = 15, checked in both directions.
        QCOMPARE(grid->indexOfChild(table->cellAt(1, 2)), columns * 2 + 1 + 2);
        QCOMPARE(grid->child(columns * 2 + 1 + 2), table->cellAt(1, 2));

        // The item being timed is the selected row.
        QCOMPARE(table->selectedRows(), QList<int>{b.agendaView->currentIndex().row()});
        // The current row's item cell also has to carry the selected state.
        QVERIFY(table->cellAt(b.agendaView->currentIndex().row(), 0)->state().selected);
        b.close();
    }
};

// QTEST_MAIN creates the QApplication the widgets need, then runs every private slot in order,
// data slots included.
QTEST_MAIN(AccessTest)
#include "tst_access.moc"
