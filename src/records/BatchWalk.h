#pragma once

#include "records/RecordTable.h"

// A walk over a whole table: the table's notifications are suspended for its
// duration, so that bound grids let go of it and are not redrawn row by row.
// Everything is restored when the walk ends, also when it ends with an error.
class BatchWalk
{
public:
    explicit BatchWalk(RecordTable& table) : m_table(table) { m_table.suspendUpdates(); }
    ~BatchWalk() { m_table.resumeUpdates(); }
    BatchWalk(const BatchWalk&) = delete;
    BatchWalk& operator=(const BatchWalk&) = delete;

private:
    RecordTable& m_table;
};
