#include "agenda/AgendaMeterWindow.h"

#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaRunView.h"
#include "app/Translations.h"
#include "meeting/LiveFigures.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "platform/Clock.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTableView>
#include <QToolButton>

#include <algorithm>
#include <climits>

namespace
{

void setColour(QLabel* label, const QColor& colour)
{
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
}

// Design pixels to screen pixels: the screen's text scale and, where the
// screen is too small for the full display (a laptop at 150 %, a 2x screen of
// 1600 x 1000), as much smaller as it takes to fit, down to a floor where the
// type stays legible. The display needs about 800 x 620 design pixels of
// client area (grid, headings, totals row and buttons); the design's own
// 947 x 654 window is kept wherever that fits.
double screenScale(const QScreen* s)
{
    if (!s)
        return 1;
    const double text = s->logicalDotsPerInch() / 96.0;
    const QSize avail = s->availableGeometry().size();
    constexpr int kCaptionBar = 40;
    const double fit = std::min(
        {1.0, avail.width() / (800.0 * text), (avail.height() - kCaptionBar) / (620.0 * text)});
    return text * std::max(fit, 0.6);
}

} // namespace

AgendaMeterWindow::AgendaMeterWindow(Meeting& meeting, const AppEnv& env)
    : MeterWindow(meeting, env)
{
    scaleFactor = screenScale(screen());
    resize(scaled(947), scaled(654));

    auto label = [this](const QString& text, const QColor& colour, int px, bool bold, int x,
                        int y) {
        auto* l = new QLabel(text, this);
        l->setFont(Fonts::sans(scaled(px), bold));
        setColour(l, colour);
        l->move(scaled(x), scaled(y));
        l->adjustSize();
        m_zoomedLabels.append({l, px, bold, false});
        return l;
    };
    auto fixedLabel = [this](const QString& text, const QColor& colour, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setFont(Fonts::sans(scaled(24), true));
        setColour(l, colour);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(scaled(x), scaled(y), scaled(116), scaled(29));
        m_zoomedLabels.append({l, 24, true, true});
        return l;
    };
    auto picture = [this](const QString& path, const QSize& size, int x, int y) {
        auto* l = new QLabel(this);
        l->setScaledContents(true);
        l->setGeometry(QRect(QPoint(scaled(x), scaled(y)), size));
        l->setPixmap(QIcon(path).pixmap(size));
        return l;
    };

    m_bannerPixmapSize = QSize(scaled(586), scaled(123));
    banner = picture(Translations::localized(QStringLiteral(":/art/banner-agenda.svg")),
                     m_bannerPixmapSize, 53, 40);
    pauseButton = makeRunButton(QString(), QRect(scaled(224), scaled(192), scaled(75), scaled(22)));
    setRunState(RunState::Running);
    stopButton = makeRunButton(tr("Stop"), QRect(scaled(304), scaled(192), scaled(75), scaled(22)));
    agendaHeading = label(tr("Agenda"), Colours::navy, 29, true, 40, 264);
    actualCostHeading = label(tr("Actual"), Qt::red, 24, true, 800, 264);
    budgetCostHeading = label(tr("Budget"), Colours::navy, 24, true, 676, 264);
    budgetCurrency = label(QStringLiteral("$"), Colours::navy, 24, true, 710, 222);
    actualTimeHeading = label(tr("Actual"), Qt::red, 24, true, 560, 264);
    budgetTimeHeading = label(tr("Budget"), Colours::navy, 24, true, 434, 264);
    actualCurrency = label(QStringLiteral("$"), Qt::red, 24, true, 832, 232);
    const QSize iconSize(scaled(32), scaled(32));
    budgetClock = picture(QStringLiteral(":/art/clock-navy.svg"), iconSize, 464, 224);
    actualClock = picture(QStringLiteral(":/art/clock-red.svg"), iconSize, 584, 224);
    totalCaption = label(tr("Total"), Colours::navy, 24, true, 40, 592);
    budgetTimeTotal = fixedLabel(tr("Total"), Colours::navy, 422, 600);
    budgetCostTotal = fixedLabel(tr("Total"), Colours::navy, 664, 600);
    actualTimeTotal = fixedLabel(QString(), Qt::red, 542, 600);
    actualCostTotal = fixedLabel(QString(), Qt::red, 782, 600);
    compactTimeCaption = label(tr("Time:"), Colours::navy, 24, false, 664, 16);
    compactTimeValue = label(QStringLiteral("00:00:00"), Colours::navy, 24, false, 744, 16);
    compactCostCaption = label(tr("Cost:"), Colours::navy, 24, false, 664, 56);
    compactCostValue = label(QStringLiteral("0.00 $"), Qt::red, 24, false, 752, 56);
    const QList<QLabel*> compact{compactTimeCaption, compactTimeValue, compactCostCaption,
                                 compactCostValue};
    for (QLabel* l : compact)
        l->hide();
    // The compact display keeps the design's measures on every screen.
    m_zoomedLabels.removeIf([&](const ZoomedLabel& z) { return compact.contains(z.label); });
    compactTimeCaption->setBuddy(compactTimeValue);
    compactCostCaption->setBuddy(compactCostValue);

    agendaRun = new AgendaRunModel(this);
    agendaView = new QTableView(this);
    agendaView->setGeometry(scaled(40), scaled(304), scaled(878), scaled(281));
    AgendaRunView::setUp(*agendaView, *agendaRun);
    agendaView->verticalHeader()->setDefaultSectionSize(scaled(40));
    agendaView->setFont(Fonts::sans(scaled(19)));
    const int widths[] = {380, 120, 120, 120, 120};
    for (int c = 0; c < 5; ++c)
        agendaView->setColumnWidth(c, scaled(widths[c]));
    agendaView->setAccessibleName(tr("Agenda"));
    addPausedMarker();

    connect(pauseButton, &QToolButton::clicked, this,
            [this] { m_env.run([this] { togglePause(); }); });
    connect(stopButton, &QToolButton::clicked, this, [this] { m_env.run([this] { stop(); }); });
    connect(agendaView, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_env.run([this, index] { rowClicked(index.row()); });
    });

    closeOnKeysEverywhere();
    // The full display (displayMode 0) is a maximized window, and maximizing
    // arranges it: Start shows it so.
}

