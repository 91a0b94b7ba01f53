// The cost of the Progress page and the teacher's report on a classroom's
// year (200 learners, 1,000,000 answers; the file bench_progress makes):
// the time from asking the page to show the busiest learner (about 50,000
// answers) to its first paint, with the summaries read and without them
// (the same figures counted from the answers), and the time to export every
// learner's report. Once, the time a file of the first version takes to be
// brought up to date, its summaries counted, for one learner's year and for
// the classroom's. It prints figures and judges
// none. Without a display it draws offscreen.
//   korvanta_bench_progress_page [BIG_FILE] [RUNS]

#include "BenchSupport.h"
#include "ProgressGenerator.h"

#include "app/ProgressPage.h"
#include "app/ProgressReport.h"
#include "progress/Database.h"
#include "progress/ProgressStore.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace
{

using Clock = std::chrono::steady_clock;

// The process's CPU time: on a busy machine a steadier figure than the wall's.
double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The page in a window of My letters' size, asked for the learner, shown
// and painted once: the wall's time and the CPU's.
std::pair<double, double> timeFirstPaint(progress::ProgressStore& store,
                                         progress::LearnerId learner)
{
    QDialog window;
    window.resize(752, 504);
    auto* page = new ProgressPage(&window);
    page->move(0, 40);
    const double cpuBefore = cpuMs();
    const Clock::time_point start = Clock::now();
    page->showLearner(store, learner, engine::Language::Czech);
    window.show();
    window.repaint();
    const double ms = milliseconds(Clock::now() - start);
    const double cpu = cpuMs() - cpuBefore;
    window.hide();
    return {ms, cpu};
}

// The figures the page reads, counted from the answers themselves, as they
// would be without the summaries: what the summaries save.
double timeCountingFromAnswers(const QString& path, progress::LearnerId learner)
{
    progress::Connection db(path, progress::Connection::Access::ReadOnly, 1000);
    const Clock::time_point start = Clock::now();
    const QVariantList key{learner};
    db.rows(QStringLiteral(
                "SELECT CAST(julianday(at / 1000, 'unixepoch', 'localtime') + 0.5 AS INTEGER) d,"
                " mode, count(*), sum(correct) FROM answer WHERE learner = ? GROUP BY d, mode"),
            key);
    db.rows(QStringLiteral("SELECT asked, count(*), sum(correct), max(at) FROM answer"
                           " WHERE learner = ? GROUP BY asked"),
            key);
    db.rows(QStringLiteral("SELECT asked, response_ms FROM (SELECT asked, response_ms,"
                           " row_number() OVER (PARTITION BY asked ORDER BY response_ms) n,"
                           " count(*) OVER (PARTITION BY asked) total FROM answer"
                           " WHERE learner = ? AND response_ms IS NOT NULL)"
                           " WHERE n IN ((total + 1) / 2, total / 2 + 1)"),
            key);
    db.rows(QStringLiteral("SELECT response_ms FROM answer WHERE learner = ?"
                           " AND response_ms IS NOT NULL ORDER BY response_ms"
                           " LIMIT 2 OFFSET (SELECT (count(response_ms) - 1) / 2 FROM answer"
                           " WHERE learner = ?)"),
            {learner, learner});
    return milliseconds(Clock::now() - start);
}

// A copy of the file as the first version kept it: the summaries dropped.
bool makeFirstVersion(const QString& path)
{
    progress::Connection db(path, progress::Connection::Access::ReadWrite, 5000);
    if (!db.isOpen() || !db.begin())
        return false;
    for (const char* table : {"day_total", "item_total", "item_time", "heard_as"})
        if (!db.run(QStringLiteral("DROP TABLE IF EXISTS %1").arg(QString::fromLatin1(table))))
            return false;
    return db.run(QStringLiteral("PRAGMA user_version = 1")) && db.commit() &&
           db.run(QStringLiteral("VACUUM"));
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString big = args.size() > 1 ? args[1] : QStringLiteral("progress-200x1M.sqlite");
    const int runs = args.size() > 2 ? std::max(1, args[2].toInt()) : 20;
    QTemporaryDir scratch(
        QDir(QFileInfo(big).absolutePath()).filePath(QStringLiteral("scratch-XXXXXX")));

    std::printf("The Progress page and the report\n");
    if (!QFileInfo::exists(big)) {
        const GeneratedFile made = generateProgressFile(big, 200, 1000000);
        if (!made.ok) {
            std::fprintf(stderr, "cannot generate %s: %s\n", qPrintable(big),
                         qPrintable(made.error));
            return 1;
        }
    }

    // A file of the first version brought up to date once, the first start
    // of this version: one learner's year, and the classroom's.
    const QString learnersYear = scratch.filePath(QStringLiteral("one-learner.sqlite"));
    const QString classroomYear = scratch.filePath(QStringLiteral("first-version.sqlite"));
    if (generateProgressFile(learnersYear, 1, 50000).ok && QFile::copy(big, classroomYear)) {
        for (const auto& [what, path] :
             {std::pair{"one learner, 50,000 answers", learnersYear},
              std::pair{"200 learners, 1,000,000 answers", classroomYear}}) {
            if (!makeFirstVersion(path))
                continue;
            const double cpuBefore = cpuMs();
            const Clock::time_point start = Clock::now();
            progress::ProgressStore store(path);
            std::printf("a file of the first version (%s) brought up to date, its summaries "
                        "counted: %.2f s, %.2f s CPU\n",
                        what, milliseconds(Clock::now() - start) / 1000,
                        (cpuMs() - cpuBefore) / 1000);
        }
    }

    // The store as the program holds it: open, the learner current.
    progress::ProgressStore store(big);
    const progress::LearnerId busiest = store.currentLearner().value_or(1);
    const auto answers = static_cast<qint64>(store.answers(busiest, 0, LLONG_MAX).size());
    std::vector<double> paint;
    std::vector<double> paintCpu;
    std::vector<double> counting;
    for (int run = 0; run < runs; ++run) {
        const auto [ms, cpu] = timeFirstPaint(store, busiest);
        paint.push_back(ms);
        paintCpu.push_back(cpu);
        counting.push_back(timeCountingFromAnswers(big, busiest));
    }
    std::printf("the busiest learner, %lld answers (goal: first paint under 100 ms)\n",
                static_cast<long long>(answers));
    report("  page asked for to its first paint", paint);
    report("  the same, CPU", paintCpu);
    report("  the same figures counted from the answers", counting);

    std::vector<double> exportTimes;
    qint64 bytes = 0;
    for (int run = 0; run < std::min(runs, 5); ++run) {
        const progressreport::ReportFiles files =
            progressreport::reportFiles(scratch.filePath(QStringLiteral("class-%1.csv").arg(run)));
        const Clock::time_point start = Clock::now();
        const progress::CsvOutcome outcome =
            progressreport::writeReport(store, store.learners(), files, engine::Language::Czech);
        exportTimes.push_back(milliseconds(Clock::now() - start));
        if (!outcome.ok()) {
            std::fprintf(stderr, "the report failed: %s\n", qPrintable(outcome.detail));
            return 1;
        }
        bytes = QFileInfo(files.days).size() + QFileInfo(files.letters).size();
    }
    std::printf("every learner's report, %.1f MB in two files (goal: under 2 s)\n",
                static_cast<double>(bytes) / 1e6);
    report("  export of all learners", exportTimes);
    return 0;
}
