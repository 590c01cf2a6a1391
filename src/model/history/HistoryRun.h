#pragma once

#include <QDate>
#include <QString>
#include <QVector>
#include <QtGlobal>

// One agenda item of a run as the agenda held it when the run ended.
struct HistoryItem {
    QString title;
    int budgetMinutes = 0;
    double budgetCost = 0;
    int actualSeconds = 0;
    double actualCost = 0;
};

// One attendee's speaking time in a run (when speaking time was counted): the
// name as the attendee list held it when the run ended, the seconds spoken
// and the number of turns taken.
struct HistorySpeaker {
    QString name;
    qint64 seconds = 0;
    int turns = 0;

    bool operator==(const HistorySpeaker&) const = default;
};

// One ended run of a meter: what it counted itself (the totals it carried in
// from earlier runs are not counted again), when, for whom and at what rate.
struct HistoryRun {
    qint64 id = 0;      // given by the history when stored
    qint64 startMs = 0; // UTC milliseconds since the epoch
    qint64 endMs = 0;
    qint64 elapsedSeconds = 0;
    double cost = 0;
    double costPerHour = 0;
    int attendees = 0;
    QString meetingFile; // the meeting's main file, empty for an unnamed meeting
    QString currency;
    bool agenda = false;
    // What the meeting was planned to cost (a meeting imported from an
    // invitation); none for other meetings.
    bool planned = false;
    double plannedCost = 0;
    int itemCount = 0;          // filled when runs are listed
    QVector<HistoryItem> items; // filled when one run is read, and when it is stored
    // Speaking time per present attendee, in the list's order; empty when the
    // run did not count it. Filled as the items are.
    QVector<HistorySpeaker> speakers;
};

// Which runs the history window lists: all, or those of one meeting file,
// started within [fromMs, toMs).
struct HistoryFilter {
    bool byFile = false;
    QString meetingFile;
    qint64 fromMs = 0;
    qint64 toMs = 0; // 0: no end
};

// The runs of one local calendar day in one currency, summed.
struct HistoryDaySum {
    QDate date;
    QString currency;
    int runs = 0;
    qint64 seconds = 0;
    double cost = 0;
    int plannedRuns = 0; // of those runs, the ones with a plan
    double plannedCost = 0;
};
