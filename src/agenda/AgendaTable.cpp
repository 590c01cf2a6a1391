// The agenda table's fields and index, and what makes a row an item row.
// Kept apart from the page's handlers so that tools which only read meeting
// files can use it.
#include "agenda/AgendaTable.h"

#include "records/RecordTable.h"

#include <QCoreApplication>

void defineAgendaTable(RecordTable& table)
{
    table.setDescription(QCoreApplication::translate("TForm1", "an agenda"));
    table.addField(QStringLiteral("No"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("Item"), RecordTable::FieldType::String, 50);
    table.addField(QStringLiteral("Time"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("BaseTime"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("BaseCost"), RecordTable::FieldType::Float);
    table.addIndex(QStringLiteral("DS2No"), QStringLiteral("No"));
    table.setIndexName(QStringLiteral("DS2No"));
}

bool isItemRow(const RecordTable& table)
{
    return !table.isNull(QStringLiteral("Item")) || !table.isNull(QStringLiteral("Time"));
}
