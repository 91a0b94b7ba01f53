// Writes a learners' file of a classroom's year, to try the program or time
// it on a big file: by default 200 learners and 1,000,000 answers. Put it in
// the data folder as progress.sqlite (see README) to start the program on it.
//   korvanta_generate_progress FILE [LEARNERS] [ANSWERS]

#include "ProgressGenerator.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fputs("usage: korvanta_generate_progress FILE [LEARNERS] [ANSWERS]\n", stderr);
        return 2;
    }
    const int learners = args.size() > 2 ? args[2].toInt() : 200;
    const qint64 answers = args.size() > 3 ? args[3].toLongLong() : 1000000;
    if (learners < 1 || answers < 0) {
        std::fputs("LEARNERS must be at least 1 and ANSWERS not below 0\n", stderr);
        return 2;
    }
    const GeneratedFile made = generateProgressFile(args[1], learners, answers);
    if (!made.ok) {
        std::fprintf(stderr, "%s\n", qPrintable(made.error));
        return 1;
    }
    std::printf("%s: %d learners, %lld answers; the busiest, current, has %lld\n",
                qPrintable(args[1]), learners, static_cast<long long>(answers),
                static_cast<long long>(made.busiestAnswers));
    return 0;
}
