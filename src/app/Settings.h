#pragma once

#include "attendees/SalaryDialog.h"

#include <QString>

class IniFile;

// The program's settings as the settings file keeps them, in the section
// [Corvalo]. Read once at start-up, written once at exit; in between the
// windows work on this value and the meeting.
struct Settings {
    QString currentFile; // the meeting that opens at start; empty: none named
    QString currency = QStringLiteral("$");
    bool showFileName = false;
    bool autoReset = false;
    int decimals = 2;
    int displayMode = 0;
    bool useAgenda = false;
    bool budgetWarnings = true;
    bool keepMeetingHistory = true;
    bool hideHourlyCosts = false;
    SalaryChoices salary;

    // Missing or unreadable values keep their defaults; `defaultMeeting` is
    // the current file when the file names none.
    static Settings read(const IniFile& ini, const QString& defaultMeeting);
    // Writes every key in the file's order; other keys of the file stay.
    void write(IniFile& ini) const;
};
