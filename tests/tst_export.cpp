// The agenda results leaving the program: the export file and the clipboard table.
#include "support/TestSupport.h"

#include "files/AgendaText.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QTest>

namespace
{

// The exact first line of every comma-separated export: the five headings joined by commas and
// ended by CR LF. It is compared byte for byte, so a change in spacing or line ending shows up
// here.
const QByteArray kHeading = "Item,Budget Time,Actual Time,Budget Cost,Actual Cost\r\n";
// The text of the information box that follows a finished export.
const QString kExported = QStringLiteral("The Agenda data has been exported");
// The text of the information box that follows a copy to the clipboard.
const QString kCopied = QStringLiteral("The Agenda data has been copied to the Clipboard");

// The records of a comma- or tab-separated text as a spreadsheet reads them:
// fields in double quotes may hold the separator, quotes (doubled) and line breaks.
QList<QStringList> parseDelimited(const QString& text, QChar sep)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;
    bool fieldStarted = false;
    // A small state machine over the characters. `quoted` is true between an opening quote and its
    // closing quote. `fieldStarted` tells whether the current field already has content, which
    // decides whether a quote opens a quoted field.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                // Inside quotes, a doubled quote stands for one quote character, so the second
                // quote is skipped. The bounds check keeps a quote at the very end of the text
                // from reading past it.
                if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    // A single quote ends the quoted part, but the field goes on: any characters
                    // up to the next separator are still appended to it.
                    quoted = false;
                }
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"') && !fieldStarted) {
            // Marking the field as started keeps an empty quoted field, written as two quotes, as
            // a real empty field at the end of the text.
            quoted = true;
            fieldStarted = true;
        } else if (c == sep) {
            record << field;
            field.clear();
            fieldStarted = false;
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() &&
                   text[i + 1] == QLatin1Char('\n')) {
            record << field;
            records << record;
            record.clear();
            field.clear();
            fieldStarted = false;
            ++i;
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The text may end without CR LF, and the pending field is then kept. Text ending in CR LF
    // leaves nothing pending, so "a,b\r\n" gives just [["a","b"]] with no empty record after it.
    if (fieldStarted || !record.isEmpty())
        records << (record << field);
    return records;
}

// Attendees whose present rates add up to 125; the absent one and the one
// without a rate do not count.
void addAttendees(MainWindow& w)
{
    // Ann (100) and Bob (25) are present, so the hourly rate is 125. Cy is absent and Dee has no
    // rate.
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 100.0, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Bob"), 25.0, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Cy"), 70.0, false});
    addRow(w.meeting().attendees(), {QStringLiteral("Dee"), QVariant(), true});
}

// Exports to the named file in the program folder; returns the file's bytes.
QByteArray exportTo(AppFixture& f, MainWindow& w, const QString& name)
{
    // The path the save dialog returns, taken from the fixture's prompts.
    f.prompts.fileNames = {f.path(name)};
    Find::action(w, "exportAgendaAction")->trigger();
    return f.readFile(name);
}

QString copyToClipboard(MainWindow& w)
{
    // Clearing first means a copy that put nothing on the clipboard reads as empty rather than as
    // older contents.
    QGuiApplication::clipboard()->clear();
    Find::action(w, "copyAgendaAction")->trigger();
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each test builds its own AppFixture. Only the default locale set in initTestCase is shared
// between them.
class TestExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void emptyAgenda();
    void resultRows_data();
    void resultRows();
    void budgetCostRoundsHalfToEven();
    void noAttendeePresentGivesZeroBudgetCosts();
    void separatorComesFromTheFinalName_data();
    void separatorComesFromTheFinalName();
    void valuesHoldingTheSeparatorAreQuoted_data();
    void valuesHoldingTheSeparatorAreQuoted();
    void exportIsUtf8();
    void cancelWritesNothingAndShowsNoBox();
    void fileThatCannotBeCreatedReportsTheError();
    void clipboardTable();
    void clipboardHoldsEveryRow();
    void walksLeaveTheTablesOnTheirLastRowAndTheGridsAttached();
};

