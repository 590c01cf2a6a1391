#pragma once

#include "history/HistoryRun.h"

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>

#include <functional>

class HistoryStore;
class Meeting;

// The stored runs as the history window's grid shows them, one row a run.
// Only the pages of runs the grid asks for are read from the history, and
// only a few of them are kept, so that a history of any length opens at once
// and takes little memory; texts are made only for the rows on screen.
class HistoryRunsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Start, End, MeetingFile, Time, Cost, PerHour, Attendees, Items, Count };
    static constexpr int PageSize = 200;

    HistoryRunsModel(const Meeting& meeting, QObject* parent);
    // Shows the `count` runs that pass the filter (none without a store).
    void showRuns(HistoryStore* store, const HistoryFilter& filter, int count);
    // The run of a row, read with its page when that is not at hand; an empty
    // run (id 0) when it cannot be read.
    HistoryRun run(int row) const;
    // How many runs are held in memory now.
    int heldRuns() const;
    // Told when a page cannot be read (the rows show empty).
    std::function<void(const QString& message)> onReadFailure;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QVariant data(const QModelIndex& index, int role) const override;

    // How the history writes its figures, in the grid and beside it.
    static QDateTime localTime(qint64 ms) { return QDateTime::fromMSecsSinceEpoch(ms); }
    static QString meetingName(const QString& file); // "(unsaved meeting)" for none
    // An amount as the program shows costs, in the currency the run was kept in.
    static QString costText(const Meeting& meeting, double amount, const QString& currency);
    static QString timeText(qint64 seconds);

private:
    struct Page {
        int first = 0;
        QVector<HistoryRun> runs;
    };
    const HistoryRun* find(int row) const;

    const Meeting& m_meeting;
    HistoryStore* m_store = nullptr;
    HistoryFilter m_filter;
    int m_count = 0;
    mutable QList<Page> m_pages; // the most recently used first
    mutable bool m_failed = false;
};
