/*
 * Builds the agenda results as text: separator-delimited export lines with spreadsheet-style
 * quoting, and a blank-padded table for the clipboard. line() runs every value through field();
 * inertText is a separate step line() does not take. clipboardTable measures columns in characters
 * as readers count them, and clipboardText turns every line end into CR LF.
 */
#include "files/AgendaText.h"

#include <algorithm>
#include <array>

namespace
{

constexpr int kColumns = 5;

// Characters as a reader counts them: a character outside the basic plane is one.
qsizetype textLength(const QString& s)
{
    // Each surrogate pair counts once by subtracting its low half: "a" plus one emoji is 3 UTF-16
    // units but 2 characters.
    return s.size() - std::count_if(s.begin(), s.end(), [](QChar c) { return c.isLowSurrogate(); });
}

} // namespace

namespace AgendaText
{

QStringList headings()
{
    return {QStringLiteral("Item"), QStringLiteral("Budget Time"), QStringLiteral("Actual Time"),
            QStringLiteral("Budget Cost"), QStringLiteral("Actual Cost")};
}

QString field(const QString& value, QChar separator)
{
    // A lone CR or LF also forces quotes, so a line break stays inside one field.
    const bool quote = value.contains(separator) || value.contains(QLatin1Char('"')) ||
                       value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'));
    if (!quote)
        return value;
    QString quoted = value;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString inertText(const QString& value)
{
    if (value.isEmpty())
        return value;
    switch (value.front().unicode()) {
    case u'=':
    case u'+':
    case u'-':
    case u'@':
    case u'\t':
    case u'\r':
        return QLatin1Char('\'') + value;
    default:
        return value;
    }
}

QString line(const QStringList& values, QChar separator)
{
    QString out;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            out += separator;
        out += field(values[i], separator);
    }
    out += QLatin1String("\r\n");
    return out;
}

QString clipboardTable(const QList<QStringList>& resultRows)
{
    QList<QStringList> rows;
    rows.append(headings());
    // The dash counts match the heading lengths: 4 for "Item", 11 for each of the others.
    rows.append({QString(4, QLatin1Char('-')), QString(11, QLatin1Char('-')),
                 QString(11, QLatin1Char('-')), QString(11, QLatin1Char('-')),
                 QString(11, QLatin1Char('-'))});
    rows.append(resultRows);

    std::array<qsizetype, kColumns> width{};
    for (const QStringList& row : rows)
        for (int c = 0; c < kColumns && c < row.size(); ++c)
            width[c] = std::max(width[c], textLength(row[c]));

    QString out;
    for (const QStringList& row : rows) {
        for (int c = 0; c < kColumns; ++c) {
            const QString entry = c < row.size() ? row[c] : QString();
            out += entry;
            // Every column, the last included, gets at least two trailing blanks: a column 4 wide
            // pads "Item" with 2 blanks and "Fee" with 3.
            out += QString(width[c] + 2 - textLength(entry), QLatin1Char(' '));
        }
        out += QLatin1String("\r\n");
    }
    return out;
}

QString clipboardText(const QString& text)
{
    QString plain;
    // A little extra room is reserved for line ends that grow from one character to two.
    plain.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        switch (c) {
        case u'\r':
            // CR LF is consumed as one line end, so it gives one CR LF, not two.
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            Q_FALLTHROUGH();
        case u'\n':
        case QChar::LineSeparator:
        case QChar::ParagraphSeparator:
        case 0xfdd0: // the text box's frame marks
        case 0xfdd1:
            plain += QStringLiteral("\r\n");
            break;
        case QChar::Nbsp:
            plain += QLatin1Char(' ');
            break;
        default:
            plain += text[i];
        }
    }
    return plain;
}

} // namespace AgendaText
