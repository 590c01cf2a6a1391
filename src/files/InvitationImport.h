#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QString>
#include <QVector>

// A calendar invitation (an iCalendar .ics file, as calendar programs export
// or mail it) read for a meeting: per event its name, its length, who is
// invited and whether they come, and when it recurs. Read with libical, whose
// parser, recurrence expansion and time zone database do the calendar's work.
// Invitations come from anywhere: the limits below are checked before and
// while the file is read, and a file that breaks them, or that libical finds
// fault with, is refused as a whole with one message.
struct Invitation {
    static constexpr qint64 MaxBytes = 4 * 1024 * 1024;
    static constexpr int MaxAttendees = 1000;
    static constexpr int MaxOccurrences = 10000;

    struct Attendee {
        enum class Role { Chair, Required, Optional, NonParticipant };
        QString name;  // the common name, or the e-mail address when there is none
        QString email; // without "mailto:"; may be empty
        Role role = Role::Required;
        QString status; // the reply as the file gives it: "ACCEPTED", "DECLINED", ...
        bool organizer = false;
        bool present = true; // declined and non-participants are not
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
    };

    QVector<Event> events;

    // Reads an invitation's text. `now` is where "the next 12 months" begin.
    // Throws CorvaloError naming `sourceName`.
    static Invitation parse(const QByteArray& text, const QDateTime& now,
                            const QString& sourceName);
    // Reads an invitation file (a regular file of at most MaxBytes).
    static Invitation readFile(const QString& path, const QDateTime& now);

    // The invitation's role of an attendee as the review shows it.
    static QString roleText(Attendee::Role role);

    Q_DECLARE_TR_FUNCTIONS(Invitation)
};
