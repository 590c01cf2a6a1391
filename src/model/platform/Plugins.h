#pragma once

#include "platform/Error.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>
#include <QStringList>

// The parts of the program that need large libraries of their own (the
// calendar reader with libical, the Live View's server with the network
// libraries and the QR encoder, the history's charts, the meters' sound cues
// with Qt Multimedia) are Qt plugins in the
// program's library folder, loaded the first time they are used: starting the
// program maps only what its first window needs. A plugin that is missing or
// cannot be loaded costs only its feature, which says so.
class Plugins
{
    Q_DECLARE_TR_FUNCTIONS(Plugins)

public:
    // The plugins' file names (without "lib" and ".so").
    static constexpr char Ical[] = "corvalo_ical";
    static constexpr char Live[] = "corvalo_live";
    static constexpr char Charts[] = "corvalo_charts";
    static constexpr char Sound[] = "corvalo_sound";

    // Where plugins are looked for: the program's library folder beside its
    // bin folder (lib/corvalo, as installed; the build puts them in the same
    // place relative to its programs), then the program's own folder.
    static QStringList folders();
    // Other folders to look in from now on (a test of a missing plugin);
    // an empty list goes back to the program's own.
    static void setFolders(const QStringList& folders);

    // The root object of a plugin, loaded once and kept while the program
    // runs; throws CorvaloError saying that `feature` is not available.
    static QObject* instance(const char* name, const QString& feature);

    // The plugin's root object as the interface it implements.
    template <class Interface> static Interface& load(const char* name, const QString& feature)
    {
        auto* found = qobject_cast<Interface*>(instance(name, feature));
        if (!found)
            throw CorvaloError(missing(name, feature, QString()));
        return *found;
    }

    // "<feature> is not available: ..."
    static QString missing(const char* name, const QString& feature, const QString& reason);
};
