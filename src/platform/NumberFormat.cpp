/*
 * Converts doubles to text and back using a locale's separators. Both formatters first reduce the
 * value with toDecimal15 to at most 15 significant digits and a power of ten. formatFloat then
 * rounds that to a fixed number of places with roundTo and groups the digits; formatGeneral lays
 * the digits out directly, switching to E notation for very large or very small magnitudes.
 * Parsing checks the text's shape by hand before std::strtod or toLongLong converts it.
 * roundHalfEven and formatWhole work on long double on their own.
 */
#include "platform/NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// The value's decimal digits to 15 significant places: digits "d1d2...d15" and
// the power of ten of d1. Zero gives an empty digit string.
struct Decimal
{
    bool negative = false;
    QByteArray digits; // no leading zeros; empty for zero
    int exponent = 0;  // value = 0.d1d2... * 10^(exponent)
};

Decimal toDecimal15(double value)
{
    Decimal d;
    // Zero, infinities and NaN all come back as the empty default, so formatFloat shows them as
    // zero ("0.00") and formatGeneral as "0".
    if (value == 0 || !std::isfinite(value))
        return d;
    char buf[64];
    // One digit before the point and 14 after gives 15 significant digits, rounded by the C
    // library: 2.675, stored just below 2.675, prints as "2.67500000000000e+00".
    std::snprintf(buf, sizeof buf, "%.14e", value);
    // buf: [-]d.dddddddddddddde[+-]xx
    const char* p = buf;
    if (*p == '-') {
        d.negative = true;
        ++p;
    }
    QByteArray digits;
    // Collects the digits and skips the '.', so "2.67500000000000" becomes "267500000000000".
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9')
            digits.append(*p);
        ++p;
    }
    const int exp10 = (*p == 'e') ? std::atoi(p + 1) : 0;
    // Trailing zeros carry no value: "267500000000000" becomes "2675".
    while (digits.endsWith('0'))
        digits.chop(1);
    if (digits.isEmpty())
        return Decimal{};
    d.digits = digits;
    // %e gives the power of ten of d1, but the struct counts digits before the point: 2.675 has
    // exp10 0 and exponent 1.
    d.exponent = exp10 + 1;
    return d;
}

// Rounds the decimal to `decimals` places after the point, half away from zero,
// and returns the integer part and fraction digits as text.
void roundTo(const Decimal& d, int decimals, QByteArray* intPart, QByteArray* fracPart)
{
    // Build a digit string with the point at position `exponent`.
    QByteArray all;
    int pointPos = d.exponent; // digits before the point
    // Below 1 the missing zeros go in front: 0.00123 (digits "123", exponent -2) becomes "00123"
    // with the point at 0.
    if (pointPos <= 0) {
        all = QByteArray(-pointPos, '0') + d.digits;
        pointPos = 0;
    } else {
        all = d.digits;
        // A value with fewer digits than its integer part is padded out: digits "15" with exponent
        // 4 becomes "1500".
        if (all.size() < pointPos)
            all.append(QByteArray(pointPos - all.size(), '0'));
    }
    const int keep = pointPos + decimals;
    if (all.size() < keep)
        all.append(QByteArray(keep - all.size(), '0'));
    // Only the first dropped digit decides, and it works on the magnitude, so halves go away from
    // zero: 2.675 at 2 places gives all "2675", keep 3, all[3] '5', kept "267" rounds to "268".
    bool roundUp = all.size() > keep && all[keep] >= '5';
    QByteArray kept = all.left(keep);
    if (roundUp) {
        // The carry runs left through nines; when it passes the first digit a '1' is prepended and
        // the point moves right: 9.996 at 2 places turns "999" into "1000", giving "10" and "00".
        int i = kept.size() - 1;
        while (i >= 0) {
            if (kept[i] == '9') {
                kept[i] = '0';
                --i;
            } else {
                kept[i] = char(kept[i] + 1);
                break;
            }
        }
        if (i < 0) {
            kept.prepend('1');
            ++pointPos;
        }
    }
    *intPart = kept.left(pointPos);
    *fracPart = kept.mid(pointPos);
    // Leaves at least one digit and strips leading zeros from the integer part.
    while (intPart->size() > 1 && intPart->startsWith('0'))
        intPart->remove(0, 1);
    if (intPart->isEmpty())
        *intPart = "0";
}

} // namespace

