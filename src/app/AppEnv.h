#pragma once

#include <QString>
#include <QStringList>

class Prompts;
class Clock;
class Shell;

// What the program takes from outside, handed in by the entry (or by a test):
// the program's folder, the directory it was started from, the command line
// after the program name, and the seams for boxes and dialogs, time and the shell.
struct AppEnv
{
    QString programDir;
    QString startDir;
    QStringList arguments;
    Prompts* prompts = nullptr;
    Clock* clock = nullptr;
    Shell* shell = nullptr;
};
