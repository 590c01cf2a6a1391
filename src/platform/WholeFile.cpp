/*
 * Writes a file by way of a temporary file in the same folder and a rename over the target. The
 * constructor settles which file is replaced, checks that it may be written, creates the temporary
 * file and copies the old permissions to it. stage() writes and syncs the bytes and closes the
 * descriptor; commit() renames the temporary file over the target. discard() and fail() undo what
 * was done, so any throw after the temporary file exists leaves no trace of it.
 */
#include "platform/WholeFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

QByteArray encoded(const QString& path)
{
    return QFile::encodeName(path);
}

// The file a chain of links ends at; a name that is no link is its own end.
QString linkEnd(const QString& path)
{
    QString p = QFileInfo(path).absoluteFilePath();
    // Stops after 40 hops, so a loop of links still ends; the name reached then is used as it
    // stands.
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

QString randomSuffix()
{
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    QString s;
    // sizeof kChars counts the closing NUL, so bounded() picks only among the 62 letters and
    // digits.
    for (int i = 0; i < 6; ++i)
        s += QLatin1Char(kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))]);
    return s;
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

} // namespace

WholeFile::WholeFile(const QString& path, Links links)
    : m_path(path),
      m_target(links == Links::Follow ? linkEnd(path) : QFileInfo(path).absoluteFilePath())
{
    // An existing file keeps its permissions; a new one gets the usual ones.
    struct stat st {
    };
    // With Replace, lstat sees a link as no regular file, so the new file takes the default
    // permissions instead of those of the link's target.
    const int found = links == Links::Follow ? ::stat(encoded(m_target).constData(), &st)
                                             : ::lstat(encoded(m_target).constData(), &st);
    const bool keepMode = found == 0 && S_ISREG(st.st_mode);
    // A file the user made read-only stays as it is, although the folder
    // would let a new file take its name.
    if (keepMode && ::access(encoded(m_target).constData(), W_OK) != 0)
        throw CorvaloError(createMessage(m_path, qt_error_string(errno)));

    const QFileInfo target(m_target);
    // Placing the temporary file beside the target keeps both on one file system, which rename()
    // needs to replace the target in one step.
    const QString stem = target.absolutePath() + QLatin1Char('/') + target.fileName();
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString temp = stem + QLatin1Char('.') + randomSuffix();
        const int fd =
            ::open(encoded(temp).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            m_fd = fd;
            m_temp = temp;
            break;
        }
        // Only a name clash is retried, for up to 100 names; any other error, such as a folder
        // that cannot be written, ends the attempts at once.
        if (errno != EEXIST)
            throw CorvaloError(createMessage(m_path, qt_error_string(errno)));
    }
    if (m_fd < 0)
        throw CorvaloError(createMessage(m_path, qt_error_string(EEXIST)));
    // Uses fail() rather than a plain throw: a constructor that throws runs no destructor, so the
    // temporary file must be removed here.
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
        // write() may take fewer bytes than asked or be interrupted by a signal, so the loop goes
        // on from where the last call ended.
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
    // The descriptor is given up before close(), so a failing close() does not make discard()
    // close it a second time.
    m_fd = -1;
    if (::close(fd) != 0)
        fail(writeMessage(m_path, qt_error_string(errno)));
    m_staged = true;
}

void WholeFile::commit()
{
    // A second commit(), or one without stage(), finds nothing to rename and throws; fail() then
    // also removes a temporary file that was never staged.
    if (!m_staged || m_temp.isEmpty())
        fail(writeMessage(m_path, qt_error_string(EBADF)));
    if (::rename(encoded(m_temp).constData(), encoded(m_target).constData()) != 0)
        fail(writeMessage(m_path, qt_error_string(errno)));
    // Once renamed, the temporary name is the target itself, so clearing it keeps discard() from
    // unlinking the new file.
    m_temp.clear();
}

void WholeFile::commit(const QByteArray& bytes)
{
    stage(bytes);
    commit();
}

void WholeFile::write(const QString& path, const QByteArray& bytes)
{
    // When a step throws, the temporary object's destructor removes the temporary file.
    WholeFile(path).commit(bytes);
}
