/*
 * Takes each finished run into the history store through a queue of pending runs, so a run is
 * never lost while the store cannot be written. record() appends to the queue and calls
 * tryToStore, which drains it through storePending; a busy store is retried by a single-shot timer
 * with growing delays, and other failures warn once. On exit keepUnstoredRuns writes whatever is
 * still pending to a JSON kept file, and takeKeptRuns puts those runs back at the front of the
 * queue in a later session. The store object is created lazily for the current path and is dropped
 * when the path changes.
 */
#include "history/MeetingHistory.h"

#include "history/HistoryStore.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScopeGuard>
#include <QStandardPaths>

#include <iterator>

namespace
{

// Runs kept in memory while the history cannot be written.
constexpr int kMaxPending = 1000;

// How long to wait before each new try while another program holds the
// history; the user is told when the last one fails too.
constexpr int kRetryDelaysMs[] = {1'000, 2'000, 4'000, 8'000, 15'000};

// The kept file: {"runs": [{...run, "items": [{...}]}]}.
QJsonObject toJson(const HistoryRun& run)
{
    QJsonArray items;
    for (const HistoryItem& it : run.items)
        items.append(QJsonObject{{QStringLiteral("title"), it.title},
                                 {QStringLiteral("budgetMinutes"), it.budgetMinutes},
                                 {QStringLiteral("budgetCost"), it.budgetCost},
                                 {QStringLiteral("actualSeconds"), it.actualSeconds},
                                 {QStringLiteral("actualCost"), it.actualCost}});
    QJsonObject o{{QStringLiteral("start"), run.startMs},
                  {QStringLiteral("end"), run.endMs},
                  {QStringLiteral("elapsedSeconds"), run.elapsedSeconds},
                  {QStringLiteral("cost"), run.cost},
                  {QStringLiteral("costPerHour"), run.costPerHour},
                  {QStringLiteral("attendees"), run.attendees},
                  {QStringLiteral("meetingFile"), run.meetingFile},
                  {QStringLiteral("currency"), run.currency},
                  {QStringLiteral("agenda"), run.agenda},
                  {QStringLiteral("items"), items}};
    // plannedCost is written only for planned runs, so the reader can tell the two cases apart by
    // the key's presence.
    if (run.planned)
        o.insert(QStringLiteral("plannedCost"), run.plannedCost);
    return o;
}

HistoryRun runFromJson(const QJsonObject& o)
{
    HistoryRun run;
    // Missing keys read as 0, an empty string or false, through QJsonValue's defaults.
    run.startMs = o.value(QStringLiteral("start")).toInteger();
    run.endMs = o.value(QStringLiteral("end")).toInteger();
    run.elapsedSeconds = o.value(QStringLiteral("elapsedSeconds")).toInteger();
    run.cost = o.value(QStringLiteral("cost")).toDouble();
    run.costPerHour = o.value(QStringLiteral("costPerHour")).toDouble();
    run.attendees = int(o.value(QStringLiteral("attendees")).toInteger());
    run.meetingFile = o.value(QStringLiteral("meetingFile")).toString();
    run.currency = o.value(QStringLiteral("currency")).toString();
    run.agenda = o.value(QStringLiteral("agenda")).toBool();
    run.planned = o.contains(QStringLiteral("plannedCost"));
    run.plannedCost = o.value(QStringLiteral("plannedCost")).toDouble();
    for (const QJsonValue& v : o.value(QStringLiteral("items")).toArray()) {
        const QJsonObject i = v.toObject();
        run.items.append(HistoryItem{i.value(QStringLiteral("title")).toString(),
                                     int(i.value(QStringLiteral("budgetMinutes")).toInteger()),
                                     i.value(QStringLiteral("budgetCost")).toDouble(),
                                     int(i.value(QStringLiteral("actualSeconds")).toInteger()),
                                     i.value(QStringLiteral("actualCost")).toDouble()});
    }
    return run;
}

// The runs of a kept file; false when it is not one.
bool readKeptRuns(const QByteArray& bytes, QVector<HistoryRun>* runs)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    // A document that fails to parse has no runs array, and the error code is checked as well.
    const QJsonValue list = doc.object().value(QStringLiteral("runs"));
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return false;
    for (const QJsonValue& v : list.toArray()) {
        if (!v.isObject())
            return false;
        const HistoryRun run = runFromJson(v.toObject());
        // A run without a start was never counted.
        if (run.startMs != 0)
            runs->append(run);
    }
    return true;
}

} // namespace

