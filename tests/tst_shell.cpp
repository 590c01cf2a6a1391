// The application shell: start-up, settings, the meeting totals and their labels.
#include "support/TestSupport.h"

#include "app/AppSetup.h"
#include "settings/DataFolder.h"
#include "platform/IniFile.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QtTest>

namespace
{

// kDefaults is the exact text of Corvalo.ini after a first start and exit with no earlier file:
// CRLF line ends, keys in this order, and %1 filled with the fixture's path to default.kq; a
// reordered, renamed or added key breaks firstStartWritesDefaultsInOrder.
const QByteArray kDefaults = "[Corvalo]\r\n"
                             "CurrentFile=%1\r\n"
                             "Currency=$\r\n"
                             "ShowFileName=0\r\n"
                             "AutoReset=0\r\n"
                             "Decimals=2\r\n"
                             "DispMode=0\r\n"
                             "UseAgenda=0\r\n"
                             // The options around the meters, after the seven.
                             "BudgetWarnings=1\r\n"
                             "KeepMeetingHistory=1\r\n"
                             "SalaryPerMonth=0\r\n"
                             "SalaryHoursPerWeek=40\r\n"
                             "SalaryWeeksPerYear=46\r\n"
                             "SalaryOnCosts=0\r\n";

// Reads the settings file back as UTF-8 text, so that a whole-file comparison catches key order
// and line ends as well as values.
QString settings(const AppFixture& f)
{
    return QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")));
}

} // namespace

class ShellTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts under the en_US default locale so that grouping commas and decimal points
    // match the expected strings; costText changes the default for each row, and this puts it back
    // before the next test.
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void timeText_data();
    void timeText();
    void costText_data();
    void costText();

    void firstStartWritesDefaultsInOrder();
    void settingsEdgeCases_data();
    void settingsEdgeCases();
    void settingsAreWrittenOnlyAtExit();
    void readOnlyProgramFolderUsesConfigFolder();
    void settingsFolderRemovedBeforeExit();
    void installedProgramUsesConfigFolder_data();
    void installedProgramUsesConfigFolder();

    void resetAnsweredOkZeroesActualsOnly();
    void resetCancelledChangesNothing();
    void currencyTypingRewritesBothCostLabels();
    void decimalsMenuRewritesBothCostLabels();

    void mainWindowLayout();
    void applicationSetUp();
};

// The rows cover durationText: hours, minutes and seconds each padded to two digits, hours
// widening past two digits, and a leading minus for negative input; for INT_MAX, 2147483647 / 3600
// = 596523 hours and the remaining 847 s are 14 min 7 s.
void ShellTest::timeText_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << 0 << "00:00:00";
    QTest::newRow("59 s") << 59 << "00:00:59";
    QTest::newRow("1:01:01") << 3661 << "01:01:01";
    QTest::newRow("99:59:59") << 99 * 3600 + 59 * 60 + 59 << "99:59:59";
    // Every digit of the hours from 100 hours on (the two-digit cut read 100 as 10).
    QTest::newRow("100 h") << 100 * 3600 << "100:00:00";
    QTest::newRow("123 h") << 123 * 3600 << "123:00:00";
    QTest::newRow("largest") << INT_MAX << "596523:14:07";
    QTest::newRow("negative") << -59 << "-00:00:59";
}

// Checks the formatter on its own and then through the window, because setting the meeting's
// elapsed seconds must rewrite the time label on both pages with the same text.
void ShellTest::timeText()
{
    QFETCH(int, seconds);
    QFETCH(QString, text);
    QCOMPARE(CostFormat::durationText(seconds), text);

    AppFixture f;
    MainWindow& w = f.start();
    w.meeting().setElapsedSeconds(seconds);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), text);
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), text);
}

