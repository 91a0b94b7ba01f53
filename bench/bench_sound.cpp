// Latency of a letter sound: from queuing it, and from a key press, to the
// first frame handed to ALSA, through the file PCM; and the case-blind
// look-up of a recording alone. Prints median and spread.
//   korvanta_bench_sound [runs]

#include "BenchSupport.h"

#include "sound/AlsaPlayer.h"
#include "sound/RecordingPath.h"
#include "sound/SoundQueue.h"
#include "ui/OnScreen.h"

#include <QApplication>
#include <QDirIterator>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QWidget>

#include <fcntl.h>
#include <sys/stat.h>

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
    PlayOutcome play(const Recording& recording) override
    {
        const PlayOutcome outcome = m_alsa.play(recording);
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
        m_queue->queue({event->text(), Voice::Female});
    }

private:
    SoundQueue*& m_queue;
};

// A working directory laid out as the program's: the 36 recordings in Files
// and in each voice's folder, every folder last changed an hour ago, as a
// teacher's folder is while the program runs. False when it cannot be made.
bool makeRecordingFolders(const QString& work)
{
    const QString names = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    for (const char* folder : {"Files", "Files/female", "Files/male"}) {
        const QString path = work + u'/' + QLatin1String(folder);
        if (!QDir().mkpath(path))
            return false;
        for (const QChar name : names) {
            QFile file(path + u'/' + name + QStringLiteral(".wav"));
            if (!file.open(QIODevice::WriteOnly))
                return false;
        }
    }
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    QDirIterator folders(work, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (folders.hasNext())
        if (utimensat(AT_FDCWD, QFile::encodeName(folders.next()).constData(), times, 0) != 0)
            return false;
    return true;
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

    // The look-up of a letter typed in lower case: not found as typed, it is
    // matched whatever its case in the voice's folder.
    QTemporaryDir lookupTmp;
    if (!lookupTmp.isValid() || !makeRecordingFolders(lookupTmp.path())) {
        std::fprintf(stderr, "cannot make the recording folders\n");
        return 1;
    }
    {
        const RecordingFolders folders{QDir(lookupTmp.path())};
        std::vector<double> ms;
        for (int i = 0; i < runs; ++i) {
            const auto start = Clock::now();
            const QString found = resolveRecording({QStringLiteral("a"), Voice::Female}, folders);
            ms.push_back(milliseconds(Clock::now() - start));
            if (found.isEmpty()) {
                std::fprintf(stderr, "the look-up found nothing\n");
                return 1;
            }
        }
        report("case-blind look-up of a.wav", ms);
    }

    report("queue -> first frame", measure([&] {
               soundQueue.queue({QStringLiteral("A"), Voice::Female});
           }));
    // The lower-case letter also takes the case-insensitive lookup.
    report("key event -> first frame", measure([&] {
               QCoreApplication::postEvent(
                   &window,
                   new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a")));
           }));
    return 0;
}
