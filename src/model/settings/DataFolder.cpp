#include "settings/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace
{

bool writableFolder(const QString& dir)
{
    // Asking the file system is the only reliable test (permissions, read-only
    // mounts, containers): try to create a file there.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".corvalo-XXXXXX")));
    return probe.open();
}

// The program in `programDir` was installed with its desktop entry.
bool isInstalledProgram(const QString& programDir)
{
    const QDir bin(programDir);
    return QFileInfo(bin.filePath(
                         QStringLiteral("../share/applications/example.quellmar.Corvalo.desktop")))
        .isFile();
}

} // namespace

QString dataFolder(const QString& programDir)
{
    // An installed program never writes into its bin folder, writable or not.
    if (!isInstalledProgram(programDir) && writableFolder(programDir))
        return QDir(programDir).absolutePath();
    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config/Corvalo"));
    QDir().mkpath(config);
    return config;
}
