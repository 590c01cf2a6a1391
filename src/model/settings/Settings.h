#pragma once

#include "meeting/MeterDisplay.h"

#include <QString>

class IniFile;

// The salary dialog's last choices, kept in the settings.
struct SalaryChoices {
    bool perMonth = false;
    double hoursPerWeek = 40;
    double weeksPerYear = 46;
    double onCosts = 0;
};

// The program's settings as the settings file keeps them, in the section
// [Corvalo]. Read once at start-up, written once at exit; in between the
// windows work on this value and the meeting.
struct Settings {
    QString currentFile; // the meeting that opens at start; empty: none named
    QString currency = QStringLiteral("$");
    bool showFileName = false;
    bool autoReset = false;
    int decimals = 2;
    MeterDisplay displayMode = MeterDisplay::Full;
    bool useAgenda = false;
    bool budgetWarnings = true;
    bool keepMeetingHistory = true;
    bool hideHourlyCosts = false;
    bool soundCues = false; // written only once it was turned on
    SalaryChoices salary;
    // The Live View: the port it last listened on, whether other computers may
    // see it, and the text file it writes the figures to. Written only once
    // they differ from their defaults.
    int liveViewPort = 0;
    bool liveViewNetwork = false;
    bool liveViewWriteText = false;
    QString liveViewTextFile;
    // Options > Speaking Time, and whether the Live View's page shows the
    // speaking shares (unnamed bars). Written only once they differ from
    // their defaults.
    bool speakingTime = false;
    bool liveViewSpeakingShares = false;
    // Options > Summary at the End, one for each meter: on at first for
    // agenda runs, off for simple ones. Written only once they differ from
    // their defaults.
    bool summaryAgenda = true;
    bool summarySimple = false;
    // Options > Projected End: the agenda meter's end at its present pace.
    // Off at first; written only once it is on.
    bool projectedEnd = false;

    // Missing or unreadable values keep their defaults; `defaultMeeting` is
    // the current file when the file names none.
    static Settings read(const IniFile& ini, const QString& defaultMeeting);
    // Writes every key in the file's order; other keys of the file stay.
    void write(IniFile& ini) const;
};
