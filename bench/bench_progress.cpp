// The cost of the learners' store: the time from giving an answer to its
// commit, and the window thread's part of it; the file's size for 100,000
// answers; and, on a file of 200 learners and 1,000,000 answers, the time to
// open the store and read what a start needs, beside a start without a file.
// The big file is generated once and kept. It prints figures and judges none.
//   korvanta_bench_progress [BIG_FILE] [RUNS]

#include "BenchSupport.h"
#include "ProgressGenerator.h"

#include "progress/LocalDays.h"
#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

progress::Answer answerNumber(int n)
{
    const bool right = n % 4 != 0;
    return {0,
            QStringLiteral("listening"),
            QStringLiteral("K"),
            right ? QStringLiteral("k") : QStringLiteral("Q"),
            right,
            progress::AnswerVoice::Male,
            700 + n % 300};
}

// Answers one at a time, as a learner gives them: the call alone, and the
// call until the commit.
void timeWrites(const char* where, const QString& path, progress::LearnerId learner, int count)
{
    progress::ProgressStore store(path);
    std::vector<double> call;
    std::vector<double> commit;
    for (int n = 1; n <= count; ++n) {
        const progress::Answer answer = answerNumber(n);
        const Clock::time_point start = Clock::now();
        store.recordAnswer(learner, answer,
                           {{{answer.asked, 1 + n % 5}}, progress::Counted::Heard});
        const Clock::time_point returned = Clock::now();
        store.waitForWrites(10000);
        const Clock::time_point written = Clock::now();
        call.push_back(milliseconds(returned - start));
        commit.push_back(milliseconds(written - start));
    }
    std::printf("%s\n", where);
    report("  answer: the call returns", call);
    report("  answer: call to commit", commit);
}

struct Start {
    double ms;
    double cpu;
    int learners;
    int due;
};

// What a start asks of the store: open, who is current, their progress,
// the learners for the menu's control, and the due count.
Start timeStart(const QString& path)
{
    const double cpuBefore = cpuMs();
    const Clock::time_point start = Clock::now();
    progress::ProgressStore store(path);
    int due = 0;
    if (const std::optional<progress::LearnerId> current = store.currentLearner()) {
        store.progress(*current);
        due = store.dueCount(*current, progress::localToday());
    }
    const int learners = static_cast<int>(store.learners().size());
    return {milliseconds(Clock::now() - start), cpuMs() - cpuBefore, learners, due};
}

void reportStart(const char* what, const QString& path, int runs)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    Start last{};
    for (int run = 0; run < runs; ++run) {
        last = timeStart(path);
        wall.push_back(last.ms);
        cpu.push_back(last.cpu);
    }
    std::printf("%s (%d learners, %d due today)\n", what, last.learners, last.due);
    report("  start: open and read, wall", wall);
    report("  start: open and read, CPU", cpu);
}

// The first start of a process, in a process of its own: it loads Qt's
// SQLite driver and SQLite, as the program's start does.
void reportFirstStart(const char* what, const QString& path)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first-start"), path});
    child.waitForFinished(60000);
    std::printf("%s, first in its process: %s", what, child.readAllStandardOutput().constData());
}

// Resident memory in kB, that of files mapped (the libraries) and that of
// the process's own (heap, stacks).
std::pair<double, double> residentByKind()
{
    QFile rollup(QStringLiteral("/proc/self/smaps_rollup"));
    if (!rollup.open(QIODevice::ReadOnly))
        return {0, 0};
    double files = 0;
    double own = 0;
    for (const QByteArray& line : rollup.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2)
            continue;
        if (fields[0] == "Rss:")
            files += fields[1].toDouble();
        else if (fields[0] == "Anonymous:")
            own += fields[1].toDouble();
    }
    return {files - own, own};
}

int firstStart(const QString& path)
{
    const auto [filesBefore, ownBefore] = residentByKind();
    const Start start = timeStart(path);
    const auto [filesAfter, ownAfter] = residentByKind();
    std::printf("%.1f ms, %.1f ms CPU, resident %+.0f kB in libraries and mapped files, %+.0f kB "
                "of its own\n",
                start.ms, start.cpu, filesAfter - filesBefore, ownAfter - ownBefore);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args[1] == QLatin1String("--first-start"))
        return firstStart(args[2]);
    const QString big = args.size() > 1 ? args[1] : QStringLiteral("progress-200x1M.sqlite");
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 20;
    QTemporaryDir scratch(
        QDir(QFileInfo(big).absolutePath()).filePath(QStringLiteral("scratch-XXXXXX")));

    std::printf("The learners' store\n");
    if (!QFileInfo::exists(big)) {
        const Clock::time_point start = Clock::now();
        const GeneratedFile made = generateProgressFile(big, 200, 1000000);
        if (!made.ok) {
            std::fprintf(stderr, "cannot generate %s: %s\n", qPrintable(big),
                         qPrintable(made.error));
            return 1;
        }
        std::printf("generated %s in %.1f s\n", qPrintable(big),
                    milliseconds(Clock::now() - start) / 1000);
    }
    std::printf("file of 200 learners and 1,000,000 answers: %.1f MB\n",
                static_cast<double>(QFileInfo(big).size()) / 1e6);

    {
        const QString small = scratch.filePath(QStringLiteral("progress-100k.sqlite"));
        const GeneratedFile made = generateProgressFile(small, 200, 100000);
        if (!made.ok) {
            std::fprintf(stderr, "cannot generate %s: %s\n", qPrintable(small),
                         qPrintable(made.error));
            return 1;
        }
        const qint64 size = QFileInfo(small).size();
        std::printf("file of 200 learners and 100,000 answers: %.2f MB (%.1f bytes an answer, all "
                    "else included)\n",
                    static_cast<double>(size) / 1e6, static_cast<double>(size) / 100000);
    }

    {
        const QString fresh = scratch.filePath(QStringLiteral("progress-fresh.sqlite"));
        progress::LearnerId learner = 0;
        {
            progress::ProgressStore store(fresh);
            learner = store.createLearner(QStringLiteral("Šárka")).id;
        }
        timeWrites("writing to a new file", fresh, learner, 200);

        const QString copy = scratch.filePath(QStringLiteral("progress-copy.sqlite"));
        QFile::copy(big, copy);
        progress::ProgressStore store(copy);
        const progress::LearnerId busiest = store.currentLearner().value_or(0);
        timeWrites("writing to the big file", copy, busiest, 200);

        const Clock::time_point start = Clock::now();
        const std::size_t rows = store.answers(busiest, 0, LLONG_MAX).size();
        std::printf("  the busiest learner's answers read: %zu in %.1f ms\n", rows,
                    milliseconds(Clock::now() - start));
        const Clock::time_point deleting = Clock::now();
        store.deleteLearner(busiest);
        std::printf("  the busiest learner deleted in %.1f ms\n",
                    milliseconds(Clock::now() - deleting));
    }

    const QString none = scratch.filePath(QStringLiteral("none.sqlite"));
    reportFirstStart("start without a file", none);
    reportFirstStart("start on the big file", big);
    reportStart("start without a file", none, runs);
    reportStart("start on the big file", big, runs);
    return 0;
}
