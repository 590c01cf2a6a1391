#include "history/HistoryStore.h"

#include "platform/Clock.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <QThread>
#include <QTimeZone>
#include <QUrl>
#include <QVariant>

namespace
{

QString tr(const char* text)
{
    return QCoreApplication::translate("HistoryStore", text);
}

// SQLite's own codes for a file that is not, or no longer, a sound database.
bool isDamage(const QSqlError& error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// SQLite's codes for a database another connection holds (SQLITE_BUSY,
// SQLITE_LOCKED), also as their extended codes.
bool isBusy(const QSqlError& error)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}

// A disk too full for the history: SQLite's SQLITE_FULL, or an I/O error
// (a side file of the write-ahead log that cannot grow) or a failure without
// a code while the history's disk has next to no room left.
bool isFull(const QSqlError& error, const QString& path)
{
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (ok && code == 13)
        return true;
    // A failed commit may come without SQLite's code.
    if (ok && code != 10)
        return false;
    constexpr qint64 kNextToNothing = 1 << 20;
    const QStorageInfo disk(QFileInfo(path).absolutePath());
    return disk.isValid() && disk.bytesAvailable() >= 0 && disk.bytesAvailable() < kNextToNothing;
}

class DamagedError : public CorvaloError
{
public:
    using CorvaloError::CorvaloError;
};

class DiskFullError : public CorvaloError
{
public:
    using CorvaloError::CorvaloError;
};

// A text as SQL gets it: never NULL, since every text column is NOT NULL and
// an empty text (an agenda item without a title, an unnamed meeting) is a
// value like any other.
QString text(const QString& value)
{
    return value.isNull() ? QLatin1String("") : value;
}

// A run's columns as every reader of runs lists them, from the runs aliased r:
// runFromRow reads them in this order, and a query may add its own columns
// after them (from kRunColumnCount on). A history written before planned
// costs were kept reads NULL for them (no plan).
QString runColumns(bool hasPlannedCost = true)
{
    return QStringLiteral("r.id, r.start_utc, r.end_utc, r.elapsed_seconds, r.cost,"
                          " r.cost_per_hour, r.attendees, r.meeting_file, r.currency, r.agenda, ") +
           (hasPlannedCost ? QStringLiteral("r.planned_cost") : QStringLiteral("NULL"));
}
constexpr int kRunColumnCount = 11;

HistoryRun runFromRow(const QSqlQuery& q)
{
    HistoryRun r;
    r.id = q.value(0).toLongLong();
    r.startMs = q.value(1).toLongLong();
    r.endMs = q.value(2).toLongLong();
    r.elapsedSeconds = q.value(3).toLongLong();
    r.cost = q.value(4).toDouble();
    r.costPerHour = q.value(5).toDouble();
    r.attendees = q.value(6).toInt();
    r.meetingFile = q.value(7).toString();
    r.currency = q.value(8).toString();
    r.agenda = q.value(9).toInt() != 0;
    r.planned = !q.value(10).isNull();
    r.plannedCost = q.value(10).toDouble();
    return r;
}

// An agenda item's columns as every reader of items lists them, in a run's
// order; itemFromRow reads them.
const QString& itemQuery()
{
    static const QString query =
        QStringLiteral("SELECT title, budget_minutes, budget_cost, actual_seconds, actual_cost"
                       " FROM items WHERE run_id = ? ORDER BY position");
    return query;
}

// A run's speakers as every reader of them lists them, in the list's order;
// speakerFromRow reads them.
const QString& speakerQuery()
{
    static const QString query = QStringLiteral(
        "SELECT name, seconds, turns FROM speakers WHERE run_id = ? ORDER BY position");
    return query;
}

HistorySpeaker speakerFromRow(const QSqlQuery& q, int first = 0)
{
    HistorySpeaker s;
    s.name = q.value(first).toString();
    s.seconds = q.value(first + 1).toLongLong();
    s.turns = q.value(first + 2).toInt();
    return s;
}

HistoryItem itemFromRow(const QSqlQuery& q)
{
    HistoryItem it;
    it.title = q.value(0).toString();
    it.budgetMinutes = q.value(1).toInt();
    it.budgetCost = q.value(2).toDouble();
    it.actualSeconds = q.value(3).toInt();
    it.actualCost = q.value(4).toDouble();
    return it;
}

quint64 nextConnection = 0;

// The conditions of a filter on the runs (aliased r), with its values bound
// in the same order by bindFilter.
QString whereClause(const HistoryFilter& filter)
{
    QString where = QStringLiteral(" WHERE r.start_utc >= ?");
    if (filter.toMs > 0)
        where += QStringLiteral(" AND r.start_utc < ?");
    if (filter.byFile)
        where += QStringLiteral(" AND r.meeting_file = ?");
    return where;
}

void bindFilter(QSqlQuery& query, const HistoryFilter& filter)
{
    query.addBindValue(filter.fromMs);
    if (filter.toMs > 0)
        query.addBindValue(filter.toMs);
    if (filter.byFile)
        query.addBindValue(filter.meetingFile);
}

// Version 1: runs and their agenda items.
const char* const kSchema1[] = {
    "CREATE TABLE runs ("
    " id INTEGER PRIMARY KEY,"
    " start_utc INTEGER NOT NULL,"
    " end_utc INTEGER NOT NULL,"
    " elapsed_seconds INTEGER NOT NULL,"
    " cost REAL NOT NULL,"
    " cost_per_hour REAL NOT NULL,"
    " attendees INTEGER NOT NULL,"
    " meeting_file TEXT NOT NULL,"
    " currency TEXT NOT NULL,"
    " agenda INTEGER NOT NULL)",
    "CREATE INDEX runs_by_start ON runs(start_utc)",
    "CREATE INDEX runs_by_file ON runs(meeting_file, start_utc)",
    "CREATE TABLE items ("
    " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " title TEXT NOT NULL,"
    " budget_minutes INTEGER NOT NULL,"
    " budget_cost REAL NOT NULL,"
    " actual_seconds INTEGER NOT NULL,"
    " actual_cost REAL NOT NULL,"
    " PRIMARY KEY (run_id, position))",
};

// Version 2: what a run of a meeting from an invitation was planned to cost
// (NULL for the runs of other meetings, and for every run before).
const char* const kSchema2[] = {
    "ALTER TABLE runs ADD COLUMN planned_cost REAL",
};

// Version 3: each present attendee's speaking time in a run that counted it,
// in the attendee list's order (none for the runs before).
const char* const kSchema3[] = {
    "CREATE TABLE speakers ("
    " run_id INTEGER NOT NULL REFERENCES runs(id) ON DELETE CASCADE,"
    " position INTEGER NOT NULL,"
    " name TEXT NOT NULL,"
    " seconds INTEGER NOT NULL,"
    " turns INTEGER NOT NULL,"
    " PRIMARY KEY (run_id, position))",
};

} // namespace

