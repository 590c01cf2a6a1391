#pragma once

#include "history/HistoryRun.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

class Clock;
class HistoryStore;
class QThread;
class Prompts;

// The meeting history as the program uses it: opened when first needed, so
// start-up never waits for it, and written once per ended run. A history that
// cannot be written never stops a meeting: the run stays in memory and is
// written after the next one, and the user is told once per session. A run's
// end never waits for another program that holds the history: the write is
// tried again from a timer for a while before the user is told. Runs still
// unwritten at exit are kept in a small file beside the settings and written
// into the history at the next start.
class MeetingHistory : public QObject
{
    Q_OBJECT
public:
    // The clock dates the runs the history sets aside.
    MeetingHistory(Prompts& prompts, const Clock& clock, QObject* parent = nullptr);
    ~MeetingHistory() override;

    static QString fileName() { return QStringLiteral("history.sqlite"); }
    // The runs kept across an exit, in the settings' folder.
    static QString keptFileName() { return QStringLiteral("history-pending.json"); }
    // Beside the program in a portable copy (where the settings are kept
    // too), otherwise in the user's data folder.
    static QString defaultPath(const QString& dataDir, const QString& programDir);
    void setPath(const QString& path);
    QString path() const { return m_path; }
    void setKeptPath(const QString& path) { m_keptPath = path; }
    QString keptPath() const { return m_keptPath; }

    // The database; opening it is the caller's (it throws CorvaloError).
    HistoryStore& store();
    // Stores a run and any that could not be stored before; never throws
    // and never waits.
    void record(const HistoryRun& run);
    // The retry timer's work, a plain method for the tests: tries the kept
    // runs again.
    void retry();
    bool retryScheduled() const { return m_retryTimer.isActive(); }
    // Tells the user once that a damaged history was moved aside; starts the
    // background check of a long history that was opened without it.
    void reportMovedAside();
    // Whether that check is running, and waits until it is over (the tests).
    bool checking() const { return m_checker != nullptr || m_checkSoon.isActive(); }
    void waitForCheck();
    // When a read came across damage: the history is moved aside, a new one
    // started with what can still be read, and the user told; false when
    // there was none.
    bool startAfreshIfDamaged();
    int pendingCount() const { return int(m_pending.size()); }
    const QVector<HistoryRun>& pendingRuns() const { return m_pending; }

    // At start: takes the runs an earlier session kept and stores them.
    void takeKeptRuns();
    // At exit: tries the runs not yet stored once more and keeps the rest in
    // the kept file; throws CorvaloError when that file cannot be written.
    void keepUnstoredRuns();

signals:
    // A run was handed in (stored, or kept to be stored later), or kept runs
    // were stored.
    void runRecorded();

private:
    enum class Outcome { Stored, Busy, Failed };
    Outcome storePending(QString* message);
    // Stores what it can, schedules the next try or tells the user; true
    // when runs were stored.
    bool tryToStore();
    // What the user is told when runs cannot be stored.
    QString failureText(const QString& reason) const;
    void writeKeptFile();
    void checkInBackground();
    void checked(bool sound);

    Prompts& m_prompts;
    const Clock& m_clock;
    QString m_path;
    QString m_keptPath;
    std::unique_ptr<HistoryStore> m_store;
    QVector<HistoryRun> m_pending;
    QTimer m_retryTimer;
    QThread* m_checker = nullptr;
    QTimer m_checkSoon; // the check starts once the window that opened it is up
    int m_retries = 0;
    bool m_failureShown = false;
    bool m_runThisSession = false;
    bool m_keptFileHolds = false; // the kept file holds runs still pending
};