AgendaMeterWindow::~AgendaMeterWindow() = default;

int AgendaMeterWindow::scaled(int n) const
{
    return int(NumberFormat::roundHalfEven(static_cast<long double>(n) * scaleFactor * m_zoom));
}

// ---- Window-system events ---------------------------------------------------

void AgendaMeterWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The maximized size arrives from the window system after the state, and
    // a desktop may give the full display another size (a tiling one its
    // tile): the full display follows the size it got.
    if (displayMode == 0 && !m_arranging)
        arrangeDisplay();
}

void AgendaMeterWindow::closeEvent(QCloseEvent* e)
{
    // Stop, a key and the close box all arrive here; the totals go back once.
    if (m_inMeeting)
        finishRun();
    e->accept();
}

void AgendaMeterWindow::showFullControls(bool full)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             banner, budgetClock, actualClock, agendaHeading, actualCostHeading, budgetCostHeading,
             budgetCurrency, actualTimeHeading, budgetTimeHeading, actualCurrency, totalCaption,
             pauseButton, stopButton, agendaView, budgetTimeTotal, actualTimeTotal, budgetCostTotal,
             actualCostTotal})
        w->setVisible(full);
    for (QWidget* w : std::initializer_list<QWidget*>{compactTimeCaption, compactCostCaption,
                                                      compactTimeValue, compactCostValue})
        w->setVisible(!full);
}

void AgendaMeterWindow::arrangeDisplay()
{
    if (m_arranging)
        return;
    m_arranging = true;
    if (displayMode == 0)
        arrangeFull();
    else if (displayMode == 1)
        arrangeCompact();
    m_arranging = false;
}

