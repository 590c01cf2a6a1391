#pragma once

#include <QString>

#include <memory>

class Clock;
class QLockFile;

// Holds a meeting for this program, so that two Corvalo windows never work on
// one meeting and the later exit writes the earlier one's work away. The lock
// is a file in the user's runtime folder (never beside the meeting, so that a
// read-only folder can still be opened and nothing is left in the user's
// folders), named after the meeting's main file as the disk resolves it: two
// links to one file are one meeting. A lock that a crashed program left is
// recognised by its dead process and taken over, as is one that names no
// process because the program was killed while it made the lock.
class MeetingLock
{
public:
    MeetingLock();
    ~MeetingLock();
    MeetingLock(MeetingLock&&) noexcept;
    MeetingLock& operator=(MeetingLock&&) noexcept;

    // Takes the meeting of this main file. Throws CorvaloError when another
    // program holds it. When the lock cannot be made at all (no runtime
    // folder), the meeting opens without one. The clock tells how old a lock
    // that names no holder is.
    static MeetingLock take(const QString& mainFile, const Clock& clock);

    // Whether this lock holds the meeting of that main file.
    bool holds(const QString& mainFile) const;
    // Lets the meeting go; the lock file is removed.
    void release();

    // The lock file of a meeting.
    static QString lockFileFor(const QString& mainFile);
    // "The meeting ... is open in another Corvalo ..."
    static QString heldMessage(const QString& mainFile);

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_lockFile;
};
