#pragma once

// A learner's history as the Progress page shows it, made quickly: answers
// on most of the days up to a last day, in three modes, right more often as
// the days go on and quicker too, with some days left without practice, a
// few answers without a response time, and a series ended now and then. The
// rows go straight into the file in one transaction and the summaries are
// counted from them, as a file brought up to date gets them.

#include "progress/Database.h"
#include "progress/ProgressStore.h"
#include "progress/Summaries.h"

#include <QDate>
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include <cmath>

namespace history
{

// Creates the learner in the file at `path` (made when missing) and gives
// them `days` days of history ending on `lastDay`; returns the learner, or 0
// when a write failed.
inline progress::LearnerId writeHistory(const QString& path, const QString& name, int days,
                                        engine::DayNumber lastDay, quint32 seed = 60)
{
    progress::LearnerId learner = 0;
    {
        progress::ProgressStore store(path);
        learner = store.createLearner(name).id;
    }
    if (learner <= 0)
        return 0;
    progress::Connection db(path, progress::Connection::Access::ReadWrite, 5000);
    if (!db.isOpen() || !db.begin())
        return 0;
    for (const char* mode : {"listening", "groups", "reading"})
        db.run(QStringLiteral("INSERT INTO mode (key) VALUES (?) ON CONFLICT DO NOTHING"),
               {QString::fromLatin1(mode)});
    QRandomGenerator random(seed);
    const QString items = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    // The letters Czech and Slovak learners confuse most are the weak ones.
    const QString weak = QStringLiteral("BDEGIJPVWY");
    for (int d = 0; d < days; ++d) {
        const engine::DayNumber day = lastDay - days + 1 + d;
        if (random.bounded(100) < 30)
            continue; // a day without practice
        const double progressMade = double(d) / std::max(1, days - 1);
        const QDateTime start(QDate::fromJulianDay(day), QTime(8 + random.bounded(9), 0),
                              Qt::LocalTime);
        const int answers = 11 * (1 + random.bounded(4));
        const char* const mode = random.bounded(100) < 60   ? "listening"
                                 : random.bounded(100) < 60 ? "groups"
                                                            : "reading";
        qint64 at = start.toMSecsSinceEpoch();
        for (int n = 0; n < answers; ++n) {
            const QChar asked = random.bounded(100) < 40 ? weak[random.bounded(weak.size())]
                                                         : items[random.bounded(items.size())];
            const bool isWeak = weak.contains(asked);
            const int rightChance = int(55 + 35 * progressMade - (isWeak ? 20 : 0));
            const bool right = random.bounded(100) < rightChance;
            QString given = right ? QString(asked) : QString(weak[random.bounded(weak.size())]);
            if (!right && given == QString(asked))
                given = QStringLiteral("P");
            if (qstrcmp(mode, "reading") == 0)
                given = QStringLiteral(""); // empty, and not NULL
            const double slowness = (isWeak ? 1.45 : 1.0) * (1.3 - 0.4 * progressMade);
            const QVariant response =
                random.bounded(100) < 3
                    ? QVariant()
                    : QVariant(int(std::lround(800 * slowness + random.bounded(400))));
            if (!db.run(QStringLiteral("INSERT INTO answer (learner, at, mode, asked, given,"
                                       " correct, voice, response_ms)"
                                       " SELECT ?, ?, id, ?, ?, ?, 1, ? FROM mode WHERE key = ?"),
                        {learner, at, QString(asked), given, right ? 1 : 0, response,
                         QString::fromLatin1(mode)})) {
                qWarning("history: %s", qPrintable(db.error().text()));
                return 0;
            }
            if (!db.run(QStringLiteral("INSERT INTO item (learner, item, box, answered_at)"
                                       " VALUES (?, ?, ?, ?) ON CONFLICT DO UPDATE SET"
                                       " box = excluded.box, answered_at = excluded.answered_at"),
                        {learner, QString(asked), right ? 2 + random.bounded(4) : 1, at}))
                return 0;
            at += 2000 + random.bounded(3000);
        }
        const char* const grades[] = {"1", "2+", "2", "2-", "3", "4"};
        db.run(QStringLiteral("INSERT INTO series (learner, at, mode, grade)"
                              " SELECT ?, ?, id, ? FROM mode WHERE key = ?"),
               {learner, at, QString::fromLatin1(grades[random.bounded(6)]),
                QString::fromLatin1(mode)});
    }
    if (!progress::rebuildSummaries(db) || !db.commit()) {
        qWarning("history: %s", qPrintable(db.error().text()));
        return 0;
    }
    return learner;
}

} // namespace history
