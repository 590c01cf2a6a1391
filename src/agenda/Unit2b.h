#pragma once

#include "agenda/BudgetWarning.h"
#include "files/TotalsFile.h"
#include "history/HistoryRun.h"
#include "meter/MeterWindow.h"
#include "platform/RunSpan.h"

#include <array>

class AgendaRunModel;
class QLabel;
class QTableView;

// The agenda meter window: the agenda as a grid of budget against actual time
// and cost, one row per item, with headings over the columns, a totals row
// under them and the buttons Pause and Stop. One row is the item being timed;
// a click on another row moves the clock there. Two displays: the full one
// (maximized) and the compact one (a small always-on-top window with the total
// time and cost only), switched by the caption bar's maximize and restore
// buttons. Closing it writes every item's actual time and cost back into the
// agenda table and the meeting totals into the main window.
class TDispFormB : public MeterWindow
{
    Q_OBJECT
public:
    // One slot per item: the meter times at most this many items.
    static constexpr int SlotCount = MeetingTotals::SlotCount;

    TDispFormB(Meeting& meeting, const AppEnv& env);
    ~TDispFormB() override;

    // ---- Controls ----------------------------------------------------------
    QLabel* Image1 = nullptr; // banner
    QLabel* Label1 = nullptr; // "Agenda"
    QLabel* Label2 = nullptr; // "Actual" over column 4
    QLabel* Label3 = nullptr; // "Budget" over column 3
    QLabel* Label4 = nullptr; // currency over column 3
    QLabel* Label5 = nullptr; // "Actual" over column 2
    QLabel* Label6 = nullptr; // "Budget" over column 1
    QLabel* Label7 = nullptr; // currency over column 4
    QLabel* Image2 = nullptr; // navy clock over column 1
    QLabel* Image3 = nullptr; // red clock over column 2
    QLabel* Label8 = nullptr; // "Total"
    QLabel* LabelBTime = nullptr;
    QLabel* LabelBCost = nullptr;
    QLabel* LabelATime = nullptr;
    QLabel* LabelACost = nullptr;
    QLabel* Label9 = nullptr;    // compact display: "Time:"
    QLabel* LabelTime = nullptr; // compact display: total actual time
    QLabel* Label10 = nullptr;   // compact display: "Cost:"
    QLabel* LabelCost = nullptr; // compact display: total actual cost
    QTableView* agendaView = nullptr;
    AgendaRunModel* agendaRun = nullptr; // what the table shows

    // ---- State -------------------------------------------------------------
    qint64 BudgetMinutes = 0;
    std::array<int, SlotCount> ActualSeconds{};
    std::array<long double, SlotCount> ActualCost{};
    int ItemCount = 0;
    int CurrentItem = 0;
    // Screen pixels per design pixel, taken at creation: the screen's text
    // scale, less where the screen is too small for the full display.
    double ScaleFactor = 1;
    BudgetWarning Warning; // amber and red cues of items and totals over budget

    // ---- Window ------------------------------------------------------------
    void ArrangeDisplay() override;
    void FitLabels();
    // A design length on this screen: n x ScaleFactor, halves to even.
    int Scaled(int n) const;
    void FormPaint() override;

    // ---- Timekeeping ---------------------------------------------------------
    RunSpan SplitRun() const;
    void BookRun();
    void FormActivate() override;
    void Timer1Timer() override;
    void Button1Click();
    void rowClicked(int row);
    void FormClose();

    // Start: fills the meter from the meeting's agenda at this cost per hour
    // and shows it maximized, paused; the run begins when the window becomes
    // active. False when the agenda cannot be run (the user was told why).
    bool startRun(long double costPerHour);
    // Options > Budget Warnings.
    void setBudgetWarnings(bool on) { m_budgetWarnings = on; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void selectRow(int row);
    void showFullControls(bool full);
    // The current item's cells, then the totals under the grid, as a tick shows them.
    void showItem(int seconds, double cost);
    void showTotals();
    void showForRun();
    bool warningsOn() const { return m_budgetWarnings; }
    void showBudgetWarnings();
    void markRunBegan();
    HistoryRun historyRun();
    bool m_budgetWarnings = true;
    bool m_arranging = false;
    bool m_inMeeting = false; // shown by Start and not yet handed back
};
