// The meeting file set: the three names, the totals file, New/Open/Save/Save As,
// the titles, the save at exit, and what happens when files fail to read or write.
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "kit/FileSizeLimit.h"
#include "support/TestSupport.h"

#include "files/MeetingFileSet.h"
#include "files/TotalsFile.h"
#include "platform/WholeFile.h"
#include "records/RecordTable.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// The question asked before a meeting that has no file name is saved; the tests compare the
// recorded prompt texts with it.
const QString kSaveNew = QStringLiteral("Save new file?");

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// alike in the snapshots and byte checks below.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QVERIFY returns from this helper only, so a failed open is recorded as a failure while the
// caller goes on; the file is truncated on open and closed when f leaves scope.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every file of a folder with its contents, to show that nothing was written.
QMap<QString, QByteArray> snapshot(const QString& dir)
{
    // Folders are stored as "<dir>" instead of being read, so a folder put where a file stood
    // differs from that file; hidden entries are listed too, so a dot-named leftover would show as
    // a change.
    QMap<QString, QByteArray> out;
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& fi : entries)
        out.insert(fi.fileName(), fi.isDir() ? QByteArray("<dir>") : readBytes(fi.filePath()));
    return out;
}

// Collects the Name field of every row in row order; callers compare with a whole list, so both
// order and count matter.
QStringList names(RecordTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, t.fieldIndex(QStringLiteral("Name"))).toString();
    return out;
}

// Same as names, for the Item field of an agenda table.
QStringList items(RecordTable& t)
{
    QStringList out;
    for (int r = 0; r < t.rowCount(); ++r)
        out << t.valueAt(r, t.fieldIndex(QStringLiteral("Item"))).toString();
    return out;
}

// Makes the attendee of that name the current row.
bool gotoName(RecordTable& t, const QString& name)
{
    // Walks the table's cursor from the first row; on a match it returns with that row current, so
    // the caller's value() and isNull() read it, and with no match the cursor is left at the end
    // and false comes back.
    for (t.first(); !t.atEnd(); t.next())
        if (t.value(QStringLiteral("Name")).toString() == name)
            return true;
    return false;
}

// A stand-alone meeting file set, as another run of the program leaves it.
void writeSet(const QString& mainFile, const QStringList& attendees, const QStringList& agendaItems,
              const QByteArray& totals = QByteArray())
{
    // The set is written with plain tables, not through the program, so it stands on disk as
    // another run left it; each attendee gets rate 10.0 and checked true.
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    a.open();
    for (const QString& n : attendees)
        addRow(a, {n, 10.0, true});
    a.saveToFile(mainFile);
    RecordTable g(QStringLiteral("DS2"));
    Agenda::define(g);
    g.open();
    // Agenda rows are numbered from 1 in list order, with time 5 and a zero base time and cost; an
    // empty list still writes an agenda file with no rows.
    int no = 1;
    for (const QString& i : agendaItems)
        addRow(g, {no++, i, 5, 0, 0.0});
    g.saveToFile(MeetingFileSet::agendaFileName(mainFile));
    // The null default writes no totals file at all, which some tests need; any non-null array,
    // even one of two lines, is written as given.
    if (!totals.isNull())
        writeBytes(MeetingFileSet::totalsFileName(mainFile), totals);
}

// The bytes of a set's three files as a save writes them: main, agenda, totals.
QList<QByteArray> setBytes(const QString& attendee, const QString& item, int seconds)
{
    // One row per table and all-zero totals but the elapsed seconds, so a set written from these
    // bytes reads back with exactly that elapsed value.
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    a.open();
    addRow(a, {attendee, 10.0, true});
    RecordTable g(QStringLiteral("DS2"));
    Agenda::define(g);
    g.open();
    addRow(g, {1, item, 5, 0, 0.0});
    MeetingTotals totals;
    totals.elapsedSeconds = seconds;
    // The order main, agenda, totals is the index that leaveInterruptedSave uses for its targets,
    // its suffixes and its journal lines.
    return {a.toPacket(), g.toPacket(), TotalsFile::render(totals)};
}

// The files of a folder by name.
QStringList fileNames(const QString& dir)
{
    // Sorted by name with hidden and system entries included, so a comparison with a sorted list
    // catches any leftover temporary or journal.
    return QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Ends every line, the last one too, with CR LF as a written totals file does; the row without a
// final line end is therefore built by hand.
QByteArray totalsLines(const QList<QByteArray>& lines)
{
    QByteArray out;
    for (const QByteArray& l : lines)
        out += l + "\r\n";
    return out;
}

} // namespace

// QtTest runs each private slot as a test; a slot ending in _data fills a table of rows, and the
// slot of the same name runs once per row, reading its columns with QFETCH and QTEST.
class TestFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    // Names of a set.
    void sideNames_data();
    void sideNames();
    void reservedNames_data();
    void reservedNames();

    // The totals file on its own.
    void totalsParse_data();
    void totalsParse();
    void totalsWritten_data();
    void totalsWritten();
    void totalsWrittenWithDecimalComma();
    void totalsRoundTrip();

    // The set through the program.
    void saveWritesTheThreeFiles();
    void saveWritesAMainNameWithoutExtension();
    void saveWritesNothingWhenOneFileFails_data();
    void saveWritesNothingWhenOneFileFails();
    void firstStartOpensEmptyTablesWithoutMessage();
    void totalsFileOfTwoLinesThroughOpen();
    void missingTotalsFileKeepsTheCarriedPairs();
    void newThenSaveAsksSaveNewFile();
    void closingANewMeetingWithCancelWritesOnlySettings();
    void cancelAtSaveNewFileStops_data();
    void cancelAtSaveNewFileStops();
    void realSaveQuestionButtons_data();
    void realSaveQuestionButtons();
    void openThenCancelLeavesTheMeetingOpenAndSaved();
    void titles();
    void roundTripIsByteIdentical();

    // Faults.
    void saveIntoAFolderThatCannotTakeFiles_data();
    void saveIntoAFolderThatCannotTakeFiles();
    void saveOntoAFullDeviceKeepsTheEarlierFiles();
    void badFileLosesNothing_data();
    void badFileLosesNothing();
    void totalsFileThatCannotBeOpenedStopsTheLoad();
    void reservedNameRefusedInOpenAndSaveAs_data();
    void reservedNameRefusedInOpenAndSaveAs();
    void startUpWithABadFileOpensAnEmptyMeetingWithoutName_data();
    void startUpWithABadFileOpensAnEmptyMeetingWithoutName();
    void refusedArgumentKeepsTheLastMeeting_data();
    void refusedArgumentKeepsTheLastMeeting();

    // A save cut short, and names at the length limit.
    void interruptedSaveIsFinishedAtTheNextLoad_data();
    void interruptedSaveIsFinishedAtTheNextLoad();
    void interruptedSaveIsFinishedBeforeTheNextSave();
    void settingsLeftoversGoAtStart();
    void longNamesSave_data();
    void longNamesSave();

    void endToEnd();
};

void TestFiles::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestFiles::cleanup()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

// ---- Names ------------------------------------------------------------------------

