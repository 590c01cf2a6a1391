/*
 * Turns a finished run's result into a summary. of() copies the run's span, the meeting's totals
 * and the plan, finds the items over budget, the costliest item and each speaker's share, and
 * keeps the cost form. text(), markdown() and live() only write those stored figures out, as plain
 * lines, as a Markdown document or as texts for a live view. Each of them leaves costs out while
 * the cost form hides them. Times of day go through Projection::endText, so they read to the
 * minute in the user's short form.
 */
#include "meeting/RunSummary.h"

#include "meeting/Projection.h"
#include "meeting/RunResult.h"

#include <QDateTime>
#include <QLocale>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

QString duration(qint64 seconds)
{
    // Clamps the 64-bit count into the int range the duration text takes, so a huge value
    // saturates instead of wrapping.
    return CostFormat::durationText(int(std::clamp<qint64>(seconds, INT_MIN + 1, INT_MAX)));
}

QString dayText(qint64 ms)
{
    // fromMSecsSinceEpoch gives local time, so this is the local day of the run's start, in the
    // user's short date form.
    return QLocale().toString(QDateTime::fromMSecsSinceEpoch(ms).date(), QLocale::ShortFormat);
}

} // namespace

RunSummary RunSummary::of(const RunResult& result, const CostFormat& format,
                          const PlanFigures* plan, const QString& title)
{
    RunSummary s;
    s.m_format = format;
    s.agenda = result.agenda;
    s.title = title;
    const HistoryRun& run = result.history;
    s.startMs = run.startMs;
    s.endMs = run.endMs;
    s.seconds = run.elapsedSeconds;
    s.cost = run.cost;
    // The run's own figures come from its history record, while these are the meeting's totals
    // after the run, which include what earlier runs counted.
    s.totalSeconds = result.elapsedSeconds;
    s.totalCost = result.elapsedCost;
    if (plan && plan->known) {
        s.planned = true;
        s.plannedSeconds = qint64(std::llround(plan->minutes * 60));
        s.plannedCost = plan->cost;
    }
    for (int i = 0; i < int(run.items.size()); ++i) {
        const HistoryItem& item = run.items[i];
        const qint64 budget = qint64(item.budgetMinutes) * 60;
        // Only an item with a positive budget can overrun. Items are numbered from 1, in the
        // agenda's order.
        if (item.budgetMinutes > 0 && item.actualSeconds > budget) {
            Overrun o;
            o.number = i + 1;
            o.title = item.title;
            o.overSeconds = item.actualSeconds - budget;
            // The overrun's cost is its share of the item's cost by time: 600 s actual, 120 s over
            // and 50.00 spent give 10.00. actualSeconds exceeds a positive budget here, so it is
            // never 0.
            o.overCost = item.actualCost * double(o.overSeconds) / item.actualSeconds;
            s.overruns.append(o);
        }
        // Only a strictly larger cost replaces the current one, so the first of equally costly
        // items wins. With no cost above 0, topItem stays negative and no line names an item.
        if (item.actualCost > 0 && (s.topItem < 0 || item.actualCost > s.topItemCost)) {
            s.topItem = i;
            s.topItemTitle = item.title;
            s.topItemCost = item.actualCost;
        }
    }
    // Negative speaking seconds count as 0, both in the total and in each share, so shares stay
    // between 0 and 1. When nothing was spoken, every share is 0.
    qint64 spoken = 0;
    for (const HistorySpeaker& h : run.speakers)
        spoken += std::max<qint64>(h.seconds, 0);
    for (const HistorySpeaker& h : run.speakers) {
        Speaker sp;
        sp.name = h.name;
        sp.seconds = h.seconds;
        sp.turns = h.turns;
        sp.share = spoken > 0 ? double(std::max<qint64>(h.seconds, 0)) / double(spoken) : 0;
        s.speakers.append(sp);
    }
    return s;
}

QString RunSummary::costText(double amount) const
{
    return m_format.costText(amount);
}

QString RunSummary::shareText(double share) const
{
    // Whole percent: a share of 0.256 shows as 26 %.
    return QLocale().toString(std::round(share * 100)) + QStringLiteral(" %");
}

QString RunSummary::heading() const
{
    const QString day = dayText(startMs);
    // An untitled meeting gets a generic heading, still dated by the run's start.
    if (!title.isEmpty())
        return tr("Summary of %1, %2").arg(title, day);
    return tr("Meeting summary, %1").arg(day);
}

