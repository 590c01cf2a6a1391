/*
 * Builds and drives the meeting history window: a filter bar (meeting file and date range) above a
 * paged runs grid, the selected run's speaking times, sums per week and per month, and two charts
 * that come from a plugin. A change to the filters goes through reload and reloadShown, which read
 * the day sums first, count the runs from them, hand that count to the runs model, and then refill
 * the sums, the total line, the cost chart and the selection. The selected run then fills the item
 * chart and the speakers grid. m_filling marks changes the code makes to the filter widgets, so
 * that their signals do not reload. m_userDates decides whether the dates filter the runs or only
 * show the range the runs cover. A busy history shows a notice and is read again on a single-shot
 * timer.
 */
#include "history/HistoryWindow.h"

#include "history/HistoryChart.h"
#include "history/HistoryExport.h"
#include "history/HistoryRunsModel.h"
#include "history/HistoryStore.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "platform/AppEnv.h"
#include "platform/Clock.h"
#include "platform/Colours.h"
#include "platform/Error.h"
#include "platform/Plugins.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"
#include "platform/WindowPlacement.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHash>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QShortcut>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace
{

// How the runs grid writes a run's figures; the sums, charts and exports write them alike.
using Runs = HistoryRunsModel;

// The bars of the cost chart, one colour per currency.
const QColor kCurrencyColours[] = {QColor(200, 30, 30), Colours::navy, QColor(0, 120, 60),
                                   QColor(200, 110, 0)};

// An amount axis with round steps, titled with its currency.
HistoryChart::AmountAxis amountAxis(double highest, int decimals, const QString& title)
{
    // The scale's top is a whole number of round steps. For example, a highest of 430 with 2
    // decimals gives steps of 100, a top of 500 and 6 ticks.
    const HistoryWindow::Scale s = HistoryWindow::scale(highest, decimals);
    HistoryChart::AmountAxis axis;
    axis.top = s.top;
    axis.ticks = s.ticks;
    axis.decimals = s.decimals;
    axis.title = title;
    return axis;
}

// The title of a currency's amount axis and bars.
QString costTitle(const QString& currency)
{
    // A blank or all-space currency gives the plain title, so no empty brackets are shown.
    return currency.trimmed().isEmpty() ? HistoryWindow::tr("Cost")
                                        : HistoryWindow::tr("Cost (%1)").arg(currency);
}

// A text on lines no wider than `width`, at most `lines` of them, the last cut
// short with an ellipsis when the text is longer; as HTML, which the chart's
// labels are.
QString wrappedHtml(const QString& text, const QFontMetrics& fm, int width, int lines)
{
    // Words are added to the current line while the longer line still fits. The first word of a
    // line is always taken, even when it is too wide, and elision then cuts it. Once lines - 1
    // lines are full, the rest of the text is joined onto the last line so that elision ends it
    // with an ellipsis. For example, with 2 lines and room for two words, "Budget review and
    // planning notes" gives "Budget review" and then "and planning notes" elided.
    QStringList out;
    QString line;
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString longer = line.isEmpty() ? words[i] : line + QLatin1Char(' ') + words[i];
        if (line.isEmpty() || fm.horizontalAdvance(longer) <= width) {
            line = longer;
            continue;
        }
        if (out.size() == lines - 1) {
            line = longer + QLatin1Char(' ') + words.mid(i + 1).join(QLatin1Char(' '));
            break;
        }
        out << fm.elidedText(line, Qt::ElideRight, width);
        line = words[i];
    }
    out << fm.elidedText(line, Qt::ElideRight, width);
    // The escaping comes after the elision, so the widths were measured on the plain text and no
    // entity is cut in half.
    for (QString& l : out)
        l = l.toHtmlEscaped();
    return out.join(QStringLiteral("<br>"));
}

} // namespace

