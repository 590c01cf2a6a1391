/*
 * Builds the meeting history window and keeps its parts in step: filter controls for meeting file
 * and dates, the runs grid with week and month sums, and a cost chart beside a per-item chart.
 * reload() is the hub: it queries the store through filter(), resets the model, sets the date
 * edits when the user has not chosen them, rebuilds the sums and cost chart, and restores the
 * selection by run id. The item chart then follows through selectionChanged. m_filling silences
 * the change handlers while code sets widgets, and m_userDates decides whether the dates filter at
 * all. Most user actions are deferred through m_env.run.
 */
#include "history/HistoryWindow.h"

#include "history/HistoryExport.h"
#include "history/HistoryRunsModel.h"
#include "history/HistoryStore.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "platform/AppEnv.h"
#include "platform/Colours.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineSeries>
#include <QMap>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <climits>
#include <ctime>

namespace
{

// How the runs grid writes a run's figures; the sums, charts and exports write them alike.
using Runs = HistoryRunsModel;

// The local calendar date of a moment: the C library's conversion, since
// QDateTime's takes several microseconds a call and the sums need one per run.
QDate localDate(qint64 ms)
{
    // Floors rather than truncates for moments before 1970, e.g. -1 ms gives (-1 - 999) / 1000 =
    // -1 second, not 0.
    const time_t seconds = time_t(ms >= 0 ? ms / 1000 : (ms - 999) / 1000);
    tm parts{};
    // When the C library cannot convert, the slower QDateTime conversion is used.
    if (!localtime_r(&seconds, &parts))
        return Runs::localTime(ms).date();
    // tm_year counts from 1900 and tm_mon from 0.
    return QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
}

// Empties a chart of its series and axes before it is filled again.
void clearChart(QChart* chart)
{
    chart->removeAllSeries();
    // removeAllSeries deletes the series, but removeAxis only detaches an axis, so each axis is
    // also deleted here.
    for (QAbstractAxis* axis : chart->axes())
        chart->removeAxis(axis), delete axis;
}

// Puts the series on the x axis and a y axis of whole amounts from 0 to a
// little above the top amount.
void attachAxes(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, double top)
{
    auto* y = new QValueAxis;
    // Ten percent headroom above the highest value, e.g. 250 gives a range up to 275; a top of 0
    // or less gives 0 to 1, so the axis never has zero height.
    y->setRange(0, top > 0 ? top * 1.1 : 1);
    y->setLabelFormat(QStringLiteral("%.0f"));
    // The axes are added to the chart before the series attaches them.
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    series->attachAxis(x);
    series->attachAxis(y);
}

} // namespace