// Each row gives the locale, decimal places, amount, currency text and expected label; the amount
// is formatted with the locale's separators at the given decimals, then a space, then the
// currency, so an empty currency leaves a trailing space.
void ShellTest::costText_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 at 2") << "en_US" << 2 << 0.0 << "$"
                            << "0.00 $";
    QTest::newRow("0 at 0") << "en_US" << 0 << 0.0 << "$"
                            << "0 $";
    QTest::newRow("euro") << "en_US" << 2 << 12.5 << QStringLiteral("\u20AC")
                          << QStringLiteral("12.50 \u20AC");
    QTest::newRow("million at 3") << "en_US" << 3 << 1234567.891 << "$"
                                  << "1,234,567.891 $";
    QTest::newRow("empty currency") << "en_US" << 2 << 7.0 << ""
                                    << "7.00 ";
    QTest::newRow("negative") << "en_US" << 2 << -1234.5 << "$"
                              << "-1,234.50 $";
    QTest::newRow("German") << "de_DE" << 2 << 12345.5 << QStringLiteral("\u20AC")
                            << QStringLiteral("12.345,50 \u20AC");
    QTest::newRow("space grouping")
        << "sv_SE" << 1 << 12345.25 << "kr" << QStringLiteral("12\u00A0345,3 kr");
}

void ShellTest::costText()
{
    QFETCH(QString, locale);
    QFETCH(int, decimals);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    // The default locale is set before the fixture and window are built, and init resets it to
    // en_US for the next test.
    QLocale::setDefault(QLocale(locale));
    AppFixture f;
    MainWindow& w = f.start();
    Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(currency);
    w.meeting().setDecimals(decimals);
    w.meeting().setElapsedCost(amount);
    QString expected = text;
    // Only the group separator comes from QLocale; the digits, the decimal comma and the currency
    // stay fixed, so the row still checks that 12345.25 at one decimal shows as 345,3.
    if (locale == QLatin1String("sv_SE")) // the group separator as this system's locale data has it
        expected =
            QStringLiteral("12") + QLocale(locale).groupSeparator() + QStringLiteral("345,3 kr");
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), expected);
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), expected);
}

// Starts with no Corvalo.ini, exits, and compares the whole written file with kDefaults, with
// CurrentFile set to the fixture's default.kq path.
void ShellTest::firstStartWritesDefaultsInOrder()
{
    AppFixture f;
    f.start();
    f.prompts.answers = {Prompts::Cancel}; // no question is expected; never save by accident
    f.exit();
    const QString expected = QString::fromUtf8(kDefaults).arg(f.path(QStringLiteral("default.kq")));
    QCOMPARE(settings(f), expected);
}

// The rows give raw ini bytes, the decimals the meeting should take, the Decimals menu item
// expected ticked (0 to 4), the currency shown and the Decimals text written back; a Decimals of 7
// is kept and written back as 7 while item 2 is ticked, 0x3 is read as 3, and abc falls back to 2.
void ShellTest::settingsEdgeCases_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("ticked"); // index of the ticked Decimals item
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("writtenDecimals");
    QTest::newRow("seven ticks nothing")
        << QByteArray("[Corvalo]\r\nDecimals=7\r\n") << 7 << 2 << "$"
        << "7";
    QTest::newRow("hex") << QByteArray("[Corvalo]\r\nDecimals=0x3\r\n") << 3 << 3 << "$"
                         << "3";
    QTest::newRow("letters") << QByteArray("[Corvalo]\r\nDecimals=abc\r\n") << 2 << 2 << "$"
                             << "2";
    QTest::newRow("empty currency")
        << QByteArray("[Corvalo]\r\nCurrency=\r\nDecimals=0\r\n") << 0 << 0 << ""
        << "0";
    QTest::newRow("Windows-1252 euro") << QByteArray("[Corvalo]\r\nCurrency=\x80\r\n") << 2 << 2
                                       << QStringLiteral("\u20AC") << "2";
}

