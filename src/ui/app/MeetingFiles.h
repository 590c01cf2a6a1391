#pragma once

#include "files/MeetingLock.h"
#include "platform/AppEnv.h"

#include <QObject>
#include <QString>

class Meeting;
class QWidget;
struct Settings;

// The meeting's file set as the user handles it: New, Open, Save, Save As,
// the load of a named meeting, the title that names the file, and the save
// when the program closes. The application owns it; the main window's
// commands come here. The open meeting is held (MeetingLock) while it is open.
class MeetingFiles : public QObject
{
    Q_OBJECT
public:
    MeetingFiles(Meeting& meeting, Settings& settings, const AppEnv& env,
                 QObject* parent = nullptr);

    // The folder of the settings and the default meeting.
    void setDataDir(const QString& dataDir) { m_dataDir = dataDir; }
    QString dataDir() const { return m_dataDir; }
    // The window the file dialogs belong to.
    void setWindow(QWidget* window) { m_window = window; }
    // Where the Open, Save As and Export dialogs start.
    QString dialogFolder() const;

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
    // The open meeting is let go (the program ends).
    void release();

    // The meeting the first command-line argument names, or empty.
    QString commandLineMeeting() const;
    // A name for Save As from an invitation's summary: the characters a file
    // name cannot hold left out.
    static QString invitationFileName(const QString& title);

signals:
    // The window's title names the meeting's file (or not), as the options say.
    void titleChanged(const QString& title);

private:
    bool saveBeforeClose(); // false: the window stays open
    // The tables as the loader leaves them: the rates at the current decimals,
    // and the pages told to show them anew.
    void showLoadedTables();

    Meeting& m_meeting;
    Settings& m_settings;
    AppEnv m_env;
    QString m_dataDir;
    QWidget* m_window = nullptr;
    MeetingLock m_meetingLock; // the open meeting, held for this program
};
