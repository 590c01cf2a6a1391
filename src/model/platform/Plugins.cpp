#include "platform/Plugins.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QPluginLoader>
#include <QThread>

namespace
{

QStringList& chosenFolders()
{
    static QStringList folders;
    return folders;
}

// The loaded plugins by their files: a plugin is never unloaded, since the
// objects it made may live as long as the program.
QHash<QString, QObject*>& loaded()
{
    static QHash<QString, QObject*> plugins;
    return plugins;
}

} // namespace

QStringList Plugins::folders()
{
    if (!chosenFolders().isEmpty())
        return chosenFolders();
    const QDir program(QCoreApplication::applicationDirPath());
    return {QDir::cleanPath(program.filePath(QStringLiteral(CORVALO_PLUGIN_DIR))), program.path()};
}

void Plugins::setFolders(const QStringList& folders)
{
    chosenFolders() = folders;
}

QObject* Plugins::instance(const char* name, const QString& feature)
{
    // An invitation is read on a thread of its own.
    static QMutex mutex;
    const QMutexLocker lock(&mutex);
    const QString file = QStringLiteral("lib%1.so").arg(QLatin1String(name));
    QString reason;
    for (const QString& folder : folders()) {
        const QString path = QDir(folder).filePath(file);
        if (QObject* plugin = loaded().value(path))
            return plugin;
        if (!QFileInfo(path).isFile())
            continue;
        QPluginLoader loader(path);
        if (QObject* plugin = loader.instance()) {
            // Kept by the program's main thread, whichever thread loaded it.
            if (QCoreApplication::instance())
                plugin->moveToThread(QCoreApplication::instance()->thread());
            loaded().insert(path, plugin);
            return plugin;
        }
        // Found but not loadable (a library it needs is missing): the
        // loader's reason helps whoever installs the program.
        reason = loader.errorString();
    }
    throw CorvaloError(missing(name, feature, reason));
}

QString Plugins::missing(const char* name, const QString& feature, const QString& reason)
{
    QString text = tr("%1 is not available: the part of Corvalo that provides it (%2) is "
                      "missing or cannot be loaded. Installing Corvalo again brings it back.")
                       .arg(feature, QStringLiteral("lib%1.so").arg(QLatin1String(name)));
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    return text;
}
