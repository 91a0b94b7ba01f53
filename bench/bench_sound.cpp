// Latency of a letter sound: from queueSound, and from a key press, to the
// first frame handed to ALSA, through the file PCM. Prints median and spread.
//   korvanta_bench_sound [runs]

#include "BenchSupport.h"

#include "sound/AlsaPlayer.h"
#include "sound/SoundQueue.h"
#include "ui/Widgets.h"

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <algorithm>
#include <chrono>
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
    explicit TimedPlayer(AlsaPlayer& alsa) : m_alsa(alsa) {}
    PlayOutcome play(const QString& path, Voice voice) override
    {
        const PlayOutcome outcome = m_alsa.play(path, voice);
        if (loop)
            loop->quit();
        return outcome;
    }
    QEventLoop* loop = nullptr;

private:
    AlsaPlayer& m_alsa;
};

// A window whose key handler plays the typed letter, as Learn spelling does.
class KeyWindow : public QWidget
{
public:
    explicit KeyWindow(SoundQueue*& queue) : m_queue(queue) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        m_queue->queueLetter(event->text(), Voice::Female);
    }

private:
    SoundQueue*& m_queue;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;

    QTemporaryDir tmp;
    if (!tmp.isValid() || !QDir(tmp.path()).mkpath(QStringLiteral("Files")) ||
        !writeToneRecording(tmp.filePath(QStringLiteral("Files/A.wav")), 22050, 20)) {
        std::fprintf(stderr, "cannot write the recording under %s\n", qPrintable(tmp.path()));
        return 1;
    }
    AlsaPlayer alsa(QStringLiteral("file:'%1',raw").arg(tmp.filePath(QStringLiteral("cap.raw"))),
                    QDir(tmp.path()));
    TimedPlayer player(alsa);
    SoundQueue* queue = nullptr;
    KeyWindow window(queue);
    SoundQueue soundQueue(player, [&window] { paintPendingUpdates(&window); });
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
            ms.push_back(milliseconds(*first - asked));
        }
        return ms;
    };

    report("queueSound -> first frame",
           measure([&] { soundQueue.queueSound(QStringLiteral("Files\\A.wav"), Voice::Female); }));
    // The lower-case letter also takes the case-insensitive lookup.
    report("key event -> first frame", measure([&] {
               QCoreApplication::postEvent(
                   &window,
                   new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
           }));
    return 0;
}
