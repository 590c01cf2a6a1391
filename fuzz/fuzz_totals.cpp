// Feeds arbitrary bytes to the totals file reader. What it reads must write and
// read back the same, and a file written with a decimal point or a decimal comma
// must read back the same whatever the writer's separator was.
#include "files/TotalsFile.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const MeetingTotals totals = TotalsFile::parse(bytes);
    const QLocale point(QLocale::English);
    const QLocale comma(QLocale::German);
    const QByteArray withPoint = TotalsFile::render(totals, point);
    const QByteArray withComma = TotalsFile::render(totals, comma);
    for (const QByteArray& written : {withPoint, withComma}) {
        const MeetingTotals again = TotalsFile::parse(written);
        if (again.elapsedSeconds != totals.elapsedSeconds)
            __builtin_trap();
        if (TotalsFile::render(again, point) != withPoint ||
            TotalsFile::render(again, comma) != withComma)
            __builtin_trap();
    }
    return 0;
}
