#pragma once

class RecordTable;

// The agenda table's fields and index.
void defineAgendaTable(RecordTable& table);
// Whether the current row of an agenda table is an item (it has a title or a budget).
bool isItemRow(const RecordTable& table);
