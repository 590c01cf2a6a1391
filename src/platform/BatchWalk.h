#pragma once

#include "platform/DBGrid.h"
#include "platform/Table.h"

// A walk over a whole table: the grid is detached and the table's notifications
// are suspended for its duration, so the grid is not redrawn row by row; the
// agenda's rewrites also raise their batch flag. Everything is restored when
// the walk ends, also when it ends with an error.
class BatchWalk
{
public:
    BatchWalk(Table& table, DBGrid* grid, bool* batchFlag = nullptr)
        : m_table(table), m_grid(grid), m_flag(batchFlag)
    {
        m_table.disableControls();
        if (m_grid)
            m_grid->setDataSource(nullptr);
        if (m_flag)
            *m_flag = true;
    }
    ~BatchWalk()
    {
        if (m_grid)
            m_grid->setDataSource(&m_table);
        m_table.enableControls();
        if (m_flag)
            *m_flag = false;
    }
    BatchWalk(const BatchWalk&) = delete;
    BatchWalk& operator=(const BatchWalk&) = delete;

private:
    Table& m_table;
    DBGrid* m_grid;
    bool* m_flag;
};
