/*
 * Turns money and time into the texts the program shows. A decimals count picks a picture pattern
 * that NumberFormat fills with an amount, and the currency is added after it; durations and
 * budgets are built with plain integer arithmetic.
 */
#include "meeting/CostFormat.h"

#include "platform/NumberFormat.h"

#include <climits>

QString CostFormat::pattern(int decimals)
{
    const int d = qBound(0, decimals, MaxDecimals);
    return d == 0 ? QStringLiteral("###,##0")
                  : QStringLiteral("###,##0.") + QString(d, QLatin1Char('0'));
}

QString CostFormat::number(double amount) const
{
    return NumberFormat::formatFloat(pattern(m_decimals), amount);
}

QString CostFormat::costText(double amount) const
{
    return number(amount) + QLatin1Char(' ') + m_currency;
}

QString CostFormat::durationText(int seconds)
{
    // A negative count (only a damaged totals file gives one) shows its sign in
    // front of the time rather than inside a field.
    if (seconds < 0)
        return QLatin1Char('-') + durationText(seconds == INT_MIN ? INT_MAX : -seconds);
    // For example, 3725 seconds give hours 1, minutes 2 and secs 5, written "01:02:05".
    const int hours = seconds / 3600;
    const int minutes = (seconds - 3600 * hours) / 60;
    const int secs = seconds - 3600 * hours - 60 * minutes;
    auto field = [](int v) {
        return v < 10 ? QLatin1Char('0') + QString::number(v) : QString::number(v);
    };
    return field(hours) + QLatin1Char(':') + field(minutes) + QLatin1Char(':') + field(secs);
}

QString CostFormat::budgetText(qint64 minutes)
{
    const qint64 hours = minutes / 60;
    const qint64 rest = minutes - 60 * hours;
    return QString::number(hours) + (rest <= 9 ? QStringLiteral(":0") : QStringLiteral(":")) +
           QString::number(rest);
}
