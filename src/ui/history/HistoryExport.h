#pragma once

#include "history/HistoryRun.h"
#include "platform/Prompts.h"

#include <QString>
#include <QStringList>

class CostFormat;

// Runs as an export file: a heading line and one line per run with its
// figures; a text cell a spreadsheet would take for a formula is written as text.
// Where runs counted speaking time, each attendee who spoke in any of them
// adds two columns: the time and the turns.
// The history window exports the runs it shows; at exit the runs that could
// be neither stored nor kept can be exported the same way.
class HistoryExport
{
public:
    // The save dialog of an export.
    static Prompts::FileDialog dialog();
    // Only a name ending in ".csv" gets commas, any other tabs.
    static QChar separator(const QString& fileName);
    // The whole text, lines ended by CR LF; amounts in the given format.
    static QString text(const QVector<HistoryRun>& runs, const CostFormat& format, QChar separator);
    // The attendees with a column of their own, in the order they first come.
    static QStringList speakerColumns(const QVector<HistoryRun>& runs);
    // A run's speakers as their columns name them.
    static QStringList speakerKeys(const HistoryRun& run);
};
