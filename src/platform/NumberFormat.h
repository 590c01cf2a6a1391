#pragma once

#include <QLocale>
#include <QString>

// Number formatting and conversion with the user's regional separators.
namespace NumberFormat {

// Formats by a picture pattern of the forms the program uses: "###,##0.00"
// (grouped) or "0.00" (plain), with 0 or more decimals. The value is first taken
// to 15 significant digits, then rounded half away from zero (2.675 -> 2.68).
QString formatFloat(const QString& pattern, double value, const QLocale& locale = QLocale());

// General real format with 15 significant digits: shortest text, no grouping,
// trailing zeros dropped; scientific ("1E15", "1E-6") from 10^15 on and below
// 0.00001 other than zero.
QString formatGeneral(double value, const QLocale& locale = QLocale());

// Text to number with the locale's decimal separator; no grouping accepted;
// blanks around the number are allowed. Returns false for anything else.
bool textToFloat(const QString& text, double* value, const QLocale& locale = QLocale());

// Whole number in decimal (optional sign, blanks around allowed); false when
// it is not one or does not fit 32 bits.
bool textToInt(const QString& text, int* value);

// Rounds to the nearest whole number, a half going to the even neighbour. The
// result stays floating point: any size rounds without overflow.
long double roundHalfEven(long double value);

// A value rounded as roundHalfEven, in decimal without grouping ("-" when
// negative), however large; an empty text for a value that is not a number.
QString formatWhole(long double value);

} // namespace NumberFormat
