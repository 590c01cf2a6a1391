// Feeds arbitrary bytes to the totals file reader, with a point and a comma
// as the decimal separator; what it reads must write and read back the same.
#include "files/TotalsFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    for (const QLocale& locale : {QLocale(QLocale::English), QLocale(QLocale::German)}) {
        const MeetingTotals totals = TotalsFile::parse(bytes, locale);
        const QByteArray written = TotalsFile::render(totals, locale);
        const MeetingTotals again = TotalsFile::parse(written, locale);
        if (again.elapsedSeconds != totals.elapsedSeconds)
            __builtin_trap();
        if (TotalsFile::render(again, locale) != written)
            __builtin_trap();
    }
    return 0;
}
