#include "meter/SimpleMeterWindow.h"

#include "settings/Translations.h"
#include "meeting/LiveFigures.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "platform/Colours.h"
#include "platform/Fonts.h"

#include <QCloseEvent>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>

#include <climits>

namespace
{

constexpr QSize kBannerSize(732, 154);
constexpr int kFullPoints = 72;
constexpr int kCompactPoints = 18;
// The full display shrinks its type until the cost fits; a maximized window
// fits long before this, it only bounds the loop on an absurdly small screen.
constexpr int kMinPoints = 8;
// The smallest type the full display shrinks to for a low screen.
constexpr int kMinLegiblePoints = 14;

QLabel* meterLabel(QWidget* parent, const QString& text, const QColor& colour, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->setAlignment(Qt::AlignCenter);
    l->setFont(Fonts::sansPoints(kFullPoints));
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, colour);
    l->setPalette(p);
    l->move(x, y);
    return l; // sized by arrangeDisplay, which sets the display's type size
}

} // namespace

SimpleMeterWindow::SimpleMeterWindow(Meeting& meeting, const AppEnv& env)
    : MeterWindow(meeting, env)
{
    resize(866, 669);

    // Each caption before its value: a screen reader reads them in this order.
    timeCaption = named(meterLabel(this, tr("Time:"), Colours::navy, 40, 272), "timeCaption");
    timeValue =
        named(meterLabel(this, QStringLiteral("00:00:00"), Colours::navy, 296, 272), "timeValue");
    costCaption = named(meterLabel(this, tr("Cost:"), Colours::navy, 56, 464), "costCaption");
    costValue = named(meterLabel(this, QStringLiteral("0.00 $"), Qt::red, 296, 464), "costValue");
    timeCaption->setBuddy(timeValue);
    costCaption->setBuddy(costValue);
    banner = named(new QLabel(this), "banner");
    banner->setScaledContents(true);
    banner->setGeometry(QRect(QPoint(53, 16), kBannerSize));
    banner->setPixmap(
        QIcon(Translations::localized(QStringLiteral(":/art/banner.svg"))).pixmap(kBannerSize));
    pauseButton = named(makeRunButton(QString(), QRect(224, 192, 75, 22)), "pauseButton");
    setRunState(RunState::Running);
    stopButton = named(makeRunButton(tr("Stop"), QRect(304, 192, 75, 22)), "stopButton");
    addPausedMarker();

    closeOnKeysEverywhere();

    connect(pauseButton, &QToolButton::clicked, this, &SimpleMeterWindow::togglePause);
    connect(stopButton, &QToolButton::clicked, this, &SimpleMeterWindow::stop);
    // The full display is a maximized window, and maximizing
    // arranges it: Start shows it so.
}

SimpleMeterWindow::~SimpleMeterWindow() = default;

// ---- Window-system events ---------------------------------------------------

void SimpleMeterWindow::closeEvent(QCloseEvent* e)
{
    // Stop, a key and the close box all arrive here; a hidden meter has already
    // handed its totals back and must not do it again.
    if (isVisible() && !m_closing) {
        m_closing = true;
        finishRun();
        m_closing = false;
    }
    e->accept();
}

void SimpleMeterWindow::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The window system tells the new state before it gives the window its
    // new size: the full display is laid out again on the size it really got.
    // The compact display sets its own size and must keep it.
    if (m_display == MeterDisplay::Full)
        arrangeDisplay();
}

// ---- Handlers ---------------------------------------------------------------

void SimpleMeterWindow::beginRun()
{
    disarmActivation();
    m_clock.begin();
    m_display = m_meeting.displayMode();
    arrangeDisplay();
    setRunState(RunState::Running);
    setTimerOn(true);
    publishFigures();
}

void SimpleMeterWindow::startRun(long double perHour)
{
    Meeting::requireCountable(perHour, m_meeting.elapsedCost(), INT_MAX / 3600.0L);
    m_clock.startSimple(m_meeting.elapsedSeconds(), m_meeting.elapsedCost(), perHour);
    startSpeakers();
    m_meeting.setDisplayMode(MeterDisplay::Full);
    showMaximizedForRun();
    m_meeting.setSimpleTimerUsed(true);
}