void TestFiles::sideNames_data()
{
    // Each row gives a main name and the agenda and totals names it must yield: the last character
    // of the whole path becomes 1 or 2, so "/M/Weekly" gives "/M/Weekl1", a dot in the folder
    // changes nothing, and an empty name gives empty names.
    QTest::addColumn<QString>("main");
    QTest::addColumn<QString>("agenda");
    QTest::addColumn<QString>("totals");
    QTest::newRow("kq") << "/M/Weekly.kq"
                        << "/M/Weekly.k1"
                        << "/M/Weekly.k2";
    QTest::newRow("no extension") << "/M/Weekly"
                                  << "/M/Weekl1"
                                  << "/M/Weekl2";
    QTest::newRow("dotted folder, no extension") << "/a.b/Weekly"
                                                 << "/a.b/Weekl1"
                                                 << "/a.b/Weekl2";
    QTest::newRow("one character") << "q"
                                   << "1"
                                   << "2";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestFiles::sideNames()
{
    // QTEST compares with the column of that name in the current row.
    QFETCH(QString, main);
    QTEST(MeetingFileSet::agendaFileName(main), "agenda");
    QTEST(MeetingFileSet::totalsFileName(main), "totals");
}

void TestFiles::reservedNames_data()
{
    // A name ending in 1 or 2 is reserved, since it would be the agenda or totals name of another
    // main file ("x.kq" gives "x.k1"); another final digit such as 3, or a digit in the folder,
    // does not count.
    QTest::addColumn<QString>("main");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("k1") << "/M/x.k1" << true;
    QTest::newRow("k2") << "/M/x.k2" << true;
    QTest::newRow("meeting1") << "/M/meeting1" << true;
    QTest::newRow("kq") << "/M/x.kq" << false;
    QTest::newRow("k3") << "/M/x.k3" << false;
    QTest::newRow("digit in the folder") << "/M1/x.kq" << false;
}

void TestFiles::reservedNames()
{
    QFETCH(QString, main);
    QTEST(MeetingFileSet::isReservedName(main), "reserved");
}

// ---- Totals file --------------------------------------------------------------------

void TestFiles::totalsParse_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("elapsedSeconds");
    QTest::addColumn<double>("elapsedCost");
    QTest::addColumn<int>("slot0Seconds");
    QTest::addColumn<double>("slot0Cost");
    QTest::addColumn<int>("slot40Seconds");
    QTest::addColumn<double>("slot40Cost");

    QList<QByteArray> full{"754", "81.2"};
    for (int i = 0; i < 41; ++i)
        full << QByteArray::number(100 + i) << QByteArray::number(i) + ".25";

    QTest::newRow("full") << totalsLines(full) << 754 << 81.2 << 100 << 0.25 << 140 << 40.25;
    // A file of only two lines leaves every slot at zero.
    QTest::newRow("two lines") << totalsLines({"75", "12.5"}) << 75 << 12.5 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("two lines, no end of line")
        << QByteArray("75\r\n12.5") << 75 << 12.5 << 0 << 0.0 << 0 << 0.0;
    QList<QByteArray> letters = full;
    // A first line that is not a number reads as 0 while every other line still reads, so one bad
    // line spoils only its own value.
    letters[0] = "abc";
    QTest::newRow("letters on line 1")
        << totalsLines(letters) << 0 << 81.2 << 100 << 0.25 << 140 << 40.25;
    QList<QByteArray> comma = full;
    comma[1] = "81,2";
    comma[3] = "0,25";
    // Index 83 is slot 40's cost, here a whole number, so that slot reads 40.0 instead of 40.25.
    comma[83] = "40";
    // Whatever the reader's region: the file is read in the separator it was written with.
    QTest::newRow("decimal comma")
        << totalsLines(comma) << 754 << 81.2 << 100 << 0.25 << 140 << 40.0;
    QList<QByteArray> arabic = full;
    arabic[1] = QStringLiteral("81\u066B2").toUtf8(); // the Arabic decimal separator
    QTest::newRow("Arabic decimal separator")
        << totalsLines(arabic) << 754 << 81.2 << 100 << 0.25 << 140 << 40.25;
    QList<QByteArray> twoSeparators = full;
    // A value with both a comma and a point, like the grouped value below it, reads as 0.0 while
    // the lines around it keep their values.
    twoSeparators[1] = "81,2.5";
    QTest::newRow("two separators")
        << totalsLines(twoSeparators) << 754 << 0.0 << 100 << 0.25 << 140 << 40.25;
    QList<QByteArray> grouped = full;
    grouped[1] = "1,234.5";
    QTest::newRow("grouped real") << totalsLines(grouped) << 754 << 0.0 << 100 << 0.25 << 140
                                  << 40.25;
    QList<QByteArray> longer = full;
    // Lines past the 84th are ignored.
    longer << "999"
           << "999";
    QTest::newRow("lines after the 84th")
        << totalsLines(longer) << 754 << 81.2 << 100 << 0.25 << 140 << 40.25;
    // Bare LF line ends read the same as CR LF.
    QByteArray lf = totalsLines(full);
    lf.replace("\r\n", "\n");
    QTest::newRow("LF line ends") << lf << 754 << 81.2 << 100 << 0.25 << 140 << 40.25;
    QTest::newRow("empty") << QByteArray() << 0 << 0.0 << 0 << 0.0 << 0 << 0.0;
    // The explicit length of 6 keeps the zero byte at the start, which would otherwise end the
    // literal; bytes like these read as all zeros.
    QTest::newRow("binary") << QByteArray("\x00\xff\xfe\r\n\x80", 6) << 0 << 0.0 << 0 << 0.0 << 0
                            << 0.0;
    // 4294967296 does not fit 32 bits and reads as 0 seconds, while 1E300 fits a double; the next
    // row shows that blanks around a value are skipped and that signs and exponents are read.
    QTest::newRow("beyond 32 bits")
        << totalsLines({"4294967296", "1E300"}) << 0 << 1e300 << 0 << 0.0 << 0 << 0.0;
    QTest::newRow("signs and blanks")
        << totalsLines({" -15 ", "-2.5E-7"}) << -15 << -2.5e-7 << 0 << 0.0 << 0 << 0.0;
}

void TestFiles::totalsParse()
{
    QFETCH(QByteArray, bytes);
    // parse works on bytes alone, with no file or window; itemCost holds a wider type than the
    // double columns, hence the casts.
    const MeetingTotals t = TotalsFile::parse(bytes);
    QTEST(t.elapsedSeconds, "elapsedSeconds");
    QTEST(t.elapsedCost, "elapsedCost");
    QTEST(t.itemSeconds[0], "slot0Seconds");
    QTEST(double(t.itemCost[0]), "slot0Cost");
    QTEST(t.itemSeconds[40], "slot40Seconds");
    QTEST(double(t.itemCost[40]), "slot40Cost");
}

void TestFiles::totalsWritten_data()
{
    QTest::addColumn<double>("cost");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("12.5") << 12.5 << QByteArray("12.5");
    QTest::newRow("0") << 0.0 << QByteArray("0");
    QTest::newRow("1000") << 1000.0 << QByteArray("1000");
    QTest::newRow("a little over a million") << 1234567.891 << QByteArray("1234567.891");
    QTest::newRow("negative") << -3.75 << QByteArray("-3.75");
    // 0.1 + 0.2 is not exactly 0.3 as a double, but written at 15 significant digits it comes out
    // as "0.3".
    QTest::newRow("15 digits") << 0.1 + 0.2 << QByteArray("0.3");
}

void TestFiles::totalsWritten()
{
    QFETCH(double, cost);
    QFETCH(QByteArray, line);
    // Negative elapsed seconds and a large slot 40 show that render writes values as they are;
    // every other slot keeps its default and is written as 0, as the third line (slot 0 seconds)
    // shows.
    MeetingTotals t;
    t.elapsedSeconds = -7;
    t.elapsedCost = cost;
    t.itemSeconds[40] = 123456;
    t.itemCost[40] = cost;
    const QByteArray bytes = TotalsFile::render(t);
    QVERIFY(bytes.endsWith("\r\n"));
    // Dropping the final CR LF and splitting at LF gives 84 pieces, each but the last still ending
    // in CR, which shows that every line, not only the last, ends in CR LF.
    const QList<QByteArray> lines = bytes.chopped(2).split('\n');
    QCOMPARE(lines.size(), 84);
    for (const QByteArray& l : lines.mid(0, 83))
        QVERIFY(l.endsWith('\r'));
    QCOMPARE(lines[0], QByteArray("-7\r"));
    QCOMPARE(lines[1], line + '\r');
    QCOMPARE(lines[2], QByteArray("0\r"));
    QCOMPARE(lines[82], QByteArray("123456\r"));
    QCOMPARE(lines[83], line);
}

void TestFiles::totalsWrittenWithDecimalComma()
{
    // Under German the cost is written with a comma and no group separator: 12345.5 becomes
    // "12345,5".
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    MeetingTotals t;
    t.elapsedCost = 12345.5;
    const QByteArray bytes = TotalsFile::render(t);
    QVERIFY(bytes.startsWith("0\r\n12345,5\r\n"));
    QCOMPARE(TotalsFile::parse(bytes).elapsedCost, 12345.5);
    // The same file where the separator is a point keeps its cents.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(TotalsFile::parse(bytes).elapsedCost, 12345.5);
}

void TestFiles::totalsRoundTrip()
{
    MeetingTotals t;
    // Slot i gets i*1000-7 seconds, so slot 0 holds -7 and negative slot values are carried as
    // well.
    t.elapsedSeconds = 360000;
    t.elapsedCost = 98765.4321;
    for (int i = 0; i < MeetingTotals::SlotCount; ++i) {
        t.itemSeconds[i] = i * 1000 - 7;
        // Costs such as 1/3 have no short exact form, so they are checked through a second render
        // giving the same bytes, not by value.
        t.itemCost[i] = (i + 1) / 3.0L;
    }
    const QByteArray bytes = TotalsFile::render(t);
    const MeetingTotals back = TotalsFile::parse(bytes);
    QCOMPARE(back.elapsedSeconds, t.elapsedSeconds);
    QCOMPARE(back.elapsedCost, t.elapsedCost);
    QVERIFY(back.itemSeconds == t.itemSeconds);
    // Carried at 15 digits: the second write gives the same bytes.
    QCOMPARE(TotalsFile::render(back), bytes);
}

