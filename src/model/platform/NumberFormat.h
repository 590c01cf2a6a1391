#pragma once

#include <QLocale>
#include <QString>

// Number formatting and conversion with the user's regional separators.
namespace NumberFormat
{

// Formats by a picture pattern of the forms the program uses: "###,##0.00"
// (grouped) or "0.00" (plain), with 0 or more decimals. The value is first taken
// to 15 significant digits, then rounded half away from zero (2.675 -> 2.68).
QString formatFloat(const QString& pattern, double value, const QLocale& locale = QLocale());

// The number formatFloat shows for the value, as a reader of that text gets it
// back: a sum of shown amounts adds these. 0 where the text is beyond a double.
double shownFloat(const QString& pattern, double value);

// General real format with 15 significant digits: shortest text, no grouping,
// trailing zeros dropped; scientific ("1E15", "1E-6") from 10^15 on and below
// 0.00001 other than zero.
QString formatGeneral(double value, const QLocale& locale = QLocale());

// ---- Reading numbers ----------------------------------------------------------
//
// Every number the program reads from text goes through plainToFloat or
// plainToInt: ASCII digits, a "." before the decimals, an optional exponent. They
// never consult the C library's locale (which Qt sets from the environment at
// start-up, so a C reader would stop at the point in a decimal-comma region). The
// functions around them first turn the separators of the text's own form, the
// user's locale for typed and shown text, the writer's form for a file, into
// that plain form.

// A real as the user types it or a window shows it in `locale`: the locale's
// decimal separator, an optional exponent ("1E-6"), a sign "-", "+" or U+2212.
// Grouping characters are optional, but where present they must group the whole
// part by thousands: "1.234,5" and "1234,5" are 1234.5 in German, and "12.5" there
// is refused rather than read as 125 or 12. Where the locale groups with a space
// (any of space, no-break space, narrow no-break space, thin space) every one of
// them is taken; where it groups with an apostrophe, the straight and the
// typographic one are. The locale's own digits are taken beside ASCII digits.
// Blanks around the number are allowed. False for anything else and for values
// beyond the range of a double.
bool textToFloat(const QString& text, double* value, const QLocale& locale = QLocale());

// A whole number as the user types it in `locale`, grouped or not as above; false
// when it is not one or does not fit 32 bits.
bool textToInt(const QString& text, int* value, const QLocale& locale);

// A real as a file of ours holds it: written by formatGeneral in the locale its
// writer had, so its one decimal separator is a point, a comma or the Arabic
// decimal separator, whatever the reader's locale; no grouping.
bool fileTextToFloat(QStringView text, double* value);

// The plain form: [+-]digits[.digits][(E|e)[+-]digits] or [+-].digits[...],
// blanks around allowed; the nearest double. False for anything else and for
// values beyond the range of a double.
bool plainToFloat(QStringView text, double* value);

// Whole number in decimal (optional sign, blanks around allowed, no grouping);
// false when it is not one or does not fit 32 bits.
bool plainToInt(QStringView text, int* value);

// Rounds to the nearest whole number, a half going to the even neighbour. The
// result stays floating point: any size rounds without overflow.
long double roundHalfEven(long double value);

// A value rounded as roundHalfEven, in decimal without grouping ("-" when
// negative), however large; an empty text for a value that is not a number.
QString formatWhole(long double value);

} // namespace NumberFormat
