// The meeting history: what the meters' runs leave in the database, the
// history window (sums, filters, charts, export, delete) and the faults a
// history file can have, each with the meeting going on untouched.
#include "kit/FileSizeLimit.h"
#include "kit/ManualClock.h"
#include "kit/ReadOnlyFolder.h"
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "history/HistoryRunsModel.h"
#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Plugins.h"
#include "platform/WholeFile.h"
#include "records/RecordTable.h"
#include "settings/Translations.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineSeries>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <csignal>
#include <ctime>
#include <sys/mount.h>
#include <sys/resource.h>

namespace
{

// Drives the meeting history end to end with QTest. Meter runs are played through the main window
// on a manual clock, then read back through a separately opened HistoryStore on the same file. The
// history window's grids, sums, charts, export and delete are checked against figures worked out
// by hand. Helpers build runs directly (makeRun), bulk-fill the SQLite file over a second
// connection (fillRuns), and read charts back from the scene QtCharts laid out. Faults are staged
// from outside the program: a folder in the file's place, a second connection holding a lock, a
// small tmpfs, a file size limit, damaged bytes. kHistory is the file name under which every test
// finds the history beside its fixture's files.
const QString kHistory = QStringLiteral("history.sqlite");

// A simple meter run of `seconds`, ended by Stop.
void simpleRun(AppFixture& f, MainWindow& w, int seconds)
{
    // Clearing the agenda box makes start() open the simple meter rather than the agenda meter.
    // tick() comes after the clock moves, so the meter reads the new time before stop() ends the
    // run and hands it to the history.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(false);
    w.start();
    QVERIFY(activateMeter(*w.simpleMeter()));
    f.clock.advanceSeconds(seconds);
    w.simpleMeter()->tick();
    w.simpleMeter()->stop();
}

// An agenda run: `seconds` on each item in turn, ended by Stop.
void agendaRun(AppFixture& f, MainWindow& w, const QList<int>& seconds)
{
    // Row i is clicked only from the second entry on, so the first entry goes to the item the
    // meter opens on and each later entry to the next item. Each tick books the seconds just
    // passed. Example: {120, 600, 30} gives the first three items 120, 600 and 30 seconds.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.start();
    AgendaMeterWindow& b = *w.agendaMeter();
    QVERIFY(activateMeter(b));
    for (int i = 0; i < seconds.size(); ++i) {
        if (i > 0)
            clickAgendaRow(b, i);
        f.clock.advanceSeconds(seconds[i]);
        b.tick();
    }
    b.stop();
}

// Only the first two rows have true as their third value, so the tests' hourly cost of 90 is their
// 60 plus 30, and the row of 100 is left out; a run records 2 attendees. Example: 90 seconds cost
// 90 * 90 / 3600 = 2.25.
void addPeople(MainWindow& w)
{
    addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 60.0, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Bob"), 30.0, true});
    addRow(w.meeting().attendees(), {QStringLiteral("Carl"), 100.0, false});
}

// The clock of the histories the tests open themselves.
ManualClock storeClock;

// Opens a fresh HistoryStore for each call, so it reads what reached the file, not what a window
// holds. A first filter value of false asks for no single meeting file. The runs come back newest
// first.
QVector<HistoryRun> storedRuns(const QString& path)
{
    HistoryStore store(path, storeClock);
    return store.runs(HistoryFilter{false, QString(), LLONG_MIN, 0});
}

// Builds a run by hand for the store and window tests. The end is computed with 1000LL, so the
// multiplication is done in 64 bits. The hourly rate is derived from the cost and set to 0 for
// zero seconds. Example: 1234.5 over 1234 seconds gives 1234.5 * 3600 / 1234 = 3601.46 an hour,
// the figure the export test expects.
HistoryRun makeRun(qint64 startMs, int seconds, double cost, const QString& file,
                   const QString& currency = QStringLiteral("$"))
{
    HistoryRun r;
    r.startMs = startMs;
    r.endMs = startMs + seconds * 1000LL;
    r.elapsedSeconds = seconds;
    r.cost = cost;
    r.costPerHour = seconds > 0 ? cost * 3600 / seconds : 0;
    r.attendees = 3;
    r.meetingFile = file;
    r.currency = currency;
    return r;
}

// Milliseconds since the epoch of a local wall-clock time. Runs built this way fall on the local
// days, weeks and months the window groups by. The hour defaults to 10, well away from midnight.
qint64 localMs(int y, int m, int d, int h = 10, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min)).toMSecsSinceEpoch();
}

// The display text of one column for every row of the view's model, top to bottom. The runs grid
// shows newest first, so index 0 is the latest run.
QStringList column(const QTableView* view, int col)
{
    QStringList out;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        out << view->model()->index(r, col).data().toString();
    return out;
}

// Reads the text of every cell of one row of a sums or speakers grid. Every cell must hold an
// item, as the window fills them.
QStringList rowTexts(const QTableWidget* grid, int row)
{
    QStringList out;
    for (int c = 0; c < grid->columnCount(); ++c)
        out << grid->item(row, c)->text();
    return out;
}

// The chart a history window shows (the charts plugin's view).
QChart* chartOf(const QWidget* chart)
{
    // The window's chart slots are plain QWidget pointers. With the charts plugin loaded they are
    // QChartViews; without it they are labels, so the cast gives null, which the plugin test
    // checks.
    auto* view = qobject_cast<const QChartView*>(chart);
    return view ? view->chart() : nullptr;
}

// Each currency's bars in a cost chart: "its name: the amounts per period".
QStringList bars(const QWidget* view)
{
    // Treats every series as a QBarSeries and writes each bar set's values in period order. Sets
    // with an empty label are skipped, so each currency is listed once. Example: in the week tab,
    // with dollar weeks of 75.5 and 40 and a euro week of 3, the result is "Cost ($): 75.5 40" and
    // "Cost (€): 0 3".
    QStringList out;
    for (QAbstractSeries* series : chartOf(view)->series()) {
        for (QBarSet* set : qobject_cast<QBarSeries*>(series)->barSets()) {
            if (set->label().isEmpty())
                continue; // another currency's place
            QStringList values;
            for (int i = 0; i < set->count(); ++i)
                values << QString::number(set->at(i));
            out << set->label() + QStringLiteral(": ") + values.join(QLatin1Char(' '));
        }
    }
    return out;
}

// The labels a chart's axis really shows, as QtCharts has laid them out.
QStringList shownTexts(const QWidget* view)
{
    // Reads the text items from the chart's scene rather than from the axis. What it returns is
    // therefore what QtCharts actually drew after layout, including any label it shortened with an
    // ellipsis. Hidden and blank items are left out.
    QStringList out;
    for (QGraphicsItem* item : chartOf(view)->scene()->items(Qt::AscendingOrder)) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->isVisible() && !text->toPlainText().trimmed().isEmpty())
            out << text->toPlainText();
    }
    return out;
}

// What an amount axis writes at its ticks.
QStringList tickLabels(const QValueAxis* axis)
{
    QStringList out;
    // The decimals are cut from a label format of the form "%.Nf": mid(2) drops the leading two
    // characters and chopped(1) the trailing f, so "%.2f" gives 2. Each tick value is then spread
    // evenly from min to max. Example: min 0, max 1.25 and 6 ticks give steps of 0.25.
    const int decimals = axis->labelFormat().mid(2).chopped(1).toInt();
    for (int i = 0; i < axis->tickCount(); ++i)
        out << QLocale().toString(
            axis->min() + i * (axis->max() - axis->min()) / (axis->tickCount() - 1), 'f', decimals);
    return out;
}

// `count` runs from `first` on, `stepMs` apart, written straight into the
// history in one transaction; every third in euros.
void fillRuns(const QString& path, int count, qint64 first, qint64 stepMs)
{
    // The store is opened first so that its schema exists before rows are inserted over a second,
    // named connection. The recursive CTE counts i from 0 to count - 1, and one statement builds
    // every row. The five bound values follow the five placeholders in order: count, then start
    // and step for start_utc, then start and step for end_utc. Each run lasts 1800 seconds, costs
    // 10 + i % 90 and goes to one of three files by i % 3, so the euro runs are exactly those of
    // file 0. Example: i = 4 starts at first + 4 * step and costs 14 in dollars.
    HistoryStore(path, storeClock).open();
    {
        QSqlDatabase db =
            QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.prepare(QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i + 1 < ?)"
            " INSERT INTO runs (start_utc, end_utc, elapsed_seconds, cost, cost_per_hour,"
            " attendees, meeting_file, currency, agenda)"
            " SELECT ? + i * ?, ? + i * ? + 1800000, 1800, 10 + i % 90, 20, 4,"
            " '/m/Team ' || (i % 3) || '.kq', CASE WHEN i % 3 = 0 THEN '€' ELSE '$' END, 0"
            " FROM n")));
        for (const qint64 v : {qint64(count), first, stepMs, first, stepMs})
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
    // By now the inner scope has destroyed the database handle and the query. removeDatabase needs
    // that; otherwise the connection is still in use.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

// File names only, sorted by name, so counts of damaged copies and leftovers do not depend on
// directory order.
QStringList filesIn(const QString& dir)
{
    return QDir(dir).entryList(QDir::Files, QDir::Name);
}

// A tmpfs of a few hundred KiB mounted over a folder (the tests run as root
// here; where mounting is not allowed the test that needs it is skipped), and
// filled to the last byte on demand.
class SmallDisk
{
public:
    // Mounts a 512 KiB tmpfs over the folder. mounted stays false when the mount call fails, so
    // the test that needs it skips instead of failing.
    explicit SmallDisk(const QString& folder) : m_folder(folder)
    {
        const QByteArray target = QFile::encodeName(folder);
        mounted = ::mount("tmpfs", target.constData(), "tmpfs", 0, "size=512k") == 0;
    }
    // MNT_DETACH unmounts lazily, so the unmount also succeeds while a connection still has a file
    // in the folder open.
    ~SmallDisk()
    {
        if (mounted)
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
    }
    // Writes 4 KiB blocks into one file until a write comes back short or a flush fails. On the
    // small tmpfs that leaves no room for the history to grow.
    void fill()
    {
        QFile filler(QDir(m_folder).filePath(QStringLiteral("filler")));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    // Removing the filler gives the room back, so a pending run can then reach the history.
    void empty() { QFile::remove(QDir(m_folder).filePath(QStringLiteral("filler"))); }
    bool mounted = false;

private:
    QString m_folder;
};

// Another program holding the history for writing, until the scope ends.
class HeldHistory
{
public:
    // Opens a second SQLite connection under a fixed name. BEGIN EXCLUSIVE takes the write lock
    // and keeps it for the object's lifetime. held is false when either the open or the BEGIN
    // fails, and each test checks it before relying on the lock.
    explicit HeldHistory(const QString& path)
    {
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kName);
        other.setDatabaseName(path);
        held = other.open() && QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    // ROLLBACK ends the exclusive transaction and frees the lock. The inner block lets the handle
    // go out of scope before removeDatabase, which Qt requires of a connection being removed.
    ~HeldHistory()
    {
        {
            QSqlDatabase other = QSqlDatabase::database(kName);
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase(kName);
    }
    bool held = false;

private:
    // The connection name is shared by the constructor and the destructor, so only one HeldHistory
    // can be alive at a time.
    inline static const QString kName = QStringLiteral("other program");
};

} // namespace

// QTest runs each private slot as a test, in declaration order; a slot ending in _data supplies
// the rows for the slot of the same name. Each test builds its own AppFixture or temporary folder,
// so no history carries over from one test to the next.
class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    // US English is set once for all tests because the expected texts depend on it: the thousands
    // separator in "1,234.50", English month and day names, and short dates in month/day/year
    // order.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // ---- Runs of the meters -----------------------------------------------------

