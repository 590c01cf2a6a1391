/*
 * Wraps a plugin-made player: prepare loads the sound plugin once and readies its player, and play
 * forwards cues only after that.
 */
#include "platform/SoundCuePlayer.h"

#include "platform/CueSounds.h"
#include "platform/Plugins.h"

SoundCuePlayer::SoundCuePlayer() = default;
SoundCuePlayer::~SoundCuePlayer() = default;

void SoundCuePlayer::prepare()
{
    if (m_player)
        return;
    m_player = Plugins::load<CueSounds>(Plugins::Sound, tr("Playing sound cues")).newPlayer();
    m_player->prepare();
}

void SoundCuePlayer::play(Cue cue)
{
    // Before a successful prepare, play is silent.
    if (m_player)
        m_player->play(cue);
}
