#pragma once

#include "history/HistoryRun.h"

#include <QDate>
#include <QWidget>

class QChartView;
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
// file and date range; their sums per week and per month; a chart of the cost
// of every run over time and one of budget against actual per item for the
// selected agenda run. The shown runs can be exported, a run deleted.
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
    };
    enum class Period { Week, Month };
    // Sums of the runs per period and currency, newest period first; each
    // run's local date is given in dates, weeks from Monday (ISO 8601).
    static QVector<PeriodSum> sums(const QVector<HistoryRun>& runs, const QVector<QDate>& dates,
                                   Period period);

    QComboBox* meetingBox = nullptr;
    QDateEdit* fromDate = nullptr;
    QDateEdit* toDate = nullptr;
    QTableView* runsView = nullptr;
    QTabWidget* sumsTabs = nullptr;
    QTableWidget* weekSums = nullptr;
    QTableWidget* monthSums = nullptr;
    QChartView* costChart = nullptr;
    QChartView* itemChart = nullptr;
    QLabel* countLabel = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QPushButton* closeButton = nullptr;

    // Reads the history again and shows the window.
    void showHistory();
    void reload();
    const QVector<HistoryRun>& shownRuns() const { return m_runs; }
    int selectedRow() const;
    void selectRow(int row);
    void setDateRange(const QDate& from, const QDate& to);
    void setMeetingFile(const QString& file); // empty: all meetings

    void exportRuns();
    void deleteRun();

private:
    void fillFiles();
    void fillSums(QTableWidget* grid, const QVector<PeriodSum>& sums);
    void fillCostChart();
    void fillItemChart();
    void selectionChanged();
    HistoryFilter filter() const;
    bool hasHistory() const;

    Meeting& m_meeting;
    MeetingHistory& m_history;
    const AppEnv& m_env;
    HistoryRunsModel* m_model = nullptr;
    QVector<HistoryRun> m_runs;
    QVector<HistoryItem> m_items;
    bool m_userDates = false; // the user chose the date range
    bool m_filling = false;
};
