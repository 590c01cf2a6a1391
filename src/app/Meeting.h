#pragma once

#include "files/TotalsFile.h"

#include <QString>
#include <array>

// The meeting's state that is not a control: its file, its totals and the
// carried time and cost of its agenda items, and the settings values the
// windows read and write. The main window holds one; the currency and the
// switches of the Options menu keep their values in their controls.
struct Meeting {
    QString CurrentFile;
    int Decimals = 2;
    // Costs show 0 to 4 decimals (Options > Decimals to display); a hand-edited
    // settings file may hold any number.
    static constexpr int MaxDecimals = 4;
    bool decimalsShown() const { return Decimals >= 0 && Decimals <= MaxDecimals; }
    int DispMode = 0;
    int ElapsedSeconds = 0;
    double ElapsedCost = 0;
    static constexpr int SlotCount = MeetingTotals::SlotCount;
    std::array<int, SlotCount> ItemSeconds{};
    std::array<long double, SlotCount> ItemCost{};
    bool SimpleTimerUsed = false;
    int PresentCount = 0;        // present attendees at the last walk of presentRateSum
    bool SalaryPerMonth = false; // the salary dialog's last choices
    double SalaryHoursPerWeek = 40;
    double SalaryWeeksPerYear = 46;
    double SalaryOnCosts = 0;
};
