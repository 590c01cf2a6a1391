#pragma once

class Table;

// The agenda table's fields and index.
void defineAgendaTable(Table& table);
// Whether the current row of an agenda table is an item (it has a title or a budget).
bool isItemRow(const Table& table);
