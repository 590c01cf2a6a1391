#pragma once

#include "platform/CuePlayer.h"
#include "platform/Error.h"

#include <QList>
#include <QString>

// Records the cues it was asked to play; with `unavailable` set, prepare()
// fails as a missing sound plugin does.
class RecordingCuePlayer : public CuePlayer
{
public:
    void prepare() override
    {
        ++prepared;
        if (!unavailable.isEmpty())
            throw CorvaloError(unavailable);
    }
    void play(Cue cue) override { played << cue; }

    QList<Cue> played;
    int prepared = 0;
    QString unavailable;
};
