// Money figures in the regions users have: a meeting opened, typed into, run,
// saved and opened again in English, German, French, Swiss German and Swedish
// number formats keeps every cent, on screen and on disk. Driven through the
// real windows with scripted boxes and a hand-moved clock.
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "meter/SimpleMeterWindow.h"
#include "records/RecordTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace
{

enum Col { NameCol = 0, RateCol = 1 };

QWidget* focused()
{
    return QApplication::focusWidget();
}

void press(Qt::Key key)
{
    QTest::keyClick(focused(), key);
}

// Typed as a keyboard sends it: every character with its text, those beyond
// ASCII (a narrow no-break space) too.
void type(const QString& text)
{
    for (const QChar c : text) {
        const Qt::Key key = c.unicode() < 0x80 ? Qt::Key(c.toUpper().unicode()) : Qt::Key_unknown;
        QTest::sendKeyEvent(QTest::Click, focused(), key, QString(c), Qt::NoModifier);
    }
}

QVariant storedRate(RecordTable& t, const QString& name)
{
    for (int r = 0; r < t.viewRowCount(); ++r)
        if (!t.isInsertRow(r) && t.valueAt(r, t.fieldIndex(QStringLiteral("Name"))) == name)
            return t.valueAt(r, t.fieldIndex(QStringLiteral("Rate")));
    return QVariant();
}

// The second line of a totals file: the elapsed cost.
QByteArray costLine(const QByteArray& totals)
{
    const QList<QByteArray> lines = totals.split('\n');
    return lines.size() > 1 ? lines[1].trimmed() : QByteArray();
}

void click(QAbstractButton* button)
{
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
}

// A meeting file set in the program folder: attendees {name, rate, present},
// agenda rows {No, Item, Time, BaseTime, BaseCost} and the totals file's text.
void writeMeeting(AppFixture& f, const QList<QVariantList>& attendees,
                  const QList<QVariantList>& agenda, const QByteArray& totals)
{
    RecordTable a(QStringLiteral("a"));
    AttendeeList::define(a);
    a.open();
    for (const QVariantList& r : attendees)
        addRow(a, r);
    a.saveToFile(f.path(QStringLiteral("Weekly.kq")));
    RecordTable g(QStringLiteral("g"));
    Agenda::define(g);
    g.open();
    for (const QVariantList& r : agenda)
        addRow(g, r);
    g.saveToFile(f.path(QStringLiteral("Weekly.k1")));
    f.writeFile(QStringLiteral("Weekly.k2"), totals);
}

} // namespace

class RegionsTest : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void attendeeMeetingKeepsEveryCent_data();
    void attendeeMeetingKeepsEveryCent();
    void agendaMeetingKeepsEveryCent_data();
    void agendaMeetingKeepsEveryCent();
};

void RegionsTest::attendeeMeetingKeepsEveryCent_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("openedLine"); // the totals file's cost as written there
    QTest::addColumn<QString>("openedShown");
    QTest::addColumn<QString>("typedGrouped"); // 1234.5
    QTest::addColumn<QString>("typedPlain");   // 65.5
    QTest::addColumn<QString>("refused");
    QTest::addColumn<QString>("runShown");
    QTest::addColumn<QByteArray>("savedLine");

    QTest::newRow("English") << "en_US" << QByteArray("1234.56") << "1,234.56 $"
                             << "1,234.50"
                             << "65.5"
                             << "12,5"
                             << "1,252.06 $" << QByteArray("1252.06");
    QTest::newRow("German") << "de_DE" << QByteArray("1234,56") << "1.234,56 $"
                            << "1.234,50"
                            << "65,5"
                            << "12.5"
                            << "1.252,06 $" << QByteArray("1252,06");
    // Qt groups French thousands with a narrow no-break space, as the screen
    // shows it; a plain space typed on a keyboard is read the same.
    QTest::newRow("French") << "fr_FR" << QByteArray("1234,56") << QStringLiteral("1\u202F234,56 $")
                            << QStringLiteral("1\u202F234,50") << "65,5"
                            << "12.5" << QStringLiteral("1\u202F252,06 $") << QByteArray("1252,06");
    QTest::newRow("French, typed spaces")
        << "fr_FR" << QByteArray("1234,56") << QStringLiteral("1\u202F234,56 $") << "1 234,50"
        << "65,5"
        << "12 5" << QStringLiteral("1\u202F252,06 $") << QByteArray("1252,06");
    QTest::newRow("Swiss German") << "de_CH" << QByteArray("1234.56")
                                  << QStringLiteral("1\u2019234.56 $") << "1'234.50"
                                  << "65.5"
                                  << "12,5" << QStringLiteral("1\u2019252.06 $")
                                  << QByteArray("1252.06");
    QTest::newRow("Swedish") << "sv_SE" << QByteArray("1234,56")
                             << QStringLiteral("1\u00A0234,56 $") << "1 234,50"
                             << "65,5"
                             << "12.5" << QStringLiteral("1\u00A0252,06 $")
                             << QByteArray("1252,06");
}