void SimpleMeterWindow::showFigures(const ClockFigures& figures)
{
    showSpeakers(figures);
    // The figures of a run that has not begun are the meeting's: the meter
    // shows its run's from its first tick.
    if (figures.state == ClockFigures::State::Ready)
        return;
    timeValue->setText(CostFormat::durationText(int(figures.seconds)));
    timeValue->adjustSize();
    if (const CostFormat format = m_meeting.costFormat(); format.shown()) {
        costValue->setText(format.costText(figures.cost));
        costValue->adjustSize();
    }
    fitLabels();
}

void SimpleMeterWindow::togglePause()
{
    if (running())
        pauseRun();
    else
        resumeRun();
    fitLabels(); // the compact display widens for the marker
    publishFigures();
}

void SimpleMeterWindow::finishRun()
{
    setTimerOn(false);
    // A meter closed before its run began (the window was never activated)
    // counted nothing: the totals go back as Start found them.
    settleSpeakerNames();
    const RunResult result = m_clock.finish(m_display);
    disarmActivation();
    emit finished(result);
    hide();
}

void SimpleMeterWindow::paintRule()
{
    QPainter p(this);
    QPen pen(Colours::navy, 1, Qt::DotLine);
    p.setPen(pen);
    const int y = banner->y() + banner->height() + 10;
    p.drawLine(banner->x() - 10, y, banner->x() + banner->width() + 10, y);
}

// ---- Layout ----------------------------------------------------------------

void SimpleMeterWindow::setLabelPoints(int points)
{
    for (QLabel* l : {timeCaption, costCaption, timeValue, costValue}) {
        l->setFont(Fonts::sansPoints(points));
        l->adjustSize();
    }
}

void SimpleMeterWindow::placeButtons(double zoom)
{
    const int buttonTop = height() - stripHeight() - int(50 * zoom);
    const QSize size(int(75 * zoom), int(22 * zoom));
    sizeButtons(size, zoom);
    pauseButton->show();
    stopButton->show();
    const int W = frameGeometry().width();
    stopButton->move(W - stopButton->width() - int(50 * zoom), buttonTop);
    pauseButton->move(stopButton->x() - pauseButton->width() - int(30 * zoom), buttonTop);
    placePausedMarker(QPoint(pauseButton->x() - int(30 * zoom), buttonTop), size.height(), true);
}

void SimpleMeterWindow::arrangeForRoom()
{
    const double zoom = roomScale();
    const int W = width();
    const int CH = height() - placeSpeakerStrip(zoom);
    banner->resize(kBannerSize);
    banner->move((W - banner->width()) / 2, CH * 16 / 768);
    const int imageBottom = banner->y() + banner->height();
    placeButtons(zoom);

    // The largest type whose two lines and the space between them fit
    // between the banner's rule and the buttons; the width fit below makes
    // it smaller where a long cost needs it.
    const int top = imageBottom + int(10 * zoom);
    const int room = pauseButton->y() - int(10 * zoom) - top;
    setLabelPoints(kFullPoints);
    int points = std::max(kFullPoints, kFullPoints * room / (3 * timeCaption->height()));
    setLabelPoints(points);
    while (points > kFullPoints && 3 * timeCaption->height() > room)
        setLabelPoints(--points);
    const int lineHeight = timeCaption->height();
    timeCaption->move(timeCaption->x(), top + (room - 3 * lineHeight) / 2 + lineHeight / 4);
    timeValue->move(timeValue->x(), timeCaption->y());
    costCaption->move(costCaption->x(), timeCaption->y() + int(1.5 * lineHeight));
    costValue->move(costValue->x(), costCaption->y());
    fitLabels();
}

