#pragma once

#include <QString>

// Where the settings file and the default meeting live: the program's folder
// when it is writable (a portable copy), otherwise the user's configuration
// folder for Corvalo.
QString dataFolder(const QString& programDir);