HistoryStore::HistoryStore(const QString& path, const Clock& clock)
    : m_path(path), m_clock(clock),
      m_connection(QStringLiteral("corvalo-history-%1").arg(++nextConnection))
{
}

HistoryStore::~HistoryStore()
{
    close();
}

QSqlDatabase HistoryStore::db() const
{
    return QSqlDatabase::database(m_connection, false);
}

void HistoryStore::close()
{
    if (QSqlDatabase::contains(m_connection)) {
        {
            QSqlDatabase d = db();
            if (d.isOpen())
                d.close();
        }
        QSqlDatabase::removeDatabase(m_connection);
    }
    m_open = false;
    m_readOnly = false;
    m_writeRefused.clear();
    m_damageFound = false;
    m_version = SchemaVersion;
}

void HistoryStore::setBusyTimeout(int ms)
{
    m_busyTimeoutMs = ms;
    if (!m_open)
        return;
    QSqlQuery q(db());
    q.exec(QStringLiteral("PRAGMA busy_timeout = %1").arg(ms));
}

[[noreturn]] void HistoryStore::fail(Step step, const QSqlError& error) const
{
    const char* texts[] = {
        QT_TRANSLATE_NOOP("HistoryStore", "The meeting history %1 could not be opened: %2"),
        QT_TRANSLATE_NOOP("HistoryStore", "The meeting history %1 could not be read: %2"),
        QT_TRANSLATE_NOOP("HistoryStore", "The meeting history %1 could not be written: %2"),
        QT_TRANSLATE_NOOP("HistoryStore",
                          "The meeting history %1 could not be brought up to date: %2"),
    };
    const bool full = isFull(error, m_path);
    const QString message =
        tr(texts[int(step)])
            .arg(QDir::toNativeSeparators(m_path), full ? tr("the disk is full.") : error.text());
    // A history only read is never moved aside: what looks damaged may be a
    // file another program is writing.
    if (isDamage(error) && !m_readOnly) {
        m_damageFound = true;
        throw DamagedError(message);
    }
    if (isBusy(error))
        throw HistoryBusyError(message);
    if (full)
        throw DiskFullError(message);
    throw CorvaloError(message);
}