void SimpleMeterWindow::arrangeDisplay()
{
    if (m_display == MeterDisplay::Full && roomScale() > 1) {
        setStaysOnTop(false);
        banner->show();
        arrangeForRoom();
    } else if (m_display == MeterDisplay::Full) {
        setStaysOnTop(false);
        if (!(windowState() & Qt::WindowMaximized))
            move(screenOrigin());
        banner->show();
        setLabelPoints(kFullPoints);

        const int strip = placeSpeakerStrip(1);
        const int W = frameGeometry().width();
        const int H = frameGeometry().height() - strip;
        const int CH = height() - strip;
        // On a screen narrower than the banner (a small laptop at 150 % or
        // 200 %) the banner shrinks to the window's width.
        banner->resize(W - 40 < kBannerSize.width()
                           ? kBannerSize * (double(std::max(W - 40, 1)) / kBannerSize.width())
                           : kBannerSize);
        banner->move((W - banner->width()) / 2, CH * 16 / 768);
        const int imageBottom = banner->y() + banner->height();
        // The two lines and the space between them fit between the banner
        // and the buttons: on a low screen the type gets smaller.
        for (int points = kFullPoints - 2;
             points >= kMinLegiblePoints && imageBottom + 3 * timeCaption->height() > CH - 50;
             points -= 2)
            setLabelPoints(points);
        timeCaption->move(timeCaption->x(),
                          (H - banner->y() - banner->height() - 3 * timeCaption->height()) / 2 +
                              imageBottom);
        timeValue->move(timeValue->x(), timeCaption->y());
        costCaption->move(costCaption->x(), timeCaption->y() + int(1.5 * timeCaption->height()));
        costValue->move(costValue->x(), costCaption->y());

        placeButtons(1);
        fitLabels();
    } else if (m_display == MeterDisplay::Compact) {
        banner->hide();
        setLabelPoints(kCompactPoints);
        setStaysOnTop(true);

        // A translation can make "Cost:" the longer caption: both captions end
        // where the figures begin.
        const int caption = std::max(timeCaption->width(), costCaption->width());
        const QSize outer(caption + timeValue->width() + 52,
                          int((timeCaption->height() + costCaption->height()) * 2.4) +
                              compactSpeakerHeight(timeCaption->height()));
        placeFrame(screenOrigin() + QPoint(50, 50), outer);

        timeCaption->move(20 + caption - timeCaption->width(), 16);
        timeValue->move(timeCaption->x() + timeCaption->width() + 5, timeCaption->y());
        costCaption->move(timeCaption->x() + timeCaption->width() - costCaption->width(),
                          timeCaption->y() + int(1.5 * timeCaption->height()));
        costValue->move(timeValue->x(), costCaption->y());
        placeCompactSpeaker(
            QPoint(costCaption->x(), costCaption->y() + int(1.5 * costCaption->height())),
            Fonts::sansPoints(kCompactPoints));

        pauseButton->hide();
        stopButton->hide();
        placePausedMarker(timeValue->geometry().topRight() + QPoint(10, 0), timeValue->height());
        fitLabels();
        raise();
    }
}

void SimpleMeterWindow::fitLabels()
{
    if (m_display == MeterDisplay::Compact) {
        fitCompact(timeValue, costValue);
        return;
    }
    const int W = frameGeometry().width();
    for (;;) {
        // As in the compact display, the longer caption sets the column.
        const int caption = std::max(timeCaption->width(), costCaption->width());
        const int m = costCaption->width() > timeCaption->width()
                          ? caption + std::max(timeValue->width(), costValue->width()) + 20
                          : std::max(timeCaption->width() + timeValue->width(),
                                     costCaption->width() + costValue->width()) +
                                20;
        timeCaption->move((W - m) / 2 + caption - timeCaption->width(), timeCaption->y());
        costCaption->move(timeCaption->x() + timeCaption->width() - costCaption->width(),
                          costCaption->y());
        timeValue->move(timeCaption->x() + timeCaption->width() + 20, timeValue->y());
        costValue->move(timeValue->x(), costValue->y());
        // Both figures: in a narrow window (a desktop's tile) the time may be
        // the wider one.
        if (costValue->x() + std::max(costValue->width(), timeValue->width()) <= W - 20)
            break;
        const int smaller = timeCaption->font().pointSize() - 2;
        if (smaller < kMinPoints)
            break;
        setLabelPoints(smaller);
    }
}
