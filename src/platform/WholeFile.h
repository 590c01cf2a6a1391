#pragma once

#include <QByteArray>
#include <QSaveFile>
#include <QString>

// A file written whole or not at all: the bytes go to a temporary file beside
// it, which replaces the file only when every byte has reached it. A failure
// throws CorvaloError naming the file with the system's message and leaves an
// earlier version of the file as it was.
//
// QSaveFile alone is not enough here: Qt 6.4 commits a file whose buffered
// bytes failed to flush (a full device, a file-size limit), so every write and
// the flush are checked before the commit.
class WholeFile
{
public:
    // Creates the temporary file; throws "Cannot create file ..." when the
    // folder cannot take it.
    explicit WholeFile(const QString& path);
    // Writes the bytes and puts the file in place; throws "Cannot write file ...".
    void commit(const QByteArray& bytes);

    // Both steps at once.
    static void write(const QString& path, const QByteArray& bytes);

private:
    QString m_path;
    QSaveFile m_file;
};
