#pragma once

#include "app/AppEnv.h"
#include "app/Meeting.h"
#include "files/MeetingLock.h"
#include "platform/DBGrid.h"
#include "platform/Error.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QWidget;

class Clock;
class DBNavigator;
class Prompts;
class Shell;
class Table;
class TDispForm;
class TDispFormB;
class TAboutForm;
class HelpViewer;
class IniFile;
class MeetingHistory;
class HistoryWindow;
struct HistoryRun;

// The main window: the program's one lasting object. It owns the attendee and
// agenda tables and the meeting (totals and settings values); the meter windows
// and the About box read and write them directly. Its handlers live with their
// areas: attendees/, meter/, agenda/, files/ and help/.
class TForm1 : public QMainWindow
{
    Q_OBJECT
public:
    explicit TForm1(const AppEnv& env, QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- The program's start-up and its windows -------------------------
    // Creates the main window (its creation step included) and the three other
    // windows, hidden; the caller shows the main window.
    static TForm1* create(const AppEnv& env);

    // ---- State --------------------------------------------------------------
    Meeting meeting;
    bool AgendaBatchUpdate = false;

    // ---- Components ------------------------------------------------------------
    Table* DS1 = nullptr;
    Table* DS2 = nullptr;

    QFrame* Panel1 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label5 = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QWidget* Attendees = nullptr;
    QWidget* Agenda = nullptr;

    // Attendees page
    DBGrid* DBGrid1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabelTime = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelCost = nullptr;
    QPushButton* BtnReset = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* CBCurrency = nullptr;
    QPushButton* BtnHelp = nullptr;
    QPushButton* BtnClose = nullptr;
    QCheckBox* CBAgenda = nullptr;
    QPushButton* BtnStart = nullptr;
    QPushButton* BtnSelect = nullptr;
    QPushButton* BtnClear = nullptr;
    DBNavigator* DBNavigator1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr; // hidden

    // Agenda page
    DBGrid* DBGrid2 = nullptr;
    DBNavigator* DBNavigator2 = nullptr;
    QLabel* LabelTotTime = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* LabelTime2 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* LabelCost2 = nullptr;
    QPushButton* BtnReset2 = nullptr;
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
    QAction* Exit1 = nullptr;
    QAction* ShowFileName1 = nullptr;
    QAction* Automaticallyreset1 = nullptr;
    QMenu* Decimalstodisplay1 = nullptr;
    QAction* N01 = nullptr;
    QAction* N11 = nullptr;
    QAction* N21 = nullptr;
    QAction* N31 = nullptr;
    QAction* N41 = nullptr;
    QAction* ellaFriend1 = nullptr;
    QAction* HelpFile1 = nullptr;
    QAction* GotoWebsite1 = nullptr;
    QAction* About1 = nullptr;

    // The other windows, created once at start-up.
    TDispForm* DispForm = nullptr;
    TDispFormB* DispFormB = nullptr;
    TAboutForm* AboutForm = nullptr;
    HelpViewer* Help = nullptr;

    // ---- Start-up and exit (app/) ------------------------------------------------
    void FormCreate();
    void BtnCloseClick();
    void FormClose();
    QString settingsPath() const;
    QString dataDir() const { return m_dataDir; }
    // Where the Open, Save As and Export dialogs start.
    QString dialogFolder() const;
    const AppEnv& env() const { return m_env; }
    Prompts& prompts() const { return *m_env.prompts; }
    Clock& clock() const { return *m_env.clock; }
    Shell& shell() const { return *m_env.shell; }
    // Runs a handler inside the error guard: an error shows in the error box.
    bool run(const std::function<void()>& handler);

    // ---- Totals and their display (app/Totals.cpp) ------------------------------
    QString CostNumber(double amount) const;
    QString CostText(double amount) const;
    static QString TimeText(int seconds);
    QString currencyText() const;
    // Both labels of a kind, on the Attendees and the Agenda page: from the
    // totals, or showing a text a meter made.
    void UpdateCostLabels();
    void UpdateCostLabels(const QString& text);
    void UpdateTimeLabels();
    void UpdateTimeLabels(const QString& text);
    void N01Click();
    void N11Click();
    void N21Click();
    void N31Click();
    void N41Click();
    void applyDecimals(int decimals); // the shared body of N01Click..N41Click
    void CBCurrencyChange();
    void BtnResetClick();
    static QString costPattern(int decimals);
    // A meter may run only where its costs stay numbers: at this rate per
    // hour, from this cost, for at most this many hours. Throws CorvaloError
    // with uncountableMessage() otherwise.
    static void requireCountable(long double rateSum, long double carriedCost, long double hours);
    static QString uncountableMessage();

    // ---- Attendees (attendees/) ----------------------------------------------------
    void DS1NewRecord();
    void DS1AfterPost();
    void DS1PostError(const CorvaloError& error);
    void DBGrid1CellClick();
    void DBGrid1TitleClick(int column);
    void BtnSelectClick();
    void BtnClearClick();
    void markAll(bool present);
    long double presentRateSum(); // walk of the attendee table, grid detached

    // ---- Start (meter/) ---------------------------------------------------------------
    void BtnStartClick();
    void startSimpleMeter();

    // ---- Agenda (agenda/) --------------------------------------------------------------
    // A budget in minutes as the agenda writes it: 95 minutes are 1:35, 65 are 1:05.
    static QString hoursAndMinutes(qint64 totalMinutes);
    void DS2BeforePost();
    void DS2AfterPost();
    void BtnClearAgendaClick();
    void BtnStart2Click();
    bool startAgendaMeter(); // false when Start ended without showing the meter

    // ---- Meeting files (files/) --------------------------------------------------------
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

    // ---- Help and links (help/) -------------------------------------------------------
    void HelpFile1Click();
    void BtnHelpClick();
    void BtnHelp2Click();
    void GotoWebsite1Click(); // the header logo's click as well
    void ellaFriend1Click();
    void About1Click();

    // ---- Options around the meters ---------------------------------------------------
    // Budget warnings (agenda/), the hourly cost from a salary (attendees/) and
    // the meeting history (history/), each an option the user can turn off.
    QAction* MeetingHistory1 = nullptr;
    QAction* BudgetWarnings1 = nullptr;
    QAction* KeepMeetingHistory1 = nullptr;
    QAction* HourlyCostfromSalary1 = nullptr;
    void addOptionItems(QMenu* file, QMenu* options);
    void readOptionSettings(const IniFile& ini);
    void writeOptionSettings(IniFile& ini) const;
    void HourlyCostfromSalary1Click();
    void MeetingHistory1Click();
    MeetingHistory& history();
    QString historyPath() const;
    void recordRun(HistoryRun run); // a meter's ended run, when history is kept
    HistoryWindow* historyWindow() const { return m_historyWindow; }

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

    AppEnv m_env;
    QString m_dataDir;
    MeetingLock m_meetingLock; // the open meeting, held for this window
    MeetingHistory* m_history = nullptr;
    HistoryWindow* m_historyWindow = nullptr;
    bool m_closing = false;
};
