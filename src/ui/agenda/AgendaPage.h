#pragma once

#include <QWidget>

class RecordGrid;
class RecordNavigator;
class Meeting;
class QLabel;
class PlanPanel;
class QPushButton;
class TotalsPanel;
struct AppEnv;

// The Agenda page: the numbered items with their budgets in minutes, the
// total budget under them, and on the right the meeting's totals, Help,
// Clear Agenda and Start.
class AgendaPage : public QWidget
{
    Q_OBJECT
public:
    AgendaPage(Meeting& meeting, const AppEnv& env, QWidget* parent = nullptr);

    // The total budget under the grid, after every change of the agenda.
    void updateAgendaTotal();
    // Deletes every item after asking.
    void clearAgenda();

signals:
    // The agenda has items: a meeting with an agenda runs the agenda meter.
    void itemsPresent();
    void resetRequested();
    void helpRequested();
    void startRequested();

protected:
    // Enter that no control took answers the page's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The meeting's tables were replaced: shown anew.
    void showLoaded();

    RecordGrid* grid = nullptr;
    RecordNavigator* navigator = nullptr;
    QLabel* totalBudget = nullptr;
    TotalsPanel* totals = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* clearAgendaButton = nullptr;
    QPushButton* startButton = nullptr;
    // What an imported invitation's meeting is planned to cost; shown only
    // while the meeting has such a plan.
    PlanPanel* plan = nullptr;
    Meeting& m_meeting;
    const AppEnv& m_env;
};
