#include "app/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

bool writableFolder(const QString& dir)
{
    // Asking the file system is the only reliable test (permissions, read-only
    // mounts, containers): try to create a file there.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".corvalo-XXXXXX")));
    return probe.open();
}

} // namespace

QString dataFolder(const QString& programDir)
{
    if (writableFolder(programDir))
        return QDir(programDir).absolutePath();
    QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    if (config.isEmpty())
        config = QDir::home().filePath(QStringLiteral(".config/Corvalo"));
    QDir().mkpath(config);
    return config;
}