HistoryWindow::HistoryWindow(Meeting& meeting, MeetingHistory& history, const AppEnv& env,
                             QWidget* owner)
    : QWidget(owner, Qt::Window), m_meeting(meeting), m_history(history), m_env(env)
{
    setWindowTitle(tr("Meeting History"));
    setAccessibleName(windowTitle());

    // The filter signals are connected only at the end of the constructor, so nothing set up
    // before then reloads. The window reads nothing until showHistory.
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
    totalLabel = new QLabel(this);
    totalLabel->setWordWrap(true);
    totalLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QFont bold = totalLabel->font();
    bold.setBold(true);
    totalLabel->setFont(bold);

    auto* filters = new QHBoxLayout;
    // Each caption is given its widget as buddy, so the caption's & mnemonic moves focus to that
    // widget.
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
        // A run recorded while the window is hidden is skipped: showHistory reads the history
        // afresh anyway.
        if (isVisible())
            m_env.run([this] { reload(); });
    });
    m_model = new HistoryRunsModel(meeting, this);
    // The model reports a failure while the view is asking for data during painting. The message
    // is captured by value because the queued call runs after the model's call has returned.
    m_model->onReadFailure = [this](const QString& message) {
        // Told after the painting that found it.
        QMetaObject::invokeMethod(
            this, [this, message] { m_env.run([&] { throw CorvaloError(message); }); },
            Qt::QueuedConnection);
    };
    runsView = new QTableView(this);
    runsView->setModel(m_model);
    runsView->setAccessibleName(tr("Runs"));
    runsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    runsView->setSelectionMode(QAbstractItemView::SingleSelection);
    runsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With a fixed row height, the view does not measure each row. With a paged model, measuring
    // every row would read every page of runs.
    runsView->verticalHeader()->hide();
    runsView->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    runsView->verticalHeader()->setDefaultSectionSize(runsView->fontMetrics().height() + 6);
    runsView->horizontalHeader()->setStretchLastSection(true);
    runsView->setWordWrap(false);
    // Columns as wide as their usual contents and their titles, measured
    // once: sizing them to the contents would read every run.
    const QFontMetrics fm = runsView->fontMetrics();
    const QFontMetrics titles = runsView->horizontalHeader()->fontMetrics();
    // A sample date and time in the locale's short format, plus padding, sets the width of both
    // time columns.
    const int stamp = fm.horizontalAdvance(QLocale().toString(
                          QDateTime(QDate(2026, 12, 28), QTime(22, 58)), QLocale::ShortFormat)) +
                      16;
    const int money = fm.horizontalAdvance(QStringLiteral("00,000.00 $$$")) + 12;
    // The widths follow the Column order: Start, End, MeetingFile, Time, Cost, PerHour, Attendees,
    // Items.
    const int widths[] = {stamp,
                          stamp,
                          140,
                          fm.horizontalAdvance(QStringLiteral("000:00:00")) + 12,
                          money,
                          money,
                          fm.horizontalAdvance(QStringLiteral("0000")) + 12,
                          fm.horizontalAdvance(QStringLiteral("000")) + 12};
    // Each column takes the larger of its sample width and its title's width plus 20.
    for (int c = 0; c < HistoryRunsModel::Count; ++c) {
        const QString title = m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
        runsView->setColumnWidth(c, std::max(widths[c], titles.horizontalAdvance(title) + 20));
    }

    // Sum grids start with four columns. fillSums adds a fifth column while some period had a
    // planned cost.
    auto sumGrid = [this](const QString& name) {
        auto* g = new QTableWidget(0, 4, this);
        g->setAccessibleName(name);
        g->setHorizontalHeaderLabels({tr("Period"), tr("Runs"), tr("Time"), tr("Cost")});
        g->verticalHeader()->hide();
        g->setEditTriggers(QAbstractItemView::NoEditTriggers);
        g->setSelectionBehavior(QAbstractItemView::SelectRows);
        g->horizontalHeader()->setStretchLastSection(true);
        return g;
    };
    weekSums = sumGrid(tr("Sums per week"));
    monthSums = sumGrid(tr("Sums per month"));
    sumsTabs = new QTabWidget(this);
    sumsTabs->addTab(weekSums, tr("Per &Week"));
    sumsTabs->addTab(monthSums, tr("Per Mo&nth"));
    // The month tab is shown first. The cost chart follows whichever tab is current (see the
    // currentChanged connection below).
    sumsTabs->setCurrentWidget(monthSums);

    // The selected run's speaking time, when it counted it.
    speakersGrid = new QTableWidget(0, 4, this);
    speakersGrid->setAccessibleName(tr("Speaking time of the selected run"));
    speakersGrid->setHorizontalHeaderLabels({tr("Name"), tr("Time"), tr("Share"), tr("Turns")});
    speakersGrid->verticalHeader()->hide();
    speakersGrid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    speakersGrid->verticalHeader()->setDefaultSectionSize(speakersGrid->fontMetrics().height() + 6);
    speakersGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    speakersGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
    speakersGrid->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // The grid stays hidden until a selected run has speakers (see fillSpeakers).
    speakersGrid->hide();

    // makeCharts must run before the splitters are built, because it sets costChart and itemChart,
    // which the right splitter takes.
    makeCharts();

    exportButton = new QPushButton(tr("&Export..."), this);
    deleteButton = new QPushButton(tr("&Delete Run..."), this);
    closeButton = new QPushButton(tr("Close"), this);

    // The left column holds the runs, the speakers and the sums, in the proportion 3:2:2. The
    // right column holds the two charts.
    auto* left = new QSplitter(Qt::Vertical, this);
    left->addWidget(runsView);
    left->addWidget(speakersGrid);
    left->addWidget(sumsTabs);
    left->setStretchFactor(0, 3);
    left->setStretchFactor(1, 2);
    left->setStretchFactor(2, 2);
    auto* right = new QSplitter(Qt::Vertical, this);
    right->addWidget(costChart);
    right->addWidget(itemChart);
    right->setSizes({370, 370});
    auto* middle = new QSplitter(Qt::Horizontal, this);
    middle->addWidget(left);
    middle->addWidget(right);
    middle->setStretchFactor(0, 1);
    middle->setStretchFactor(1, 1);
    middle->setSizes({700, 540});

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(exportButton);
    buttons->addWidget(deleteButton);
    buttons->addStretch(1);
    buttons->addWidget(closeButton);

    heldLabel = new QLabel(
        tr("Another program is using the meeting history. Corvalo reads it again in a moment."),
        this);
    heldLabel->setWordWrap(true);
    heldLabel->setAccessibleName(heldLabel->text());
    heldLabel->hide();
    // setHeld(true) starts the timer, and setHeld(false) stops it. Because the timer is
    // single-shot, each failed read arms one more retry 2 seconds later.
    m_heldRetry.setSingleShot(true);
    m_heldRetry.setInterval(2000);
    connect(&m_heldRetry, &QTimer::timeout, this, [this] { retryHeldHistory(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(heldLabel);
    layout->addWidget(totalLabel);
    layout->addWidget(middle, 1);
    layout->addLayout(buttons);
    resize(1240, 740);

    // While fillFiles refills the box, its index changes do not reload.
    connect(meetingBox, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            m_env.run([this] { reload(); });
    });
    // A date the user picks switches the window to user dates. From then on the dates filter the
    // runs (see filter()) until showHistory resets the flag.
    auto dateChanged = [this] {
        if (m_filling)
            return;
        m_userDates = true;
        m_env.run([this] { reload(); });
    };
    connect(fromDate, &QDateEdit::dateChanged, this, dateChanged);
    connect(toDate, &QDateEdit::dateChanged, this, dateChanged);
    // Switching tabs only redraws the cost chart from the day sums already held. Nothing is read
    // from the store.
    connect(sumsTabs, &QTabWidget::currentChanged, this, [this] { fillCostChart(); });
    // selectRow also fires this signal, but only when the current row actually changes.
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

// The file's existence is checked before touching the store, so that reading a history that was
// never written does not create one.
bool HistoryWindow::hasHistory() const
{
    return QFileInfo::exists(m_history.path());
}

void HistoryWindow::showHistory()
{
    // Each opening starts from the full range of the runs, whatever dates were picked last time.
    m_userDates = false;
    readHistory();
    if (!m_placed) {
        // The first time, over the main window and within its screen.
        m_placed = true;
        QWidget* owner = parentWidget();
        // An empty rect is passed when the owner is hidden, so the window is placed without an
        // owner to centre over.
        placeOnScreen(*this, QSize(1240, 740),
                      owner && owner->isVisible() ? owner->frameGeometry() : QRect());
    }
    show();
    raise();
    activateWindow();
}

// A busy history shows the notice and retries later. Any other CorvaloError is rethrown unless
// startAfreshIfDamaged replaces the history, in which case the window fills from the new one.
void HistoryWindow::readHistory()
{
    try {
        // Looking at a history that was never written creates no file.
        if (hasHistory()) {
            try {
                m_history.store().open();
            } catch (...) {
                // The moved-aside report is made on failure too, before the error is passed on to
                // the handlers below.
                m_history.reportMovedAside();
                throw;
            }
            m_history.reportMovedAside();
        }
        fillFiles();
        reloadShown();
        setHeld(false);
    } catch (const HistoryBusyError&) {
        setHeld(true);
    } catch (const CorvaloError&) {
        // Damage that the check at open could not see yet (a long history is
        // checked in the background): the history starts afresh.
        if (!m_history.startAfreshIfDamaged())
            throw;
        fillFiles();
        reloadShown();
        setHeld(false);
    }
}

void HistoryWindow::retryHeldHistory()
{
    // The timer is stopped first, so a retry that fails again restarts it cleanly through setHeld.
    m_heldRetry.stop();
    // A hidden window stops retrying. showHistory reads the history again when the window is next
    // shown.
    if (isVisible())
        m_env.run([this] { readHistory(); });
}

void HistoryWindow::setHeld(bool held)
{
    heldLabel->setVisible(held);
    if (held) {
        m_heldRetry.start();
    } else {
        m_heldRetry.stop();
    }
}

// The chosen meeting is remembered by its file, not its index, because the index shifts as files
// come and go. A file that is no longer in the history makes findData return -1, which falls back
// to index 0, "All meetings". m_filling keeps clear() and addItem() from reloading.
void HistoryWindow::fillFiles()
{
    m_filling = true;
    const QString current = meetingBox->currentData().toString();
    // An index of 0 or below covers both "All meetings" and the empty box at the first fill.
    const bool all = meetingBox->currentIndex() <= 0;
    meetingBox->clear();
    meetingBox->addItem(tr("All meetings"));
    const QStringList files = hasHistory() ? m_history.store().meetingFiles() : QStringList();
    for (const QString& file : files)
        meetingBox->addItem(Runs::meetingName(file), file);
    const int index = all ? 0 : meetingBox->findData(current);
    meetingBox->setCurrentIndex(std::max(0, index));
    m_filling = false;
}

void HistoryWindow::setMeetingFile(const QString& file)
{
    fillFiles();
    const int index = file.isEmpty() ? 0 : meetingBox->findData(file);
    // This index change is outside m_filling, so it reloads through the box's signal. If the index
    // stays the same, no signal fires and nothing reloads.
    meetingBox->setCurrentIndex(std::max(0, index));
}

void HistoryWindow::setDateRange(const QDate& from, const QDate& to)
{
    // Both dates are set quietly and then reloaded once, instead of twice through two dateChanged
    // signals.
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
    if (meetingBox->currentIndex() > 0) {
        f.byFile = true;
        f.meetingFile = meetingBox->currentData().toString();
    }
    if (m_userDates) {
        // toMs is midnight at the start of the day after the to date, so the whole last day is
        // included. For example, the same day picked in both boxes spans that day's 24 hours in
        // local time.
        f.fromMs = QDateTime(fromDate->date(), QTime(0, 0)).toMSecsSinceEpoch();
        f.toMs = QDateTime(toDate->date().addDays(1), QTime(0, 0)).toMSecsSinceEpoch();
    } else {
        // Without user dates, the start is open. toMs keeps HistoryFilter's own value.
        f.fromMs = LLONG_MIN;
    }
    return f;
}

int HistoryWindow::runCount() const
{
    return m_model->rowCount();
}

HistoryRun HistoryWindow::shownRun(int row) const
{
    return m_model->run(row);
}

// Unlike readHistory, this handles only a busy history. Other errors go on to the caller.
void HistoryWindow::reload()
{
    try {
        reloadShown();
        setHeld(false);
    } catch (const HistoryBusyError&) {
        setHeld(true);
    }
}

void HistoryWindow::reloadShown()
{
    // The selected run is taken before the model is given the new filter, so that it can be found
    // again afterwards.
    const HistoryRun selected = shownRun(selectedRow());
    HistoryStore* store = hasHistory() ? &m_history.store() : nullptr;
    const HistoryFilter shown = filter();
    // The sums first: they count the runs the grid pages through.
    m_days = store ? store->daySums(shown) : QVector<HistoryDaySum>();
    int count = 0;
    for (const HistoryDaySum& d : std::as_const(m_days))
        count += d.runs;
    m_model->showRuns(store, shown, count);
    if (!m_userDates) {
        // The range the runs cover, until the user narrows it.
        m_filling = true;
        const QDate today = QDateTime::fromMSecsSinceEpoch(m_env.clock->nowMs()).date();
        // The to date is the later of today and the last run's day, and the from date is the first
        // run's day. Both are today when no runs pass the filter.
        toDate->setDate(m_days.isEmpty() ? today : std::max(today, m_days.last().date));
        fromDate->setDate(m_days.isEmpty() ? today : m_days.first().date);
        m_filling = false;
    }
    countLabel->setText(count == 1 ? tr("1 run") : tr("%1 runs").arg(count));
    fillSums(weekSums, sums(m_days, Period::Week));
    fillSums(monthSums, sums(m_days, Period::Month));
    fillTotal();
    fillCostChart();
    int row = 0;
    // runsBefore gives the row the selected run would have under the new filter. The id check
    // confirms the run is still shown; otherwise the first row is selected. For example, 12
    // matching runs before it put it on row 12.
    if (store && selected.id != 0 && count > 0) {
        const int before = store->runsBefore(shown, selected.startMs, selected.id);
        if (before < count && shownRun(before).id == selected.id)
            row = before;
    }
    selectRow(count == 0 ? -1 : row);
    // This is called directly because the current row number may stay the same while the run on it
    // has changed, in which case no signal fires.
    selectionChanged();
    exportButton->setEnabled(count > 0);
}

QString HistoryWindow::periodName(const QDate& day, Period period)
{
    // The week number goes with its week-year, not day.year(): a day in early January can belong
    // to the last week of the previous year.
    int weekYear = 0;
    const int week = day.weekNumber(&weekYear);
    return period == Period::Week ? tr("Week %1, %2").arg(week).arg(weekYear)
                                  : QLocale().standaloneMonthName(day.month()) + QLatin1Char(' ') +
                                        QString::number(day.year());
}

QDate HistoryWindow::periodStart(const QDate& day, Period period)
{
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so a Wednesday (3) goes back 2 days to its
    // Monday.
    return period == Period::Week ? day.addDays(1 - day.dayOfWeek())
                                  : QDate(day.year(), day.month(), 1);
}

QVector<HistoryWindow::PeriodSum> HistoryWindow::sums(const QVector<HistoryDaySum>& days,
                                                      Period period)
{
    // Keyed so that the newest period comes first.
    QMap<QPair<qint64, QString>, PeriodSum> byKey;
    for (const HistoryDaySum& d : days) {
        int weekYear = 0;
        const int week = d.date.weekNumber(&weekYear);
        // The key is the year times 100 plus the week or month, so week 7 of year Y becomes
        // Y*100+7. Keys are negated because QMap sorts ascending and the newest period should come
        // first. The currency in the key gives each currency its own row per period, sorted by
        // currency within a period.
        const qint64 key = period == Period::Week ? qint64(weekYear) * 100 + week
                                                  : qint64(d.date.year()) * 100 + d.date.month();
        const bool known = byKey.contains({-key, d.currency});
        PeriodSum& s = byKey[{-key, d.currency}];
        // The period's name is taken from the first day seen. Every day of the period names it
        // alike.
        if (!known)
            s.period = periodName(d.date, period);
        s.currency = d.currency;
        s.runs += d.runs;
        s.seconds += d.seconds;
        s.cost += d.cost;
        s.plannedRuns += d.plannedRuns;
        s.plannedCost += d.plannedCost;
    }
    return QVector<PeriodSum>(byKey.begin(), byKey.end());
}

void HistoryWindow::fillSums(QTableWidget* grid, const QVector<PeriodSum>& sums)
{
    grid->setRowCount(int(sums.size()));
    // Planned against actual, for meetings imported from an invitation: a
    // column of its own while some run listed had a plan.
    const bool planned = std::any_of(sums.cbegin(), sums.cend(),
                                     [](const PeriodSum& s) { return s.plannedRuns > 0; });
    // Going back to four columns drops the Planned column of an earlier fill.
    grid->setColumnCount(planned ? 5 : 4);
    if (planned)
        grid->setHorizontalHeaderItem(4, new QTableWidgetItem(tr("Planned")));
    for (int r = 0; r < sums.size(); ++r) {
        const PeriodSum& s = sums[r];
        // The plan of the runs that had one, and how many of them did.
        const QString plan = s.plannedRuns == 0 ? QString()
                             : s.plannedRuns == s.runs
                                 ? Runs::costText(m_meeting, s.plannedCost, s.currency)
                                 : tr("%1 (%2 runs)")
                                       .arg(Runs::costText(m_meeting, s.plannedCost, s.currency))
                                       .arg(s.plannedRuns);
        const QString texts[] = {s.period, QString::number(s.runs), Runs::timeText(s.seconds),
                                 Runs::costText(m_meeting, s.cost, s.currency), plan};
        // texts always holds five entries. The loop stops at the column count, so the plan is
        // written only when its column exists.
        for (int c = 0; c < grid->columnCount(); ++c) {
            auto* item = new QTableWidgetItem(texts[c]);
            if (c > 0)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->setItem(r, c, item);
        }
    }
    // A few hundred rows at most: every column fits its title and its texts.
    grid->resizeColumnsToContents();
}

QString HistoryWindow::periodText() const
{
    // Without user dates, the period is the runs' own range. It is not the to date widened to
    // today.
    const QDate from = m_userDates || m_days.isEmpty() ? fromDate->date() : m_days.first().date;
    const QDate to = m_userDates || m_days.isEmpty() ? toDate->date() : m_days.last().date;
    const QLocale locale;
    if (from == to)
        return locale.toString(from, QLocale::LongFormat);
    // A range from the 1st of a month to that month's last day shows as the month. A range from
    // the first to the last day of one year shows as the year. Any other range shows both short
    // dates.
    if (from.day() == 1 && to == from.addMonths(1).addDays(-1))
        return locale.standaloneMonthName(from.month()) + QLatin1Char(' ') +
               QString::number(from.year());
    if (from.dayOfYear() == 1 && to == QDate(from.year(), 12, 31))
        return QString::number(from.year());
    //: A range of dates: from %1 to %2.
    return tr("%1 to %2")
        .arg(locale.toString(from, QLocale::ShortFormat),
             locale.toString(to, QLocale::ShortFormat));
}

void HistoryWindow::fillTotal()
{
    int runs = 0;
    qint64 seconds = 0;
    // The costs are kept per currency and never added across currencies. The map's order lists the
    // currencies sorted.
    QMap<QString, double> costs; // per currency
    for (const HistoryDaySum& d : std::as_const(m_days)) {
        runs += d.runs;
        seconds += d.seconds;
        costs[d.currency] += d.cost;
    }
    QString scope = periodText();
    // The meeting's name leads the total only when a single meeting is chosen.
    if (meetingBox->currentIndex() > 0)
        //: The meeting's name, then the period of its total.
        scope = tr("%1, %2").arg(meetingBox->currentText(), scope);
    // With no runs, the total says so and shows no time or cost.
    if (runs == 0) {
        totalLabel->setText(tr("%1: no meetings").arg(scope));
        return;
    }
    QStringList amounts;
    for (auto it = costs.cbegin(); it != costs.cend(); ++it)
        amounts << Runs::costText(m_meeting, it.value(), it.key());
    // One pass of arg(): a "%" in a meeting's name stays as it is.
    const QString pattern =
        runs == 1
            ? tr("%1: %2 meeting, %3, %4")
            //: The total of the shown runs: "December 2026: 3 meetings, 04:12:00, 1,234.50 $".
            : tr("%1: %2 meetings, %3, %4");
    totalLabel->setText(pattern.arg(scope, QLocale().toString(runs), Runs::timeText(seconds),
                                    QLocale().createSeparatedList(amounts)));
}

// For example, a highest of 7 with 0 decimals: the steps 1 need 7 steps, so steps of 2 are taken,
// giving 4 steps, a top of 8, 5 ticks and 0 decimals.
HistoryWindow::Scale HistoryWindow::scale(double highest, int decimals)
{
    Scale s;
    // smallest is one unit of the last decimal, for example 0.01 for 2 decimals. No step may be
    // finer than that.
    decimals = std::clamp(decimals, 0, CostFormat::MaxDecimals);
    const double smallest = std::pow(10.0, -decimals);
    // Zero, a negative, a NaN or an infinite highest gives a top of 1 (or one unit, if larger),
    // with Scale's other fields as they stand.
    if (!(highest > 0) || !std::isfinite(highest)) {
        s.top = std::max(1.0, smallest);
        return s;
    }
    // The smallest round step (1, 2, 2.5 or 5 times a power of ten) that
    // reaches the highest amount in at most five steps.
    double magnitude = std::pow(10.0, std::floor(std::log10(highest / 5)));
    for (;; magnitude *= 10) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * magnitude;
            // places is the number of decimals the step needs. A 2.5 step below 10 needs one more:
            // 0.25 needs 2 and 2.5 needs 1.
            const int places = std::max(0, int(std::ceil(-std::log10(step) - 1e-9)) +
                                               (m == 2.5 && step < 10 ? 1 : 0));
            // The 0.999 and 1e-9 margins absorb rounding in pow and in the division, so that
            // 3.0000000001 steps still counts as 3.
            if (step < smallest * 0.999 || places > decimals)
                continue;
            const int steps = std::max(1, int(std::ceil(highest / step - 1e-9)));
            if (steps > 5)
                continue;
            s.top = steps * step;
            s.ticks = steps + 1;
            s.decimals = places;
            return s;
        }
    }
}

