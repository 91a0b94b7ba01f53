// Plays recordings through AlsaPlayer as the program does, for tests that need
// a process of their own: one that must end while a device is stuck, or one
// that plays through a sound server. Reads the name of one recording a line
// from stdin, such as "A", plays it in the female voice and prints one line
// when play() has returned:
//   <milliseconds play() took> <milliseconds to the first frame, or -1>
// Returns from main at the end of stdin, whatever the device is doing.
//   korvanta_play_driver DEVICE WORKDIR

#include "sound/AlsaPlayer.h"

#include <QCoreApplication>
#include <QTextStream>

#include <chrono>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3) {
        std::fputs("usage: korvanta_play_driver DEVICE WORKDIR\n", stderr);
        return 2;
    }
    AlsaPlayer player(args.at(1), QDir(args.at(2)));
    QTextStream in(stdin);
    QString name;
    while (in.readLineInto(&name)) {
        const auto start = AlsaPlayer::Clock::now();
        player.play({name, Voice::Female});
        const auto end = AlsaPlayer::Clock::now();
        const auto ms = [&](AlsaPlayer::Clock::time_point t) {
            return static_cast<long long>(
                std::chrono::duration_cast<std::chrono::milliseconds>(t - start).count());
        };
        const auto first = player.lastFirstFrame();
        std::printf("%lld %lld\n", ms(end), first ? ms(*first) : -1LL);
        std::fflush(stdout);
    }
    return 0;
}
