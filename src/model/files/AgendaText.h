#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The texts of the agenda results: the lines of the export file and the padded
// table of the clipboard copy.
namespace AgendaText
{

// "Item", "Budget Time", "Actual Time", "Budget Cost", "Actual Cost".
QStringList headings();

// One value of an export line. A value holding the separator, a double quote
// or a line break is put in double quotes with its double quotes doubled, so
// that a spreadsheet reads it as one field; any other value is written as it is.
QString field(const QString& value, QChar separator);

// A text value as a spreadsheet reads it as text: one that begins with "=",
// "+", "-", "@", a tab or a carriage return would be taken for a formula, and
// is written with a leading "'". Numbers are not passed through here.
QString inertText(const QString& value);

// The values joined by the separator and ended by CR LF.
QString line(const QStringList& values, QChar separator);

// The clipboard table: the heading row, the rule row and the result rows; each
// column as wide as its longest entry plus 2, every entry left-aligned and
// padded with blanks, every line ended by CR LF.
QString clipboardTable(const QList<QStringList>& resultRows);

// A text as the clipboard gets it, the way a plain text box hands out a
// selection of it: every line end (CR LF, CR, LF, the Unicode line and
// paragraph separators) becomes CR LF and a no-break space a plain one.
QString clipboardText(const QString& text);

} // namespace AgendaText
