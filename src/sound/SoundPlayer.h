#pragma once

#include "sound/Recording.h"

// What a play came to for the learner's ears.
enum class PlayOutcome {
    // The recording went to a sound device.
    Played,
    // The recording could not be played (no playable file, or a format the
    // device refused), and the desktop's default sound went to the device in
    // its place, or nothing where there is none: the device was not at fault,
    // but the learner did not hear the recording.
    DefaultSound,
    // No sound device could be opened, or it took nothing in time: the
    // learner heard nothing.
    NoDevice,
};

// Plays one recording to its end. The window calls it on the interface thread
// and relies on it returning only when the recording is over, so that nothing
// else happens meanwhile. Tests put a recorder in its place.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // The voice says whose recording of the name is wanted, where there is
    // one. A recording that has no playable file is not an error; a sound
    // device that cannot play is told apart from it.
    virtual PlayOutcome play(const Recording& recording) = 0;

    // Told when a play is queued: play(recording) is likely to come next. A
    // player may look the recording up and open it, and its device, in the
    // meantime, so that the play starts sooner; what play() does is the same
    // either way. The default does nothing.
    virtual void prepare(const Recording& /*recording*/) {}
};
