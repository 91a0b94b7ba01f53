// A program that gives answers as a learner would, for the suites that kill
// it or run two of it on one file: it opens the store, takes the learner of
// the name given (creating them when new), and records `count` Listening
// answers `pace` ms apart. Answer n carries n as its response time, so that a
// test can tell which answers reached the file; each is printed, "n", once
// given.
//   progress_answer_writer FILE NAME COUNT PACE_MS

#include "progress/ProgressStore.h"

#include <QCoreApplication>
#include <QThread>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5) {
        std::fputs("usage: progress_answer_writer FILE NAME COUNT PACE_MS\n", stderr);
        return 2;
    }
    const QString name = args[2];
    const int count = args[3].toInt();
    const int pace = args[4].toInt();

    progress::ProgressStore store(args[1]);
    progress::LearnerId learner = 0;
    progress::ProgressStore::NameOutcome created;
    // The window's side waits only a second for a lock, so that it never
    // hangs; while another program writes answers back to back it can miss
    // its turn, and the learner is told the file is locked. Like a learner,
    // this program tries again.
    constexpr int kAttempts = 50;
    for (int attempt = 0; attempt < kAttempts && learner == 0; ++attempt) {
        created = store.createLearner(name);
        if (created.problem == progress::NameProblem::None) {
            learner = created.id;
        } else {
            for (const progress::Learner& l : store.learners())
                if (l.name == name)
                    learner = l.id;
        }
        if (learner == 0 && created.problem != progress::NameProblem::NotSaved)
            break;
        if (learner == 0)
            QThread::msleep(100);
    }
    if (learner == 0) {
        std::fprintf(stderr, "no learner: %d\n", static_cast<int>(created.problem));
        return 1;
    }
    store.setCurrentLearner(learner);

    for (int n = 1; n <= count; ++n) {
        const QString asked(QChar(u'A' + n % 26));
        const bool right = n % 4 != 0;
        const QString given = right ? asked : QStringLiteral("D");
        store.recordAnswer(
            learner,
            {0, QStringLiteral("listening"), asked, given, right, progress::AnswerVoice::Female, n},
            {{{asked, right ? 3 : 2}}, progress::Counted::Heard});
        std::printf("%d\n", n);
        std::fflush(stdout);
        if (pace > 0)
            QThread::msleep(static_cast<unsigned long>(pace));
    }
    return store.waitForWrites(60000) ? 0 : 1;
}
