#include "agenda/Unit2b.h"

#include "agenda/AgendaRunModel.h"
#include "agenda/AgendaRunView.h"
#include "app/Translations.h"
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

TDispFormB::TDispFormB(Meeting& meeting, const AppEnv& env) : MeterWindow(meeting, env)
{
    ScaleFactor = screenScale(screen());
    resize(Scaled(947), Scaled(654));

    auto label = [this](const QString& text, const QColor& colour, int px, bool bold, int x,
                        int y) {
        auto* l = new QLabel(text, this);
        l->setFont(Fonts::sans(Scaled(px), bold));
        setColour(l, colour);
        l->move(Scaled(x), Scaled(y));
        l->adjustSize();
        return l;
    };
    auto fixedLabel = [this](const QString& text, const QColor& colour, int x, int y) {
        auto* l = new QLabel(text, this);
        l->setFont(Fonts::sans(Scaled(24), true));
        setColour(l, colour);
        l->setAlignment(Qt::AlignCenter);
        l->setGeometry(Scaled(x), Scaled(y), Scaled(116), Scaled(29));
        return l;
    };
    auto picture = [this](const QString& path, const QSize& size, int x, int y) {
        auto* l = new QLabel(this);
        l->setScaledContents(true);
        l->setGeometry(QRect(QPoint(Scaled(x), Scaled(y)), size));
        l->setPixmap(QIcon(path).pixmap(size));
        return l;
    };

    Image1 = picture(Translations::localized(QStringLiteral(":/art/banner-agenda.svg")),
                     QSize(Scaled(586), Scaled(123)), 53, 40);
    Button1 = speedButton(QString(), QRect(Scaled(224), Scaled(192), Scaled(75), Scaled(22)));
    setRunState(RunState::Running);
    Button2 = speedButton(tr("Stop"), QRect(Scaled(304), Scaled(192), Scaled(75), Scaled(22)));
    Label1 = label(tr("Agenda"), Colours::navy, 29, true, 40, 264);
    Label2 = label(tr("Actual"), Qt::red, 24, true, 800, 264);
    Label3 = label(tr("Budget"), Colours::navy, 24, true, 676, 264);
    Label4 = label(QStringLiteral("$"), Colours::navy, 24, true, 710, 222);
    Label5 = label(tr("Actual"), Qt::red, 24, true, 560, 264);
    Label6 = label(tr("Budget"), Colours::navy, 24, true, 434, 264);
    Label7 = label(QStringLiteral("$"), Qt::red, 24, true, 832, 232);
    const QSize iconSize(Scaled(32), Scaled(32));
    Image2 = picture(QStringLiteral(":/art/clock-navy.svg"), iconSize, 464, 224);
    Image3 = picture(QStringLiteral(":/art/clock-red.svg"), iconSize, 584, 224);
    Label8 = label(tr("Total"), Colours::navy, 24, true, 40, 592);
    LabelBTime = fixedLabel(tr("Total"), Colours::navy, 422, 600);
    LabelBCost = fixedLabel(tr("Total"), Colours::navy, 664, 600);
    LabelATime = fixedLabel(QString(), Qt::red, 542, 600);
    LabelACost = fixedLabel(QString(), Qt::red, 782, 600);
    Label9 = label(tr("Time:"), Colours::navy, 24, false, 664, 16);
    LabelTime = label(QStringLiteral("00:00:00"), Colours::navy, 24, false, 744, 16);
    Label10 = label(tr("Cost:"), Colours::navy, 24, false, 664, 56);
    LabelCost = label(QStringLiteral("0.00 $"), Qt::red, 24, false, 752, 56);
    for (QLabel* l : {Label9, LabelTime, Label10, LabelCost})
        l->hide();
    Label9->setBuddy(LabelTime);
    Label10->setBuddy(LabelCost);

    agendaRun = new AgendaRunModel(this);
    agendaView = new QTableView(this);
    agendaView->setGeometry(Scaled(40), Scaled(304), Scaled(878), Scaled(281));
    AgendaRunView::setUp(*agendaView, *agendaRun);
    agendaView->verticalHeader()->setDefaultSectionSize(Scaled(40));
    agendaView->setFont(Fonts::sans(Scaled(19)));
    const int widths[] = {380, 120, 120, 120, 120};
    for (int c = 0; c < 5; ++c)
        agendaView->setColumnWidth(c, Scaled(widths[c]));
    agendaView->setAccessibleName(tr("Agenda"));

    connect(Button1, &QToolButton::clicked, this,
            [this] { m_env.run([this] { Button1Click(); }); });
    connect(Button2, &QToolButton::clicked, this,
            [this] { m_env.run([this] { Button2Click(); }); });
    connect(agendaView, &QTableView::clicked, this, [this](const QModelIndex& index) {
        m_env.run([this, index] { rowClicked(index.row()); });
    });

    closeOnKeysEverywhere();
    // The full display (DispMode 0) is a maximized window, and maximizing
    // arranges it: Start shows it so.
}