void HistoryWindow::makeCharts()
{
    const QString costName = tr("Cost per week or month");
    const QString itemName = tr("Budget against actual per item");
    // If the plugin fails to load, m_costChart and m_itemChart stay unset, and every fill and
    // label function below returns early on that.
    try {
        HistoryCharts& charts =
            Plugins::load<HistoryCharts>(Plugins::Charts, tr("Drawing the charts"));
        m_costChart = charts.newChart(this, costName);
        m_itemChart = charts.newChart(this, itemName);
    } catch (const CorvaloError& e) {
        // The runs and sums work without their charts; the charts' place says why.
        auto missing = [this, &e](const QString& name) {
            auto* label = new QLabel(e.message(), this);
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignCenter);
            label->setAccessibleName(name);
            label->setAccessibleDescription(e.message());
            label->setMinimumSize(240, 150);
            return label;
        };
        costChart = missing(costName);
        itemChart = missing(itemName);
        return;
    }
    costChart = m_costChart->widget();
    itemChart = m_itemChart->widget();
    // The axes' labels are made for the width they have.
    m_costChart->plotWidthChanged = [this](qreal width) {
        // A change of a pixel or less keeps the present labels.
        if (qAbs(width - m_labelledWidth) > 1)
            labelTimeAxis();
    };
    m_itemChart->plotWidthChanged = [this](qreal width) {
        if (qAbs(width - m_itemsLabelledWidth) > 1)
            labelItemAxis();
    };
    // The period and the amount of the bar under the mouse.
    m_costChart->hovered = [this](int series, int index, bool over, const QString& label,
                                  double value) {
        // An empty label marks the transparent placeholder bars of the other currencies (only a
        // currency's own set is labelled), so hovering them shows nothing. The series index picks
        // the currency from m_chartCurrencies.
        if (!over || index < 0 || index >= m_periods.size() || label.isEmpty() ||
            series >= m_chartCurrencies.size()) {
            QToolTip::hideText();
            return;
        }
        QToolTip::showText(
            QCursor::pos(),
            tr("%1: %2").arg(periodName(m_periods[index], m_chartPeriod),
                             Runs::costText(m_meeting, value, m_chartCurrencies[series])),
            costChart);
    };
    // The full title and both figures of the bar under the mouse.
    m_itemChart->hovered = [this](int, int index, bool over, const QString&, double) {
        // An untitled item is shown by its position, as on the axis.
        if (!over || index < 0 || index >= m_items.size()) {
            QToolTip::hideText();
            return;
        }
        const HistoryItem& it = m_items[index];
        QToolTip::showText(QCursor::pos(),
                           tr("%1\nBudget: %2\nActual: %3")
                               .arg(it.title.isEmpty() ? QString::number(index + 1) : it.title,
                                    Runs::costText(m_meeting, it.budgetCost, m_itemsCurrency),
                                    Runs::costText(m_meeting, it.actualCost, m_itemsCurrency)),
                           itemChart);
    };
}

