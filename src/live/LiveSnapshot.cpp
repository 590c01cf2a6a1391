/*
 * Turns the meeting's live figures into the JSON that a viewer's page receives, and makes the
 * page's fixed words in the program's language. translated() builds one LiveLabels per sharing.
 * liveSnapshotJson() then joins each set of figures with those labels and fills their %1
 * placeholders here, so the page only places finished text. The result holds the state, the
 * figures, the current item and, when present, the speaking shares, the projected end and the last
 * run's summary, followed by the labels the page shows by itself.
 */
#include "live/LiveSnapshot.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

// Every text goes through the "LiveLabels" translation context, so its translations must be filed
// under that name; only the title stays untranslated.
LiveLabels LiveLabels::translated(const QString& language)
{
    const auto tr = [](const char* text) {
        return QCoreApplication::translate("LiveLabels", text);
    };
    LiveLabels l;
    l.language = language;
    // An empty code stands for English, so the snapshot's "lang" is never empty.
    if (l.language.isEmpty())
        l.language = QStringLiteral("en");
    l.title = QStringLiteral("Corvalo");
    l.time = tr("Time");
    l.cost = tr("Cost");
    // An item's budget is hours and minutes ("0:05"), beside times in
    // hours, minutes and seconds: the label says which.
    l.budget = tr("Budget (h:mm)");
    l.actual = tr("Actual");
    l.running = tr("Running");
    l.paused = tr("Paused");
    l.stopped = tr("Stopped");
    l.itemHeading = tr("Item %1 of %2");
    l.nearBudget = tr("Near its budget");
    l.overBudget = tr("Over its budget");
    l.disconnected = tr("Waiting for the meter...");
    l.ended = tr("The meter is no longer shared.");
    l.speaking = tr("Speaking time");
    l.endsAt = tr("Ends at %1");
    l.endsAtCost = tr("Ends at %1 \u00b7 %2");
    l.summary = tr("Summary of the last run");
    l.summaryTime = tr("Time: %1");
    l.summaryCost = tr("Cost: %1");
    l.summaryPlanned = tr("Planned: %1");
    l.summaryOverrun = tr("Over budget: %1. %2, %3 over");
    l.summaryTopItem = tr("Most expensive item: %1. %2, %3");
    return l;
}

namespace
{

// Two figures of one line: "00:06:00, 84.00 $", or the time alone without costs.
QString both(const QString& time, const QString& cost)
{
    // both("00:06:00", "84.00 $") gives "00:06:00, 84.00 $"; with an empty cost it gives
    // "00:06:00" alone.
    return cost.isEmpty() ? time : time + QStringLiteral(", ") + cost;
}

// The run's summary as the page shows it: a heading and its lines, written
// here so that the page only places them. Never a name of an attendee.
QJsonObject liveSummaryJson(const LiveRunSummary& s, const LiveLabels& labels)
{
    // The lines keep a fixed order: the time always comes first, then the cost, the plan, each
    // overrun and the top item, each only when it has text to show.
    QJsonArray lines;
    lines.append(labels.summaryTime.arg(s.timeText));
    if (!s.costText.isEmpty())
        lines.append(labels.summaryCost.arg(s.costText));
    if (!s.plannedTimeText.isEmpty())
        lines.append(labels.summaryPlanned.arg(both(s.plannedTimeText, s.plannedCostText)));
    // An overrun numbered 2, titled "Intro", 00:03:00 and 42.00 $ over reads "Over budget: 2.
    // Intro, 00:03:00, 42.00 $ over"; without costs, the cost part drops out.
    for (const LiveRunSummary::Overrun& o : s.overruns)
        lines.append(labels.summaryOverrun.arg(QString::number(o.number), o.title,
                                               both(o.overTimeText, o.overCostText)));
    // A top item number of 0 means that there is no item to name.
    if (s.topItemNumber > 0)
        lines.append(labels.summaryTopItem.arg(QString::number(s.topItemNumber), s.topItemTitle,
                                               s.topItemCostText));
    QJsonObject o;
    o.insert(QStringLiteral("heading"), labels.summary);
    o.insert(QStringLiteral("lines"), lines);
    return o;
}

} // namespace