void TestExport::initTestCase()
{
    // The expected strings use a point for decimals and a comma for thousands ("1,234.50"), so the
    // default locale is fixed to US English.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestExport::emptyAgenda()
{
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    // With no agenda rows, the file holds only the heading line.
    QCOMPARE(exportTo(f, w, QStringLiteral("empty.csv")), kHeading);
    QCOMPARE(f.prompts.texts(), QStringList{kExported});
    QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Information);
    QCOMPARE(f.prompts.asked[0].title, QStringLiteral("Information"));
    const auto& d = f.prompts.dialogs;
    QCOMPARE(d.size(), 1);
    // A single save dialog. Its filter is pairs of description|pattern, it adds "csv" to a name
    // without an extension, and it asks before overwriting.
    QVERIFY(d[0].save);
    QCOMPARE(d[0].dialog.filter,
             QStringLiteral("Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt"));
    QCOMPARE(d[0].dialog.defaultExt, QStringLiteral("csv"));
    QVERIFY(d[0].dialog.overwritePrompt);

    // Widths 6, 13, 13, 13 and 13.
    QCOMPARE(copyToClipboard(w),
             QStringLiteral("Item  Budget Time  Actual Time  Budget Cost  Actual Cost  \r\n"
                            "----  -----------  -----------  -----------  -----------  \r\n"));
    // The copy shows its own box after the export's box.
    QCOMPARE(f.prompts.texts().last(), kCopied);
}

void TestExport::resultRows_data()
{
    QTest::addColumn<QVariantList>("row"); // No, Item, Time, BaseTime, BaseCost
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QByteArray>("line"); // empty: the row gives no line
    // 754 s is 12 min 34 s. The budget cost is 30 minutes at 125 an hour, 62.5, which is written
    // as 62. The actual cost 81.2 is written with the 2 chosen decimals.
    QTest::newRow("the example") << QVariantList{1, QStringLiteral("Opening"), 30, 754, 81.2} << 2
                                 << QByteArray("Opening,30,00:12:34,62,81.20");
    // A missing budget time is written as 0, and its budget cost is 0 too.
    QTest::newRow("no budget") << QVariantList{2, QStringLiteral("Coffee"), QVariant(), 61, 3.0}
                               << 2 << QByteArray("Coffee,0,00:01:01,0,3.00");
    // A missing title leaves the first field empty. 12 minutes at 125 an hour gives 25.
    QTest::newRow("no title") << QVariantList{3, QVariant(), 12, 0, 0.0} << 2
                              << QByteArray(",12,00:00:00,25,0.00");
    // A row with neither a title nor a budget is left out, so the file has only the heading.
    QTest::newRow("neither title nor budget")
        << QVariantList{4, QVariant(), QVariant(), 99, 9.0} << 2 << QByteArray();
    // The budget cost 6/60×125 = 12.5 becomes 12, while the actual cost 12.5 at zero decimals is
    // shown as 13.
    QTest::newRow("no decimals") << QVariantList{5, QStringLiteral("Wrap-up"), 6, 3599, 12.5} << 0
                                 << QByteArray("Wrap-up,6,00:59:59,12,13");
    // 1/60×125 ≈ 2.08 becomes 2. The cost 0.00005 at four decimals is written as 0.0001.
    QTest::newRow("four decimals") << QVariantList{6, QStringLiteral("Q&A"), 1, 1, 0.00005} << 4
                                   << QByteArray("Q&A,1,00:00:01,2,0.0001");
    // 6000 minutes is 12500. For 360000 s (100 hours) the expected text comes from
    // CostFormat::durationText itself, so the test does not fix how hours past 99 look.
    QTest::newRow("100 hours") << QVariantList{7, QStringLiteral("Marathon"), 6000, 360000, 0.0}
                               << 2
                               << QByteArray("Marathon,6000,") +
                                      CostFormat::durationText(360000).toUtf8() + ",12500,0.00";
}

