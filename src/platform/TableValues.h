#pragma once

#include <QCoreApplication>
#include <QString>

// What the table and its data packets share: the messages of a text that is
// no value of a field's type.
namespace TableValues
{

inline QString floatError(const QString& text)
{
    return QCoreApplication::translate("Table", "'%1' is not a valid floating point value")
        .arg(text);
}
inline QString intError(const QString& text)
{
    return QCoreApplication::translate("Table", "'%1' is not a valid integer value").arg(text);
}
inline QString boolError(const QString& text)
{
    return QCoreApplication::translate("Table", "'%1' is not a valid boolean value").arg(text);
}

} // namespace TableValues
