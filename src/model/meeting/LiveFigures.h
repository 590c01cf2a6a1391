#pragma once

#include <QString>
#include <QVector>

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

    bool operator==(const LiveFigures&) const = default;
};
