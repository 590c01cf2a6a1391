#pragma once

#include <QCoreApplication>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>
#include <QVector>

// A table as the XML data-packet layout of the meeting files holds it: field
// definitions and rows of values, with the writer and the reader of the layout.
struct DataPacket {
    // The packet's field types: "string", "r8", "boolean", "i4".
    enum class FieldType { String, Float, Boolean, Integer };
    struct Field {
        QString name;
        FieldType type = FieldType::String;
        int size = 0; // WIDTH of a text field: the reader refuses longer text
        bool required = false;
    };
    // A field the reader was not asked for (another program's addition), kept
    // as written so that a later write gives it back unchanged: its FIELD
    // element's attributes in their order, and its values as text.
    struct CarriedField {
        QString name;
        QList<QPair<QString, QString>> definition;
    };
    struct Row {
        QVector<QVariant> values; // one per field, of its type; invalid = empty
        QVector<QString> carried; // one per carried field, or none; null = none
    };

    QList<Field> fields;
    QList<CarriedField> carried;
    QVector<Row> rows;

    // The packet's bytes: the fields, then the carried fields, then the rows.
    QByteArray write() const;
    // Reads a packet that must hold `fields` (a name matched in any case, of
    // the same type) into rows of those fields; any other field is carried.
    // Lenient about what other writers of the layout add, strict about
    // anything that would lose or change data. Throws CorvaloError naming
    // `sourceName`; a packet without one of the fields, or with another type,
    // "is not <holding>" ("an attendee list"). One pass over the bytes.
    static DataPacket read(const QByteArray& bytes, const QString& sourceName,
                           const QList<Field>& fields, const QString& holding);

    // Its messages keep the context they have always been translated in.
    Q_DECLARE_TR_FUNCTIONS(RecordTable)
};
