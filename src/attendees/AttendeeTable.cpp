// The attendee table's fields and sort indexes. Kept apart from the page's
// handlers so that tools which only read meeting files can use it.
#include "attendees/AttendeeTable.h"

#include "records/RecordTable.h"

#include <QCoreApplication>

void defineAttendeeTable(RecordTable& table)
{
    table.setDescription(QCoreApplication::translate("TForm1", "an attendee list"));
    table.addField(QStringLiteral("Name"), RecordTable::FieldType::String, 30, true);
    table.addField(QStringLiteral("Rate"), RecordTable::FieldType::Float);
    table.addField(QStringLiteral("Checked"), RecordTable::FieldType::Boolean);
    table.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
    table.addIndex(QStringLiteral("DS1NameDesc"), QStringLiteral("Name"), true);
    table.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    table.addIndex(QStringLiteral("DS1RateDesc"), QStringLiteral("Rate;Name"), true);
    table.addIndex(QStringLiteral("DS1Checked"), QStringLiteral("Checked;Name"));
    table.addIndex(QStringLiteral("DS1CheckedDesc"), QStringLiteral("Checked;Name"), true);
    table.setIndexName(QStringLiteral("DS1Name"));
}