QByteArray liveSnapshotJson(quint64 sequence, const LiveFigures& f, const LiveLabels& labels)
{
    QJsonObject o;
    // QJsonValue has no unsigned 64-bit type, so the count is stored as qint64.
    o.insert(QStringLiteral("seq"), qint64(sequence));
    o.insert(QStringLiteral("lang"), labels.language);
    // The enum's numeric value indexes these names, so their order must follow
    // LiveFigures::State's numbering; the warnings and levels below rest on the same rule.
    static const char* const states[] = {"stopped", "paused", "running"};
    o.insert(QStringLiteral("state"), QLatin1String(states[int(f.state)]));
    o.insert(QStringLiteral("stateText"), f.state == LiveFigures::State::Running  ? labels.running
                                          : f.state == LiveFigures::State::Paused ? labels.paused
                                                                                  : labels.stopped);
    o.insert(QStringLiteral("time"), f.timeText);
    o.insert(QStringLiteral("cost"), f.costText);
    // "item" is always present, and it is null when itemNumber is 0 or less.
    if (f.itemNumber > 0) {
        QJsonObject item;
        item.insert(QStringLiteral("number"), f.itemNumber);
        item.insert(QStringLiteral("count"), f.itemCount);
        // The two arg() calls fill %1 and then %2: item 3 of 5 gives "Item 3 of 5".
        item.insert(QStringLiteral("heading"),
                    labels.itemHeading.arg(f.itemNumber).arg(f.itemCount));
        item.insert(QStringLiteral("title"), f.itemTitle);
        item.insert(QStringLiteral("budget"), f.itemBudgetText);
        item.insert(QStringLiteral("actual"), f.itemTimeText);
        item.insert(QStringLiteral("cost"), f.itemCostText);
        static const char* const warnings[] = {"none", "near", "over"};
        item.insert(QStringLiteral("warning"), QLatin1String(warnings[int(f.warning)]));
        item.insert(QStringLiteral("warningText"),
                    f.warning == LiveFigures::Warning::Near   ? labels.nearBudget
                    : f.warning == LiveFigures::Warning::Over ? labels.overBudget
                                                              : QString());
        o.insert(QStringLiteral("item"), item);
    } else {
        o.insert(QStringLiteral("item"), QJsonValue::Null);
    }
    // Speaking shares, when the user lets the page show them: unnamed numbers.
    if (!f.speakingShares.isEmpty()) {
        QJsonArray shares;
        for (const int share : f.speakingShares)
            shares.append(share);
        o.insert(QStringLiteral("speaking"), shares);
    }
    static const char* const levels[] = {"none", "near", "over"};
    // Without a projected end there is no "projection" key. With a projected cost, both values go
    // into the text: "Ends at %1 · %2".
    if (!f.projectedEndText.isEmpty()) {
        QJsonObject end;
        end.insert(QStringLiteral("text"),
                   f.projectedCostText.isEmpty()
                       ? labels.endsAt.arg(f.projectedEndText)
                       : labels.endsAtCost.arg(f.projectedEndText, f.projectedCostText));
        end.insert(QStringLiteral("warning"), QLatin1String(levels[int(f.projectedWarning)]));
        o.insert(QStringLiteral("projection"), end);
    }
    // The summary is sent only while the meter is stopped, even when shown is set.
    if (f.summary.shown && f.state == LiveFigures::State::Stopped)
        o.insert(QStringLiteral("summary"), liveSummaryJson(f.summary, labels));
    QJsonObject words;
    words.insert(QStringLiteral("title"), labels.title);
    words.insert(QStringLiteral("time"), labels.time);
    words.insert(QStringLiteral("cost"), labels.cost);
    words.insert(QStringLiteral("budget"), labels.budget);
    words.insert(QStringLiteral("actual"), labels.actual);
    words.insert(QStringLiteral("disconnected"), labels.disconnected);
    words.insert(QStringLiteral("ended"), labels.ended);
    words.insert(QStringLiteral("speaking"), labels.speaking);
    o.insert(QStringLiteral("labels"), words);
    // Compact output contains no line breaks, so a whole snapshot can be one data line of a
    // server-sent event.
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}
