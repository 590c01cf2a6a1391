/*
 * Turns a table into an XML data packet and back. The packet has a DATAPACKET root whose
 * METADATA/FIELDS lists each field's name and type, followed by ROWDATA with one ROW element per
 * row and one attribute per non-null value. write emits the program's own fields first and then
 * the carried fields: fields the packet held that the caller did not ask for, kept as written so
 * they survive a save. read checks that each requested field is present with the same type, keeps
 * every other field as carried, and then turns each row's attributes into typed values. Every
 * failure throws a CorvaloError naming the source file.
 */
#include "records/DataPacket.h"

#include "platform/Error.h"
#include "platform/NumberFormat.h"
#include "records/RecordValues.h"

#include <QDir>
#include <QHash>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <charconv>

using namespace RecordValues;

namespace
{

QString shownPath(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Each type's name is written as fieldtype and compared exactly on read. The empty fallback is
// reached only for a value outside the enum.
QString typeName(DataPacket::FieldType t)
{
    switch (t) {
    case DataPacket::FieldType::String:
        return QStringLiteral("string");
    case DataPacket::FieldType::Float:
        return QStringLiteral("r8");
    case DataPacket::FieldType::Boolean:
        return QStringLiteral("boolean");
    case DataPacket::FieldType::Integer:
        return QStringLiteral("i4");
    }
    return QString();
}

// Packet numbers are plain ASCII with a "." whatever the user's locale.
QString packetRealText(double d)
{
    // With no format given, to_chars writes the shortest text that reads back to the same double,
    // for example 0.1 as "0.1". Thirty-two bytes is more than the longest such form needs.
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, d);
    return QString::fromLatin1(buf, res.ptr - buf);
}

} // namespace

QByteArray DataPacket::write() const
{
    QByteArray body;
    // Only an estimate to save reallocations: 100 rows of 5 fields reserve 256 + 100*(24+80) =
    // 10656 bytes.
    body.reserve(256 + rows.size() * (24 + 16 * fields.size()));
    {
        QXmlStreamWriter w(&body);
        w.setAutoFormatting(false);
        w.writeStartElement(QStringLiteral("DATAPACKET"));
        w.writeAttribute(QStringLiteral("Version"), QStringLiteral("2.0"));
        w.writeStartElement(QStringLiteral("METADATA"));
        w.writeStartElement(QStringLiteral("FIELDS"));
        // Writing empty text closes the start tag, so an empty list comes out as <FIELDS></FIELDS>
        // rather than <FIELDS/>; ROWDATA is treated the same way below.
        w.writeCharacters(QString());
        for (const Field& f : fields) {
            w.writeEmptyElement(QStringLiteral("FIELD"));
            w.writeAttribute(QStringLiteral("attrname"), f.name);
            w.writeAttribute(QStringLiteral("fieldtype"), typeName(f.type));
            if (f.required)
                w.writeAttribute(QStringLiteral("required"), QStringLiteral("true"));
            if (f.type == FieldType::String)
                w.writeAttribute(QStringLiteral("WIDTH"), QString::number(f.size));
        }
        // Carried fields follow the program's own, each rewritten with every attribute it had when
        // read, in the same order.
        for (const CarriedField& c : carried) {
            w.writeEmptyElement(QStringLiteral("FIELD"));
            for (const auto& [attribute, value] : c.definition)
                w.writeAttribute(attribute, value);
        }
        w.writeEndElement(); // FIELDS
        w.writeEmptyElement(QStringLiteral("PARAMS"));
        w.writeEndElement(); // METADATA
        w.writeStartElement(QStringLiteral("ROWDATA"));
        w.writeCharacters(QString());
        const QString rowTag = QStringLiteral("ROW");
        const QString trueText = QStringLiteral("TRUE");
        const QString falseText = QStringLiteral("FALSE");
        for (const Row& r : rows) {
            w.writeEmptyElement(rowTag);
            // An invalid QVariant means null and writes no attribute, so it reads back as invalid.
            // A row shorter than the field list writes only the values it has.
            const int nv = int(std::min(r.values.size(), fields.size()));
            for (int i = 0; i < nv; ++i) {
                const QVariant& v = r.values[i];
                if (!v.isValid())
                    continue;
                const Field& f = fields[i];
                switch (f.type) {
                case FieldType::String:
                    w.writeAttribute(f.name, v.value<QString>());
                    break;
                case FieldType::Float:
                    w.writeAttribute(f.name, packetRealText(v.value<double>()));
                    break;
                case FieldType::Boolean:
                    w.writeAttribute(f.name, v.value<bool>() ? trueText : falseText);
                    break;
                case FieldType::Integer:
                    w.writeAttribute(f.name, QString::number(v.value<int>()));
                    break;
                }
            }
            // A null string means absent. A non-null empty string is written as an empty
            // attribute, which read keeps as non-null.
            const int nc = int(std::min(r.carried.size(), carried.size()));
            for (int i = 0; i < nc; ++i)
                if (!r.carried[i].isNull())
                    w.writeAttribute(carried[i].name, r.carried[i]);
        }
        w.writeEndElement(); // ROWDATA
        w.writeEndElement(); // DATAPACKET
    }
    // The writer never writes a document start, so the declaration is added in front of the body
    // by hand.
    return QByteArrayLiteral("<?xml version=\"1.0\" standalone=\"yes\"?>") + body;
}

