#pragma once

#include "settings/Settings.h"
#include "platform/AppEnv.h"

#include <QObject>
#include <QString>

class LiveView;
class LiveViewWindow;
class Meeting;
class MainWindow;
class MeetingFiles;
class MeetingHistory;
class MeetingStarter;
class QTimer;
class SummaryWindow;
struct PlanFigures;
struct RunResult;

// The program's controller: it makes the lasting objects (the meeting, the
// settings, the history, the meeting's files, Start with its meters, the
// main window, the Live View) and connects them. At start it picks the data
// folder, reads the settings, opens the history and the rate card, reads the
// command line and loads the meeting; when the main window closes it saves
// the settings and lets the meeting go. The entry makes one; a test makes one
// of its own with a scripted environment.
class CorvaloApp : public QObject
{
    Q_OBJECT
public:
    explicit CorvaloApp(const AppEnv& env);
    ~CorvaloApp() override;

    Meeting& meeting() { return *m_meeting; }
    MeetingHistory& history() { return *m_history; }
    Settings& settings() { return m_settings; }
    MeetingFiles& files() { return *m_files; }
    MainWindow& mainWindow() { return *m_mainWindow; }
    // The folder of the settings and the default meeting, and the settings file.
    QString dataDir() const { return m_dataDir; }
    QString settingsPath() const;
    LiveView& liveView() { return *m_liveView; }
    // Options > Live View...: the one Live View window, made when first shown.
    LiveViewWindow* showLiveView();

    // The summary of the last run (Options > Summary at the End); none before
    // the first one was shown.
    SummaryWindow* summaryWindow() const { return m_summaryWindow; }

    // Whether the rate card waits for another program, and the retry
    // timer's work, a plain method for the tests.
    bool waitingForRateCard() const;
    void retryRateCard();

private:
    // Reads the settings, shows them, and opens the history, the rate card
    // and the meeting (the one the command line names, or the last one).
    void loadSettings();
    void saveSettings();
    // The rate card beside the meeting history; a card that cannot be read
    // is said and left empty. One that another program holds is said once
    // and read again from a timer until it is free.
    void openRateCard();
    // The main window closed: the settings are saved, the meeting let go,
    // the meters hidden, the runs the history could not take kept, and the
    // Live View's sharing ended.
    void windowClosed();
    // A meter's run ended: the meeting takes it, the main window shows again
    // and the history keeps the run when the user keeps one.
    void takeRun(const RunResult& result);
    // At exit: the runs the history could not take are kept for the next
    // start; when even that fails, the user is told how many are lost and
    // may export them.
    void keepUnstoredRuns();
    // The summary window and the Live View's summary, when the option of the
    // run's meter is on; otherwise the Live View shows none.
    void showRunSummary(const RunResult& result, const PlanFigures* plan);

    AppEnv m_env;
    Settings m_settings;
    Meeting* m_meeting = nullptr;
    MeetingHistory* m_history = nullptr;
    MeetingStarter* m_starter = nullptr;
    MeetingFiles* m_files = nullptr;
    MainWindow* m_mainWindow = nullptr;
    QString m_dataDir;
    QTimer* m_rateCardRetry = nullptr;
    bool m_rateCardHeldShown = false;
    LiveView* m_liveView = nullptr;
    LiveViewWindow* m_liveViewWindow = nullptr;
    SummaryWindow* m_summaryWindow = nullptr;
};