void TestExport::resultRows()
{
    QFETCH(QVariantList, row);
    QFETCH(int, decimals);
    QFETCH(QByteArray, line);
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    addRow(w.meeting().agenda(), row);
    // Indexed by `decimals`, so the data rows must keep it between 0 and 4.
    QAction* items[] = {Find::action(w, "decimals0"), Find::action(w, "decimals1"), Find::action(w, "decimals2"),
                        Find::action(w, "decimals3"), Find::action(w, "decimals4")};
    items[decimals]->trigger();
    QCOMPARE(w.meeting().decimals(), decimals);

    // An empty `line` means the row is left out and only the heading remains.
    const QByteArray expected = line.isEmpty() ? kHeading : kHeading + line + "\r\n";
    QCOMPARE(exportTo(f, w, QStringLiteral("out.csv")), expected);
    QVERIFY(f.prompts.errors().isEmpty());

    // The clipboard holds the same values.
    const QStringList lines = copyToClipboard(w).split(QStringLiteral("\r\n"));
    // The lines are the heading, the dashes and the row, if any. The text ends in CR LF, so the
    // split adds one empty string at the end.
    QCOMPARE(lines.size(), (line.isEmpty() ? 2 : 3) + 1); // and an empty rest after the last CR LF
    // Splitting the padded columns on spaces and the CSV line on commas compares the same values.
    // SkipEmptyParts drops the padding and the empty title of the "no title" row on both sides.
    if (!line.isEmpty())
        QCOMPARE(lines[2].split(QLatin1Char(' '), Qt::SkipEmptyParts),
                 QString::fromUtf8(line).split(QLatin1Char(','), Qt::SkipEmptyParts));
}

void TestExport::budgetCostRoundsHalfToEven()
{
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);                                                    // 125 an hour
    addRow(w.meeting().agenda(), {1, QStringLiteral("a"), 30, 0, 0.0}); // 62.5
    addRow(w.meeting().agenda(), {2, QStringLiteral("b"), 18, 0, 0.0}); // 37.5
    addRow(w.meeting().agenda(), {3, QStringLiteral("c"), 1, 0, 0.0});  // 2.083..
    const QByteArray out = exportTo(f, w, QStringLiteral("r.csv"));
    // 62.5 goes down to 62 and 37.5 goes up to 38: a half goes to the even neighbour. 2.083
    // becomes 2.
    QCOMPARE(out, kHeading + "a,30,00:00:00,62,0.00\r\n"
                             "b,18,00:00:00,38,0.00\r\n"
                             "c,1,00:00:00,2,0.00\r\n");
}

void TestExport::noAttendeePresentGivesZeroBudgetCosts()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 100.0, false});
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    // With no one present the rate adds up to 0, so the budget cost is 0. The actual time and cost
    // are unaffected.
    QCOMPARE(exportTo(f, w, QStringLiteral("r.csv")), kHeading + "Opening,30,00:12:34,0,81.20\r\n");
}

void TestExport::separatorComesFromTheFinalName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file"); // the file that is written
    QTest::addColumn<QString>("separator");
    // Only a lowercase ".csv" as the last suffix gives commas. ".CSV", ".txt" and ".csv.bak" all
    // give tabs.
    QTest::newRow("csv") << "report.csv"
                         << "report.csv"
                         << ",";
    QTest::newRow("CSV") << "report.CSV"
                         << "report.CSV"
                         << "\t";
    QTest::newRow("txt") << "report.txt"
                         << "report.txt"
                         << "\t";
    // A name without an extension gets ".csv" added, and the comma separator follows from that.
    QTest::newRow("default extension") << "report"
                                       << "report.csv"
                                       << ",";
    QTest::newRow("csv earlier in the name") << "report.csv.bak"
                                             << "report.csv.bak"
                                             << "\t";
}

void TestExport::separatorComesFromTheFinalName()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QFETCH(QString, separator);
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    f.prompts.fileNames = {f.path(name)};
    Find::action(w, "exportAgendaAction")->trigger();
    // The headings are joined with the row's separator rather than using kHeading, so the tab
    // cases can be checked too.
    const QStringList heading = AgendaText::headings();
    const QStringList values{QStringLiteral("Opening"), QStringLiteral("30"),
                             QStringLiteral("00:12:34"), QStringLiteral("62"),
                             QStringLiteral("81.20")};
    const QString expected = heading.join(separator) + QStringLiteral("\r\n") +
                             values.join(separator) + QStringLiteral("\r\n");
    QCOMPARE(f.readFile(file), expected.toUtf8());
}