TDispFormB::~TDispFormB() = default;

int TDispFormB::Scaled(int n) const
{
    return int(NumberFormat::roundHalfEven(static_cast<long double>(n) * ScaleFactor));
}

// ---- Window-system events ---------------------------------------------------

void TDispFormB::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // The maximized size arrives from the window system after the state: the
    // full display follows it.
    if (DispMode == 0 && (windowState() & Qt::WindowMaximized) && !m_arranging && !changingFlags())
        ArrangeDisplay();
}

void TDispFormB::closeEvent(QCloseEvent* e)
{
    // Stop, a key and the close box all arrive here; the totals go back once.
    if (m_inMeeting)
        FormClose();
    e->accept();
}

void TDispFormB::showFullControls(bool full)
{
    for (QWidget* w : std::initializer_list<QWidget*>{
             Image1, Image2, Image3, Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8,
             Button1, Button2, agendaView, LabelBTime, LabelATime, LabelBCost, LabelACost})
        w->setVisible(full);
    for (QWidget* w : std::initializer_list<QWidget*>{Label9, Label10, LabelTime, LabelCost})
        w->setVisible(!full);
}

void TDispFormB::ArrangeDisplay()
{
    if (m_arranging)
        return;
    m_arranging = true;
    if (DispMode == 0) {
        setStaysOnTop(false);
        if (!(windowState() & Qt::WindowMaximized))
            move(screenOrigin());
        showFullControls(true);

        const int CW = width();
        const int CH = height();
        const int gridW = agendaView->width();
        const int gridH = agendaView->height();
        const int imageBottom = Image1->y() + Image1->height();
        const int left = (CW - gridW) / 2;
        const int T = (CH - Scaled(50) - Image1->y() - Image1->height() - Scaled(10) - gridH) / 2;
        const int top = imageBottom + Scaled(10) + T + Scaled(20);
        agendaView->move(left, top);
        Image1->move(left - Scaled(4), Image1->y());

        const int buttonTop = CH - Scaled(50);
        Button2->move(left + gridW - Button2->width(), buttonTop);
        Button1->move(Button2->x() - Button1->width() - Scaled(30), buttonTop);

        Label1->move(left, top - Scaled(36));
        const int headingTop = Label1->y() + Label1->height() - Label2->height();
        // Column 0 is 17 design pixels wider when the grid needs no scroll bar
        // (fewer than 8 items), so the headings move right with columns 1 to 4.
        const int O = ItemCount < 8 ? Scaled(17) : 0;
        Label6->move(left + Scaled(396) + O, headingTop);
        Label5->move(left + Scaled(522) + O, headingTop);
        Label3->move(left + Scaled(638) + O, headingTop);
        Label2->move(left + Scaled(762) + O, headingTop);

        const int iconTop = top - Scaled(72);
        Image2->move(left + Scaled(424) + O, iconTop);
        Image3->move(left + Scaled(544) + O, iconTop);
        Label4->move(left + Scaled(672) + O, iconTop);
        Label7->move(left + Scaled(794) + O, iconTop);

        Label8->move(left, top + gridH + Scaled(7));
        const int totalsTop = Label8->y() + Label8->height() - LabelBTime->height();
        LabelBTime->move(left + Scaled(382) + O, totalsTop);
        LabelATime->move(left + Scaled(502) + O, totalsTop);
        LabelBCost->move(left + Scaled(624) + O, totalsTop);
        LabelACost->move(left + Scaled(742) + O, totalsTop);
        update();
    } else if (DispMode == 1) {
        setStaysOnTop(true);
        const QSize outer(Label9->width() + LabelTime->width() + 52,
                          (Label9->height() + Label10->height()) * 24 / 10);
        placeFrame(screenOrigin() + QPoint(50, 50), outer);
        showFullControls(false);

        Label9->move(20, 16);
        const int costTop = Label9->y() + Label9->height() * 3 / 2;
        Label10->move(Label9->x() + Label9->width() - Label10->width(), costTop);
        LabelTime->move(Label9->x() + Label9->width() + 5, Label9->y());
        LabelCost->move(LabelTime->x(), costTop);
        FitLabels();
        raise();
    }
    m_arranging = false;
}