// ---- The set through the program ------------------------------------------------------

void TestFiles::saveWritesTheThreeFiles()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    w.meeting().setElapsedSeconds(754);
    w.meeting().setElapsedCost(81.2);
    {
        // Slot 3 is changed in two separate read-modify-write steps through totals() and
        // setTotals(), so both values reach the file only if the second step keeps the first one's
        // change.
        MeetingTotals t = w.meeting().totals();
        t.itemSeconds[3] = 9;
        w.meeting().setTotals(t);
    }
    {
        MeetingTotals t = w.meeting().totals();
        t.itemCost[3] = 2.5L;
        w.meeting().setTotals(t);
    }
    // The test prompts hand this name to the next file dialog instead of showing one.
    f.prompts.fileNames = {f.path(QStringLiteral("Weekly.kq"))};
    Find::action(w, "saveAsAction")->trigger();
    QVERIFY2(f.prompts.errors().isEmpty(), qPrintable(f.prompts.errors().join('\n')));

    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("Weekly.kq")));
    // Save As shows exactly one dialog, a save dialog, whose filter, default extension and
    // overwrite prompt are recorded by the test prompts.
    const auto& d = f.prompts.dialogs;
    QCOMPARE(d.size(), 1);
    QVERIFY(d[0].save);
    QCOMPARE(d[0].dialog.filter, QStringLiteral("Corvalo Files (*.kq)|*.kq"));
    QCOMPARE(d[0].dialog.defaultExt, QStringLiteral("kq"));
    QVERIFY(d[0].dialog.overwritePrompt);

    // The files are read back with fresh tables and the totals parser, not through the program, so
    // this checks what is on disk.
    RecordTable a(QStringLiteral("a"));
    AttendeeList::define(a);
    a.open();
    a.loadFromFile(f.path(QStringLiteral("Weekly.kq")));
    QCOMPARE(names(a), QStringList{QStringLiteral("Ann")});
    RecordTable g(QStringLiteral("g"));
    Agenda::define(g);
    g.open();
    g.loadFromFile(f.path(QStringLiteral("Weekly.k1")));
    QCOMPARE(items(g), QStringList{QStringLiteral("Opening")});
    const MeetingTotals t = TotalsFile::parse(f.readFile(QStringLiteral("Weekly.k2")));
    QCOMPARE(t.elapsedSeconds, 754);
    QCOMPARE(t.elapsedCost, 81.2);
    QCOMPARE(t.itemSeconds[3], 9);
    QCOMPARE(double(t.itemCost[3]), 2.5);
    // The totals file starts with elapsed seconds and cost, then slot 0's seconds and cost, both 0
    // here.
    QVERIFY(f.readFile(QStringLiteral("Weekly.k2")).startsWith("754\r\n81.2\r\n0\r\n0\r\n"));
}

void TestFiles::saveWritesAMainNameWithoutExtension()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    // Setting the name directly skips the dialog, so no extension is added and the side names
    // follow the last-character rule: "Weekly" gives "Weekl1" and "Weekl2".
    w.meeting().setFileName(f.path(QStringLiteral("Weekly")));
    Find::action(w, "saveAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("Weekly"))));
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("Weekl1"))));
    QVERIFY(QFileInfo::exists(f.path(QStringLiteral("Weekl2"))));
}

// A file that cannot be written stops the save there: what was written before
// it stays written, what comes after it is not touched. That shows the order
// main, agenda, totals.
// A file of the set that cannot be written keeps the whole set as it was: no
// new main file beside an old agenda.
void TestFiles::saveWritesNothingWhenOneFileFails_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("main") << "Weekly.kq";
    QTest::newRow("agenda") << "Weekly.k1";
    QTest::newRow("totals") << "Weekly.k2";
}

void TestFiles::saveWritesNothingWhenOneFileFails()
{
    QFETCH(QString, blocked);

    AppFixture f;
    const QString mainFile = f.path(QStringLiteral("Weekly.kq"));
    // The old set has one attendee, one item and a two-line totals file; its bytes are kept to
    // compare after the failed save.
    writeSet(mainFile, {QStringLiteral("Old")}, {QStringLiteral("Old item")}, "1\r\n2\r\n");
    MainWindow& w = f.start({mainFile});
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Old")});
    const QByteArray oldMain = f.readFile(QStringLiteral("Weekly.kq"));
    const QByteArray oldAgenda = f.readFile(QStringLiteral("Weekly.k1"));

    // A folder where the file should go: no file can be written under that name.
    QVERIFY(QFile::remove(f.path(blocked)));
    QVERIFY(QDir(f.dir.path()).mkdir(blocked));

    // The changes reach every file of the set, so any file rewritten by the failed save would
    // differ from its old bytes.
    addRow(w.meeting().attendees(), {QStringLiteral("New"), 1.0, true});
    addRow(w.meeting().agenda(), {2, QStringLiteral("New item"), 5, 0, 0.0});
    w.meeting().setElapsedSeconds(99);
    Find::action(w, "saveAction")->trigger();

    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    // Exactly one error, naming the blocked path in the platform's separators.
    QVERIFY2(errs[0].contains(QDir::toNativeSeparators(f.path(blocked))), qPrintable(errs[0]));

    // The blocked name is now a folder and cannot be compared, so each of the other two files is
    // checked against its old bytes.
    if (blocked != QLatin1String("Weekly.kq"))
        QCOMPARE(f.readFile(QStringLiteral("Weekly.kq")), oldMain);
    if (blocked != QLatin1String("Weekly.k1"))
        QCOMPARE(f.readFile(QStringLiteral("Weekly.k1")), oldAgenda);
    if (blocked != QLatin1String("Weekly.k2"))
        QCOMPARE(f.readFile(QStringLiteral("Weekly.k2")), QByteArray("1\r\n2\r\n"));
    // The meeting is still open as it was.
    QCOMPARE(names(w.meeting().attendees()),
             (QStringList{QStringLiteral("New"), QStringLiteral("Old")}));
    QCOMPARE(w.meeting().fileName(), mainFile);
}

void TestFiles::firstStartOpensEmptyTablesWithoutMessage()
{
    // With no argument and no settings the meeting is named default.kq in the fixture's folder,
    // its tables are open and empty, nothing is asked, and the title is the bare program name.
    AppFixture f;
    MainWindow& w = f.start();
    QVERIFY(f.prompts.asked.isEmpty());
    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("default.kq")));
    QVERIFY(w.meeting().attendees().active());
    QVERIFY(w.meeting().agenda().active());
    QCOMPARE(w.meeting().attendees().rowCount(), 0);
    QCOMPARE(w.meeting().agenda().rowCount(), 0);
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));

    // A set whose agenda file was never written opens with an empty agenda.
    const QString other = f.path(QStringLiteral("Other.kq"));
    // The set is written with an empty agenda and its agenda file is then removed, so only the
    // missing file is tested.
    writeSet(other, {QStringLiteral("Bea")}, {});
    QVERIFY(QFile::remove(MeetingFileSet::agendaFileName(other)));
    f.prompts.fileNames = {other};
    Find::action(w, "openAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Bea")});
    QCOMPARE(w.meeting().agenda().rowCount(), 0);
    QCOMPARE(w.meeting().fileName(), other);
}

