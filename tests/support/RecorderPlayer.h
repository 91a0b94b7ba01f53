#pragma once

#include "sound/SoundPlayer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A player for window tests: it plays nothing, records the name of every
// recording it is given and the voice asked for it, and, when set, runs
// duringPlay while "the recording plays", so a test can look at the window or
// post events at that moment. It reports whatever outcome the test sets.
class RecorderPlayer : public SoundPlayer
{
public:
    PlayOutcome play(const Recording& recording) override
    {
        names.append(recording.name);
        voices.append(recording.voice);
        if (duringPlay)
            duringPlay(recording);
        return outcome;
    }

    // What every play reports: a test makes the sound device fail here.
    PlayOutcome outcome = PlayOutcome::Played;

    QStringList names;   // "A", "a", "7", "_": what each play was asked to say
    QList<Voice> voices; // one a play, beside names
    std::function<void(const Recording&)> duringPlay;
};