// Open a meeting whose totals carry cents, type two hourly costs into the grid
// (one grouped, one not) after a refused one, run the meter for 45 seconds,
// exit (which saves) and open the meeting again.
void RegionsTest::attendeeMeetingKeepsEveryCent()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, openedLine);
    QFETCH(QString, openedShown);
    QFETCH(QString, typedGrouped);
    QFETCH(QString, typedPlain);
    QFETCH(QString, refused);
    QFETCH(QString, runShown);
    QFETCH(QByteArray, savedLine);
    QLocale::setDefault(QLocale(locale));

    AppFixture f;
    writeMeeting(f, {{QStringLiteral("Ann"), 100.0, true}}, {}, "600\r\n" + openedLine + "\r\n");
    MainWindow& w = f.start({QStringLiteral("Weekly.kq")});
    QCOMPARE(w.meeting().elapsedCost(), 1234.56);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), openedShown);

    // Typed into the grid as the user writes numbers.
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    w.meeting().attendees().last();
    Find::widget<RecordGrid>(w, "attendeesPage/grid")->setFocus();
    Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
    press(Qt::Key_Down);
    type(QStringLiteral("Bea"));
    press(Qt::Key_Tab);
    type(typedGrouped);
    press(Qt::Key_Return);
    QCOMPARE(f.prompts.errors(), QStringList());
    QCOMPARE(storedRate(w.meeting().attendees(), QStringLiteral("Bea")), QVariant(1234.5));

    w.meeting().attendees().last();
    Find::widget<RecordGrid>(w, "attendeesPage/grid")->setCurrentColumn(NameCol);
    press(Qt::Key_Down);
    type(QStringLiteral("Cy"));
    press(Qt::Key_Tab);
    type(refused);
    press(Qt::Key_Return);
    QCOMPARE(f.prompts.errors(),
             QStringList{QStringLiteral("'%1' is not a valid floating point value").arg(refused)});
    QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Insert);
    QVERIFY(Find::widget<RecordGrid>(w, "attendeesPage/grid")->cellEditor());
    Find::widget<RecordGrid>(w, "attendeesPage/grid")->cellEditor()->selectAll();
    type(typedPlain);
    press(Qt::Key_Return);
    QCOMPARE(f.prompts.errors().size(), 1);
    QCOMPARE(w.meeting().attendees().state(), RecordTable::State::Browse);
    QCOMPARE(storedRate(w.meeting().attendees(), QStringLiteral("Cy")), QVariant(65.5));

    // 100 + 1234.50 + 65.50 an hour for 45 seconds: 17.50 on top of the carried cost.
    w.start();
    SimpleMeterWindow& m = *w.simpleMeter();
    QVERIFY(activateMeter(m));
    f.clock.advanceSeconds(45);
    m.tick();
    QCOMPARE(m.costValue->text(), runShown);
    click(m.stopButton);
    QCOMPARE(w.meeting().elapsedCost(), 1252.06);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), runShown);

    f.exit();
    QCOMPARE(costLine(f.readFile(QStringLiteral("Weekly.k2"))), savedLine);
    // The packet holds its numbers in its own form, whatever the region.
    QVERIFY(f.readFile(QStringLiteral("Weekly.kq")).contains("Rate=\"1234.5\""));

    MainWindow& again = f.start();
    QCOMPARE(again.meeting().fileName(), f.path(QStringLiteral("Weekly.kq")));
    QCOMPARE(again.meeting().elapsedSeconds(), 645);
    QCOMPARE(again.meeting().elapsedCost(), 1252.06);
    QCOMPARE(Find::widget<QLabel>(again, "attendeesPage/costValue")->text(), runShown);
    QCOMPARE(storedRate(again.meeting().attendees(), QStringLiteral("Bea")), QVariant(1234.5));
    QCOMPARE(storedRate(again.meeting().attendees(), QStringLiteral("Cy")), QVariant(65.5));
    QVERIFY(f.prompts.errors().size() == 1);
}

