#pragma once

#include "sound/SoundPlayer.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// A player for window tests: it plays nothing, records every path it is given
// and the voice asked for it, and, when set, runs duringPlay while "the
// recording plays", so a test can look at the window or post events at that
// moment.
class RecorderPlayer : public SoundPlayer
{
public:
    void play(const QString& path, Voice voice) override
    {
        paths.append(path);
        voices.append(voice);
        if (duringPlay)
            duringPlay(path);
    }

    QStringList paths;
    QList<Voice> voices; // one a play, beside paths
    std::function<void(const QString&)> duringPlay;
};
