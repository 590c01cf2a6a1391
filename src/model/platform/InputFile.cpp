/*
 * Looks up what a name is with stat or lstat, and reads a regular file whole while refusing
 * anything that could block or grow without end. read checks the name, opens it without blocking,
 * checks the open descriptor again, then reads into a buffer that grows up to one byte past the
 * limit; each refusal is a CorvaloError built by openError from the shown path and a reason.
 */
#include "platform/InputFile.h"

#include "platform/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

InputFile::Kind kindOfMode(mode_t mode)
{
    using K = InputFile::Kind;
    if (S_ISREG(mode))
        return K::Regular;
    if (S_ISLNK(mode))
        return K::Link;
    if (S_ISDIR(mode))
        return K::Folder;
    if (S_ISFIFO(mode))
        return K::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return K::Device;
    if (S_ISSOCK(mode))
        return K::Socket;
    return K::Other;
}

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

CorvaloError openError(const QString& path, const QString& reason)
{
    return CorvaloError(QCoreApplication::translate("InputFile", "Cannot open file \"%1\". %2")
                            .arg(shown(path), reason));
}

QString sizeText(qint64 bytes)
{
    // Sizes show with one decimal in 1024-based units, so 16 MiB reads as '16.0 MB'.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

} // namespace

namespace InputFile
{

Kind kindOf(const QString& path, bool followLinks)
{
    if (path.isEmpty())
        return Kind::Missing;
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    // Only lstat can report a link; stat resolves it, so with followLinks the answer is never
    // Link.
    const int r = followLinks ? ::stat(name.constData(), &st) : ::lstat(name.constData(), &st);
    // Any failure of the call, not just a missing name, reads as Missing.
    if (r != 0)
        return Kind::Missing;
    return kindOfMode(st.st_mode);
}

QString kindText(Kind kind)
{
    switch (kind) {
    case Kind::Link:
        return QCoreApplication::translate("InputFile", "It is a link, not a file.");
    case Kind::Folder:
        return QCoreApplication::translate("InputFile", "It is a folder, not a file.");
    case Kind::Pipe:
        return QCoreApplication::translate("InputFile", "It is a named pipe, not a file.");
    case Kind::Device:
        return QCoreApplication::translate("InputFile", "It is a device, not a file.");
    case Kind::Socket:
        return QCoreApplication::translate("InputFile", "It is a socket, not a file.");
    case Kind::Missing:
    case Kind::Regular:
    case Kind::Other:
        break;
    }
    return QCoreApplication::translate("InputFile", "It is not a regular file.");
}

QByteArray read(const QString& path, qint64 maxBytes)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st {
    };
    // A stat into `st` that failed, or found no regular file, refuses the file.
    auto requireRegular = [&](int statResult) {
        if (statResult != 0)
            throw openError(path, qt_error_string(errno));
        if (!S_ISREG(st.st_mode))
            throw openError(path, kindText(kindOfMode(st.st_mode)));
    };
    // Looked at before it is opened: opening a device may already do something.
    requireRegular(::stat(name.constData(), &st));

    // Opened without waiting, and looked at again: the name may have been
    // swapped for a pipe in between, which must not hang the program.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        throw openError(path, qt_error_string(errno));
    // Closes the descriptor on every way out, each throw below included.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    requireRegular(::fstat(fd, &st));

    auto tooLarge = [&](qint64 size) {
        return openError(path, QCoreApplication::translate(
                                   "InputFile", "The file is too large (%1; at most %2).")
                                   .arg(sizeText(size), sizeText(maxBytes)));
    };
    // Checked against fstat's size: a larger file is refused before memory is taken for it.
    if (st.st_size > maxBytes)
        throw tooLarge(st.st_size);

    // Read up to one byte beyond the bound, so that a file that grew after the
    // check is noticed rather than read without end.
    QByteArray data(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    // The spare byte past the reported size means only a read returning 0 ends the loop.
    qsizetype have = 0;
    for (;;) {
        // A full buffer means more data than expected: it grows to at least 4096 and at most
        // maxBytes + 1 bytes, so a file reported as 0 bytes goes 1, 4096, 8192 and on; filling
        // maxBytes + 1 bytes proves it too large.
        if (have == data.size()) {
            if (have > maxBytes)
                throw tooLarge(have);
            data.resize(
                std::min<qsizetype>(qsizetype(maxBytes) + 1, std::max<qsizetype>(have * 2, 4096)));
        }
        const ssize_t n = ::read(fd, data.data() + have, size_t(data.size() - have));
        if (n < 0) {
            // A read cut short by a signal is tried again.
            if (errno == EINTR)
                continue;
            throw CorvaloError(
                QCoreApplication::translate("InputFile", "Cannot read file \"%1\". %2")
                    .arg(shown(path), qt_error_string(errno)));
        }
        if (n == 0)
            break;
        have += n;
    }
    // The last read may have reached maxBytes + 1 without the loop coming back to the check at its
    // top.
    if (have > maxBytes)
        throw tooLarge(have);
    data.truncate(have);
    return data;
}

} // namespace InputFile
