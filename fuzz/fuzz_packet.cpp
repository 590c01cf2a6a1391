// Feeds arbitrary bytes to the XML data-packet reader of both tables.
#include "platform/Table.h"

#include <cstddef>
#include <cstdint>

namespace {

void attendees(Table& t)
{
    t.addField(QStringLiteral("Name"), Table::FieldType::String, 30, true);
    t.addField(QStringLiteral("Rate"), Table::FieldType::Float);
    t.addField(QStringLiteral("Checked"), Table::FieldType::Boolean);
    t.addIndex(QStringLiteral("DS1Rate"), QStringLiteral("Rate;Name"));
    t.setIndexName(QStringLiteral("DS1Rate"));
}

void agenda(Table& t)
{
    t.addField(QStringLiteral("No"), Table::FieldType::Integer);
    t.addField(QStringLiteral("Item"), Table::FieldType::String, 50);
    t.addField(QStringLiteral("Time"), Table::FieldType::Integer);
    t.addField(QStringLiteral("BaseTime"), Table::FieldType::Integer);
    t.addField(QStringLiteral("BaseCost"), Table::FieldType::Float);
    t.addIndex(QStringLiteral("DS2No"), QStringLiteral("No"));
    t.setIndexName(QStringLiteral("DS2No"));
}

void feed(Table& t, const QByteArray& bytes)
{
    t.open();
    try {
        t.loadPacket(bytes, QStringLiteral("fuzz.kq"));
    } catch (const CorvaloError&) {
        return;
    }
    // What was accepted must write and read back the same.
    const QByteArray once = t.toPacket();
    t.loadPacket(once, QStringLiteral("again.kq"));
    if (t.toPacket() != once)
        __builtin_trap();
    for (t.first(); !t.eof(); t.next())
        for (int f = 0; f < t.fieldCount(); ++f)
            (void)t.displayText(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    Table a(QStringLiteral("DS1"));
    attendees(a);
    feed(a, bytes);
    Table b(QStringLiteral("DS2"));
    agenda(b);
    feed(b, bytes);
    return 0;
}
