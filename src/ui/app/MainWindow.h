#pragma once

#include "platform/AppEnv.h"

#include <QMainWindow>

#include <array>

class AboutDialog;
class AgendaExporter;
class AgendaPage;
class AttendeesPage;
class HelpViewer;
class HistoryWindow;
class InvitationImporter;
class Meeting;
class MeetingFiles;
class MeetingHistory;
class MeetingStarter;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class SimpleMeterWindow;
class AgendaMeterWindow;
struct Settings;

// The main window: the Attendees and Agenda pages over the meeting, and the
// menu. It shows the meeting and the options the settings hold, and hands
// what the user does to the meeting and to the application's parts (the
// meeting's files, Start with its meters). The settings, the meeting's load
// and save, the history and the rate card are the application's.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(Meeting& meeting, Settings& settings, MeetingHistory& history,
               MeetingStarter& starter, MeetingFiles& files, const AppEnv& env,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    Meeting& meeting() { return m_meeting; }
    MeetingHistory& history() { return m_history; }
    const AppEnv& env() const { return m_env; }

    // The options as the settings hold them: the menu's check marks and Use
    // Agenda (after the application has read the settings).
    void showSettings();

    // The windows made when first needed.
    SimpleMeterWindow* simpleMeter();
    AgendaMeterWindow* agendaMeter();
    AboutDialog* aboutDialog();
    HelpViewer* helpViewer();
    HistoryWindow* historyWindow() const { return m_historyWindow; }

    // ---- Totals and display -----------------------------------------------------
    void setDecimals(int decimals);
    // Time and cost, and every item's actual figures, back to zero after asking.
    void resetTotals();

    // ---- Start ------------------------------------------------------------------
    void start();
    // Start on the Agenda page: always the agenda meter.
    void startAgenda();
    // False when Start ended without showing the meter.
    bool startAgendaMeter();

    // ---- Help, links and options ------------------------------------------------
    void showHelp();
    void showAttendeesHelp();
    void showAgendaHelp();
    void openWebsite(); // the header logo's click as well
    void openTellAFriendPage();
    void showAbout();
    void showSalaryDialog();
    void showHistory();
    // File > Import Invitation: an .ics file's attendees, reviewed first.
    // The file is read on a thread of its own; the window answers meanwhile.
    void importInvitation();
    bool readingInvitation() const;
    void showRateCard();

signals:
    // The window closed at the user's request, the meeting saved.
    void closed();
    // Options > Live View...
    void liveViewRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Options > Summary at the End shows the option of the meter Start opens now.
    void showSummaryOption();
    void fitToScreen();
    void nameParts();
    void buildHeader(QWidget* client);
    void buildMenu();
    // Import Invitation, Rate Card and Hide Hourly Costs.
    void buildPlanningMenu(QMenu* file, QMenu* options);
    void connectHandlers();
    // Connects a control's signal to a handler that runs inside the error guard.
    template <class Sender, class Signal, class Handler>
    void bind(Sender* sender, Signal signal, Handler handler);
    // The decimals menu shows the meeting's decimals.
    void showDecimals();

    // ---- Controls ---------------------------------------------------------------
    QFrame* header = nullptr;
    QLabel* logo = nullptr;
    QLabel* title = nullptr;
    QLabel* trademark = nullptr;
    QTabWidget* pages = nullptr;
    AttendeesPage* attendeesPage = nullptr;
    AgendaPage* agendaPage = nullptr;

    QAction* newAction = nullptr;
    QAction* openAction = nullptr;
    QAction* saveAction = nullptr;
    QAction* saveAsAction = nullptr;
    QAction* exportAgendaAction = nullptr;
    QAction* copyAgendaAction = nullptr;
    QAction* historyAction = nullptr;
    QAction* importInvitationAction = nullptr;
    QAction* exitAction = nullptr;
    QAction* showFileNameAction = nullptr;
    QAction* autoResetAction = nullptr;
    QMenu* decimalsMenu = nullptr;
    std::array<QAction*, 5> decimalActions{}; // 0 to 4 decimals
    QAction* budgetWarningsAction = nullptr;
    QAction* projectedEndAction = nullptr;
    QAction* speakingTimeAction = nullptr;
    QAction* keepHistoryAction = nullptr;
    QAction* soundCuesAction = nullptr;
    QAction* summaryAction = nullptr; // the option of the meter Start opens now
    QAction* salaryAction = nullptr;
    QAction* rateCardAction = nullptr;
    QAction* hideCostsAction = nullptr;
    QAction* liveViewAction = nullptr;
    QAction* tellAFriendAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* websiteAction = nullptr;
    QAction* aboutAction = nullptr;

    Meeting& m_meeting;
    Settings& m_settings;
    MeetingHistory& m_history;
    MeetingStarter& m_starter;
    MeetingFiles& m_files;
    AppEnv m_env;
    AgendaExporter* m_agendaExporter = nullptr;
    InvitationImporter* m_invitations = nullptr;
    AboutDialog* m_aboutDialog = nullptr;
    HistoryWindow* m_historyWindow = nullptr;
};