void TDispFormB::FitLabels()
{
    if (DispMode == 1)
        growCompactTo(LabelCost->x() + LabelCost->width());
}

void TDispFormB::FormPaint()
{
    QPainter p(this);
    p.setPen(QPen(Colours::navy, 1, Qt::DotLine));
    const int y = Image1->y() + Image1->height() + 10;
    p.drawLine(Image1->x() + 4, y, Image1->x() + 4 + agendaView->width(), y);
}

void TDispFormB::selectRow(int row)
{
    agendaView->selectionModel()->setCurrentIndex(
        agendaRun->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

RunSpan TDispFormB::SplitRun() const
{
    const bool slot = CurrentItem >= 0 && CurrentItem < SlotCount;
    return RunSpan::between(StartTime, m_env.clock->nowMs(), slot ? ActualSeconds[CurrentItem] : 0);
}

void TDispFormB::BookRun()
{
    if (CurrentItem < 0 || CurrentItem >= SlotCount)
        return;
    const RunSpan run = SplitRun();
    ActualCost[CurrentItem] = ActualCost[CurrentItem] + run.cost(RateSum);
    ActualSeconds[CurrentItem] = ActualSeconds[CurrentItem] + run.seconds();
    // The tick that would have shown this may never have come (a machine that
    // slept, a clock set back or forward just before the click): the row and
    // the totals show what was booked, since the close hands the totals' texts
    // to the main window and writes the booked figures.
    showItem(ActualSeconds[CurrentItem], double(ActualCost[CurrentItem]));
    showTotals();
}

void TDispFormB::showForRun()
{
    // Paused until the window becomes active: a close before that counts nothing.
    m_inMeeting = true;
    setTimerOn(false);
    setRunState(RunState::Paused);
    showMaximizedForRun();
}

void TDispFormB::FormActivate()
{
    disarmActivation();
    // The current cell goes with the selection, so that a click beside every
    // cell leaves the clock on the selected item.
    selectRow(0);
    showBudgetWarnings();
    DispMode = quint8(m_meeting.displayMode());
    ArrangeDisplay();
    StartTime = m_env.clock->nowMs();
    markRunBegan();
    Timer1Timer();
    setTimerOn(true);
    setRunState(RunState::Running);
}

void TDispFormB::Timer1Timer()
{
    if (CurrentItem >= 0 && CurrentItem < SlotCount) {
        const RunSpan run = SplitRun();
        const double runCost = double(run.cost(RateSum));
        showItem(ActualSeconds[CurrentItem] + run.seconds(),
                 double(ActualCost[CurrentItem] + runCost));
    }
    showTotals();
    rearmTimer();
}

void TDispFormB::showItem(int seconds, double cost)
{
    if (CurrentItem < 0 || CurrentItem >= agendaRun->rowCount())
        return;
    agendaRun->setActualTime(CurrentItem, seconds);
    Warning.showItem(*agendaRun, CurrentItem, seconds, warningsOn());
    if (m_meeting.costFormat().shown())
        agendaRun->setActualCost(CurrentItem, cost);
}

void TDispFormB::showTotals()
{
    // The totals add what the cells show.
    const qint64 totalSeconds = agendaRun->totalShownSeconds();
    const double totalCost = agendaRun->totalShownCost();
    LabelATime->setText(
        CostFormat::durationText(int(std::clamp<qint64>(totalSeconds, INT_MIN + 1, INT_MAX))));
    LabelTime->setText(LabelATime->text());
    LabelTime->adjustSize();
    if (const CostFormat format = m_meeting.costFormat(); format.shown()) {
        LabelACost->setText(format.currency() + format.number(totalCost));
        LabelCost->setText(LabelACost->text());
        LabelCost->adjustSize();
    }
    const qint64 current = agendaRun->shownSeconds(CurrentItem);
    Warning.showTotal(LabelATime, LabelACost, LabelTime, totalSeconds,
                      BudgetWarning::level(current, Warning.budgetOf(CurrentItem)), warningsOn());
    FitLabels();
}

void TDispFormB::Button1Click()
{
    if (running()) {
        setTimerOn(false);
        setRunState(RunState::Paused);
        BookRun();
    } else if (CurrentItem >= ItemCount) {
        m_env.prompts->plain(
            tr("Please click on a row which is not empty to start running the timer."));
    } else {
        StartTime = m_env.clock->nowMs();
        setTimerOn(true);
        setRunState(RunState::Running);
    }
}

void TDispFormB::rowClicked(int row)
{
    // The empty rows that fill the table to seven rows keep the clock where it is.
    if (row < 0 || row >= ItemCount)
        row = CurrentItem;
    selectRow(row);
    if (running())
        BookRun();
    CurrentItem = row;
    StartTime = m_env.clock->nowMs();
    setTimerOn(true);
    setRunState(RunState::Running);
}

void TDispFormB::FormClose()
{
    if (!m_inMeeting) {
        hide();
        return;
    }
    m_inMeeting = false;
    disarmActivation();
    setTimerOn(false);
    if (running())
        BookRun();

    RunResult result;
    result.agenda = true;
    // Items carried from a file may add up to more seconds than the total can
    // hold: it stops at the largest count rather than wrapping round.
    qint64 totalSeconds = 0;
    long double totalCost = 0;
    for (int i = 0; i < ItemCount && i < SlotCount; ++i) {
        result.items.append({ActualSeconds[i], double(ActualCost[i])});
        totalSeconds += ActualSeconds[i];
        totalCost += ActualCost[i];
    }
    // The main window shows the totals as this meter's cells add them up.
    result.timeText = LabelATime->text();
    result.costText = LabelACost->text();
    result.elapsedSeconds = int(std::clamp<qint64>(totalSeconds, INT_MIN, INT_MAX));
    result.elapsedCost = double(totalCost);
    result.displayMode = DispMode;
    result.history = historyRun();
    emit finished(result);
    hide();
}

// ---- The run's entry in the meeting history ---------------------------------

void TDispFormB::markRunBegan()
{
    RunBegan = StartTime;
    CountedSeconds = 0;
    CountedCost = 0;
    for (int i = 0; i < ItemCount && i < SlotCount; ++i) {
        CountedSeconds += ActualSeconds[size_t(i)];
        CountedCost += ActualCost[size_t(i)];
    }
}

HistoryRun TDispFormB::historyRun()
{
    HistoryRun run;
    if (RunBegan == 0)
        return run; // closed before its run began: nothing was counted
    run.startMs = RunBegan;
    run.endMs = m_env.clock->nowMs();
    run.agenda = true;
    run.costPerHour = double(RateSum);
    qint64 seconds = 0;
    long double cost = 0;
    for (int i = 0; i < ItemCount && i < SlotCount; ++i) {
        HistoryItem item;
        item.title = agendaRun->item(i).title;
        item.budgetMinutes = Warning.budgetOf(i);
        item.budgetCost = double(item.budgetMinutes * RateSum / 60);
        item.actualSeconds = ActualSeconds[size_t(i)];
        item.actualCost = double(ActualCost[size_t(i)]);
        run.items.append(item);
        seconds += ActualSeconds[size_t(i)];
        cost += ActualCost[size_t(i)];
    }
    run.elapsedSeconds = seconds - CountedSeconds;
    run.cost = double(cost - CountedCost);
    RunBegan = 0;
    return run;
}
