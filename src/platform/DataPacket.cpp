// The table's files: the XML data-packet writer and reader.
#include "platform/Table.h"

#include "platform/TableValues.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <charconv>
#include <climits>
#include <cmath>

namespace
{

using TableValues::boolError;
using TableValues::floatError;
using TableValues::intError;
using TableValues::variantAs;

// Paths in error messages are shown with the platform's own separators, for example backslashes on
// Windows.
QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Packet numbers are plain ASCII with a "." whatever the user's locale.
bool toAscii(QStringView v, char* buf, int cap, int* len)
{
    // Copies the trimmed text into buf without a terminating zero, so only the first *len bytes
    // mean anything. Empty text, text of cap characters or more, or any character above 0x7F gives
    // false: "  3.5 " yields "3.5" with *len 3, while a digit from another script is refused.
    v = v.trimmed();
    if (v.isEmpty() || v.size() >= cap)
        return false;
    for (qsizetype i = 0; i < v.size(); ++i) {
        const char16_t u = v[i].unicode();
        if (u > 0x7F)
            return false;
        buf[i] = char(u);
    }
    *len = int(v.size());
    return true;
}

// Reads a double in C-locale form: blanks around it are allowed, and a leading '+' is dropped
// because from_chars does not accept one. The whole text must be consumed, so "1.5x" is refused,
// and so is "1e999", which from_chars reports as out of range.
bool packetReal(QStringView v, double* out)
{
    char buf[64];
    int n = 0;
    if (!toAscii(v, buf, sizeof buf, &n))
        return false;
    const char* b = buf;
    const char* e = buf + n;
    if (*b == '+')
        ++b;
    // from_chars would take these words; they are no numbers of a packet.
    if (b < e && (*b == 'i' || *b == 'I' || *b == 'n' || *b == 'N'))
        return false;
    const auto [p, ec] = std::from_chars(b, e, *out);
    return ec == std::errc() && p == e && std::isfinite(*out);
}

// Parses through long long, so a value beyond int such as "3000000000" is still read and then
// refused by the range test instead of wrapping; "+42" gives 42.
bool packetInt(QStringView v, int* out)
{
    char buf[32];
    int n = 0;
    if (!toAscii(v, buf, sizeof buf, &n))
        return false;
    const char* b = buf;
    const char* e = buf + n;
    if (*b == '+')
        ++b;
    long long x = 0;
    const auto [p, ec] = std::from_chars(b, e, x);
    if (ec != std::errc() || p != e || x < INT_MIN || x > INT_MAX)
        return false;
    *out = int(x);
    return true;
}

// std::to_chars without a precision gives the shortest locale-free text that reads back to the
// same double, so 0.1 becomes "0.1", which packetReal accepts again.
QString packetRealText(double d)
{
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, res.ptr - buf);
}

} // namespace

// Loads the whole file into memory and passes it to parsePacket, with the path as the name used in
// its messages.
QVector<Table::Row> Table::readPacketFile(const QString& path) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw CorvaloError(
            QStringLiteral("Cannot open file \"%1\". %2").arg(shownPath(path), file.errorString()));
    const QByteArray data = file.readAll();
    // readAll returns whatever it managed to read on failure, so the device error is checked
    // afterwards to keep a partly read file from being parsed.
    if (file.error() != QFileDevice::NoError)
        throw CorvaloError(
            QStringLiteral("Cannot read file \"%1\". %2").arg(shownPath(path), file.errorString()));
    return parsePacket(data, path);
}

