#pragma once

#include <QByteArray>
#include <QString>

// A file written whole or not at all: the bytes go to a temporary file beside
// it, which replaces the file only when every byte has reached the disk. A
// failure throws CorvaloError naming the file with the system's message ("No
// space left on device") and leaves an earlier version of the file as it was.
//
// Writing and putting in place are two steps, so that several files can be
// written first and then put in place one after the other: a crash can then
// only fall between two renames, never leave one file new and the next one
// half written.
class WholeFile
{
public:
    // What a link at the file's name means. Follow: the link's target is
    // replaced, as a user who made the link expects. Replace: the link itself
    // is replaced by the new file, and whatever it pointed to stays untouched.
    enum class Links { Follow, Replace };

    // Creates the temporary file; throws "Cannot create file ..." when the
    // folder cannot take it.
    explicit WholeFile(const QString& path, Links links = Links::Follow);
    // Removes the temporary file of a write that was not put in place.
    ~WholeFile();
    WholeFile(const WholeFile&) = delete;
    WholeFile& operator=(const WholeFile&) = delete;

    // Writes the bytes to the temporary file and waits until they are on the
    // disk; throws "Cannot write file ...".
    void stage(const QByteArray& bytes);
    // Puts the staged file in place; throws "Cannot write file ...".
    void commit();
    // Both: writes the bytes and puts the file in place.
    void commit(const QByteArray& bytes);

    // All steps at once.
    static void write(const QString& path, const QByteArray& bytes);

private:
    void discard(); // closes and removes the temporary file
    [[noreturn]] void fail(const QString& message);

    QString m_path;   // the name the caller gave, for messages
    QString m_target; // the file that is replaced
    QString m_temp;   // the temporary file; empty once put in place or removed
    int m_fd = -1;
    bool m_staged = false;
};
