#include "platform/NumberFormat.h"

#include <QVarLengthArray>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace
{

// The value's decimal digits to 15 significant places: digits "d1d2...d15" and
// the power of ten of d1. Zero gives an empty digit string.
struct Decimal {
    bool negative = false;
    QByteArray digits; // no leading zeros; empty for zero
    int exponent = 0;  // value = 0.d1d2... * 10^(exponent)
};

Decimal toDecimal15(double value)
{
    Decimal d;
    if (value == 0 || !std::isfinite(value))
        return d;
    // to_chars, unlike printf, writes the same text whatever the C locale:
    // [-]d.dddddddddddddde[+-]xx, with a first digit other than 0.
    char buf[64];
    char* const end =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14).ptr;
    const char* const e = std::find(buf, end, 'e');
    d.negative = buf[0] == '-';
    for (const char* p = buf; p < e; ++p)
        if (*p >= '0' && *p <= '9')
            d.digits.append(*p);
    while (d.digits.endsWith('0'))
        d.digits.chop(1);
    const char* exponent = e + 1;
    if (exponent < end && *exponent == '+')
        ++exponent; // from_chars takes a "-" but not a "+"
    int exp10 = 0;
    std::from_chars(exponent, end, exp10);
    d.exponent = exp10 + 1;
    return d;
}

// Rounds the decimal to `decimals` places after the point, half away from zero,
// and returns the integer part and fraction digits as text.
void roundTo(const Decimal& d, int decimals, QByteArray* intPart, QByteArray* fracPart)
{
    // Build a digit string with the point at position `exponent`; zeros fill
    // it out to the places kept.
    QByteArray all = d.digits;
    int pointPos = d.exponent; // digits before the point
    if (pointPos <= 0) {
        all.prepend(QByteArray(-pointPos, '0'));
        pointPos = 0;
    }
    const int keep = pointPos + decimals;
    if (all.size() < keep)
        all.append(QByteArray(keep - all.size(), '0'));
    bool roundUp = all.size() > keep && all[keep] >= '5';
    QByteArray kept = all.left(keep);
    if (roundUp) {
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
    while (intPart->size() > 1 && intPart->startsWith('0'))
        intPart->remove(0, 1);
    if (intPart->isEmpty())
        *intPart = "0";
}

// The places after the point of a picture pattern.
int decimalsOf(const QString& pattern)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    int decimals = 0;
    for (QChar c : pattern.mid(point < 0 ? pattern.size() : point + 1))
        if (c == QLatin1Char('0') || c == QLatin1Char('#'))
            ++decimals;
    return decimals;
}

} // namespace

