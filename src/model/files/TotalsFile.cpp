#include "files/TotalsFile.h"

#include "platform/InputFile.h"
#include "platform/NumberFormat.h"

namespace
{

// Up to `count` lines of the text; a terminator is CR LF, LF or a lone CR.
QList<QByteArray> splitLines(const QByteArray& bytes, int count)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    const qsizetype n = bytes.size();
    qsizetype i = start;
    while (i < n && lines.size() < count) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = ++i;
        } else {
            ++i;
        }
    }
    if (lines.size() < count && start < n)
        lines.append(bytes.mid(start));
    return lines;
}

int wholeNumber(const QList<QByteArray>& lines, int index)
{
    int value = 0;
    if (index < lines.size() && NumberFormat::plainToInt(QString::fromUtf8(lines[index]), &value))
        return value;
    return 0;
}

// A real line in the decimal separator of whoever wrote the file, so a meeting
// saved in one region opens with every cent in another.
double real(const QList<QByteArray>& lines, int index)
{
    double value = 0;
    if (index < lines.size() &&
        NumberFormat::fileTextToFloat(QString::fromUtf8(lines[index]), &value))
        return value;
    return 0;
}

} // namespace

namespace TotalsFile
{

MeetingTotals parse(const QByteArray& bytes)
{
    const QList<QByteArray> lines = splitLines(bytes, LineCount);
    MeetingTotals t;
    t.elapsedSeconds = wholeNumber(lines, 0);
    t.elapsedCost = real(lines, 1);
    for (int i = 0; i < MeetingTotals::SlotCount; ++i) {
        t.itemSeconds[i] = wholeNumber(lines, 2 + 2 * i);
        t.itemCost[i] = real(lines, 3 + 2 * i);
    }
    return t;
}

QByteArray render(const MeetingTotals& totals, const QLocale& locale)
{
    QString text;
    auto line = [&text](const QString& value) {
        text += value;
        text += QLatin1String("\r\n");
    };
    line(QString::number(totals.elapsedSeconds));
    line(NumberFormat::formatGeneral(totals.elapsedCost, locale));
    for (int i = 0; i < MeetingTotals::SlotCount; ++i) {
        line(QString::number(totals.itemSeconds[i]));
        line(NumberFormat::formatGeneral(double(totals.itemCost[i]), locale));
    }
    return text.toUtf8();
}

MeetingTotals read(const QString& path)
{
    // A totals file is a few kilobytes: a stray large file in its place is
    // refused before it is read, and what is read is split once.
    return parse(InputFile::read(path, MaxBytes));
}

} // namespace TotalsFile
