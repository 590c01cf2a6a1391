/*
 * Serves the stored runs to a table view as a read-only grid, one row per run and one column per
 * Column value, with each cell's text built only when data() is asked for it. The model keeps a
 * reference to its owner's vector rather than a copy, so whoever replaces that vector must call
 * reset() afterwards, or views keep using stale row counts. The static helpers write times,
 * meeting names, costs and durations in one way, so the sums, charts and prompts elsewhere match
 * the grid.
 */
#include "history/HistoryRunsModel.h"

#include "history/HistoryWindow.h"
#include "meeting/Meeting.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <climits>

namespace
{

// The column titles of the runs grid.
const char* const kRunColumns[] = {
    QT_TRANSLATE_NOOP("HistoryWindow", "Start"),
    QT_TRANSLATE_NOOP("HistoryWindow", "End"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Meeting"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Time"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Cost"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Cost per Hour"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Attendees"),
    QT_TRANSLATE_NOOP("HistoryWindow", "Agenda Items"),
};

} // namespace

HistoryRunsModel::HistoryRunsModel(const Meeting& meeting, const QVector<HistoryRun>& runs,
                                   QObject* parent)
    : QAbstractTableModel(parent), m_meeting(meeting), m_runs(runs)
{
}

void HistoryRunsModel::reset()
{
    // Nothing happens between the calls: the vector has already changed elsewhere, and this pair
    // only makes attached views drop their cached rows and read everything again.
    beginResetModel();
    endResetModel();
}

int HistoryRunsModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : int(m_runs.size());
}

int HistoryRunsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant HistoryRunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // kRunColumns is indexed directly, so the section is range-checked first.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Count)
        return {};
    return HistoryWindow::tr(kRunColumns[section]);
}

QVariant HistoryRunsModel::data(const QModelIndex& index, int role) const
{
    // Guards against an index left over from a longer list before reset() ran.
    if (!index.isValid() || index.row() >= m_runs.size())
        return {};
    const HistoryRun& r = m_runs[index.row()];
    // Columns from Time onward hold figures and are right-aligned.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Time ? int(Qt::AlignRight | Qt::AlignVCenter)
                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    // The cell shows only the file name; the tooltip gives the full path with native separators.
    if (role == Qt::ToolTipRole && index.column() == MeetingFile)
        return QDir::toNativeSeparators(r.meetingFile);
    if (role != Qt::DisplayRole)
        return {};
    const QLocale locale;
    switch (index.column()) {
    case Start:
        return locale.toString(localTime(r.startMs), QLocale::ShortFormat);
    case End:
        return locale.toString(localTime(r.endMs), QLocale::ShortFormat);
    case MeetingFile:
        return meetingName(r.meetingFile);
    case Time:
        return timeText(r.elapsedSeconds);
    case Cost:
        return costText(m_meeting, r.cost, r.currency);
    case PerHour:
        return costText(m_meeting, r.costPerHour, r.currency);
    case Attendees:
        return r.attendees;
    case Items:
        // The item count shows only for agenda runs; other runs get an empty string, so the cell
        // is blank rather than 0.
        return r.agenda ? QVariant(r.itemCount) : QVariant(QString());
    }
    return {};
}

QString HistoryRunsModel::meetingName(const QString& file)
{
    return file.isEmpty() ? HistoryWindow::tr("(unsaved meeting)") : QFileInfo(file).fileName();
}

QString HistoryRunsModel::costText(const Meeting& meeting, double amount, const QString& currency)
{
    return CostFormat(meeting.decimals(), currency).costText(amount);
}

QString HistoryRunsModel::timeText(qint64 seconds)
{
    // Clamped into int range before narrowing, so a value such as 3,000,000,000 seconds saturates
    // at INT_MAX instead of wrapping.
    return CostFormat::durationText(int(std::clamp<qint64>(seconds, INT_MIN + 1, INT_MAX)));
}
