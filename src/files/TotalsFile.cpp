/*
 * Reads and writes the meeting totals file: plain text with one number per line, first the elapsed
 * seconds and elapsed cost, then a seconds line and a cost line for each slot. read opens the
 * file, takes only its head through readHead, and parse splits that head with splitLines and
 * converts each line. A missing or unparsable line becomes 0. render writes the same order with CR
 * LF after every line, and write hands those bytes to WholeFile::write.
 */
#include "files/TotalsFile.h"

#include "platform/WholeFile.h"
#include "platform/Error.h"
#include "platform/NumberFormat.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace
{

// Up to `count` lines of the text; a terminator is CR LF, LF or a lone CR.
QList<QByteArray> splitLines(const QByteArray& bytes, int count)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    // Three leading bytes, when present, are skipped, so they never become part of the first line.
    if (bytes.startsWith("\xEF\xBB\xBF"))
        start = 3;
    const qsizetype n = bytes.size();
    qsizetype i = start;
    while (i < n && lines.size() < count) {
        const char c = bytes[i];
        // Example: "12\r\n3.5\r7" gives "12", "3.5" and "7". The CR at 2 is followed by LF, so the
        // next line starts at 4. The lone CR at 7 ends "3.5". The unterminated "7" is added after
        // the loop.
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
    // An index past the last line or unparsable text gives 0, so a short or damaged file still
    // loads, with zeros in the missing places.
    if (index < lines.size() && NumberFormat::textToInt(QString::fromUtf8(lines[index]), &value))
        return value;
    return 0;
}

double real(const QList<QByteArray>& lines, int index, const QLocale& locale)
{
    double value = 0;
    if (index < lines.size() &&
        NumberFormat::textToFloat(QString::fromUtf8(lines[index]), &value, locale))
        return value;
    return 0;
}

// Enough of the file for 84 lines; a totals file is a few kilobytes at most, but
// a stray large file in its place must not be read whole.
QByteArray readHead(QFile& file)
{
    QByteArray data;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        if (chunk.isEmpty())
            break;
        data += chunk;
        // More than LineCount lines can only be returned when the first LineCount lines are each
        // ended by a terminator, so reading stops only once those lines are complete.
        if (splitLines(data, TotalsFile::LineCount + 1).size() > TotalsFile::LineCount)
            break;
    }
    return data;
}

} // namespace

namespace TotalsFile
{

MeetingTotals parse(const QByteArray& bytes, const QLocale& locale)
{
    const QList<QByteArray> lines = splitLines(bytes, LineCount);
    MeetingTotals t;
    t.elapsedSeconds = wholeNumber(lines, 0);
    t.elapsedCost = real(lines, 1, locale);
    for (int i = 0; i < MeetingTotals::SlotCount; ++i) {
        t.itemSeconds[i] = wholeNumber(lines, 2 + 2 * i);
        t.itemCost[i] = real(lines, 3 + 2 * i, locale);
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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CorvaloError(QCoreApplication::translate("TotalsFile", "Cannot open file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
    const QByteArray data = readHead(file);
    // A failed read only ends readHead's loop with an empty chunk, so the device error is checked
    // here.
    if (file.error() != QFileDevice::NoError)
        throw CorvaloError(QCoreApplication::translate("TotalsFile", "Cannot read file \"%1\". %2")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
    return parse(data);
}

void write(const QString& path, const MeetingTotals& totals)
{
    WholeFile::write(path, render(totals));
}

} // namespace TotalsFile
