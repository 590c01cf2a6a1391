#include "files/MeetingLock.h"

#include "platform/Clock.h"
#include "platform/Error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

namespace
{

// The name the disk gives the main file: links resolved, also for a file not
// written yet (the folder resolved, the name as given).
QString resolvedName(const QString& mainFile)
{
    const QFileInfo fi(mainFile);
    const QString canonical = fi.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString folder = QFileInfo(fi.absolutePath()).canonicalFilePath();
    return QDir(folder.isEmpty() ? fi.absolutePath() : folder).filePath(fi.fileName());
}

QString lockFolder()
{
    // Asked once: the answer does not change while the program runs.
    static const QString folder = [] {
        QString f = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
        return f.isEmpty() ? QDir::tempPath() : f;
    }();
    return folder;
}

// A lock file that names no holder: a program was killed while it made the
// file, before it wrote its process into it. Only a lock older than the
// instant that writing takes counts; no program can hold it.
bool cutShort(QLockFile& lock, const QString& path, const Clock& clock)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QDateTime made = QFileInfo(path).lastModified();
    return made.isValid() && made.secsTo(QDateTime::fromMSecsSinceEpoch(clock.nowMs())) >= 2;
}

} // namespace

MeetingLock::MeetingLock() = default;
MeetingLock::~MeetingLock()
{
    release();
}
MeetingLock::MeetingLock(MeetingLock&&) noexcept = default;

MeetingLock& MeetingLock::operator=(MeetingLock&& other) noexcept
{
    if (this != &other) {
        release();
        m_lock = std::move(other.m_lock);
        m_lockFile = std::move(other.m_lockFile);
    }
    return *this;
}

QString MeetingLock::lockFileFor(const QString& mainFile)
{
    const QByteArray key =
        QCryptographicHash::hash(resolvedName(mainFile).toUtf8(), QCryptographicHash::Sha256)
            .toHex()
            .left(32);
    return QDir(lockFolder()).filePath(QStringLiteral("corvalo-%1.lock").arg(QLatin1String(key)));
}

QString MeetingLock::heldMessage(const QString& mainFile)
{
    return QCoreApplication::translate("MeetingLock",
                                       "The meeting \"%1\" is open in another Corvalo window. A "
                                       "meeting can be open in only one window at a time: close "
                                       "it there first.")
        .arg(QDir::toNativeSeparators(mainFile));
}

MeetingLock MeetingLock::take(const QString& mainFile, const Clock& clock)
{
    MeetingLock held;
    const QString path = lockFileFor(mainFile);
    QDir().mkpath(QFileInfo(path).absolutePath());
    auto lock = std::make_unique<QLockFile>(path);
    // The meeting is held for as long as it is open, hours or days: the age
    // of the lock says nothing, only a holder that no longer runs frees it.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0) ||
        (lock->error() == QLockFile::LockFailedError && cutShort(*lock, path, clock) &&
         lock->removeStaleLockFile() && lock->tryLock(0))) {
        held.m_lock = std::move(lock);
        held.m_lockFile = path;
        return held;
    }
    if (lock->error() == QLockFile::LockFailedError)
        throw CorvaloError(heldMessage(mainFile));
    // No lock can be made here (a runtime folder that does not take files):
    // the meeting opens as it would without the lock.
    return held;
}

bool MeetingLock::holds(const QString& mainFile) const
{
    return m_lock && m_lockFile == lockFileFor(mainFile);
}

void MeetingLock::release()
{
    if (m_lock)
        m_lock->unlock();
    m_lock.reset();
    m_lockFile.clear();
}
