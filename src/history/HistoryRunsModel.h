#pragma once

#include "history/HistoryRun.h"

#include <QAbstractTableModel>
#include <QDateTime>

class Meeting;

// The stored runs as the history window's grid shows them, one row a run;
// texts are made only for the rows on screen. The model reads the window's
// list of runs; reset() follows a new list.
class HistoryRunsModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { Start, End, MeetingFile, Time, Cost, PerHour, Attendees, Items, Count };

    HistoryRunsModel(const Meeting& meeting, const QVector<HistoryRun>& runs, QObject* parent);
    void reset();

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
    const Meeting& m_meeting;
    const QVector<HistoryRun>& m_runs;
};
