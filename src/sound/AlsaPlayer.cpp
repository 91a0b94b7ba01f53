#include "sound/AlsaPlayer.h"

#include "sound/DefaultSound.h"
#include "sound/RecordingFile.h"
#include "sound/RecordingPath.h"

#include <QFile>

#include <alsa/asoundlib.h>
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <functional>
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
    // The thread ended; or, preparing, it knows its recording's length or
    // waits for its order.
    std::condition_variable ended;
    std::condition_variable ordered; // a prepared play's order was given
    bool busy = false;               // a device thread is at work
    bool refused = false;            // the device would not take the recording's format
    bool noDevice = false;           // no device could be opened
    std::optional<Clock::time_point> firstFrame;

    // A prepared play: the thread looks the recording up and opens it and the
    // device, then waits for its order.
    enum class Order { Wait, Play, Drop };
    Order order = Order::Wait;
    bool ready = false;      // the recording and the device are open: the order is awaited
    bool unplayable = false; // no playable file for the recording
    bool expired = false;    // no order came within the grace
    std::optional<Clock::duration> length; // the recording's, once it is open
    Clock::time_point deadline;            // given with Order::Play

    // The device thread: it waits for a job, runs it and waits for the next,
    // until the player is gone.
    std::condition_variable work;
    std::function<void()> job;
    bool serving = false; // the thread exists
    bool quit = false;    // the player is gone: end when idle

    // For a new job, with the mutex held.
    void start()
    {
        busy = true;
        refused = noDevice = unplayable = expired = ready = false;
        order = Order::Wait;
        length.reset();
        firstFrame.reset();
    }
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

using Order = AlsaPlayer::DeviceLine::Order;

// One play's work on the device, all of it on the device thread.
class DeviceJob
{
public:
    // A recording already open, to be played by the deadline.
    DeviceJob(std::unique_ptr<RecordingFile> recording, std::string device,
              Clock::time_point deadline, AlsaPlayer::Pace pace,
              std::shared_ptr<AlsaPlayer::DeviceLine> line)
        : m_recording(std::move(recording)), m_device(std::move(device)), m_deadline(deadline),
          m_pace(pace), m_line(std::move(line))
    {
    }

    // A prepared play: the recording is looked up and opened here, and played
    // when the order comes.
    DeviceJob(Recording recording, RecordingFolders folders, std::string device,
              AlsaPlayer::Pace pace, std::shared_ptr<AlsaPlayer::DeviceLine> line)
        : m_device(std::move(device)), m_pace(pace), m_line(std::move(line)),
          m_prepared(Prepared{std::move(recording), std::move(folders)})
    {
    }

    void run()
    {
        bool refused = false;
        bool noDevice = false;
        bool expired = false;
        if (m_prepared)
            openPrepared();
        if (m_recording) {
            // Closing the device may wait too (a pipe's reader, a sound
            // server): the line stays busy until it is done.
            Pcm pcm = openDevice(refused, noDevice);
            if (pcm && (!m_prepared || awaitOrder(expired)))
                playTo(pcm.get());
        }
        const bool unplayable = !m_recording;
        m_recording.reset();

        const std::lock_guard lock(m_line->mutex);
        m_line->busy = false;
        m_line->ready = false;
        m_line->refused = refused;
        m_line->noDevice = noDevice;
        m_line->unplayable = unplayable;
        m_line->expired = expired;
        m_line->ended.notify_all();
    }

private:
    struct Prepared {
        Recording recording;
        RecordingFolders folders;
    };

    void openPrepared()
    {
        const QString file = resolveRecording(m_prepared->recording, m_prepared->folders);
        if (!file.isEmpty())
            m_recording = RecordingFile::open(QFile::encodeName(file).constData(),
                                              RecordingFile::Formats::WavOnly);
        if (m_recording) {
            const std::lock_guard lock(m_line->mutex);
            m_line->length = m_recording->length();
            m_line->ended.notify_all();
        }
    }

