#pragma once

#include "platform/CuePlayer.h"

#include <QCoreApplication>

#include <memory>

// The program's sound cues: the sound plugin (Qt Multimedia) is loaded when
// the cues are first made ready, so that starting the program never pays for
// it; until then, and where it is missing, nothing sounds.
class SoundCuePlayer : public CuePlayer
{
    Q_DECLARE_TR_FUNCTIONS(SoundCuePlayer)

public:
    SoundCuePlayer();
    ~SoundCuePlayer() override;
    // Throws CorvaloError when the plugin is missing or cannot be loaded.
    void prepare() override;
    void play(Cue cue) override;

private:
    std::unique_ptr<CuePlayer> m_player;
};
