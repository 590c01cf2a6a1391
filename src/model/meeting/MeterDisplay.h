#pragma once

// The two displays of a meter. The numbers are the ones the settings file and
// the meeting keep ("DispMode"): 0 the full display, 1 the compact one.
enum class MeterDisplay { Full = 0, Compact = 1 };

// A stored number as a display: anything but the compact display's number is
// the full display.
inline MeterDisplay meterDisplayFromNumber(int number)
{
    return number == int(MeterDisplay::Compact) ? MeterDisplay::Compact : MeterDisplay::Full;
}
