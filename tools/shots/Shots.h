#pragma once

// The screenshot tool's registry: each area adds a function that builds its
// windows with sample data and saves them through the context.
#include "agenda/AgendaPage.h"
#include "app/CorvaloApp.h"
#include "app/MainWindow.h"
#include "attendees/AttendeesPage.h"
#include "kit/Find.h"
#include "kit/ScriptedEnv.h"
#include "meeting/Meeting.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class QWidget;
class MainWindow;
class AgendaMeterWindow;

struct ShotContext : ScriptedEnv {
    QString outDir;
    QString nameSuffix; // "-de" for the German pictures, empty for English
    QTemporaryDir programDir;

    ShotContext();
    // A fresh program (main window and its other windows) in its own folder.
    // The program started afresh (a program started before ends first).
    MainWindow* startProgram();
    std::unique_ptr<CorvaloApp> app;
    // Fills the attendee and agenda tables with a small sample meeting.
    static void sampleMeeting(MainWindow& form, int agendaItems = 3);
    // Starts the agenda on the sample meeting and activates its meter, shown
    // as on a 1024 x 768 screen where the tool was given none (the default
    // offscreen screen is smaller than the meter's design).
    static AgendaMeterWindow& startAgenda(MainWindow& form);
    // Saves a picture of the widget as OUTDIR/<name>.png.
    void save(QWidget* widget, const QString& name);
};

struct ShotRegistration {
    ShotRegistration(const char* area, std::function<void(ShotContext&)> shoot);
};