MeetingHistory::MeetingHistory(Prompts& prompts, QObject* parent)
    : QObject(parent), m_prompts(prompts)
{
    // Single-shot, so each new try is started explicitly by tryToStore with its own delay.
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &MeetingHistory::retry);
}

MeetingHistory::~MeetingHistory() = default;

void MeetingHistory::setPath(const QString& path)
{
    // Setting the same path keeps the open store; a new path drops it, so the next store() opens
    // the new file.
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
    // The user is warned only when the store reports a moved-aside path.
    const QString aside = m_store->takeMovedAside();
    if (!aside.isEmpty())
        m_prompts.warning(tr("The meeting history was damaged. It has been moved to %1 and a "
                             "new history has been started.")
                              .arg(QDir::toNativeSeparators(aside)));
}

MeetingHistory::Outcome MeetingHistory::storePending(QString* message)
{
    // The starting count shows afterwards whether any run left the queue.
    const qsizetype before = m_pending.size();
    Outcome outcome = Outcome::Stored;
    try {
        HistoryStore& s = store();
        // A run's end never waits for another program: the timer tries again.
        const int wait = s.busyTimeout();
        s.setBusyTimeout(0);
        // The scope guard restores the old timeout even when append throws.
        const auto restore = qScopeGuard([&s, wait] { s.setBusyTimeout(wait); });
        // A run leaves the queue only after append returns, so a failure keeps it and every later
        // run, in order.
        while (!m_pending.isEmpty()) {
            s.append(m_pending.first());
            m_pending.removeFirst();
        }
    } catch (const CorvaloError& e) {
        *message = e.message();
        // Only a HistoryBusyError counts as busy and is retried by the timer; any other
        // CorvaloError counts as failed.
        outcome = dynamic_cast<const HistoryBusyError*>(&e) ? Outcome::Busy : Outcome::Failed;
        // Let go of the file, so that the next attempt opens it afresh.
        if (m_store)
            m_store->close();
    }
    reportMovedAside();
    // When some runs were stored, the kept file is rewritten with those left, or removed when none
    // are left; an error here is ignored and the runs stay in the queue.
    if (m_keptFileHolds && m_pending.size() < before) {
        // The kept file must not bring back runs the history holds now.
        try {
            if (m_pending.isEmpty()) {
                QFile::remove(m_keptPath);
                m_keptFileHolds = false;
            } else {
                writeKeptFile();
            }
        } catch (const CorvaloError&) {
        }
    }
    return outcome;
}

void MeetingHistory::record(const HistoryRun& run)
{
    // At 1000 pending runs the oldest is dropped to make room for the new one.
    if (m_pending.size() >= kMaxPending)
        m_pending.removeFirst();
    m_pending.append(run);
    m_runThisSession = true;
    // Resetting the count gives a newly recorded run the full sequence of retry delays.
    m_retries = 0;
    tryToStore();
    // Emitted whether or not the run reached the store.
    emit runRecorded();
}

void MeetingHistory::retry()
{
    // Listeners are told only when this try stored something.
    if (tryToStore())
        emit runRecorded();
}

bool MeetingHistory::tryToStore()
{
    m_retryTimer.stop(); // tried now: any next try is scheduled below
    const qsizetype before = m_pending.size();
    QString message;
    const Outcome outcome = storePending(&message);
    // While busy, the tries wait 1, 2, 4, 8 and then 15 seconds; once all five are used, a busy
    // result falls through to the warning.
    if (outcome == Outcome::Busy && m_retries < int(std::size(kRetryDelaysMs))) {
        m_retryTimer.start(kRetryDelaysMs[m_retries++]);
    } else if (outcome != Outcome::Stored && !m_failureShown) {
        // The flag stops any later failure from warning again.
        m_failureShown = true;
        m_prompts.warning(failureText(message));
    }
    return m_pending.size() < before;
}

