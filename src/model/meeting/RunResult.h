#pragma once

#include "history/HistoryRun.h"
#include "meeting/MeterDisplay.h"

#include <QString>
#include <QVector>

// One agenda item's actual figures after a run.
struct ItemActual {
    int seconds = 0;
    double cost = 0;
};

// What a meter hands back when its run ends: the meeting's totals after the
// run, the display it was left in, the agenda items' actual figures (agenda
// runs), and the run as the meeting history records it.
struct RunResult {
    int elapsedSeconds = 0;
    double elapsedCost = 0;
    MeterDisplay display = MeterDisplay::Full;
    bool agenda = false;
    QVector<ItemActual> items; // agenda runs: one per item row, in the agenda's order
    // The part of the meeting this run counted itself; no start when the meter
    // closed before its run began.
    HistoryRun history;
};
