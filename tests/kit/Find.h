#pragma once

// Finds a window's parts the way a user names them: by object name or by
// accessible name, never through the window's members. A path "page/part"
// looks for "part" inside the one "page" found first, so the two pages' Start
// buttons stay apart. A part that is missing, of another type, or named twice
// in one place ends the test with a message that says which.
#include <QAction>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

namespace Find
{

namespace detail
{

inline bool named(const QObject* o, const QString& name)
{
    if (o->objectName() == name)
        return true;
    if (auto* w = qobject_cast<const QWidget*>(o))
        return !w->accessibleName().isEmpty() && w->accessibleName() == name;
    return false;
}

inline QString rootName(const QObject& root)
{
    return QString::fromLatin1(root.metaObject()->className()) +
           (root.objectName().isEmpty() ? QString()
                                        : QStringLiteral(" \"%1\"").arg(root.objectName()));
}

// The one object under `root` named `name`; object names win over accessible
// names, so a control named after its caption is not mistaken for it.
inline QObject* one(const QObject& root, const QString& name, const QString& path)
{
    const QList<QObject*> all = root.findChildren<QObject*>();
    QList<QObject*> byObject;
    QList<QObject*> byAccessible;
    for (QObject* o : all) {
        if (o->objectName() == name)
            byObject.append(o);
        else if (named(o, name))
            byAccessible.append(o);
    }
    const QList<QObject*>& found = byObject.isEmpty() ? byAccessible : byObject;
    if (found.size() == 1)
        return found.first();
    qFatal("Find: \"%s\" of \"%s\" is %s under %s", qPrintable(name), qPrintable(path),
           found.isEmpty() ? "missing" : "named more than once", qPrintable(rootName(root)));
    return nullptr;
}

} // namespace detail

// The object at `path` ("name" or "outer/inner") under `root`, of type T.
template <class T = QWidget> T* object(const QObject& root, const QString& path)
{
    const QObject* at = &root;
    for (const QString& name : path.split(QLatin1Char('/'), Qt::SkipEmptyParts))
        at = detail::one(*at, name, path);
    T* typed = qobject_cast<T*>(const_cast<QObject*>(at));
    if (!typed)
        qFatal("Find: \"%s\" under %s is a %s, not a %s", qPrintable(path),
               qPrintable(detail::rootName(root)), at->metaObject()->className(),
               T::staticMetaObject.className());
    return typed;
}

template <class T = QWidget> T* object(const QObject* root, const QString& path)
{
    if (!root)
        qFatal("Find: no window to look for \"%s\" in", qPrintable(path));
    return object<T>(*root, path);
}

// A widget, the common case.
template <class T = QWidget> T* widget(const QObject& root, const QString& path)
{
    return object<T>(root, path);
}

template <class T = QWidget> T* widget(const QObject* root, const QString& path)
{
    return object<T>(root, path);
}

// A menu command or a window's action, by object name.
inline QAction* action(const QObject& root, const QString& path)
{
    return object<QAction>(root, path);
}

inline QAction* action(const QObject* root, const QString& path)
{
    return object<QAction>(root, path);
}

} // namespace Find
