#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>

// A calendar invitation (an iCalendar .ics file, as calendar programs export
// or mail it) read for a meeting: per event its name, its length, who is
// invited and whether they come, and when it recurs. Read with libical, whose
// parser, recurrence expansion and time zone database do the calendar's work,
// in a plugin loaded at the first import (InvitationReader).
// Invitations come from anywhere: the limits below are checked before and
// while the file is read, and a file that breaks them, or whose lines that
// the import needs libical cannot read, is refused as a whole with one
// message. Marks on lines the import does not use are let pass: calendar
// programs write empty values that libical marks.
struct Invitation {
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;
    static constexpr int MaxAttendees = 1000;       // besides the organizer
    static constexpr int MaxOccurrences = 10000;    // one event's meetings
    static constexpr int MaxEvents = 1000;          // events in the file, series and moved ones
    static constexpr int MaxExpansion = 100000;     // meetings worked out for the whole file
    static constexpr int MaxLineBytes = 256 * 1024; // one unfolded line
    static constexpr int MaxNesting = 8;            // components inside one another

    struct Attendee {
        enum class Role { Chair, Required, Optional, NonParticipant };
        QString name;  // the common name, or the e-mail address when there is none
        QString email; // without "mailto:"; may be empty
        Role role = Role::Required;
        QString status; // the reply as the file gives it: "ACCEPTED", "DECLINED", ...
        bool organizer = false;
        bool present = true; // declined, delegated and non-participants are not
        bool group = false;  // a group or an unknown kind, counted as one person
    };

    struct Event {
        QString summary;
        QString uid;
        QDateTime start; // the first meeting, in UTC
        int minutes = 0; // one meeting's length, rounded to whole minutes
        bool recurring = false;
        // The meetings that start within the 12 months from the import, in
        // UTC, after the exceptions (EXDATE, cancelled or moved instances).
        QVector<QDateTime> yearStarts;
        QVector<Attendee> attendees;
        // What the review should say about how the event was read: a time
        // zone taken as local time, a rule that never matches, groups.
        QStringList notes;
    };

    QVector<Event> events;

    // What a read throws when `cancel` was set while it ran.
    struct Cancelled {
    };

    // Reads an invitation's text. `now` is where "the next 12 months" begin.
    // Throws CorvaloError naming `sourceName`, also when the reader's plugin
    // is missing. A read may run on a thread of
    // its own (one read at a time: libical is not shared between threads);
    // setting `cancel` ends it soon with Cancelled.
    static Invitation parse(const QByteArray& text, const QDateTime& now, const QString& sourceName,
                            const std::atomic_bool* cancel = nullptr);
    // Reads an invitation file (a regular file of at most MaxBytes).
    static Invitation readFile(const QString& path, const QDateTime& now,
                               const std::atomic_bool* cancel = nullptr);

    // The invitation's role of an attendee as the review shows it.
    static QString roleText(Attendee::Role role);

    Q_DECLARE_TR_FUNCTIONS(Invitation)
};