namespace NumberFormat {

QString formatFloat(const QString& pattern, double value, const QLocale& locale)
{
    // Only the first '.' splits the pattern; without one there are no decimals.
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const QString fracPattern = point < 0 ? QString() : pattern.mid(point + 1);
    int decimals = 0;
    // '0' and '#' after the point both count as a fixed place; no trailing zeros are trimmed.
    for (QChar c : fracPattern)
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++decimals;
    const bool grouping = intPattern.contains(QLatin1Char(','));

    const Decimal d = toDecimal15(value);
    QByteArray intPart, fracPart;
    roundTo(d, decimals, &intPart, &fracPart);

    QString intText = QString::fromLatin1(intPart);
    // Separators go where the count of remaining digits is a multiple of 3: "1234567" (n 7) gets
    // them before positions 1 and 4, giving "1,234,567".
    if (grouping && intText.size() > 3) {
        const QString group = locale.groupSeparator();
        QString grouped;
        const int n = intText.size();
        for (int i = 0; i < n; ++i) {
            if (i > 0 && (n - i) % 3 == 0)
                grouped += group;
            grouped += intText[i];
        }
        intText = grouped;
    }
    QString out = intText;
    if (decimals > 0)
        out += locale.decimalPoint() + QString::fromLatin1(fracPart);
    const QByteArray shown = intPart + fracPart;
    // A minus sign only shows when some shown digit is nonzero, so -0.001 at 2 places gives
    // "0.00", not "-0.00".
    const bool allZero = shown.count('0') == shown.size();
    if (d.negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

QString formatGeneral(double value, const QLocale& locale)
{
    const Decimal d = toDecimal15(value);
    if (d.digits.isEmpty())
        return QStringLiteral("0");
    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    const QString dp = locale.decimalPoint();
    const int exp10 = d.exponent - 1; // power of ten of the first digit
    // Scientific from 1E15 up and below 0.00001: 1e-6 has exponent -5, exp10 -6, giving "1E-6";
    // 0.00001 has exp10 -5 and stays "0.00001".
    if (exp10 >= 15 || exp10 < -5) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1)
            out += dp + QString::fromLatin1(d.digits.mid(1));
        out += QLatin1Char('E') + QString::number(exp10);
        return out;
    }
    // Below 1: a leading "0", the decimal point, then -exponent zeros before the digits.
    if (d.exponent <= 0) {
        out += QLatin1Char('0') + dp + QString(-d.exponent, QLatin1Char('0')) +
               QString::fromLatin1(d.digits);
    } else if (d.digits.size() <= d.exponent) {
        out += QString::fromLatin1(d.digits) + QString(d.exponent - d.digits.size(), QLatin1Char('0'));
    } else {
        out += QString::fromLatin1(d.digits.left(d.exponent)) + dp +
               QString::fromLatin1(d.digits.mid(d.exponent));
    }
    return out;
}

namespace
{

// The shapes of number text are checked by hand rather than by a regular
// expression: compiling one costs a start-up more than the whole check.

bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype skipDigits(QStringView t, qsizetype i)
{
    while (i < t.size() && isAsciiDigit(t[i]))
        ++i;
    return i;
}

qsizetype skipSign(QStringView t, qsizetype i)
{
    return i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')) ? i + 1 : i;
}

// [+-]?[0-9]+
bool isIntegerText(QStringView t)
{
    const qsizetype start = skipSign(t, 0);
    const qsizetype end = skipDigits(t, start);
    return end > start && end == t.size();
}

// [+-]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][+-]?[0-9]+)?
bool isRealText(QStringView t)
{
    qsizetype i = skipSign(t, 0);
    const qsizetype intStart = i;
    i = skipDigits(t, i);
    const qsizetype intDigits = i - intStart;
    qsizetype fracDigits = 0;
    if (i < t.size() && t[i] == QLatin1Char('.')) {
        const qsizetype fracStart = ++i;
        i = skipDigits(t, i);
        fracDigits = i - fracStart;
    }
    // At least one digit must appear before or after the point, so "", "+" and "." are refused.
    if (intDigits == 0 && fracDigits == 0)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        const qsizetype expStart = skipSign(t, i + 1);
        i = skipDigits(t, expStart);
        // An exponent marker needs at least one digit after its optional sign: "1e" and "1e+" are
        // refused.
        if (i == expStart)
            return false;
    }
    // Any character left over, such as a space or a letter, refuses the whole text.
    return i == t.size();
}

} // namespace

bool textToFloat(const QString& text, double* value, const QLocale& locale)
{
    QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QString dp = locale.decimalPoint();
    if (dp != QStringLiteral(".")) {
        // Where the decimal point is not '.', a '.' is refused rather than read, and the locale's
        // point is then turned into '.' for the checks and strtod.
        if (t.contains(QLatin1Char('.')))
            return false;
        t.replace(dp, QStringLiteral("."));
    }
    if (!isRealText(t))
        return false;
    const QByteArray bytes = t.toLatin1();
    char* end = nullptr;
    const double v = std::strtod(bytes.constData(), &end);
    // Text that overflows, such as "1e999", gives infinity and is refused.
    if (!std::isfinite(v))
        return false;
    // A null pointer only checks the text.
    if (value)
        *value = v;
    return true;
}

bool textToInt(const QString& text, int* value)
{
    const QString t = text.trimmed();
    if (!isIntegerText(t))
        return false;
    bool ok = false;
    // Reads 64 bits and then checks the 32-bit range, so "2147483648" fails instead of wrapping.
    const qlonglong v = t.toLongLong(&ok);
    if (!ok || v < INT_MIN || v > INT_MAX)
        return false;
    if (value)
        *value = int(v);
    return true;
}

long double roundHalfEven(long double value)
{
    const long double fl = std::floor(value);
    // diff is in [0, 1), so only an exact half reaches the tie case.
    const long double diff = value - fl;
    long double r;
    if (diff > 0.5L)
        r = fl + 1;
    else if (diff < 0.5L)
        r = fl;
    else
        r = std::fmod(fl, 2.0L) == 0 ? fl : fl + 1;
    return r;
}

QString formatWhole(long double value)
{
    const long double r = roundHalfEven(value);
    // NaN and infinities give an empty text.
    if (!std::isfinite(r))
        return QString();
    // Below 9e18 the whole value fits a long long, whose text is exact.
    if (std::fabs(r) < 9e18L)
        return QString::number(static_cast<long long>(r));
    // A whole number without a decimal point: no separator of any locale
    // appears in this form.
    char buf[5000];
    // "%.0Lf" on a value that is already whole prints all its integer digits; a failure or text
    // too long for the buffer gives an empty result.
    const int n = std::snprintf(buf, sizeof buf, "%.0Lf", r);
    return n > 0 && n < int(sizeof buf) ? QString::fromLatin1(buf, n) : QString();
}

} // namespace NumberFormat
