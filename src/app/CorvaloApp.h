#pragma once

#include "app/Settings.h"
#include "platform/AppEnv.h"

#include <QObject>

class Meeting;
class MeetingHistory;
class TForm1;
struct RunResult;

// The program's lasting objects and how they are connected: the meeting, the
// settings, the history and the main window. The entry makes one; a test makes
// one of its own with a scripted environment.
class CorvaloApp : public QObject
{
    Q_OBJECT
public:
    explicit CorvaloApp(const AppEnv& env);
    ~CorvaloApp() override;

    Meeting& meeting() { return *m_meeting; }
    MeetingHistory& history() { return *m_history; }
    Settings& settings() { return m_settings; }
    TForm1& mainWindow() { return *m_mainWindow; }

private:
    // An ended run goes into the history when the user keeps one.
    void record(const RunResult& result);

    AppEnv m_env;
    Settings m_settings;
    Meeting* m_meeting = nullptr;
    MeetingHistory* m_history = nullptr;
    TForm1* m_mainWindow = nullptr;
};
