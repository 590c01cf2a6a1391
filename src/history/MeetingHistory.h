#pragma once

#include "history/HistoryRun.h"

#include <QObject>
#include <QString>

#include <memory>

class HistoryStore;
class Prompts;

// The meeting history as the program uses it: opened when first needed, so
// start-up never waits for it, and written once per ended run. A history that
// cannot be written never stops a meeting: the run stays in memory and is
// written after the next one, and the user is told once per session.
class MeetingHistory : public QObject
{
    Q_OBJECT
public:
    MeetingHistory(Prompts& prompts, QObject* parent = nullptr);
    ~MeetingHistory() override;

    static QString fileName() { return QStringLiteral("history.sqlite"); }
    // Beside the program in a portable copy (where the settings are kept
    // too), otherwise in the user's data folder.
    static QString defaultPath(const QString& dataDir, const QString& programDir);
    void setPath(const QString& path);
    QString path() const { return m_path; }

    // The database; opening it is the caller's (it throws CorvaloError).
    HistoryStore& store();
    // Stores a run and any that could not be stored before; never throws.
    void record(const HistoryRun& run);
    // Tells the user once that a damaged history was moved aside.
    void reportMovedAside();
    int pendingCount() const { return int(m_pending.size()); }

signals:
    // A run was handed in (stored, or kept to be stored later).
    void runRecorded();

private:
    Prompts& m_prompts;
    QString m_path;
    std::unique_ptr<HistoryStore> m_store;
    QVector<HistoryRun> m_pending;
    bool m_failureShown = false;
};
