#pragma once

#include <QByteArray>
#include <QLocale>
#include <QString>

#include <array>

// The totals file of a meeting: 84 text lines (CR LF) holding the elapsed
// seconds and cost, then the 41 carried pairs of seconds and cost.
struct MeetingTotals {
    static constexpr int SlotCount = 41;
    int elapsedSeconds = 0;
    double elapsedCost = 0;
    std::array<int, SlotCount> itemSeconds{};
    std::array<long double, SlotCount> itemCost{};
};

namespace TotalsFile
{

constexpr int LineCount = 2 + 2 * MeetingTotals::SlotCount;
// The largest totals file read: the file holds 84 short lines.
constexpr qint64 MaxBytes = 1024 * 1024;

// Reads the values from the file's bytes. Never fails: each line converts on
// its own, and a line that is not a number of its kind, or is missing at the
// end of a short file, gives 0. Lines after the 84th are ignored. Lines may end
// in CR LF, LF or CR. A real is read in the decimal separator it was written
// with (point or comma), whatever the reader's locale.
MeetingTotals parse(const QByteArray& bytes);

// The file's bytes: whole numbers in decimal, reals in the general 15-digit
// form with the locale's decimal separator, every line ended by CR LF.
QByteArray render(const MeetingTotals& totals, const QLocale& locale = QLocale());

// Reads the file; throws CorvaloError naming the file when it cannot be read,
// is not a regular file or is larger than a totals file can sensibly be.
MeetingTotals read(const QString& path);

} // namespace TotalsFile
