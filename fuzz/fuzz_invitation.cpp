// Feeds arbitrary bytes to the invitation reader. It either refuses them with
// its message or reads events within its limits: attendees, and meetings in
// the 12 months from the moment given, in order.
#include "IcalReader.h"
#include "platform/Error.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const QDateTime now(QDate(2026, 3, 1), QTime(9, 0), Qt::UTC);
    try {
        const Invitation invitation =
            IcalReader().parse(bytes, now, QStringLiteral("fuzz.ics"), nullptr);
        if (invitation.events.size() > Invitation::MaxEvents)
            __builtin_trap();
        qsizetype meetings = 0;
        for (const Invitation::Event& e : invitation.events) {
            meetings += e.yearStarts.size();
            if (meetings > Invitation::MaxExpansion)
                __builtin_trap();
            // The organizer comes on top of the attendees' bound.
            if (e.attendees.size() > Invitation::MaxAttendees + 1 ||
                e.yearStarts.size() > Invitation::MaxOccurrences || e.minutes < 0)
                __builtin_trap();
            for (qsizetype i = 0; i < e.yearStarts.size(); ++i)
                if (e.yearStarts[i] < now || (i > 0 && e.yearStarts[i] < e.yearStarts[i - 1]))
                    __builtin_trap();
        }
    } catch (const CorvaloError&) {
    }
    return 0;
}
