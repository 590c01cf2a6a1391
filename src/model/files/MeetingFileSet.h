#pragma once

#include "files/TotalsFile.h"

#include <QString>

class RecordTable;

// The three files of a meeting: the main file the user names, and the agenda and
// totals files whose names replace the main name's last character by "1" and "2".
namespace MeetingFileSet
{

// The main name with its last character (a whole character, also one outside
// the basic plane) replaced; empty for an empty name.
QString sideFileName(const QString& mainFile, QChar last);
inline QString agendaFileName(const QString& mainFile)
{
    return sideFileName(mainFile, QLatin1Char('1'));
}
inline QString totalsFileName(const QString& mainFile)
{
    return sideFileName(mainFile, QLatin1Char('2'));
}

// A main name ending in "1" or "2" is its own agenda or totals file: a save
// would write one table over the other.
bool isReservedName(const QString& mainFile);
// Throws CorvaloError for a reserved name or a name with a line break (a name
// with a line break cannot be kept in the settings file, whose values are
// single lines).
void requireUsableName(const QString& mainFile);

// The journal of a save of the set, beside the main file while the three
// files are put in place.
QString journalFileName(const QString& mainFile);

// Reads a whole set into tables of the attendee and agenda kinds and the
// totals; `haveTotals` tells whether a totals file was there. A main or agenda
// file that does not exist reads as an empty table. Throws CorvaloError for a
// set that cannot be read whole; the tables may then hold part of it.
void read(const QString& mainFile, RecordTable& attendees, RecordTable& agenda,
          MeetingTotals* totals, bool* haveTotals);

// Writes the set: all three files are written beside their names first, then
// put in place as one commit (WholeFile::commitTogether, with the journal
// journalFileName), so that a failure or a crash never leaves one of them new
// and another old once the set is read or written again. Throws CorvaloError
// naming the file and the system's message; nothing is put in place when any
// file fails to write.
//
// Reading and writing a set first finish what an interrupted save of it left
// (WholeFile::recover): its commit and its temporary files.
void write(const QString& mainFile, RecordTable& attendees, RecordTable& agenda,
           const MeetingTotals& totals);

} // namespace MeetingFileSet
