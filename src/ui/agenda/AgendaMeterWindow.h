#pragma once

#include "agenda/BudgetWarning.h"
#include "files/TotalsFile.h"
#include "meter/MeterWindow.h"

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
//
// On a screen larger than the design's the full display grows to fill it: the
// type and the grid grow with the screen while every row fits; with more
// items the banner shrinks, then goes, then the rows get lower, down to a
// floor where the type still fits, before the grid scrolls. Up and Down (Page
// Up and Page Down) move the clock to the item above or below.
class AgendaMeterWindow : public MeterWindow
{
    Q_OBJECT
public:
    // One slot per item: the meter times at most this many items.
    static constexpr int SlotCount = MeetingTotals::SlotCount;

    AgendaMeterWindow(Meeting& meeting, const AppEnv& env);
    ~AgendaMeterWindow() override;

    // ---- State -------------------------------------------------------------
    // Screen pixels per design pixel, taken at creation: the screen's text
    // scale, less where the screen is too small for the full display.
    double scaleFactor = 1;

    // ---- Window ------------------------------------------------------------
    void arrangeDisplay() override;
    void fitLabels();
    // A design length on this screen: n x scaleFactor (x the full display's
    // growth on a large screen), halves to even.
    int scaled(int n) const;
    // The lowest row of a full display that scrolls, in design pixels.
    static constexpr int MinRowHeight = 32;
    void paintRule() override;

    // ---- Timekeeping ---------------------------------------------------------
    void beginRun() override;
    void togglePause() override;
    void rowClicked(int row);
    void finishRun();

    // Start: fills the meter from the meeting's agenda at this cost per hour
    // and shows it maximized, paused; the run begins when the window becomes
    // active. False when the agenda cannot be run (the user was told why).
    bool startRun(long double perHour);
    // Options > Budget Warnings.
    void setBudgetWarnings(bool on) { m_clock.setWarnings(on); }
    // Options > Projected End: the end at the present pace beside the buttons.
    void setProjectedEnd(bool on);

protected:
    void showFigures(const ClockFigures& figures) override;
    bool meterKey(const QKeyEvent* key) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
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
    QLabel* projectionValue = nullptr;    // "Ends at 11:42 · $1,234.00", beside the buttons
    QTableView* agendaView = nullptr;
    AgendaRunModel* agendaRun = nullptr; // what the table shows

    BudgetWarning warning; // amber and red cues of items and totals over budget

    void selectRow(int row);
    void showFullControls(bool full);
    void arrangeFull();
    void arrangeCompact();
    // The design's measures grown by zoom: the type, the fixed labels, the
    // clocks, the banner and the buttons (the compact display's labels keep theirs).
    void applyZoom(double zoom);
    // What the full display shows on this window's client area.
    struct FullLayout {
        double zoom = 1;
        int bannerTop = 0, bannerHeight = 0; // a height of 0: no banner
        int rowHeight = 0, visibleRows = 7;
    };
    // `fit`: the display fits the client area even on the design's screen
    // (the speaker strip takes part of it).
    FullLayout layoutFor(const QSize& client, bool fit = false) const;
    void announceItem();
    // An item's cells, then the totals under the grid, as a tick shows them.
    void showItem(int row, qint64 seconds, double cost);
    void showTotals(const ClockFigures& figures);
    void showProjection(const ClockFigures& figures);
    void showForRun();
    bool warningsOn() const { return m_clock.warnings(); }
    // Every item row as it stands when the run begins: carried times may
    // already be near or over their budgets.
    void showBudgetWarnings();
    double m_zoom = 1;
    struct ZoomedLabel {
        QLabel* label;
        int pixels;
        bool bold;
        bool fixedSize; // the totals' fixed 116 x 29
    };
    QList<ZoomedLabel> m_zoomedLabels;
    QSize m_bannerPixmapSize; // the size the banner's picture was drawn for
    BudgetWarning::Level m_announcedLevel = BudgetWarning::Level::None;
    int m_shownItem = -1;     // the item whose cells the last figures showed
    bool m_switching = false; // a click moves the clock: the item is announced after
    bool m_arranging = false;
    bool m_inMeeting = false; // shown by Start and not yet handed back
};
