#pragma once

#include "agenda/BudgetWarning.h"
#include "files/TotalsFile.h"
#include "history/HistoryRun.h"
#include "meter/MeterWindow.h"
#include "meter/RunSpan.h"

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
class AgendaMeterWindow : public MeterWindow
{
    Q_OBJECT
public:
    // One slot per item: the meter times at most this many items.
    static constexpr int SlotCount = MeetingTotals::SlotCount;

    AgendaMeterWindow(Meeting& meeting, const AppEnv& env);
    ~AgendaMeterWindow() override;

    // ---- Controls ----------------------------------------------------------
    QLabel* banner = nullptr;            // banner
    QLabel* agendaHeading = nullptr;     // "Agenda"
    QLabel* actualCostHeading = nullptr; // "Actual" over column 4
    QLabel* budgetCostHeading = nullptr; // "Budget" over column 3
    QLabel* budgetCurrency = nullptr;    // currency over column 3
    QLabel* actualTimeHeading = nullptr; // "Actual" over column 2
    QLabel* budgetTimeHeading = nullptr; // "Budget" over column 1
    QLabel* actualCurrency = nullptr;    // currency over column 4
    QLabel* budgetClock = nullptr;       // navy clock over column 1
    QLabel* actualClock = nullptr;       // red clock over column 2
    QLabel* totalCaption = nullptr;      // "Total"
    QLabel* budgetTimeTotal = nullptr;
    QLabel* budgetCostTotal = nullptr;
    QLabel* actualTimeTotal = nullptr;
    QLabel* actualCostTotal = nullptr;
    QLabel* compactTimeCaption = nullptr; // compact display: "Time:"
    QLabel* compactTimeValue = nullptr;   // compact display: total actual time
    QLabel* compactCostCaption = nullptr; // compact display: "Cost:"
    QLabel* compactCostValue = nullptr;   // compact display: total actual cost
    QTableView* agendaView = nullptr;
    AgendaRunModel* agendaRun = nullptr; // what the table shows

    // ---- State -------------------------------------------------------------
    qint64 budgetMinutes = 0;
    std::array<int, SlotCount> actualSeconds{};
    std::array<long double, SlotCount> actualCost{};
    int itemCount = 0;
    int currentItem = 0;
    // Screen pixels per design pixel, taken at creation: the screen's text
    // scale, less where the screen is too small for the full display.
    double scaleFactor = 1;
    BudgetWarning warning; // amber and red cues of items and totals over budget

    // ---- Window ------------------------------------------------------------
    void arrangeDisplay() override;
    void fitLabels();
    // A design length on this screen: n x scaleFactor, halves to even.
    int scaled(int n) const;
    void paintRule() override;

    // ---- Timekeeping ---------------------------------------------------------
    RunSpan runSpan() const;
    void bookRun();
    void beginRun() override;
    void tick() override;
    void togglePause();
    void rowClicked(int row);
    void finishRun();

    // Start: fills the meter from the meeting's agenda at this cost per hour
    // and shows it maximized, paused; the run begins when the window becomes
    // active. False when the agenda cannot be run (the user was told why).
    bool startRun(long double perHour);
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