void TestExport::valuesHoldingTheSeparatorAreQuoted_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("separator");
    QTest::newRow("comma-separated") << "q.csv"
                                     << ",";
    QTest::newRow("tab-delimited") << "q.txt"
                                   << "\t";
}

void TestExport::valuesHoldingTheSeparatorAreQuoted()
{
    QFETCH(QString, name);
    QFETCH(QString, separator);
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    // Holds a comma, quotes and a tab, so it needs quoting whichever separator is used.
    const QString tricky = QStringLiteral("Budget, \"final\"\treview");
    addRow(w.meeting().agenda(), {1, tricky, 30, 754, 1234.5});
    // An unquoted CR LF inside a value would split the record in two when it is read back.
    addRow(w.meeting().agenda(), {2, QStringLiteral("Two\r\nlines"), 1, 0, 0.0});
    addRow(w.meeting().agenda(), {3, QStringLiteral("Plain"), 2, 0, 0.0});
    const QString text = QString::fromUtf8(exportTo(f, w, name));
    const QList<QStringList> records = parseDelimited(text, separator[0]);
    // The heading plus three rows, with five fields each, shows that no separator or line break
    // leaked out of its value.
    QCOMPARE(records.size(), 4);
    for (const QStringList& r : records)
        QCOMPARE(r.size(), 5);
    const QStringList expected{tricky, QStringLiteral("30"), QStringLiteral("00:12:34"),
                               QStringLiteral("62"), QStringLiteral("1,234.50")};
    QCOMPARE(records[1], expected);
    QCOMPARE(records[2][0], QStringLiteral("Two\r\nlines"));
    // A value without those characters is written as it is.
    const QString n = QStringLiteral("\r\n");
    // Checked on the raw text, so "Plain" and its numbers must appear without quotes. 2/60×125 ≈
    // 4.17 is written as 4.
    QVERIFY(text.endsWith(QStringList{QStringLiteral("Plain"), QStringLiteral("2"),
                                      QStringLiteral("00:00:00"), QStringLiteral("4"),
                                      QStringLiteral("0.00")}
                              .join(separator) +
                          n));
}

void TestExport::exportIsUtf8()
{
    AppFixture f;
    MainWindow& w = f.start();
    // No attendees, so the budget cost is 0.
    addRow(w.meeting().agenda(), {1, QStringLiteral("Café ☕ 議題"), 1, 0, 0.0});
    const QByteArray out = exportTo(f, w, QStringLiteral("u.csv"));
    QVERIFY(out.endsWith(QStringLiteral("Café ☕ 議題,1,00:00:00,0,0.00\r\n").toUtf8()));
    // The UTF-8 file starts with no byte-order mark.
    QVERIFY(!out.startsWith("\xEF\xBB\xBF"));
    // The two spaces after the value are the column padding in the clipboard table.
    QVERIFY(copyToClipboard(w).contains(QStringLiteral("Café ☕ 議題  ")));
}

void TestExport::cancelWritesNothingAndShowsNoBox()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    // Hidden files are listed too, so a temporary or partial file left behind would also show up.
    const QStringList before = QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden);
    // An empty name stands for a cancelled dialog.
    f.prompts.fileNames = {QString()};
    Find::action(w, "exportAgendaAction")->trigger();
    QCOMPARE(f.prompts.dialogs.size(), 1);
    QVERIFY(f.prompts.asked.isEmpty());
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

void TestExport::fileThatCannotBeCreatedReportsTheError()
{
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    // A file where a folder should be: no file can be created under it, whoever runs the test.
    f.writeFile(QStringLiteral("plain.txt"), "x");
    // The path lies under a regular file, so it cannot be created.
    const QString target = f.path(QStringLiteral("plain.txt/out.csv"));
    f.prompts.fileNames = {target};
    Find::action(w, "exportAgendaAction")->trigger();
    const QStringList errs = f.prompts.errors();
    QCOMPARE(errs.size(), 1);
    // The message names the path with native separators, in quotes, followed by ". ".
    QVERIFY2(errs[0].startsWith(QStringLiteral("Cannot create file \"") +
                                QDir::toNativeSeparators(target) + QStringLiteral("\". ")),
             qPrintable(errs[0]));
    // Something must follow that prefix, namely a reason for the failure.
    QVERIFY(errs[0].size() > QStringLiteral("Cannot create file \"\". ").size() + target.size());
    QVERIFY(!f.prompts.texts().contains(kExported));

    // A name taken by a folder cannot be written either.
    QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("taken.csv")));
    // Clearing the recorded prompts lets the error count start again from zero.
    f.prompts.clear();
    f.prompts.fileNames = {f.path(QStringLiteral("taken.csv"))};
    Find::action(w, "exportAgendaAction")->trigger();
    QCOMPARE(f.prompts.errors().size(), 1);
    QVERIFY(!f.prompts.texts().contains(kExported));
}