// Writes the row's ini before start, checks the meeting and menu, then exits and reads the file
// back with IniFile; the "?" default for Currency tells a missing key from an empty value, so the
// empty-currency row proves the key is written with an empty value.
void ShellTest::settingsEdgeCases()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, decimals);
    QFETCH(int, ticked);
    QFETCH(QString, currency);
    QFETCH(QString, writtenDecimals);
    AppFixture f;
    f.writeFile(QStringLiteral("Corvalo.ini"), ini);
    MainWindow& w = f.start();
    QCOMPARE(w.meeting().decimals(), decimals);
    QAction* items[] = {Find::action(w, "decimals0"), Find::action(w, "decimals1"), Find::action(w, "decimals2"),
                        Find::action(w, "decimals3"), Find::action(w, "decimals4")};
    // Exactly the item at index ticked must be checked and the other four unchecked.
    for (int i = 0; i < 5; ++i)
        QCOMPARE(items[i]->isChecked(), i == ticked);
    QCOMPARE(Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->currentText(), currency);
    // With no currency text, the cost label still ends in the space that separates the amount from
    // the currency.
    if (currency.isEmpty())
        QVERIFY(Find::widget<QLabel>(w, "attendeesPage/costValue")->text().endsWith(QLatin1Char(' ')));
    f.exit();
    const IniFile written(f.path(QStringLiteral("Corvalo.ini")));
    QCOMPARE(written.readString(QStringLiteral("Corvalo"), QStringLiteral("Decimals"), QString()),
             writtenDecimals);
    QCOMPARE(written.readString(QStringLiteral("Corvalo"), QStringLiteral("Currency"),
                                QStringLiteral("?")),
             currency);
}

// Changes the currency, decimals, show-file-name and auto-reset settings, checks that no
// Corvalo.ini exists before exit, then checks the written values and that a fresh start reads them
// back.
void ShellTest::settingsAreWrittenOnlyAtExit()
{
    AppFixture f;
    MainWindow& w = f.start();
    Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("CHF"));
    w.setDecimals(4);
    Find::action(w, "showFileNameAction")->setChecked(true);
    Find::action(w, "autoResetAction")->setChecked(true);
    QVERIFY(!QFile::exists(f.path(QStringLiteral("Corvalo.ini"))));
    // Cancel answers any question asked at exit, so no meeting file is saved, while the settings
    // are still written.
    f.prompts.defaultAnswer = Prompts::Cancel;
    f.exit();
    const IniFile ini(f.path(QStringLiteral("Corvalo.ini")));
    QCOMPARE(ini.readString(QStringLiteral("Corvalo"), QStringLiteral("Currency"), QString()),
             QStringLiteral("CHF"));
    QCOMPARE(ini.readInteger(QStringLiteral("Corvalo"), QStringLiteral("Decimals"), -1), 4);
    QCOMPARE(ini.readBool(QStringLiteral("Corvalo"), QStringLiteral("ShowFileName"), false), true);
    QCOMPARE(ini.readBool(QStringLiteral("Corvalo"), QStringLiteral("AutoReset"), false), true);

    // The next start takes them up again.
    AppFixture g;
    // A second fixture gets only the copied file, so the checks below prove the settings came from
    // Corvalo.ini and not from state left in f.
    g.writeFile(QStringLiteral("Corvalo.ini"), f.readFile(QStringLiteral("Corvalo.ini")));
    MainWindow& v = g.start();
    QCOMPARE(Find::widget<QComboBox>(v, "attendeesPage/currencyBox")->currentText(), QStringLiteral("CHF"));
    QCOMPARE(v.meeting().decimals(), 4);
    QVERIFY(Find::action(v, "decimals4")->isChecked());
    QVERIFY(Find::action(v, "showFileNameAction")->isChecked());
    QVERIFY(Find::action(v, "autoResetAction")->isChecked());
}

