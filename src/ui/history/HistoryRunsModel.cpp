/*
 * Presents stored history runs as a table without loading them all: rows are read from the store
 * in pages when first asked for. The pages are kept most recently used first, and only kKeptPages
 * are held. showRuns resets the model for a new store, filter and row count. If a read fails, the
 * failure is reported once through onReadFailure, and rows not already held then show empty. data
 * formats each column from the run's figures, using the meeting's decimals for amounts.
 */
#include "history/HistoryRunsModel.h"

#include "history/HistoryStore.h"
#include "history/HistoryWindow.h"
#include "meeting/Meeting.h"
#include "platform/Error.h"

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

// Pages kept: a screenful and the ones around it, whatever the history's length.
constexpr int kKeptPages = 6;

} // namespace

HistoryRunsModel::HistoryRunsModel(const Meeting& meeting, QObject* parent)
    : QAbstractTableModel(parent), m_meeting(meeting)
{
}

void HistoryRunsModel::showRuns(HistoryStore* store, const HistoryFilter& filter, int count)
{
    beginResetModel();
    m_store = store;
    m_filter = filter;
    // With no store the count is zero, so find returns before it would use the store.
    m_count = store ? count : 0;
    // Held pages belong to the old filter; clearing the failure lets the new view try reading
    // again.
    m_pages.clear();
    m_failed = false;
    endResetModel();
}

const HistoryRun* HistoryRunsModel::find(int row) const
{
    if (row < 0 || row >= m_count)
        return nullptr;
    // With a page size of 50, row 123 falls in the page that starts at 100, at offset 23.
    const int first = row - row % PageSize;
    for (qsizetype i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].first == first) {
            // A page that is found moves to the front, so the page dropped later is the least
            // recently used.
            if (i > 0)
                m_pages.move(i, 0);
            const Page& page = m_pages.first();
            // The store can return fewer runs than a page holds, for example at the end of the
            // history, so a row past them gives nothing.
            return row - first < page.runs.size() ? &page.runs[row - first] : nullptr;
        }
    }
    // After one failure, no further reads are tried until showRuns is called again.
    if (m_failed)
        return nullptr;
    Page page{first, {}};
    try {
        page.runs = m_store->runs(m_filter, first, PageSize);
    } catch (const CorvaloError& e) {
        // Told once; the grid stays usable with what it has.
        m_failed = true;
        if (onReadFailure)
            onReadFailure(e.message());
        return nullptr;
    }
    if (m_pages.size() >= kKeptPages)
        m_pages.removeLast();
    m_pages.prepend(std::move(page));
    const Page& kept = m_pages.first();
    return row - first < kept.runs.size() ? &kept.runs[row - first] : nullptr;
}

HistoryRun HistoryRunsModel::run(int row) const
{
    const HistoryRun* r = find(row);
    // A row with no run gives an empty run.
    return r ? *r : HistoryRun();
}

int HistoryRunsModel::heldRuns() const
{
    int held = 0;
    for (const Page& page : std::as_const(m_pages))
        held += int(page.runs.size());
    return held;
}

int HistoryRunsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_count;
}

int HistoryRunsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : Count;
}

QVariant HistoryRunsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= Count)
        return {};
    return HistoryWindow::tr(kRunColumns[section]);
}

QVariant HistoryRunsModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // Alignment is answered without reading a run, so it never touches the store; the Time column
    // and every column after it are aligned right.
    if (role == Qt::TextAlignmentRole)
        return index.column() >= Time ? int(Qt::AlignRight | Qt::AlignVCenter)
                                      : int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    const HistoryRun* found = find(index.row());
    if (!found)
        return {};
    const HistoryRun& r = *found;
    if (role == Qt::ToolTipRole)
        return index.column() == MeetingFile ? QDir::toNativeSeparators(r.meetingFile) : QVariant();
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
        // A run without an agenda shows an empty cell rather than a count.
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
    // The seconds are clamped into int range before they are formatted, so a count above INT_MAX
    // shows as INT_MAX seconds.
    return CostFormat::durationText(int(std::clamp<qint64>(seconds, INT_MIN + 1, INT_MAX)));
}
