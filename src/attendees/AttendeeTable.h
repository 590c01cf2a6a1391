#pragma once

class RecordTable;

// The attendee table's fields and sort indexes.
void defineAttendeeTable(RecordTable& table);
