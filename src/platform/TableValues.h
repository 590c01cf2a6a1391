#pragma once

#include <QCoreApplication>
#include <QString>
#include <QVariant>

// What the table and its data packets share: a stored value read as its own
// type, and the messages of a text that is no value of a field's type.
namespace TableValues
{

template <typename T> T variantAs(const QVariant& v)
{
    if (v.metaType() == QMetaType::fromType<T>())
        return *static_cast<const T*>(v.constData());
    return v.value<T>();
}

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
