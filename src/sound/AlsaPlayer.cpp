#include "sound/AlsaPlayer.h"

#include "sound/DefaultSound.h"
#include "sound/RecordingFile.h"
#include "sound/RecordingPath.h"

#include <QFile>

#include <alsa/asoundlib.h>
#include <pthread.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

using Clock = AlsaPlayer::Clock;

// What the player and its device thread share. The thread holds its own
// reference, so a thread that is stuck in the device may outlive the player.
struct AlsaPlayer::DeviceLine {
    std::mutex mutex;
    std::condition_variable ended;
    bool busy = false;     // a device thread is at work
    bool refused = false;  // the device would not take the recording's format
    bool noDevice = false; // no device could be opened
    std::optional<Clock::time_point> firstFrame;
};

namespace
{

using namespace std::chrono_literals;

constexpr unsigned kLatencyMicroseconds = 100'000;
constexpr auto kDrainPoll = 5ms;

struct PcmCloser {
    void operator()(snd_pcm_t* pcm) const { snd_pcm_close(pcm); }
};
using Pcm = std::unique_ptr<snd_pcm_t, PcmCloser>;

// The learner is never shown an error and nothing is logged, so ALSA's own
// messages (a missing card, an unknown device name) must not reach stderr.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

Clock::duration framesToDuration(long long frames, int rate)
{
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(frames) / rate));
}

// Waits until the device takes more frames. False when it fails for good or
// takes none before the deadline.
bool waitForRoom(snd_pcm_t* pcm, Clock::time_point deadline)
{
    const int timeout = millisecondsUntil(deadline);
    if (timeout == 0)
        return false;
    const int ready = snd_pcm_wait(pcm, timeout);
    if (ready > 0)
        return true;
    if (ready == 0)
        return false;
    return snd_pcm_recover(pcm, ready, 1) == 0;
}

// One play's work on the device, all of it on the device thread.
class DeviceJob
{
public:
    DeviceJob(std::unique_ptr<RecordingFile> recording, std::string device,
              Clock::time_point deadline, AlsaPlayer::Pace pace,
              std::shared_ptr<AlsaPlayer::DeviceLine> line)
        : m_recording(std::move(recording)), m_device(std::move(device)), m_deadline(deadline),
          m_pace(pace), m_line(std::move(line))
    {
    }

    void run()
    {
        // A pipe whose reader has gone (ALSA's file plugin) must fail the
        // write, not end the program: SIGPIPE stays pending on this thread
        // and is dropped when it ends.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

        bool refused = false;
        bool noDevice = false;
        {
            // Closing the device may wait too (a pipe's reader, a sound
            // server): the line stays busy until it is done.
            Pcm pcm = openDevice(refused, noDevice);
            if (pcm)
                playTo(pcm.get());
        }
        m_recording.reset();

        const std::lock_guard lock(m_line->mutex);
        m_line->busy = false;
        m_line->refused = refused;
        m_line->noDevice = noDevice;
        m_line->ended.notify_all();
    }

private:
    Pcm openDevice(bool& refused, bool& noDevice)
    {
        snd_pcm_t* opened = nullptr;
        if (snd_pcm_open(&opened, m_device.c_str(), SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK) <
            0) {
            noDevice = true; // silence
            return nullptr;
        }
        Pcm pcm(opened);
        // Every recording is decoded to 16-bit samples, which every ALSA
        // device takes; a rate or channel count it cannot take makes the
        // recording unplayable here.
        if (snd_pcm_set_params(pcm.get(), SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED,
                               static_cast<unsigned>(m_recording->channels()),
                               static_cast<unsigned>(m_recording->rate()), 1,
                               kLatencyMicroseconds) < 0) {
            refused = true;
            return nullptr;
        }
        return pcm;
    }

    void playTo(snd_pcm_t* pcm)
    {
        long long total = 0;
        do {
            if (!write(pcm, m_recording->chunk(), m_recording->chunkFrames())) {
                snd_pcm_drop(pcm);
                return; // a failed write is a failed play
            }
            total += m_recording->chunkFrames();
        } while (m_recording->next());
        drain(pcm);

        // Some devices (ALSA's file and null plugins) take the frames at once;
        // wait out the recording so that play() lasts as long as the learner
        // would hear it anywhere.
        const auto first = firstFrame();
        if (m_pace == AlsaPlayer::Pace::Heard && first)
            std::this_thread::sleep_until(
                std::min(*first + framesToDuration(total, m_recording->rate()), m_deadline));
    }

