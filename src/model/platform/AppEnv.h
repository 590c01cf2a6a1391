#pragma once

#include "platform/ErrorGuard.h"

#include <QString>
#include <QStringList>

class Clock;
class CuePlayer;
class Shell;

// What the program takes from outside, handed in by the entry (or by a test):
// the program's folder, the directory it was started from, the command line
// after the program name, and the seams for boxes and dialogs, time, the
// shell and the meters' sound cues (none: the meters stay silent). Every
// window gets it instead of reaching for globals.
struct AppEnv {
    QString programDir;
    QString startDir;
    QStringList arguments;
    Prompts* prompts = nullptr;
    Clock* clock = nullptr;
    Shell* shell = nullptr;
    CuePlayer* cues = nullptr;

    // Runs a handler that a control or menu item triggered inside the error
    // guard: an error shows in the error box. False when it failed.
    template <class F> bool run(F&& handler) const
    {
        return guarded(*prompts, std::forward<F>(handler));
    }
};