void HistoryStore::exec(QSqlQuery& query, Step what) const
{
    if (!query.exec())
        fail(what, query.lastError());
}

void HistoryStore::openConnection(Access access)
{
    QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    if (!d.isValid())
        throw CorvaloError(
            tr("The meeting history cannot be kept: Qt's SQLite driver is missing."));
    QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(m_busyTimeoutMs);
    if (access == Access::Write) {
        d.setDatabaseName(m_path);
    } else {
        // An address whose path is encoded whole: "?" or "#" in a folder's
        // name stay part of the path. An immutable database needs none of the
        // write-ahead log's side files, which a read-only folder cannot take.
        const QString query =
            access == Access::Read ? QStringLiteral("?mode=ro") : QStringLiteral("?immutable=1");
        d.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(m_path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            query);
        options += QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI");
    }
    d.setConnectOptions(options);
    if (!d.open()) {
        const QSqlError error = d.lastError();
        close();
        fail(Step::Open, error);
    }
}

void HistoryStore::open()
{
    if (m_open)
        return;
    QDir().mkpath(QFileInfo(m_path).absolutePath());
    for (int attempt = 0;; ++attempt) {
        try {
            openConnection(Access::Write);
            migrate();
            checkPages();
            m_open = true;
            try {
                carryFromAside();
            } catch (const CorvaloError&) {
                // What is not carried stays in the file moved aside.
            }
            return;
        } catch (const DamagedError&) {
            close();
            if (attempt > 0)
                throw;
            moveAside();
        } catch (const HistoryBusyError&) {
            close();
            throw;
        } catch (const DiskFullError& e) {
            // The history can still be read; a write says why it cannot be
            // written, not that the history is read-only.
            close();
            if (!QFileInfo(m_path).isFile() || !openForReading())
                throw;
            m_writeRefused = e.message();
            return;
        } catch (const CorvaloError&) {
            close();
            if (!QFileInfo(m_path).isFile())
                throw;
            // What cannot be written may still be read; if not, the first
            // reason is the one to tell.
            if (openForReading())
                return;
            throw;
        } catch (...) {
            close();
            throw;
        }
    }
}

bool HistoryStore::openForReading()
{
    for (const Access access : {Access::Read, Access::Immutable}) {
        m_readOnly = true;
        try {
            openConnection(access);
            // A history that cannot be written cannot be brought up to date
            // either: one of an earlier version is read as it stands.
            const int version = schemaVersion();
            if (version >= 2 && version <= SchemaVersion) {
                m_version = version;
                m_open = true;
                return true;
            }
        } catch (const CorvaloError&) {
        }
        close();
    }
    return false;
}

int HistoryStore::schemaVersion()
{
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
        fail(Step::Read, q.lastError());
    return q.value(0).toInt();
}

void HistoryStore::migrate()
{
    QSqlDatabase d = db();
    QSqlQuery q(d);
    // Constant statements: nothing from outside reaches them.
    if (!q.exec(QStringLiteral("PRAGMA foreign_keys = ON")))
        fail(Step::Open, q.lastError());
    q.finish();
    const int version = schemaVersion();
    if (version > SchemaVersion)
        throw CorvaloError(tr("The meeting history %1 was written by a newer version of Corvalo "
                              "and is left as it is.")
                               .arg(QDir::toNativeSeparators(m_path)));
    if (version < SchemaVersion) {
        // A history that several programs share keeps its journal beside it;
        // a commit then waits for no disk flush.
        if (!q.exec(QStringLiteral("PRAGMA journal_mode = WAL")))
            fail(Step::Open, q.lastError());
        q.finish();
        if (!d.transaction())
            fail(Step::Upgrade, d.lastError());
        try {
            if (version < 1) {
                for (const char* statement : kSchema1) {
                    QSqlQuery create(d);
                    if (!create.exec(QString::fromLatin1(statement)))
                        fail(Step::Upgrade, create.lastError());
                }
            }
            if (version < 2) {
                for (const char* statement : kSchema2) {
                    QSqlQuery change(d);
                    if (!change.exec(QString::fromLatin1(statement)))
                        fail(Step::Upgrade, change.lastError());
                }
            }
            if (version < 3) {
                for (const char* statement : kSchema3) {
                    QSqlQuery change(d);
                    if (!change.exec(QString::fromLatin1(statement)))
                        fail(Step::Upgrade, change.lastError());
                }
            }
            // Later versions add their steps here, each from the one before.
            QSqlQuery stamp(d);
            if (!stamp.exec(QStringLiteral("PRAGMA user_version = %1").arg(SchemaVersion)))
                fail(Step::Upgrade, stamp.lastError());
            if (!d.commit())
                fail(Step::Upgrade, d.lastError());
        } catch (...) {
            d.rollback();
            throw;
        }
    }
    QSqlQuery sync(d);
    sync.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
}

