#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// What the table and its data packets share: how a field is found by its name,
// and the messages of a text that is no value of a field's type.
namespace RecordValues
{

// Where a field or an index of that name stands: its exact spelling first,
// then in any case; -1 when there is none.
template <typename Named> int indexByName(const QList<Named>& list, const QString& name)
{
    for (int i = 0; i < list.size(); ++i)
        if (list[i].name == name)
            return i;
    for (int i = 0; i < list.size(); ++i)
        if (list[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

inline QString floatError(const QString& text)
{
    return QCoreApplication::translate("RecordTable", "'%1' is not a valid floating point value")
        .arg(text);
}
inline QString intError(const QString& text)
{
    return QCoreApplication::translate("RecordTable", "'%1' is not a valid integer value")
        .arg(text);
}
inline QString boolError(const QString& text)
{
    return QCoreApplication::translate("RecordTable", "'%1' is not a valid boolean value")
        .arg(text);
}

} // namespace RecordValues