HistoryWindow::HistoryWindow(Meeting& meeting, MeetingHistory& history, const AppEnv& env,
                             QWidget* owner)
    : QWidget(owner, Qt::Window), m_meeting(meeting), m_history(history), m_env(env)
{
    setWindowTitle(tr("Meeting History"));
    setAccessibleName(windowTitle());

    meetingBox = new QComboBox(this);
    meetingBox->setAccessibleName(tr("Meeting file"));
    meetingBox->setMinimumContentsLength(24);
    fromDate = new QDateEdit(this);
    fromDate->setCalendarPopup(true);
    fromDate->setAccessibleName(tr("From date"));
    toDate = new QDateEdit(this);
    toDate->setCalendarPopup(true);
    toDate->setAccessibleName(tr("To date"));
    countLabel = new QLabel(this);

    auto* filters = new QHBoxLayout;
    auto caption = [this](const QString& text, QWidget* buddy) {
        auto* l = new QLabel(text, this);
        l->setBuddy(buddy);
        return l;
    };
    filters->addWidget(caption(tr("&Meeting:"), meetingBox));
    filters->addWidget(meetingBox);
    filters->addSpacing(12);
    filters->addWidget(caption(tr("&From:"), fromDate));
    filters->addWidget(fromDate);
    filters->addWidget(caption(tr("&To:"), toDate));
    filters->addWidget(toDate);
    filters->addStretch(1);
    filters->addWidget(countLabel);

    // A run that ends while the window is open shows at once.
    connect(&history, &MeetingHistory::runRecorded, this, [this] {
        // Reloads only while visible; a hidden window reads the history again in showHistory.
        if (isVisible())
            m_env.run([this] { reload(); });
    });
    // The model holds a reference to m_runs, so every change to m_runs must be followed by
    // m_model->reset().
    m_model = new HistoryRunsModel(meeting, m_runs, this);
    runsView = new QTableView(this);
    runsView->setModel(m_model);
    runsView->setAccessibleName(tr("Runs"));
    runsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    runsView->setSelectionMode(QAbstractItemView::SingleSelection);
    runsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    runsView->verticalHeader()->hide();
    runsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height taken from the font spares the view from measuring each row.
    runsView->verticalHeader()->setDefaultSectionSize(runsView->fontMetrics().height() + 6);
    runsView->horizontalHeader()->setStretchLastSection(true);
    runsView->setWordWrap(false);
    // Columns as wide as their usual contents, measured once: sizing them to
    // the contents would read every run.
    const QFontMetrics fm = runsView->fontMetrics();
    // A sample moment whose fields all take two digits, in the locale's short format, gives a
    // wide-enough width for the start and end columns.
    const int stamp = fm.horizontalAdvance(QLocale().toString(
                          QDateTime(QDate(2026, 12, 28), QTime(22, 58)), QLocale::ShortFormat)) +
                      16;
    const int money = fm.horizontalAdvance(QStringLiteral("00,000.00 $$$")) + 12;
    // The order must follow HistoryRunsModel::Column, and the array needs Count entries because
    // the loop below indexes it up to Count.
    const int widths[] = {stamp,
                          stamp,
                          140,
                          fm.horizontalAdvance(QStringLiteral("000:00:00")) + 12,
                          money,
                          money,
                          fm.horizontalAdvance(tr("Attendees")) + 12,
                          fm.horizontalAdvance(tr("Agenda Items")) + 12};
    for (int c = 0; c < HistoryRunsModel::Count; ++c)
        runsView->setColumnWidth(c, widths[c]);

    // Four columns, in the order fillSums writes its texts.
    auto sumGrid = [this](const QString& name) {
        auto* g = new QTableWidget(0, 4, this);
        g->setAccessibleName(name);
        g->setHorizontalHeaderLabels({tr("Period"), tr("Runs"), tr("Time"), tr("Cost")});
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->horizontalHeader()->setStretchLastSection(true);
        g->setColumnWidth(0, 150);
        return g;
    };
    weekSums = sumGrid(tr("Sums per week"));
    monthSums = sumGrid(tr("Sums per month"));
    sumsTabs = new QTabWidget(this);
    sumsTabs->addTab(weekSums, tr("Per &Week"));
    sumsTabs->addTab(monthSums, tr("Per Mo&nth"));

    // The view takes ownership of the chart it is given.
    auto chartView = [this](const QString& name) {
        auto* chart = new QChart;
        chart->legend()->setAlignment(Qt::AlignBottom);
        chart->setMargins(QMargins(4, 4, 4, 4));
        auto* v = new QChartView(chart, this);
        v->setRenderHint(QPainter::Antialiasing);
        v->setAccessibleName(name);
        v->setMinimumSize(360, 220);
        return v;
    };
    costChart = chartView(tr("Cost per run over time"));
    itemChart = chartView(tr("Budget against actual per item"));

    exportButton = new QPushButton(tr("&Export..."), this);
    deleteButton = new QPushButton(tr("&Delete Run..."), this);
    closeButton = new QPushButton(tr("Close"), this);

    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(runsView);
    left->addWidget(sumsTabs);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);
    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(costChart);
    right->addWidget(itemChart);
    auto* middle = new QSplitter(Qt::Horizontal, this);
    middle->addWidget(left);
    middle->addWidget(right);
    middle->setStretchFactor(0, 3);
    middle->setStretchFactor(1, 2);
    middle->setSizes({760, 460});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(middle, 1);
    layout->addLayout(buttons);
    resize(1240, 740);

    // While fillFiles clears and refills the box, each index change would otherwise start its own
    // reload.
    connect(meetingBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            m_env.run([this] { reload(); });
    });
    // A date change made by the user switches date filtering on; changes made by reload itself,
    // while m_filling is set, do not.
    auto dateChanged = [this] {
        if (m_filling)
            return;
        m_userDates = true;
        m_env.run([this] { reload(); });
    };
    connect(fromDate, &QDateEdit::dateChanged, this, dateChanged);
    connect(toDate, &QDateEdit::dateChanged, this, dateChanged);
    connect(runsView->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { m_env.run([this] { selectionChanged(); }); });
    connect(exportButton, &QPushButton::clicked, this,
            [this] { m_env.run([this] { exportRuns(); }); });
    connect(deleteButton, &QPushButton::clicked, this,
            [this] { m_env.run([this] { deleteRun(); }); });
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