void HistoryStore::checkPages()
{
    // A history of usual size is checked whole at each open; SQLite's quick
    // check reads every page, so a long one is checked in the background
    // (soundPages) and opens at once.
    constexpr qint64 kCheckedAtOpen = 4LL << 20;
    m_checkLater = QFileInfo(m_path).size() > kCheckedAtOpen;
    if (m_checkLater)
        return;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)")))
        fail(Step::Open, q.lastError());
    if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
        throw DamagedError(
            tr("The meeting history %1 is damaged.").arg(QDir::toNativeSeparators(m_path)));
}

bool HistoryStore::soundPages(const QString& path)
{
    // A connection of the calling thread's own, reading only.
    const QString name =
        QStringLiteral("corvalo-history-check-%1").arg(quintptr(QThread::currentThreadId()));
    bool sound = true;
    {
        QSqlDatabase d = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        d.setDatabaseName(
            QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString(QUrl::FullyEncoded) +
            QStringLiteral("?mode=ro"));
        d.setConnectOptions(
            QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (d.open()) {
            QSqlQuery q(d);
            q.setForwardOnly(true);
            // Only an answer is a finding: a history held or gone is not damaged.
            if (q.exec(QStringLiteral("PRAGMA quick_check(1)")) && q.next())
                sound = q.value(0).toString() == QLatin1String("ok");
            else if (isDamage(q.lastError()))
                sound = false;
        }
        d.close();
    }
    QSqlDatabase::removeDatabase(name);
    return sound;
}

void HistoryStore::startAfresh()
{
    close();
    moveAside();
    open();
}

void HistoryStore::carryFromAside()
{
    if (m_movedAside.isEmpty() || m_carried >= 0)
        return;
    m_carried = 0;
    // The damaged file as it stands, read only and never changed.
    const QString name = m_connection + QStringLiteral("-aside");
    {
        QSqlDatabase aside = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        aside.setDatabaseName(QUrl::fromLocalFile(QFileInfo(m_movedAside).absoluteFilePath())
                                  .toString(QUrl::FullyEncoded) +
                              QStringLiteral("?immutable=1"));
        aside.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        if (aside.open())
            m_carried = carry(aside);
        aside.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int HistoryStore::carry(QSqlDatabase& aside)
{
    // The runs are read by their ids, a few at a time, so that a damaged page
    // costs only the runs it held: a range that cannot be read is read run by
    // run, and a run that cannot be read is left out.
    QSqlQuery last(aside);
    last.setForwardOnly(true);
    if (!last.exec(QStringLiteral("SELECT MAX(id) FROM runs")) || !last.next())
        return 0;
    const qint64 highest = last.value(0).toLongLong();
    last.finish();
    const int version = [&aside] {
        QSqlQuery version(aside);
        return version.exec(QStringLiteral("PRAGMA user_version")) && version.next()
                   ? version.value(0).toInt()
                   : 0;
    }();
    const bool planned = version >= 2;
    const bool spoken = version >= 3;
    const QString select = QStringLiteral("SELECT ") + runColumns(planned) +
                           QStringLiteral(" FROM runs r WHERE r.id BETWEEN ? AND ? ORDER BY r.id");
    const auto read = [&](qint64 from, qint64 to, QVector<HistoryRun>* out) {
        QSqlQuery q(aside);
        q.setForwardOnly(true);
        if (!q.prepare(select))
            return false;
        q.addBindValue(from);
        q.addBindValue(to);
        if (!q.exec())
            return false;
        QVector<HistoryRun> runs;
        while (q.next())
            runs.append(runFromRow(q));
        if (q.lastError().isValid())
            return false;
        *out += runs;
        return true;
    };
    constexpr qint64 kRange = 256;
    int carried = 0;
    QSqlDatabase d = db();
    for (qint64 from = 1; from <= highest; from += kRange) {
        QVector<HistoryRun> runs;
        if (!read(from, std::min(highest, from + kRange - 1), &runs)) {
            for (qint64 id = from; id <= std::min(highest, from + kRange - 1); ++id)
                read(id, id, &runs);
        }
        if (runs.isEmpty())
            continue;
        if (!d.transaction())
            fail(Step::Write, d.lastError());
        try {
            for (HistoryRun& run : runs) {
                // Rows that cannot be read are left out; the run is carried without them.
                const auto rowsOf = [&aside, &run](const QString& query, auto take) {
                    QSqlQuery rows(aside);
                    rows.setForwardOnly(true);
                    rows.prepare(query);
                    rows.addBindValue(run.id);
                    if (rows.exec()) {
                        while (rows.next())
                            take(rows);
                    }
                };
                if (run.agenda)
                    rowsOf(itemQuery(),
                           [&run](const QSqlQuery& q) { run.items.append(itemFromRow(q)); });
                if (spoken)
                    rowsOf(speakerQuery(),
                           [&run](const QSqlQuery& q) { run.speakers.append(speakerFromRow(q)); });
                insert(run);
                ++carried;
            }
            if (!d.commit())
                fail(Step::Write, d.lastError());
        } catch (...) {
            d.rollback();
            throw;
        }
    }
    return carried;
}

void HistoryStore::moveAside()
{
    const QFileInfo info(m_path);
    const QString stamp = QDateTime::fromMSecsSinceEpoch(m_clock.nowMs())
                              .toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString aside =
        info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-") + stamp +
                            QLatin1Char('.') + info.suffix());
    if (!QFile::rename(m_path, aside))
        throw CorvaloError(tr("The meeting history %1 is damaged and could not be moved aside.")
                               .arg(QDir::toNativeSeparators(m_path)));
    // The journal files belong to the damaged database.
    for (const char* suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFile::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    m_movedAside = aside;
    m_carried = -1;
}

// A run is known by its meeting and the instants it began and ended. A run
// that the history holds already (the program was ended after storing a kept
// run and before rewriting the kept file) is not stored twice.
std::optional<qint64> HistoryStore::storedAlready(const HistoryRun& run)
{
    QSqlQuery q(db());
    q.prepare(QStringLiteral("SELECT id FROM runs WHERE meeting_file = ? AND start_utc = ?"
                             " AND end_utc = ? LIMIT 1"));
    q.addBindValue(text(run.meetingFile));
    q.addBindValue(run.startMs);
    q.addBindValue(run.endMs);
    exec(q, Step::Write);
    if (q.next())
        return q.value(0).toLongLong();
    return std::nullopt;
}

qint64 HistoryStore::insert(const HistoryRun& run)
{
    QSqlDatabase d = db();
    QSqlQuery q(d);
    q.prepare(
        QStringLiteral("INSERT INTO runs (start_utc, end_utc, elapsed_seconds, cost, cost_per_hour,"
                       " attendees, meeting_file, currency, agenda, planned_cost)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(run.startMs);
    q.addBindValue(run.endMs);
    q.addBindValue(run.elapsedSeconds);
    q.addBindValue(run.cost);
    q.addBindValue(run.costPerHour);
    q.addBindValue(run.attendees);
    q.addBindValue(text(run.meetingFile));
    q.addBindValue(text(run.currency));
    q.addBindValue(run.agenda ? 1 : 0);
    q.addBindValue(run.planned ? QVariant(run.plannedCost)
                               : QVariant(QMetaType::fromType<double>()));
    exec(q, Step::Write);
    const qint64 id = q.lastInsertId().toLongLong();
    QSqlQuery item(d);
    item.prepare(
        QStringLiteral("INSERT INTO items (run_id, position, title, budget_minutes, budget_cost,"
                       " actual_seconds, actual_cost) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    for (int i = 0; i < run.items.size(); ++i) {
        const HistoryItem& it = run.items[i];
        item.addBindValue(id);
        item.addBindValue(i);
        item.addBindValue(text(it.title));
        item.addBindValue(it.budgetMinutes);
        item.addBindValue(it.budgetCost);
        item.addBindValue(it.actualSeconds);
        item.addBindValue(it.actualCost);
        exec(item, Step::Write);
    }
    QSqlQuery speaker(d);
    speaker.prepare(QStringLiteral("INSERT INTO speakers (run_id, position, name, seconds, turns)"
                                   " VALUES (?, ?, ?, ?, ?)"));
    for (int i = 0; i < run.speakers.size(); ++i) {
        const HistorySpeaker& s = run.speakers[i];
        speaker.addBindValue(id);
        speaker.addBindValue(i);
        speaker.addBindValue(text(s.name));
        speaker.addBindValue(s.seconds);
        speaker.addBindValue(s.turns);
        exec(speaker, Step::Write);
    }
    return id;
}

qint64 HistoryStore::append(const HistoryRun& run)
{
    for (int attempt = 0;; ++attempt) {
        open();
        refuseWrite();
        QSqlDatabase d = db();
        try {
            if (!d.transaction())
                fail(Step::Write, d.lastError());
            try {
                const std::optional<qint64> known = storedAlready(run);
                const qint64 id = known ? *known : insert(run);
                if (!d.commit())
                    fail(Step::Write, d.lastError());
                return id;
            } catch (...) {
                d.rollback();
                throw;
            }
        } catch (const DamagedError&) {
            // Damage found while writing: a fresh history takes the run.
            close();
            if (attempt > 0)
                throw;
            moveAside();
        }
    }
}

QVector<HistoryRun> HistoryStore::runs(const HistoryFilter& filter)
{
    return runs(filter, 0, -1);
}

QVector<HistoryRun> HistoryStore::runs(const HistoryFilter& filter, int offset, int limit)
{
    open();
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT ") + runColumns() +
              QStringLiteral(", (SELECT COUNT(*) FROM items i WHERE i.run_id = r.id) FROM runs r") +
              whereClause(filter) +
              QStringLiteral(" ORDER BY r.start_utc DESC, r.id DESC LIMIT ? OFFSET ?"));
    bindFilter(q, filter);
    q.addBindValue(limit);
    q.addBindValue(offset);
    exec(q, Step::Read);
    QVector<HistoryRun> out;
    while (q.next()) {
        HistoryRun r = runFromRow(q);
        r.itemCount = q.value(kRunColumnCount).toInt();
        out.append(r);
    }
    return out;
}

int HistoryStore::runsBefore(const HistoryFilter& filter, qint64 startMs, qint64 id)
{
    open();
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT COUNT(*) FROM runs r") + whereClause(filter) +
              QStringLiteral(" AND (r.start_utc > ? OR (r.start_utc = ? AND r.id > ?))"));
    bindFilter(q, filter);
    q.addBindValue(startMs);
    q.addBindValue(startMs);
    q.addBindValue(id);
    exec(q, Step::Read);
    return q.next() ? q.value(0).toInt() : 0;
}

QVector<HistoryDaySum> HistoryStore::daySums(const HistoryFilter& filter)
{
    open();
    QSqlQuery span(db());
    span.setForwardOnly(true);
    span.prepare(QStringLiteral("SELECT MIN(r.start_utc), MAX(r.start_utc) FROM runs r") +
                 whereClause(filter));
    bindFilter(span, filter);
    exec(span, Step::Read);
    if (!span.next() || span.value(0).isNull())
        return {};
    const qint64 first = span.value(0).toLongLong();
    const qint64 last = span.value(1).toLongLong();
    span.finish();

    // A run's local day is its start moved by the local offset from UTC in
    // force then. The offsets and the moments they change come from the time
    // zone, so that SQL sums the runs without converting each one.
    const QTimeZone zone = QTimeZone::systemTimeZone();
    const auto utc = [](qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC); };
    QVector<qint64> changes;
    QVector<qint64> offsets{zone.offsetFromUtc(utc(first)) * 1000LL};
    if (zone.hasTransitions()) {
        for (const QTimeZone::OffsetData& t : zone.transitions(utc(first), utc(last))) {
            changes.append(t.atUtc.toMSecsSinceEpoch());
            offsets.append(t.offsetFromUtc * 1000LL);
        }
    }
    QString shift = QStringLiteral("?");
    if (!changes.isEmpty()) {
        shift = QStringLiteral("CASE");
        for (qsizetype i = 0; i < changes.size(); ++i)
            shift += QStringLiteral(" WHEN r.start_utc < ? THEN ?");
        shift += QStringLiteral(" ELSE ? END");
    }
    QSqlQuery q(db());
    q.setForwardOnly(true);
    // The day is rounded down, also before 1970.
    q.prepare(QStringLiteral(
                  "SELECT (s - (s % 86400000 + 86400000) % 86400000) / 86400000 AS day, currency,"
                  " COUNT(*), SUM(elapsed_seconds), SUM(cost), COUNT(planned_cost),"
                  " TOTAL(planned_cost) FROM"
                  " (SELECT r.start_utc + %1 AS s, r.currency, r.elapsed_seconds, r.cost,"
                  " r.planned_cost"
                  " FROM runs r")
                  .arg(shift) +
              whereClause(filter) +
              QStringLiteral(") GROUP BY day, currency ORDER BY day, currency"));
    for (qsizetype i = 0; i < changes.size(); ++i) {
        q.addBindValue(changes[i]);
        q.addBindValue(offsets[i]);
    }
    q.addBindValue(offsets.last());
    bindFilter(q, filter);
    exec(q, Step::Read);
    constexpr qint64 kJulianDayOf1970 = 2440588;
    QVector<HistoryDaySum> out;
    while (q.next()) {
        HistoryDaySum d;
        d.date = QDate::fromJulianDay(q.value(0).toLongLong() + kJulianDayOf1970);
        d.currency = q.value(1).toString();
        d.runs = q.value(2).toInt();
        d.seconds = q.value(3).toLongLong();
        d.cost = q.value(4).toDouble();
        d.plannedRuns = q.value(5).toInt();
        d.plannedCost = q.value(6).toDouble();
        out.append(d);
    }
    return out;
}

QVector<HistoryItem> HistoryStore::items(qint64 runId)
{
    open();
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(itemQuery());
    q.addBindValue(runId);
    exec(q, Step::Read);
    QVector<HistoryItem> out;
    while (q.next())
        out.append(itemFromRow(q));
    return out;
}

QVector<HistorySpeaker> HistoryStore::speakers(qint64 runId)
{
    open();
    QVector<HistorySpeaker> out;
    if (m_version < 3)
        return out;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(speakerQuery());
    q.addBindValue(runId);
    exec(q, Step::Read);
    while (q.next())
        out.append(speakerFromRow(q));
    return out;
}

QHash<qint64, QVector<HistorySpeaker>> HistoryStore::speakers(const HistoryFilter& filter)
{
    open();
    QHash<qint64, QVector<HistorySpeaker>> out;
    if (m_version < 3)
        return out;
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT s.run_id, s.name, s.seconds, s.turns FROM speakers s"
                             " JOIN runs r ON r.id = s.run_id") +
              whereClause(filter) + QStringLiteral(" ORDER BY s.run_id, s.position"));
    bindFilter(q, filter);
    exec(q, Step::Read);
    while (q.next())
        out[q.value(0).toLongLong()].append(speakerFromRow(q, 1));
    return out;
}

QStringList HistoryStore::meetingFiles()
{
    open();
    QSqlQuery q(db());
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT DISTINCT meeting_file FROM runs ORDER BY meeting_file"));
    exec(q, Step::Read);
    QStringList out;
    while (q.next())
        out.append(q.value(0).toString());
    return out;
}

void HistoryStore::refuseWrite()
{
    if (m_writeRefused.isEmpty())
        return;
    // The disk may have room by now.
    close();
    open();
    if (!m_writeRefused.isEmpty())
        throw DiskFullError(m_writeRefused);
}

void HistoryStore::remove(qint64 runId)
{
    open();
    refuseWrite();
    // One statement, one transaction: the run's items go with it (ON DELETE
    // CASCADE; foreign keys are switched on when the history is opened).
    QSqlQuery run(db());
    run.prepare(QStringLiteral("DELETE FROM runs WHERE id = ?"));
    run.addBindValue(runId);
    exec(run, Step::Write);
}