AgendaMeterWindow::FullLayout AgendaMeterWindow::layoutFor(const QSize& client) const
{
    FullLayout l;
    const double s = scaleFactor;
    l.rowHeight = int(NumberFormat::roundHalfEven(40.0L * s));
    if (roomScale(client) <= 1)
        return l; // the design's display: seven rows, the rest scrolls
    // Design pixels of the display besides the banner and the rows: the
    // rule's gap, the headings and the totals round the grid, the buttons.
    constexpr int kAround = 180;
    constexpr int kBanner = 40 + 123; // its top margin and its height
    const int rows = std::max(itemCount, int(AgendaRunModel::PaddedRows));
    const int height = client.height() - 1;
    // Everything grows alike while every row fits and the grid fits the width.
    const double zoom = std::min(double(client.width()) / (s * (878 + 80)),
                                 double(height) / (s * (kBanner + kAround + 40 * rows)));
    l.visibleRows = rows;
    if (zoom >= 1) {
        l.zoom = zoom;
        l.bannerTop = int(40 * s * zoom);
        l.bannerHeight = int(123 * s * zoom);
        l.rowHeight = int(40 * s * zoom);
        return l;
    }
    // More rows than that: the banner shrinks first, then goes.
    const int bannerRoom = height - int(s * (kAround + 40 * rows));
    if (bannerRoom >= int(s * (40 + 30) * kBanner / 123)) {
        l.bannerHeight = bannerRoom * 123 / kBanner;
        l.bannerTop = bannerRoom - l.bannerHeight;
        return l;
    }
    // Then the rows get lower, down to the floor; what does not fit scrolls.
    l.bannerTop = int(10 * s);
    const int rowRoom = height - int(s * kAround) - l.bannerTop;
    const int floor = int(MinRowHeight * s);
    l.rowHeight = std::max(floor, rowRoom / rows);
    l.visibleRows = std::min(rows, std::max(1, rowRoom / l.rowHeight));
    return l;
}

void AgendaMeterWindow::applyZoom(double zoom)
{
    if (zoom == m_zoom)
        return;
    m_zoom = zoom;
    for (const ZoomedLabel& z : std::as_const(m_zoomedLabels)) {
        z.label->setFont(Fonts::sans(scaled(z.pixels), z.bold));
        if (z.fixedSize)
            z.label->resize(scaled(116), scaled(29));
        else
            z.label->adjustSize();
    }
    const QSize iconSize(scaled(32), scaled(32));
    budgetClock->setPixmap(QIcon(QStringLiteral(":/art/clock-navy.svg")).pixmap(iconSize));
    budgetClock->resize(iconSize);
    actualClock->setPixmap(QIcon(QStringLiteral(":/art/clock-red.svg")).pixmap(iconSize));
    actualClock->resize(iconSize);
    sizeButtons(QSize(scaled(75), scaled(22)), zoom);
    agendaView->setFont(Fonts::sans(scaled(19)));
}

void AgendaMeterWindow::arrangeFull()
{
    setStaysOnTop(false);
    if (!(windowState() & Qt::WindowMaximized))
        move(screenOrigin());
    showFullControls(true);

    const FullLayout layout = layoutFor(size());
    const bool room = roomScale() > 1;
    applyZoom(layout.zoom);
    const QSize bannerSize(scaled(586), scaled(123));
    QSize shown = bannerSize;
    if (!room) {
        // The design's display, as it always was.
        banner->setGeometry(QRect(QPoint(banner->x(), scaled(40)), bannerSize));
        agendaView->resize(scaled(878), scaled(281));
    } else {
        shown = bannerSize * (double(layout.bannerHeight) / bannerSize.height());
        banner->setVisible(layout.bannerHeight > 0);
        banner->setGeometry(QRect(QPoint(banner->x(), layout.bannerTop), shown));
        agendaView->resize(scaled(878), layout.visibleRows * layout.rowHeight + 1);
    }
    // The picture drawn for the size it is shown at.
    if (shown != m_bannerPixmapSize && !shown.isEmpty()) {
        m_bannerPixmapSize = shown;
        banner->setPixmap(QIcon(Translations::localized(QStringLiteral(":/art/banner-agenda.svg")))
                              .pixmap(shown));
    }
    agendaView->verticalHeader()->setDefaultSectionSize(layout.rowHeight);
    // Column 0 is 17 design pixels wider when the grid needs no scroll bar, so
    // the headings move right with columns 1 to 4.
    const bool scrolls = itemCount > layout.visibleRows;
    agendaView->setColumnWidth(0, scaled(scrolls ? 380 : 397));
    for (int c = 1; c < 5; ++c)
        agendaView->setColumnWidth(c, scaled(120));

    const int CW = width();
    const int CH = height();
    const int gridW = agendaView->width();
    const int gridH = agendaView->height();
    const int bannerBottom = banner->isVisible() ? banner->y() + banner->height() : banner->y();
    const int left = (CW - gridW) / 2;
    const int T = (CH - scaled(50) - bannerBottom - scaled(10) - gridH) / 2;
    const int top = bannerBottom + scaled(10) + T + scaled(20);
    agendaView->move(left, top);
    banner->move(left - scaled(4), banner->y());

    const int buttonTop = CH - scaled(50);
    stopButton->move(left + gridW - stopButton->width(), buttonTop);
    pauseButton->move(stopButton->x() - pauseButton->width() - scaled(30), buttonTop);
    placePausedMarker(QPoint(pauseButton->x() - scaled(30), buttonTop), pauseButton->height(),
                      true);

    agendaHeading->move(left, top - scaled(36));
    const int headingTop =
        agendaHeading->y() + agendaHeading->height() - actualCostHeading->height();
    const int O = scrolls ? 0 : scaled(17);
    budgetTimeHeading->move(left + scaled(396) + O, headingTop);
    actualTimeHeading->move(left + scaled(522) + O, headingTop);
    budgetCostHeading->move(left + scaled(638) + O, headingTop);
    actualCostHeading->move(left + scaled(762) + O, headingTop);

    const int iconTop = top - scaled(72);
    budgetClock->move(left + scaled(424) + O, iconTop);
    actualClock->move(left + scaled(544) + O, iconTop);
    budgetCurrency->move(left + scaled(672) + O, iconTop);
    actualCurrency->move(left + scaled(794) + O, iconTop);

    totalCaption->move(left, top + gridH + scaled(7));
    const int totalsTop = totalCaption->y() + totalCaption->height() - budgetTimeTotal->height();
    budgetTimeTotal->move(left + scaled(382) + O, totalsTop);
    actualTimeTotal->move(left + scaled(502) + O, totalsTop);
    budgetCostTotal->move(left + scaled(624) + O, totalsTop);
    actualCostTotal->move(left + scaled(742) + O, totalsTop);
    update();
}

