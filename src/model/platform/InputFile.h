#pragma once

#include <QByteArray>
#include <QString>

// Files that come from outside (a meeting from an e-mail, a zip, a shared
// drive) are read as hostile: only regular files, checked without blocking
// before anything is read, and only up to a size such a file can sensibly
// have. A named pipe would otherwise hang the program and a device such as
// /dev/zero would eat its memory.
namespace InputFile
{

// What a name stands for on the disk.
enum class Kind { Missing, Regular, Link, Folder, Pipe, Device, Socket, Other };

// The kind of the name itself (a link is a Link), or with followLinks the
// kind of what a chain of links ends at (a dangling link is Missing).
Kind kindOf(const QString& path, bool followLinks);

// "It is a named pipe, not a file." and the like, for a kind other than
// Regular and Missing.
QString kindText(Kind kind);

// Reads a regular file whole (a link is followed). Throws CorvaloError naming
// the file when it is missing, not a regular file, larger than maxBytes, or
// cannot be read (with the system's message).
QByteArray read(const QString& path, qint64 maxBytes);

} // namespace InputFile
