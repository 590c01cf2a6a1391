#pragma once

#include "files/MeetingLock.h"
#include "platform/AppEnv.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class QWidget;

class DBNavigator;
class HelpViewer;
class HistoryWindow;
class Meeting;
class MeetingHistory;
class MeterWindow;
class TAboutForm;
class TDispForm;
class TDispFormB;
class TotalsPanel;
struct RunResult;
struct Settings;

// The main window: the Attendees and Agenda pages over the meeting, the menu,
// and the meeting's files. It shows the meeting; the meeting itself, the
// settings and the history belong to the application, and the meters are
// made when Start first needs them.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    TForm1(Meeting& meeting, Settings& settings, MeetingHistory& history, const AppEnv& env,
           QWidget* parent = nullptr);
    ~TForm1() override;

    Meeting& meeting() { return m_meeting; }
    MeetingHistory& history() { return m_history; }
    const AppEnv& env() const { return m_env; }
    QString dataDir() const { return m_dataDir; }
    QString settingsPath() const;
    // Where the Open, Save As and Export dialogs start.
    QString dialogFolder() const;

    // The windows made when first needed.
    TDispForm* simpleMeter();
    TDispFormB* agendaMeter();
    TAboutForm* aboutDialog();
    HelpViewer* helpViewer();
    HistoryWindow* historyWindow() const { return m_historyWindow; }

    // ---- Controls ---------------------------------------------------------------
    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Attendees = nullptr;
    QWidget* Agenda = nullptr;

    // Attendees page
    DBGrid* DBGrid1 = nullptr;
    TotalsPanel* totals1 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* CBCurrency = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnClose = nullptr;
    QCheckBox* CBAgenda = nullptr;
    QPushButton* BtnStart = nullptr;
    QPushButton* BtnSelect = nullptr;
    QPushButton* BtnClear = nullptr;
    DBNavigator* DBNavigator1 = nullptr;

    // Agenda page
    DBGrid* DBGrid2 = nullptr;
    DBNavigator* DBNavigator2 = nullptr;
    QLabel* LabelTotTime = nullptr;
    TotalsPanel* totals2 = nullptr;
    QPushButton* BtnHelp2 = nullptr;
    QPushButton* BtnClearAgenda = nullptr;
    QPushButton* BtnStart2 = nullptr;

    // Menu
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* ExportAgendaTimes1 = nullptr;
    QAction* CopyAgendatoClipboard1 = nullptr;
    QAction* MeetingHistory1 = nullptr;
    QAction* Exit1 = nullptr;
    QAction* ShowFileName1 = nullptr;
    QAction* Automaticallyreset1 = nullptr;
    QMenu* Decimalstodisplay1 = nullptr;
    QAction* N01 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QAction* N41 = nullptr;
    QAction* BudgetWarnings1 = nullptr;
    QAction* KeepMeetingHistory1 = nullptr;
    QAction* HourlyCostfromSalary1 = nullptr;
    QAction* ellaFriend1 = nullptr;
    QAction* HelpFile1 = nullptr;
    QAction* GotoWebsite1 = nullptr;
    QAction* About1 = nullptr;

    // ---- Start-up and exit ------------------------------------------------------
    // Reads the settings and opens the last meeting.
    void FormCreate();
    void BtnCloseClick();
    void FormClose(); // writes the settings

    // ---- Totals and display -----------------------------------------------------
    void applyDecimals(int decimals);
    void BtnResetClick();

    // ---- Attendees --------------------------------------------------------------
    void DBGrid1CellClick();
    void DBGrid1TitleClick(int column);
    void BtnSelectClick();
    void BtnClearClick();

    // ---- Start ------------------------------------------------------------------
    void BtnStartClick();
    void BtnStart2Click();
    // A meter's run ended: the meeting takes it and the window shows again.
    void takeRun(const RunResult& result);
    // The agenda branch of Start; false when Start ended without showing the meter.
    bool startAgendaMeter();

    // ---- Agenda -----------------------------------------------------------------
    void DS2AfterPost();
    void BtnClearAgendaClick();

    // ---- Meeting files ----------------------------------------------------------
    // False when the user chose to stop at "Save new file?" (nothing written,
    // and the operation that asked does not go on).
    bool SaveMeeting();
    void LoadMeeting(const QString& fileName);
    void New1Click();
    void Open1Click();
    void Save1Click();
    void SaveAs1Click();
    bool saveMeetingAs(); // false when the user cancelled the dialog
    void ShowFileName1Click();
    bool FormCloseQuery(); // false: the window stays open
    // The save when the window closes; when it fails, asks whether to save
    // under another name, close without saving or stay. True: close.
    bool closeMeeting();
    void ExportAgendaTimes1Click();
    void CopyAgendatoClipboard1Click();

    // ---- Help, links and options ------------------------------------------------
    void HelpFile1Click();
    void BtnHelpClick();
    void BtnHelp2Click();
    void GotoWebsite1Click(); // the header logo's click as well
    void ellaFriend1Click();
    void About1Click();
    void HourlyCostfromSalary1Click();
    void MeetingHistory1Click();

signals:
    // A meter's run ended and the meeting has taken it.
    void runFinished(const RunResult& result);

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToScreen();
    void buildHeader(QWidget* client);
    void buildAttendeesPage();
    void buildAgendaPage();
    void buildMenu();
    void connectHandlers();
    template <class F> void bind(QObject* sender, F handler);
    void showLoadedTables();
    void attendeesChanged();
    void startSimpleMeter();
    void connectMeter(MeterWindow* meter);

    Meeting& m_meeting;
    Settings& m_settings;
    MeetingHistory& m_history;
    AppEnv m_env;
    QString m_dataDir;
    MeetingLock m_meetingLock; // the open meeting, held for this window
    TDispForm* m_simpleMeter = nullptr;
    TDispFormB* m_agendaMeter = nullptr;
    TAboutForm* m_aboutDialog = nullptr;
    HistoryWindow* m_historyWindow = nullptr;
};
