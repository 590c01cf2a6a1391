#pragma once

class Table;

// The attendee table's fields and sort indexes.
void defineAttendeeTable(Table& table);
