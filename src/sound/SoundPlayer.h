#pragma once

#include "sound/Voice.h"

#include <QString>

// Plays one recording to its end. The window calls it on the interface thread
// and relies on it returning only when the recording is over, so that nothing
// else happens meanwhile. Tests put a recorder in its place.
class SoundPlayer
{
public:
    virtual ~SoundPlayer() = default;

    // path is the program's own form, "Files\A.wav", relative to the working
    // directory; voice says whose recording of that letter is wanted, where
    // there is one. A path that leads to no playable recording is not an
    // error.
    virtual void play(const QString& path, Voice voice) = 0;
};