void AgendaMeterWindow::arrangeCompact()
{
    setStaysOnTop(true);
    // A translation can make "Cost:" the longer caption: both captions end
    // where the figures begin.
    const int caption = std::max(compactTimeCaption->width(), compactCostCaption->width());
    const QSize outer(caption + compactTimeValue->width() + 52,
                      (compactTimeCaption->height() + compactCostCaption->height()) * 24 / 10);
    placeFrame(screenOrigin() + QPoint(50, 50), outer);
    showFullControls(false);

    compactTimeCaption->move(20 + caption - compactTimeCaption->width(), 16);
    const int costTop = compactTimeCaption->y() + compactTimeCaption->height() * 3 / 2;
    compactCostCaption->move(20 + caption - compactCostCaption->width(), costTop);
    compactTimeValue->move(20 + caption + 5, compactTimeCaption->y());
    compactCostValue->move(compactTimeValue->x(), costTop);
    placePausedMarker(compactTimeValue->geometry().topRight() + QPoint(10, 0),
                      compactTimeValue->height());
    fitLabels();
    raise();
}

void AgendaMeterWindow::fitLabels()
{
    if (displayMode != 1)
        return;
    fitCompact(compactTimeValue, compactCostValue);
}

void AgendaMeterWindow::paintRule()
{
    QPainter p(this);
    if (!banner->isVisible())
        return;
    p.setPen(QPen(Colours::navy, 1, Qt::DotLine));
    const int y = banner->y() + banner->height() + 10;
    p.drawLine(banner->x() + 4, y, banner->x() + 4 + agendaView->width(), y);
}