// What other writers of the layout add and the reader lets pass: row states,
// parameters, another field order, an encoding declaration.
DataPacket DataPacket::read(const QByteArray& packet, const QString& sourceName,
                            const QList<Field>& fields, const QString& holding)
{
    // refuse reports a malformed file, and notExpected a well-formed packet whose fields do not
    // match the table that holding names.
    auto refuse = [&](const QString& reason) {
        return CorvaloError(tr("Cannot load \"%1\": %2").arg(shownPath(sourceName), reason));
    };
    // A packet of another table, or of another version of this one.
    auto notExpected = [&](const QString& reason) {
        return CorvaloError(tr("\"%1\" is not %2: %3").arg(shownPath(sourceName), holding, reason));
    };
    if (packet.trimmed().isEmpty())
        throw refuse(tr("the file is empty."));

    QXmlStreamReader r(packet);
    // Names are taken as written, so that what is carried is written back the same.
    r.setNamespaceProcessing(false);
    auto xmlError = [&]() {
        return refuse(tr("the file is not a valid data packet (line %1: %2).")
                          .arg(r.lineNumber())
                          .arg(r.errorString()));
    };

    // No element at all is either an XML error, reported with its line number, or a document
    // without elements.
    if (!r.readNextStartElement()) {
        if (r.hasError())
            throw xmlError();
        throw refuse(tr("the file is not a data packet."));
    }
    if (r.name() != QLatin1String("DATAPACKET"))
        throw refuse(tr("the file is not a data packet (its root element is <%1>).")
                         .arg(r.name().toString()));

    // out.fields is always the caller's list in the caller's order, whatever order the packet
    // uses; carried fields keep the packet's order.
    const int nf = int(fields.size());
    DataPacket out;
    out.fields = fields;
    QHash<QString, int> carriedIndex;
    // The fields asked for as the packet spells them: a name is matched in
    // any case, and the rows hold its values under the same spelling.
    QVector<QString> spelled(nf);
    // These flags make a second FIELDS or ROWDATA an error and make both of them required.
    bool haveFields = false;
    bool haveRows = false;

    auto readFields = [&]() {
        if (haveFields)
            throw refuse(tr("the data packet has two field lists."));
        haveFields = true;
        QSet<QString> names;
        while (r.readNextStartElement()) {
            if (r.name() != QLatin1String("FIELD")) {
                r.skipCurrentElement();
                continue;
            }
            const QXmlStreamAttributes attrs = r.attributes();
            const QString name = attrs.value(QLatin1String("attrname")).toString();
            const QStringView type = attrs.value(QLatin1String("fieldtype"));
            if (name.isEmpty())
                throw refuse(tr("the field list has a field without a name."));
            const int fi = indexByName(fields, name);
            // names catches one spelling given twice; spelled[fi] catches two spellings that match
            // the same requested field, such as "Title" and "TITLE".
            if (names.contains(name) || (fi >= 0 && !spelled[fi].isEmpty()))
                throw refuse(tr("the field list holds the field '%1' twice.").arg(name));
            names.insert(name);
            // Nested data would be lost on the next save.
            if (r.readNextStartElement())
                throw refuse(tr("the field '%1' holds nested data, which this program cannot "
                                "keep.")
                                 .arg(name));
            // A requested field must carry exactly our type text, so an Integer field declared as
            // "r8" is refused; its packet spelling is kept for matching row attributes.
            if (fi >= 0) {
                const QString ours = typeName(fields[fi].type);
                if (type != ours)
                    throw notExpected(tr("its field '%1' is of the type '%2', not '%3'.")
                                          .arg(name, type.toString(), ours));
                spelled[fi] = name;
                continue;
            }
            // An unrequested field keeps every attribute under its qualified name as written, so
            // write can reproduce it.
            CarriedField c;
            c.name = name;
            for (const QXmlStreamAttribute& a : attrs)
                c.definition.append({a.qualifiedName().toString(), a.value().toString()});
            carriedIndex.insert(name, int(out.carried.size()));
            out.carried.append(std::move(c));
        }
        if (r.hasError())
            throw xmlError();
        for (int i = 0; i < nf; ++i)
            if (spelled[i].isEmpty())
                throw notExpected(tr("it has no field '%1'.").arg(fields[i].name));
    };

    auto readRow = [&]() {
        Row row;
        row.values.resize(nf);
        const int rowNo = int(out.rows.size()) + 1;
        const QXmlStreamAttributes attrs = r.attributes();
        // Attributes are matched against the exact packet spelling, not case-insensitively,
        // because rows spell names the way the field list does.
        for (const QXmlStreamAttribute& a : attrs) {
            const QStringView name = a.qualifiedName();
            int fi = -1;
            for (int i = 0; i < nf; ++i)
                if (spelled[i] == name) {
                    fi = i;
                    break;
                }
            if (fi < 0) {
                // A carried field's value, kept as written; anything else on a
                // row (a row state) is no field.
                if (out.carried.isEmpty())
                    continue;
                const int ci = carriedIndex.value(name.toString(), -1);
                if (ci < 0)
                    continue;
                // row.carried is sized only when a carried value appears, so rows without any stay
                // empty; write bounds its loop by the smaller size.
                if (row.carried.isEmpty())
                    row.carried.resize(out.carried.size());
                QString v = a.value().toString();
                // An empty attribute can come back as a null string, which write would skip, so it
                // is made a non-null empty string.
                if (v.isNull())
                    v = QStringLiteral("");
                row.carried[ci] = std::move(v);
                continue;
            }
            const QStringView v = a.value();
            // An empty value for a requested field is null and stays an invalid QVariant.
            if (v.isEmpty())
                continue;
            const Field& f = fields[fi];
            auto bad = [&](const QString& what) {
                return refuse(tr("row %1: %2 for the field '%3'.").arg(rowNo).arg(what, f.name));
            };
            switch (f.type) {
            case FieldType::String:
                // A size of 0 or less means no limit. Length counts UTF-16 units, so for a WIDTH
                // of 10, eleven characters are refused.
                if (f.size > 0 && v.size() > f.size)
                    throw bad(tr("the text is longer than %1 characters").arg(f.size));
                row.values[fi] = QVariant(v.toString());
                break;
            case FieldType::Float: {
                double d = 0;
                if (!NumberFormat::plainToFloat(v, &d))
                    throw bad(floatError(v.toString()));
                row.values[fi] = QVariant(d);
                break;
            }
            case FieldType::Integer: {
                int x = 0;
                if (!NumberFormat::plainToInt(v, &x))
                    throw bad(intError(v.toString()));
                row.values[fi] = QVariant(x);
                break;
            }
            case FieldType::Boolean:
                // Only these four spellings are accepted; "True" or "1" is refused.
                if (v == QLatin1String("TRUE") || v == QLatin1String("true"))
                    row.values[fi] = QVariant(true);
                else if (v == QLatin1String("FALSE") || v == QLatin1String("false"))
                    row.values[fi] = QVariant(false);
                else
                    throw bad(boolError(v.toString()));
                break;
            }
        }
        // A ROW must be empty; otherwise the reader stops on its end tag, ready for the next row.
        if (r.readNextStartElement())
            throw refuse(
                tr("row %1 holds nested data, which this program cannot keep.").arg(rowNo));
        out.rows.append(std::move(row));
    };

    // METADATA may appear more than once, and PARAMS or unknown elements are skipped along with
    // their content.
    while (r.readNextStartElement()) {
        if (r.name() == QLatin1String("METADATA")) {
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("FIELDS"))
                    readFields();
                else
                    r.skipCurrentElement();
            }
        } else if (r.name() == QLatin1String("ROWDATA")) {
            if (haveRows)
                throw refuse(tr("the data packet has two row sections."));
            // The rows are read by the field list.
            if (!haveFields)
                throw refuse(tr("the data packet has no field list before its rows."));
            // Rows depend on spelled and carriedIndex, which only readFields fills.
            haveRows = true;
            while (r.readNextStartElement()) {
                if (r.name() == QLatin1String("ROW"))
                    readRow();
                else
                    r.skipCurrentElement();
            }
        } else {
            r.skipCurrentElement();
        }
    }
    // Read on to the end, so that a cut-off or trailing-garbage file is noticed.
    while (!r.atEnd() && !r.hasError())
        r.readNext();
    // Errors from the final read-through land here, and so do errors from skipCurrentElement and
    // row loops that ended early.
    if (r.hasError())
        throw xmlError();
    if (!haveFields)
        throw refuse(tr("the data packet has no field list."));
    if (!haveRows)
        throw refuse(tr("the data packet has no row data."));
    return out;
}
