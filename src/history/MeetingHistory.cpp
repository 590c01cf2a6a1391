#include "history/MeetingHistory.h"

#include "history/HistoryStore.h"
#include "platform/Error.h"
#include "platform/Prompts.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
// Runs kept in memory while the history cannot be written.
constexpr int kMaxPending = 1000;
} // namespace

MeetingHistory::MeetingHistory(Prompts& prompts, QObject* parent)
    : QObject(parent), m_prompts(prompts)
{
}

MeetingHistory::~MeetingHistory() = default;

void MeetingHistory::setPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_store.reset();
}

HistoryStore& MeetingHistory::store()
{
    if (!m_store)
        m_store = std::make_unique<HistoryStore>(m_path);
    return *m_store;
}

void MeetingHistory::reportMovedAside()
{
    if (!m_store)
        return;
    const QString aside = m_store->takeMovedAside();
    if (!aside.isEmpty())
        m_prompts.warning(tr("The meeting history was damaged. It has been moved to %1 and a "
                             "new history has been started.")
                              .arg(QDir::toNativeSeparators(aside)));
}

void MeetingHistory::record(const HistoryRun& run)
{
    if (m_pending.size() >= kMaxPending)
        m_pending.removeFirst();
    m_pending.append(run);
    try {
        HistoryStore& s = store();
        while (!m_pending.isEmpty()) {
            s.append(m_pending.first());
            m_pending.removeFirst();
        }
        reportMovedAside();
    } catch (const CorvaloError& e) {
        // Let go of the file, so that the next attempt opens it afresh.
        if (m_store)
            m_store->close();
        reportMovedAside();
        if (!m_failureShown) {
            m_failureShown = true;
            m_prompts.warning(tr("This meeting could not be added to the meeting history.\n\n%1\n\n"
                                 "The meeting itself is not affected. Corvalo keeps the record "
                                 "and tries again when the next meeting ends.")
                                  .arg(e.message()));
        }
    }
    emit runRecorded();
}

QString MeetingHistory::defaultPath(const QString& dataDir, const QString& programDir)
{
    const QString data = dataDir.isEmpty() ? QString() : QDir(dataDir).absolutePath();
    QString folder;
    if (!data.isEmpty() && data == QDir(programDir).absolutePath()) {
        folder = data;
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty())
            folder = QDir::home().filePath(QStringLiteral(".local/share/Corvalo"));
    }
    return QDir(folder).filePath(fileName());
}
