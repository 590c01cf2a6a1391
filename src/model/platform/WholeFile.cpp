#include "platform/WholeFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

const QString kMark = QStringLiteral(".corvalo-");
const QString kJournalHeading = QStringLiteral("Corvalo commit");
constexpr int kSuffixLength = 6;
// A temporary's six letters or digits: three chosen at random, then three
// that a digest of the name beside it and those three gives. A file of the
// user's that merely looks like one of ours ("Weekly.kq.corvalo-backup")
// does not have them.
constexpr int kRandomLength = 3;
// Room kept after a name for the longest of our marks and tags
// (".corvalo-journal").
constexpr qsizetype kLongestSide = 16;
constexpr qint64 kLargestJournal = 4096;
const char kSuffixChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
};

// The file a chain of links ends at; a name that is no link is its own end.
QString linkEnd(const QString& path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    for (int hops = 0; hops < 40; ++hops) {
        const QFileInfo fi(p);
        if (!fi.isSymLink())
            return p;
        const QString next = fi.symLinkTarget();
        if (next.isEmpty())
            return p;
        p = next;
    }
    return p;
}

QString targetOf(const QString& path, WholeFile::Links links)
{
    return links == WholeFile::Links::Follow ? linkEnd(path) : QFileInfo(path).absoluteFilePath();
}

bool isSuffix(QStringView text)
{
    if (text.size() != kSuffixLength)
        return false;
    for (QChar c : text)
        if (c.unicode() > 0x7f || !std::strchr(kSuffixChars, char(c.unicode())))
            return false;
    return true;
}

// The three letters or digits that follow `chosen` in a temporary beside the
// name `stem` (the part of our names that comes from the file's name).
QString checkLetters(const QString& stem, QStringView chosen)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData("Corvalo temporary\n");
    hash.addData(encoded(stem));
    hash.addData("\n");
    hash.addData(chosen.toLatin1());
    const QByteArray digest = hash.result();
    QString s;
    for (int i = 0; i < kSuffixLength - kRandomLength; ++i)
        s += QLatin1Char(kSuffixChars[uchar(digest[i]) % (sizeof kSuffixChars - 1)]);
    return s;
}

QString randomSuffix(const QString& stem)
{
    QString s;
    for (int i = 0; i < kRandomLength; ++i)
        s += QLatin1Char(
            kSuffixChars[QRandomGenerator::global()->bounded(int(sizeof kSuffixChars - 1))]);
    return s + checkLetters(stem, s);
}

// True when `text` is the six letters or digits of one of our temporaries
// beside `stem`.
bool isOwnSuffix(const QString& stem, QStringView text)
{
    return isSuffix(text) && text.right(kSuffixLength - kRandomLength) ==
                                 checkLetters(stem, text.left(kRandomLength));
}

// The longest name the folder takes, in bytes.
qsizetype nameLimit(const QString& folder)
{
    const long max = ::pathconf(encoded(folder).constData(), _PC_NAME_MAX);
    return max > 0 ? qsizetype(max) : 255;
}

// The part of our names beside a file that comes from the file's own name:
// the name itself when our marks fit after it, else its longest beginning
// of whole characters that leaves room for a digest of the whole name.
QString stemOf(const QString& folder, const QString& name)
{
    const QByteArray bytes = encoded(name);
    const qsizetype limit = nameLimit(folder);
    if (bytes.size() + kLongestSide <= limit)
        return name;
    const QString digest =
        QLatin1Char('~') +
        QString::fromLatin1(
            QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().left(8));
    const qsizetype room = limit - kLongestSide - digest.size();
    QString cut;
    qsizetype used = 0;
    for (qsizetype i = 0; i < name.size();) {
        const qsizetype step =
            name[i].isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate() ? 2
                                                                                             : 1;
        const QString character = name.mid(i, step);
        used += encoded(character).size();
        if (used > room)
            break;
        cut += character;
        i += step;
    }
    return cut + digest;
}