void ShellTest::readOnlyProgramFolderUsesConfigFolder()
{
    // /proc takes no new files, not even from root: a program folder that cannot
    // be written, as on an installed system.
    QTemporaryDir config;
    // XDG_CONFIG_HOME points at a temporary folder, so the fallback data folder, Corvalo under it,
    // is created there rather than in the user's own config; it is unset at the end.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AppFixture f;
    f.env.programDir = QStringLiteral("/proc");
    MainWindow& w = f.start();
    const QString folder = QDir(config.path()).filePath(QStringLiteral("Corvalo"));
    // With the program folder unwritable, dataDir falls back to the Corvalo folder under
    // XDG_CONFIG_HOME, and the meeting's default file default.kq is placed there.
    QCOMPARE(f.app->dataDir(), folder);
    QCOMPARE(w.meeting().fileName(), QDir(folder).filePath(QStringLiteral("default.kq")));
    f.exit();
    QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("Corvalo.ini"))));
    qunsetenv("XDG_CONFIG_HOME");
}

void ShellTest::settingsFolderRemovedBeforeExit()
{
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    AppFixture f;
    f.env.programDir = QStringLiteral("/proc");
    MainWindow& w = f.start();
    const QString dataDir = f.app->dataDir();
    // The data folder is deleted after start, so the exit must create it again to write
    // Corvalo.ini.
    QDir(dataDir).removeRecursively();
    // A meeting without a file, not saved: only the settings are written.
    w.meeting().setFileName(QString());
    // DontSave answers any save question, so the settings file is the only thing written.
    f.prompts.defaultAnswer = Prompts::DontSave;
    f.exit();
    QVERIFY(QFile::exists(QDir(dataDir).filePath(QStringLiteral("Corvalo.ini"))));
    qunsetenv("XDG_CONFIG_HOME");
}

// The columns are whether a desktop entry exists under the prefix's share/applications, and
// whether the settings should then go to the config folder instead of the program folder.
void ShellTest::installedProgramUsesConfigFolder_data()
{
    QTest::addColumn<bool>("desktopEntry");
    QTest::addColumn<bool>("inConfigFolder");
    // A writable bin folder of an installed prefix (cmake --install --prefix
    // ~/.local) is not the program's own folder; a portable copy's is.
    QTest::newRow("installed under a writable prefix") << true << true;
    QTest::newRow("portable copy in a folder of its own") << false << false;
}

// Builds prefix/bin as the program folder, with an empty desktop entry file for the first row; the
// entry alone separates the two rows, checked through dataDir and through where Corvalo.ini and
// default.kq land after exit.
void ShellTest::installedProgramUsesConfigFolder()
{
    QFETCH(bool, desktopEntry);
    QFETCH(bool, inConfigFolder);
    QTemporaryDir config;
    QTemporaryDir prefix;
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    if (desktopEntry) {
        QVERIFY(root.mkpath(QStringLiteral("share/applications")));
        QFile entry(
            root.filePath(QStringLiteral("share/applications/example.quellmar.Corvalo.desktop")));
        // Opening for writing creates the empty file, and it is closed when entry goes out of
        // scope at the end of the block.
        QVERIFY(entry.open(QIODevice::WriteOnly));
    }
    AppFixture f;
    f.env.programDir = root.filePath(QStringLiteral("bin"));
    f.start();
    const QString expected =
        inConfigFolder ? QDir(config.path()).filePath(QStringLiteral("Corvalo")) : f.env.programDir;
    QCOMPARE(f.app->dataDir(), expected);
    f.exit();
    QVERIFY(QFile::exists(QDir(expected).filePath(QStringLiteral("Corvalo.ini"))));
    // When the config folder is used, neither the settings nor the default meeting file may be
    // left in bin; for the portable copy, both must be there.
    QCOMPARE(QFile::exists(root.filePath(QStringLiteral("bin/Corvalo.ini"))), !inConfigFolder);
    QCOMPARE(QFile::exists(root.filePath(QStringLiteral("bin/default.kq"))), !inConfigFolder);
    qunsetenv("XDG_CONFIG_HOME");
}

