#pragma once

#include "platform/CuePlayer.h"

#include <QObject>

#include <memory>

// What the sound plugin makes: a player of the meters' cues through Qt
// Multimedia, with the program's own two sounds.
class CueSounds
{
public:
    virtual ~CueSounds() = default;
    virtual std::unique_ptr<CuePlayer> newPlayer() = 0;
};

#define CorvaloCueSounds_iid "example.quellmar.Corvalo.CueSounds/1"
Q_DECLARE_INTERFACE(CueSounds, CorvaloCueSounds_iid)