void TestExport::clipboardTable()
{
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 30, 754, 81.2});
    // The longest item has 25 characters, so the first column is 27 wide. Its budget is 120
    // minutes, which gives 250, and 7200 s shows as 02:00:00.
    addRow(w.meeting().agenda(),
           {2, QStringLiteral("A much longer agenda item"), 120, 7200, 1234.5});
    addRow(w.meeting().agenda(), {3, QVariant(), QVariant(), 0, 0.0}); // no line
    QCOMPARE(
        copyToClipboard(w),
        QStringLiteral(
            "Item                       Budget Time  Actual Time  Budget Cost  Actual Cost  \r\n"
            "----                       -----------  -----------  -----------  -----------  \r\n"
            "Opening                    30           00:12:34     62           81.20        \r\n"
            "A much longer agenda item  120          02:00:00     250          1,234.50     \r\n"));
    // Exactly one box is shown, and it is an information box.
    QCOMPARE(f.prompts.texts(), QStringList{kCopied});
    QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Information);
}

void TestExport::clipboardHoldsEveryRow()
{
    AppFixture f;
    MainWindow& w = f.start();
    for (int i = 1; i <= 60; ++i)
        addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), i, 0, 0.0});
    const QStringList lines = copyToClipboard(w).split(QStringLiteral("\r\n"));
    // Two heading lines, 60 rows, and the empty string after the last CR LF.
    QCOMPARE(lines.size(), 2 + 60 + 1);
    // The trailing space keeps "Item 10" through "Item 19" from matching.
    QVERIFY(lines[2].startsWith(QStringLiteral("Item 1 ")));
    QVERIFY(lines[61].startsWith(QStringLiteral("Item 60 ")));
    QVERIFY(lines[62].isEmpty());
}

void TestExport::walksLeaveTheTablesOnTheirLastRowAndTheGridsAttached()
{
    AppFixture f;
    MainWindow& w = f.start();
    addAttendees(w);
    for (int i = 1; i <= 3; ++i)
        addRow(w.meeting().agenda(), {i, QStringLiteral("Item %1").arg(i), i, 0, 0.0});
    // Pass 0 exports and pass 1 copies. Both go through every row.
    for (int pass = 0; pass < 2; ++pass) {
        // Both tables start on their first row, so ending on the last row shows that the walk
        // moved them.
        w.meeting().attendees().first();
        w.meeting().agenda().first();
        if (pass == 0)
            exportTo(f, w, QStringLiteral("x.csv"));
        else
            copyToClipboard(w);
        QCOMPARE(w.meeting().agenda().currentRow(), w.meeting().agenda().rowCount() - 1);
        QCOMPARE(w.meeting().attendees().currentRow(), w.meeting().attendees().rowCount() - 1);
        // After the walk each grid still shows the meeting's own table.
        QCOMPARE(Find::widget<RecordGrid>(w, "attendeesPage/grid")->table(), &w.meeting().attendees());
        QCOMPARE(Find::widget<RecordGrid>(w, "agendaPage/grid")->table(), &w.meeting().agenda());
        // Neither table is left with its updates suspended.
        QVERIFY(!w.meeting().attendees().updatesSuspended());
        QVERIFY(!w.meeting().agenda().updatesSuspended());
        // The walk neither adds nor removes agenda rows.
        QCOMPARE(w.meeting().agenda().rowCount(), 3);
    }
}

QTEST_MAIN(TestExport)
#include "tst_export.moc"
