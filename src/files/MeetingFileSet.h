#pragma once

#include <QString>

// The three files of a meeting: the main file the user names, and the agenda and
// totals files whose names replace the main name's last character by "1" and "2".
namespace MeetingFileSet
{

// The main name with its last character replaced; empty for an empty name.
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
QString reservedNameMessage(const QString& mainFile);
// Throws CorvaloError with reservedNameMessage() for a reserved name.
void requireUsableName(const QString& mainFile);

} // namespace MeetingFileSet