void HistoryWindow::fillCostChart()
{
    // The periods and currencies are cleared before any early return, so the hover handler never
    // indexes stale ones.
    m_periods.clear();
    m_chartCurrencies.clear();
    m_chartPeriod = sumsTabs->currentWidget() == weekSums ? Period::Week : Period::Month;
    const bool weekly = m_chartPeriod == Period::Week;
    if (!m_costChart)
        return;
    if (m_days.isEmpty()) {
        m_costChart->showEmpty(tr("No runs to show"));
        return;
    }
    // Every period from the first run's to the last run's, the empty ones
    // too, so that the bars keep the pace of time.
    const QDate first = periodStart(m_days.first().date, m_chartPeriod);
    const QDate last = periodStart(m_days.last().date, m_chartPeriod);
    // Weeks start on a Monday and months on the 1st, so stepping by 7 days or one month lands on
    // each next period's start.
    for (QDate d = first; d <= last; d = weekly ? d.addDays(7) : d.addMonths(1))
        m_periods.append(d);
    // A day's bar is its period's distance from the first one. For example, a first period in
    // March and a day in June of the same year give index 3.
    auto indexOf = [&](const QDate& day) {
        const QDate start = periodStart(day, m_chartPeriod);
        return weekly ? int(first.daysTo(start) / 7)
                      : (start.year() - first.year()) * 12 + start.month() - first.month();
    };
    QStringList currencies;
    for (const HistoryDaySum& d : std::as_const(m_days))
        if (!currencies.contains(d.currency))
            currencies.append(d.currency);
    // The sorted currencies fix the order of the series, the colours and the axes.
    std::sort(currencies.begin(), currencies.end());
    QVector<QVector<double>> amounts(currencies.size(), QVector<double>(m_periods.size(), 0.0));
    for (const HistoryDaySum& d : std::as_const(m_days))
        amounts[currencies.indexOf(d.currency)][indexOf(d.date)] += d.cost;

    // Amounts in different currencies never add up or share an axis: each
    // currency has its bars and its axis. Its bars take their own place in
    // every period (the other currencies' places stay empty), so that none
    // hides another.
    QList<HistoryChart::Series> series;
    QList<HistoryChart::AmountAxis> axes;
    for (qsizetype c = 0; c < currencies.size(); ++c) {
        HistoryChart::Series bars;
        bars.name = costTitle(currencies[c]);
        // The colours repeat after four currencies.
        const QColor colour = kCurrencyColours[c % std::size(kCurrencyColours)];
        for (qsizetype k = 0; k < currencies.size(); ++k) {
            HistoryChart::Bars set;
            set.outlined = true;
            if (k == c) {
                set.label = costTitle(currencies[c]);
                set.values = amounts[c];
                set.colour = colour;
            } else {
                set.values = QVector<double>(m_periods.size(), 0.0);
                set.colour = Qt::transparent;
            }
            bars.sets.append(set);
        }
        // Fewer than four periods get narrower bars.
        bars.barWidth = m_periods.size() < 4 ? 0.4 : 0.85;
        bars.legendSet = int(c);
        series.append(bars);
        // This currency's highest period amount sets its axis. There is at least one period, so
        // max_element has a value.
        const double top = *std::max_element(amounts[c].cbegin(), amounts[c].cend());
        HistoryChart::AmountAxis y =
            amountAxis(top, m_meeting.decimals(), costTitle(currencies[c]));
        if (currencies.size() > 1) {
            // The legend names the currencies; an axis is known by its colour
            // (two titled axes leave a narrow chart no room for the amounts).
            y.labelsColour = colour;
            y.titleVisible = false;
        }
        // The axes alternate sides: the first currency's on the left, the second's on the right,
        // and so on.
        y.right = c % 2 != 0;
        axes.append(y);
    }
    // The hovered handler looks the currency up by series index, in this same order.
    m_chartCurrencies = currencies;
    m_costChart->showPeriods(weekly ? tr("Cost per week") : tr("Cost per month"),
                             int(m_periods.size()), series, axes, currencies.size() > 1);
    // The labels are made after showPeriods, so the plot width is that of the new chart.
    labelTimeAxis();
}

