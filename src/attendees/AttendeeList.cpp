/*
 * Keeps the meeting's attendees, one row each with a name, an hourly cost and a present mark,
 * sorted by one of six indexes that pair ascending and descending orders by name, by cost then
 * name, and by mark then name, starting in name order. New rows start present. presentCostPerHour
 * and setAllPresent both settle the row being typed in before walking every row. The walk also
 * leaves presentCount holding the number of present rows.
 */
#include "attendees/AttendeeList.h"

#include "records/BatchWalk.h"

namespace
{

const QString kRate = QStringLiteral("Rate");
const QString kChecked = QStringLiteral("Checked");

// An empty mark counts as absent.
bool isTrue(const QVariant& v)
{
    // A row with no stored mark reads as absent rather than failing the conversion.
    return v.isValid() && v.toBool();
}

} // namespace

AttendeeList::AttendeeList(QObject* parent) : RecordTable(QStringLiteral("DS1"), parent)
{
    define(*this);
}

void AttendeeList::define(RecordTable& table)
{
    table.setDescription(tr("an attendee list"));
    table.addField(QStringLiteral("Name"), RecordTable::FieldType::String, 30, true);
    table.addField(QStringLiteral("Rate"), RecordTable::FieldType::Float);
    table.addField(QStringLiteral("Checked"), RecordTable::FieldType::Boolean);
    table.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
    table.addIndex(QStringLiteral("DS1NameDesc"), QStringLiteral("Name"), true);
    // The name after the semicolon breaks ties, so attendees with equal costs or equal marks still
    // come out in name order.
    table.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    table.addIndex(QStringLiteral("DS1RateDesc"), QStringLiteral("Rate;Name"), true);
    table.addIndex(QStringLiteral("DS1Checked"), QStringLiteral("Checked;Name"));
    table.addIndex(QStringLiteral("DS1CheckedDesc"), QStringLiteral("Checked;Name"), true);
    table.setIndexName(QStringLiteral("DS1Name"));
}

void AttendeeList::initNewRecord()
{
    // Whoever is added is in the meeting unless unmarked.
    setValue(kChecked, true);
}

// Adds up the costs of present rows in a double and returns it as a long double. For example,
// present rows at 50 and 80 and an absent row at 30 give 130 with a count of 2. A present row with
// no cost counts as present but adds nothing.
long double AttendeeList::presentCostPerHour()
{
    settle();
    double sum = 0;
    m_presentCount = 0;
    BatchWalk walk(*this);
    first();
    while (!eof()) {
        const QVariant rate = value(kRate);
        const bool present = isTrue(value(kChecked));
        m_presentCount += present ? 1 : 0;
        if (present && rate.isValid())
            sum += rate.toDouble();
        next();
    }
    return sum;
}

void AttendeeList::setAllPresent(bool present)
{
    settle();
    BatchWalk walk(*this);
    {
        // In an order by the mark each post would move its row: the rows stay
        // where they are until every mark is set, then sort once.
        OrderHold hold(*this);
        // The bookmarks are taken before any edit, so each row is visited once. A row whose
        // bookmark no longer resolves is skipped.
        const QList<Bookmark> rows = bookmarks();
        for (const Bookmark b : rows) {
            if (!gotoBookmark(b))
                continue;
            edit();
            setValue(kChecked, present);
            post();
        }
    }
    // The cursor ends on the last row once the hold has ended and the list has sorted.
    last();
}

void AttendeeList::setRateDecimals(int decimals)
{
    // Three decimals give the format "0.000" and zero gives "0", with no trailing point.
    setDisplayFormat(kRate, decimals == 0
                                ? QStringLiteral("0")
                                : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}
