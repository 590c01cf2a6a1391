// The meeting totals and the shared texts of money and time.
#include "app/Unit1.h"
#include "platform/BatchWalk.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

#include <cmath>
#include <limits>

QString TForm1::costPattern(int decimals)
{
    // Decimals are clamped to 0..4. For example, 2 gives "###,##0.00", 7 gives four zeros, and -1
    // gives "###,##0".
    const int d = qBound(0, decimals, 4);
    return d == 0 ? QStringLiteral("###,##0")
                  : QStringLiteral("###,##0.") + QString(d, QLatin1Char('0'));
}

QString TForm1::uncountableMessage()
{
    return tr("The costs of this meeting would grow beyond what Corvalo can count. Please "
              "check the hourly costs of the present attendees and the costs carried so far.");
}

void TForm1::requireCountable(long double rateSum, long double carriedCost, long double hours)
{
    // Costs are kept as double: the most a run can reach must still be one.
    const long double most = std::fabs(carriedCost) + std::fabs(rateSum) * hours;
    if (!std::isfinite(rateSum) || !std::isfinite(most) ||
        most > static_cast<long double>(std::numeric_limits<double>::max()))
        throw CorvaloError(uncountableMessage());
}

QString TForm1::CostNumber(double amount) const
{
    return NumberFormat::formatFloat(costPattern(meeting.Decimals), amount);
}

QString TForm1::currencyText() const
{
    return CBCurrency->currentText();
}

QString TForm1::CostText(double amount) const
{
    // The amount comes first, then one space, then the symbol the currency box shows.
    return CostNumber(amount) + QLatin1Char(' ') + currencyText();
}

QString TForm1::TimeText(int seconds)
{
    // A negative count (only a damaged totals file gives one) shows its sign in
    // front of the time rather than inside a field.
    if (seconds < 0)
        return QLatin1Char('-') + TimeText(seconds == INT_MIN ? INT_MAX : -seconds);
    // For example, 3725 gives hours 1, minutes (3725 - 3600) / 60 = 2 and secs 5, so the result is
    // "01:02:05"; -61 gives "-00:01:01".
    const int hours = seconds / 3600;
    const int minutes = (seconds - 3600 * hours) / 60;
    const int secs = seconds - 3600 * hours - 60 * minutes;
    auto field = [](int v) {
        // Only values below 10 get a leading zero, to make two digits.
        return v < 10 ? QLatin1Char('0') + QString::number(v) : QString::number(v);
    };
    // Hours are written in full: 100 hours read as 100, not as 10.
    return field(hours) + QLatin1Char(':') + field(minutes) + QLatin1Char(':') + field(secs);
}

void TForm1::UpdateCostLabels()
{
    // No pattern exists for a hand-edited Decimals outside 0..4: the labels keep their text.
    UpdateCostLabels(meeting.decimalsShown() ? CostText(meeting.ElapsedCost) : LabelCost->text());
}

void TForm1::UpdateCostLabels(const QString& text)
{
    for (QLabel* l : {LabelCost, LabelCost2}) {
        // adjustSize resizes each label to fit its new text.
        l->setText(text);
        l->adjustSize();
    }
}

void TForm1::UpdateTimeLabels()
{
    UpdateTimeLabels(TimeText(meeting.ElapsedSeconds));
}

void TForm1::UpdateTimeLabels(const QString& text)
{
    for (QLabel* l : {LabelTime, LabelTime2}) {
        l->setText(text);
        l->adjustSize();
    }
}

// Callers pass 0..4, the indices of the five decimal items.
void TForm1::applyDecimals(int decimals)
{
    // For example, 3 gives the rate pattern "0.000".
    const QString rate = decimals == 0 ? QStringLiteral("0")
                                       : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'));
    DS1->setDisplayFormat(QStringLiteral("Rate"), rate);
    // Set before UpdateCostLabels, since CostText reads meeting.Decimals through costPattern.
    meeting.Decimals = decimals;
    QAction* items[] = {N01, N11, N21, N31, N41};
    items[decimals]->setChecked(true);
    DBGrid1->refresh();
    UpdateCostLabels();
}

void TForm1::N01Click()
{
    applyDecimals(0);
}
void TForm1::N11Click()
{
    applyDecimals(1);
}
void TForm1::N21Click()
{
    applyDecimals(2);
}
void TForm1::N31Click()
{
    applyDecimals(3);
}
void TForm1::N41Click()
{
    applyDecimals(4);
}

void TForm1::CBCurrencyChange()
{
    UpdateCostLabels();
}

void TForm1::BtnResetClick()
{
    // When the user declines, nothing is changed.
    if (!prompts().confirm(tr("Reset times and cost to zero?")))
        return;
    {
        // The braces end the walk's lifetime before the elapsed totals and labels are reset.
        BatchWalk walk(*DS2, DBGrid2, &AgendaBatchUpdate);
        DS2->first();
        while (!DS2->eof()) {
            DS2->edit();
            DS2->setValue(QStringLiteral("BaseCost"), 0.0);
            DS2->setValue(QStringLiteral("BaseTime"), 0);
            DS2->post();
            // The walk moves on only after the row is posted, so each row is saved before the next
            // one is edited.
            DS2->next();
        }
    }
    meeting.ElapsedSeconds = 0;
    meeting.ElapsedCost = 0;
    UpdateTimeLabels();
    UpdateCostLabels();
}
