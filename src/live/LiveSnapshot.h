#pragma once

#include "meeting/LiveFigures.h"

#include <QByteArray>
#include <QString>

// The page's fixed words in the program's language, made on the GUI thread.
struct LiveLabels {
    QString language; // "en", "de", "fr"
    QString title;
    QString time;
    QString cost;
    QString budget;
    QString actual;
    QString running;
    QString paused;
    QString stopped;
    QString itemHeading; // "Item %1 of %2"
    QString nearBudget;
    QString overBudget;
    QString disconnected;
    QString ended; // sharing was switched off
    QString speaking; // the heading over the speaking shares
    // The projected end ("Ends at %1", "Ends at %1 · %2") and the summary of
    // the run that ended last.
    QString endsAt;
    QString endsAtCost;
    QString summary;
    QString summaryTime;    // "Time: %1"
    QString summaryCost;    // "Cost: %1"
    QString summaryPlanned; // "Planned: %1"
    QString summaryOverrun; // "Over budget: %1. %2, %3 over"
    QString summaryTopItem; // "Most expensive item: %1. %2, %3"

    // The labels in the language the program speaks now, whose code
    // ("de", "fr"; empty for English) is given.
    static LiveLabels translated(const QString& language);
};

// The figures a viewer receives, as one line of JSON: the snapshot the page
// fetches and the data of each event of the stream.
QByteArray liveSnapshotJson(quint64 sequence, const LiveFigures& figures, const LiveLabels& labels);