void AgendaMeterWindow::selectRow(int row)
{
    agendaView->selectionModel()->setCurrentIndex(
        agendaRun->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

RunSpan AgendaMeterWindow::runSpan() const
{
    const bool slot = currentItem >= 0 && currentItem < SlotCount;
    return RunSpan::between(intervalStart, m_env.clock->nowMs(),
                            slot ? actualSeconds[currentItem] : 0);
}

void AgendaMeterWindow::bookRun()
{
    if (currentItem < 0 || currentItem >= SlotCount)
        return;
    const RunSpan run = runSpan();
    actualCost[currentItem] = actualCost[currentItem] + run.cost(costPerHour);
    actualSeconds[currentItem] = actualSeconds[currentItem] + run.seconds();
    // The tick that would have shown this may never have come (a machine that
    // slept, a clock set back or forward just before the click): the row and
    // the totals show what was booked, since the close hands the totals' texts
    // to the main window and writes the booked figures.
    showItem(actualSeconds[currentItem], double(actualCost[currentItem]));
    showTotals();
}

void AgendaMeterWindow::showForRun()
{
    // Paused until the window becomes active: a close before that counts nothing.
    m_inMeeting = true;
    setTimerOn(false);
    setRunState(RunState::Paused);
    showMaximizedForRun();
}

void AgendaMeterWindow::beginRun()
{
    disarmActivation();
    // The current cell goes with the selection, so that a click beside every
    // cell leaves the clock on the selected item.
    selectRow(0);
    showBudgetWarnings();
    displayMode = quint8(m_meeting.displayMode());
    arrangeDisplay();
    intervalStart = m_env.clock->nowMs();
    markRunBegan();
    tick();
    setTimerOn(true);
    setRunState(RunState::Running);
    publishFigures();
}

void AgendaMeterWindow::tick()
{
    if (currentItem >= 0 && currentItem < SlotCount) {
        const RunSpan run = runSpan();
        const double runCost = double(run.cost(costPerHour));
        showItem(actualSeconds[currentItem] + run.seconds(),
                 double(actualCost[currentItem] + runCost));
    }
    showTotals();
    rearmTimer();
    if (timerOn())
        publishFigures();
}

LiveFigures AgendaMeterWindow::liveFigures() const
{
    LiveFigures f;
    f.state = running() ? LiveFigures::State::Running : LiveFigures::State::Paused;
    f.seconds = m_shownSeconds;
    f.cost = m_shownCost;
    f.timeText = actualTimeTotal->text();
    const CostFormat format = m_meeting.costFormat();
    // The program's one form of money, as the meeting's totals and the
    // item's cost show it.
    if (format.shown())
        f.costText = format.costText(m_shownCost);
    if (currentItem >= 0 && currentItem < itemCount) {
        const AgendaRunModel::Item item = agendaRun->item(currentItem);
        const qint64 seconds = agendaRun->shownSeconds(currentItem);
        f.itemNumber = currentItem + 1;
        f.itemCount = itemCount;
        f.itemTitle = item.title;
        f.itemBudgetText = CostFormat::budgetText(item.budgetMinutes);
        f.itemTimeText = CostFormat::durationText(int(std::min<qint64>(seconds, INT_MAX)));
        if (format.shown())
            f.itemCostText = format.costText(item.actualCost);
        if (warningsOn()) {
            const BudgetWarning::Level level = BudgetWarning::level(seconds, item.budgetMinutes);
            f.warning = level == BudgetWarning::Level::Over   ? LiveFigures::Warning::Over
                        : level == BudgetWarning::Level::Near ? LiveFigures::Warning::Near
                                                              : LiveFigures::Warning::None;
        }
    }
    return f;
}

void AgendaMeterWindow::showItem(int seconds, double cost)
{
    if (currentItem < 0 || currentItem >= agendaRun->rowCount())
        return;
    agendaRun->setActualTime(currentItem, seconds);
    agendaRun->showWarning(currentItem, seconds, warningsOn());
    if (m_meeting.costFormat().shown())
        agendaRun->setActualCost(currentItem, cost);
}

void AgendaMeterWindow::showTotals()
{
    // The totals add what the cells show.
    const qint64 totalSeconds = agendaRun->totalShownSeconds();
    const double totalCost = agendaRun->totalShownCost();
    m_shownSeconds = totalSeconds;
    m_shownCost = totalCost;
    actualTimeTotal->setText(
        CostFormat::durationText(int(std::clamp<qint64>(totalSeconds, INT_MIN + 1, INT_MAX))));
    compactTimeValue->setText(actualTimeTotal->text());
    compactTimeValue->adjustSize();
    if (const CostFormat format = m_meeting.costFormat(); format.shown()) {
        actualCostTotal->setText(format.currency() + format.number(totalCost));
        compactCostValue->setText(actualCostTotal->text());
        compactCostValue->adjustSize();
    }
    const qint64 current = agendaRun->shownSeconds(currentItem);
    const BudgetWarning::Level level =
        BudgetWarning::level(current, agendaRun->item(currentItem).budgetMinutes);
    warning.showTotal(actualTimeTotal, actualCostTotal, compactTimeValue, totalSeconds, level,
                      warningsOn());
    // A screen reader hears when the item being timed nears or passes its budget.
    if (warningsOn() && level != m_announcedLevel && isVisible()) {
        m_announcedLevel = level;
        const QString title = agendaRun->item(currentItem).title;
        if (level == BudgetWarning::Level::Near)
            announce(tr("%1 is near its budget").arg(title));
        else if (level == BudgetWarning::Level::Over)
            announce(tr("%1 is over its budget").arg(title));
    }
    fitLabels();
}

void AgendaMeterWindow::togglePause()
{
    if (running()) {
        setTimerOn(false);
        setRunState(RunState::Paused);
        bookRun();
    } else if (currentItem >= itemCount) {
        m_env.prompts->informationWithoutIcon(
            tr("Please click on a row which is not empty to start running the timer."));
    } else {
        intervalStart = m_env.clock->nowMs();
        setTimerOn(true);
        setRunState(RunState::Running);
    }
    fitLabels(); // the compact display widens for the marker
    publishFigures();
}

bool AgendaMeterWindow::meterKey(const QKeyEvent* key)
{
    if (key->modifiers() & ~Qt::KeypadModifier)
        return MeterWindow::meterKey(key);
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_PageUp:
        step = -1;
        break;
    case Qt::Key_Down:
    case Qt::Key_PageDown:
        step = 1;
        break;
    default:
        return MeterWindow::meterKey(key);
    }
    // As a click on the row above or below; at the first or last item the
    // clock stays where it is.
    const int row = currentItem + step;
    if (row >= 0 && row < itemCount)
        m_env.run([this, row] { rowClicked(row); });
    return true;
}

void AgendaMeterWindow::announceItem()
{
    if (currentItem < 0 || currentItem >= itemCount)
        return;
    const AgendaRunModel::Item item = agendaRun->item(currentItem);
    announce(tr("Item %1 of %2: %3").arg(currentItem + 1).arg(itemCount).arg(item.title));
}

void AgendaMeterWindow::rowClicked(int row)
{
    // The empty rows that fill the table to seven rows keep the clock where it is.
    if (row < 0 || row >= itemCount)
        row = currentItem;
    selectRow(row);
    if (running())
        bookRun();
    const bool moved = currentItem != row;
    currentItem = row;
    if (moved) {
        m_announcedLevel = BudgetWarning::Level::None;
        announceItem();
    }
    intervalStart = m_env.clock->nowMs();
    setTimerOn(true);
    setRunState(RunState::Running);
    publishFigures();
}

void AgendaMeterWindow::finishRun()
{
    if (!m_inMeeting) {
        hide();
        return;
    }
    m_inMeeting = false;
    disarmActivation();
    setTimerOn(false);
    if (running())
        bookRun();

    RunResult result;
    result.agenda = true;
    // Items carried from a file may add up to more seconds than the total can
    // hold: it stops at the largest count rather than wrapping round.
    qint64 totalSeconds = 0;
    long double totalCost = 0;
    for (int i = 0; i < itemCount && i < SlotCount; ++i) {
        result.items.append({actualSeconds[i], double(actualCost[i])});
        totalSeconds += actualSeconds[i];
        totalCost += actualCost[i];
    }
    result.elapsedSeconds = int(std::clamp<qint64>(totalSeconds, INT_MIN, INT_MAX));
    result.elapsedCost = double(totalCost);
    result.displayMode = displayMode;
    result.history = historyRun();
    emit finished(result);
    hide();
}

// ---- The run's entry in the meeting history ---------------------------------

void AgendaMeterWindow::markRunBegan()
{
    runBegan = intervalStart;
    countedSeconds = 0;
    countedCost = 0;
    for (int i = 0; i < itemCount && i < SlotCount; ++i) {
        countedSeconds += actualSeconds[size_t(i)];
        countedCost += actualCost[size_t(i)];
    }
}

HistoryRun AgendaMeterWindow::historyRun()
{
    HistoryRun run;
    if (runBegan == 0)
        return run; // closed before its run began: nothing was counted
    run.startMs = runBegan;
    run.endMs = m_env.clock->nowMs();
    run.agenda = true;
    run.costPerHour = double(costPerHour);
    qint64 seconds = 0;
    long double cost = 0;
    for (int i = 0; i < itemCount && i < SlotCount; ++i) {
        HistoryItem item;
        item.title = agendaRun->item(i).title;
        item.budgetMinutes = agendaRun->item(i).budgetMinutes;
        item.budgetCost = double(item.budgetMinutes * costPerHour / 60);
        item.actualSeconds = actualSeconds[size_t(i)];
        item.actualCost = double(actualCost[size_t(i)]);
        run.items.append(item);
        seconds += actualSeconds[size_t(i)];
        cost += actualCost[size_t(i)];
    }
    run.elapsedSeconds = seconds - countedSeconds;
    run.cost = double(cost - countedCost);
    runBegan = 0;
    return run;
}