QString RunSummary::text() const
{
    const bool costs = m_format.shown();
    QStringList lines;
    lines << heading() << QString();
    const QString from = Projection::endText(startMs);
    const QString to = Projection::endText(endMs);
    if (costs)
        lines << tr("Ran from %1 to %2: %3, %4").arg(from, to, duration(seconds), costText(cost));
    else
        lines << tr("Ran from %1 to %2: %3").arg(from, to, duration(seconds));
    // The planned and actual lines set the plan against the meeting's totals, not against this run
    // alone.
    if (planned) {
        if (costs) {
            lines << tr("Planned: %1, %2").arg(duration(plannedSeconds), costText(plannedCost));
            lines << tr("Actual: %1, %2").arg(duration(totalSeconds), costText(totalCost));
        } else {
            lines << tr("Planned: %1").arg(duration(plannedSeconds));
            lines << tr("Actual: %1").arg(duration(totalSeconds));
        }
    }
    if (agenda) {
        lines << QString();
        if (overruns.isEmpty()) {
            lines << tr("No item ran over its budget.");
        } else {
            lines << tr("Over budget:");
            for (const Overrun& o : overruns) {
                if (costs)
                    lines << tr("  %1. %2: %3 over, %4")
                                 .arg(QString::number(o.number), o.title, duration(o.overSeconds),
                                      costText(o.overCost));
                else
                    lines << tr("  %1. %2: %3 over")
                                 .arg(QString::number(o.number), o.title, duration(o.overSeconds));
            }
        }
        // The costliest item is named only while costs are shown.
        if (topItem >= 0 && costs)
            lines << QString()
                  << tr("Most expensive item: %1. %2, %3")
                         .arg(QString::number(topItem + 1), topItemTitle, costText(topItemCost));
    }
    if (!speakers.isEmpty()) {
        lines << QString() << tr("Speaking time:");
        for (const Speaker& sp : speakers)
            lines << tr("  %1: %2 (%3), turns: %4")
                         .arg(sp.name, duration(sp.seconds), shareText(sp.share),
                              QLocale().toString(sp.turns));
    }
    // Joined lines, with a final newline, so the text ends like a file.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QString RunSummary::escapeMarkdown(const QString& text)
{
    QString out;
    out.reserve(text.size() + 8);
    static const QString special = QStringLiteral("\\`*_[]<>#|~&");
    for (const QChar c : text) {
        // Line breaks and tabs become spaces, so a value cannot split a line or a table row. Each
        // listed character is escaped with a backslash, so a title containing "|" stays inside its
        // cell.
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QLatin1Char('\t'))
            out += QLatin1Char(' ');
        else if (special.contains(c))
            out += QLatin1Char('\\') + c;
        else
            out += c;
    }
    return out;
}

QString RunSummary::markdown() const
{
    const bool costs = m_format.shown();
    // Every translated or user text passes through the escaper; the table and heading markup is
    // added around it afterwards and stays unescaped.
    const auto md = &RunSummary::escapeMarkdown;
    QStringList lines;
    lines << QStringLiteral("# ") + md(heading()) << QString();
    const QString from = Projection::endText(startMs);
    const QString to = Projection::endText(endMs);
    if (costs)
        lines << md(
            tr("Ran from %1 to %2: %3, %4").arg(from, to, duration(seconds), costText(cost)));
    else
        lines << md(tr("Ran from %1 to %2: %3").arg(from, to, duration(seconds)));
    if (planned) {
        lines << QString();
        // The cost cells are left empty while costs are hidden, so the rows keep their three
        // columns.
        lines << QStringLiteral("| | %1 | %2 |").arg(md(tr("Time")), md(tr("Cost")));
        lines << QStringLiteral("|---|---:|---:|");
        lines << QStringLiteral("| %1 | %2 | %3 |")
                     .arg(md(tr("Planned")), md(duration(plannedSeconds)),
                          costs ? md(costText(plannedCost)) : QString());
        lines << QStringLiteral("| %1 | %2 | %3 |")
                     .arg(md(tr("Actual")), md(duration(totalSeconds)),
                          costs ? md(costText(totalCost)) : QString());
    }
    if (agenda) {
        // Unlike the plain text, this section always has a heading, even when no item ran over its
        // budget.
        lines << QString() << QStringLiteral("## ") + md(tr("Over budget")) << QString();
        if (overruns.isEmpty()) {
            lines << md(tr("No item ran over its budget."));
        } else {
            lines << QStringLiteral("| # | %1 | %2 | %3 |")
                         .arg(md(tr("Item")), md(tr("Time over")), md(tr("Its cost")));
            lines << QStringLiteral("|---:|---|---:|---:|");
            for (const Overrun& o : overruns)
                lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                             .arg(QString::number(o.number), md(o.title),
                                  md(duration(o.overSeconds)),
                                  costs ? md(costText(o.overCost)) : QString());
        }
        if (topItem >= 0 && costs)
            lines << QString()
                  << md(tr("Most expensive item: %1. %2, %3")
                            .arg(QString::number(topItem + 1), topItemTitle,
                                 costText(topItemCost)));
    }
    if (!speakers.isEmpty()) {
        lines << QString() << QStringLiteral("## ") + md(tr("Speaking time")) << QString();
        lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                     .arg(md(tr("Attendee")), md(tr("Time")), md(tr("Share")), md(tr("Turns")));
        lines << QStringLiteral("|---|---:|---:|---:|");
        // Turns are written as plain digits, unlike the locale form the plain text uses.
        for (const Speaker& sp : speakers)
            lines << QStringLiteral("| %1 | %2 | %3 | %4 |")
                         .arg(md(sp.name), md(duration(sp.seconds)), md(shareText(sp.share)),
                              QString::number(sp.turns));
    }
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

LiveRunSummary RunSummary::live() const
{
    const bool costs = m_format.shown();
    LiveRunSummary l;
    // The cost texts stay empty while costs are hidden, and the planned and costliest-item fields
    // keep their defaults when there is no plan or no costly item.
    l.shown = true;
    l.timeText = duration(seconds);
    if (costs)
        l.costText = costText(cost);
    if (planned) {
        l.plannedTimeText = duration(plannedSeconds);
        if (costs)
            l.plannedCostText = costText(plannedCost);
    }
    for (const Overrun& o : overruns) {
        LiveRunSummary::Overrun lo;
        lo.number = o.number;
        lo.title = o.title;
        lo.overTimeText = duration(o.overSeconds);
        if (costs)
            lo.overCostText = costText(o.overCost);
        l.overruns.append(lo);
    }
    if (topItem >= 0 && costs) {
        l.topItemNumber = topItem + 1;
        l.topItemTitle = topItemTitle;
        l.topItemCostText = costText(topItemCost);
    }
    return l;
}
