#include "agenda/AgendaMeterWindow.h"

#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaRunView.h"
#include "meeting/LiveFigures.h"
#include "meeting/Meeting.h"
#include "meeting/Projection.h"
#include "meeting/RunResult.h"
#include "platform/Clock.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"
#include "settings/Translations.h"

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
#include <cmath>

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
    banner = named(picture(Translations::localized(QStringLiteral(":/art/banner-agenda.svg")),
                           m_bannerPixmapSize, 53, 40),
                   "banner");
    pauseButton =
        named(makeRunButton(QString(), QRect(scaled(224), scaled(192), scaled(75), scaled(22))),
              "pauseButton");
    setRunState(RunState::Running);
    stopButton =
        named(makeRunButton(tr("Stop"), QRect(scaled(304), scaled(192), scaled(75), scaled(22))),
              "stopButton");
    agendaHeading = named(label(tr("Agenda"), Colours::navy, 29, true, 40, 264), "agendaHeading");
    actualCostHeading =
        named(label(tr("Actual"), Qt::red, 24, true, 800, 264), "actualCostHeading");
    budgetCostHeading =
        named(label(tr("Budget"), Colours::navy, 24, true, 676, 264), "budgetCostHeading");
    budgetCurrency =
        named(label(QStringLiteral("$"), Colours::navy, 24, true, 710, 222), "budgetCurrency");
    actualTimeHeading =
        named(label(tr("Actual"), Qt::red, 24, true, 560, 264), "actualTimeHeading");
    budgetTimeHeading =
        named(label(tr("Budget"), Colours::navy, 24, true, 434, 264), "budgetTimeHeading");
    actualCurrency =
        named(label(QStringLiteral("$"), Qt::red, 24, true, 832, 232), "actualCurrency");
    const QSize iconSize(scaled(32), scaled(32));
    budgetClock =
        named(picture(QStringLiteral(":/art/clock-navy.svg"), iconSize, 464, 224), "budgetClock");
    actualClock =
        named(picture(QStringLiteral(":/art/clock-red.svg"), iconSize, 584, 224), "actualClock");
    totalCaption = named(label(tr("Total"), Colours::navy, 24, true, 40, 592), "totalCaption");
    budgetTimeTotal = named(fixedLabel(tr("Total"), Colours::navy, 422, 600), "budgetTimeTotal");
    budgetCostTotal = named(fixedLabel(tr("Total"), Colours::navy, 664, 600), "budgetCostTotal");
    actualTimeTotal = named(fixedLabel(QString(), Qt::red, 542, 600), "actualTimeTotal");
    actualCostTotal = named(fixedLabel(QString(), Qt::red, 782, 600), "actualCostTotal");
    compactTimeCaption =
        named(label(tr("Time:"), Colours::navy, 24, false, 664, 16), "compactTimeCaption");
    compactTimeValue = named(label(QStringLiteral("00:00:00"), Colours::navy, 24, false, 744, 16),
                             "compactTimeValue");
    compactCostCaption =
        named(label(tr("Cost:"), Colours::navy, 24, false, 664, 56), "compactCostCaption");
    compactCostValue =
        named(label(QStringLiteral("0.00 $"), Qt::red, 24, false, 752, 56), "compactCostValue");
    projectionValue = named(label(QString(), Colours::navy, 19, true, 40, 604), "projectionValue");
    projectionValue->setAccessibleName(tr("Projected end"));
    projectionValue->setMargin(scaled(2));
    const QList<QLabel*> compact{compactTimeCaption, compactTimeValue, compactCostCaption,
                                 compactCostValue};
    for (QLabel* l : compact)
        l->hide();
    // The compact display keeps the design's measures on every screen.
    m_zoomedLabels.removeIf([&](const ZoomedLabel& z) { return compact.contains(z.label); });
    compactTimeCaption->setBuddy(compactTimeValue);
    compactCostCaption->setBuddy(compactCostValue);

    agendaRun = named(new AgendaRunModel(this), "agendaRun");
    agendaView = named(new QTableView(this), "agendaView");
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
    // The full display is a maximized window, and maximizing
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
    if (m_display == MeterDisplay::Full && !m_arranging)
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
    projectionValue->setVisible(full && m_clock.projection());
    for (QWidget* w : std::initializer_list<QWidget*>{compactTimeCaption, compactCostCaption,
                                                      compactTimeValue, compactCostValue})
        w->setVisible(!full);
}