// Sets up two agenda rows, elapsed time and cost, and per-item totals at index 5, then clicks the
// agenda page's reset button; it expects one Confirm prompt with Ok and Cancel, and afterwards
// only the actuals are zero.
void ShellTest::resetAnsweredOkZeroesActualsOnly()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    addRow(w.meeting().agenda(), {2, QStringLiteral("Budget"), 45, 60, 2.5});
    const QString total = Find::widget<QLabel>(w, "agendaPage/totalBudget")->text();
    w.meeting().setElapsedSeconds(814);
    w.meeting().setElapsedCost(83.7);
    {
        // totals() hands back a copy, so each change takes effect only through setTotals with the
        // whole struct.
        MeetingTotals t = w.meeting().totals();
        t.itemSeconds[5] = 42;
        w.meeting().setTotals(t);
    }
    {
        MeetingTotals t = w.meeting().totals();
        t.itemCost[5] = 4.2L;
        w.meeting().setTotals(t);
    }
    Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AgendaPage>(w, "agendaPage"));
    // asked is cleared so that the count of one covers only the reset click.
    f.prompts.asked.clear();
    QTest::mouseClick(Find::widget<QPushButton>(w, "agendaPage/resetButton"), Qt::LeftButton);
    QCOMPARE(f.prompts.asked.size(), 1);
    QCOMPARE(f.prompts.asked[0].title, QStringLiteral("Confirm"));
    QCOMPARE(f.prompts.asked[0].text, QStringLiteral("Reset times and cost to zero?"));
    QCOMPARE(f.prompts.asked[0].buttons, int(Prompts::Ok | Prompts::Cancel));
    // Walks every agenda row with the table's own cursor: BaseTime and BaseCost must be zero while
    // Time stays non-null.
    for (w.meeting().agenda().first(); !w.meeting().agenda().atEnd(); w.meeting().agenda().next()) {
        QCOMPARE(w.meeting().agenda().value(QStringLiteral("BaseTime")).toInt(), 0);
        QCOMPARE(w.meeting().agenda().value(QStringLiteral("BaseCost")).toDouble(), 0.0);
        QVERIFY(!w.meeting().agenda().isNull(QStringLiteral("Time")));
    }
    // The budget total label must not change, because the reset zeroes actual times and costs but
    // not the planned minutes, and must not touch the totals at index 5.
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/totalBudget")->text(), total);
    QCOMPARE(w.meeting().totals().itemSeconds[5], 42);
    QCOMPARE(double(w.meeting().totals().itemCost[5]), 4.2);
    QCOMPARE(w.meeting().elapsedSeconds(), 0);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("00:00:00"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("0.00 $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("0.00 $"));
    // After the reset, the grid must still show the meeting's own agenda table and updates must
    // not be left suspended.
    QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->table(), &w.meeting().agenda());
    QVERIFY(!w.meeting().agenda().updatesSuspended());
}

// With Cancel answered nothing changes: BaseTime stays 754, and 754 s shows as 00:12:34 (12 × 60 +
// 34), while 81.2 at two decimals shows as 81.20 $.
void ShellTest::resetCancelledChangesNothing()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    w.meeting().setElapsedSeconds(754);
    w.meeting().setElapsedCost(81.2);
    f.prompts.answers = {Prompts::Cancel};
    QTest::mouseClick(Find::widget<QPushButton>(w, "attendeesPage/resetButton"), Qt::LeftButton);
    w.meeting().agenda().first();
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("BaseTime")).toInt(), 754);
    QCOMPARE(w.meeting().elapsedSeconds(), 754);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:12:34"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("81.20 $"));
}

