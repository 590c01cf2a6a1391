// The agenda table's fields and index, and what makes a row an item row.
// Kept apart from the page's handlers so that tools which only read meeting
// files can use it.
#include "app/Unit1.h"
#include "platform/Table.h"

#include <QCoreApplication>

void TForm1::defineAgendaTable(Table& table)
{
    table.setDescription(QCoreApplication::translate("TForm1", "an agenda"));
    table.addField(QStringLiteral("No"), Table::FieldType::Integer);
    table.addField(QStringLiteral("Item"), Table::FieldType::String, 50);
    table.addField(QStringLiteral("Time"), Table::FieldType::Integer);
    table.addField(QStringLiteral("BaseTime"), Table::FieldType::Integer);
    table.addField(QStringLiteral("BaseCost"), Table::FieldType::Float);
    table.addIndex(QStringLiteral("DS2No"), QStringLiteral("No"));
    table.setIndexName(QStringLiteral("DS2No"));
}

bool TForm1::isItemRow(const Table& table)
{
    return !table.isNull(QStringLiteral("Item")) || !table.isNull(QStringLiteral("Time"));
}
