#pragma once

// The short sounds the meters play (Options > Sound Cues).
enum class Cue {
    ItemOver,    // the item being timed passed its budget
    MeetingOver, // the meeting passed its total budget
};

// Plays the meters' sound cues: the program's through Qt Multimedia (the
// sound plugin), the tests' a recording. A player that cannot sound (its
// plugin missing, no audio device) stays silent: a cue never stops a run.
class CuePlayer
{
public:
    virtual ~CuePlayer() = default;
    // Gets the sounds ready before a run needs them; throws CorvaloError
    // saying why sound cues are not available.
    virtual void prepare() = 0;
    virtual void play(Cue cue) = 0;
};
