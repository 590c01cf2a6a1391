#pragma once

#include <QWidget>

class RecordGrid;
class RecordNavigator;
class Meeting;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class TotalsPanel;
struct AppEnv;

// The Attendees page: the attendee grid with its navigator, Select All and
// Clear All under it, and on the right the meeting's totals, the currency,
// Help, Exit, Use Agenda and Start. New attendees start present; a click on a
// present mark (or Space on it) flips it; a click on a column title sorts by
// that column, a second click the other way round.
class AttendeesPage : public QWidget
{
    Q_OBJECT
public:
    AttendeesPage(Meeting& meeting, const AppEnv& env, QWidget* parent = nullptr);

    // Use Agenda: Start runs the agenda meter.
    bool useAgenda() const;
    void setUseAgenda(bool on);

    // A click on a present mark flips it.
    void togglePresent();
    void sortAttendeesBy(int column);
    // The present column, wider while the list has one row at most.
    void fitPresentColumn();

signals:
    void resetRequested();
    void helpRequested();
    void exitRequested();
    void startRequested();
    void useAgendaToggled(bool on);

protected:
    // Enter that no control took answers the page's default button.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The meeting's tables were replaced: shown anew.
    void showLoaded();
    // The currency box shows the meeting's currency.
    void showCurrency();

    RecordGrid* grid = nullptr;
    RecordNavigator* navigator = nullptr;
    QPushButton* selectAllButton = nullptr;
    QPushButton* clearAllButton = nullptr;
    TotalsPanel* totals = nullptr;
    QLabel* currencyCaption = nullptr;
    QComboBox* currencyBox = nullptr;
    QPushButton* helpButton = nullptr;
    QPushButton* exitButton = nullptr;
    QCheckBox* useAgendaBox = nullptr;
    QPushButton* startButton = nullptr;
    Meeting& m_meeting;
};
