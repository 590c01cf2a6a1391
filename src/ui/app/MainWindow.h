#pragma once

#include "files/MeetingLock.h"
#include "platform/AppEnv.h"

#include <QMainWindow>
#include <QTimer>

#include <array>
#include <memory>

class AboutDialog;
class AgendaPage;
class AttendeesPage;
class HelpViewer;
class HistoryWindow;
class Meeting;
class MeetingHistory;
class MeetingStarter;
class QAction;
class QFrame;
class QLabel;
class QMenu;
class QProgressDialog;
class QTabWidget;
class QThreadPool;
class SimpleMeterWindow;
class AgendaMeterWindow;
struct Settings;

// The main window: the Attendees and Agenda pages over the meeting, the menu,
// and the meeting's files. It shows the meeting; the meeting itself, the
// settings, the history and the meters belong to the application.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    MainWindow(Meeting& meeting, Settings& settings, MeetingHistory& history,
               MeetingStarter& starter, const AppEnv& env, QWidget* parent = nullptr);
    ~MainWindow() override;

    Meeting& meeting() { return m_meeting; }
    MeetingHistory& history() { return m_history; }
    const AppEnv& env() const { return m_env; }
    QString dataDir() const { return m_dataDir; }
    QString settingsPath() const;
    // Where the Open, Save As and Export dialogs start.
    QString dialogFolder() const;

    // The windows made when first needed.
    SimpleMeterWindow* simpleMeter();
    AgendaMeterWindow* agendaMeter();
    AboutDialog* aboutDialog();
    HelpViewer* helpViewer();
    HistoryWindow* historyWindow() const { return m_historyWindow; }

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
    QAction* keepHistoryAction = nullptr;
    QAction* salaryAction = nullptr;
    QAction* rateCardAction = nullptr;
    // Shown while an invitation is read for longer than a moment; Cancel ends the read.
    QProgressDialog* invitationProgress = nullptr;
    QAction* hideCostsAction = nullptr;
    QAction* liveViewAction = nullptr; // the application shows the Live View
    QAction* tellAFriendAction = nullptr;
    QAction* helpAction = nullptr;
    QAction* websiteAction = nullptr;
    QAction* aboutAction = nullptr;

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

    // ---- Meeting files ----------------------------------------------------------
    // False when the user chose to stop at "Save new file?" (nothing written,
    // and the operation that asked does not go on).
    bool saveMeeting();
    void loadMeeting(const QString& fileName);
    void newMeeting();
    void openMeeting();
    bool saveMeetingAs(); // false when the user cancelled the dialog
    void showFileName();
    // The save when the window closes; when it fails, asks whether to save
    // under another name, close without saving or stay. True: close.
    bool closeMeeting();
    void exportAgenda();
    void copyAgenda();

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
    bool readingInvitation() const { return m_invitationRead != nullptr; }
    void showRateCard();

    // Whether the rate card waits for another program, and the retry
    // timer's work, a plain method for the tests.
    bool waitingForRateCard() const;
    void retryRateCard();

signals:
    // The window closed at the user's request, the meeting and the settings saved.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToScreen();
    void buildHeader(QWidget* client);
    void buildMenu();
    // Import Invitation, Rate Card and Hide Hourly Costs (MainWindowPlanning.cpp).
    void buildPlanningMenu(QMenu* file, QMenu* options);
    // The rate card beside the meeting history; a card that cannot be read
    // is said and left empty. One that another program holds is said once
    // and read again from a timer until it is free.
    void openRateCard();
    void connectHandlers();
    // Connects a control's signal to a handler that runs inside the error guard.
    template <class Sender, class Signal, class Handler>
    void bind(Sender* sender, Signal signal, Handler handler);
    // Reads the settings and opens the last meeting.
    void loadSettings();
    void saveSettings();
    // The meeting the first command-line argument names, or empty.
    QString commandLineMeeting() const;
    void showLoadedTables();
    bool saveBeforeClose(); // false: the window stays open
    // A name for Save As from an invitation's summary: the characters a file
    // name cannot hold left out.
    static QString invitationFileName(const QString& title);
    // The read of an invitation file has ended: its review, its refusal, or
    // nothing when it was cancelled.
    struct InvitationRead;
    void invitationRead(const std::shared_ptr<InvitationRead>& read);
    void endInvitationRead(); // cancels a read still running and waits for it

    Meeting& m_meeting;
    Settings& m_settings;
    MeetingHistory& m_history;
    // One invitation read at a time, on the reader's own thread.
    QThreadPool* m_invitationReader = nullptr;
    std::shared_ptr<InvitationRead> m_invitationRead;
    MeetingStarter& m_starter;
    AppEnv m_env;
    QString m_dataDir;
    MeetingLock m_meetingLock; // the open meeting, held for this window
    AboutDialog* m_aboutDialog = nullptr;
    HistoryWindow* m_historyWindow = nullptr;
    QTimer* m_rateCardRetry = nullptr;
    bool m_rateCardHeldShown = false;
};
