#pragma once

#include "records/RecordTable.h"

// The meeting's attendees: a name, an hourly cost and a present mark per row.
// New attendees start present.
class AttendeeList : public RecordTable
{
    Q_OBJECT
public:
    explicit AttendeeList(QObject* parent = nullptr);
    // The attendee table's fields and sort indexes on any table (a file's
    // reader fills a plain one before the meeting takes its rows).
    static void define(RecordTable& table);

    // What the present attendees cost per hour together; the row being typed
    // in is settled first. Also counts them (presentCount()).
    long double presentCostPerHour();
    // Present attendees at the last presentCostPerHour().
    int presentCount() const { return m_presentCount; }
    // Marks everybody present or absent; the list sorts once at the end.
    void setAllPresent(bool present);
    // Hourly costs show with the meeting's decimals (0 to 4).
    void setRateDecimals(int decimals);

protected:
    void initNewRecord() override;

private:
    int m_presentCount = 0;
};
