#include "meter/Unit2.h"

#include "app/Translations.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "platform/Clock.h"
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
    return l; // sized by ArrangeDisplay, which sets the display's type size
}

} // namespace

TDispForm::TDispForm(Meeting& meeting, const AppEnv& env) : MeterWindow(meeting, env)
{
    resize(866, 669);

    // Each caption before its value: a screen reader reads them in this order.
    Label1 = meterLabel(this, tr("Time:"), Colours::navy, 40, 272);
    LabelTime = meterLabel(this, QStringLiteral("00:00:00"), Colours::navy, 296, 272);
    Label2 = meterLabel(this, tr("Cost:"), Colours::navy, 56, 464);
    LabelCost = meterLabel(this, QStringLiteral("0.00 $"), Qt::red, 296, 464);
    Label1->setBuddy(LabelTime);
    Label2->setBuddy(LabelCost);
    Image1 = new QLabel(this);
    Image1->setScaledContents(true);
    Image1->setGeometry(QRect(QPoint(53, 16), kBannerSize));
    Image1->setPixmap(
        QIcon(Translations::localized(QStringLiteral(":/art/banner.svg"))).pixmap(kBannerSize));
    Button1 = speedButton(QString(), QRect(224, 192, 75, 22));
    setRunState(RunState::Running);
    Button2 = speedButton(tr("Stop"), QRect(304, 192, 75, 22));

    closeOnKeysEverywhere();

    connect(Button1, &QToolButton::clicked, this, &TDispForm::Button1Click);
    connect(Button2, &QToolButton::clicked, this, &TDispForm::Button2Click);
    // The full display (DispMode 0) is a maximized window, and maximizing
    // arranges it: Start shows it so.
}

TDispForm::~TDispForm() = default;

// ---- Window-system events ---------------------------------------------------

void TDispForm::closeEvent(QCloseEvent* e)
{
    // Stop, a key and the close box all arrive here; a hidden meter has already
    // handed its totals back and must not do it again.
    if (isVisible() && !m_closing) {
        m_closing = true;
        FormClose();
        m_closing = false;
    }
    e->accept();
}

void TDispForm::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The window system tells the new state before it gives the window its
    // new size: the full display is laid out again on the size it really got.
    // The compact display sets its own size and must keep it.
    if (DispMode == 0)
        ArrangeDisplay();
}

// ---- Handlers ---------------------------------------------------------------

void TDispForm::FormActivate()
{
    disarmActivation();
    StartTime = m_env.clock->nowMs();
    markRunBegan();
    Timer1Timer();
    DispMode = quint8(m_meeting.displayMode());
    ArrangeDisplay();
    setRunState(RunState::Running);
    setTimerOn(true);
}

RunSpan TDispForm::SplitRun() const
{
    return RunSpan::between(StartTime, m_env.clock->nowMs(), BaseSeconds);
}

void TDispForm::startRun(long double costPerHour)
{
    BaseSeconds = m_meeting.elapsedSeconds();
    BaseCost = m_meeting.elapsedCost();
    RateSum = costPerHour;
    Meeting::requireCountable(RateSum, m_meeting.elapsedCost(), INT_MAX / 3600.0L);
    m_meeting.setDisplayMode(0);
    showMaximizedForRun();
    m_meeting.setSimpleTimerUsed(true);
}

void TDispForm::markRunBegan()
{
    RunBegan = StartTime;
    CountedSeconds = BaseSeconds;
    CountedCost = BaseCost;
}

void TDispForm::Timer1Timer()
{
    const RunSpan run = SplitRun();
    const double cost = double(run.cost(RateSum) + BaseCost);
    const int seconds = run.seconds() + BaseSeconds;
    LabelTime->setText(CostFormat::durationText(seconds));
    LabelTime->adjustSize();
    if (const CostFormat format = m_meeting.costFormat(); format.shown()) {
        LabelCost->setText(format.costText(cost));
        LabelCost->adjustSize();
    }
    FitLabels();
    rearmTimer();
}

void TDispForm::Button1Click()
{
    if (running()) {
        setTimerOn(false);
        setRunState(RunState::Paused);
        const RunSpan run = SplitRun();
        BaseCost = run.cost(RateSum) + BaseCost;
        BaseSeconds = BaseSeconds + run.seconds();
    } else {
        StartTime = m_env.clock->nowMs();
        setTimerOn(true);
        setRunState(RunState::Running);
    }
}