void HistoryWindow::labelTimeAxis()
{
    if (!m_costChart || m_periods.isEmpty())
        return;
    const qreal plot = m_costChart->plotWidth();
    // Before the chart is laid out, the plot width can be 0, so the widget's width less 120 is
    // used instead. m_labelledWidth still records the 0, so the first real width relabels.
    const qreal width = plot > 0 ? plot : qreal(costChart->width() - 120);
    m_labelledWidth = plot;
    // The labels name months, years or runs of years, whichever is the
    // shortest that fits under the bars it spans; a period too narrow for its
    // label (at either end) has none. No label repeats or is cut.
    const QFontMetrics fm(m_costChart->labelsFont());
    const qreal perBar = std::max<qreal>(1, width) / m_periods.size();
    const QLocale locale;
    struct Group {
        QString label;
        int end = 0; // the last bar
    };
    QVector<Group> groups;
    // A label's width as the chart draws it (HTML, a line break between
    // month and year).
    auto widthOf = [&](const QString& label) {
        int widest = 0;
        for (const QString& line : label.split(QStringLiteral("<br>")))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest + 12;
    };
    // QtCharts gives each label an equal share of the axis and cuts what is wider.
    auto fits = [&](const QVector<Group>& all, qsizetype g) {
        // A group spans the bars from after the previous group's end to its own end; the first
        // group starts at bar 0. For example, with 600 px and 10 periods (60 px per bar), a
        // two-bar group in a four-group axis must fit both 120 px and 600 / 5 - 10 = 110 px.
        const int bars = all[g].end - (g > 0 ? all[g - 1].end : -1);
        const int needed = widthOf(all[g].label);
        return needed <= width / (all.size() + 1) - 10 && needed <= bars * perBar;
    };
    for (int level = 0; level < 12; ++level) {
        // Months, years, then runs of 2, 5, 10, 20, ... years.
        const int years = level < 2 ? 1 : level == 2 ? 2 : level == 3 ? 5 : 10 << (level - 4);
        groups.clear();
        for (int i = 0; i < m_periods.size(); ++i) {
            // A week belongs where its Thursday is (ISO 8601).
            const QDate d = m_chartPeriod == Period::Week ? m_periods[i].addDays(3) : m_periods[i];
            QString label;
            if (level == 0) {
                label = locale.monthName(d.month(), QLocale::ShortFormat).toHtmlEscaped() +
                        QStringLiteral("<br>") + QString::number(d.year());
            } else if (years == 1) {
                label = QString::number(d.year());
            } else {
                // Runs of years start at a multiple of their length: with runs of 5, a year ending
                // in 3 falls in the run from the year ending in 0 to the one ending in 4.
                const int from = d.year() - d.year() % years;
                label = QStringLiteral("%1\u2013<br>%2").arg(from).arg(from + years - 1);
            }
            // Neighbouring periods with the same label merge into one group whose end is its last
            // bar.
            if (!groups.isEmpty() && groups.last().label == label)
                groups.last().end = i;
            else
                groups.append({label, i});
        }
        // Every label fits, but those of the periods cut by either end may go.
        bool inner = true, any = false;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const bool ok = fits(groups, g);
            any = any || ok;
            inner = inner && (ok || g == 0 || g == groups.size() - 1);
        }
        if (inner && any)
            break;
    }
    QList<QPair<QString, qreal>> labels;
    for (qsizetype g = 0; g < groups.size(); ++g) {
        // Labels must differ: the empty ones are told apart by invisible characters.
        labels.append({fits(groups, g) ? groups[g].label : QString(int(g) + 1, QChar(0x200B)),
                       groups[g].end + 0.5});
    }
    m_costChart->setPeriodLabels(labels);
}

