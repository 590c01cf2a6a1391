#pragma once

#include "meeting/CostFormat.h"
#include "meeting/LiveFigures.h"
#include "meeting/MeetingPlan.h"

#include <QCoreApplication>
#include <QString>
#include <QVector>

struct RunResult;

// What a run came to, for the summary shown when it ends: its time and cost,
// the plan against the actual figures for an imported meeting, each agenda
// item over its budget with the time over and what that time cost, the
// speaking time per attendee with their shares, and the most expensive item.
// It writes itself as plain text and as Markdown; the Live View gets its
// figures without any attendee's name.
class RunSummary
{
    Q_DECLARE_TR_FUNCTIONS(RunSummary)

public:
    struct Overrun {
        int number = 0; // from 1
        QString title;
        qint64 overSeconds = 0;
        double overCost = 0; // the item's actual cost in the share of its time over
    };
    struct Speaker {
        QString name;
        qint64 seconds = 0;
        int turns = 0;
        double share = 0; // of all speaking time, 0 to 1
    };

    // The run as the meter handed it back. `plan` is the meeting's plan at the
    // run's own cost per hour; pass one only for an imported meeting.
    static RunSummary of(const RunResult& result, const CostFormat& format,
                         const PlanFigures* plan = nullptr, const QString& title = QString());

    bool agenda = false;
    QString title;      // an imported meeting's name; empty otherwise
    qint64 startMs = 0; // UTC milliseconds
    qint64 endMs = 0;
    qint64 seconds = 0; // what the run counted itself
    double cost = 0;
    // The meeting's totals after the run (with what earlier runs carried in).
    qint64 totalSeconds = 0;
    double totalCost = 0;
    bool planned = false;
    qint64 plannedSeconds = 0;
    double plannedCost = 0;
    QVector<Overrun> overruns;
    QVector<Speaker> speakers;
    int topItem = -1; // the most expensive item (from 0); -1: none
    QString topItemTitle;
    double topItemCost = 0;

    QString text() const;
    QString markdown() const;
    // The mail's subject: the summary's heading.
    QString heading() const;
    // The figures without names, as the Live View shows them once the meter stops.
    LiveRunSummary live() const;

    // Markdown's own characters escaped, and a line break read as a space, so
    // a title or name stays one cell of a table and shows as typed.
    static QString escapeMarkdown(const QString& text);

private:
    CostFormat m_format{2, QString()};
    QString costText(double amount) const;
    QString shareText(double share) const;
};
