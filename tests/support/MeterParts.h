#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

// A meter's own control (a label, a button, its table, its timer), found by
// the object name the meter gives it, as a tool that reads the window finds
// it: the tests never reach into a meter's members.
template <class T> T* meterPart(const QObject& meter, const char* name)
{
    T* part = meter.findChild<T*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    if (!part)
        qFatal("The meter has no part named %s", name);
    return part;
}

template <class T> T* meterPart(const QObject* meter, const char* name)
{
    return meterPart<T>(*meter, name);
}