void AgendaMeterWindow::arrangeDisplay()
{
    if (m_arranging)
        return;
    m_arranging = true;
    if (m_display == MeterDisplay::Full)
        arrangeFull();
    else
        arrangeCompact();
    m_arranging = false;
}

AgendaMeterWindow::FullLayout AgendaMeterWindow::layoutFor(const QSize& client, bool fit) const
{
    FullLayout l;
    const double s = scaleFactor;
    l.rowHeight = int(NumberFormat::roundHalfEven(40.0L * s));
    if (roomScale(client) <= 1 && !fit)
        return l; // the design's display: seven rows, the rest scrolls
    // Design pixels of the display besides the banner and the rows: the
    // rule's gap, the headings and the totals round the grid, the buttons.
    constexpr int kAround = 180;
    constexpr int kBanner = 40 + 123; // its top margin and its height
    const int rows = std::max(m_clock.itemCount(), int(AgendaRunModel::PaddedRows));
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

    // The speaker strip takes the bottom of the window; the grid fits above it.
    const int strip = placeSpeakerStrip(std::max(roomScale(), 1.0));
    const FullLayout layout = layoutFor(size() - QSize(0, strip), strip > 0);
    const bool room = roomScale() > 1 || strip > 0;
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
    const bool scrolls = m_clock.itemCount() > layout.visibleRows;
    agendaView->setColumnWidth(0, scaled(scrolls ? 380 : 397));
    for (int c = 1; c < 5; ++c)
        agendaView->setColumnWidth(c, scaled(120));

    const int CW = width();
    const int CH = height() - strip;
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
    projectionValue->move(left,
                          buttonTop + (pauseButton->height() - projectionValue->height()) / 2);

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
                      (compactTimeCaption->height() + compactCostCaption->height()) * 24 / 10 +
                          compactSpeakerHeight(compactTimeCaption->height()));
    placeFrame(screenOrigin() + QPoint(50, 50), outer);
    showFullControls(false);

    compactTimeCaption->move(20 + caption - compactTimeCaption->width(), 16);
    const int costTop = compactTimeCaption->y() + compactTimeCaption->height() * 3 / 2;
    compactCostCaption->move(20 + caption - compactCostCaption->width(), costTop);
    compactTimeValue->move(20 + caption + 5, compactTimeCaption->y());
    compactCostValue->move(compactTimeValue->x(), costTop);
    placeCompactSpeaker(QPoint(compactCostCaption->x(), costTop + compactTimeCaption->height() * 3 / 2),
                        compactCostCaption->font());
    placePausedMarker(compactTimeValue->geometry().topRight() + QPoint(10, 0),
                      compactTimeValue->height());
    fitLabels();
    raise();
}