void TestFiles::totalsFileOfTwoLinesThroughOpen()
{
    AppFixture f;
    MainWindow& w = f.start();
    {
        // A slot value set before the open shows that a loaded totals file replaces every pair,
        // not only the two lines it holds.
        MeetingTotals t = w.meeting().totals();
        t.itemSeconds[5] = 77;
        w.meeting().setTotals(t);
    }
    const QString mainFile = f.path(QStringLiteral("Two.kq"));
    writeSet(mainFile, {QStringLiteral("Ann")}, {}, "3725\r\n12.5\r\n");
    f.prompts.fileNames = {mainFile};
    Find::action(w, "openAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, shown as 01:02:05 on both pages; the cost
    // 12.5 shows with two decimals as "12.50 $" under the US locale.
    QCOMPARE(w.meeting().elapsedSeconds(), 3725);
    QCOMPARE(w.meeting().elapsedCost(), 12.5);
    QCOMPARE(w.meeting().totals().itemSeconds[5], 0); // a totals file that is there sets every pair
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("01:02:05"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/timeValue")->text(), QStringLiteral("01:02:05"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("12.50 $"));
    QCOMPARE(Find::widget<QLabel>(w, "agendaPage/costValue")->text(), QStringLiteral("12.50 $"));
}

void TestFiles::missingTotalsFileKeepsTheCarriedPairs()
{
    AppFixture f;
    MainWindow& w = f.start();
    // A's totals hold elapsed 10 and 20 and slot i with i+1 seconds and cost i.5; B has no totals
    // file.
    QList<QByteArray> lines{"10", "20"};
    for (int i = 0; i < 41; ++i)
        lines << QByteArray::number(i + 1) << QByteArray::number(i) + ".5";
    const QString a = f.path(QStringLiteral("A.kq"));
    writeSet(a, {QStringLiteral("Ann")}, {}, totalsLines(lines));
    const QString b = f.path(QStringLiteral("B.kq"));
    writeSet(b, {QStringLiteral("Bea")}, {});

    f.prompts.fileNames = {a};
    Find::action(w, "openAction")->trigger();
    QCOMPARE(w.meeting().elapsedSeconds(), 10);
    f.prompts.fileNames = {b};
    Find::action(w, "openAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    // Opening B without a totals file zeroes the elapsed pair but keeps A's slot pairs, which the
    // save then writes into B.k2 after a zeroed first pair.
    QCOMPARE(w.meeting().elapsedSeconds(), 0);
    QCOMPARE(w.meeting().elapsedCost(), 0.0);
    Find::action(w, "saveAction")->trigger();

    QList<QByteArray> expected{"0", "0"};
    expected.append(lines.mid(2));
    QCOMPARE(f.readFile(QStringLiteral("B.k2")), totalsLines(expected));
}

void TestFiles::newThenSaveAsksSaveNewFile()
{
    AppFixture f;
    MainWindow& w = f.start();
    // New leaves the meeting without a file name, so each Save asks "Save new file?" before any
    // dialog.
    Find::action(w, "newAction")->trigger();
    QVERIFY(w.meeting().fileName().isEmpty());
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    // Prompts are cleared so that only those of the Saves below are counted; the snapshot is taken
    // once and must hold through the first two attempts.
    f.prompts.clear();
    const auto before = snapshot(f.dir.path());

    // Don't Save: no dialog, nothing written.
    f.prompts.answers = {Prompts::DontSave};
    Find::action(w, "saveAction")->trigger();
    QCOMPARE(f.prompts.texts(), QStringList{kSaveNew});
    QCOMPARE(f.prompts.asked[0].title, QStringLiteral("Confirm"));
    QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Confirmation);
    QCOMPARE(f.prompts.asked[0].buttons, int(Prompts::Save | Prompts::DontSave | Prompts::Cancel));
    QVERIFY(f.prompts.dialogs.isEmpty());
    QCOMPARE(snapshot(f.dir.path()), before);

    // OK, then Cancel in the dialog: nothing written.
    f.prompts.clear();
    // The dialog returns an empty name, as a cancelled dialog does; nothing is written and the
    // meeting stays unnamed.
    f.prompts.fileNames = {QString()};
    Find::action(w, "saveAction")->trigger();
    QCOMPARE(f.prompts.texts(), QStringList{kSaveNew});
    QCOMPARE(f.prompts.dialogs.size(), 1);
    QCOMPARE(snapshot(f.dir.path()), before);
    QVERIFY(w.meeting().fileName().isEmpty());

    // OK and a name: the three files.
    f.prompts.clear();
    f.prompts.fileNames = {f.path(QStringLiteral("Fresh"))}; // the dialog adds ".kq"
    Find::action(w, "saveAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("Fresh.kq")));
    for (const char* n : {"Fresh.kq", "Fresh.k1", "Fresh.k2"})
        QVERIFY2(QFileInfo::exists(f.path(QLatin1String(n))), n);
}

void TestFiles::closingANewMeetingWithCancelWritesOnlySettings()
{
    AppFixture f;
    MainWindow& w = f.start();
    Find::action(w, "newAction")->trigger();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    // The settings file is taken out of both snapshots, since the exit writes it; its CurrentFile
    // line is checked on its own.
    auto before = snapshot(f.dir.path());
    before.remove(QStringLiteral("Corvalo.ini"));
    f.prompts.clear();
    f.prompts.answers = {Prompts::DontSave};
    f.exit();
    QVERIFY(!w.isVisible());
    QCOMPARE(f.prompts.texts(), QStringList{kSaveNew});
    auto after = snapshot(f.dir.path());
    QVERIFY(after.contains(QStringLiteral("Corvalo.ini")));
    QVERIFY(after.value(QStringLiteral("Corvalo.ini")).contains("CurrentFile=Default.kq"));
    after.remove(QStringLiteral("Corvalo.ini"));
    QCOMPARE(after, before);
}

void TestFiles::cancelAtSaveNewFileStops_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("close") << QStringLiteral("close");
    QTest::newRow("new") << QStringLiteral("new");
    QTest::newRow("open") << QStringLiteral("open");
}

// Cancel is "don't go on": the window stays open, or the New or Open does not
// happen, and the new meeting with its attendees is still there.
void TestFiles::cancelAtSaveNewFileStops()
{
    QFETCH(QString, command);
    AppFixture f;
    MainWindow& w = f.start();
    Find::action(w, "newAction")->trigger();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    w.meeting().setElapsedSeconds(120);
    // The window is shown so that isVisible afterwards tells whether the close went through.
    w.show();
    const auto before = snapshot(f.dir.path());
    f.prompts.clear();
    // A file name is queued as well, so a New or Open that went past the question would reach a
    // dialog; the empty dialog list shows that it stopped there.
    f.prompts.answers = {Prompts::Cancel};
    f.prompts.fileNames = {f.path(QStringLiteral("Other.kq"))};
    if (command == QLatin1String("close"))
        f.exit();
    else if (command == QLatin1String("new"))
        Find::action(w, "newAction")->trigger();
    else
        Find::action(w, "openAction")->trigger();
    QCOMPARE(f.prompts.texts(), QStringList{kSaveNew});
    QVERIFY(f.prompts.dialogs.isEmpty());
    QVERIFY(f.prompts.errors().isEmpty());
    QVERIFY(w.isVisible());
    QVERIFY(w.meeting().fileName().isEmpty());
    QCOMPARE(w.meeting().attendees().rowCount(), 1);
    QCOMPARE(w.meeting().elapsedSeconds(), 120);
    QCOMPARE(snapshot(f.dir.path()), before);

    // Asked again, Don't Save goes on as before.
    f.prompts.clear();
    f.prompts.answers = {Prompts::DontSave};
    f.exit();
    QVERIFY(!w.isVisible());
}

void TestFiles::realSaveQuestionButtons_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("expected");
    QTest::newRow("Escape") << QStringLiteral("escape") << int(Prompts::Cancel);
    QTest::newRow("close box") << QStringLiteral("close") << int(Prompts::Cancel);
    QTest::newRow("Enter") << QStringLiteral("enter") << int(Prompts::Save);
    QTest::newRow("Don't Save") << QStringLiteral("Don't Save") << int(Prompts::DontSave);
    QTest::newRow("Cancel") << QStringLiteral("Cancel") << int(Prompts::Cancel);
}

// The real box: three buttons with their words, Save the default, and
// Escape or the close box meaning Cancel.
void TestFiles::realSaveQuestionButtons()
{
    QFETCH(QString, action);
    QFETCH(int, expected);
    QtPrompts prompts;
    QStringList shown;
    QString title;
    // confirmSave runs a modal box and blocks, so the check is queued: the zero timer fires once
    // the box's own event loop runs and finds the box as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle() + QLatin1Char('|') + box->text();
        for (QAbstractButton* b : box->buttons())
            shown << b->text().remove(QLatin1Char('&'));
        if (action == QLatin1String("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (action == QLatin1String("enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else if (action == QLatin1String("close"))
            box->close();
        else
            for (QAbstractButton* b : box->buttons())
                if (b->text().remove(QLatin1Char('&')) == action)
                    b->click();
    });
    QCOMPARE(int(prompts.confirmSave(kSaveNew)), expected);
    QCOMPARE(title, QStringLiteral("Confirm|") + kSaveNew);
    // Sorted because the order of the buttons depends on the platform's style; only the three
    // words are checked.
    shown.sort();
    QCOMPARE(shown, (QStringList{QStringLiteral("Cancel"), QStringLiteral("Don't Save"),
                                 QStringLiteral("Save")}));
}

void TestFiles::openThenCancelLeavesTheMeetingOpenAndSaved()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    // An empty name ends the Open dialog with nothing chosen.
    f.prompts.fileNames = {QString()};
    Find::action(w, "openAction")->trigger();
    QVERIFY(f.prompts.asked.isEmpty());
    QCOMPARE(f.prompts.dialogs.size(), 1);
    QVERIFY(!f.prompts.dialogs[0].save);
    QCOMPARE(f.prompts.dialogs[0].dialog.filter, QStringLiteral("Corvalo Files (*.kq)|*.kq"));
    QCOMPARE(f.prompts.dialogs[0].dialog.defaultExt, QStringLiteral("kq"));
    QCOMPARE(w.meeting().fileName(), f.path(QStringLiteral("default.kq")));
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    // The named meeting was saved without a question before the dialog showed, so default.kq on
    // disk holds Ann although the Open went nowhere.
    RecordTable a(QStringLiteral("a"));
    AttendeeList::define(a);
    a.open();
    a.loadFromFile(f.path(QStringLiteral("default.kq")));
    QCOMPARE(names(a), QStringList{QStringLiteral("Ann")});
}