HistoryWindow::~HistoryWindow() = default;

bool HistoryWindow::hasHistory() const
{
    // Only checks that the file exists, so opening the window does not create a history.
    return QFileInfo::exists(m_history.path());
}

void HistoryWindow::showHistory()
{
    // Each showing starts without a date filter, and the dates then follow the runs.
    m_userDates = false;
    // Looking at a history that was never written creates no file.
    if (hasHistory()) {
        // Opening may move a damaged file aside; the move is reported on both paths, so the user
        // hears of it even when open throws and the error goes on to the caller.
        try {
            m_history.store().open();
        } catch (...) {
            m_history.reportMovedAside();
            throw;
        }
        m_history.reportMovedAside();
    }
    fillFiles();
    reload();
    show();
    raise();
    activateWindow();
}

void HistoryWindow::fillFiles()
{
    // Remembers the chosen file and whether All meetings, or nothing, was selected, so the same
    // choice can be restored after the refill.
    m_filling = true;
    const QString current = meetingBox->currentData().toString();
    const bool all = meetingBox->currentIndex() <= 0;
    meetingBox->clear();
    meetingBox->addItem(tr("All meetings"));
    const QStringList files = hasHistory() ? m_history.store().meetingFiles() : QStringList();
    for (const QString& file : files)
        meetingBox->addItem(Runs::meetingName(file), file);
    // A file that is no longer in the history gives findData -1, so the box falls back to All
    // meetings.
    const int index = all ? 0 : meetingBox->findData(current);
    meetingBox->setCurrentIndex(std::max(0, index));
    m_filling = false;
}

void HistoryWindow::setMeetingFile(const QString& file)
{
    // m_filling is not set here, so a change of index fires the combo handler, which queues a
    // reload.
    fillFiles();
    const int index = file.isEmpty() ? 0 : meetingBox->findData(file);
    meetingBox->setCurrentIndex(std::max(0, index));
}

void HistoryWindow::setDateRange(const QDate& from, const QDate& to)
{
    // Both dates are set quietly, so the window reloads once, directly, instead of once per date.
    m_filling = true;
    fromDate->setDate(from);
    toDate->setDate(to);
    m_filling = false;
    m_userDates = true;
    reload();
}

