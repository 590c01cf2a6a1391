// Feeds arbitrary bytes to the XML data-packet reader: alone, asked for no
// field, and through both tables.
#include "agenda/Agenda.h"
#include "attendees/AttendeeList.h"
#include "records/DataPacket.h"
#include "records/RecordTable.h"

#include <cstddef>
#include <cstdint>

namespace
{

// Every field of the packet is carried: what is accepted must write and read
// back the same.
void feedAlone(const QByteArray& bytes)
{
    DataPacket packet;
    try {
        packet = DataPacket::read(bytes, QStringLiteral("fuzz.kq"), {}, QStringLiteral("a packet"));
    } catch (const CorvaloError&) {
        return;
    }
    const QByteArray once = packet.write();
    if (DataPacket::read(once, QStringLiteral("again.kq"), {}, QString()).write() != once)
        __builtin_trap();
}

void feed(RecordTable& t, const QByteArray& bytes)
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
    for (t.first(); !t.atEnd(); t.next())
        for (int f = 0; f < t.fieldCount(); ++f)
            (void)t.displayText(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    feedAlone(bytes);
    RecordTable a(QStringLiteral("DS1"));
    AttendeeList::define(a);
    feed(a, bytes);
    RecordTable b(QStringLiteral("DS2"));
    Agenda::define(b);
    feed(b, bytes);
    return 0;
}