    // Waits, with the device open, for play() to order the play or to let
    // it go, and for at most the grace. True to play.
    bool awaitOrder(bool& expired)
    {
        std::unique_lock lock(m_line->mutex);
        m_line->ready = true;
        m_line->ended.notify_all();
        const bool ordered = m_line->ordered.wait_for(
            lock, AlsaPlayer::kGrace, [this] { return m_line->order != Order::Wait; });
        m_line->ready = false;
        expired = !ordered;
        if (!ordered || m_line->order == Order::Drop)
            return false;
        m_deadline = m_line->deadline;
        return true;
    }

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
    std::optional<Prepared> m_prepared;
};

// The device thread's life: one job after another, until the player is gone
// and no job is left. A thread stuck in a device keeps the line alive and
// ends on its own, if ever; nothing waits for it.
void serve(const std::shared_ptr<AlsaPlayer::DeviceLine>& line)
{
    // A pipe whose reader has gone (ALSA's file plugin) must fail the write,
    // not end the program: SIGPIPE is blocked on this thread, and one left
    // pending by a play is taken off after it.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    // Woken to get a play ready while the window's thread still handles the
    // key and paints, the thread must not take the processor from it: on a
    // busy machine that thread would then wait behind every other program.
    // A batch thread runs when a processor is free, and is never woken ahead
    // of the thread that is running.
    const sched_param batch{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(line->mutex);
            line->work.wait(lock, [&] { return line->job || line->quit; });
            if (!line->job)
                return;
            job = std::move(line->job);
            line->job = nullptr;
        }
        job();
        const timespec none{};
        while (sigtimedwait(&pipe, nullptr, &none) == SIGPIPE) {
        }
    }
}

} // namespace

// Hands a job to the device thread, started on the first: false when no
// thread is to be had. With the line's mutex held.
bool AlsaPlayer::startJob(std::function<void()> job)
{
    if (!m_line->serving) {
        try {
            std::thread(serve, m_line).detach();
        } catch (const std::system_error&) {
            return false;
        }
        m_line->serving = true;
    }
    m_line->job = std::move(job);
    m_line->work.notify_one();
    return true;
}

AlsaPlayer::AlsaPlayer(const QString& device, RecordingFolders folders, Pace pace)
    : m_device(device.toLocal8Bit()), m_folders(std::move(folders)), m_pace(pace),
      m_line(std::make_shared<DeviceLine>())
{
    static std::once_flag silenced;
    std::call_once(silenced, [] { snd_lib_error_set_handler(ignoreAlsaError); });
}

// The device thread ends once it has no job left, and the player never joins
// it: one stuck in a device keeps the line alive and ends on its own. A
// prepared play is let go.
AlsaPlayer::~AlsaPlayer()
{
    letPreparedGo(Clock::now());
    const std::lock_guard lock(m_line->mutex);
    m_line->quit = true;
    m_line->work.notify_one();
}

void AlsaPlayer::prepare(const Recording& recording)
{
    if (m_prepared == recording)
        return;
    // Another recording replaced the one prepared: it is let go, and the play
    // of this one starts afresh unless the device is free again at once.
    letPreparedGo(Clock::now());
    const std::lock_guard lock(m_line->mutex);
    if (m_line->busy)
        return; // a device still at an earlier play: play() will tell
    m_line->start();
    // The thread gets folders of its own: QDir is not to be shared between
    // threads.
    auto job = std::make_shared<DeviceJob>(
        recording, RecordingFolders(QDir(m_folders.workDir.path()), m_folders.installed),
        m_device.toStdString(), m_pace, m_line);
    if (!startJob([job] { job->run(); })) {
        m_line->busy = false; // no thread to be had: play() will try again
        return;
    }
    m_prepared = recording;
}

void AlsaPlayer::letPreparedGo(Clock::time_point waitUntil)
{
    std::unique_lock lock(m_line->mutex);
    if (m_prepared) {
        m_prepared.reset();
        m_letGo = true;
        m_line->order = Order::Drop;
        m_line->ordered.notify_all();
    }
    if (m_letGo)
        m_line->ended.wait_until(lock, waitUntil, [this] { return !m_line->busy; });
    m_letGo = m_letGo && m_line->busy;
}

