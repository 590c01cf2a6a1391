#include "history/MeetingHistory.h"

#include "history/HistoryStore.h"
#include "platform/Clock.h"
#include "platform/Error.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStandardPaths>
#include <QThread>

#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace
{

// Runs kept in memory while the history cannot be written.
constexpr int kMaxPending = 1000;

// How long to wait before each new try while another program holds the
// history; the user is told when the last one fails too.
constexpr int kRetryDelaysMs[] = {1'000, 2'000, 4'000, 8'000, 15'000};

// The kept file: {"runs": [{...run, "items": [{...}], "speakers": [{...}]}]};
// a run that did not count speaking time has no "speakers".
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
    if (run.planned)
        o.insert(QStringLiteral("plannedCost"), run.plannedCost);
    if (!run.speakers.isEmpty()) {
        QJsonArray speakers;
        for (const HistorySpeaker& s : run.speakers)
            speakers.append(QJsonObject{{QStringLiteral("name"), s.name},
                                        {QStringLiteral("seconds"), s.seconds},
                                        {QStringLiteral("turns"), s.turns}});
        o.insert(QStringLiteral("speakers"), speakers);
    }
    return o;
}

// A whole number from the file, or nothing when the value is none.
std::optional<qint64> wholeNumber(const QJsonValue& v)
{
    constexpr qint64 kNone = std::numeric_limits<qint64>::min();
    const qint64 n = v.toInteger(kNone);
    return n == kNone ? std::nullopt : std::optional<qint64>(n);
}

// A count that cannot be negative.
std::optional<qint64> count(const QJsonValue& v)
{
    const std::optional<qint64> n = wholeNumber(v);
    return n && *n >= 0 ? n : std::nullopt;
}

// A whole number that fits an int (an agenda item's figures come from its
// table, where the user may have typed any).
std::optional<int> intNumber(const QJsonValue& v)
{
    const std::optional<qint64> n = wholeNumber(v);
    return n && *n >= std::numeric_limits<int>::min() && *n <= std::numeric_limits<int>::max()
               ? std::optional<int>(int(*n))
               : std::nullopt;
}

std::optional<double> amount(const QJsonValue& v)
{
    const double d = v.toDouble();
    return v.isDouble() && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

std::optional<QString> text(const QJsonObject& o, const QString& key)
{
    const QJsonValue v = o.value(key);
    if (v.isUndefined())
        return QString();
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// The run a kept file holds, or nothing when a value is missing or could never
// have been counted: a start or end that is no time, a negative time or
// attendee count, a negative cost at an hourly cost that is not. (An hourly
// cost may be below zero: the attendee table takes negative rates.)
std::optional<HistoryRun> runFromJson(const QJsonObject& o)
{
    // Times from year 1 to 9999, in milliseconds since 1970.
    constexpr qint64 kFirstTime = -62135596800000LL;
    constexpr qint64 kLastTime = 253402300799999LL;
    const auto isTime = [](const std::optional<qint64>& t) {
        return t && *t != 0 && *t >= kFirstTime && *t <= kLastTime;
    };
    const auto start = wholeNumber(o.value(QStringLiteral("start")));
    const auto end = wholeNumber(o.value(QStringLiteral("end")));
    const auto elapsed = count(o.value(QStringLiteral("elapsedSeconds")));
    const auto cost = amount(o.value(QStringLiteral("cost")));
    const auto perHour = amount(o.value(QStringLiteral("costPerHour")));
    const auto attendees = count(o.value(QStringLiteral("attendees")));
    const auto file = text(o, QStringLiteral("meetingFile"));
    const auto currency = text(o, QStringLiteral("currency"));
    const QJsonValue agenda = o.value(QStringLiteral("agenda"));
    const QJsonValue items = o.value(QStringLiteral("items"));
    const QJsonValue speakers = o.value(QStringLiteral("speakers"));
    if (!(speakers.isArray() || speakers.isUndefined()))
        return std::nullopt;
    if (!isTime(start) || !isTime(end) || !elapsed || !cost || !perHour ||
        (*cost < 0 && *perHour >= 0) || !attendees ||
        *attendees > std::numeric_limits<int>::max() || !file || !currency ||
        !(agenda.isBool() || agenda.isUndefined()) || !(items.isArray() || items.isUndefined()))
        return std::nullopt;
    HistoryRun run;
    run.startMs = *start;
    run.endMs = *end;
    run.elapsedSeconds = *elapsed;
    run.cost = *cost;
    run.costPerHour = *perHour;
    run.attendees = int(*attendees);
    run.meetingFile = *file;
    run.currency = *currency;
    run.agenda = agenda.toBool();
    run.planned = o.contains(QStringLiteral("plannedCost"));
    if (run.planned) {
        const auto planned = amount(o.value(QStringLiteral("plannedCost")));
        if (!planned)
            return std::nullopt;
        run.plannedCost = *planned;
    }
    for (const QJsonValue& v : items.toArray()) {
        const QJsonObject i = v.toObject();
        const auto title = text(i, QStringLiteral("title"));
        const auto minutes = intNumber(i.value(QStringLiteral("budgetMinutes")));
        const auto budget = amount(i.value(QStringLiteral("budgetCost")));
        const auto seconds = intNumber(i.value(QStringLiteral("actualSeconds")));
        const auto actual = amount(i.value(QStringLiteral("actualCost")));
        if (!v.isObject() || !title || !minutes || !budget || !seconds || !actual)
            return std::nullopt;
        run.items.append(HistoryItem{*title, *minutes, *budget, *seconds, *actual});
    }
    // Nobody speaks for less than no time, nor takes fewer than no turns.
    for (const QJsonValue& v : speakers.toArray()) {
        const QJsonObject s = v.toObject();
        const auto name = text(s, QStringLiteral("name"));
        const auto seconds = count(s.value(QStringLiteral("seconds")));
        const auto turns = intNumber(s.value(QStringLiteral("turns")));
        if (!v.isObject() || !name || !seconds || !turns || *turns < 0)
            return std::nullopt;
        run.speakers.append(HistorySpeaker{*name, *seconds, *turns});
    }
    return run;
}

// The runs of a kept file; false when it is not one, or when any of its runs
// is not one that a meeting could have left.
bool readKeptRuns(const QByteArray& bytes, QVector<HistoryRun>* runs)
{
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    const QJsonValue list = doc.object().value(QStringLiteral("runs"));
    if (error.error != QJsonParseError::NoError || !list.isArray())
        return false;
    for (const QJsonValue& v : list.toArray()) {
        const std::optional<HistoryRun> run =
            v.isObject() ? runFromJson(v.toObject()) : std::nullopt;
        if (!run)
            return false;
        runs->append(*run);
    }
    return true;
}

} // namespace

MeetingHistory::MeetingHistory(Prompts& prompts, const Clock& clock, QObject* parent)
    : QObject(parent), m_prompts(prompts), m_clock(clock)
{
    m_retryTimer.setSingleShot(true);
    connect(&m_retryTimer, &QTimer::timeout, this, &MeetingHistory::retry);
    m_checkSoon.setSingleShot(true);
    m_checkSoon.setInterval(2000);
    connect(&m_checkSoon, &QTimer::timeout, this, &MeetingHistory::checkInBackground);
}

MeetingHistory::~MeetingHistory()
{
    if (m_checker)
        m_checker->wait();
}

void MeetingHistory::waitForCheck()
{
    if (m_checkSoon.isActive()) {
        m_checkSoon.stop();
        checkInBackground();
    }
    if (!m_checker)
        return;
    m_checker->wait();
    QCoreApplication::sendPostedEvents(this);
}

namespace
{

// Which file a path names now: the check of a file moved aside meanwhile
// says nothing about the one that took its place.
quint64 fileId(const QString& path)
{
    struct stat st {
    };
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? quint64(st.st_ino) : 0;
}

} // namespace

void MeetingHistory::checkInBackground()
{
    m_checkSoon.stop();
    if (m_checker)
        return;
    const QString path = m_path;
    const quint64 checkedFile = fileId(path);
    auto sound = std::make_shared<bool>(true);
    m_checker = QThread::create([path, sound] { *sound = HistoryStore::soundPages(path); });
    connect(m_checker, &QThread::finished, this, [this, sound, path, checkedFile] {
        m_checker->deleteLater();
        m_checker = nullptr;
        if (path == m_path && fileId(path) == checkedFile)
            checked(*sound);
    });
    m_checker->start(QThread::LowPriority);
}

bool MeetingHistory::startAfreshIfDamaged()
{
    if (!m_store || !m_store->damageFound())
        return false;
    checked(false);
    return true;
}

void MeetingHistory::checked(bool sound)
{
    if (sound || !m_store)
        return;
    try {
        m_store->startAfresh();
    } catch (const CorvaloError& e) {
        m_prompts.warning(e.message());
    }
    reportMovedAside();
    emit runRecorded();
}

void MeetingHistory::setPath(const QString& path)
{
    if (path == m_path)
        return;
    m_path = path;
    m_store.reset();
}

HistoryStore& MeetingHistory::store()
{
    if (!m_store) {
        m_store = std::make_unique<HistoryStore>(m_path, m_clock);
        // The program never waits for another program that holds the history:
        // what finds it held says so and tries again later.
        m_store->setBusyTimeout(0);
    }
    return *m_store;
}

void MeetingHistory::reportMovedAside()
{
    if (!m_store)
        return;
    if (m_store->takeCheckLater())
        m_checkSoon.start();
    const int carried = m_store->carriedRuns();
    const QString aside = m_store->takeMovedAside();
    if (aside.isEmpty())
        return;
    QString text = tr("The meeting history was damaged. It has been moved to %1 and a "
                      "new history has been started.")
                       .arg(QDir::toNativeSeparators(aside));
    if (carried > 0)
        text += QLatin1Char(' ') +
                (carried == 1 ? tr("1 run that could still be read has been carried into it.")
                              : tr("%1 runs that could still be read have been carried into it.")
                                    .arg(QLocale().toString(carried)));
    m_prompts.warning(text);
}

MeetingHistory::Outcome MeetingHistory::storePending(QString* message)
{
    const qsizetype before = m_pending.size();
    Outcome outcome = Outcome::Stored;
    try {
        HistoryStore& s = store();
        // A run's end never waits for another program: the timer tries again.
        while (!m_pending.isEmpty()) {
            s.append(m_pending.first());
            m_pending.removeFirst();
        }
    } catch (const CorvaloError& e) {
        *message = e.message();
        outcome = dynamic_cast<const HistoryBusyError*>(&e) ? Outcome::Busy : Outcome::Failed;
        // Let go of the file, so that the next attempt opens it afresh.
        if (m_store)
            m_store->close();
    }
    reportMovedAside();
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
    if (m_pending.size() >= kMaxPending)
        m_pending.removeFirst();
    m_pending.append(run);
    m_runThisSession = true;
    m_retries = 0;
    tryToStore();
    emit runRecorded();
}

void MeetingHistory::retry()
{
    if (tryToStore())
        emit runRecorded();
}

bool MeetingHistory::tryToStore()
{
    m_retryTimer.stop(); // tried now: any next try is scheduled below
    const qsizetype before = m_pending.size();
    QString message;
    const Outcome outcome = storePending(&message);
    if (outcome != Outcome::Stored && !m_keptPath.isEmpty()) {
        // Runs that wait are kept on the disk at once, so that a crash or a
        // kill before the exit loses none; the exit tells the user when the
        // file cannot be written.
        try {
            writeKeptFile();
        } catch (const CorvaloError&) {
        }
    }
    if (outcome == Outcome::Busy && m_retries < int(std::size(kRetryDelaysMs))) {
        m_retryTimer.start(kRetryDelaysMs[m_retries++]);
    } else if (outcome != Outcome::Stored && !m_failureShown) {
        m_failureShown = true;
        m_prompts.warning(failureText(message));
    }
    return m_pending.size() < before;
}

QString MeetingHistory::failureText(const QString& reason) const
{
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
    if (m_keptPath.isEmpty())
        return;
    // What an exit cut short while writing the file left beside it.
    WholeFile::removeLeftovers(m_keptPath);
    if (!QFileInfo(m_keptPath).isFile())
        return;
    QFile file(m_keptPath);
    QVector<HistoryRun> kept;
    if (!file.open(QIODevice::ReadOnly) || !readKeptRuns(file.readAll(), &kept)) {
        file.close();
        // Not ours to read: set aside, so that no later exit writes over it.
        const QFileInfo info(m_keptPath);
        const QString aside =
            info.dir().filePath(info.completeBaseName() + QStringLiteral("-damaged-") +
                                QDateTime::fromMSecsSinceEpoch(m_clock.nowMs())
                                    .toString(QStringLiteral("yyyy-MM-dd-HHmmss")) +
                                QLatin1Char('.') + info.suffix());
        const bool moved = QFile::rename(m_keptPath, aside);
        m_prompts.warning(tr("The meeting runs kept from an earlier session in %1 could not be "
                             "read, and are not added to the meeting history.")
                              .arg(QDir::toNativeSeparators(moved ? aside : m_keptPath)));
        return;
    }
    file.close();
    m_pending = kept + m_pending;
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
    m_retryTimer.stop();
    if (m_pending.isEmpty())
        return;
    QString message;
    if (storePending(&message) == Outcome::Stored)
        return;
    writeKeptFile();
}

void MeetingHistory::writeKeptFile()
{
    if (m_keptPath.isEmpty())
        throw CorvaloError(tr("There is no folder to keep the meeting runs in."));
    QJsonArray runs;
    for (const HistoryRun& run : std::as_const(m_pending))
        runs.append(toJson(run));
    QDir().mkpath(QFileInfo(m_keptPath).absolutePath());
    WholeFile::write(m_keptPath,
                     QJsonDocument(QJsonObject{{QStringLiteral("runs"), runs}}).toJson());
    m_keptFileHolds = true;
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
