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
        stream_ = pa_simple_new(nullptr, "korvanta-bench", PA_STREAM_RECORD, monitor.c_str(),
                                "monitor", &spec, nullptr, &attr, &error);
        if (!stream_) {
            std::fprintf(stderr, "cannot record %s: %s\n", monitor.c_str(), pa_strerror(error));
            std::exit(1);
        }
        thread_ = std::thread([this] { run(); });
    }
    ~MonitorRecorder()
    {
        stop_ = true;
        thread_.join();
        pa_simple_free(stream_);
    }

    // Waits until the sink has been silent for a while, then watches for sound.
    void arm()
    {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return Clock::now() - lastSound_ > 300ms; });
        heard_.reset();
        armed_ = true;
    }
    std::optional<Clock::time_point> heard(Clock::duration within)
    {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, within, [this] { return heard_.has_value(); });
        armed_ = false;
        return heard_;
    }

private:
    void run()
    {
        std::vector<short> chunk(kChunkFrames);
        while (!stop_) {
            int error = 0;
            if (pa_simple_read(stream_, chunk.data(), chunk.size() * sizeof(short), &error) < 0)
                return;
            const auto now = Clock::now();
            const auto loud = std::find_if(chunk.begin(), chunk.end(),
                                           [](short s) { return std::abs(s) > kThreshold; });
            const std::lock_guard lock(mutex_);
            if (loud == chunk.end()) {
                changed_.notify_all();
                continue;
            }
            const auto after = std::chrono::duration_cast<Clock::duration>(
                std::chrono::duration<double>(double(chunk.end() - loud) / kRate));
            lastSound_ = now;
            // When the loud frame reached us; the monitor's own latency is
            // not taken off, so the figure errs on the late side.
            if (armed_ && !heard_)
                heard_ = now - after;
            changed_.notify_all();
        }
    }

    pa_simple* stream_ = nullptr;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    Clock::time_point lastSound_{};
    bool armed_ = false;
    std::optional<Clock::time_point> heard_;
};

// The key press: its handler plays the letter, as Learn spelling does.
class KeyHandler : public QObject
{
public:
    explicit KeyHandler(AlsaPlayer& player) : player_(player) {}
    static QEvent::Type keyType() { return QEvent::KeyPress; }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() != keyType())
            return QObject::event(e);
        player_.play(QStringLiteral("Files\\A.wav"), Voice::Female);
        return true;
    }

private:
    AlsaPlayer& player_;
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
        !WriteToneRecording(tmp.filePath(QStringLiteral("Files/A.wav")), 16000, 200)) {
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
                        sound ? Milliseconds(*sound - key) : -1.0, Milliseconds(returned - key));
            continue;
        }
        if (!sound || !first) {
            ++missed;
            continue;
        }
        toFirstFrame.push_back(Milliseconds(*first - key));
        toSink.push_back(Milliseconds(*sound - key));
        held.push_back(Milliseconds(returned - key));
    }
    Report("key -> first frame to ALSA", toFirstFrame);
    Report("key -> sound at the sink", toSink);
    Report("play() held (200 ms recording)", held);
    if (missed)
        std::printf("%d plays not heard at the sink\n", missed);
    return missed ? 1 : 0;
}
