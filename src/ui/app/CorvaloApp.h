#pragma once

#include "settings/Settings.h"
#include "platform/AppEnv.h"

#include <QObject>

class LiveView;
class LiveViewWindow;
class Meeting;
class MainWindow;
class MeetingHistory;
class MeetingStarter;
struct RunResult;

// The program's lasting objects and how they are connected: the meeting, the
// settings, the history, Start with its meters, and the main window. The entry makes one; a test
// makes one of its own with a scripted environment.
class CorvaloApp : public QObject
{
    Q_OBJECT
public:
    explicit CorvaloApp(const AppEnv& env);
    ~CorvaloApp() override;

    Meeting& meeting() { return *m_meeting; }
    MeetingHistory& history() { return *m_history; }
    Settings& settings() { return m_settings; }
    MainWindow& mainWindow() { return *m_mainWindow; }
    LiveView& liveView() { return *m_liveView; }
    // Options > Live View...: the one Live View window, made when first shown.
    LiveViewWindow* showLiveView();

private:
    // A meter's run ended: the meeting takes it, the main window shows again
    // and the history keeps the run when the user keeps one.
    void takeRun(const RunResult& result);
    // At exit: the runs the history could not take are kept for the next
    // start; when even that fails, the user is told how many are lost and
    // may export them.
    void keepUnstoredRuns();

    AppEnv m_env;
    Settings m_settings;
    Meeting* m_meeting = nullptr;
    MeetingHistory* m_history = nullptr;
    MeetingStarter* m_starter = nullptr;
    MainWindow* m_mainWindow = nullptr;
    LiveView* m_liveView = nullptr;
    LiveViewWindow* m_liveViewWindow = nullptr;
};