void HistoryWindow::fillItemChart()
{
    if (!m_itemChart)
        return;
    const int row = selectedRow();
    const HistoryRun run = shownRun(row);
    // m_items is filled by selectionChanged. Only an agenda run that has items gets bars.
    if (row < 0 || !run.agenda || m_items.isEmpty()) {
        m_itemChart->showEmpty(tr("Select an agenda run to see budget against actual per item"));
        return;
    }
    HistoryChart::Bars budget{tr("Budget"), Colours::navy, false, {}};
    HistoryChart::Bars actual{tr("Actual"), Qt::red, false, {}};
    double top = 0;
    for (const HistoryItem& it : std::as_const(m_items)) {
        budget.values << it.budgetCost;
        actual.values << it.actualCost;
        top = std::max({top, it.budgetCost, it.actualCost});
    }
    HistoryChart::Series series;
    series.sets = {budget, actual};
    series.barWidth = 0;
    // The run's currency is kept for the item tooltips, which format both figures with it.
    m_itemsCurrency = run.currency;
    m_itemChart->showCategories(tr("Budget against actual cost per item"), series,
                                amountAxis(top, m_meeting.decimals(), costTitle(run.currency)));
    labelItemAxis();
}

void HistoryWindow::labelItemAxis()
{
    if (!m_itemChart || m_items.isEmpty())
        return;
    const qreal plot = m_itemChart->plotWidth();
    const qreal width = plot > 0 ? plot : qreal(itemChart->width() - 80);
    m_itemsLabelledWidth = plot;
    // Each title wrapped to the width of its bars, on up to two lines; the
    // bars' tooltips give it in full.
    const QFontMetrics fm(m_itemChart->labelsFont());
    // QtCharts cuts a label wider than its share of the axis.
    const int share = std::max(16, int(width / m_items.size()) - 20);
    QStringList titles;
    for (int i = 0; i < m_items.size(); ++i) {
        const QString& title = m_items[i].title;
        QString label = wrappedHtml(title.isEmpty() ? QString::number(i + 1) : title, fm, share, 2);
        // Categories must differ: a repeated title gets its position.
        if (titles.contains(label))
            label += QStringLiteral(" (%1)").arg(i + 1);
        titles << label;
    }
    m_itemChart->setCategories(titles);
}