QByteArray Table::toPacket() const
{
    // A rough size guess to limit reallocations: 10 rows of 3 fields reserve 256 + 10 × (24 + 48)
    // = 976 bytes.
    QByteArray body;
    body.reserve(256 + m_rows.size() * (24 + 16 * m_fields.size()));
    {
        QXmlStreamWriter w(&body);
        w.setAutoFormatting(false);
        w.writeStartElement(QStringLiteral("DATAPACKET"));
        w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
        w.writeStartElement(QStringLiteral("METADATA"));
        w.writeStartElement(QStringLiteral("FIELDS"));
        // Writing empty text closes the FIELDS start tag, so a table with no fields still gets an
        // open and a close tag instead of a self-closing one; ROWDATA below does the same.
        w.writeCharacters(QString());
        for (const Field& f : m_fields) {
            w.writeEmptyElement(QStringLiteral("FIELD"));
            w.writeAttribute(QStringLiteral("attrname"), f.name);
            w.writeAttribute(QStringLiteral("fieldtype"), typeName(f.type));
            if (f.required)
                w.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
            // Only text fields carry a WIDTH. parsePacket does not read it back; it checks text
            // length against the table's own field size.
            if (f.type == FieldType::String)
                w.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.size));
        }
        w.writeEndElement(); // FIELDS
        w.writeEmptyElement(QStringLiteral("PARAMS"));
        w.writeEndElement(); // METADATA
        w.writeStartElement(QStringLiteral("ROWDATA"));
        w.writeCharacters(QString());
        const QString rowTag = QStringLiteral("ROW");
        const QString trueText = QStringLiteral("TRUE");
        const QString falseText = QStringLiteral("FALSE");
        for (const Row& r : m_rows) {
            // ROW is written as an empty element, and the attributes that follow attach to it, one
            // per field that has a value.
            w.writeEmptyElement(rowTag);
            for (int i = 0; i < m_fields.size(); ++i) {
                const QVariant& v = r.values[i];
                // An unset value leaves its attribute out, and parsePacket in turn leaves a
                // missing attribute unset.
                if (!v.isValid())
                    continue;
                const Field& f = m_fields[i];
                switch (f.type) {
                case FieldType::String:
                    w.writeAttribute(f.name, variantAs<QString>(v));
                    break;
                case FieldType::Float:
                    w.writeAttribute(f.name, packetRealText(variantAs<double>(v)));
                    break;
                case FieldType::Boolean:
                    // Written in upper case; parsePacket accepts both the upper- and lower-case
                    // words.
                    w.writeAttribute(f.name, variantAs<bool>(v) ? trueText : falseText);
                    break;
                case FieldType::Integer:
                    w.writeAttribute(f.name, QString::number(variantAs<int>(v)));
                    break;
                }
            }
        }
        w.writeEndElement(); // ROWDATA
        w.writeEndElement(); // DATAPACKET
    }
    // The writer never writes a declaration because writeStartDocument is not called, so the one
    // carrying standalone="yes" is put in front of the finished body.
    return QByteArrayLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>") + body;
}

