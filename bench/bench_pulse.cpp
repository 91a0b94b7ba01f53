// Key to sound at a PulseAudio sink: a key event whose handler plays a short
// recording through AlsaPlayer on ALSA's default device, routed to the server,
// while a recorder on the sink's monitor notes when the sound arrives there.
// Prints median and spread of: key -> first frame handed to ALSA, key -> sound
// at the sink, and how long play() held its caller. Run it through
// bench/pulse_bench.sh, which starts a private server and routes ALSA to it.
//   korvanta_bench_pulse SINK [runs]

#include "BenchSupport.h"

#include "sound/AlsaPlayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Clock = AlsaPlayer::Clock;
using namespace std::chrono_literals;

constexpr int kRate = 48000;
constexpr int kChunkFrames = 96;   // 2 ms: the resolution of the arrival times
constexpr short kThreshold = 1600; // about 5 % of full scale

// Reads the sink's monitor and tells when sound first arrives after arm().
class MonitorRecorder
{
public:
    explicit MonitorRecorder(const std::string& sink)
    {
        const pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 1};
        pa_buffer_attr attr{};
        attr.maxlength = static_cast<std::uint32_t>(-1);
        attr.fragsize = kChunkFrames * 2;
        int error = 0;
        const std::string monitor = sink + ".monitor";
        m_stream = pa_simple_new(nullptr, "korvanta-bench", PA_STREAM_RECORD, monitor.c_str(),
                                 "monitor", &spec, nullptr, &attr, &error);
        if (!m_stream) {
            std::fprintf(stderr, "cannot record %s: %s\n", monitor.c_str(), pa_strerror(error));
            std::exit(1);
        }
        m_thread = std::thread([this] { run(); });
    }
    ~MonitorRecorder()
    {
        m_stop = true;
        m_thread.join();
        pa_simple_free(m_stream);
    }

    // Waits until the sink has been silent for a while, then watches for sound.
    void arm()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return Clock::now() - m_lastSound > 300ms; });
        m_heard.reset();
        m_armed = true;
    }
    std::optional<Clock::time_point> heard(Clock::duration within)
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait_for(lock, within, [this] { return m_heard.has_value(); });
        m_armed = false;
        return m_heard;
    }

private:
    void run()
    {
        std::vector<short> chunk(kChunkFrames);
        while (!m_stop) {
            int error = 0;
            if (pa_simple_read(m_stream, chunk.data(), chunk.size() * sizeof(short), &error) < 0)
                return;
            const auto now = Clock::now();
            const auto loud = std::find_if(chunk.begin(), chunk.end(),
                                           [](short s) { return std::abs(s) > kThreshold; });
            const std::lock_guard lock(m_mutex);
            if (loud == chunk.end()) {
                m_changed.notify_all();
                continue;
            }
            const auto after = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(double(chunk.end() - loud) / kRate));
            m_lastSound = now;
            // When the loud frame reached us; the monitor's own latency is
            // not taken off, so the figure errs on the late side.
            if (m_armed && !m_heard)
                m_heard = now - after;
            m_changed.notify_all();
        }
    }

    pa_simple* m_stream = nullptr;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::condition_variable m_changed;
    Clock::time_point m_lastSound{};
    bool m_armed = false;
    std::optional<Clock::time_point> m_heard;
};

// The key press: its handler plays the letter, as Learn spelling does.
class KeyHandler : public QObject
{
public:
    explicit KeyHandler(AlsaPlayer& player) : m_player(player) {}
    static QEvent::Type keyType() { return QEvent::KeyPress; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != keyType())
            return QObject::event(e);
        m_player.play({QStringLiteral("A"), Voice::Female});
        return true;
    }

private:
    AlsaPlayer& m_player;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fputs("usage: korvanta_bench_pulse SINK [runs]\n", stderr);
        return 2;
    }
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 50;

    QTemporaryDir tmp;
    if (!tmp.isValid() || !QDir(tmp.path()).mkpath(QStringLiteral("Files")) ||
        !writeToneRecording(tmp.filePath(QStringLiteral("Files/A.wav")), 16000, 200)) {
        std::fputs("cannot write the recording\n", stderr);
        return 1;
    }
    MonitorRecorder recorder(argv[1]);
    AlsaPlayer player(QStringLiteral("default"), QDir(tmp.path()));
    KeyHandler handler(player);

    std::vector<double> toFirstFrame, toSink, held;
    int missed = 0;
    for (int i = 0; i <= runs; ++i) {
        recorder.arm();
        const auto key = Clock::now();
        QCoreApplication::postEvent(&handler, new QEvent(KeyHandler::keyType()));
        QCoreApplication::sendPostedEvents(&handler);
        const auto returned = Clock::now();
        const auto sound = recorder.heard(2s);
        const auto first = player.lastFirstFrame();
        if (i == 0) {
            // The first play also loads the plugin and connects to the server.
            std::printf("first play: key -> sink %.2f ms, play() held %.2f ms\n",
                        sound ? milliseconds(*sound - key) : -1.0, milliseconds(returned - key));
            continue;
        }
        if (!sound || !first) {
            ++missed;
            continue;
        }
        toFirstFrame.push_back(milliseconds(*first - key));
        toSink.push_back(milliseconds(*sound - key));
        held.push_back(milliseconds(returned - key));
    }
    report("key -> first frame to ALSA", toFirstFrame);
    report("key -> sound at the sink", toSink);
    report("play() held (200 ms recording)", held);
    if (missed)
        std::printf("%d plays not heard at the sink\n", missed);
    return missed ? 1 : 0;
}
