#pragma once

#include "history/HistoryRun.h"
#include "platform/Error.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <optional>
#include <utility>

class Clock;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;

// The meeting history on disk: an SQLite database with a numbered schema that
// is brought up to date when it is opened. Every change is one transaction;
// every value reaches SQL as a bound parameter. Failures throw CorvaloError
// with a message for the user. A file that is not a sound database is moved
// aside, with the date and time in its name, and a fresh history is started.
// A history that cannot be opened for writing (in a read-only folder, where
// the write-ahead log cannot have its side files) is opened for reading only.
class HistoryStore
{
public:
    static constexpr int SchemaVersion = 3;

    // The clock dates the name of a damaged file moved aside.
    HistoryStore(const QString& path, const Clock& clock);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    const QString& path() const { return m_path; }
    // How long a write waits for another program that holds the database;
    // also for a database that is open already.
    void setBusyTimeout(int ms);
    int busyTimeout() const { return m_busyTimeoutMs; }

    // Opens (and creates or upgrades) the database; nothing when it is open.
    // When it cannot be opened for writing, it is opened for reading only,
    // and a write fails with a message that says so.
    void open();
    bool readOnly() const { return m_readOnly; }
    void close();
    // Where a damaged file was moved aside since the last call, or empty.
    QString takeMovedAside()
    {
        m_carried = -1;
        return std::exchange(m_movedAside, QString());
    }
    // The history was opened without its check, which is the caller's to run
    // in the background (soundPages); asking clears it.
    bool takeCheckLater() { return std::exchange(m_checkLater, false); }
    // SQLite's quick check of a history from a connection of the calling
    // thread's own; false only when it finds damage.
    static bool soundPages(const QString& path);
    // Moves the damaged history aside and opens a new one with the runs that
    // can still be read (takeMovedAside says where).
    void startAfresh();
    // A read came across damage since the history was opened.
    bool damageFound() const { return m_damageFound; }
    // How many runs of the damaged file moved aside were carried into the
    // new history (ask before takeMovedAside).
    int carriedRuns() const { return std::max(m_carried, 0); }

    // Appends a run with its items; returns its id.
    qint64 append(const HistoryRun& run);
    // The runs that pass the filter, newest first, without their items.
    QVector<HistoryRun> runs(const HistoryFilter& filter);
    // `limit` of them from the `offset`-th on, in the same order.
    QVector<HistoryRun> runs(const HistoryFilter& filter, int offset, int limit);
    // How many of them come before the run started at startMs with that id.
    int runsBefore(const HistoryFilter& filter, qint64 startMs, qint64 id);
    // The sums of the runs that pass the filter per local calendar day and
    // currency, oldest day first.
    QVector<HistoryDaySum> daySums(const HistoryFilter& filter);
    // The items of one run, in agenda order.
    QVector<HistoryItem> items(qint64 runId);
    // The speaking time of one run, in the attendee list's order; none for a
    // run that did not count it.
    QVector<HistorySpeaker> speakers(qint64 runId);
    // The speaking time of the runs that pass the filter, by run id.
    QHash<qint64, QVector<HistorySpeaker>> speakers(const HistoryFilter& filter);
    // The meeting files that have runs, sorted.
    QStringList meetingFiles();
    void remove(qint64 runId);
    int schemaVersion();

private:
    QSqlDatabase db() const;
    enum class Access { Write, Read, Immutable };
    void openConnection(Access access);
    bool openForReading();
    void migrate();
    // Throws DamagedError when SQLite's quick check finds a damaged page.
    void checkPages();
    // Reads what can be read of the damaged file moved aside into this one.
    void carryFromAside();
    int carry(QSqlDatabase& aside);
    std::optional<qint64> storedAlready(const HistoryRun& run); // within a transaction
    qint64 insert(const HistoryRun& run); // within a transaction
    // Opens a history that was opened for reading on a full disk for
    // writing again; throws when the disk is still full.
    void refuseWrite();
    bool damaged();
    void moveAside();
    enum class Step { Open, Read, Write, Upgrade };
    [[noreturn]] void fail(Step step, const QSqlError& error) const;
    void exec(QSqlQuery& query, Step step) const;

    QString m_path;
    const Clock& m_clock;
    QString m_connection;
    QString m_movedAside;
    int m_carried = -1; // runs carried from m_movedAside, -1 before
    int m_busyTimeoutMs = 2000;
    bool m_open = false;
    bool m_readOnly = false;
    bool m_checkLater = false;
    QString m_writeRefused; // why a history opened for reading cannot be written
    mutable bool m_damageFound = false;
    // The schema of the open history: an earlier one only when it is read
    // without being brought up to date (a history that cannot be written).
    int m_version = SchemaVersion;
};

// The history is held by another program (SQLite's "database is locked"):
// the same write may well succeed a moment later.
class HistoryBusyError : public CorvaloError
{
public:
    using CorvaloError::CorvaloError;
};