// Lenient about what other writers of the layout add (row states, parameters,
// fields we do not have, another field order, an encoding declaration), strict
// about anything that would lose or change data: then nothing is taken.
QVector<Table::Row> Table::parsePacket(const QByteArray& packet, const QString& sourceName) const
{
    // Builds the error with the source name but does not throw it; each caller throws, which
    // discards any rows gathered so far.
    auto refuse = [&](const QString& reason) {
        return CorvaloError(
            QStringLiteral("Cannot load \"%1\": %2").arg(shownPath(sourceName), reason));
    };
    // Input of blanks only gets its own message rather than an XML parse error.
    if (packet.trimmed().isEmpty())
        throw refuse(QStringLiteral("the file is empty."));

    QXmlStreamReader r(packet);
    auto xmlError = [&]() {
        return refuse(QStringLiteral("the file is not a valid data packet (line %1: %2).")
                          .arg(r.lineNumber())
                          .arg(r.errorString()));
    };

    // The first start element found is taken as the root; readNextStartElement passes over
    // anything before it that is not an element.
    if (!r.readNextStartElement()) {
        if (r.hasError())
            throw xmlError();
        throw refuse(QStringLiteral("the file is not a data packet."));
    }
    if (r.name() != QLatin1String("DATAPACKET"))
        throw refuse(QStringLiteral("the file is not a data packet (its root element is <%1>).")
                         .arg(r.name().toString()));

    const int nf = int(m_fields.size());
    QVector<Row> rows;
    bool haveFields = false;
    bool haveRows = false;
    while (r.readNextStartElement()) {
        // Only the presence of a FIELDS element is noted. The field definitions in the file are
        // not read; the table's own m_fields decide which attributes are taken and how they are
        // converted.
        if (r.name() == QLatin1String("METADATA")) {
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("FIELDS"))
                    haveFields = true;
                r.skipCurrentElement();
            }
        } else if (r.name() == QLatin1String("ROWDATA")) {
            if (haveRows)
                throw refuse(QStringLiteral("the data packet has two row sections."));
            haveRows = true;
            while (r.readNextStartElement()) {
                // Any other element inside ROWDATA is skipped together with its content.
                if (r.name() != QLatin1String("ROW")) {
                    r.skipCurrentElement();
                    continue;
                }
                Row row;
                row.values.resize(nf);
                // Rows are counted from 1 among ROW elements only, so the third ROW is "row 3" in
                // a message even if other elements come between.
                const int rowNo = int(rows.size()) + 1;
                const QXmlStreamAttributes attrs = r.attributes();
                for (const QXmlStreamAttribute& a : attrs) {
                    const QStringView name = a.name();
                    int fi = -1;
                    // A linear, case-sensitive match on the field name; attributes that match no
                    // field, such as row states, are ignored.
                    for (int i = 0; i < nf; ++i)
                        if (m_fields[i].name == name) {
                            fi = i;
                            break;
                        }
                    if (fi < 0)
                        continue;
                    const QStringView v = a.value();
                    // An empty value leaves the field unset, just as a missing attribute does.
                    if (v.isEmpty())
                        continue;
                    const Field& f = m_fields[fi];
                    auto bad = [&](const QString& what) {
                        return refuse(QStringLiteral("row %1: %2 for the field '%3'.")
                                          .arg(rowNo)
                                          .arg(what, f.name));
                    };
                    switch (f.type) {
                    case FieldType::String:
                        // A size of 0 or less sets no limit. The length is counted in UTF-16
                        // units, so with a size of 10 an 11-character text refuses the whole
                        // packet.
                        if (f.size > 0 && v.size() > f.size)
                            throw bad(QStringLiteral("the text is longer than %1 characters")
                                          .arg(f.size));
                        row.values[fi] = QVariant(v.toString());
                        break;
                    case FieldType::Float: {
                        double d = 0;
                        if (!packetReal(v, &d))
                            throw bad(floatError(v.toString()));
                        row.values[fi] = QVariant(d);
                        break;
                    }
                    case FieldType::Integer: {
                        int x = 0;
                        if (!packetInt(v, &x))
                            throw bad(intError(v.toString()));
                        row.values[fi] = QVariant(x);
                        break;
                    }
                    case FieldType::Boolean:
                        if (v == QLatin1String("TRUE") || v == QLatin1String("true"))
                            row.values[fi] = QVariant(true);
                        else if (v == QLatin1String("FALSE") || v == QLatin1String("false"))
                            row.values[fi] = QVariant(false);
                        else
                            throw bad(boolError(v.toString()));
                        break;
                    }
                }
                rows.append(std::move(row));
                // Skips to the end of this ROW, past any children, so the next
                // readNextStartElement sees the following row.
                r.skipCurrentElement();
            }
        } else {
            r.skipCurrentElement();
        }
    }
    // Read on to the end, so that a cut-off or trailing-garbage file is noticed.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    if (r.hasError())
        throw xmlError();
    // These checks run after the full read, so an XML error is reported before a missing section.
    if (!haveFields)
        throw refuse(QStringLiteral("the data packet has no field list."));
    if (!haveRows)
        throw refuse(QStringLiteral("the data packet has no row data."));
    return rows;
}
