#include "sound/AlsaPlayer.h"

#include "sound/DefaultSound.h"
#include "sound/RecordingPath.h"

#include <QFile>

#include <alsa/asoundlib.h>
#include <sndfile.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace
{

using Clock = AlsaPlayer::Clock;
using namespace std::chrono_literals;

constexpr sf_count_t kChunkFrames = 1024;
constexpr unsigned kLatencyMicroseconds = 100'000;
// Room for opening the device and for its buffer on top of the recording's
// own length before play() gives up on a device that has stopped taking data.
constexpr auto kGrace = 2s;
constexpr auto kDrainPoll = 5ms;

struct SndFileCloser {
    void operator()(SNDFILE* file) const { sf_close(file); }
};
struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using SoundFile = std::unique_ptr<SNDFILE, SndFileCloser>;
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

// The learner is never shown an error and nothing is logged, so ALSA's own
// messages (a missing card, an unknown device name) must not reach stderr.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

Clock::duration FramesToDuration(sf_count_t frames, int rate)
{
    // A lying header may claim any length; a day is more than any recording.
    const double seconds = std::min(static_cast<double>(frames) / rate, 86'400.0);
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

int MillisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

// Waits until the device takes more frames. False when it fails for good or
// takes none before the deadline.
bool WaitForRoom(snd_pcm_t* pcm, Clock::time_point deadline)
{
    const int timeout = MillisecondsUntil(deadline);
    if (timeout == 0)
        return false;
    const int ready = snd_pcm_wait(pcm, timeout);
    if (ready > 0)
        return true;
    if (ready == 0)
        return false;
    return snd_pcm_recover(pcm, ready, 1) == 0;
}

bool WriteFrames(snd_pcm_t* pcm, const short* samples, sf_count_t frames, int channels,
                 Clock::time_point deadline, std::optional<Clock::time_point>& firstFrame)
{
    while (frames > 0) {
        const snd_pcm_sframes_t written = snd_pcm_writei(pcm, samples, frames);
        if (written == -EAGAIN) {
            if (!WaitForRoom(pcm, deadline))
                return false;
            continue;
        }
        if (written < 0) {
            // An underrun or a suspend: start again where we were.
            if (snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
                return false;
            continue;
        }
        if (!firstFrame && written > 0)
            firstFrame = Clock::now();
        samples += written * channels;
        frames -= written;
    }
    return true;
}

// The device was opened non-blocking, so the drain goes on in the background;
// avail_update moves the state of user-space plugins forward while we watch.
void Drain(snd_pcm_t* pcm, Clock::time_point deadline)
{
    if (snd_pcm_drain(pcm) != -EAGAIN && snd_pcm_state(pcm) != SND_PCM_STATE_DRAINING)
        return;
    while (Clock::now() < deadline) {
        snd_pcm_avail_update(pcm);
        if (snd_pcm_state(pcm) != SND_PCM_STATE_DRAINING)
            return;
        std::this_thread::sleep_for(std::min<Clock::duration>(kDrainPoll, deadline - Clock::now()));
    }
    snd_pcm_drop(pcm);
}

} // namespace

AlsaPlayer::AlsaPlayer(const QString& device, QDir workDir)
    : device_(device.toLocal8Bit()), workDir_(std::move(workDir))
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(IgnoreAlsaError); });
}

void AlsaPlayer::play(const QString& path)
{
    firstFrame_.reset();
    const QString file = ResolveRecording(path, workDir_);
    if (!file.isEmpty() && playFile(file) == Outcome::Played)
        return;
    // Nothing is cached: the default sound is looked up each time it is needed.
    const QString bell = FindDefaultSound();
    if (!bell.isEmpty())
        playFile(bell);
}

AlsaPlayer::Outcome AlsaPlayer::playFile(const QString& file)
{
    const auto start = Clock::now();

    SF_INFO info{};
    const SoundFile sound(sf_open(QFile::encodeName(file).constData(), SFM_READ, &info));
    if (!sound || info.samplerate <= 0 || info.channels <= 0)
        return Outcome::NotDecodable;
    // Float recordings may peak beyond full scale; clip rather than wrap round.
    sf_command(sound.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);

    // Every kind of recording is decoded to 16-bit samples, which every ALSA
    // device takes. A file that yields no frame at all is not a recording.
    std::vector<short> chunk(static_cast<std::size_t>(kChunkFrames * info.channels));
    sf_count_t frames = sf_readf_short(sound.get(), chunk.data(), kChunkFrames);
    if (frames <= 0)
        return Outcome::NotDecodable;

    const auto deadline = start + FramesToDuration(info.frames, info.samplerate) + kGrace;

    snd_pcm_t* opened = nullptr;
    if (snd_pcm_open(&opened, device_.constData(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) < 0)
        return Outcome::Played; // no device: silence
    const Pcm pcm(opened);
    if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                           static_cast<unsigned>(info.channels),
                           static_cast<unsigned>(info.samplerate), 1, kLatencyMicroseconds) < 0)
        return Outcome::Played;

    sf_count_t total = 0;
    while (frames > 0) {
        if (!WriteFrames(pcm.get(), chunk.data(), frames, info.channels, deadline, firstFrame_)) {
            snd_pcm_drop(pcm.get());
            return Outcome::Played;
        }
        total += frames;
        frames = sf_readf_short(sound.get(), chunk.data(), kChunkFrames);
    }
    Drain(pcm.get(), deadline);

    // Some devices (ALSA's file and null plugins) take the frames at once;
    // wait out the recording so that play() lasts as long as the learner
    // would hear it anywhere.
    if (firstFrame_)
        std::this_thread::sleep_until(
            std::min(*firstFrame_ + FramesToDuration(total, info.samplerate), deadline));
    return Outcome::Played;
}