void TestFiles::titles()
{
    AppFixture f;
    // ShowFileName=1 in the settings makes the title carry the file name from the first start.
    f.writeFile(QStringLiteral("Corvalo.ini"), "[Corvalo]\r\nShowFileName=1\r\n");
    const QString weekly = f.path(QStringLiteral("Weekly.kq"));
    writeSet(weekly, {QStringLiteral("Ann")}, {});
    MainWindow& w = f.start();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo  -  default.kq"));

    f.prompts.fileNames = {weekly};
    Find::action(w, "openAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo  -  Weekly.kq"));
    // The action toggles the name: off gives the bare name, and on again gives single spaces
    // around the dash, while the titles set by Open and Save As have two.
    Find::action(w, "showFileNameAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));
    Find::action(w, "showFileNameAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo - Weekly.kq"));

    f.prompts.fileNames = {f.path(QStringLiteral("Copy.kq"))};
    Find::action(w, "saveAsAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo  -  Copy.kq"));

    // A new meeting is titled "*New file*"; toggled off and on again, the name part is empty.
    Find::action(w, "newAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo - *New file*"));
    Find::action(w, "showFileNameAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));
    Find::action(w, "showFileNameAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo - "));

    // With the name hidden, every title is the bare program name.
    Find::action(w, "showFileNameAction")->trigger();
    f.prompts.answers = {Prompts::DontSave}; // "Save new file?"
    f.prompts.fileNames = {weekly};
    Find::action(w, "openAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));
    Find::action(w, "newAction")->trigger();
    QCOMPARE(w.windowTitle(), QStringLiteral("Corvalo"));
    QVERIFY(f.prompts.errors().isEmpty());
}

