// The attendee table's fields and sort indexes. Kept apart from the page's
// handlers so that tools which only read meeting files can use it.
#include "app/Unit1.h"
#include "platform/Table.h"

#include <QCoreApplication>

void TForm1::defineAttendeeTable(Table& table)
{
    table.setDescription(QCoreApplication::translate("TForm1", "an attendee list"));
    table.addField(QStringLiteral("Name"), Table::FieldType::String, 30, true);
    table.addField(QStringLiteral("Rate"), Table::FieldType::Float);
    table.addField(QStringLiteral("Checked"), Table::FieldType::Boolean);
    table.addIndex(QStringLiteral("DS1Name"), QStringLiteral("Name"));
    table.addIndex(QStringLiteral("DS1NameDesc"), QStringLiteral("Name"), true);
    table.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    table.addIndex(QStringLiteral("DS1RateDesc"), QStringLiteral("Rate;Name"), true);
    table.addIndex(QStringLiteral("DS1Checked"), QStringLiteral("Checked;Name"));
    table.addIndex(QStringLiteral("DS1CheckedDesc"), QStringLiteral("Checked;Name"), true);
    table.setIndexName(QStringLiteral("DS1Name"));
}