PlayOutcome AlsaPlayer::play(const Recording& recording)
{
    const auto start = Clock::now();
    m_firstFrame.reset();

    std::optional<Outcome> outcome;
    if (m_prepared == recording) {
        m_prepared.reset();
        outcome = playPrepared(start);
    } else {
        // A play prepared and let go closes its device, which takes a moment.
        letPreparedGo(start + kGrace);
    }
    if (!outcome) {
        const QString file = resolveRecording(recording, m_folders);
        auto opened = file.isEmpty() ? nullptr
                                     : RecordingFile::open(QFile::encodeName(file).constData(),
                                                           RecordingFile::Formats::WavOnly);
        if (opened) {
            const auto deadline = start + opened->length() + kGrace;
            outcome = playOnDevice(std::move(opened), deadline);
        } else {
            outcome = Outcome::Unplayable;
        }
    }
    if (*outcome == Outcome::Heard)
        return PlayOutcome::Played;
    if (*outcome == Outcome::Silent)
        return PlayOutcome::NoDevice;

    // Nothing is cached: the default sound is looked up each time it is needed.
    // It is the desktop's own file, so any format that libsndfile reads will do.
    const QString bell = findDefaultSound();
    if (bell.isEmpty())
        return PlayOutcome::DefaultSound;
    auto bellSound =
        RecordingFile::open(QFile::encodeName(bell).constData(), RecordingFile::Formats::Any);
    if (!bellSound)
        return PlayOutcome::DefaultSound;
    // A refusal may have come late; the whole play still ends within the
    // longest sound plus the grace.
    const auto deadline = std::min(Clock::now() + bellSound->length() + kGrace,
                                   start + RecordingFile::kLongestSound + kGrace);
    return playOnDevice(std::move(bellSound), deadline) == Outcome::Silent
               ? PlayOutcome::NoDevice
               : PlayOutcome::DefaultSound;
}

// The prepared play, ordered once its recording and device are open; empty
// when it gave up waiting for the order, so that the play starts afresh.
std::optional<AlsaPlayer::Outcome> AlsaPlayer::playPrepared(Clock::time_point start)
{
    std::unique_lock lock(m_line->mutex);
    // The recording's length bounds the wait as soon as it is known.
    const auto deadline = [&] {
        return start + m_line->length.value_or(RecordingFile::kLongestSound) + kGrace;
    };
    while (m_line->busy && !m_line->ready) {
        if (m_line->ended.wait_until(lock, deadline()) == std::cv_status::timeout &&
            Clock::now() >= deadline()) {
            // Stuck on the way to the device: silence now, and the thread
            // lets go of it when it can.
            m_line->order = Order::Drop;
            m_line->ordered.notify_all();
            return Outcome::Silent;
        }
    }
    if (!m_line->busy) {
        if (m_line->expired)
            return std::nullopt;
        if (m_line->unplayable)
            return Outcome::Unplayable;
        if (m_line->noDevice)
            return Outcome::Silent;
        return Outcome::Refused;
    }

    m_line->order = Order::Play;
    m_line->deadline = deadline();
    m_line->ordered.notify_all();
    const bool ended =
        m_line->ended.wait_until(lock, m_line->deadline, [this] { return !m_line->busy; });
    m_firstFrame = m_line->firstFrame;
    return ended ? Outcome::Heard : Outcome::Silent;
}

AlsaPlayer::Outcome AlsaPlayer::playOnDevice(std::unique_ptr<RecordingFile> recording,
                                             Clock::time_point deadline)
{
    std::unique_lock lock(m_line->mutex);
    // Still stuck in an earlier play: silence now rather than a wait behind it.
    if (m_line->busy)
        return Outcome::Silent;
    m_line->start();

    auto job = std::make_shared<DeviceJob>(std::move(recording), m_device.toStdString(), deadline,
                                           m_pace, m_line);
    if (!startJob([job] { job->run(); })) {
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
