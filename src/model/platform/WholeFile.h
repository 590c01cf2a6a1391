#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// A file written whole or not at all: the bytes go to a temporary file beside
// it, which replaces the file only when every byte has reached the disk. A
// failure throws CorvaloError naming the file with the system's message ("No
// space left on device") and leaves an earlier version of the file as it was.
//
// Writing and putting in place are two steps, so that several files can be
// written first and then put in place together as one commit (commitTogether).
//
// The names beside a file are ours: "<name>.corvalo-<six letters or digits>"
// for a temporary file and "<name>.corvalo-<tag>" for a record such as a
// commit's journal. The last three of a temporary's six come from a digest of
// the name and the first three, so that only a file of that exact form is
// ever taken for one of ours and cleared away. A name too long for the folder's limit (255 bytes on
// most file systems) is cut at a whole character and marked with a digest of the whole name, so
// that the names beside it fit whatever the file is called. While a temporary file is being written
// its writer holds a lock on it, so that removeLeftovers never takes one from a program that is
// still running.
class WholeFile
{
public:
    // What a link at the file's name means. Follow: the link's target is
    // replaced, as a user who made the link expects. Replace: the link itself
    // is replaced by the new file, and whatever it pointed to stays untouched.
    enum class Links { Follow, Replace };

    // A file by the name the caller uses and what a link there means.
    struct Name {
        QString path;
        Links links = Links::Follow;
    };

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
    // Puts the staged file in place and syncs its folder, so that the new
    // name survives a power cut; throws "Cannot write file ...".
    void commit();
    // Both: writes the bytes and puts the file in place.
    void commit(const QByteArray& bytes);

    // All steps at once.
    static void write(const QString& path, const QByteArray& bytes);

    // Puts several staged files in place as one commit. A small journal is
    // written beside `journal` (after the files are on the disk, before the
    // first of them moves), the files are renamed in the order given, their
    // folders synced, and the journal removed. A crash in between leaves the
    // journal, from which recover() finishes the commit. When the first rename
    // fails nothing has moved and the temporary files go; when a later one
    // fails, the rest stay for recover(). Throws "Cannot write file ...".
    //
    // The journal is text, LF-ended:
    //     Corvalo commit
    //     <temporary's six letters or digits> <SHA-256 of its bytes, hex>   (one per file, in
    //     order) end
    // It names no folder or file: the files are the ones the caller passes to
    // recover(), so a journal can only ever move our own temporary files onto
    // the files of its own set.
    static void commitTogether(const QString& journal, const QList<WholeFile*>& files);

    // What an interrupted save left of these files: a commit their journal
    // records is finished (a file already in place is known by its digest),
    // or rolled back when a temporary file is missing and none of the files
    // has moved yet; then the temporary files of the files and of the journal
    // that no running program writes are removed. Best effort: a folder that
    // cannot be changed (read-only) is left as it is, without an error.
    static void recover(const QString& journal, const QList<Name>& files);

    // Removes the temporary files that an interrupted write of this file left
    // and that no running program writes.
    static void removeLeftovers(const QString& path, Links links = Links::Follow);

    // The name of our own record `tag` beside the file.
    static QString sideName(const QString& path, const QString& tag);
    // A new name of our temporary files' form beside the file, as a write
    // would choose it.
    static QString temporaryName(const QString& path, Links links = Links::Follow);

private:
    int putInPlace();     // renames the staged file over its target; 0 or errno
    void keepTemporary(); // leaves the staged file for recover()
    void discard();       // closes and removes the temporary file
    [[noreturn]] void fail(const QString& message);

    QString m_path;      // the name the caller gave, for messages
    QString m_target;    // the file that is replaced
    QString m_temp;      // the temporary file; empty once put in place or removed
    QString m_suffix;    // the temporary's six letters or digits
    QByteArray m_digest; // SHA-256 of the staged bytes
    int m_fd = -1;       // open for writing until staged
    int m_hold = -1;     // holds the lock while the temporary file is ours
    bool m_staged = false;
};