void TestFiles::roundTripIsByteIdentical()
{
    AppFixture f;
    MainWindow& w = f.start();
    // Accents, CJK, markup characters and quotes in names, null rate and checked values, and a row
    // of nulls test that every value survives the load and the second save byte for byte.
    addRow(w.meeting().attendees(), {QStringLiteral("Zoë Ångström"), 1234.5678, true});
    addRow(w.meeting().attendees(),
           {QStringLiteral("李小龍 & <Søren> \"Q\""), QVariant(), QVariant()});
    addRow(w.meeting().attendees(), {QStringLiteral("Ødegård"), 0.1, false});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Café ☕ opening"), 30, 754, 81.2});
    addRow(w.meeting().agenda(), {QVariant(), QVariant(), QVariant(), 0, 0.0});
    addRow(w.meeting().agenda(), {3, QStringLiteral("Budget only"), QVariant(), 0, 0.0});
    w.meeting().setElapsedSeconds(360001);
    w.meeting().setElapsedCost(1234.5678);
    // Every slot gets distinct seconds and a cost i/7 with no short exact form, each set in its
    // own step.
    for (int i = 0; i < Meeting::SlotCount; ++i) {
        {
            MeetingTotals t = w.meeting().totals();
            t.itemSeconds[i] = i * 61;
            w.meeting().setTotals(t);
        }
        {
            MeetingTotals t = w.meeting().totals();
            t.itemCost[i] = i / 7.0L;
            w.meeting().setTotals(t);
        }
    }
    f.prompts.fileNames = {f.path(QStringLiteral("First.kq"))};
    Find::action(w, "saveAsAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());

    // Open it again (after another meeting, so that nothing is left over) and
    // save it under a second name.
    Find::action(w, "newAction")->trigger();
    f.prompts.answers = {Prompts::DontSave}; // "Save new file?" for the empty meeting
    f.prompts.fileNames = {f.path(QStringLiteral("First.kq"))};
    Find::action(w, "openAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(w.meeting().attendees().rowCount(), 3);
    QCOMPARE(w.meeting().agenda().rowCount(), 3);
    QCOMPARE(w.meeting().elapsedSeconds(), 360001);
    QCOMPARE(w.meeting().elapsedCost(), 1234.5678);
    QVERIFY(gotoName(w.meeting().attendees(), QStringLiteral("Zoë Ångström")));
    QCOMPARE(w.meeting().attendees().value(QStringLiteral("Rate")).toDouble(), 1234.5678);
    QCOMPARE(w.meeting().attendees().value(QStringLiteral("Checked")).toBool(), true);
    QVERIFY(gotoName(w.meeting().attendees(), QStringLiteral("李小龍 & <Søren> \"Q\"")));
    QVERIFY(w.meeting().attendees().isNull(QStringLiteral("Rate")));
    QVERIFY(w.meeting().attendees().isNull(QStringLiteral("Checked")));

    f.prompts.fileNames = {f.path(QStringLiteral("Second.kq"))};
    Find::action(w, "saveAsAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    // Each of the three files of the second save must equal the first and none may be empty, so a
    // value changed by the load and save would show.
    for (const char* ext : {"kq", "k1", "k2"}) {
        const QByteArray first = f.readFile(QStringLiteral("First.") + QLatin1String(ext));
        QVERIFY(!first.isEmpty());
        QCOMPARE(f.readFile(QStringLiteral("Second.") + QLatin1String(ext)), first);
    }
}

// ---- Faults -------------------------------------------------------------------------------

// The tests run as root, whom file permissions do not stop; a folder that
// cannot take a file is made here by a path the system refuses for everyone.
void TestFiles::saveIntoAFolderThatCannotTakeFiles_data()
{
    QTest::addColumn<QString>("folder");
    QTest::newRow("the folder is a file") << "plain.txt";
    QTest::newRow("the folder does not exist") << "gone";
}

void TestFiles::saveIntoAFolderThatCannotTakeFiles()
{
    QFETCH(QString, folder);
    AppFixture f;
    // plain.txt is a file, so a path through it cannot be created, and "gone" does not exist; both
    // rows aim Save As below such a folder.
    f.writeFile(QStringLiteral("plain.txt"), "not a folder");
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    const QString target = f.path(folder + QStringLiteral("/Weekly.kq"));
    f.prompts.fileNames = {target};
    Find::action(w, "saveAsAction")->trigger();
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    // The error begins with "Cannot create file", the quoted native path, then a period and a
    // space before the reason.
    QVERIFY2(errs[0].startsWith(QStringLiteral("Cannot create file \"") +
                                QDir::toNativeSeparators(target) + QStringLiteral("\". ")),
             qPrintable(errs[0]));
    QCOMPARE(f.readFile(QStringLiteral("plain.txt")), QByteArray("not a folder"));
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
}

void TestFiles::saveOntoAFullDeviceKeepsTheEarlierFiles()
{
    AppFixture f;
    MainWindow& w = f.start();
    // Thirty attendees make the main file bigger than 1024 bytes, so half its size is a limit
    // under which the next main file cannot fit.
    for (int i = 0; i < 30; ++i)
        addRow(w.meeting().attendees(),
               {QStringLiteral("Attendee %1").arg(i, 2, 10, QLatin1Char('0')), 10.0 + i, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    w.meeting().setElapsedSeconds(754);
    Find::action(w, "saveAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    const auto before = snapshot(f.dir.path());
    QVERIFY(before.value(QStringLiteral("default.kq")).size() > 1024);

    addRow(w.meeting().attendees(), {QStringLiteral("Zed"), 1.0, true});
    w.meeting().setElapsedSeconds(999);
    {
        // Room for a little more than half of the main file.
        const FileSizeLimit limit(rlim_t(before.value(QStringLiteral("default.kq")).size() / 2));
        Find::action(w, "saveAction")->trigger();
    }
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    QVERIFY2(errs[0].contains(QDir::toNativeSeparators(f.path(QStringLiteral("default.kq")))),
             qPrintable(errs[0]));
    // Every earlier file whole, and no half-written file left behind.
    QCOMPARE(snapshot(f.dir.path()), before);

    // Room again: the save goes through.
    Find::action(w, "saveAction")->trigger();
    // The error list is not cleared after the failed save, so a count still of one shows that the
    // second save reported nothing new.
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY(f.readFile(QStringLiteral("default.kq")).contains("Zed"));
    QVERIFY(f.readFile(QStringLiteral("default.k2")).startsWith("999\r\n"));
}

void TestFiles::badFileLosesNothing_data()
{
    QTest::addColumn<QString>("which"); // the file of the set that is bad
    QTest::addColumn<QByteArray>("contents");

    // A good packet of two attendees; its first half makes the truncated rows.
    QByteArray good;
    {
        RecordTable a(QStringLiteral("a"));
        AttendeeList::define(a);
        a.open();
        addRow(a, {QStringLiteral("Bea"), 20.0, true});
        addRow(a, {QStringLiteral("Cy"), 30.0, false});
        good = a.toPacket();
    }
    for (const char* which : {"Bad.kq", "Bad.k1"}) {
        QTest::addRow("%s truncated", which) << which << good.left(good.size() / 2);
        // A fixed byte string holding zero bytes, hence the explicit length of 16.
        QTest::addRow("%s garbage", which)
            << which << QByteArray("\x89PNG\r\n\x1a\n\x00\x00 junk", 16);
        QTest::addRow("%s empty", which) << which << QByteArray();
        // A well-formed XML file that is not a packet.
        QTest::addRow("%s other XML", which)
            << which
            << QByteArray("<?xml version=\"1.0\"?>\n<svg "
                          "xmlns=\"http://www.w3.org/2000/svg\"/>");
    }
    // A well-formed packet whose Rate, declared r8, holds a word; it is tried only as the main
    // file.
    QTest::newRow("Bad.kq packet with a wrong value")
        << "Bad.kq"
        << QByteArray("<?xml version=\"1.0\" standalone=\"yes\"?><DATAPACKET Version=\"2.0\">"
                      "<METADATA><FIELDS><FIELD attrname=\"Name\" fieldtype=\"string\" "
                      "WIDTH=\"30\"/><FIELD attrname=\"Rate\" fieldtype=\"r8\"/></FIELDS>"
                      "<PARAMS/></METADATA><ROWDATA><ROW Name=\"X\" Rate=\"lots\"/></ROWDATA>"
                      "</DATAPACKET>");
}

void TestFiles::badFileLosesNothing()
{
    QFETCH(QString, which);
    QFETCH(QByteArray, contents);

    AppFixture f;
    const QString open = f.path(QStringLiteral("Open.kq"));
    writeSet(open, {QStringLiteral("Ann")}, {QStringLiteral("Opening")}, "60\r\n5\r\n");
    const QString bad = f.path(QStringLiteral("Bad.kq"));
    writeSet(bad, {QStringLiteral("Bea")}, {QStringLiteral("Other")}, "120\r\n9\r\n");
    // The bad bytes replace one file of the Bad set and leave the others good, so the error must
    // name that one file.
    writeBytes(f.path(which), contents);
    // The snapshot comes before the start, so the Bad files are later compared with what was
    // written, not with anything the program did.
    const auto before = snapshot(f.dir.path());

    MainWindow& w = f.start({open});
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    const QString title = w.windowTitle();
    f.prompts.fileNames = {bad};
    Find::action(w, "openAction")->trigger();

    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    QVERIFY2(errs[0].contains(QDir::toNativeSeparators(f.path(which))), qPrintable(errs[0]));
    // The open meeting stays, with its file name and totals.
    QCOMPARE(w.meeting().fileName(), open);
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    QCOMPARE(items(w.meeting().agenda()), QStringList{QStringLiteral("Opening")});
    QCOMPARE(w.meeting().attendees().fileName(), open);
    QCOMPARE(w.meeting().elapsedSeconds(), 60);
    QCOMPARE(w.meeting().elapsedCost(), 5.0);
    QCOMPARE(w.windowTitle(), title);
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:01:00"));

    // Saving and closing write the open meeting to its own file only.
    addRow(w.meeting().attendees(), {QStringLiteral("Dee"), 1.0, true});
    // The exit saves the named open meeting without a question; the Bad files must still match
    // their bytes from before the start.
    f.exit();
    auto after = snapshot(f.dir.path());
    for (const char* n : {"Bad.kq", "Bad.k1", "Bad.k2"})
        QCOMPARE(after.value(QLatin1String(n)), before.value(QLatin1String(n)));
    QVERIFY(after.value(QStringLiteral("Open.kq")).contains("Dee"));
}

void TestFiles::totalsFileThatCannotBeOpenedStopsTheLoad()
{
    AppFixture f;
    const QString open = f.path(QStringLiteral("Open.kq"));
    writeSet(open, {QStringLiteral("Ann")}, {}, "60\r\n5\r\n");
    const QString bad = f.path(QStringLiteral("Bad.kq"));
    writeSet(bad, {QStringLiteral("Bea")}, {});
    // A folder under the totals name cannot be opened as a file; unlike a missing totals file,
    // which is allowed, this stops the whole load with a "Cannot open file" error naming it.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Bad.k2")));
    MainWindow& w = f.start({open});
    f.prompts.fileNames = {bad};
    Find::action(w, "openAction")->trigger();
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    QVERIFY2(errs[0].startsWith(QStringLiteral("Cannot open file \"") +
                                QDir::toNativeSeparators(f.path(QStringLiteral("Bad.k2")))),
             qPrintable(errs[0]));
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    QCOMPARE(w.meeting().fileName(), open);
    QCOMPARE(w.meeting().elapsedSeconds(), 60);
}

void TestFiles::reservedNameRefusedInOpenAndSaveAs_data()
{
    QTest::addColumn<bool>("open");
    QTest::addColumn<QString>("name");
    QTest::newRow("open k1") << true << "x.k1";
    QTest::newRow("open k2") << true << "x.k2";
    QTest::newRow("open meeting1") << true << "meeting1";
    QTest::newRow("save as k1") << false << "x.k1";
    QTest::newRow("save as k2") << false << "x.k2";
}

void TestFiles::reservedNameRefusedInOpenAndSaveAs()
{
    QFETCH(bool, open);
    QFETCH(QString, name);
    AppFixture f;
    const QString current = f.path(QStringLiteral("Open.kq"));
    writeSet(current, {QStringLiteral("Ann")}, {QStringLiteral("Opening")}, "60\r\n5\r\n");
    // The refused file exists and holds something else: it must stay as it is.
    writeSet(f.path(QStringLiteral("x.kq")), {QStringLiteral("Bea")}, {QStringLiteral("Other")});
    // meeting1 exists with other contents, for the Open row of that name.
    f.writeFile(QStringLiteral("meeting1"), "whatever");
    MainWindow& w = f.start({current});
    Find::action(w, "saveAction")->trigger(); // Open saves first: the files then stay as they are
    const auto before = snapshot(f.dir.path());

    f.prompts.fileNames = {f.path(name)};
    (open ? Find::action(w, "openAction") : Find::action(w, "saveAsAction"))->trigger();

    // The message quotes the name as chosen in each row, not its full path, e.g. "x.k1".
    QCOMPARE(f.prompts.errors(),
             QStringList{QStringLiteral("The file name \"%1\" cannot hold a meeting: a meeting's "
                                        "name must not end in \"1\" or \"2\", which name its "
                                        "agenda and totals files.")
                             .arg(name)});
    QCOMPARE(w.meeting().fileName(), current);
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    QCOMPARE(w.meeting().elapsedSeconds(), 60);
    QCOMPARE(snapshot(f.dir.path()), before);
}

// At start-up a set that does not read leaves an empty meeting without a name,
// so that the exit cannot write over the file that failed.
void TestFiles::startUpWithABadFileOpensAnEmptyMeetingWithoutName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("contents");
    QTest::newRow("garbage main file") << "Bad.kq" << QByteArray("garbage");
    QTest::newRow("reserved name") << "Bad.k1" << QByteArray();
}

void TestFiles::startUpWithABadFileOpensAnEmptyMeetingWithoutName()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, contents);
    AppFixture f;
    // An empty contents column picks a real agenda packet written under Bad.k1, so the refusal
    // comes from its name, not from its contents.
    if (contents.isEmpty()) {
        RecordTable g(QStringLiteral("g"));
        Agenda::define(g);
        g.open();
        addRow(g, {1, QStringLiteral("Opening"), 30, 0, 0.0});
        g.saveToFile(f.path(name));
    } else {
        f.writeFile(name, contents);
    }
    // The settings name the bad file as the current meeting, since start() is given no argument.
    f.writeFile(QStringLiteral("Corvalo.ini"),
                "[Corvalo]\r\nCurrentFile=" + f.path(name).toUtf8() + "\r\n");
    const auto before = snapshot(f.dir.path());

    MainWindow& w = f.start();
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    QVERIFY2(errs[0].contains(name), qPrintable(errs[0]));
    QVERIFY(w.meeting().fileName().isEmpty());
    QCOMPARE(w.meeting().attendees().rowCount(), 0);
    QCOMPARE(w.meeting().agenda().rowCount(), 0);
    QVERIFY(w.isVisible());

    f.prompts.clear();
    f.prompts.answers = {Prompts::DontSave};
    f.exit();
    // With no name the exit asks "Save new file?", and Don't Save leaves the bad file as it was.
    QCOMPARE(f.prompts.texts(), QStringList{kSaveNew});
    QCOMPARE(f.readFile(name), before.value(name));
}

// A name on the command line that cannot be opened is refused with its reason;
// the meeting of the settings opens and stays the last meeting.
void TestFiles::refusedArgumentKeepsTheLastMeeting_data()
{
    QTest::addColumn<QByteArray>("name"); // as the system hands it over, in bytes
    QTest::addColumn<QString>("reason");
    QTest::newRow("line break") << QByteArray("Week\nly.kq") << "must not contain a line break";
    QTest::newRow("agenda file") << QByteArray("Weekly.k1") << "must not end in \"1\" or \"2\"";
    QTest::newRow("totals file") << QByteArray("Weekly.k2") << "must not end in \"1\" or \"2\"";
    QTest::newRow("folder") << QByteArray("Folder.kq") << "is a folder, not a meeting file";
    QTest::newRow("not UTF-8") << QByteArray("Wee\xFFkly.kq") << "is not valid UTF-8";
}

void TestFiles::refusedArgumentKeepsTheLastMeeting()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, reason);
    AppFixture f;
    const QString last = f.path(QStringLiteral("Last.kq"));
    writeSet(last, {QStringLiteral("Ann")}, {QStringLiteral("Opening")}, "60\r\n5\r\n");
    f.writeFile(QStringLiteral("Corvalo.ini"),
                "[Corvalo]\r\nCurrentFile=" + last.toUtf8() + "\r\n");
    // The name is joined as raw bytes; the non-UTF-8 row cannot be carried by a QString, so the
    // file is made through POSIX open with these bytes.
    const QByteArray given = QFile::encodeName(f.dir.path()) + '/' + name;
    if (name == "Folder.kq") {
        QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("Folder.kq")));
    } else {
        const int fd = ::open(given.constData(), O_WRONLY | O_CREAT, 0644);
        QVERIFY(fd >= 0);
        ::close(fd);
    }

    // The program receives its arguments decoded as UTF-8.
    MainWindow& w = f.start({QString::fromUtf8(given)});
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    QVERIFY2(
        errs[0].startsWith(QStringLiteral("The file named on the command line was not opened. ")),
        qPrintable(errs[0]));
    QVERIFY2(errs[0].contains(reason), qPrintable(errs[0]));
    // The meeting named by the settings opens and stays current; after the exit the settings still
    // begin with it.
    QCOMPARE(w.meeting().fileName(), last);
    QCOMPARE(names(w.meeting().attendees()), QStringList{QStringLiteral("Ann")});

    f.exit();
    QVERIFY(f.readFile(QStringLiteral("Corvalo.ini"))
                .startsWith("[Corvalo]\r\nCurrentFile=" + last.toUtf8() + "\r\n"));
}

