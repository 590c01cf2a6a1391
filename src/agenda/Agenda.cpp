#include "agenda/Agenda.h"

#include "meeting/RunResult.h"
#include "records/BatchWalk.h"

namespace
{

const QString kItem = QStringLiteral("Item");
const QString kTime = QStringLiteral("Time");
const QString kBaseTime = QStringLiteral("BaseTime");
const QString kBaseCost = QStringLiteral("BaseCost");

} // namespace

Agenda::Agenda(QObject* parent) : RecordTable(QStringLiteral("DS2"), parent)
{
    define(*this);
}

void Agenda::define(RecordTable& table)
{
    table.setDescription(tr("an agenda"));
    table.addField(QStringLiteral("No"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("Item"), RecordTable::FieldType::String, 50);
    table.addField(QStringLiteral("Time"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("BaseTime"), RecordTable::FieldType::Integer);
    table.addField(QStringLiteral("BaseCost"), RecordTable::FieldType::Float);
    table.addIndex(QStringLiteral("DS2No"), QStringLiteral("No"));
    table.setIndexName(QStringLiteral("DS2No"));
}

bool Agenda::isItemRow(const RecordTable& table)
{
    return !table.isNull(QStringLiteral("Item")) || !table.isNull(QStringLiteral("Time"));
}

void Agenda::prepareToSubmit()
{
    // A stored row always carries numbers in its actual figures.
    if (isNull(kBaseCost))
        setValue(kBaseCost, 0.0);
    if (isNull(kBaseTime))
        setValue(kBaseTime, 0);
}

QVector<Agenda::Item> Agenda::items()
{
    QVector<Item> items;
    BatchWalk walk(*this);
    first();
    while (!atEnd()) {
        if (isItemRow(*this)) {
            Item a;
            a.title = value(kItem);
            a.minutes = value(kTime);
            a.actualSeconds = value(kBaseTime).toInt();
            a.actualCost = value(kBaseCost).toDouble();
            items.append(a);
        }
        next();
    }
    return items;
}

qint64 Agenda::totalMinutes() const
{
    // The budgets are read where they stand: the total is refreshed after
    // every post a grid makes, and the grid's own move to the next row must
    // find the cursor where it left it. Summed in 64 bits: items of a file may
    // add up to more minutes than a count of 32 bits holds.
    qint64 total = 0;
    const int time = fieldIndex(kTime);
    for (int p = 0; p < viewRowCount(); ++p) {
        if (isInsertRow(p))
            continue;
        const QVariant minutes = valueAt(p, time);
        if (minutes.isValid())
            total += minutes.toInt();
    }
    return total;
}

void Agenda::writeActuals(const QVector<ItemActual>& actuals)
{
    BatchWalk walk(*this);
    int i = 0;
    first();
    while (!atEnd()) {
        if (isItemRow(*this) && i < actuals.size()) {
            edit();
            setValue(kBaseCost, actuals[i].cost);
            setValue(kBaseTime, actuals[i].seconds);
            submit();
            ++i;
        }
        next();
    }
}

void Agenda::resetActuals()
{
    BatchWalk walk(*this);
    first();
    while (!atEnd()) {
        edit();
        setValue(kBaseCost, 0.0);
        setValue(kBaseTime, 0);
        submit();
        next();
    }
}

void Agenda::deleteAll()
{
    BatchWalk walk(*this);
    first();
    while (!atEnd())
        removeCurrentRow();
}
