#include "attendees/AttendeeList.h"

#include "attendees/AttendeeTable.h"
#include "records/BatchWalk.h"

namespace
{

const QString kRate = QStringLiteral("Rate");
const QString kChecked = QStringLiteral("Checked");

// An empty mark counts as absent.
bool isTrue(const QVariant& v)
{
    return v.isValid() && v.toBool();
}

} // namespace

AttendeeList::AttendeeList(QObject* parent) : RecordTable(QStringLiteral("DS1"), parent)
{
    defineAttendeeTable(*this);
}

void AttendeeList::initNewRecord()
{
    // Whoever is added is in the meeting unless unmarked.
    setValue(kChecked, true);
}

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
        const QList<Bookmark> rows = bookmarks();
        for (const Bookmark b : rows) {
            if (!gotoBookmark(b))
                continue;
            edit();
            setValue(kChecked, present);
            post();
        }
    }
    last();
}

void AttendeeList::setRateDecimals(int decimals)
{
    setDisplayFormat(kRate, decimals == 0
                                ? QStringLiteral("0")
                                : QStringLiteral("0.") + QString(decimals, QLatin1Char('0')));
}
