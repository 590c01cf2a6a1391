// Feeds arbitrary bytes to the XML data-packet reader of both tables.
#include "agenda/AgendaTable.h"
#include "attendees/AttendeeTable.h"
#include "platform/Table.h"

#include <cstddef>
#include <cstdint>

namespace
{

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
    defineAttendeeTable(a);
    feed(a, bytes);
    Table b(QStringLiteral("DS2"));
    defineAgendaTable(b);
    feed(b, bytes);
    return 0;
}
