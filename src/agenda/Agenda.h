#pragma once

#include "records/RecordTable.h"

#include <QVector>

struct ItemActual;

// The meeting's agenda: numbered items with a title and a budget in minutes,
// and the actual time and cost each has run so far. A row with neither title
// nor budget is no item.
class Agenda : public RecordTable
{
    Q_OBJECT
public:
    struct Item {
        QVariant title;
        QVariant minutes; // the budget; empty when none was given
        int actualSeconds = 0;
        double actualCost = 0;
    };

    explicit Agenda(QObject* parent = nullptr);
    // The agenda table's fields and index on any table (a file's reader fills
    // a plain one before the meeting takes its rows).
    static void define(RecordTable& table);
    // Whether the current row of an agenda table is an item.
    static bool isItemRow(const RecordTable& table);

    // The item rows in the agenda's order, read in one walk.
    QVector<Item> items();
    // The budgets of the stored rows added up, without moving the cursor.
    qint64 totalMinutes() const;
    // The items' actual figures after a run, in the agenda's order.
    void writeActuals(const QVector<ItemActual>& actuals);
    // Every item's actual time and cost back to zero.
    void resetActuals();
    void deleteAll();

protected:
    void prepareToSubmit() override;
};