QString MeetingHistory::failureText(const QString& reason) const
{
    // The text depends on whether a run was recorded this session; if not, it speaks of the runs
    // kept from an earlier session, one or many.
    if (m_runThisSession)
        return tr("This meeting could not be added to the meeting history.\n\n%1\n\n"
                  "The meeting itself is not affected. Corvalo keeps the record "
                  "and tries again when the next meeting ends.")
            .arg(reason);
    if (m_pending.size() == 1)
        return tr("A meeting run kept from an earlier session could not be added to the "
                  "meeting history.\n\n%1\n\nCorvalo keeps it and tries again when the "
                  "next meeting ends.")
            .arg(reason);
    return tr("%1 meeting runs kept from an earlier session could not be added to the "
              "meeting history.\n\n%2\n\nCorvalo keeps them and tries again when the "
              "next meeting ends.")
        .arg(QString::number(m_pending.size()), reason);
}

void MeetingHistory::takeKeptRuns()
{
    if (m_keptPath.isEmpty() || !QFileInfo(m_keptPath).isFile())
        return;
    QFile file(m_keptPath);
    QVector<HistoryRun> kept;
    if (!file.open(QIODevice::ReadOnly) || !readKeptRuns(file.readAll(), &kept)) {
        file.close();
        // Not ours to read: set aside, so that no later exit writes over it.
        const QFileInfo info(m_keptPath);
        // The aside name adds "-damaged-" and a time stamp before the suffix, e.g. runs.json
        // becomes runs-damaged-<time>.json.
        const QString aside = info.dir().filePath(
            info.completeBaseName() + QStringLiteral("-damaged-") +
            QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
            QLatin1Char('.') + info.suffix());
        const bool moved = QFile::rename(m_keptPath, aside);
        m_prompts.warning(tr("The meeting runs kept from an earlier session in %1 could not be "
                             "read, and are not added to the meeting history.")
                              .arg(QDir::toNativeSeparators(moved ? aside : m_keptPath)));
        return;
    }
    file.close();
    // Kept runs go ahead of those recorded this session, so older runs are stored first.
    m_pending = kept + m_pending;
    // Set so that storePending rewrites or removes the kept file as these runs are stored.
    m_keptFileHolds = true;
    m_retries = 0;
    if (m_pending.isEmpty()) {
        QFile::remove(m_keptPath);
        m_keptFileHolds = false;
    } else if (tryToStore()) {
        emit runRecorded();
    }
}

void MeetingHistory::keepUnstoredRuns()
{
    // On exit the store is tried once more right away instead of waiting for the timer.
    m_retryTimer.stop();
    if (m_pending.isEmpty())
        return;
    QString message;
    // Once everything is stored no kept file is needed; storePending has already removed an old
    // one.
    if (storePending(&message) == Outcome::Stored)
        return;
    // An error from writing the kept file goes on to the caller.
    writeKeptFile();
}

void MeetingHistory::writeKeptFile()
{
    if (m_keptPath.isEmpty())
        throw CorvaloError(tr("There is no folder to keep the meeting runs in."));
    QJsonArray runs;
    for (const HistoryRun& run : std::as_const(m_pending))
        runs.append(toJson(run));
    // The kept file's folder is created first, in case it does not exist yet.
    QDir().mkpath(QFileInfo(m_keptPath).absolutePath());
    WholeFile::write(m_keptPath,
                     QJsonDocument(QJsonObject{{QStringLiteral("runs"), runs}}).toJson());
    m_keptFileHolds = true;
}

QString MeetingHistory::defaultPath(const QString& dataDir, const QString& programDir)
{
    const QString data = dataDir.isEmpty() ? QString() : QDir(dataDir).absolutePath();
    QString folder;
    // The data folder is used only when it resolves to the program's own folder; otherwise the
    // per-user location is used, falling back to a fixed folder under home.
    if (!data.isEmpty() && data == QDir(programDir).absolutePath()) {
        folder = data;
    } else {
        folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (folder.isEmpty())
            folder = QDir::home().filePath(QStringLiteral(".local/share/Corvalo"));
    }
    return QDir(folder).filePath(fileName());
}
