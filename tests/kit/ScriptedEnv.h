#pragma once

#include "kit/ManualClock.h"
#include "kit/RecordingCuePlayer.h"
#include "kit/RecordingShell.h"
#include "kit/ScriptedPrompts.h"
#include "platform/AppEnv.h"

class MeterWindow;

// The program's outside world made by hand, for whatever runs the program
// without a person: the tests, the screenshot tool and the benchmark. Boxes
// and dialogs answer as scripted, the shell records what it was asked, the
// sound cues are recorded, and the clock is moved by hand (point env.clock
// elsewhere for the real one).
struct ScriptedEnv {
    ScriptedPrompts prompts;
    ManualClock clock;
    RecordingShell shell;
    RecordingCuePlayer cues;
    AppEnv env;

    // Points the environment at a program folder, which is also the
    // directory the program was started from.
    void bind(const QString& programDir)
    {
        env.programDir = programDir;
        env.startDir = programDir;
        env.prompts = &prompts;
        env.clock = &clock;
        env.shell = &shell;
        env.cues = &cues;
    }
};

// After Start has shown a meter: lets the window system activate it, and where
// it does not, runs the activation the program's own grace period would run.
// True when the run has begun.
bool activateMeter(MeterWindow& meter);
