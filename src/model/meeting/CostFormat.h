#pragma once

#include <QString>
#include <QtGlobal>

// How the program writes money and time: costs with the meeting's decimals
// and currency, durations as hours, minutes and seconds, budgets as hours and
// minutes.
class CostFormat
{
public:
    // Costs show 0 to 4 decimals (Options > Decimals to display); a hand-edited
    // settings file may hold any number.
    static constexpr int MaxDecimals = 4;

    CostFormat(int decimals, const QString& currency) : m_decimals(decimals), m_currency(currency)
    {
    }

    int decimals() const { return m_decimals; }
    const QString& currency() const { return m_currency; }
    // Whether costs can be written at all: no pattern exists for a decimals
    // setting outside 0..4.
    bool shown() const { return m_decimals >= 0 && m_decimals <= MaxDecimals; }

    // "1,234.50": the amount in the meeting's decimals and the user's separators.
    QString number(double amount) const;
    // "1,234.50 $": the number and the currency.
    QString costText(double amount) const;

    // The picture pattern of an amount with this many decimals.
    static QString pattern(int decimals);
    // "01:02:03"; hours are written in full (100 hours read 100, not 10).
    static QString durationText(int seconds);
    // A budget in minutes as the agenda writes it: 95 minutes are 1:35, 65 are 1:05.
    static QString budgetText(qint64 minutes);

private:
    int m_decimals;
    QString m_currency;
};