int HistoryWindow::selectedRow() const
{
    const QModelIndex current = runsView->selectionModel()->currentIndex();
    // A current index past the model's rows, left over from a larger filter, counts as no
    // selection.
    return current.isValid() && current.row() < m_model->rowCount() ? current.row() : -1;
}

void HistoryWindow::selectRow(int row)
{
    // A row out of range, -1 included, clears the selection instead.
    if (row < 0 || row >= m_model->rowCount()) {
        runsView->selectionModel()->clear();
        return;
    }
    runsView->selectionModel()->setCurrentIndex(
        m_model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void HistoryWindow::selectionChanged()
{
    const int row = selectedRow();
    const HistoryRun run = shownRun(row);
    // Items are read only for an agenda run, and speakers for any selected run. A row exists only
    // when a store was given to the model, so the store is there to read.
    m_items = row >= 0 && run.agenda ? m_history.store().items(run.id) : QVector<HistoryItem>();
    deleteButton->setEnabled(row >= 0);
    fillItemChart();
    fillSpeakers(row >= 0 ? m_history.store().speakers(run.id) : QVector<HistorySpeaker>());
}

void HistoryWindow::fillSpeakers(const QVector<HistorySpeaker>& speakers)
{
    // Only a run that counted speaking time shows the grid.
    speakersGrid->setVisible(!speakers.isEmpty());
    speakersGrid->setRowCount(int(speakers.size()));
    qint64 spoken = 0;
    for (const HistorySpeaker& s : speakers)
        spoken += s.seconds;
    for (int r = 0; r < speakers.size(); ++r) {
        const HistorySpeaker& s = speakers[r];
        // A share is a speaker's part of the summed speaking time, with no decimals: 90 s of 360 s
        // gives 25%. A zero total gives 0% for everyone.
        const double share = spoken > 0 ? 100.0 * double(s.seconds) / double(spoken) : 0;
        const QString cells[] = {s.name, Runs::timeText(s.seconds),
                                 tr("%1%").arg(QLocale().toString(share, 'f', 0)),
                                 QLocale().toString(s.turns)};
        for (int c = 0; c < 4; ++c) {
            auto* cell = new QTableWidgetItem(cells[c]);
            if (c > 0)
                cell->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            speakersGrid->setItem(r, c, cell);
        }
    }
}

void HistoryWindow::exportRuns()
{
    // An empty name means the dialog was cancelled, and nothing is written.
    const QString fileName = m_env.prompts->saveFileName(this, HistoryExport::dialog());
    if (fileName.isEmpty())
        return;
    QVector<HistoryRun> runs;
    // The export reads every run that passes the filter straight from the store, not the model's
    // pages. Speakers come in one map by run id. A run without speakers gets an empty list, and a
    // history that was never written exports an empty run list.
    if (hasHistory()) {
        HistoryStore& store = m_history.store();
        runs = store.runs(filter());
        const QHash<qint64, QVector<HistorySpeaker>> speakers = store.speakers(filter());
        for (HistoryRun& r : runs)
            r.speakers = speakers.value(r.id);
    }
    // The field separator is chosen from the file's name.
    const QString text =
        HistoryExport::text(runs, m_meeting.costFormat(), HistoryExport::separator(fileName));
    WholeFile::write(fileName, text.toUtf8());
    m_env.prompts->information(tr("The meeting history has been exported"));
}

void HistoryWindow::deleteRun()
{
    const int row = selectedRow();
    const HistoryRun r = shownRun(row);
    if (row < 0 || r.id == 0)
        return;
    // The question names the run by its start time, meeting and cost, so the user can tell which
    // run goes.
    const QString question =
        tr("Delete the run of %1 (%2, %3) from the meeting history?")
            .arg(QLocale().toString(Runs::localTime(r.startMs), QLocale::ShortFormat),
                 Runs::meetingName(r.meetingFile), Runs::costText(m_meeting, r.cost, r.currency));
    if (!m_env.prompts->confirm(question))
        return;
    m_history.store().remove(r.id);
    // The files are refilled first, because the meeting may have lost its last run; its choice
    // then falls back to "All meetings" without reloading, and the reload after it shows the
    // result.
    fillFiles();
    reload();
    // The same row stays selected, or the last row if the grid is now shorter. An empty grid gives
    // -1, which clears the selection.
    selectRow(std::min(row, runCount() - 1));
}
