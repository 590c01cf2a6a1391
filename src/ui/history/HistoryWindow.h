#pragma once

#include "history/HistoryRun.h"

#include <QDate>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <memory>

class HistoryChart;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTableView;
class QTableWidget;
class QTabWidget;
class HistoryRunsModel;
class Meeting;
class MeetingHistory;
struct AppEnv;

// File > Meeting History: the stored runs, newest first, filtered by meeting
// file and date range; their total at the top, their sums per week and per
// month; a chart of the cost per week or month, one series per currency, and
// one of budget against actual per item for the selected agenda run, and the
// speaking time of the selected run when it counted it. The
// shown runs can be exported, a run deleted. The runs are read a page at a
// time as the grid shows them and the sums are made by the database, so that
// a long history opens at once.
class HistoryWindow : public QWidget
{
    Q_OBJECT
public:
    HistoryWindow(Meeting& meeting, MeetingHistory& history, const AppEnv& env, QWidget* owner);
    ~HistoryWindow() override;

    // One line of the sums: a week or a month, in one currency.
    struct PeriodSum {
        QString period;
        QString currency;
        int runs = 0;
        qint64 seconds = 0;
        double cost = 0;
        int plannedRuns = 0;
        double plannedCost = 0;
    };
    enum class Period { Week, Month };
    // Sums of the runs per period and currency, newest period first, from
    // their sums per day; weeks from Monday (ISO 8601).
    static QVector<PeriodSum> sums(const QVector<HistoryDaySum>& days, Period period);
    // "Week 49, 2026", "December 2026": the period a day lies in.
    static QString periodName(const QDate& day, Period period);
    // The first day of the period a day lies in.
    static QDate periodStart(const QDate& day, Period period);

    // An amount axis from 0 to a round top with round steps between, written
    // with no more decimals than the steps need (and at most `decimals`).
    struct Scale {
        double top = 1;
        int ticks = 2; // 0 and the top included
        int decimals = 0;
    };
    static Scale scale(double highest, int decimals);

    QComboBox* meetingBox = nullptr;
    QDateEdit* fromDate = nullptr;
    QDateEdit* toDate = nullptr;
    QTableView* runsView = nullptr;
    QTabWidget* sumsTabs = nullptr;
    QTableWidget* weekSums = nullptr;
    QTableWidget* monthSums = nullptr;
    // The selected run's speaking time (name, time, share, turns); shown
    // only for a run that counted it.
    QTableWidget* speakersGrid = nullptr;
    // The charts (from the charts plugin), or what says they are missing.
    QWidget* costChart = nullptr;
    QWidget* itemChart = nullptr;
    QLabel* countLabel = nullptr;
    QLabel* totalLabel = nullptr; // the shown runs' total
    QLabel* heldLabel = nullptr;  // shown while another program holds the history
    QPushButton* exportButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* closeButton = nullptr;

    // Reads the history again and shows the window. A history that another
    // program holds is never waited for: the window says so and its retry
    // timer reads it again a moment later.
    void showHistory();
    void reload();
    bool waitingForHistory() const { return m_heldRetry.isActive(); }
    // The retry timer's work, a plain method for the tests.
    void retryHeldHistory();
    // How many runs pass the filters, and one of them (newest first).
    int runCount() const;
    HistoryRun shownRun(int row) const;
    int selectedRow() const;
    void selectRow(int row);
    void setDateRange(const QDate& from, const QDate& to);
    void setMeetingFile(const QString& file); // empty: all meetings

    void exportRuns();
    void deleteRun();

private:
    void readHistory();
    void reloadShown();
    void setHeld(bool held);
    void fillFiles();
    void fillSums(QTableWidget* grid, const QVector<PeriodSum>& sums);
    void fillTotal();
    void fillSpeakers(const QVector<HistorySpeaker>& speakers);
    QString periodText() const;
    void makeCharts();
    void fillCostChart();
    void labelTimeAxis();
    void fillItemChart();
    void labelItemAxis();
    void selectionChanged();
    HistoryFilter filter() const;
    bool hasHistory() const;

    Meeting& m_meeting;
    MeetingHistory& m_history;
    const AppEnv& m_env;
    HistoryRunsModel* m_model = nullptr;
    QVector<HistoryDaySum> m_days; // the shown runs' sums per day
    QVector<HistoryItem> m_items;
    std::unique_ptr<HistoryChart> m_costChart;
    std::unique_ptr<HistoryChart> m_itemChart;
    QVector<QDate> m_periods;      // the bars of the cost chart
    QStringList m_chartCurrencies; // the currency of each of its series
    QString m_itemsCurrency;       // the currency of the item chart's run
    Period m_chartPeriod = Period::Month;
    qreal m_labelledWidth = 0; // the plot widths the axes were labelled for
    qreal m_itemsLabelledWidth = 0;
    bool m_userDates = false; // the user chose the date range
    bool m_filling = false;
    bool m_placed = false;
    QTimer m_heldRetry;
};