HistoryFilter HistoryWindow::filter() const
{
    HistoryFilter f;
    // Index 0 is All meetings, which applies no file filter.
    if (meetingBox->currentIndex() > 0) {
        f.byFile = true;
        f.meetingFile = meetingBox->currentData().toString();
    }
    if (m_userDates) {
        // The end is midnight starting the day after toDate, so the whole last day is covered,
        // e.g. up to 3 May ends at 4 May 00:00.
        f.fromMs = QDateTime(fromDate->date(), QTime(0, 0)).toMSecsSinceEpoch();
        f.toMs = QDateTime(toDate->date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    } else {
        // Without user dates, only the lower bound is set, to the smallest value, so the start
        // cuts nothing off.
        f.fromMs = LLONG_MIN;
    }
    return f;
}

void HistoryWindow::reload()
{
    // The selection is remembered by run id, since rows can shift in the new list; 0 stands for no
    // selection.
    const qint64 selected = selectedRow() >= 0 ? m_runs[selectedRow()].id : 0;
    // Without a history file the list is empty and the store is not opened.
    m_runs = hasHistory() ? m_history.store().runs(filter()) : QVector<HistoryRun>();
    m_model->reset();
    if (!m_userDates) {
        // The range the runs cover, until the user narrows it.
        m_filling = true;
        const QDate today = QDate::currentDate();
        // The runs come newest first, so the range runs from the oldest start to the later of
        // today and the newest start; m_filling keeps these settings from counting as user dates.
        toDate->setDate(m_runs.isEmpty()
                            ? today
                            : std::max(today, Runs::localTime(m_runs.first().startMs).date()));
        fromDate->setDate(m_runs.isEmpty() ? today : Runs::localTime(m_runs.last().startMs).date());
        m_filling = false;
    }
    countLabel->setText(m_runs.size() == 1 ? tr("1 run") : tr("%1 runs").arg(m_runs.size()));
    // Each run's local date, worked out once for both sums.
    QVector<QDate> dates;
    dates.reserve(m_runs.size());
    // Computing the dates once lets both sums reuse them.
    for (const HistoryRun& r : std::as_const(m_runs))
        dates.append(localDate(r.startMs));
    fillSums(weekSums, sums(m_runs, dates, Period::Week));
    fillSums(monthSums, sums(m_runs, dates, Period::Month));
    fillCostChart();
    // If the previously selected run is gone, row stays 0 and the newest run is selected.
    int row = 0;
    for (int i = 0; i < m_runs.size(); ++i)
        if (m_runs[i].id == selected)
            row = i;
    selectRow(m_runs.isEmpty() ? -1 : row);
    // Called directly, since selectRow may leave the current row where it was and then no signal
    // fires, yet the items must follow the new list.
    selectionChanged();
    exportButton->setEnabled(!m_runs.isEmpty());
}

QVector<HistoryWindow::PeriodSum> HistoryWindow::sums(const QVector<HistoryRun>& runs,
                                                      const QVector<QDate>& dates, Period period)
{
    // Keyed so that the newest period comes first.
    QMap<QPair<qint64, QString>, PeriodSum> byKey;
    const QLocale locale;
    // QMap sorts its keys ascending, so the negated period key puts the latest period first, and
    // the currency in the key keeps the sums of each currency apart, e.g. month 11 of a year Y
    // gives -(Y*100+11), which sorts before month 10's key.
    for (qsizetype i = 0; i < runs.size() && i < dates.size(); ++i) {
        const HistoryRun& r = runs[i];
        const QDate date = dates[i];
        int weekYear = 0;
        // The ISO week-year can differ from the calendar year around New Year, so weeks are keyed
        // by weekYear.
        const int week = date.weekNumber(&weekYear);
        const bool byWeek = period == Period::Week;
        const qint64 key =
            byWeek ? qint64(weekYear) * 100 + week : qint64(date.year()) * 100 + date.month();
        // The period text is built only when the entry is new; later runs only add to it.
        const bool known = byKey.contains({-key, r.currency});
        PeriodSum& s = byKey[{-key, r.currency}];
        if (!known)
            s.period = byWeek ? tr("Week %1, %2").arg(week).arg(weekYear)
                              : locale.standaloneMonthName(date.month()) + QLatin1Char(' ') +
                                    QString::number(date.year());
        s.currency = r.currency;
        ++s.runs;
        s.seconds += r.elapsedSeconds;
        s.cost += r.cost;
    }
    return QVector<PeriodSum>(byKey.begin(), byKey.end());
}

void HistoryWindow::fillSums(QTableWidget* grid, const QVector<PeriodSum>& sums)
{
    // The table is rebuilt on each fill; setItem takes ownership of each new item and deletes the
    // one it replaces.
    grid->setRowCount(int(sums.size()));
    for (int r = 0; r < sums.size(); ++r) {
        const PeriodSum& s = sums[r];
        const QString texts[] = {s.period, QString::number(s.runs), Runs::timeText(s.seconds),
                                 Runs::costText(m_meeting, s.cost, s.currency)};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
}

void HistoryWindow::fillCostChart()
{
    QChart* chart = costChart->chart();
    clearChart(chart);
    chart->setTitle(tr("Cost per run over time"));
    auto* series = new QLineSeries;
    series->setName(tr("Cost"));
    series->setColor(Qt::red);
    QList<QPointF> points;
    points.reserve(m_runs.size());
    double top = 0;
    // m_runs is newest first, so it is walked backwards to add points in rising time.
    for (auto it = m_runs.crbegin(); it != m_runs.crend(); ++it) {
        points.append(QPointF(qreal(it->startMs), it->cost));
        top = std::max(top, it->cost);
    }
    series->replace(points);
    // Point markers are drawn only up to 200 points.
    series->setPointsVisible(points.size() <= 200);
    chart->addSeries(series);
    chart->legend()->hide();

    auto* x = new QDateTimeAxis;
    x->setFormat(QLocale().dateFormat(QLocale::ShortFormat));
    x->setTickCount(5);
    // With no runs the axis centres on the current time.
    qint64 first = m_runs.isEmpty() ? QDateTime::currentMSecsSinceEpoch() : m_runs.last().startMs;
    qint64 last = m_runs.isEmpty() ? first : m_runs.first().startMs;
    // A span under one day (86,400,000 ms) is widened by half a day on each side, e.g. a single
    // run gets a one-day window around it, so the axis never has zero width.
    if (last - first < 86'400'000) {
        first -= 43'200'000;
        last += 43'200'000;
    }
    x->setRange(Runs::localTime(first), Runs::localTime(last));
    attachAxes(chart, series, x, top);
}

void HistoryWindow::fillItemChart()
{
    QChart* chart = itemChart->chart();
    clearChart(chart);
    const int row = selectedRow();
    // A placeholder title is shown when nothing is selected, the run has no agenda, or it stored
    // no items.
    if (row < 0 || !m_runs[row].agenda || m_items.isEmpty()) {
        chart->setTitle(tr("Select an agenda run to see budget against actual per item"));
        chart->legend()->hide();
        return;
    }
    chart->setTitle(tr("Budget against actual cost per item"));
    auto* budget = new QBarSet(tr("Budget"));
    budget->setColor(Colours::navy);
    auto* actual = new QBarSet(tr("Actual"));
    actual->setColor(Qt::red);
    QStringList titles;
    double top = 0;
    for (int i = 0; i < m_items.size(); ++i) {
        const HistoryItem& it = m_items[i];
        *budget << it.budgetCost;
        *actual << it.actualCost;
        top = std::max({top, it.budgetCost, it.actualCost});
        // An item without a title is named by its position from 1.
        QString title = it.title.isEmpty() ? QString::number(i + 1) : it.title;
        // Long titles are cut to 13 characters plus an ellipsis, keeping category labels short.
        if (title.size() > 14)
            title = title.left(13) + QChar(0x2026);
        // Categories must differ: a repeated title gets its position.
        if (titles.contains(title))
            title += QStringLiteral(" (%1)").arg(i + 1);
        titles << title;
    }
    auto* series = new QBarSeries;
    series->append(budget);
    series->append(actual);
    chart->addSeries(series);
    auto* x = new QBarCategoryAxis;
    x->append(titles);
    attachAxes(chart, series, x, top);
    chart->legend()->show();
}

int HistoryWindow::selectedRow() const
{
    const QModelIndex current = runsView->selectionModel()->currentIndex();
    // -1 when nothing is current or the row lies past the list.
    return current.isValid() && current.row() < m_runs.size() ? current.row() : -1;
}

void HistoryWindow::selectRow(int row)
{
    if (row < 0 || row >= m_runs.size()) {
        runsView->selectionModel()->clear();
        return;
    }
    // Makes the row current and selects all of it, which fires currentRowChanged.
    runsView->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void HistoryWindow::selectionChanged()
{
    const int row = selectedRow();
    // Items are read from the store by run id, and only for agenda runs.
    m_items = row >= 0 && m_runs[row].agenda ? m_history.store().items(m_runs[row].id)
                                             : QVector<HistoryItem>();
    deleteButton->setEnabled(row >= 0);
    fillItemChart();
}

void HistoryWindow::exportRuns()
{
    const QString fileName = m_env.prompts->saveFileName(this, HistoryExport::dialog());
    // An empty name means the dialog was cancelled.
    if (fileName.isEmpty())
        return;
    const QString text =
        HistoryExport::text(m_runs, m_meeting.costFormat(), HistoryExport::separator(fileName));
    WholeFile::write(fileName, text.toUtf8());
    m_env.prompts->information(tr("The meeting history has been exported"));
}

void HistoryWindow::deleteRun()
{
    const int row = selectedRow();
    if (row < 0)
        return;
    const HistoryRun& r = m_runs[row];
    const QString question =
        tr("Delete the run of %1 (%2, %3) from the meeting history?")
            .arg(QLocale().toString(Runs::localTime(r.startMs), QLocale::ShortFormat),
                 Runs::meetingName(r.meetingFile), Runs::costText(m_meeting, r.cost, r.currency));
    if (!m_env.prompts->confirm(question))
        return;
    // The file list is refreshed, since the deleted run may have been a meeting's last, and then
    // the same row index is selected, clamped to the new end, e.g. deleting row 4 of 5 selects row
    // 3; an empty list gives -1 and clears the selection.
    m_history.store().remove(r.id);
    fillFiles();
    reload();
    selectRow(std::min(row, int(m_runs.size()) - 1));
}