QString stemOf(const QString& file)
{
    const QFileInfo fi(file);
    return stemOf(fi.absolutePath(), fi.fileName());
}

QString besideName(const QString& file, const QString& tag)
{
    return QFileInfo(file).absolutePath() + QLatin1Char('/') + stemOf(file) + kMark + tag;
}

QString createMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("WholeFile", "Cannot create file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

QString writeMessage(const QString& path, const QString& reason)
{
    return QCoreApplication::translate("WholeFile", "Cannot write file \"%1\". %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Syncs the folder that holds `path`, so that a rename or removal in it
// reaches the disk. Best effort: some file systems cannot sync a folder.
void syncFolder(const QString& path)
{
    const int fd = ::open(encoded(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

void syncFolders(const QStringList& paths)
{
    QSet<QString> done;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        if (!done.contains(folder)) {
            done.insert(folder);
            syncFolder(path);
        }
    }
}

// The SHA-256 of a regular file (never through a link); empty when it cannot
// be read.
QByteArray fileDigest(const QString& path)
{
    const Descriptor file(
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st {
    };
    if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        hash.addData(QByteArrayView(buffer, n));
    }
    return hash.result();
}

// Opens our own file for taking its lock: never through a link, never a pipe.
int openOwnFile(const QString& path)
{
    const int fd =
        ::open(encoded(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    struct stat st {
    };
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Takes the lock of a file that `fd` has open, when no one holds it and the
// name still stands for that file.
bool lockIfAbandoned(int fd, const QString& path)
{
    struct stat opened {
    };
    struct stat named {
    };
    return ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 &&
           ::lstat(encoded(path).constData(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

void removeAbandoned(const QString& path)
{
    const Descriptor file(openOwnFile(path));
    if (file.fd >= 0 && lockIfAbandoned(file.fd, path))
        ::unlink(encoded(path).constData());
}

// Removes the temporary files beside these files (by their targets) and
// beside the journal that no running program holds; each folder is read once.
void sweep(const QStringList& targets)
{
    QHash<QString, QStringList> stems; // folder -> "<stem>"
    for (const QString& target : targets)
        stems[QFileInfo(target).absolutePath()] << stemOf(target);
    for (auto it = stems.cbegin(); it != stems.cend(); ++it) {
        QDirIterator entries(it.key(), QDir::Files | QDir::System | QDir::Hidden);
        while (entries.hasNext()) {
            entries.next();
            const QString name = entries.fileName();
            for (const QString& stem : it.value())
                if (name.size() == stem.size() + kMark.size() + kSuffixLength &&
                    name.startsWith(stem) && QStringView(name).mid(stem.size()).startsWith(kMark) &&
                    isOwnSuffix(stem, QStringView(name).right(kSuffixLength)))
                    removeAbandoned(entries.filePath());
        }
    }
}

struct JournalEntry {
    QString suffix;
    QByteArray digest;
};

// The entries of a journal's text, or nothing when it is not one whole
// journal of `count` files.
QList<JournalEntry> parseJournal(const QByteArray& text, qsizetype count)
{
    QList<QByteArray> lines = text.split('\n');
    if (lines.size() != count + 3 || !lines.last().isEmpty() ||
        lines.first() != kJournalHeading.toLatin1() || lines[count + 1] != "end")
        return {};
    QList<JournalEntry> entries;
    for (qsizetype i = 1; i <= count; ++i) {
        const QList<QByteArray> parts = lines[i].split(' ');
        const QByteArray digest = parts.size() == 2 ? QByteArray::fromHex(parts[1]) : QByteArray();
        if (parts.size() != 2 || !isSuffix(QString::fromLatin1(parts[0])) || digest.size() != 32 ||
            digest.toHex() != parts[1])
            return {};
        entries.append({QString::fromLatin1(parts[0]), digest});
    }
    return entries;
}

// Finishes or rolls back the commit a journal records; the journal goes.
// False when a journal stays: one that a running program is committing by,
// or one whose files cannot be moved now (a read-only folder). A file by the
// journal's name that is not one whole journal of this set is not ours and
// stays as it is.
bool finishCommit(const QString& journal, const QStringList& targets)
{
    const Descriptor record(openOwnFile(journal));
    if (record.fd < 0)
        return errno == ENOENT;
    if (!lockIfAbandoned(record.fd, journal))
        return false;
    QByteArray text(kLargestJournal, Qt::Uninitialized);
    qsizetype have = 0;
    while (have < text.size()) {
        const ssize_t n = ::read(record.fd, text.data() + have, size_t(text.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        have += n;
    }
    text.truncate(have);
    const QList<JournalEntry> entries = parseJournal(text, targets.size());
    if (entries.isEmpty())
        return true;

    // A file is done when its target holds the new bytes, pending when its
    // temporary file does. The files move in order, so those that have moved
    // are the leading ones that are done and whose temporary file is gone.
    QStringList temps;
    QList<bool> done, pending;
    bool complete = true;
    qsizetype moved = 0;
    for (qsizetype i = 0; i < entries.size(); ++i) {
        temps << besideName(targets[i], entries[i].suffix);
        done << (fileDigest(targets[i]) == entries[i].digest);
        pending << (!done[i] && fileDigest(temps[i]) == entries[i].digest);
        complete = complete && (done[i] || pending[i]);
        if (moved == i && done[i] && !QFileInfo::exists(temps[i]))
            ++moved;
    }
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (!pending[i])
            continue;
        // A new file is missing and none has moved: the commit goes back.
        // Once one has moved, the others follow it.
        if (complete || moved > 0) {
            if (::rename(encoded(temps[i]).constData(), encoded(targets[i]).constData()) != 0)
                return false;
        } else {
            ::unlink(encoded(temps[i]).constData());
        }
    }
    syncFolders(targets);
    if (::unlink(encoded(journal).constData()) != 0)
        return false;
    syncFolder(journal);
    return true;
}

} // namespace

WholeFile::WholeFile(const QString& path, Links links)
    : m_path(path), m_target(targetOf(path, links))
{
    // An existing file keeps its permissions; a new one gets the usual ones.
    struct stat st {
    };
    const int found = links == Links::Follow ? ::stat(encoded(m_target).constData(), &st)
                                             : ::lstat(encoded(m_target).constData(), &st);
    const bool keepMode = found == 0 && S_ISREG(st.st_mode);
    // A file the user made read-only stays as it is, although the folder
    // would let a new file take its name.
    if (keepMode && ::access(encoded(m_target).constData(), W_OK) != 0)
        throw CorvaloError(createMessage(m_path, qt_error_string(errno)));

    const QString stem = stemOf(m_target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString suffix = randomSuffix(stem);
        const QString temp = besideName(m_target, suffix);
        const int fd =
            ::open(encoded(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            throw CorvaloError(createMessage(m_path, qt_error_string(errno)));
        if (fd < 0)
            continue;
        // Another program clearing leftovers took the new file in the instant
        // before its lock: it goes, another name is tried.
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        m_fd = fd;
        m_temp = temp;
        m_suffix = suffix;
        break;
    }
    if (m_fd < 0)
        throw CorvaloError(createMessage(m_path, qt_error_string(EEXIST)));
    // The lock lives on a descriptor of its own, which stays open after the
    // bytes are written, until this object goes.
    if ((m_hold = ::fcntl(m_fd, F_DUPFD_CLOEXEC, 0)) < 0)
        fail(createMessage(m_path, qt_error_string(errno)));
    if (keepMode && ::fchmod(m_fd, st.st_mode & 07777) != 0)
        fail(createMessage(m_path, qt_error_string(errno)));
}

WholeFile::~WholeFile()
{
    discard();
}

void WholeFile::discard()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    if (!m_temp.isEmpty())
        ::unlink(encoded(m_temp).constData());
    m_temp.clear();
    if (m_hold >= 0)
        ::close(m_hold);
    m_hold = -1;
}

void WholeFile::keepTemporary()
{
    m_temp.clear();
    discard();
}

void WholeFile::fail(const QString& message)
{
    discard();
    throw CorvaloError(message);
}

void WholeFile::stage(const QByteArray& bytes)
{
    if (m_fd < 0 || m_staged)
        fail(writeMessage(m_path, qt_error_string(EBADF)));
    const char* p = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(m_fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(writeMessage(m_path, qt_error_string(errno)));
        }
        if (n == 0)
            fail(writeMessage(m_path, qt_error_string(EIO)));
        p += n;
        left -= n;
    }
    // A full disk may only show when the data goes out; the file must be on
    // the disk before it replaces the old one.
    if (::fsync(m_fd) != 0)
        fail(writeMessage(m_path, qt_error_string(errno)));
    const int fd = m_fd;
    m_fd = -1;
    if (::close(fd) != 0)
        fail(writeMessage(m_path, qt_error_string(errno)));
    m_digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
    m_staged = true;
}

int WholeFile::putInPlace()
{
    if (!m_staged || m_temp.isEmpty())
        return EBADF;
    if (::rename(encoded(m_temp).constData(), encoded(m_target).constData()) != 0)
        return errno;
    m_temp.clear();
    return 0;
}

void WholeFile::commit()
{
    if (const int error = putInPlace())
        fail(writeMessage(m_path, qt_error_string(error)));
    syncFolder(m_target);
}

void WholeFile::commit(const QByteArray& bytes)
{
    stage(bytes);
    commit();
}

void WholeFile::write(const QString& path, const QByteArray& bytes)
{
    WholeFile(path).commit(bytes);
}

void WholeFile::commitTogether(const QString& journal, const QList<WholeFile*>& files)
{
    QByteArray text = kJournalHeading.toLatin1() + '\n';
    for (const WholeFile* file : files)
        text += file->m_suffix.toLatin1() + ' ' + file->m_digest.toHex() + '\n';
    text += "end\n";
    // The journal itself is put in place whole, and its lock held until the
    // commit is over: recover() leaves a journal alone while its writer runs.
    WholeFile record(journal, Links::Replace);
    record.stage(text);
    record.commit();

    QStringList targets;
    for (qsizetype i = 0; i < files.size(); ++i) {
        if (const int error = files[i]->putInPlace()) {
            if (i == 0) {
                // Nothing has moved: the commit never happened.
                ::unlink(encoded(record.m_target).constData());
            } else {
                // Some files have moved: the others stay for recover().
                for (qsizetype j = i; j < files.size(); ++j)
                    files[j]->keepTemporary();
            }
            throw CorvaloError(writeMessage(files[i]->m_path, qt_error_string(error)));
        }
        targets << files[i]->m_target;
    }
    syncFolders(targets);
    ::unlink(encoded(record.m_target).constData());
    syncFolder(record.m_target);
}

void WholeFile::recover(const QString& journal, const QList<Name>& files)
{
    QStringList targets;
    for (const Name& file : files)
        targets << targetOf(file.path, file.links);
    // The temporary files a journal still names stay with it.
    if (finishCommit(QFileInfo(journal).absoluteFilePath(), targets))
        sweep(targets << QFileInfo(journal).absoluteFilePath());
}

void WholeFile::removeLeftovers(const QString& path, Links links)
{
    sweep({targetOf(path, links)});
}

QString WholeFile::sideName(const QString& path, const QString& tag)
{
    return besideName(path, tag);
}

QString WholeFile::temporaryName(const QString& path, Links links)
{
    const QString target = targetOf(path, links);
    return besideName(target, randomSuffix(stemOf(target)));
}