    void simpleRunIsRecorded()
    {
        // A run started from the main window is read back through storedRuns, and each field the
        // meter wrote is checked: the start from the manual clock, the end 90 seconds later, 2
        // attendees, the fixture's default meeting file and the currency. No prompt may appear.
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        // The start is read from the manual clock before the run, so the stored start can be
        // compared exactly.
        const qint64 began = f.clock.nowMs();
        simpleRun(f, w, 90);
        QVERIFY(f.prompts.asked.isEmpty());

        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 1);
        const HistoryRun& r = runs[0];
        QCOMPARE(r.startMs, began);
        QCOMPARE(r.endMs, began + 90'000);
        QCOMPARE(r.elapsedSeconds, 90);
        QCOMPARE(r.cost, 2.25); // 90 s at 90 an hour
        QCOMPARE(r.costPerHour, 90.0);
        QCOMPARE(r.attendees, 2);
        QCOMPARE(r.meetingFile, f.path(QStringLiteral("default.kq")));
        QCOMPARE(r.currency, QStringLiteral("$"));
        QVERIFY(!r.agenda);

        // A second run of the same meeting counts only its own time.
        f.clock.advanceSeconds(600);
        // Editing the currency between runs shows that each run stores the currency set before it
        // ran: the newer run is in euros. Its 30 seconds cost 30 * 90 / 3600 = 0.75, while the
        // meeting itself counts 90 + 30 = 120 seconds.
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("€"));
        simpleRun(f, w, 30);
        const QVector<HistoryRun> two = storedRuns(f.path(kHistory));
        QCOMPARE(two.size(), 2);
        QCOMPARE(two[0].elapsedSeconds, 30); // newest first
        QCOMPARE(two[0].cost, 0.75);
        QCOMPARE(two[0].currency, QStringLiteral("€"));
        QCOMPARE(w.meeting().elapsedSeconds(), 120);
    }

    // The meter runs for 20 seconds, then stays paused for 100 before Escape ends it. The run's
    // elapsed time counts only the 20 seconds, while its start-to-end span covers all 120 seconds
    // of wall clock.
    void pausedTimeIsNotElapsed()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        w.start();
        QVERIFY(activateMeter(*w.simpleMeter()));
        f.clock.advanceSeconds(20);
        w.simpleMeter()->togglePause(); // pause
        f.clock.advanceSeconds(100);
        QTest::keyClick(w.simpleMeter(), Qt::Key_Escape);
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].elapsedSeconds, 20);
        QCOMPARE(runs[0].endMs - runs[0].startMs, 120'000);
    }

    // The third agenda row has neither title nor budget and is not counted, so three items are
    // stored. The first row brings 60 seconds and a cost of 1.5 from before. These show in its
    // item (60 + 120 = 180 seconds, 1.5 + 3.0 cost) but not in the run's 750 = 120 + 600 + 30
    // seconds. Budget cost is budget minutes at the hourly rate: 5 minutes at 90 an hour is 7.5.
    void agendaRunIsRecordedWithItems()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 5, 60, 1.5});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Budget, \"2027\""), 20});
        addRow(w.meeting().agenda(), {3, QVariant(), QVariant()}); // not an item
        addRow(w.meeting().agenda(), {4, QStringLiteral("Close"), QVariant()});
        agendaRun(f, w, {120, 600, 30});

        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 1);
        const HistoryRun& r = runs[0];
        QVERIFY(r.agenda);
        QCOMPARE(r.itemCount, 3);
        QCOMPARE(r.elapsedSeconds, 750); // the 60 carried seconds were counted before
        QCOMPARE(r.cost, 750 * 90.0 / 3600);
        // A second store on the same file reads the items by the run's id, in agenda order.
        HistoryStore store(f.path(kHistory), storeClock);
        const QVector<HistoryItem> items = store.items(r.id);
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0].title, QStringLiteral("Welcome"));
        QCOMPARE(items[0].budgetMinutes, 5);
        QCOMPARE(items[0].budgetCost, 7.5);
        QCOMPARE(items[0].actualSeconds, 180);
        QCOMPARE(items[0].actualCost, 1.5 + 3.0);
        QCOMPARE(items[1].title, QStringLiteral("Budget, \"2027\""));
        QCOMPARE(items[1].actualSeconds, 600);
        // The last item has an empty budget; it is stored with 0 minutes and still gets its 30
        // seconds.
        QCOMPARE(items[2].budgetMinutes, 0);
        QCOMPARE(items[2].actualSeconds, 30);
        // The agenda holds what the history holds.
        QCOMPARE(w.meeting()
                     .agenda()
                     .valueAt(0, w.meeting().agenda().fieldIndex(QStringLiteral("BaseTime")))
                     .toInt(),
                 180);
    }

    // After start() the meter waits for activation. Closing it before then must not even create
    // the history file.
    void closedBeforeItBeganLeavesNothing()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        w.start();
        QVERIFY(w.simpleMeter()->activationPending());
        w.simpleMeter()->close();
        QVERIFY(!QFile::exists(f.path(kHistory)));
    }

    // With history keeping switched off, neither a simple nor an agenda run creates the file.
    // Opening the window on the missing history shows zero runs and does not create it either.
    // After exit, a fresh start shows the action still unchecked.
    void historyOffWritesNothing()
    {
        AppFixture f;
        {
            MainWindow& w = f.start();
            QVERIFY(Find::action(w, "keepHistoryAction")->isChecked());
            Find::action(w, "keepHistoryAction")->setChecked(false);
            addPeople(w);
            simpleRun(f, w, 60);
            addRow(w.meeting().agenda(), {1, QStringLiteral("Item"), 5});
            agendaRun(f, w, {60});
            QVERIFY(!QFile::exists(f.path(kHistory)));
            // Looking at the (empty) history writes nothing either.
            Find::action(w, "historyAction")->trigger();
            QVERIFY(w.historyWindow()->isVisible());
            QCOMPARE(w.historyWindow()->runCount(), 0);
            QVERIFY(!QFile::exists(f.path(kHistory)));
            f.exit();
        }
        const QString ini = QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")));
        // The setting is written as 0 in the settings file, with CRLF line ends, on the line right
        // after the budget-warnings setting.
        QVERIFY(ini.contains(QStringLiteral("BudgetWarnings=1\r\nKeepMeetingHistory=0\r\n")));
        MainWindow& w = f.start();
        QVERIFY(!Find::action(w, "keepHistoryAction")->isChecked());
    }

    // A portable copy keeps its history beside the program; an installed one
    // in the user's data folder.
    void whereTheHistoryLives()
    {
        // The fixture's app is a portable copy, so its history sits in the fixture folder. The
        // second app gets an environment bound to a folder it may not write to, and its history
        // goes under XDG_DATA_HOME with the usual file name. The app is destroyed before the
        // variables are unset, so the variables never change while it exists.
        AppFixture f;
        MainWindow& w = f.start();
        QCOMPARE(w.history().path(), f.path(kHistory));

        QTemporaryDir data;
        // Both XDG variables point at temporary folders, so the installed app writes nothing into
        // the real user folders.
        qputenv("XDG_DATA_HOME", data.path().toUtf8());
        QTemporaryDir config;
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        ScriptedEnv installed;
        installed.bind(QStringLiteral("/proc/1")); // a folder nobody may write to
        auto other = std::make_unique<CorvaloApp>(installed.env);
        QVERIFY(other->history().path().startsWith(data.path() + QLatin1Char('/')));
        QVERIFY(other->history().path().endsWith(QLatin1Char('/') + kHistory));
        other.reset();
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
    }

    // ---- The store --------------------------------------------------------------

    void schemaIsVersioned()
    {
        // Opening creates the schema at HistoryStore::SchemaVersion, and a second store still
        // finds the run written before. Then user_version is raised over a separate connection to
        // a version the store does not know. open() must throw CorvaloError and leave no damaged
        // copy, since the file is only newer, not damaged.
        QTemporaryDir dir;
        const QString path = dir.filePath(kHistory);
        {
            HistoryStore store(path, storeClock);
            store.open();
            QCOMPARE(store.schemaVersion(), HistoryStore::SchemaVersion);
            store.append(makeRun(1000, 60, 1, QStringLiteral("a.kq")));
        }
        // Opening again keeps what is there.
        HistoryStore again(path, storeClock);
        QCOMPARE(again.runs(HistoryFilter{false, {}, LLONG_MIN, 0}).size(), 1);
        again.close();

        // A history from a newer program is left alone.
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("newer"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            // The store takes SQLite's user_version header field as its schema version, as the
            // upgrade test also shows.
            QSqlQuery(db).exec(QStringLiteral("PRAGMA user_version = 99"));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("newer"));
        HistoryStore newer(path, storeClock);
        QVERIFY_THROWS_EXCEPTION(CorvaloError, newer.open());
        QVERIFY(filesIn(dir.path()).filter(QStringLiteral("damaged")).isEmpty());
    }

    // A history of an earlier version, as that version wrote it, is brought
    // up to date in place: every run, item and plan is kept, and the runs
    // from then on keep their speaking time.
    void earlierHistoryIsUpgradedInPlace_data()
    {
        // Each row names the user_version the earlier file is written at. Version 2 differs from
        // version 1 only by the planned_cost column.
        QTest::addColumn<int>("version");
        QTest::newRow("version 1") << 1;
        QTest::newRow("version 2") << 2;
    }
    // The earlier schema is written by hand in WAL mode: an agenda run of two items (id 1) and a
    // later simple run (id 2). Runs come back newest first, so id 1 is index 1. After the upgrade
    // the version is current and no damaged copy exists. Every field survives, planned is set only
    // where a planned cost existed, and the old run has no speakers. A new run's speakers then
    // round-trip, also after reopening.
    void earlierHistoryIsUpgradedInPlace()
    {
        QFETCH(int, version);
        QTemporaryDir dir;
        const QString path = dir.filePath(kHistory);
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("earlier"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery q(db);
            QStringList statements{
                "PRAGMA journal_mode = WAL",
                "CREATE TABLE runs (id INTEGER PRIMARY KEY, start_utc INTEGER NOT NULL,"
                " end_utc INTEGER NOT NULL, elapsed_seconds INTEGER NOT NULL, cost REAL NOT NULL,"
                " cost_per_hour REAL NOT NULL, attendees INTEGER NOT NULL,"
                " meeting_file TEXT NOT NULL, currency TEXT NOT NULL, agenda INTEGER NOT NULL)",
                "CREATE INDEX runs_by_start ON runs(start_utc)",
                "CREATE INDEX runs_by_file ON runs(meeting_file, start_utc)",
                "CREATE TABLE items (run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
                " position INTEGER NOT NULL, title TEXT NOT NULL, budget_minutes INTEGER NOT NULL,"
                " budget_cost REAL NOT NULL, actual_seconds INTEGER NOT NULL,"
                " actual_cost REAL NOT NULL, PRIMARY KEY (run_id, position))",
                "INSERT INTO runs VALUES (1, 1765000000000, 1765000600000, 600, 15.0, 90.0, 3,"
                " '/m/Team.kq', '€', 1)",
                "INSERT INTO items VALUES (1, 0, 'Welcome', 5, 7.5, 400, 10.0)",
                "INSERT INTO items VALUES (1, 1, 'Plans', 10, 15.0, 200, 5.0)",
                "INSERT INTO runs VALUES (2, 1765100000000, 1765100060000, 60, 1.5, 90.0, 3,"
                " '', '$', 0)",
            };
            // Version 2 adds the planned cost column and fills it on the agenda run only.
            if (version >= 2)
                statements << "ALTER TABLE runs ADD COLUMN planned_cost REAL"
                           << "UPDATE runs SET planned_cost = 20.5 WHERE id = 1";
            statements << QStringLiteral("PRAGMA user_version = %1").arg(version);
            for (const QString& statement : std::as_const(statements))
                QVERIFY2(q.exec(statement), qPrintable(q.lastError().text()));
            // finish() releases the query's statement so that close() can close the database
            // cleanly.
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("earlier"));

        HistoryStore store(path, storeClock);
        store.open();
        QCOMPARE(store.schemaVersion(), HistoryStore::SchemaVersion);
        QVERIFY(filesIn(dir.path()).filter(QStringLiteral("damaged")).isEmpty());
        const QVector<HistoryRun> runs = store.runs(HistoryFilter{false, {}, LLONG_MIN, 0});
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[1].id, 1);
        QCOMPARE(runs[1].meetingFile, QStringLiteral("/m/Team.kq"));
        QCOMPARE(runs[1].currency, QStringLiteral("€"));
        QCOMPARE(runs[1].elapsedSeconds, 600);
        QCOMPARE(runs[1].cost, 15.0);
        QCOMPARE(runs[1].itemCount, 2);
        QCOMPARE(runs[1].planned, version >= 2);
        if (version >= 2)
            QCOMPARE(runs[1].plannedCost, 20.5);
        QCOMPARE(store.items(1).value(1).title, QStringLiteral("Plans"));
        QCOMPARE(store.items(1).value(1).actualSeconds, 200);
        QVERIFY(store.speakers(1).isEmpty());

        HistoryRun spoken = makeRun(1765200000000, 300, 7.5, QStringLiteral("/m/Team.kq"));
        spoken.speakers = {HistorySpeaker{QStringLiteral("Ana"), 200, 3},
                           HistorySpeaker{QStringLiteral("Bo"), 40, 1}};
        const qint64 id = store.append(spoken);
        QCOMPARE(store.speakers(id), spoken.speakers);
        // The upgrade is done once: opening again changes nothing.
        store.close();
        HistoryStore again(path, storeClock);
        QCOMPARE(again.runs(HistoryFilter{false, {}, LLONG_MIN, 0}).size(), 3);
        QCOMPARE(again.speakers(id), spoken.speakers);
    }

    // Speaking time is kept with its run, in the list's order, two people of
    // one name apart; it goes when its run is deleted; the runs of a filter
    // hand theirs out at once.
    void speakersAreKeptWithTheirRun()
    {
        // One run's four speakers test order and duplicates: an empty name with zero time, the
        // same name twice, and a name that looks like SQL. The repeated name is kept as two
        // entries in list order, and the SQL-like name is stored as text. speakers(filter) maps
        // run ids to speakers and holds only runs that have speakers. So of the two runs of a.kq
        // only ida appears. After remove(ida), a raw count of the speakers table shows only b's
        // single row.
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(kHistory), storeClock);
        HistoryRun a = makeRun(1000, 600, 15, QStringLiteral("a.kq"));
        a.speakers = {HistorySpeaker{QStringLiteral("Zoë"), 300, 4},
                      HistorySpeaker{QString(), 0, 0},
                      HistorySpeaker{QStringLiteral("Zoë"), 120, 2},
                      HistorySpeaker{QStringLiteral("'; DROP TABLE runs; --"), 5, 1}};
        HistoryRun b = makeRun(5000000, 60, 1, QStringLiteral("b.kq"));
        b.speakers = {HistorySpeaker{QStringLiteral("Ana"), 60, 1}};
        const HistoryRun silent = makeRun(9000000, 60, 1, QStringLiteral("a.kq"));
        const qint64 ida = store.append(a);
        const qint64 idb = store.append(b);
        const qint64 ids = store.append(silent);
        // The empty name reads back as an empty string. QString treats null and empty as equal, so
        // the comparison holds either way.
        QCOMPARE(store.speakers(ida),
                 (QVector<HistorySpeaker>{a.speakers[0], HistorySpeaker{QLatin1String(""), 0, 0},
                                          a.speakers[2], a.speakers[3]}));
        QVERIFY(store.speakers(ids).isEmpty());
        const auto ofA = store.speakers(HistoryFilter{true, QStringLiteral("a.kq"), LLONG_MIN, 0});
        QCOMPARE(ofA.size(), 1);
        QCOMPARE(ofA.value(ida).size(), 4);
        QCOMPARE(store.speakers(HistoryFilter{false, {}, LLONG_MIN, 0}).value(idb), b.speakers);
        store.remove(ida);
        QVERIFY(store.speakers(ida).isEmpty());
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("look"));
            db.setDatabaseName(dir.filePath(kHistory));
            QVERIFY(db.open());
            QSqlQuery left(db);
            QVERIFY(left.exec(QStringLiteral("SELECT COUNT(*) FROM speakers")) && left.next());
            QCOMPARE(left.value(0).toInt(), 1); // only the other run's
        }
        QSqlDatabase::removeDatabase(QStringLiteral("look"));
        QCOMPARE(store.speakers(idb), b.speakers);
    }

    // A history moved aside as damaged hands its runs' speaking time on to
    // the new one with the runs, as it does their items.
    void speakersAreCarriedFromAHistoryMovedAside()
    {
        // startAfresh() moves the file aside under a name containing -damaged- and carries both
        // runs into a new file, as carriedRuns() counts. Speakers and items are looked up through
        // the ids the new file returns. b, the newer run, is index 0, with its one item and its
        // one speaker.
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(kHistory), storeClock);
        HistoryRun a = makeRun(1000, 600, 15, QStringLiteral("a.kq"));
        a.speakers = {HistorySpeaker{QStringLiteral("Ana"), 300, 2},
                      HistorySpeaker{QStringLiteral("Bo"), 60, 1}};
        HistoryRun b = makeRun(5000000, 60, 1, QStringLiteral("a.kq"));
        b.agenda = true;
        b.items = {HistoryItem{QStringLiteral("One"), 1, 1, 60, 1}};
        b.speakers = {HistorySpeaker{QStringLiteral("Cy"), 30, 1}};
        store.append(a);
        store.append(b);
        // startAfresh() is the path a damaged history takes; here it runs on a sound file, so
        // every run can be carried.
        store.startAfresh();
        QCOMPARE(store.carriedRuns(), 2);
        QCOMPARE(filesIn(dir.path()).filter(QStringLiteral("-damaged-")).size(), 1);
        const QVector<HistoryRun> runs = store.runs(HistoryFilter{false, {}, LLONG_MIN, 0});
        QCOMPARE(runs.size(), 2);
        QCOMPARE(store.speakers(runs[1].id), a.speakers);
        QCOMPARE(store.speakers(runs[0].id), b.speakers);
        QCOMPARE(store.items(runs[0].id).size(), 1);
    }

    // A history of the earlier version that cannot be brought up to date (a
    // read-only folder) is still shown as it stands.
    void earlierHistoryInAReadOnlyFolderIsViewed()
    {
        // The current store writes the file; then its speakers table is dropped and user_version
        // set back to 2. Its journal switches from WAL to a rollback journal, so reading needs no
        // -wal or -shm file created in the folder. With the folder read-only, the window must open
        // without a prompt even though the upgrade cannot be written. The run has no speakers, so
        // the speaker grid stays hidden.
        AppFixture f;
        HistoryRun run = makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a.kq"));
        {
            HistoryStore store(f.path(kHistory), storeClock);
            store.append(run);
        }
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("older"));
            db.setDatabaseName(f.path(kHistory));
            QVERIFY(db.open());
            QSqlQuery q(db);
            QVERIFY(q.exec(QStringLiteral("DROP TABLE speakers")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA user_version = 2")));
            QVERIFY(q.exec(QStringLiteral("PRAGMA journal_mode = DELETE")));
            q.finish();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("older"));
        MainWindow& w = f.start();
        ReadOnlyFolder readOnly(f.dir.path());
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QVERIFY(h && h->isVisible());
        // The joined prompt texts are printed on failure, so an unexpected prompt is named.
        QVERIFY2(f.prompts.asked.isEmpty(), qPrintable(f.prompts.texts().join(QLatin1Char('|'))));
        QCOMPARE(h->runCount(), 1);
        h->selectRow(0);
        QVERIFY(h->speakersGrid->isHidden());
    }

    // The selected run's speaking time: each name with its time, its share of
    // the time spoken and its turns, as a screen reader reads the grid; none
    // for a run that did not count it.
    void windowShowsTheSelectedRunsSpeakingTime()
    {
        // The newest run has no speakers; it is row 0 and hides the grid. Row 1 shows three
        // speakers. Each share is a speaker's seconds over all seconds spoken: 450 + 150 + 0 =
        // 600, so 450 / 600 = 75%, 150 / 600 = 25%, and 0%. 450 seconds display as 00:07:30, turns
        // are formatted by the locale, and the name with angle brackets is shown literally, not as
        // markup.
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        HistoryRun spoken = makeRun(localMs(2026, 12, 1), 900, 22.5, QStringLiteral("a.kq"));
        spoken.speakers = {HistorySpeaker{QStringLiteral("Ana"), 450, 3},
                           HistorySpeaker{QStringLiteral("Bo <b>"), 150, 1},
                           HistorySpeaker{QStringLiteral("Cy"), 0, 0}};
        store.append(spoken);
        store.append(makeRun(localMs(2026, 12, 2), 60, 1, QStringLiteral("a.kq")));
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QCOMPARE(h->runCount(), 2);
        h->selectRow(0);
        QVERIFY(h->speakersGrid->isHidden());
        h->selectRow(1);
        QVERIFY(h->speakersGrid->isVisible());
        QCOMPARE(h->speakersGrid->rowCount(), 3);
        QCOMPARE(rowTexts(h->speakersGrid, 0),
                 (QStringList{"Ana", "00:07:30", "75%", QLocale().toString(3)}));
        QCOMPARE(rowTexts(h->speakersGrid, 1), (QStringList{"Bo <b>", "00:02:30", "25%", "1"}));
        QCOMPARE(rowTexts(h->speakersGrid, 2), (QStringList{"Cy", "00:00:00", "0%", "0"}));

        // Through the accessibility tree: the grid by its name, its headings
        // and cells.
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(h->speakersGrid);
        QVERIFY(grid);
        QCOMPARE(grid->text(QAccessible::Name),
                 QStringLiteral("Speaking time of the selected run"));
        // The grid is also checked through its accessible table interface. It has four columns,
        // the heading of column 2 is named Share, and the cells, read by row and column, give the
        // same texts the widget shows.
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 3);
        QCOMPARE(table->columnCount(), 4);
        QAccessibleInterface* heading = table->cellAt(0, 2);
        QVERIFY(heading);
        const auto headers = heading->tableCellInterface()->columnHeaderCells();
        QCOMPARE(headers.size(), 1);
        QCOMPARE(headers[0]->text(QAccessible::Name), QStringLiteral("Share"));
        // Qt's table hands out heading cells that the asker owns, as a
        // screen reader's bridge does.
        for (QAccessibleInterface* header : headers)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(header));
        QCOMPARE(table->cellAt(1, 0)->text(QAccessible::Name), QStringLiteral("Bo <b>"));
        QCOMPARE(table->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("00:07:30"));

        // Deleting the run takes its speaking time with it.
        f.prompts.answers = {Prompts::Ok};
        // With Ok scripted for the confirmation, delete removes the selected run (row 1), leaving
        // one run. The grid hides because the remaining run has no speakers.
        QTest::mouseClick(h->deleteButton, Qt::LeftButton);
        QCOMPARE(h->runCount(), 1);
        QVERIFY(h->speakersGrid->isHidden());
    }

    // The export gains two columns per speaker (time and turns), in the order
    // the speakers first come; a run without them leaves the cells empty. A
    // history without speaking time is exported as before.
    void exportCarriesTheSpeakingTime()
    {
        // A pair of columns is added per speaker name, in the order names first appear across the
        // shown runs, newest run first; so the second run's two names open the list. A name
        // repeated within one run gets a pair of its own, marked " (2)". Seconds are written as
        // hh:mm:ss: 3725 is 01:02:05 and 65 is 00:01:05. The newest run has no speakers and ends
        // in nine empty cells: agenda items plus eight speaker cells.
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        HistoryRun first = makeRun(localMs(2026, 12, 1, 9), 600, 15, QStringLiteral("a.kq"));
        first.speakers = {HistorySpeaker{QStringLiteral("Ana"), 300, 2},
                          HistorySpeaker{QStringLiteral("=Bo"), 65, 1},
                          HistorySpeaker{QStringLiteral("Ana"), 10, 1}};
        HistoryRun second = makeRun(localMs(2026, 12, 2, 9), 60, 1.5, QStringLiteral("a.kq"));
        second.speakers = {HistorySpeaker{QStringLiteral("Cy"), 3725, 7},
                           HistorySpeaker{QStringLiteral("Ana"), 1, 1}};
        store.append(first);
        store.append(second);
        store.append(makeRun(localMs(2026, 12, 3, 9), 60, 1.5, QStringLiteral("a.kq")));
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        // fileNames scripts the save dialog's answer; with a .csv name the cells are separated by
        // commas.
        f.prompts.fileNames = {f.path(QStringLiteral("runs.csv"))};
        QTest::mouseClick(h->exportButton, Qt::LeftButton);
        const QStringList lines = QString::fromUtf8(f.readFile(QStringLiteral("runs.csv")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 4);
        const QString base = QStringLiteral(
            "Start,End,Meeting,Time,Cost,Currency,Cost per Hour,Attendees,Agenda Items");
        // The runs newest first: the speakers of the second run come first.
        QCOMPARE(lines[0], base + QStringLiteral(",Speaking Time: Cy,Turns: Cy,Speaking Time: Ana,"
                                                 "Turns: Ana,Speaking Time: =Bo,Turns: =Bo,"
                                                 "Speaking Time: Ana (2),Turns: Ana (2)"));
        QVERIFY2(lines[1].endsWith(QStringLiteral(",,,,,,,,,")), qPrintable(lines[1]));
        QVERIFY2(lines[2].endsWith(QStringLiteral(",01:02:05,7,00:00:01,1,,,,")),
                 qPrintable(lines[2]));
        QVERIFY2(lines[3].endsWith(QStringLiteral(",,,00:05:00,2,00:01:05,1,00:00:10,1")),
                 qPrintable(lines[3]));

        // Without speaking time in the shown runs, the file is as it was.
        store.append(makeRun(localMs(2026, 12, 4, 9), 60, 1.5, QStringLiteral("b.kq")));
        // Filtering to the one meeting without speaking time gives a header that ends right after
        // Agenda Items.
        h->setMeetingFile(QStringLiteral("b.kq"));
        f.prompts.fileNames = {f.path(QStringLiteral("b.csv"))};
        QTest::mouseClick(h->exportButton, Qt::LeftButton);
        QVERIFY(QString::fromUtf8(f.readFile(QStringLiteral("b.csv")))
                    .startsWith(base + QStringLiteral("\r\n")));
    }

    // Runs kept across an exit keep their speaking time.
    void keptRunsKeepTheirSpeakingTime()
    {
        // The kept file holds one run with two speakers; the second has an empty name and zeros.
        // At start it is read into the history without a prompt, and the speakers arrive in order.
        AppFixture f;
        const QByteArray file =
            R"({"runs": [{"start": 1767261000000, "end": 1767261060000,)"
            R"( "elapsedSeconds": 60, "cost": 1, "costPerHour": 60, "attendees": 2,)"
            R"( "meetingFile": "b.kq", "currency": "$", "speakers": [)"
            R"({"name": "Ana", "seconds": 40, "turns": 2}, {"name": "", "seconds": 0, "turns": 0}]}]})";
        f.writeFile(MeetingHistory::keptFileName(), file);
        f.start();
        QVERIFY(f.prompts.asked.isEmpty());
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(HistoryStore(f.path(kHistory), storeClock).speakers(runs[0].id),
                 (QVector<HistorySpeaker>{HistorySpeaker{QStringLiteral("Ana"), 40, 2},
                                          HistorySpeaker{QLatin1String(""), 0, 0}}));
    }

    void outsideTextsAreOnlyData()
    {
        // The meeting file, currency and item title all hold quotes and SQL fragments. They must
        // round-trip unchanged, filtering by that file must find the run, and both tables must
        // still exist, which the reads show.
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(kHistory), storeClock);
        const QString evil = QStringLiteral("x'); DROP TABLE runs; --.kq");
        HistoryRun run = makeRun(1000, 60, 1, evil, QStringLiteral("'$\""));
        run.agenda = true;
        run.items.append(HistoryItem{QStringLiteral("'); DELETE FROM items; --"), 1, 1, 60, 1});
        const qint64 id = store.append(run);
        HistoryFilter byFile{true, evil, LLONG_MIN, 0};
        const QVector<HistoryRun> runs = store.runs(byFile);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].meetingFile, evil);
        QCOMPARE(runs[0].currency, QStringLiteral("'$\""));
        QCOMPARE(store.items(id).first().title, QStringLiteral("'); DELETE FROM items; --"));
    }

    // An empty text is a value like any other: a run keeps its record whatever
    // it holds empty.
    void emptyTextsAreStored_data()
    {
        // Each row leaves one of the three texts as a null QString, while the other two are
        // ordinary.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("currency");
        QTest::newRow("item without a title") << QString() << "a.kq"
                                              << "$";
        QTest::newRow("unnamed meeting") << "Item" << QString() << "$";
        QTest::newRow("no currency") << "Item"
                                     << "a.kq" << QString();
    }
    void emptyTextsAreStored()
    {
        // append must not throw for the null text, and each field must read back equal to what was
        // given.
        QFETCH(QString, title);
        QFETCH(QString, file);
        QFETCH(QString, currency);
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(kHistory), storeClock);
        HistoryRun run = makeRun(1000, 60, 1, file, currency);
        run.agenda = true;
        run.items.append(HistoryItem{title, 1, 1, 60, 1});
        qint64 id = 0;
        // The assignment sits inside the macro, so id is set only when append returns.
        QVERIFY_THROWS_NO_EXCEPTION(id = store.append(run));
        const QVector<HistoryRun> runs = store.runs(HistoryFilter{false, {}, LLONG_MIN, 0});
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].meetingFile, file);
        QCOMPARE(runs[0].currency, currency);
        QCOMPARE(store.items(id).value(0).title, title);
    }

    // A row with neither title nor budget is not an item, but a row with a budget and no title is.
    // Both items are stored; the second has an empty title, its 10 budget minutes and its 120
    // seconds.
    void agendaItemWithoutTitleIsRecorded()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 5});
        addRow(w.meeting().agenda(), {2, QVariant(), 10}); // an item all the same
        agendaRun(f, w, {60, 120});
        QVERIFY(f.prompts.asked.isEmpty());
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs[0].itemCount, 2);
        const QVector<HistoryItem> items =
            HistoryStore(f.path(kHistory), storeClock).items(runs[0].id);
        QCOMPARE(items[1].title, QString());
        QCOMPARE(items[1].budgetMinutes, 10);
        QCOMPARE(items[1].actualSeconds, 120);
    }

    // ---- The window ---------------------------------------------------------------

    void windowListsFiltersAndSums()
    {
        // Five runs span two ISO weeks and two months; one is in euros. The runs grid is newest
        // first, with each cost written with its currency and each time as hh:mm:ss. The from date
        // starts on the oldest run's day. Week and month sums are split by currency, newest first.
        // Week 49 holds 3600 + 1800 + 600 = 6000 seconds (01:40:00) and 100 + 50 + 25.5 = 175.50
        // $. The December dollar runs sum to 1800 + 600 + 1200 = 3600 seconds and 115.50 $.
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        const QString weekly = f.path(QStringLiteral("Weekly.kq"));
        const QString board = f.path(QStringLiteral("Board.kq"));
        // Monday 30 Nov, Wednesday 2 Dec, Friday 4 Dec (ISO week 49), Monday 7 Dec (week 50).
        store.append(makeRun(localMs(2026, 11, 30), 3600, 100, weekly));
        store.append(makeRun(localMs(2026, 12, 2), 1800, 50, board));
        store.append(makeRun(localMs(2026, 12, 4), 600, 25.5, weekly));
        store.append(makeRun(localMs(2026, 12, 7), 1200, 40, weekly));
        store.append(makeRun(localMs(2026, 12, 7, 11), 60, 3, weekly, QStringLiteral("€")));

        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QVERIFY(h && h->isVisible());
        QCOMPARE(h->runCount(), 5);
        // Newest first.
        QCOMPARE(column(h->runsView, 2),
                 QStringList({"Weekly.kq", "Weekly.kq", "Weekly.kq", "Board.kq", "Weekly.kq"}));
        QCOMPARE(column(h->runsView, 4),
                 QStringList({"3.00 €", "40.00 $", "25.50 $", "50.00 $", "100.00 $"}));
        QCOMPARE(column(h->runsView, 3),
                 QStringList({"00:01:00", "00:20:00", "00:10:00", "00:30:00", "01:00:00"}));
        QCOMPARE(h->fromDate->date(), QDate(2026, 11, 30));

        // Per week, per currency, newest first.
        QCOMPARE(h->weekSums->rowCount(), 3);
        QCOMPARE(rowTexts(h->weekSums, 0),
                 QStringList({"Week 50, 2026", "1", "00:20:00", "40.00 $"}));
        QCOMPARE(rowTexts(h->weekSums, 1),
                 QStringList({"Week 50, 2026", "1", "00:01:00", "3.00 €"}));
        QCOMPARE(rowTexts(h->weekSums, 2),
                 QStringList({"Week 49, 2026", "3", "01:40:00", "175.50 $"}));
        QCOMPARE(h->monthSums->rowCount(), 3);
        QCOMPARE(rowTexts(h->monthSums, 0),
                 QStringList({"December 2026", "3", "01:00:00", "115.50 $"}));
        QCOMPARE(rowTexts(h->monthSums, 1),
                 QStringList({"December 2026", "1", "00:01:00", "3.00 €"}));
        QCOMPARE(rowTexts(h->monthSums, 2),
                 QStringList({"November 2026", "1", "01:00:00", "100.00 $"}));

        // One meeting file.
        h->meetingBox->setCurrentIndex(h->meetingBox->findData(board));
        // Picking the Board file in the meeting box filters the grid and the sums alike; index 0
        // shows all meetings again.
        QCOMPARE(h->runCount(), 1);
        QCOMPARE(h->shownRun(0).cost, 50.0);
        QCOMPARE(h->monthSums->rowCount(), 1);
        h->meetingBox->setCurrentIndex(0);
        QCOMPARE(h->runCount(), 5);

        // A date range, both ends included.
        h->setDateRange(QDate(2026, 12, 2), QDate(2026, 12, 4));
        QCOMPARE(h->runCount(), 2);
        QCOMPARE(h->countLabel->text(), QStringLiteral("2 runs"));
        // Moving the end of the range onto the last day takes in both runs of that day, the dollar
        // run and the euro run, giving 4 runs.
        h->toDate->setDate(QDate(2026, 12, 7));
        QCOMPARE(h->runCount(), 4);

        // The cost per month and per week as bars, each currency on its own.
        QCOMPARE(h->monthSums->rowCount(), 2);
        // Only December is in range now, so the month chart has one dollar bar of 115.5 and one
        // euro bar of 3. In the week tab, the dollar runs of week 49 in range sum to 50 + 25.5 =
        // 75.5, and week 50 has 40. The euro set has 0 for week 49. Each currency has its own
        // vertical axis, and no line series is drawn.
        QCOMPARE(bars(h->costChart), QStringList({"Cost ($): 115.5", "Cost (€): 3"}));
        h->sumsTabs->setCurrentWidget(h->weekSums);
        QCOMPARE(bars(h->costChart), QStringList({"Cost ($): 75.5 40", "Cost (€): 0 3"}));
        for (QAbstractSeries* series : chartOf(h->costChart)->series())
            QVERIFY(!qobject_cast<QXYSeries*>(series));
        QCOMPARE(chartOf(h->costChart)->axes(Qt::Vertical).size(), 2);
        QVERIFY(chartOf(h->costChart)->legend()->isVisible());
        QCOMPARE(chartOf(h->costChart)->axes(Qt::Vertical)[1]->titleText(),
                 QStringLiteral("Cost (€)"));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // Without the charts plugin the window says where the charts would be
    // what is missing, and lists and sums the runs as before.
    void withoutItsPluginTheChartsAreNamed()
    {
        // Pointing the plugin search at an empty folder keeps the charts plugin from loading. The
        // scope guard restores the default folders even when a check fails. Both chart slots then
        // become labels that carry the same explanation as text and as accessible description,
        // while the cost chart keeps its accessible name. Switching the sums tab and selecting a
        // row must raise no error.
        QTemporaryDir empty;
        Plugins::setFolders({empty.path()});
        auto restore = qScopeGuard([] { Plugins::setFolders({}); });
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 60);
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QCOMPARE(h->runCount(), 1);
        QCOMPARE(h->monthSums->rowCount(), 1);
        QVERIFY(!chartOf(h->costChart));
        const QString missing = QStringLiteral(
            "Drawing the charts is not available: the part of Corvalo that provides it "
            "(libcorvalo_charts.so) is missing or cannot be loaded. Installing Corvalo again "
            "brings it back.");
        for (QWidget* chart : {h->costChart, h->itemChart}) {
            auto* label = qobject_cast<QLabel*>(chart);
            QVERIFY(label);
            QCOMPARE(label->text(), missing);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(a->text(QAccessible::Description), missing);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(h->costChart)->text(QAccessible::Name),
                 QStringLiteral("Cost per week or month"));
        h->sumsTabs->setCurrentWidget(h->weekSums);
        h->selectRow(0);
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // An agenda run of 400 and 300 seconds comes first, then a simple run a minute later. The
    // window opens on row 0, the simple run, so the item chart has no series. A run that ends
    // while the window is open appears at once as row 0, which pushes the agenda run to row 2. Its
    // budget bars are 5 and 10 minutes at 90 an hour, 7.5 and 15; its second actual bar is 300
    // seconds at 90 an hour, 7.5.
    void itemChartFollowsTheSelectedAgendaRun()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        addRow(w.meeting().agenda(), {1, QStringLiteral("Welcome"), 5});
        addRow(w.meeting().agenda(), {2, QStringLiteral("Plans"), 10});
        agendaRun(f, w, {400, 300});
        f.clock.advanceSeconds(60);
        simpleRun(f, w, 60);

        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QCOMPARE(h->runCount(), 2);
        QCOMPARE(h->selectedRow(), 0); // the simple run: no items
        QVERIFY(chartOf(h->itemChart)->series().isEmpty());
        // An open window shows a run as soon as it ends.
        simpleRun(f, w, 10);
        QCOMPARE(h->runCount(), 3);
        QCOMPARE(h->shownRun(0).elapsedSeconds, 10);
        h->selectRow(2); // the agenda run
        auto* bars = qobject_cast<QBarSeries*>(chartOf(h->itemChart)->series().value(0));
        QVERIFY(bars);
        QCOMPARE(bars->count(), 2);
        QCOMPARE(bars->barSets()[0]->label(), QStringLiteral("Budget"));
        QCOMPARE(bars->barSets()[0]->at(0), 7.5);
        QCOMPARE(bars->barSets()[0]->at(1), 15.0);
        QCOMPARE(bars->barSets()[1]->at(0), 10.0); // 400 s at 90 an hour
        QCOMPARE(bars->barSets()[1]->at(1), 7.5);
    }

    // The filter shows only the file whose name holds a comma and quotes, so the CSV quotes that
    // field and doubles the inner quotes. Amounts with a thousands separator are quoted too. 1234
    // seconds read 00:20:34, which is also the gap between start and end. The hourly rate is
    // 1234.5 * 3600 / 1234 = 3601.46. The agenda-items cell stays empty for a simple run, and
    // lines end in CRLF.
    void exportWritesTheShownRuns()
    {
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        HistoryRun one =
            makeRun(localMs(2026, 12, 1, 9, 5), 1234, 1234.5, QStringLiteral("/m/Team, \"A\".kq"));
        store.append(one);
        store.append(makeRun(localMs(2026, 12, 2, 14, 0), 60, 1, QStringLiteral("/m/B.kq")));
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        h->setMeetingFile(QStringLiteral("/m/Team, \"A\".kq"));

        const QString csv = f.path(QStringLiteral("runs.csv"));
        f.prompts.fileNames = {csv};
        QTest::mouseClick(h->exportButton, Qt::LeftButton);
        QCOMPARE(QString::fromUtf8(f.readFile(QStringLiteral("runs.csv"))),
                 QStringLiteral("Start,End,Meeting,Time,Cost,Currency,Cost per Hour,Attendees,"
                                "Agenda Items\r\n"
                                "2026-12-01 09:05:00,2026-12-01 09:25:34,\"/m/Team, \"\"A\"\".kq\","
                                "00:20:34,\"1,234.50\",$,\"3,601.46\",3,\r\n"));
        QCOMPARE(f.prompts.texts().last(), QStringLiteral("The meeting history has been exported"));

        // Any other name gets tabs.
        f.prompts.fileNames = {f.path(QStringLiteral("runs.txt"))};
        // Clearing the meeting filter exports both runs. A .txt name gives tab-separated cells,
        // and the first run line, the newest run, has the B file in its third cell.
        h->setMeetingFile(QString());
        QTest::mouseClick(h->exportButton, Qt::LeftButton);
        const QStringList lines = QString::fromUtf8(f.readFile(QStringLiteral("runs.txt")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines[1].section(QLatin1Char('\t'), 2, 2), QStringLiteral("/m/B.kq"));
    }

    // The texts a run carries reach a spreadsheet as text, never as a formula;
    // the figures stay numbers.
    void exportWritesFormulasAsText_data()
    {
        // Each row pairs a meeting file and a currency with the cells expected between them. Texts
        // starting with =, +, -, @, a tab or a carriage return get a leading apostrophe. A cell
        // that holds a carriage return is also quoted. The negative cost -1.00 stays a plain
        // number, and an = inside a text is left as it is.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("cells");
        QTest::newRow("formula") << "=HYPERLINK(1).kq"
                                 << "=1+1"
                                 << "'=HYPERLINK(1).kq,00:01:00,-1.00,'=1+1";
        QTest::newRow("plus, minus") << "+a.kq"
                                     << "-"
                                     << "'+a.kq,00:01:00,-1.00,'-";
        QTest::newRow("at") << "@a.kq"
                            << "@SUM(A1)"
                            << "'@a.kq,00:01:00,-1.00,'@SUM(A1)";
        QTest::newRow("tab, return") << "\ta.kq"
                                     << "\r$"
                                     << "'\ta.kq,00:01:00,-1.00,\"'\r$\"";
        QTest::newRow("plain") << "/m/a=b.kq"
                               << "$"
                               << "/m/a=b.kq,00:01:00,-1.00,$";
    }
    // One run of 60 seconds at cost -1 carries the row's texts. The run's line must hold the cells
    // from meeting to currency in one piece, with a comma on each side.
    void exportWritesFormulasAsText()
    {
        QFETCH(QString, file);
        QFETCH(QString, currency);
        QFETCH(QString, cells);
        AppFixture f;
        MainWindow& w = f.start();
        w.history().store().append(makeRun(localMs(2026, 12, 1), 60, -1, file, currency));
        Find::action(w, "historyAction")->trigger();
        f.prompts.fileNames = {f.path(QStringLiteral("runs.csv"))};
        QTest::mouseClick(w.historyWindow()->exportButton, Qt::LeftButton);
        const QStringList lines = QString::fromUtf8(f.readFile(QStringLiteral("runs.csv")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        // The cells from the meeting to the currency.
        QVERIFY2(lines[1].contains(QLatin1Char(',') + cells + QLatin1Char(',')),
                 qPrintable(lines[1]));
    }

    // Row 1 is the older agenda run, with one item. With Cancel the confirmation is shown and both
    // runs stay. With Ok the agenda run goes, leaving the run that cost 2.0, and its items leave
    // the store along with it.
    void deleteAsksFirst()
    {
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        HistoryRun agenda = makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a.kq"));
        agenda.agenda = true;
        agenda.items = {HistoryItem{QStringLiteral("One"), 1, 1, 60, 1}};
        const qint64 first = store.append(agenda);
        store.append(makeRun(localMs(2026, 12, 2), 120, 2, QStringLiteral("a.kq")));
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        h->selectRow(1);

        f.prompts.answers = {Prompts::Cancel};
        QTest::mouseClick(h->deleteButton, Qt::LeftButton);
        QCOMPARE(h->runCount(), 2);
        QCOMPARE(f.prompts.asked.last().kind, Prompts::Kind::Confirmation);
        QVERIFY(f.prompts.asked.last().text.startsWith(QStringLiteral("Delete the run of ")));

        f.prompts.answers = {Prompts::Ok};
        QTest::mouseClick(h->deleteButton, Qt::LeftButton);
        QCOMPARE(h->runCount(), 1);
        QCOMPARE(h->shownRun(0).cost, 2.0);
        QVERIFY(store.items(first).isEmpty()); // its items went with it
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 1);
    }

    // The total of what is shown, at the top: which meeting, which period.
    void totalNamesTheMeetingAndThePeriod_data()
    {
        // When a meeting file is chosen, the label names it first, then the period. A whole month
        // is named by its name, a whole year by its number, a single day in long form, and any
        // other range as short dates; with no range, the span of the runs is used. Example for the
        // whole history: 3600 + 1800 + 1200 + 60 + 60 = 6720 seconds, 01:52:00, and 100 + 50 + 40
        // + 3 = 193.00 $ besides the 3.00 € run. The year row leaves out the run of the following
        // year.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("total");
        const QDate none;
        QTest::newRow("all, as far as the runs go")
            << QString() << none << none
            << "11/30/26 to 1/4/27: 5 meetings, 01:52:00, 193.00 $ and 3.00 €";
        QTest::newRow("a month") << QString() << QDate(2026, 12, 1) << QDate(2026, 12, 31)
                                 << "December 2026: 3 meetings, 00:51:00, 90.00 $ and 3.00 €";
        QTest::newRow("a year, one meeting")
            << "Weekly.kq" << QDate(2026, 1, 1) << QDate(2026, 12, 31)
            << "Weekly.kq, 2026: 3 meetings, 01:21:00, 140.00 $ and 3.00 €";
        QTest::newRow("a day") << "Weekly.kq" << QDate(2026, 11, 30) << QDate(2026, 11, 30)
                               << "Weekly.kq, Monday, November 30, 2026: 1 meeting, 01:00:00, "
                                  "100.00 $";
        QTest::newRow("a range") << QString() << QDate(2026, 12, 2) << QDate(2027, 1, 4)
                                 << "12/2/26 to 1/4/27: 4 meetings, 00:52:00, 93.00 $ and 3.00 €";
        QTest::newRow("nothing") << "Board.kq" << QDate(2026, 12, 3) << QDate(2026, 12, 3)
                                 << "Board.kq, Thursday, December 3, 2026: no meetings";
    }

    // The five runs span two years, so the year row has a run to leave out. An empty file column
    // and an invalid date leave the filter as the window opened, showing everything.
    void totalNamesTheMeetingAndThePeriod()
    {
        QFETCH(QString, file);
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, total);
        AppFixture f;
        MainWindow& w = f.start();
        HistoryStore& store = w.history().store();
        const QString weekly = f.path(QStringLiteral("Weekly.kq"));
        store.append(makeRun(localMs(2026, 11, 30), 3600, 100, weekly));
        store.append(makeRun(localMs(2026, 12, 2), 1800, 50, f.path(QStringLiteral("Board.kq"))));
        store.append(makeRun(localMs(2026, 12, 7), 1200, 40, weekly));
        store.append(makeRun(localMs(2026, 12, 7, 11), 60, 3, weekly, QStringLiteral("€")));
        store.append(makeRun(localMs(2027, 1, 4), 60, 3, weekly));
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        if (!file.isEmpty())
            h->setMeetingFile(f.path(file));
        if (from.isValid())
            h->setDateRange(from, to);
        QCOMPARE(h->totalLabel->text(), total);
    }

    // Amount axes step in round amounts, never writing two ticks alike.
    void amountAxesHaveRoundSteps_data()
    {
        // highest is the largest amount to show and decimals is the currency's number of decimals;
        // ticks is what the axis writes. Examples: 1.1 needs steps of 0.25 up to 1.25. 910 needs
        // steps of 200 up to 1,000, with no decimals since every step is whole. 0.004 rounds up to
        // one cent. 0 still gives an axis from 0 to 1.
        QTest::addColumn<double>("highest");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("ticks");
        QTest::newRow("a little over one") << 1.1 << 2 << "0.00 0.25 0.50 0.75 1.00 1.25";
        QTest::newRow("910") << 910.0 << 2 << "0 200 400 600 800 1,000";
        QTest::newRow("303") << 303.0 << 2 << "0 100 200 300 400";
        QTest::newRow("no decimals") << 7.5 << 0 << "0 2 4 6 8";
        QTest::newRow("a cent") << 0.004 << 2 << "0.00 0.01";
        QTest::newRow("nothing") << 0.0 << 2 << "0 1";
        QTest::newRow("large") << 123456.0 << 2 << "0 25,000 50,000 75,000 100,000 125,000";
    }

    // The labels are computed from the Scale: tick i is i * top / (ticks - 1), written with the
    // scale's own decimals, which can be fewer than the currency's.
    void amountAxesHaveRoundSteps()
    {
        QFETCH(double, highest);
        QFETCH(int, decimals);
        QFETCH(QString, ticks);
        const HistoryWindow::Scale s = HistoryWindow::scale(highest, decimals);
        QStringList labels;
        for (int i = 0; i < s.ticks; ++i)
            labels << QLocale().toString(i * s.top / (s.ticks - 1), 'f', s.decimals);
        QCOMPARE(labels.join(QLatin1Char(' ')), ticks);
    }

    // The charts read sensibly whatever the runs: bars per period, no label
    // repeated or cut, the amount axis titled with its currency.
    void chartsReadAtAnyNumberOfRuns_data()
    {
        // runs and stepMs go to fillRuns; currencies is how many series the cost chart must have,
        // and months how many monthly bars. One run is i = 0, a euro run only; two runs an hour
        // apart add a dollar run. 200 runs 79,000,000 ms apart span about 182 days, six calendar
        // months. 1000 runs 126,000,000 ms apart span about 1457 days, 48 months.
        QTest::addColumn<int>("runs");
        QTest::addColumn<qint64>("stepMs");
        QTest::addColumn<int>("currencies");
        QTest::addColumn<int>("months");
        QTest::newRow("one run") << 1 << qint64(0) << 1 << 1;
        QTest::newRow("one day") << 2 << qint64(3'600'000) << 2 << 1;
        QTest::newRow("200 runs over six months") << 200 << qint64(79'000'000) << 2 << 6;
        QTest::newRow("a thousand over four years") << 1000 << qint64(126'000'000) << 2 << 48;
    }

    // Each tab is checked after processEvents lets the layout run. The category axis must span one
    // unit per bar. Its non-blank labels, after stripping zero-width spaces and HTML, must be
    // distinct and appear uncut among the drawn texts, and no drawn text may hold an ellipsis.
    // Each amount axis must be titled with its currency and show the title only when it is the
    // sole axis. It must write no tick twice and reach at least 10, the smallest cost fillRuns
    // writes.
    void chartsReadAtAnyNumberOfRuns()
    {
        QFETCH(int, runs);
        QFETCH(qint64, stepMs);
        QFETCH(int, currencies);
        QFETCH(int, months);
        AppFixture f;
        MainWindow& w = f.start();
        fillRuns(f.path(kHistory), runs, localMs(2026, 6, 1, 9), stepMs);
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        // The size matters here: which labels fit and which are cut short depends on the laid-out
        // width.
        h->resize(1240, 740); // as it opens on a common screen
        QCOMPARE(h->runCount(), runs);
        for (QTableWidget* tab : {h->monthSums, h->weekSums}) {
            h->sumsTabs->setCurrentWidget(tab);
            QApplication::processEvents();
            QChart* chart = chartOf(h->costChart);
            QCOMPARE(chart->series().size(), currencies);
            auto* x = qobject_cast<QCategoryAxis*>(chart->axes(Qt::Horizontal).value(0));
            QVERIFY(x);
            const int bars = qobject_cast<QBarSeries*>(chart->series()[0])->barSets()[0]->count();
            if (tab == h->monthSums)
                QCOMPARE(bars, months);
            // Every period a bar, the periods named without repeating.
            QCOMPARE(x->max() - x->min(), double(bars));
            QStringList named;
            for (QString label : x->categoriesLabels())
                if (!label.remove(QChar(0x200B)).isEmpty())
                    named << QTextDocumentFragment::fromHtml(label).toPlainText().simplified();
            QVERIFY(!named.isEmpty());
            QCOMPARE(QSet<QString>(named.cbegin(), named.cend()).size(), named.size());
            // Nothing QtCharts had to cut short.
            QStringList shown = shownTexts(h->costChart);
            for (QString& text : shown)
                text = text.simplified();
            for (const QString& label : named)
                QVERIFY2(shown.contains(label), qPrintable(label + " | " + shown.join(" | ")));
            for (const QString& text : shown)
                QVERIFY2(!text.contains(QLatin1String("...")), qPrintable(shown.join(" | ")));
            for (QAbstractAxis* axis : chart->axes(Qt::Vertical)) {
                auto* y = qobject_cast<QValueAxis*>(axis);
                // Named by its title, or by its colour and the legend.
                QVERIFY(y->titleText().startsWith(QStringLiteral("Cost (")));
                QCOMPARE(y->isTitleVisible(), currencies == 1);
                const QStringList ticks = tickLabels(y);
                QCOMPARE(QSet<QString>(ticks.cbegin(), ticks.cend()).size(), ticks.size());
                QVERIFY(y->max() >= 10);
            }
        }
    }

    // Five items, each with 5 budget minutes, a budget cost of 10, 120 seconds and an actual cost
    // of 6. Emitting hovered on the actual set for each bar index plays a hover over that bar. The
    // tooltip must give the full title, angle brackets as written, then both costs with the
    // currency. The window opens on its only run, so the item chart shows it.
    void itemBarsCarryTheirFullTitles()
    {
        AppFixture f;
        MainWindow& w = f.start();
        HistoryRun run = makeRun(localMs(2026, 12, 1), 600, 30, QStringLiteral("a.kq"));
        run.agenda = true;
        const QStringList titles = {
            QStringLiteral("Welcome <and> minutes of the last meeting"),
            QStringLiteral("Quarterly figures"), QStringLiteral("Product roadmap for next year"),
            QStringLiteral("Hiring plan"), QStringLiteral("Any other business")};
        for (const QString& title : titles)
            run.items.append(HistoryItem{title, 5, 10, 120, 6});
        w.history().store().append(run);
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        h->resize(1240, 740); // room for the titles
        QApplication::processEvents();
        // Each bar tells its full title and figures; the axis wraps what it can.
        auto* series = qobject_cast<QBarSeries*>(chartOf(h->itemChart)->series().value(0));
        QVERIFY(series);
        for (int i = 0; i < titles.size(); ++i) {
            // true says the pointer entered the bar, and index i picks the item.
            emit series->hovered(true, i, series->barSets()[1]);
            QCOMPARE(QToolTip::text(), titles[i] + "\nBudget: 10.00 $\nActual: 6.00 $");
        }
    }

    // Every column is as wide as its title, in each language.
    void columnsFitTheirTitles()
    {
        // For each available translation a new fixture opens the window. Every column except the
        // last must be at least as wide as its header text plus 8 pixels. English is installed
        // again at the end, so the tests after this one read English texts.
        for (const QString& language : Translations::available()) {
            Translations::install({language});
            AppFixture f;
            MainWindow& w = f.start();
            w.history().store().append(makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a")));
            Find::action(w, "historyAction")->trigger();
            HistoryWindow* h = w.historyWindow();
            for (QTableView* grid : {h->runsView, static_cast<QTableView*>(h->weekSums),
                                     static_cast<QTableView*>(h->monthSums)}) {
                QHeaderView* header = grid->horizontalHeader();
                for (int c = 0; c < header->count() - 1; ++c) {
                    const QString title =
                        grid->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                    QVERIFY2(header->fontMetrics().horizontalAdvance(title) + 8 <=
                                 header->sectionSize(c),
                             qPrintable(language + QLatin1Char(' ') + title));
                }
            }
        }
        Translations::install({QStringLiteral("en")});
    }

    // A long history is read a page at a time as the grid shows it; its sums
    // are the database's.
    void longHistoryIsReadInPages()
    {
        // 3000 runs half a day apart are written straight into the file. After opening, the model
        // may hold at most two pages, yet the count label and the month sums cover all 3000, so
        // the sums come from the database. The newest run, first in the grid, starts at first +
        // 2999 * 43,200,000 ms.
        AppFixture f;
        MainWindow& w = f.start();
        const int runs = 3000;
        const qint64 first = localMs(2020, 1, 1, 9);
        fillRuns(f.path(kHistory), runs, first, 86'400'000 / 2);
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QApplication::processEvents();
        auto* model = qobject_cast<HistoryRunsModel*>(h->runsView->model());
        QCOMPARE(h->runCount(), runs);
        QCOMPARE(h->countLabel->text(), QStringLiteral("3000 runs"));
        QVERIFY2(model->heldRuns() <= 2 * HistoryRunsModel::PageSize,
                 qPrintable(QString::number(model->heldRuns())));
        QCOMPARE(h->shownRun(0).startMs, first + (runs - 1) * 43'200'000LL);
        int summed = 0;
        for (int r = 0; r < h->monthSums->rowCount(); ++r)
            summed += h->monthSums->item(r, 1)->text().toInt();
        QCOMPARE(summed, runs);

        // To the end and back: the oldest run, and only a few pages kept.
        QTest::keyClick(h->runsView, Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End selects the last row, the oldest run, whose start cell matches first in the
        // locale's short format. After Ctrl+Home the model may keep up to six pages, not the whole
        // history.
        QApplication::processEvents();
        QCOMPARE(h->selectedRow(), runs - 1);
        QCOMPARE(h->shownRun(runs - 1).startMs, first);
        QCOMPARE(h->runsView->model()->index(runs - 1, 0).data().toString(),
                 QLocale().toString(QDateTime::fromMSecsSinceEpoch(first), QLocale::ShortFormat));
        QTest::keyClick(h->runsView, Qt::Key_Home, Qt::ControlModifier);
        QApplication::processEvents();
        QVERIFY(model->heldRuns() <= 6 * HistoryRunsModel::PageSize);

        // The selected run stays selected when a new run arrives above it.
        h->selectRow(1234);
        // A run recorded through MeetingHistory lands above the selection. The selected run's row
        // index grows by one, from 1234 to 1235, and its id stays the same.
        const qint64 id = h->shownRun(1234).id;
        w.history().record(makeRun(localMs(2030, 1, 1), 60, 1, QStringLiteral("new.kq")));
        QCOMPARE(h->runCount(), runs + 1);
        QCOMPARE(h->selectedRow(), 1235);
        QCOMPARE(h->shownRun(1235).id, id);
    }

    // Runs are summed on the day they began where the user is, also around
    // the changes to and from summer time.
    void daySumsFollowTheLocalCalendar()
    {
        // TZ and tzset() switch local-time conversion to a zone with summer time. Runs half an
        // hour either side of midnight on the nights the clocks change, and late on days of 23 and
        // 25 hours, must each count on the local day they began. TZ is restored before the
        // comparison, since a failing QCOMPARE returns and would leave the zone changed for later
        // tests.
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        QTemporaryDir dir;
        HistoryStore store(dir.filePath(kHistory), storeClock);
        const QList<QDateTime> starts = {QDateTime(QDate(2026, 3, 28), QTime(23, 30)),
                                         QDateTime(QDate(2026, 3, 29), QTime(0, 30)),
                                         QDateTime(QDate(2026, 3, 29), QTime(23, 30)),
                                         QDateTime(QDate(2026, 7, 1), QTime(0, 30)),
                                         QDateTime(QDate(2026, 10, 25), QTime(0, 30)),
                                         QDateTime(QDate(2026, 10, 25), QTime(23, 30)),
                                         QDateTime(QDate(2026, 12, 31), QTime(23, 59))};
        for (const QDateTime& start : starts)
            store.append(makeRun(start.toMSecsSinceEpoch(), 60, 1, QStringLiteral("a.kq")));
        const QVector<HistoryDaySum> days = store.daySums(HistoryFilter{false, {}, LLONG_MIN, 0});
        QStringList dates;
        for (const HistoryDaySum& d : days)
            dates << QStringLiteral("%1 %2").arg(d.date.toString(Qt::ISODate)).arg(d.runs);
        if (zone.isNull())
            qunsetenv("TZ");
        else
            qputenv("TZ", zone);
        tzset();
        QCOMPARE(dates, QStringList({"2026-03-28 1", "2026-03-29 2", "2026-07-01 1", "2026-10-25 2",
                                     "2026-12-31 1"}));
    }

    // ---- Faults: the meeting goes on, its files intact, one message ------------

    void unwritableHistory()
    {
        // A folder at the history's path makes every write fail. The first failed run warns once;
        // the second is only added to the pending runs, giving 2. After the folder is removed, the
        // next run writes all three. Exit still hides the window and saves the meeting.
        AppFixture f;
        QDir(f.dir.path()).mkdir(kHistory); // a folder where the file should be
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 60);
        QCOMPARE(w.meeting().elapsedSeconds(), 60);
        QVERIFY(w.isVisible());
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Warning);
        QVERIFY(f.prompts.asked[0].text.startsWith(
            QStringLiteral("This meeting could not be added to the meeting history.")));
        simpleRun(f, w, 60);
        QCOMPARE(f.prompts.asked.size(), 1); // once
        QCOMPARE(w.meeting().elapsedSeconds(), 120);
        QCOMPARE(w.history().pendingCount(), 2);

        // Once the history can be written, the kept runs reach it.
        QDir(f.dir.path()).rmdir(kHistory);
        simpleRun(f, w, 60);
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 3);
        QCOMPARE(w.history().pendingCount(), 0);
        QCOMPARE(f.prompts.asked.size(), 1);

        // Saving and exit are untouched.
        f.exit();
        QVERIFY(!w.isVisible());
        QVERIFY(f.readFile(QStringLiteral("default.k2")).startsWith("180\r\n"));
    }

    // The first run creates the file, then a second connection holds it with BEGIN EXCLUSIVE.
    // Closing the store makes it reopen under the lock. retry() is called until no retry is
    // scheduled, and then one prompt names the lock. After ROLLBACK the next run carries the
    // pending one along: 3 runs, with the 5-second run newest.
    void keptRunsReachTheHistoryLater()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        {
            // Another program holds the history for writing.
            simpleRun(f, w, 1); // creates it
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
            other.setDatabaseName(f.path(kHistory));
            QVERIFY(other.open());
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN EXCLUSIVE")));
            w.history().store().close();
            // With a busy timeout of zero, each statement fails at once on the lock instead of
            // waiting.
            w.history().store().setBusyTimeout(0);
            simpleRun(f, w, 60);
            QCOMPARE(w.meeting().elapsedSeconds(), 61);
            // Tried again for a while, then the user is told.
            while (w.history().retryScheduled())
                w.history().retry();
            QCOMPARE(f.prompts.asked.size(), 1);
            QVERIFY(f.prompts.asked[0].text.contains(QStringLiteral("locked")));
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("ROLLBACK")));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
        simpleRun(f, w, 5);
        QCOMPARE(f.prompts.asked.size(), 1);
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 3);
        QCOMPARE(runs[0].elapsedSeconds, 5);
        QCOMPARE(runs[1].elapsedSeconds, 60);
    }

    // The run's end never waits for a history another program holds: the run
    // is kept and written from the retry timer once the history is free.
    void runEndDoesNotWaitForAHeldHistory()
    {
        // Here the store keeps its own busy timeout. While the history is held, the 60-second run
        // is only pending with a retry scheduled. A retry that still finds the history held
        // schedules another without a prompt. Once HeldHistory goes out of scope, one retry stores
        // the run and nothing more is scheduled.
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 1); // creates the history
        // The spy is created after the first run, so it counts only the signals for the held run.
        QSignalSpy recorded(&w.history(), &MeetingHistory::runRecorded);
        {
            HeldHistory other(f.path(kHistory));
            QVERIFY(other.held);
            simpleRun(f, w, 60);
            QCOMPARE(w.meeting().elapsedSeconds(), 61);
            QVERIFY(f.prompts.asked.isEmpty());
            QCOMPARE(w.history().pendingCount(), 1);
            QVERIFY(w.history().retryScheduled());
            w.history().retry(); // still held: tried again later, nobody told
            QVERIFY(w.history().retryScheduled());
            QVERIFY(f.prompts.asked.isEmpty());
        }
        w.history().retry();
        QVERIFY(!w.history().retryScheduled());
        QCOMPARE(w.history().pendingCount(), 0);
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 2);
        QCOMPARE(recorded.count(), 2); // handed in, then stored: an open window shows it
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // A history another program holds even against readers opens the window
    // at once (no wait for the lock on the GUI thread): the window says so,
    // and reads the runs once the history is free.
    void heldHistoryWindowSaysSoAndRetries_data()
    {
        // Two ways a second connection can keep even readers out. With locking_mode EXCLUSIVE,
        // SQLite keeps the exclusive lock after the first write transaction commits. In
        // rollback-journal mode, BEGIN EXCLUSIVE blocks readers too, which in WAL mode it would
        // not, so the journal mode is set first.
        QTest::addColumn<QStringList>("hold");
        QTest::newRow("exclusive locking mode")
            << QStringList{"PRAGMA locking_mode = EXCLUSIVE", "BEGIN EXCLUSIVE", "COMMIT"};
        QTest::newRow("rollback journal, exclusive transaction")
            << QStringList{"PRAGMA journal_mode = DELETE", "BEGIN EXCLUSIVE"};
    }

    // The history holds one run before the app starts. With the lock taken, opening the window
    // must return at once with no prompt, the held label visible and waitingForHistory() true. The
    // label's accessible name gives the reason, and a retry while the lock is still held changes
    // nothing. After the holder rolls back and its connection is removed, one retry hides the
    // label and reads the run.
    void heldHistoryWindowSaysSoAndRetries()
    {
        QFETCH(QStringList, hold);
        AppFixture f;
        HistoryStore(f.path(kHistory), storeClock)
            .append(makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a.kq")));
        MainWindow& w = f.start();
        {
            QSqlDatabase other =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("holder"));
            other.setDatabaseName(f.path(kHistory));
            QVERIFY(other.open());
            // Each statement of the row runs on the holder, and a failure names the statement.
            for (const QString& statement : hold)
                QVERIFY2(QSqlQuery(other).exec(statement), qPrintable(statement));
            Find::action(w, "historyAction")->trigger();
            HistoryWindow* h = w.historyWindow();
            QVERIFY(h && h->isVisible());
            QVERIFY2(f.prompts.asked.isEmpty(), qPrintable(f.prompts.asked.value(0).text));
            QVERIFY(h->heldLabel->isVisible());
            QVERIFY(h->waitingForHistory());
            QAccessibleInterface* said = QAccessible::queryAccessibleInterface(h->heldLabel);
            QVERIFY(said);
            QVERIFY(
                said->text(QAccessible::Name)
                    .startsWith(QStringLiteral("Another program is using the meeting history.")));
            h->retryHeldHistory(); // still held: tried again later
            QVERIFY(h->waitingForHistory());
            QVERIFY(f.prompts.asked.isEmpty());
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            other.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("holder"));
        HistoryWindow* h = w.historyWindow();
        h->retryHeldHistory();
        QVERIFY(!h->waitingForHistory());
        QVERIFY(!h->heldLabel->isVisible());
        QCOMPARE(h->runCount(), 1);
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // A history in a folder nobody may write to is still shown; what cannot be
    // written says why.
    void readOnlyFolderIsViewed()
    {
        // The store is destroyed at once, so the file stands alone in the folder with no journal
        // files. With the folder read-only, the window still reads the run without a prompt.
        // Deleting fails with one error whose text contains readonly, and the run stays in the
        // grid, and in the file once the folder is writable again.
        AppFixture f;
        HistoryRun agenda = makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a.kq"));
        agenda.agenda = true;
        agenda.items = {HistoryItem{QStringLiteral("One"), 1, 1, 60, 1}};
        HistoryStore(f.path(kHistory), storeClock).append(agenda);
        QCOMPARE(filesIn(f.dir.path()), QStringList{kHistory}); // no side files left
        MainWindow& w = f.start();
        {
            ReadOnlyFolder readOnly(f.dir.path());
            Find::action(w, "historyAction")->trigger();
            HistoryWindow* h = w.historyWindow();
            QVERIFY(h && h->isVisible());
            QCOMPARE(h->runCount(), 1);
            QVERIFY(f.prompts.asked.isEmpty());

            f.prompts.answers = {Prompts::Ok};
            QTest::mouseClick(h->deleteButton, Qt::LeftButton);
            QCOMPARE(f.prompts.errors().size(), 1);
            QVERIFY2(f.prompts.errors()[0].contains(QStringLiteral("readonly")),
                     qPrintable(f.prompts.errors()[0]));
            QCOMPARE(h->runCount(), 1);
        }
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 1);
    }

    // Runs the history could not take all session long are kept across the
    // exit beside the settings and reach the history at the next start.
    void keptRunsOutliveTheExit()
    {
        // A folder in the history's place leaves both runs pending and warns once. At exit they go
        // to the kept file without a second prompt. At the next start, with the folder gone, both
        // runs are stored and the kept file is removed. The agenda run keeps its 90 seconds, its
        // 2.25 cost (90 seconds at 90 an hour), its meeting file and its item. A clean exit then
        // writes no kept file again.
        AppFixture f;
        QDir(f.dir.path()).mkdir(kHistory); // a folder where the file should be
        const QString kept = f.path(MeetingHistory::keptFileName());
        {
            MainWindow& w = f.start();
            addPeople(w);
            addRow(w.meeting().agenda(), {1, QStringLiteral("Budget, \"2027\""), 5});
            agendaRun(f, w, {90});
            f.clock.advanceSeconds(60);
            simpleRun(f, w, 30);
            QCOMPARE(w.history().pendingCount(), 2);
            QCOMPARE(f.prompts.asked.size(), 1);
            f.exit();
            QCOMPARE(f.prompts.asked.size(), 1); // nothing is lost: nothing to say
            QVERIFY(QFile::exists(kept));
            // No temporary sibling of the kept file is left behind.
            QVERIFY(filesIn(f.dir.path()).filter(QStringLiteral(".json.")).isEmpty());
        }
        QDir(f.dir.path()).rmdir(kHistory);
        f.prompts.clear();
        MainWindow& w = f.start();
        QVERIFY(f.prompts.asked.isEmpty());
        QVERIFY(!QFile::exists(kept));
        QCOMPARE(w.history().pendingCount(), 0);
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].elapsedSeconds, 30);
        QCOMPARE(runs[1].elapsedSeconds, 90);
        QCOMPARE(runs[1].cost, 2.25);
        QCOMPARE(runs[1].meetingFile, f.path(QStringLiteral("default.kq")));
        const QVector<HistoryItem> items =
            HistoryStore(f.path(kHistory), storeClock).items(runs[1].id);
        QCOMPARE(items.size(), 1);
        QCOMPARE(items[0].title, QStringLiteral("Budget, \"2027\""));
        QCOMPARE(items[0].actualSeconds, 90);
        f.exit();
        QVERIFY(!QFile::exists(kept));
    }

    // A kept file that is not one of ours is set aside, never written over.
    void unreadableKeptFileIsSetAside()
    {
        // A truncated JSON text as the kept file warns once and is moved aside under a -damaged-
        // name with its bytes unchanged. No history file is created from it.
        AppFixture f;
        const QByteArray garbage("{\"runs\": [1, 2");
        f.writeFile(MeetingHistory::keptFileName(), garbage);
        f.start();
        QCOMPARE(f.prompts.asked.size(), 1);
        QVERIFY(f.prompts.asked[0].text.startsWith(
            QStringLiteral("The meeting runs kept from an earlier session in ")));
        QVERIFY(!QFile::exists(f.path(MeetingHistory::keptFileName())));
        const QStringList aside = filesIn(f.dir.path()).filter(QStringLiteral("-damaged-"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(f.readFile(aside[0]), garbage);
        QVERIFY(!QFile::exists(f.path(kHistory)));
    }

    // A run that waits for a held history is in the kept file as soon as its
    // end is over, so that a crash or a kill before the exit loses nothing; it
    // leaves the file once the history holds it.
    void waitingRunIsKeptAtOnce()
    {
        // While another connection holds the history, the 60-second run's end writes the kept file
        // at once. Its runs array holds that one run, and no temporary file is left. A retry after
        // the lock is freed stores the run and removes the kept file.
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 1); // creates the history
        const QString kept = f.path(MeetingHistory::keptFileName());
        QVERIFY(!QFile::exists(kept));
        {
            HeldHistory other(f.path(kHistory));
            QVERIFY(other.held);
            simpleRun(f, w, 60);
            QCOMPARE(w.history().pendingCount(), 1);
            const QJsonArray runs =
                QJsonDocument::fromJson(f.readFile(MeetingHistory::keptFileName()))
                    .object()
                    .value(QStringLiteral("runs"))
                    .toArray();
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs[0].toObject().value(QStringLiteral("elapsedSeconds")).toInt(), 60);
            QVERIFY(filesIn(f.dir.path()).filter(QStringLiteral(".json.")).isEmpty());
        }
        w.history().retry();
        QCOMPARE(w.history().pendingCount(), 0);
        QVERIFY(!QFile::exists(kept));
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 2);
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // Ended after the history took a kept run and before the kept file was
    // rewritten, the program finds the run in both at its next start: it is
    // stored once.
    void keptRunStoredBeforeAKillIsStoredOnce()
    {
        // The kept file's bytes are captured while the 60-second run waits, then retry() stores
        // the run. After exit the old bytes are written back, as if the program had ended between
        // storing the run and rewriting the kept file. The clock moves a minute first, giving the
        // two runs different starts. At the next start the kept run is not stored again: still 2
        // runs, none pending, and the kept file gone.
        AppFixture f;
        {
            MainWindow& w = f.start();
            addPeople(w);
            simpleRun(f, w, 1); // creates the history
            QByteArray kept;
            {
                HeldHistory other(f.path(kHistory));
                QVERIFY(other.held);
                f.clock.advanceSeconds(60);
                simpleRun(f, w, 60);
                kept = f.readFile(MeetingHistory::keptFileName());
            }
            w.history().retry();
            QCOMPARE(storedRuns(f.path(kHistory)).size(), 2);
            f.exit();
            // Writing the captured bytes back after exit recreates a kept file that names a run
            // the history already holds.
            f.writeFile(MeetingHistory::keptFileName(), kept);
        }
        MainWindow& w = f.start();
        QCOMPARE(w.history().pendingCount(), 0);
        QVERIFY(!QFile::exists(f.path(MeetingHistory::keptFileName())));
        const QVector<HistoryRun> runs = storedRuns(f.path(kHistory));
        QCOMPARE(runs.size(), 2);
        QCOMPARE(runs[0].elapsedSeconds, 60);
        QCOMPARE(runs[1].elapsedSeconds, 1);
        QVERIFY(f.prompts.asked.isEmpty());
    }

    // The temporary file of a kept file's write cut short goes at the next
    // start; a file of the user's named alike stays.
    void keptFileLeftoversGoAtStart()
    {
        // A half-written file under WholeFile's temporary name for the kept file is removed at
        // start without a prompt. A user's file whose name differs from the kept file's by another
        // suffix keeps its content.
        AppFixture f;
        const QString kept = f.path(MeetingHistory::keptFileName());
        const QString left = WholeFile::temporaryName(kept);
        QFile half(left);
        QVERIFY(half.open(QIODevice::WriteOnly));
        half.write("{\"runs\": [{\"start\": 17");
        half.close();
        f.writeFile(MeetingHistory::keptFileName() + QStringLiteral(".corvalo-backup"), "mine");
        f.start();
        QVERIFY(f.prompts.asked.isEmpty());
        QVERIFY(!QFile::exists(left));
        QCOMPARE(f.readFile(MeetingHistory::keptFileName() + QStringLiteral(".corvalo-backup")),
                 QByteArray("mine"));
    }

    // A kept file with a run no meeting could have left is set aside as
    // damaged, the user told, and nothing of it stored; a run at a negative
    // hourly cost (which the attendee table takes) is one a meeting leaves.
    void keptRunsWithImpossibleValues_data()
    {
        // Each row is one run placed after a sound run in the kept file, with whether the file is
        // accepted. The sound row's figures agree: end minus start is 60,000 ms, elapsed is 60
        // seconds, and 1.5 = 60 * 90 / 3600. A start that is text, missing, zero, fractional or
        // far too large is refused. So are negative time or attendees, a text cost, a negative
        // cost at a positive rate, malformed speakers and non-object items. A speaker without a
        // name is accepted; one without turns is not.
        QTest::addColumn<QByteArray>("run");
        QTest::addColumn<bool>("stored");
        const QByteArray sound = R"("end": 1767261600000, "elapsedSeconds": 60, "cost": 1.5,)"
                                 R"( "costPerHour": 90, "attendees": 2, "meetingFile": "a.kq",)"
                                 R"( "currency": "$", "agenda": false, "items": []})";
        QTest::newRow("sound") << R"({"start": 1767261540000, )" + sound << true;
        QTest::newRow("start is text") << R"({"start": "yesterday", )" + sound << false;
        QTest::newRow("no start") << R"({)" + sound << false;
        QTest::newRow("start is zero") << R"({"start": 0, )" + sound << false;
        QTest::newRow("start is a fraction") << R"({"start": 1767261540000.5, )" + sound << false;
        QTest::newRow("start beyond any calendar") << R"({"start": 1e300, )" + sound << false;
        QTest::newRow("negative time")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": -60,)"
                   R"( "cost": 1.5, "costPerHour": 90, "attendees": 2, "meetingFile": "a.kq",)"
                   R"( "currency": "$"})")
            << false;
        QTest::newRow("negative attendees")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": 60,)"
                   R"( "cost": 1.5, "costPerHour": 90, "attendees": -2, "meetingFile": "a.kq",)"
                   R"( "currency": "$"})")
            << false;
        QTest::newRow("negative cost at a positive rate")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": 60,)"
                   R"( "cost": -1.5, "costPerHour": 90, "attendees": 2, "meetingFile": "a.kq",)"
                   R"( "currency": "$"})")
            << false;
        QTest::newRow("negative cost at a negative rate")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": 60,)"
                   R"( "cost": -1.5, "costPerHour": -90, "attendees": 2, "meetingFile": "a.kq",)"
                   R"( "currency": "$"})")
            << true;
        QTest::newRow("cost is text")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": 60,)"
                   R"( "cost": "1.5", "costPerHour": 90, "attendees": 2, "meetingFile": "a.kq",)"
                   R"( "currency": "$"})")
            << false;
        const QByteArray spoken = R"({"start": 1767261540000, "end": 1767261600000,)"
                                  R"( "elapsedSeconds": 60, "cost": 1.5, "costPerHour": 90,)"
                                  R"( "attendees": 2, "meetingFile": "a.kq", "currency": "$",)"
                                  R"( "speakers": )";
        QTest::newRow("speakers") << spoken + R"([{"name": "A", "seconds": 30, "turns": 2}]})"
                                  << true;
        QTest::newRow("speakers are no list") << spoken + R"({"name": "A"}})" << false;
        QTest::newRow("speaker is no object") << spoken + R"([3]})" << false;
        QTest::newRow("speaker without a name")
            << spoken + R"([{"seconds": 30, "turns": 2}]})" << true;
        QTest::newRow("speaker's name is a number")
            << spoken + R"([{"name": 7, "seconds": 30, "turns": 2}]})" << false;
        QTest::newRow("negative speaking time")
            << spoken + R"([{"name": "A", "seconds": -30, "turns": 2}]})" << false;
        QTest::newRow("speaking time is a fraction")
            << spoken + R"([{"name": "A", "seconds": 30.5, "turns": 2}]})" << false;
        QTest::newRow("negative turns")
            << spoken + R"([{"name": "A", "seconds": 30, "turns": -1}]})" << false;
        QTest::newRow("no turns") << spoken + R"([{"name": "A", "seconds": 30}]})" << false;
        QTest::newRow("item is no object")
            << QByteArray(
                   R"({"start": 1767261540000, "end")"
                   R"(: 1767261600000, "elapsedSeconds": 60,)"
                   R"( "cost": 1.5, "costPerHour": 90, "attendees": 2, "meetingFile": "a.kq",)"
                   R"( "currency": "$", "agenda": true, "items": [3]})")
            << false;
    }

    // If the file is accepted, both runs are stored with no prompt and no aside file. If it is
    // refused, the whole file is moved aside unchanged, one warning names the kept runs, and no
    // history file is created, not even for the sound run.
    void keptRunsWithImpossibleValues()
    {
        QFETCH(QByteArray, run);
        QFETCH(bool, stored);
        AppFixture f;
        // A sound run first: a file with one bad run is set aside whole.
        const QByteArray file = R"({"runs": [{"start": 1767261000000, "end": 1767261060000,)"
                                R"( "elapsedSeconds": 60, "cost": 1, "costPerHour": 60,)"
                                R"( "attendees": 1, "meetingFile": "b.kq", "currency": "$"}, )" +
                                run + "]}";
        f.writeFile(MeetingHistory::keptFileName(), file);
        f.start();
        // The kept file is gone either way: consumed, or moved aside.
        QVERIFY(!QFile::exists(f.path(MeetingHistory::keptFileName())));
        const QStringList aside = filesIn(f.dir.path()).filter(QStringLiteral("-damaged-"));
        if (stored) {
            QVERIFY(f.prompts.asked.isEmpty());
            QVERIFY(aside.isEmpty());
            QCOMPARE(storedRuns(f.path(kHistory)).size(), 2);
            return;
        }
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Warning);
        QVERIFY(f.prompts.asked[0].text.startsWith(
            QStringLiteral("The meeting runs kept from an earlier session in ")));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(f.readFile(aside[0]), file);
        QVERIFY(!QFile::exists(f.path(kHistory)));
    }

    // On a full disk a run's end says so, and the run is kept for later.
    void fullDiskIsNamed_data()
    {
        // Whether the store's connection is opened before the disk fills, or first opened on the
        // full disk.
        QTest::addColumn<bool>("openBefore");
        QTest::newRow("history open before the disk filled") << true;
        QTest::newRow("history opened on the full disk") << false;
    }

    // A history with one run is made on the small tmpfs. A MeetingHistory is then pointed at it,
    // with scripted prompts and no window. After fill() the new run stays pending, and the single
    // prompt must say the disk is full and not mention readonly. The stored run can still be read.
    // After empty() one retry stores the run, and the store is closed before a separate store
    // counts 2 runs.
    void fullDiskIsNamed()
    {
        QFETCH(bool, openBefore);
        QTemporaryDir dir;
        SmallDisk disk(dir.path());
        if (!disk.mounted)
            QSKIP("this test needs to mount a small tmpfs");
        const QString path = dir.filePath(kHistory);
        HistoryStore(path, storeClock)
            .append(makeRun(localMs(2026, 12, 1), 60, 1, QStringLiteral("a.kq")));
        ScriptedPrompts prompts;
        MeetingHistory history(prompts, storeClock);
        history.setPath(path);
        if (openBefore)
            history.store().open();
        // fill() runs only after the first run is stored, so the file already holds a run to read
        // back.
        disk.fill();
        history.record(makeRun(localMs(2026, 12, 2), 60, 1, QStringLiteral("a.kq")));
        QCOMPARE(history.pendingCount(), 1);
        QCOMPARE(prompts.asked.size(), 1);
        QVERIFY2(prompts.asked[0].text.contains(QStringLiteral("the disk is full")),
                 qPrintable(prompts.asked[0].text));
        QVERIFY2(!prompts.asked[0].text.contains(QStringLiteral("readonly")),
                 qPrintable(prompts.asked[0].text));
        // What is stored can still be read.
        QCOMPARE(history.store().runs(HistoryFilter{false, QString(), LLONG_MIN, 0}).size(), 1);
        // With room again the run reaches the history.
        disk.empty();
        history.retry();
        QCOMPARE(history.pendingCount(), 0);
        history.store().close();
        QCOMPARE(storedRuns(path).size(), 2);
    }

    // When the runs can be neither stored nor kept, the exit says how many are
    // lost and offers to export them.
    void lostRunsAreOfferedForExport()
    {
        // Folders at both the history's path and the kept file's path leave two runs neither
        // stored nor kept. At exit the warning gives the count and offers to export them or lose
        // them. The first export dialog is cancelled, so the warning comes again, and the second
        // export writes a CSV with a header and both runs. The runs are 60 seconds at 1.50 and 120
        // seconds at 3.00, each at 90.00 an hour with 2 attendees.
        AppFixture f;
        QDir(f.dir.path()).mkdir(kHistory);
        QDir(f.dir.path()).mkdir(MeetingHistory::keptFileName()); // nor can this be written
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 60);
        simpleRun(f, w, 120);
        f.prompts.clear();
        // Two scripted file names are given; the first, empty, answers as a cancelled dialog
        // would.
        f.prompts.fileNames = {QString(), f.path(QStringLiteral("lost.csv"))};
        f.prompts.choices = {QStringLiteral("Export..."), QStringLiteral("Export...")};
        f.exit();
        QVERIFY(!w.isVisible());
        QCOMPARE(f.prompts.asked.size(), 2); // asked again after the dialog was cancelled
        const ScriptedPrompts::Asked& asked = f.prompts.asked[0];
        QCOMPARE(asked.kind, Prompts::Kind::Warning);
        QVERIFY2(asked.text.startsWith(QStringLiteral(
                     "2 meeting runs could not be added to the meeting history, nor kept for "
                     "the next start:")),
                 qPrintable(asked.text));
        QVERIFY(asked.text.endsWith(
            QStringLiteral("They will be lost unless you export them to a file.")));
        QCOMPARE(asked.choices, QStringList({"Export...", "Lose Them"}));
        const QStringList lines = QString::fromUtf8(f.readFile(QStringLiteral("lost.csv")))
                                      .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 3);
        QVERIFY(lines[1].contains(QStringLiteral(",00:01:00,1.50,$,90.00,2,")));
        QVERIFY(lines[2].contains(QStringLiteral(",00:02:00,3.00,$,90.00,2,")));
    }

    // A text file in place of the database is found when the first run is written. It is moved
    // aside, unchanged, under a history-damaged- name, and the run goes into a new file. Opening
    // the window afterwards adds no prompt and shows that one run.
    void damagedHistoryIsMovedAside()
    {
        AppFixture f;
        const QByteArray garbage = QByteArray("this is not a database\n").repeated(400);
        f.writeFile(kHistory, garbage);
        MainWindow& w = f.start();
        addPeople(w);
        simpleRun(f, w, 60);
        QCOMPARE(w.meeting().elapsedSeconds(), 60);
        QCOMPARE(f.prompts.asked.size(), 1);
        QVERIFY(f.prompts.asked[0].text.startsWith(
            QStringLiteral("The meeting history was damaged. It has been moved to ")));
        const QStringList aside = filesIn(f.dir.path()).filter(QStringLiteral("history-damaged-"));
        QCOMPARE(aside.size(), 1);
        // The date in the aside name comes from the fixture's clock, formatted yyyy-MM-dd.
        QVERIFY(aside[0].contains(QDateTime::fromMSecsSinceEpoch(f.clock.nowMs())
                                      .toString(QStringLiteral("yyyy-MM-dd"))));
        QCOMPARE(f.readFile(aside[0]), garbage); // nothing of it is lost
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 1);

        // The window opens on the fresh history.
        Find::action(w, "historyAction")->trigger();
        QCOMPARE(w.historyWindow()->runCount(), 1);
        QCOMPARE(f.prompts.asked.size(), 1);
    }

    void damagedHistoryFoundByTheWindow()
    {
        // Here the window, not a run, finds a file of one repeated byte that is not a database.
        // The window opens empty, with one warning about damage and no error prompt.
        AppFixture f;
        f.writeFile(kHistory, QByteArray(8192, '\x7f'));
        MainWindow& w = f.start();
        Find::action(w, "historyAction")->trigger();
        QVERIFY(w.historyWindow()->isVisible());
        QCOMPARE(w.historyWindow()->runCount(), 0);
        QCOMPARE(f.prompts.asked.size(), 1);
        QVERIFY(
            f.prompts.asked[0].text.startsWith(QStringLiteral("The meeting history was damaged.")));
        QVERIFY(f.prompts.errors().isEmpty());
    }

    // One page of a history overwritten: the check at open (or, for a long
    // history, in the background) finds it, the file is moved aside whole,
    // what can still be read is carried into a sound new history, and the
    // user is told.
    void damagedPageIsFoundAndTheRestCarried_data()
    {
        // runs decides whether the damage is found by the check at open or by the background
        // check.
        QTest::addColumn<int>("runs");
        QTest::newRow("checked at open") << 3001;
        QTest::newRow("checked in the background") << 60000;
    }

    void damagedPageIsFoundAndTheRestCarried()
    {
        // fillRuns writes the runs an hour apart, and the file must be over 40 pages of 4096
        // bytes. The offset is rounded down to a page boundary: for 200 pages, page 100 at byte
        // 409,600. The noise comes from a fixed seed, so every run of the test damages the file
        // the same way. After the check: one warning naming the carried runs, more than nine in
        // ten of them in the grid, the damaged bytes kept aside, and a new file that passes
        // integrity_check.
        QFETCH(int, runs);
        AppFixture f;
        const QString path = f.path(kHistory);
        fillRuns(path, runs, localMs(2020, 1, 1), 3'600'000);
        const qint64 size = QFileInfo(path).size();
        QVERIFY(size > 40 * 4096);
        {
            // A page of the runs in the middle of the file: random bytes.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek((size / 4096 / 2) * 4096));
            QByteArray noise(4096, Qt::Uninitialized);
            QRandomGenerator gen(35);
            for (char& c : noise)
                c = char(gen.bounded(256));
            file.write(noise);
        }
        const QByteArray damaged = f.readFile(kHistory);
        MainWindow& w = f.start();
        Find::action(w, "historyAction")->trigger();
        HistoryWindow* h = w.historyWindow();
        QVERIFY(h && h->isVisible());
        // waitForCheck() blocks until the history's check has finished, so the prompt count is
        // final for either row.
        w.history().waitForCheck();
        QCOMPARE(f.prompts.asked.size(), 1);
        const QString said = f.prompts.asked[0].text;
        QVERIFY2(said.startsWith(QStringLiteral("The meeting history was damaged.")),
                 qPrintable(said));
        QVERIFY2(said.contains(QStringLiteral("could still be read have been carried")),
                 qPrintable(said));
        QVERIFY2(h->runCount() > runs * 9 / 10 && h->runCount() <= runs,
                 qPrintable(QString::number(h->runCount())));
        const QStringList aside = filesIn(f.dir.path()).filter(QStringLiteral("history-damaged-"));
        QCOMPARE(aside.size(), 1);
        QCOMPARE(f.readFile(aside[0]), damaged);
        // New runs go into the sound history.
        addPeople(w);
        simpleRun(f, w, 60);
        // New runs reach the file the window reads: the grid's count equals the stored count.
        QCOMPARE(h->runCount(), storedRuns(path).size());
        {
            QSqlDatabase check =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
            check.setDatabaseName(path);
            QVERIFY(check.open());
            QSqlQuery q(check);
            QVERIFY(q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next());
            QCOMPARE(q.value(0).toString(), QStringLiteral("ok"));
        }
        QSqlDatabase::removeDatabase(QStringLiteral("check"));
        QCOMPARE(f.prompts.asked.size(), 1);
    }

    // FileSizeLimit(0) makes every file growth fail while the agenda run ends. There is one
    // warning and the window stays. The meeting file saved before keeps its bytes, while the
    // agenda in memory still records the item's 90 seconds. Once the limit is lifted, the next run
    // also writes the pending one: 2 runs and no further prompt.
    void fullDisk()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addPeople(w);
        addRow(w.meeting().agenda(), {1, QStringLiteral("Item"), 5});
        f.app->files().saveMeeting();
        const QByteArray agendaFile = f.readFile(QStringLiteral("default.k1"));
        {
            FileSizeLimit limit(0); // no file may grow at all
            agendaRun(f, w, {90});
        }
        QCOMPARE(w.meeting().elapsedSeconds(), 90);
        QVERIFY(w.isVisible());
        QCOMPARE(f.prompts.asked.size(), 1);
        QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Warning);
        QCOMPARE(f.readFile(QStringLiteral("default.k1")), agendaFile);
        QCOMPARE(w.meeting()
                     .agenda()
                     .valueAt(0, w.meeting().agenda().fieldIndex(QStringLiteral("BaseTime")))
                     .toInt(),
                 90);
        // With room again the run is written after the next one.
        agendaRun(f, w, {10});
        QCOMPARE(storedRuns(f.path(kHistory)).size(), 2);
        QCOMPARE(f.prompts.asked.size(), 1);
    }
};

// QTEST_MAIN creates the application that widget tests need and runs the slots. The .moc include
// is needed because TestHistory, a Q_OBJECT class, is declared in this .cpp file.
QTEST_MAIN(TestHistory)
#include "tst_history.moc"
