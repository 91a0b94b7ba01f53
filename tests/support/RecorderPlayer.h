#pragma once

#include "sound/SoundPlayer.h"

#include <QString>
#include <QStringList>

#include <functional>

// A player for window tests: it plays nothing, records every path it is given
// and, when set, runs duringPlay while "the recording plays", so a test can
// look at the window or post events at that moment.
class RecorderPlayer : public SoundPlayer
{
public:
    void play(const QString& path) override
    {
        paths.append(path);
        if (duringPlay)
            duringPlay(path);
    }

    QStringList paths;
    std::function<void(const QString&)> duringPlay;
};
