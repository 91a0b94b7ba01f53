#pragma once

#include "sound/RecordingPath.h"
#include "sound/SoundPlayer.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class RecordingFile;

// The real player: libsndfile decodes the recording, ALSA plays it, and play()
// returns when it has been heard. A recording that cannot be found, decoded or
// taken by the device, or whose rate no device plays, is replaced by the
// desktop's default sound; with no sound device, play() returns at once in
// silence.
//
// The device work runs on a thread of the player's, started with its first
// play and kept, which the caller waits for: no call waits longer than the
// recording's length (cut at ten seconds) plus two seconds, whatever the
// device does. A device that is still stuck in an
// earlier play makes later plays return at once in silence, and neither the
// destructor nor the end of the program waits for it.
//
// prepare() starts that thread early: it looks the recording up, opens it and
// the device, and waits for play() of the same recording, for at most the
// grace; play() of another recording lets it go first.
class AlsaPlayer : public SoundPlayer
{
public:
    using Clock = std::chrono::steady_clock;

    // Room for opening the device and for its buffer, on top of the
    // recording's own length.
    static constexpr std::chrono::seconds kGrace{2};

    enum class Pace {
        // play() lasts as long as the recording sounds, even on devices that
        // take every frame at once (ALSA's file and null plugins).
        Heard,
        // play() returns as soon as the device has taken the frames: for
        // feeding many recordings through a null device.
        Device,
    };

    // device is an ALSA PCM name; tests and the benchmark give a file PCM.
    // folders say where the recordings are looked up (see resolveRecording);
    // by default the folder Files under the working directory at the moment
    // of each play, and nothing else.
    explicit AlsaPlayer(const QString& device = QStringLiteral("default"),
                        RecordingFolders folders = {}, Pace pace = Pace::Heard);
    ~AlsaPlayer() override;
    AlsaPlayer(const AlsaPlayer&) = delete;
    AlsaPlayer& operator=(const AlsaPlayer&) = delete;

    PlayOutcome play(const Recording& recording) override;
    void prepare(const Recording& recording) override;

    // When the last play() handed its first frame to ALSA; empty when it
    // handed none (no device, nothing playable, device stuck).
    std::optional<Clock::time_point> lastFirstFrame() const { return m_firstFrame; }

    struct DeviceLine; // shared with the device thread, which may outlive the player

private:
    enum class Outcome { Heard, Refused, Silent, Unplayable };

    Outcome playOnDevice(std::unique_ptr<RecordingFile> recording, Clock::time_point deadline);
    std::optional<Outcome> playPrepared(Clock::time_point start);
    void letPreparedGo(Clock::time_point waitUntil);
    bool startJob(std::function<void()> job);

    QByteArray m_device;
    RecordingFolders m_folders;
    Pace m_pace;
    std::shared_ptr<DeviceLine> m_line;
    std::optional<Clock::time_point> m_firstFrame;
    // What the device thread has prepared, or is preparing.
    std::optional<Recording> m_prepared;
    bool m_letGo = false; // a prepared play was let go, and its thread may still be closing
};
