#pragma once

#include "sound/SoundPlayer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A player for window tests: it plays nothing, records every path it is given
// and the voice asked for it, and, when set, runs duringPlay while "the
// recording plays", so a test can look at the window or post events at that
// moment. It reports whatever outcome the test sets.
class RecorderPlayer : public SoundPlayer
{
public:
    PlayOutcome play(const QString& path, Voice voice) override
    {
        paths.append(path);
        voices.append(voice);
        if (duringPlay)
            duringPlay(path);
        return outcome;
    }

    // What every play reports: a test makes the sound device fail here.
    PlayOutcome outcome = PlayOutcome::Played;

    QStringList paths;
    QList<Voice> voices; // one a play, beside paths
    std::function<void(const QString&)> duringPlay;
};