// The cost labels follow each keystroke in the currency box: clearing it leaves "12.50 " with its
// trailing space, typing CH gives "12.50 CH", and choosing list entry 1 gives the euro sign on
// both pages.
void ShellTest::currencyTypingRewritesBothCostLabels()
{
    AppFixture f;
    MainWindow& w = f.start();
    w.meeting().setElapsedCost(12.5);
    Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->lineEdit()->selectAll();
    QTest::keyClick(Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("12.50 "));
    QTest::keyClicks(Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->lineEdit(), QStringLiteral("CH"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("12.50 CH"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("12.50 CH"));
    Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setCurrentIndex(1); // chosen from the list
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("12.50 \u20AC"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("12.50 \u20AC"));
}

// Triggering decimals4 shows 1234.5678 as 1,234.5678; decimals0 then rounds it to 1,235 and leaves
// only that menu item checked.
void ShellTest::decimalsMenuRewritesBothCostLabels()
{
    AppFixture f;
    MainWindow& w = f.start();
    w.meeting().setElapsedCost(1234.5678);
    Find::action(w, "decimals4")->trigger();
    QCOMPARE(w.meeting().decimals(), 4);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("1,234.5678 $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("1,234.5678 $"));
    Find::action(w, "decimals0")->trigger();
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("1,235 $"));
    QVERIFY(Find::action(w, "decimals0")->isChecked());
    QVERIFY(!Find::action(w, "decimals4")->isChecked());
}

// Pins the central widget's size and the pixel geometry of several controls, along with tab
// titles, a tooltip, a bold font and shortcuts; any layout change must keep these exact values.
void ShellTest::mainWindowLayout()
{
    AppFixture f;
    MainWindow& w = f.start();
    QCOMPARE(w.centralWidget()->size(), QSize(565, 482));
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));
    QCOMPARE(Find::widget<QTabWidget>(w, "pages")->currentWidget(), Find::widget<AttendeesPage>(w, "attendeesPage"));
    QCOMPARE(Find::widget<QTabWidget>(w, "pages")->tabText(0), QStringLiteral("Attendees"));
    QCOMPARE(Find::widget<QTabWidget>(w, "pages")->tabText(1), QStringLiteral("Agenda"));
    QCOMPARE(Find::widget<QPushButton>(w, "attendeesPage/startButton")->geometry(), QRect(424, 344, 75, 25));
    QCOMPARE(Find::widget<QPushButton>(w, "agendaPage/clearAgendaButton")->geometry(), QRect(424, 264, 107, 25));
    QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->geometry(), QRect(16, 24, 377, 318));
    QCOMPARE(Find::widget<QPushButton>(w, "attendeesPage/resetButton")->toolTip(),
             QStringLiteral("Reset Time and Cost to zero"));
    QVERIFY(Find::widget<QPushButton>(w, "attendeesPage/startButton")->font().bold());
    QCOMPARE(Find::action(w, "saveAsAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_A));
    QCOMPARE(Find::action(w, "helpAction")->shortcut(), QKeySequence(Qt::Key_F1));
    QStringList menus;
    // Menu titles are compared with the & mnemonic markers removed.
    for (QAction* a : w.menuBar()->actions())
        menus << a->text().remove(QLatin1Char('&'));
    QCOMPARE(menus, QStringList({"File", "Options", "Tell A Friend", "Help"}));
    // decimals2 is ticked by default, in line with Decimals=2 in kDefaults.
    QVERIFY(Find::action(w, "decimals2")->isChecked());
    QVERIFY(Find::action(w, "showFileNameAction")->isCheckable());
}

// The application-wide settings the entry makes (last: it changes the style
// and the typeface of the test process).
void ShellTest::applicationSetUp()
{
    // Checks what setUpApplication sets for the whole process: the application name, a tooltip
    // wake-up delay of 200, and a 13-pixel Liberation Sans font.
    setUpApplication();
    QCOMPARE(QApplication::applicationName(), QStringLiteral("Corvalo"));
    QCOMPARE(QApplication::style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 200);
    QCOMPARE(QApplication::font().family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(QApplication::font().pixelSize(), 13);
    // The window icon and the menu bar's extension arrow draw.
    for (const QIcon& icon :
         {QApplication::windowIcon(),
          QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton)}) {
        QVERIFY(hasInk(icon.pixmap(16, 16).toImage()));
    }
}

// QTEST_MAIN creates the application and runs the private slots in declaration order, calling init
// before each; the moc include is needed because Q_OBJECT is declared in this .cpp file.
QTEST_MAIN(ShellTest)
#include "tst_shell.moc"
