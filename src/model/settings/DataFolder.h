#pragma once

#include <QString>

// Where the settings file and the default meeting live. A copy of the program
// in a folder of its own (a portable copy, the build tree) keeps them beside
// it when that folder is writable. An installed program, one whose prefix
// holds its desktop entry (<prefix>/share/applications/example.quellmar.Corvalo.desktop
// beside <prefix>/bin), and a program in a read-only folder use the user's
// configuration folder for Corvalo.
QString dataFolder(const QString& programDir);
