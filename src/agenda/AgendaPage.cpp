// The agenda table and the Agenda page's handlers. (Being built.)
#include "app/Unit1.h"
#include "platform/Table.h"

void TForm1::defineAgendaTable(Table& table)
{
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

void TForm1::DS2BeforePost() {}
void TForm1::DS2AfterPost() {}
void TForm1::BtnClearAgendaClick() {}
void TForm1::BtnStart2Click() {}