void TDispForm::FormClose()
{
    setTimerOn(false);
    RunResult result;
    // A meter closed before its run began (the window was never activated)
    // counted nothing: the totals go back as Start found them.
    if (running() && !activationPending()) {
        const RunSpan run = SplitRun();
        result.elapsedCost = double(run.cost(RateSum) + BaseCost);
        result.elapsedSeconds = run.seconds() + BaseSeconds;
    } else {
        result.elapsedCost = double(BaseCost);
        result.elapsedSeconds = BaseSeconds;
    }
    disarmActivation();
    result.displayMode = DispMode;
    if (RunBegan != 0) {
        HistoryRun& h = result.history;
        h.startMs = RunBegan;
        h.endMs = m_env.clock->nowMs();
        h.elapsedSeconds = qint64(result.elapsedSeconds) - CountedSeconds;
        h.cost = double(static_cast<long double>(result.elapsedCost) - CountedCost);
        h.costPerHour = double(RateSum);
        RunBegan = 0;
    }
    emit finished(result);
    hide();
}

void TDispForm::FormPaint()
{
    QPainter p(this);
    QPen pen(Colours::navy, 1, Qt::DotLine);
    p.setPen(pen);
    const int y = Image1->y() + Image1->height() + 10;
    p.drawLine(Image1->x() - 10, y, Image1->x() + Image1->width() + 10, y);
}

// ---- Layout ----------------------------------------------------------------

void TDispForm::setLabelPoints(int points)
{
    for (QLabel* l : {Label1, Label2, LabelTime, LabelCost}) {
        l->setFont(Fonts::sansPoints(points));
        l->adjustSize();
    }
}

void TDispForm::ArrangeDisplay()
{
    if (DispMode == 0) {
        setStaysOnTop(false);
        if (!(windowState() & Qt::WindowMaximized))
            move(screenOrigin());
        Image1->show();
        setLabelPoints(kFullPoints);

        const int W = frameGeometry().width();
        const int H = frameGeometry().height();
        const int CH = height();
        // On a screen narrower than the banner (a small laptop at 150 % or
        // 200 %) the banner shrinks to the window's width.
        Image1->resize(W - 40 < kBannerSize.width()
                           ? kBannerSize * (double(std::max(W - 40, 1)) / kBannerSize.width())
                           : kBannerSize);
        Image1->move((W - Image1->width()) / 2, CH * 16 / 768);
        const int imageBottom = Image1->y() + Image1->height();
        // The two lines and the space between them fit between the banner
        // and the buttons: on a low screen the type gets smaller.
        for (int points = kFullPoints - 2;
             points >= kMinLegiblePoints && imageBottom + 3 * Label1->height() > CH - 50;
             points -= 2)
            setLabelPoints(points);
        Label1->move(Label1->x(),
                     (H - Image1->y() - Image1->height() - 3 * Label1->height()) / 2 + imageBottom);
        LabelTime->move(LabelTime->x(), Label1->y());
        Label2->move(Label2->x(), Label1->y() + int(1.5 * Label1->height()));
        LabelCost->move(LabelCost->x(), Label2->y());

        Button1->show();
        Button2->show();
        const int buttonTop = CH - 50;
        Button2->move(W - Button2->width() - 50, buttonTop);
        Button1->move(Button2->x() - Button1->width() - 30, buttonTop);
        FitLabels();
    } else if (DispMode == 1) {
        Image1->hide();
        setLabelPoints(kCompactPoints);
        setStaysOnTop(true);

        // A translation can make "Cost:" the longer caption: both captions end
        // where the figures begin.
        const int caption = std::max(Label1->width(), Label2->width());
        const QSize outer(caption + LabelTime->width() + 52,
                          int((Label1->height() + Label2->height()) * 2.4));
        placeFrame(screenOrigin() + QPoint(50, 50), outer);

        Label1->move(20 + caption - Label1->width(), 16);
        LabelTime->move(Label1->x() + Label1->width() + 5, Label1->y());
        Label2->move(Label1->x() + Label1->width() - Label2->width(),
                     Label1->y() + int(1.5 * Label1->height()));
        LabelCost->move(LabelTime->x(), Label2->y());

        Button1->hide();
        Button2->hide();
        FitLabels();
        raise();
    }
}

void TDispForm::FitLabels()
{
    if (DispMode == 1) {
        growCompactTo(LabelCost->x() + LabelCost->width());
        return;
    }
    const int W = frameGeometry().width();
    for (;;) {
        // As in the compact display, the longer caption sets the column.
        const int caption = std::max(Label1->width(), Label2->width());
        const int m = Label2->width() > Label1->width()
                          ? caption + std::max(LabelTime->width(), LabelCost->width()) + 20
                          : std::max(Label1->width() + LabelTime->width(),
                                     Label2->width() + LabelCost->width()) +
                                20;
        Label1->move((W - m) / 2 + caption - Label1->width(), Label1->y());
        Label2->move(Label1->x() + Label1->width() - Label2->width(), Label2->y());
        LabelTime->move(Label1->x() + Label1->width() + 20, LabelTime->y());
        LabelCost->move(LabelTime->x(), LabelCost->y());
        if (LabelCost->x() + LabelCost->width() <= W - 20)
            break;
        const int smaller = Label1->font().pointSize() - 2;
        if (smaller < kMinPoints)
            break;
        setLabelPoints(smaller);
    }
}
