#pragma once

#include "sound/SoundPlayer.h"

#include <QByteArray>
#include <QDir>
#include <QString>

#include <chrono>
#include <optional>

// The real player: libsndfile decodes the recording, ALSA plays it, and play()
// returns when it has been heard. A recording that cannot be found or decoded
// is replaced by the desktop's default sound; with no sound device, play()
// returns at once in silence. No call waits longer than the recording's length
// plus two seconds, whatever the device does.
class AlsaPlayer : public SoundPlayer
{
public:
    using Clock = std::chrono::steady_clock;

    // device is an ALSA PCM name; tests and the benchmark give a file PCM.
    // workDir holds the folder Files; the default is the working directory at
    // the moment of each play.
    explicit AlsaPlayer(const QString& device = QStringLiteral("default"), QDir workDir = QDir());

    void play(const QString& path) override;

    // When the last play() handed its first frame to ALSA; empty when it
    // handed none (no device, nothing playable).
    std::optional<Clock::time_point> lastFirstFrame() const { return firstFrame_; }

private:
    enum class Outcome { Played, NotDecodable };

    Outcome playFile(const QString& file);

    QByteArray device_;
    QDir workDir_;
    std::optional<Clock::time_point> firstFrame_;
};