// A save cut short between the renames of its three files leaves the new
// files beside their names (`moved` of them already in place) and the journal
// that names them; the next load finishes the commit, or takes it back when a
// new file is missing before any has moved. Temporary files that no journal
// names go too; a file of the user's with a name alike stays, also one of the
// temporaries' length.
void TestFiles::interruptedSaveIsFinishedAtTheNextLoad_data()
{
    // moved counts the new files already renamed, in the order main, agenda, totals; missing is
    // the index of the new file that is not written at all.
    QTest::addColumn<int>("moved");
    QTest::addColumn<int>("missing"); // the new file deleted by hand, or -1
    QTest::addColumn<QString>("expected");
    QTest::newRow("none moved") << 0 << -1 << "New";
    QTest::newRow("main moved") << 1 << -1 << "New";
    QTest::newRow("main and agenda moved") << 2 << -1 << "New";
    QTest::newRow("all moved, journal left") << 3 << -1 << "New";
    // A missing new file before any has moved takes the save back, and the old set stays.
    QTest::newRow("none moved, new agenda gone") << 0 << 1 << "Old";
    QTest::newRow("none moved, new main gone") << 0 << 0 << "Old";
}

namespace
{

// Names that share a start with the set's files or their side names but belong to the user; each
// test checks that they survive with their contents.
const QStringList kUsersLookalikes = {
    "Weekly.kq.backup",         "Weekly.kq.corvalo-notes",
    "Weekly.kq.corvalo-2024Q1", "Weekly.k1.corvalo-backup",
    "Weekly.k2.corvalo-copy01", "Weekly.kq.corvalo-journal.corvalo-before"};

// Sorted so the list matches the sorted order of fileNames.
QStringList withLookalikes(QStringList names)
{
    names += kUsersLookalikes;
    names.sort();
    return names;
}

// The state a save of `mainFile` leaves when it is cut short as described.
void leaveInterruptedSave(const QString& mainFile, const QList<QByteArray>& bytes, int moved,
                          int missing)
{
    const QStringList targets = {mainFile, MeetingFileSet::agendaFileName(mainFile),
                                 MeetingFileSet::totalsFileName(mainFile)};
    QByteArray journal = "Corvalo commit\n";
    for (int i = 0; i < 3; ++i) {
        // Six-letter suffixes: aaaaaa for main, bbbbbb for agenda, cccccc for totals.
        const QString suffix(6, QChar(u'a' + i));
        // Each journal line is the suffix, a space and the SHA-256 hex of that file's new bytes,
        // between a header line and an end line.
        journal += suffix.toLatin1() + ' ' +
                   QCryptographicHash::hash(bytes[i], QCryptographicHash::Sha256).toHex() + '\n';
        // Files already moved sit at their final names, the rest at their side names; the missing
        // one is skipped.
        if (i != missing)
            writeBytes(i < moved ? targets[i] : WholeFile::sideName(targets[i], suffix), bytes[i]);
    }
    // The journal names all three files, even one that is missing.
    writeBytes(MeetingFileSet::journalFileName(mainFile), journal + "end\n");
    // Litter of earlier saves cut short before their journal was written.
    writeBytes(WholeFile::temporaryName(mainFile), "half a file");
    writeBytes(WholeFile::temporaryName(targets[2]), QByteArray());
    writeBytes(WholeFile::temporaryName(MeetingFileSet::journalFileName(mainFile)), "Corvalo co");
    // The user's own files, named alike: some even of the temporaries' length.
    for (const QString& name : kUsersLookalikes)
        writeBytes(QFileInfo(mainFile).dir().filePath(name), "mine");
}

} // namespace

void TestFiles::interruptedSaveIsFinishedAtTheNextLoad()
{
    QFETCH(int, moved);
    QFETCH(int, missing);
    QFETCH(QString, expected);
    AppFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("meetings")));
    const QString folder = f.path(QStringLiteral("meetings"));
    const QString mainFile = folder + QStringLiteral("/Weekly.kq");
    // The old set has elapsed seconds 1 and the new bytes have 3, so the elapsed value shows which
    // set the load ended with.
    writeSet(mainFile, {QStringLiteral("Old")}, {QStringLiteral("Old item")}, "1\r\n2\r\n");
    leaveInterruptedSave(mainFile, setBytes(QStringLiteral("New"), QStringLiteral("New item"), 3),
                         moved, missing);

    MainWindow& w = f.start({mainFile});
    QVERIFY2(f.prompts.errors().isEmpty(), qPrintable(f.prompts.errors().join('\n')));
    QCOMPARE(names(w.meeting().attendees()), QStringList{expected});
    QCOMPARE(items(w.meeting().agenda()), QStringList{expected + QStringLiteral(" item")});
    QCOMPARE(w.meeting().elapsedSeconds(), expected == QLatin1String("New") ? 3 : 1);
    // Afterwards the folder holds the three set files and the user's files only: side files,
    // journal and temporaries are gone.
    QCOMPARE(fileNames(folder), withLookalikes({"Weekly.k1", "Weekly.k2", "Weekly.kq"}));
    for (const QString& name : kUsersLookalikes)
        QCOMPARE(readBytes(QDir(folder).filePath(name)), QByteArray("mine"));
}

void TestFiles::interruptedSaveIsFinishedBeforeTheNextSave()
{
    AppFixture f;
    const QString mainFile = f.path(QStringLiteral("Weekly.kq"));
    writeSet(mainFile, {QStringLiteral("Old")}, {QStringLiteral("Old item")}, "1\r\n2\r\n");
    MainWindow& w = f.start({mainFile});
    // Another program's save, cut short while this window had the meeting open.
    leaveInterruptedSave(mainFile, setBytes(QStringLiteral("New"), QStringLiteral("New item"), 3),
                         1, -1);
    // The open meeting is Old plus Bea; its save must replace the half-moved set in full, so the
    // agenda and totals are the window's, not the new ones.
    addRow(w.meeting().attendees(), {QStringLiteral("Bea"), 1.0, true});
    Find::action(w, "saveAction")->trigger();
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(fileNames(f.dir.path()), withLookalikes({"Weekly.k1", "Weekly.k2", "Weekly.kq"}));
    // The save that follows writes the open meeting whole.
    QVERIFY(f.readFile(QStringLiteral("Weekly.kq")).contains("Bea"));
    QVERIFY(f.readFile(QStringLiteral("Weekly.k1")).contains("Old item"));
    QVERIFY(f.readFile(QStringLiteral("Weekly.k2")).startsWith("1\r\n2\r\n"));
}