    bool write(snd_pcm_t* pcm, std::span<const short> samples, long long frames)
    {
        const short* next = samples.data();
        while (frames > 0) {
            const snd_pcm_sframes_t written =
                snd_pcm_writei(pcm, next, static_cast<snd_pcm_uframes_t>(frames));
            if (written == -EAGAIN) {
                if (!waitForRoom(pcm, m_deadline))
                    return false;
                continue;
            }
            if (written < 0) {
                // An underrun or a suspend: start again where we were.
                if (Clock::now() >= m_deadline ||
                    snd_pcm_recover(pcm, static_cast<int>(written), 1) < 0)
                    return false;
                continue;
            }
            if (written > 0 && !firstFrame())
                setFirstFrame(Clock::now());
            next += written * m_recording->channels();
            frames -= written;
        }
        return true;
    }

    // The device was opened non-blocking, so the drain goes on in the
    // background; avail_update moves the state of user-space plugins forward
    // while we watch.
    void drain(snd_pcm_t* pcm)
    {
        if (snd_pcm_drain(pcm) != -EAGAIN && snd_pcm_state(pcm) != SND_PCM_STATE_DRAINING)
            return;
        while (Clock::now() < m_deadline) {
            snd_pcm_avail_update(pcm);
            if (snd_pcm_state(pcm) != SND_PCM_STATE_DRAINING)
                return;
            std::this_thread::sleep_for(
                std::min<Clock::duration>(kDrainPoll, m_deadline - Clock::now()));
        }
        snd_pcm_drop(pcm);
    }

    std::optional<Clock::time_point> firstFrame() const
    {
        const std::lock_guard lock(m_line->mutex);
        return m_line->firstFrame;
    }
    void setFirstFrame(Clock::time_point when)
    {
        const std::lock_guard lock(m_line->mutex);
        m_line->firstFrame = when;
    }

    std::unique_ptr<RecordingFile> m_recording;
    std::string m_device;
    Clock::time_point m_deadline;
    AlsaPlayer::Pace m_pace;
    std::shared_ptr<AlsaPlayer::DeviceLine> m_line;
};

} // namespace

AlsaPlayer::AlsaPlayer(const QString& device, RecordingFolders folders, Pace pace)
    : m_device(device.toLocal8Bit()), m_folders(std::move(folders)), m_pace(pace),
      m_line(std::make_shared<DeviceLine>())
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(ignoreAlsaError); });
}

// A device thread still at work keeps the line alive and ends on its own; the
// player never joins it.
AlsaPlayer::~AlsaPlayer() = default;

PlayOutcome AlsaPlayer::play(const QString& path, Voice voice)
{
    const auto start = Clock::now();
    m_firstFrame.reset();

    const QString file = resolveRecording(path, voice, m_folders);
    if (!file.isEmpty()) {
        auto recording = RecordingFile::open(QFile::encodeName(file).constData(),
                                             RecordingFile::Formats::WavOnly);
        if (recording) {
            const auto deadline = start + recording->length() + kGrace;
            const Outcome outcome = playOnDevice(std::move(recording), deadline);
            if (outcome != Outcome::Refused)
                return outcome == Outcome::Heard ? PlayOutcome::Played : PlayOutcome::NoDevice;
        }
    }

    // Nothing is cached: the default sound is looked up each time it is needed.
    // It is the desktop's own file, so any format that libsndfile reads will do.
    const QString bell = findDefaultSound();
    if (bell.isEmpty())
        return PlayOutcome::Played;
    auto recording =
        RecordingFile::open(QFile::encodeName(bell).constData(), RecordingFile::Formats::Any);
    if (!recording)
        return PlayOutcome::Played;
    // A refusal may have come late; the whole play still ends within the
    // longest sound plus the grace.
    const auto deadline = std::min(Clock::now() + recording->length() + kGrace,
                                   start + RecordingFile::kLongestSound + kGrace);
    return playOnDevice(std::move(recording), deadline) == Outcome::Silent ? PlayOutcome::NoDevice
                                                                           : PlayOutcome::Played;
}

AlsaPlayer::Outcome AlsaPlayer::playOnDevice(std::unique_ptr<RecordingFile> recording,
                                             Clock::time_point deadline)
{
    std::unique_lock lock(m_line->mutex);
    // Still stuck in an earlier play: silence now rather than a wait behind it.
    if (m_line->busy)
        return Outcome::Silent;
    m_line->busy = true;
    m_line->refused = false;
    m_line->noDevice = false;
    m_line->firstFrame.reset();

    try {
        std::thread(&DeviceJob::run,
                    std::make_unique<DeviceJob>(std::move(recording), m_device.toStdString(),
                                                deadline, m_pace, m_line))
            .detach();
    } catch (const std::system_error&) {
        m_line->busy = false; // no thread to be had: silence
        return Outcome::Silent;
    }

    const bool ended = m_line->ended.wait_until(lock, deadline, [this] { return !m_line->busy; });
    m_firstFrame = m_line->firstFrame;
    if (!ended)
        return Outcome::Silent;
    if (m_line->noDevice)
        return Outcome::Silent;
    return m_line->refused ? Outcome::Refused : Outcome::Heard;
}