void AgendaMeterWindow::fitLabels()
{
    if (m_display != MeterDisplay::Compact)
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

void AgendaMeterWindow::showForRun()
{
    // Paused until the window becomes active: a close before that counts nothing.
    m_inMeeting = true;
    setTimerOn(false);
    setRunState(RunState::Paused);
    showMaximizedForRun();
}

bool AgendaMeterWindow::startRun(long double perHour)
{
    Prompts& prompts = *m_env.prompts;
    const CostFormat format = m_meeting.costFormat();
    const QString& currency = format.currency();
    budgetCurrency->setText(currency);
    budgetCurrency->adjustSize();
    actualCurrency->setText(currency);
    actualCurrency->adjustSize();

    // The item rows in the order of the agenda; the grid is filled, and the
    // question about the simple timer asked, once the agenda grid shows the
    // table again.
    const QVector<Agenda::Item> items = m_meeting.agenda().items();
    const int count = int(items.size());
    if (count < 1) {
        prompts.warning(tr("There are no Agenda items.\r\rPlease enter at least one "
                           "agenda item before starting the timer."));
        return false;
    }
    // The meter has one slot per item; an item it could not time would lose
    // its figures at the write-back.
    if (count > AgendaMeterWindow::SlotCount) {
        prompts.warning(tr("The agenda has %1 items. The meter can time at most %2 "
                           "items.\r\rPlease shorten the agenda before starting the timer.")
                            .arg(count)
                            .arg(AgendaMeterWindow::SlotCount));
        return false;
    }
    // The run's costs must stay numbers: refused here, before the meter shows.
    {
        qint64 budget = 0;
        long double carried = std::fabs(m_meeting.elapsedCost());
        for (const Agenda::Item& a : items) {
            if (a.minutes.isValid())
                budget += a.minutes.toInt();
            carried += std::fabs(a.actualCost);
        }
        Meeting::requireCountable(perHour, carried,
                                  std::max(count * (INT_MAX / 3600.0L), std::fabs(budget / 60.0L)));
    }

    // The table is padded to seven rows; with more items it needs its scroll
    // bar, which takes its width from the item column.
    agendaView->setColumnWidth(0, scaled(count < 8 ? 397 : 380));
    QVector<AgendaRunModel::Item> rows(count);
    QVector<MeetingClock::Item> timed(count);

    qint64 budgetMinutes = 0;
    for (int i = 0; i < count; ++i) {
        const Agenda::Item& a = items[i];
        rows[i].title = a.title.isValid() ? a.title.toString() : QString();
        if (a.minutes.isValid()) {
            rows[i].budgetMinutes = a.minutes.toInt();
            budgetMinutes = budgetMinutes + a.minutes.toInt();
        }
        timed[i].title = rows[i].title;
        timed[i].budgetMinutes = rows[i].budgetMinutes;
        timed[i].cost = a.actualCost;
        timed[i].seconds = a.actualSeconds;
        if (i == 0 && m_meeting.simpleTimerUsed() && m_meeting.elapsedSeconds() > 0) {
            const QString question =
                tr("You already have %1 on the simple timer.\r\rWould you like to add "
                   "this to the first agenda item?")
                    .arg(CostFormat::durationText(m_meeting.elapsedSeconds()));
            if (prompts.confirmYesNo(question)) {
                timed[0].cost = static_cast<long double>(a.actualCost) + m_meeting.elapsedCost();
                // Figures from files may together exceed what a count holds.
                timed[0].seconds = int(std::clamp<qint64>(
                    qint64(a.actualSeconds) + m_meeting.elapsedSeconds(), INT_MIN, INT_MAX));
            }
        }
        // The table's own figure: after an accepted offer the first tick shows the sum.
        rows[i].actualSeconds = a.actualSeconds;
    }

    budgetTimeTotal->setText(CostFormat::budgetText(budgetMinutes));

    for (int r = 0; r < count; ++r) {
        if (budgetMinutes > 0)
            rows[r].budgetCost = rows[r].budgetMinutes * perHour / 60;
        rows[r].actualCost = double(timed[r].cost);
    }
    agendaRun->setItems(rows, m_meeting.decimals());
    budgetCostTotal->setText(currency + NumberFormat::formatWhole(budgetMinutes * perHour / 60));

    m_clock.setPlannedMinutes(m_meeting.hasPlan() ? m_meeting.plan().minutes : 0);
    m_clock.startAgenda(timed, perHour, m_meeting.decimals());
    startSpeakers();
    m_shownItem = -1;
    m_meeting.setDisplayMode(MeterDisplay::Full);
    m_display = MeterDisplay::Full;
    showForRun();
    m_meeting.setSimpleTimerUsed(false);
    return true;
}

void AgendaMeterWindow::showBudgetWarnings()
{
    const int items = m_clock.itemCount();
    for (int r = 0; r < agendaRun->rowCount(); ++r) {
        const qint64 seconds = r < items ? m_clock.item(r).seconds : 0;
        agendaRun->showWarning(r, seconds, warningsOn() && r < items);
    }
}

void AgendaMeterWindow::beginRun()
{
    disarmActivation();
    // The current cell goes with the selection, so that a click beside every
    // cell leaves the clock on the selected item.
    selectRow(0);
    showBudgetWarnings();
    m_display = m_meeting.displayMode();
    arrangeDisplay();
    m_clock.begin();
    setTimerOn(true);
    setRunState(RunState::Running);
    publishFigures();
}

void AgendaMeterWindow::showFigures(const ClockFigures& figures)
{
    showSpeakers(figures);
    // Until the run begins the table shows the agenda's own figures.
    if (figures.state == ClockFigures::State::Ready)
        return;
    // The item the clock left shows what was booked for it: the tick that
    // would have shown that may never have come (a machine that slept, a
    // clock set back or forward just before the click).
    if (m_shownItem != figures.item && m_shownItem >= 0 && m_shownItem < m_clock.itemCount()) {
        const MeetingClock::Item& left = m_clock.item(m_shownItem);
        showItem(m_shownItem, left.seconds, double(left.cost));
    }
    m_shownItem = figures.item;
    showItem(figures.item, figures.itemSeconds, figures.itemCost);
    showTotals(figures);
    showProjection(figures);
}

void AgendaMeterWindow::setProjectedEnd(bool on)
{
    m_clock.setProjection(on);
    projectionValue->setVisible(on && m_display == MeterDisplay::Full);
}

void AgendaMeterWindow::showProjection(const ClockFigures& figures)
{
    QString text;
    if (figures.projected) {
        const QString end = Projection::endText(figures.projectedEndMs);
        const CostFormat format = m_meeting.costFormat();
        const QString cost = format.shown() ? format.currency() + format.number(figures.projectedCost) : QString();
        if (figures.plannedEndMs != 0) {
            const QString planned = Projection::endText(figures.plannedEndMs);
            text = cost.isEmpty() ? tr("Ends at %1 (planned %2)").arg(end, planned)
                                  : tr("Ends at %1 (planned %2) \u00b7 %3").arg(end, planned, cost);
        } else {
            text = cost.isEmpty() ? tr("Ends at %1").arg(end)
                                  : tr("Ends at %1 \u00b7 %2").arg(end, cost);
        }
    }
    if (projectionValue->text() != text) {
        projectionValue->setText(text);
        projectionValue->adjustSize();
        if (m_display == MeterDisplay::Full && pauseButton->isVisible())
            projectionValue->move(projectionValue->x(),
                                  pauseButton->y() +
                                      (pauseButton->height() - projectionValue->height()) / 2);
    }
    warning.showProjection(projectionValue, figures.projectedWarning);
}

void AgendaMeterWindow::showItem(int row, qint64 seconds, double cost)
{
    if (row < 0 || row >= agendaRun->rowCount())
        return;
    agendaRun->setActualTime(row, int(seconds));
    agendaRun->showWarning(row, seconds, warningsOn());
    if (m_meeting.costFormat().shown())
        agendaRun->setActualCost(row, cost);
}

void AgendaMeterWindow::showTotals(const ClockFigures& figures)
{
    actualTimeTotal->setText(
        CostFormat::durationText(int(std::clamp<qint64>(figures.seconds, INT_MIN + 1, INT_MAX))));
    compactTimeValue->setText(actualTimeTotal->text());
    compactTimeValue->adjustSize();
    if (const CostFormat format = m_meeting.costFormat(); format.shown()) {
        actualCostTotal->setText(format.currency() + format.number(figures.cost));
        compactCostValue->setText(actualCostTotal->text());
        compactCostValue->adjustSize();
    }
    warning.showTotal(actualTimeTotal, actualCostTotal, compactTimeValue, figures.totalWarning,
                      figures.itemWarning);
    // A screen reader hears when the item being timed nears or passes its budget.
    const BudgetWarning::Level level = figures.itemWarning;
    if (warningsOn() && !m_switching && level != m_announcedLevel && isVisible() &&
        figures.item >= 0) {
        m_announcedLevel = level;
        const QString title = m_clock.item(figures.item).title;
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
        pauseRun();
    } else if (m_clock.currentItem() >= m_clock.itemCount()) {
        m_env.prompts->informationWithoutIcon(
            tr("Please click on a row which is not empty to start running the timer."));
    } else {
        resumeRun();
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
    const int row = m_clock.currentItem() + step;
    if (row >= 0 && row < m_clock.itemCount())
        m_env.run([this, row] { rowClicked(row); });
    return true;
}

void AgendaMeterWindow::announceItem()
{
    const int current = m_clock.currentItem();
    if (current < 0 || current >= m_clock.itemCount())
        return;
    announce(tr("Item %1 of %2: %3")
                 .arg(current + 1)
                 .arg(m_clock.itemCount())
                 .arg(m_clock.item(current).title));
}

void AgendaMeterWindow::rowClicked(int row)
{
    // The empty rows that fill the table to seven rows keep the clock where it is.
    if (row < 0 || row >= m_clock.itemCount())
        row = m_clock.currentItem();
    selectRow(row);
    const bool moved = m_clock.currentItem() != row;
    m_switching = moved;
    m_clock.switchItem(row);
    m_switching = false;
    if (moved) {
        m_announcedLevel = BudgetWarning::Level::None;
        announceItem();
    }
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
    // The cells and the totals show what is booked before the run is handed back.
    if (m_clock.running())
        m_clock.pause();
    settleSpeakerNames();
    const RunResult result = m_clock.finish(m_display);
    emit finished(result);
    hide();
}
