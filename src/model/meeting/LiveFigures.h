#pragma once

#include <QString>
#include <QVector>

// What a run's end-of-meeting summary shows to viewers: its figures, never an
// attendee's name. Items over budget are given by number, title and the time
// and cost over.
struct LiveRunSummary {
    struct Overrun {
        int number = 0; // from 1
        QString title;
        QString overTimeText;
        QString overCostText;
        bool operator==(const Overrun&) const = default;
    };
    bool shown = false;
    QString timeText; // the run's own time and cost
    QString costText;
    QString plannedTimeText; // an imported meeting's plan; empty otherwise
    QString plannedCostText;
    QVector<Overrun> overruns;
    int topItemNumber = 0; // the most expensive item; 0: none
    QString topItemTitle;
    QString topItemCostText;

    bool operator==(const LiveRunSummary&) const = default;
};

// What the meter shows at this moment, as others may see it: the state of the
// run, its time and cost, and in an agenda run the item being timed. Texts are
// written as the meter writes them (the meeting's currency and decimals, the
// user's separators), so a viewer never formats anything itself. No names,
// rates or file names: nothing here is private to the meeting's attendees.
struct LiveFigures {
    enum class State { Stopped, Paused, Running };
    enum class Warning { None, Near, Over };

    State state = State::Stopped;
    // The program's own measures; a viewer only ever gets the texts.
    qint64 seconds = 0;
    double cost = 0;
    QString timeText;
    QString costText; // empty when the meeting shows no costs

    // The agenda item being timed; itemNumber 0 when there is none.
    int itemNumber = 0; // from 1
    int itemCount = 0;
    QString itemTitle;
    QString itemBudgetText;
    QString itemTimeText;
    QString itemCostText;
    Warning warning = Warning::None;

    // While speaking time is counted: each present attendee's share of the
    // time spoken so far, in whole percent, largest first. No names, and not
    // in the list's order: the bars say how the time was shared, not who
    // took it. Empty while nothing was spoken.
    QVector<int> speakingShares;
    // Agenda runs once begun: the time of day the meeting ends at the present
    // pace and what it costs then; empty otherwise.
    QString projectedEndText;
    QString projectedCostText;
    Warning projectedWarning = Warning::None;
    // Stopped after a run: what the run's summary says; shown false otherwise.
    LiveRunSummary summary;

    bool operator==(const LiveFigures&) const = default;
};