// Temporary files of the settings that an exit cut short left go at the next
// start; one that a running program is writing stays.
void TestFiles::settingsLeftoversGoAtStart()
{
    AppFixture f;
    const QString settings = f.path(QStringLiteral("Corvalo.ini"));
    const QString left = WholeFile::temporaryName(settings);
    writeBytes(left, "[Corv");
    // A live WholeFile for the settings has its own temporary in the folder; with the leftover
    // that makes two files, since Corvalo.ini does not exist yet, so the other name is the live
    // one's temporary.
    const WholeFile running(settings);
    QStringList before = fileNames(f.dir.path());
    QCOMPARE(before.size(), 2);
    before.removeOne(QFileInfo(left).fileName());
    const QString runningTemp = before.first();

    f.start();
    QVERIFY(!QFileInfo::exists(left));
    f.exit();
    QVERIFY(f.prompts.errors().isEmpty());
    const QStringList after = fileNames(f.dir.path());
    QVERIFY2(after.contains(QStringLiteral("Corvalo.ini")), qPrintable(after.join(' ')));
    QVERIFY2(after.contains(runningTemp), qPrintable(after.join(' ')));
    QVERIFY(!after.contains(QFileInfo(left).fileName()));
}

// Names up to the folder's limit of 255 bytes save, and their temporary files
// and journal fit beside them, cut at a whole character.
void TestFiles::longNamesSave_data()
{
    QTest::addColumn<QString>("name");
    // 246 one-byte letters and ".kq" make 249 bytes; the next two rows make 252 and 255.
    QTest::newRow("249 bytes") << QString(246, u'a') + QStringLiteral(".kq");
    QTest::newRow("252 bytes") << QString(249, u'b') + QStringLiteral(".kq");
    QTest::newRow("255 bytes") << QString(252, u'c') + QStringLiteral(".kq");
    // é takes two bytes in UTF-8: 126 of them and ".kq" make 255; the next row puts one one-byte
    // letter first, so the two-byte letters start at an odd offset: 1+250+3 = 254.
    QTest::newRow("255 bytes of two-byte letters")
        << QString(126, QChar(0xE9)) + QStringLiteral(".kq");
    QTest::newRow("254 bytes, two-byte letters after one")
        << QStringLiteral("x") + QString(125, QChar(0xE9)) + QStringLiteral(".kq");
    // Each sign takes four bytes: 63 of them and ".kq" make 255; with two one-byte letters first,
    // 2+248+3 = 253.
    QTest::newRow("255 bytes of four-byte signs")
        << QStringLiteral("\U0001F600").repeated(63) + QStringLiteral(".kq");
    QTest::newRow("253 bytes, four-byte signs after two")
        << QStringLiteral("xy") + QStringLiteral("\U0001F600").repeated(62) + QStringLiteral(".kq");
}

void TestFiles::longNamesSave()
{
    QFETCH(QString, name);
    // A row over 255 bytes would test nothing, so each name is checked against the limit first.
    QVERIFY(QFile::encodeName(name).size() <= 255);
    AppFixture f;
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("meetings")));
    const QString folder = f.path(QStringLiteral("meetings"));
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 50.0, true});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 0, 0.0});
    w.meeting().setElapsedSeconds(754);
    f.prompts.fileNames = {folder + QLatin1Char('/') + name};
    // Save As, Save and the exit all write under the long name, so their temporaries and journal
    // must fit too; none of them may report an error.
    Find::action(w, "saveAsAction")->trigger();
    Find::action(w, "saveAction")->trigger();
    f.exit();
    QVERIFY2(f.prompts.errors().isEmpty(), qPrintable(f.prompts.errors().join('\n')));
    const QString mainFile = folder + QLatin1Char('/') + name;
    // Sorted by name, the agenda (ending 1) and the totals (ending 2) come before the main name
    // ending q.
    QCOMPARE(fileNames(folder),
             (QStringList{QFileInfo(MeetingFileSet::agendaFileName(mainFile)).fileName(),
                          QFileInfo(MeetingFileSet::totalsFileName(mainFile)).fileName(), name}));

    // Every name beside it fits, and names differ from those of a name alike.
    const QString other = QFileInfo(mainFile).path() + QStringLiteral("/z") + name.mid(1);
    for (const QString& tag : {QStringLiteral("journal"), QStringLiteral("aB3dE6")}) {
        const QString side = QFileInfo(WholeFile::sideName(mainFile, tag)).fileName();
        QVERIFY2(QFile::encodeName(side).size() <= 255, qPrintable(side));
        // A UTF-8 round trip gives back the same string only when no character was split.
        QCOMPARE(QString::fromUtf8(side.toUtf8()), side); // whole characters only
        QVERIFY(side != QFileInfo(WholeFile::sideName(other, tag)).fileName());
    }

    // A second start with no argument reopens the long name from the settings.
    MainWindow& again = f.start();
    QCOMPARE(again.meeting().fileName(), mainFile);
    QCOMPARE(names(again.meeting().attendees()), QStringList{QStringLiteral("Ann")});
    QCOMPARE(again.meeting().elapsedSeconds(), 754);
}

// ---- End to end ------------------------------------------------------------------------

void TestFiles::endToEnd()
{
    AppFixture f;
    const QString weekly = f.path(QStringLiteral("Weekly.kq"));
    // An empty set, so every row and total below comes from this run.
    writeSet(weekly, {}, {});

    {
        // The relative argument resolves to the set in the fixture's folder, as the file name
        // check shows.
        MainWindow& w = f.start({QStringLiteral("Weekly.kq")});
        QCOMPARE(w.meeting().fileName(), weekly);
        addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
        w.meeting().setElapsedSeconds(754);
        w.meeting().setElapsedCost(81.2);
        // An attendee still being typed when the window closes is posted and saved.
        w.meeting().attendees().append();
        w.meeting().attendees().setValue(QStringLiteral("Name"), QStringLiteral("Ann Émile"));
        w.meeting().attendees().setValue(QStringLiteral("Rate"), 125.0);
        w.meeting().attendees().setValue(QStringLiteral("Checked"), true);
        f.exit();
        QVERIFY(!w.isVisible());
        QVERIFY(f.prompts.errors().isEmpty());
    }
    // default.kq was never written: the argument replaced the default meeting, and the exit saved
    // Weekly.
    QVERIFY(!QFileInfo::exists(f.path(QStringLiteral("default.kq"))));
    QVERIFY(f.readFile(QStringLiteral("Corvalo.ini"))
                .contains("CurrentFile=" + weekly.toUtf8() + "\r\n"));

    // Started again without an argument, the settings name the meeting.
    MainWindow& w = f.start();
    QVERIFY(f.prompts.errors().isEmpty());
    QCOMPARE(w.meeting().fileName(), weekly);
    QCOMPARE(w.meeting().attendees().rowCount(), 1);
    w.meeting().attendees().first();
    QCOMPARE(w.meeting().attendees().value(QStringLiteral("Name")).toString(),
             QStringLiteral("Ann Émile"));
    QCOMPARE(w.meeting().attendees().value(QStringLiteral("Rate")).toDouble(), 125.0);
    QCOMPARE(w.meeting().attendees().value(QStringLiteral("Checked")).toBool(), true);
    QCOMPARE(w.meeting().agenda().rowCount(), 1);
    w.meeting().agenda().first();
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("No")).toInt(), 1);
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("Item")).toString(),
             QStringLiteral("Opening"));
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("Time")).toInt(), 30);
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("BaseTime")).toInt(), 754);
    QCOMPARE(w.meeting().agenda().value(QStringLiteral("BaseCost")).toDouble(), 81.2);
    QCOMPARE(w.meeting().elapsedSeconds(), 754);
    QCOMPARE(w.meeting().elapsedCost(), 81.2);
    // 754 seconds show as 00:12:34, 12 minutes and 34 seconds, and the cost 81.2 shows as "81.20
    // $".
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/timeValue")->text(), QStringLiteral("00:12:34"));
    QCOMPARE(Find::widget<QLabel>(w, "attendeesPage/costValue")->text(), QStringLiteral("81.20 $"));
}

// QTEST_MAIN creates the application object and runs the private slots of TestFiles in the order
// they are declared.
QTEST_MAIN(TestFiles)
#include "tst_files.moc"
