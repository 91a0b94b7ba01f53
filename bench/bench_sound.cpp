// Latency of a letter sound: from QueueSound, and from a key press, to the
// first frame handed to ALSA, through the file PCM. Prints median and spread.
//   korvanta_bench_sound [runs]

#include "sound/AlsaPlayer.h"
#include "sound/SoundQueue.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <sndfile.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{

using Clock = AlsaPlayer::Clock;

// Plays through the real player and then leaves the event loop of the run.
class TimedPlayer : public SoundPlayer
{
public:
    explicit TimedPlayer(AlsaPlayer& alsa) : alsa_(alsa) {}
    void play(const QString& path) override
    {
        alsa_.play(path);
        if (loop)
            loop->quit();
    }
    QEventLoop* loop = nullptr;

private:
    AlsaPlayer& alsa_;
};

// A window whose key handler plays the typed letter, as Learn spelling does.
class KeyWindow : public QWidget
{
public:
    explicit KeyWindow(SoundQueue*& queue) : queue_(queue) {}

protected:
    void keyPressEvent(QKeyEvent* event) override { queue_->PlayTypedLetter(event->text()); }

private:
    SoundQueue*& queue_;
};

// 20 ms of 16-bit mono speech-rate audio: a short letter keeps 200 runs quick.
bool WriteRecording(const QString& file)
{
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
    if (!out)
        return false;
    std::vector<short> samples(441);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(0.12 * static_cast<double>(i)));
    sf_writef_short(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(out);
    return true;
}

void Report(const char* what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double q) { return ms[static_cast<std::size_t>(q * (ms.size() - 1))]; };
    std::printf(
        "%-34s median %6.3f ms   min %6.3f   p10 %6.3f   p90 %6.3f   max %6.3f   (%zu runs)\n",
        what, at(0.5), ms.front(), at(0.1), at(0.9), ms.back(), ms.size());
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QTemporaryDir tmp;
    if (!tmp.isValid() || !QDir(tmp.path()).mkpath(QStringLiteral("Files")) ||
        !WriteRecording(tmp.filePath(QStringLiteral("Files/A.wav")))) {
        std::fprintf(stderr, "cannot write the recording under %s\n", qPrintable(tmp.path()));
        return 1;
    }
    AlsaPlayer alsa(QStringLiteral("file:'%1',raw").arg(tmp.filePath(QStringLiteral("cap.raw"))),
                    QDir(tmp.path()));
    TimedPlayer player(alsa);
    SoundQueue* queue = nullptr;
    KeyWindow window(queue);
    SoundQueue soundQueue(player, [&window] { window.repaint(); });
    queue = &soundQueue;
    window.resize(400, 300);
    window.show();
    QCoreApplication::processEvents();

    const auto measure = [&](const std::function<void()>& ask) {
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            QEventLoop loop;
            player.loop = &loop;
            const auto asked = Clock::now();
            ask();
            loop.exec();
            const auto first = alsa.lastFirstFrame();
            if (!first) {
                std::fprintf(stderr, "no frame reached ALSA\n");
                std::exit(1);
            }
            ms.push_back(std::chrono::duration<double, std::milli>(*first - asked).count());
        }
        return ms;
    };

    Report("QueueSound -> first frame",
           measure([&] { soundQueue.QueueSound(QStringLiteral("Files\\A.wav")); }));
    // The lower-case letter also takes the case-insensitive lookup.
    Report("key event -> first frame", measure([&] {
               QCoreApplication::postEvent(
                   &window,
                   new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
           }));
    return 0;
}