namespace NumberFormat
{

QString formatFloat(const QString& pattern, double value, const QLocale& locale)
{
    const int point = pattern.indexOf(QLatin1Char('.'));
    const QString intPattern = point < 0 ? pattern : pattern.left(point);
    const bool grouping = intPattern.contains(QLatin1Char(','));

    const Decimal d = toDecimal15(value);
    QByteArray intPart, fracPart;
    roundTo(d, decimalsOf(pattern), &intPart, &fracPart);

    QString intText = QString::fromLatin1(intPart);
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
    if (!fracPart.isEmpty())
        out += locale.decimalPoint() + QString::fromLatin1(fracPart);
    const QByteArray shown = intPart + fracPart;
    const bool allZero = shown.count('0') == shown.size();
    if (d.negative && !allZero)
        out.prepend(QLatin1Char('-'));
    return out;
}

double shownFloat(const QString& pattern, double value)
{
    const Decimal d = toDecimal15(value);
    QByteArray intPart, fracPart;
    roundTo(d, decimalsOf(pattern), &intPart, &fracPart);
    QByteArray plain = fracPart.isEmpty() ? intPart : intPart + '.' + fracPart;
    // As formatFloat writes it: no sign on an amount that shows as zero.
    if (d.negative && (intPart + fracPart).count('0') != intPart.size() + fracPart.size())
        plain.prepend('-');
    double shown = 0;
    return plainToFloat(QString::fromLatin1(plain), &shown) ? shown : 0;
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
    if (exp10 >= 15 || exp10 < -5) {
        out += QLatin1Char(d.digits[0]);
        if (d.digits.size() > 1)
            out += dp + QString::fromLatin1(d.digits.mid(1));
        out += QLatin1Char('E') + QString::number(exp10);
        return out;
    }
    if (d.exponent <= 0) {
        out += QLatin1Char('0') + dp + QString(-d.exponent, QLatin1Char('0')) +
               QString::fromLatin1(d.digits);
    } else if (d.digits.size() <= d.exponent) {
        out +=
            QString::fromLatin1(d.digits) + QString(d.exponent - d.digits.size(), QLatin1Char('0'));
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
    if (intDigits == 0 && fracDigits == 0)
        return false;
    if (i < t.size() && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        const qsizetype expStart = skipSign(t, i + 1);
        i = skipDigits(t, expStart);
        if (i == expStart)
            return false;
    }
    return i == t.size();
}

// The checked plain text as the bytes from_chars reads, without a leading "+"
// (which from_chars does not take).
QVarLengthArray<char, 64> asciiOf(QStringView t)
{
    if (t.startsWith(QLatin1Char('+')))
        t = t.mid(1);
    QVarLengthArray<char, 64> bytes(t.size());
    for (qsizetype i = 0; i < t.size(); ++i)
        bytes[i] = char(t[i].unicode());
    return bytes;
}

bool isBlankGroup(QChar c)
{
    return c == QLatin1Char(' ') || c == QChar(0x00A0) || c == QChar(0x202F) || c == QChar(0x2009);
}

bool isApostrophe(QChar c)
{
    return c == QLatin1Char('\'') || c == QChar(0x2019);
}

// Typed or shown text in the locale's form turned into the plain form: the
// locale's digits, signs and decimal separator become ASCII, and grouping
// characters, which must stand between thousands of the whole part, go. Empty
// when the text is no number in that form.
QString plainOfLocaleText(const QString& text, const QLocale& locale)
{
    const QString dp = locale.decimalPoint();
    const QString gs = locale.groupSeparator();
    const QString zd = locale.zeroDigit();
    // Every locale that Qt knows has one character for each of these.
    const QChar decimal = dp.size() == 1 ? dp[0] : QLatin1Char('.');
    const QChar group = gs.size() == 1 ? gs[0] : QChar();
    const char16_t zero = zd.size() == 1 ? zd[0].unicode() : u'0';
    auto isGroup = [group](QChar c) {
        if (group.isNull())
            return false;
        if (c == group)
            return true;
        if (isBlankGroup(group))
            return isBlankGroup(c);
        if (isApostrophe(group))
            return isApostrophe(c);
        return false;
    };

    // The text with each character in its plain role; a grouping character
    // stays as "g" until its places are checked.
    QString plain;
    plain.reserve(text.size());
    for (const QChar c : text.trimmed()) {
        const char16_t u = c.unicode();
        if (c.category() == QChar::Other_Format)
            continue; // direction marks that some locales put around a sign
        if (isAsciiDigit(c))
            plain += c;
        else if (u >= zero && u < zero + 10)
            plain += QLatin1Char(char('0' + (u - zero)));
        else if (c == decimal)
            plain += QLatin1Char('.');
        else if (isGroup(c))
            plain += QLatin1Char('g');
        else if (c == QLatin1Char('-') || c == QChar(0x2212))
            plain += QLatin1Char('-');
        else if (c == QLatin1Char('+') || c == QLatin1Char('e') || c == QLatin1Char('E'))
            plain += c;
        else
            return QString();
    }
    if (!plain.contains(QLatin1Char('g')))
        return plain;

    // Grouping only in the whole part: a first group of 1 to 3 digits, then
    // groups of exactly 3.
    const qsizetype wholeBegin = skipSign(plain, 0);
    qsizetype wholeEnd = wholeBegin;
    while (wholeEnd < plain.size() && (isAsciiDigit(plain[wholeEnd]) || plain[wholeEnd] == u'g'))
        ++wholeEnd;
    if (plain.indexOf(QLatin1Char('g'), wholeEnd) >= 0)
        return QString();
    const QStringView whole = QStringView(plain).mid(wholeBegin, wholeEnd - wholeBegin);
    const QList<QStringView> groups = whole.split(u'g');
    for (qsizetype i = 0; i < groups.size(); ++i) {
        const qsizetype n = groups[i].size();
        if (i == 0 ? (n < 1 || n > 3) : n != 3)
            return QString();
    }
    plain.remove(QLatin1Char('g'));
    return plain;
}

} // namespace

bool plainToFloat(QStringView text, double* value)
{
    const QStringView t = text.trimmed();
    if (!isRealText(t))
        return false;
    const QVarLengthArray<char, 64> bytes = asciiOf(t);
    double v = 0;
    // from_chars reads the same in every C locale and rounds to the nearest double.
    const auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    if (ec != std::errc() || end != bytes.data() + bytes.size() || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}

bool plainToInt(QStringView text, int* value)
{
    const QStringView t = text.trimmed();
    if (!isIntegerText(t))
        return false;
    const QVarLengthArray<char, 64> bytes = asciiOf(t);
    long long v = 0;
    const auto [end, ec] = std::from_chars(bytes.data(), bytes.data() + bytes.size(), v);
    if (ec != std::errc() || end != bytes.data() + bytes.size() || v < INT_MIN || v > INT_MAX)
        return false;
    if (value)
        *value = int(v);
    return true;
}

bool textToFloat(const QString& text, double* value, const QLocale& locale)
{
    const QString plain = plainOfLocaleText(text, locale);
    return !plain.isEmpty() && plainToFloat(plain, value);
}

bool textToInt(const QString& text, int* value, const QLocale& locale)
{
    const QString plain = plainOfLocaleText(text, locale);
    return !plain.isEmpty() && plainToInt(plain, value);
}

bool fileTextToFloat(QStringView text, double* value)
{
    QVarLengthArray<char16_t, 64> plain;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        plain.append(u == u',' || u == 0x066B ? u'.' : u);
    }
    return plainToFloat(QStringView(plain.data(), plain.size()), value);
}

long double roundHalfEven(long double value)
{
    const long double fl = std::floor(value);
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
    if (!std::isfinite(r))
        return QString();
    if (std::fabs(r) < 9e18L)
        return QString::number(static_cast<long long>(r));
    // A whole number without a decimal point: no separator of any locale
    // appears in this form.
    char buf[5000];
    const int n = std::snprintf(buf, sizeof buf, "%.0Lf", r);
    return n > 0 && n < int(sizeof buf) ? QString::fromLatin1(buf, n) : QString();
}

} // namespace NumberFormat