void RegionsTest::agendaMeetingKeepsEveryCent_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("firstCell");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QByteArray>("savedLine");
    QTest::addColumn<QString>("reopenedShown");

    QTest::newRow("English") << "en_US"
                             << "1,324.56"
                             << "$1,354.81" << QByteArray("1354.81") << "1,354.81 $";
    QTest::newRow("German") << "de_DE"
                            << "1.324,56"
                            << "$1.354,81" << QByteArray("1354,81") << "1.354,81 $";
    QTest::newRow("French") << "fr_FR" << QStringLiteral("1\u202F324,56")
                            << QStringLiteral("$1\u202F354,81") << QByteArray("1354,81")
                            << QStringLiteral("1\u202F354,81 $");
    QTest::newRow("Swiss German") << "de_CH" << QStringLiteral("1\u2019324.56")
                                  << QStringLiteral("$1\u2019354.81") << QByteArray("1354.81")
                                  << QStringLiteral("1\u2019354.81 $");
    QTest::newRow("Swedish") << "sv_SE" << QStringLiteral("1\u00A0324,56")
                             << QStringLiteral("$1\u00A0354,81") << QByteArray("1354,81")
                             << QStringLiteral("1\u00A0354,81 $");
}

// The agenda meter adds up the costs its cells show; grouped thousands and the
// region's decimal separator must not cost a cent there.
void RegionsTest::agendaMeetingKeepsEveryCent()
{
    QFETCH(QString, locale);
    QFETCH(QString, firstCell);
    QFETCH(QString, total);
    QFETCH(QByteArray, savedLine);
    QFETCH(QString, reopenedShown);
    QLocale::setDefault(QLocale(locale));

    AppFixture f;
    writeMeeting(f, {{QStringLiteral("Ann"), 3600.0, true}}, // one a second
                 {{1, QStringLiteral("Opening"), 30, 0, 1234.56},
                  {2, QStringLiteral("Budget"), 10, 0, 0.25}},
                 "0\r\n0\r\n");
    MainWindow& w = f.start({QStringLiteral("Weekly.kq")});

    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    AgendaMeterWindow& b = *w.agendaMeter();
    QVERIFY(activateMeter(b));
    f.clock.advanceSeconds(90);
    b.tick();
    QCOMPARE(agendaCell(b, 4, 0), firstCell);
    clickAgendaRow(b, 1);
    f.clock.advanceSeconds(30);
    b.tick();
    QCOMPARE(b.actualCostTotal->text(), total);
    click(b.stopButton);
    QCOMPARE(w.meeting().elapsedCost(), 1354.81);

    f.exit();
    QCOMPARE(costLine(f.readFile(QStringLiteral("Weekly.k2"))), savedLine);
    MainWindow& again = f.start();
    QCOMPARE(again.meeting().elapsedSeconds(), 120);
    QCOMPARE(again.meeting().elapsedCost(), 1354.81);
    QCOMPARE(Find::widget<QLabel>(again, "attendeesPage/costValue")->text(), reopenedShown);
    QVERIFY(f.prompts.errors().isEmpty());
}

QTEST_MAIN(RegionsTest)
#include "tst_regions.moc"
