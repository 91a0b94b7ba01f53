/*
 * Builds a large test progress file in three stages. First the learners go through ProgressStore
 * as the program creates them. Then all answers are made in memory and sorted by time. Finally a
 * direct Connection writes modes, answers, series, items, confusions, readings and settings in
 * batched transactions, and the summaries are rebuilt from the answers. One seeded
 * QRandomGenerator drives every draw, so the same seed and arguments give the same rows; only the
 * dates move with the current time.
 */
#include "ProgressGenerator.h"

#include "progress/Database.h"
#include "progress/ProgressStore.h"
#include "progress/Summaries.h"

#include <QDateTime>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QStringList>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const QStringList kFirstNames{"Adam",  "Šárka",    "Ľubo",   "Jana",    "Tomáš",   "Eliška",
                              "Matěj", "Zuzana",   "Jakub",  "Anna",    "Ondřej",  "Tereza",
                              "Lukáš", "Klára",    "Peter",  "Lucia",   "Martin",  "Veronika",
                              "Jiří",  "Kateřina", "Michal", "Barbora", "Filip",   "Ľudmila",
                              "Dávid", "Natália",  "Štěpán", "Ema",     "Vojtěch", "Žofia"};
const QStringList kSurnames{"Nováková", "Novák",   "Svoboda",   "Dvořák",   "Černá",
                            "Horváth",  "Kováč",   "Procházka", "Kučerová", "Veselý",
                            "Krejčí",   "Marková", "Šimek",     "Baláž",    "Tóth",
                            "Varga",    "Němec",   "Pokorná",   "Růžička",  "Hudák"};

// How often each item is asked: the letters more than the digits.
int drawItem(QRandomGenerator& random)
{
    // 85% of draws are letters 0–25 and 15% are digits 26–35.
    return random.bounded(100) < 85 ? random.bounded(26) : 26 + random.bounded(10);
}

QString itemText(int index)
{
    // Maps an item index to its character through Confusions, as a one-character string.
    return QString(QLatin1Char(engine::Confusions::characterAt(index)));
}

struct Row {
    // Milliseconds since the epoch; the rows are sorted on this.
    qint64 at;
    int learner; // index into the learners
    int mode;    // 1 listening, 2 groups, 3 reading, 4 dictation
    int asked;
    int given; // -1 for none (Reading)
    bool right;
    int voice;
    int response; // -1 for none
};

// The order here is the order of Row::mode's numbers 1 to 4, and they are inserted in that order.
const char* const kModes[] = {"listening", "groups", "reading", "dictation"};
const char* const kGrades[] = {"1*", "1", "1-", "2+", "2", "2-", "3+", "3", "3-", "4+", "4", "5"};

} // namespace

GeneratedFile generateProgressFile(const QString& path, int learners, qint64 answers, quint32 seed)
{
    GeneratedFile result;
    if (QFileInfo::exists(path)) {
        result.error = QStringLiteral("%1 exists already").arg(path);
        return result;
    }
    // Every random draw below comes from this one generator, so changing the number or order of
    // draws changes the whole file for a given seed.
    QRandomGenerator random(seed);

    // The learners, through the store, as the window makes them.
    std::vector<progress::LearnerId> ids;
    {
        // The braces end the store before the direct connection below opens the same file.
        progress::ProgressStore store(path);
        // The loop counts created learners, not tries, so a name reported as Taken is skipped and
        // the next i is tried.
        for (int i = 0; ids.size() < static_cast<std::size_t>(learners); ++i) {
            // The surname index is offset by i / 30, so each round of first names gets new
            // pairings. For example, i = 30 pairs first name 0 with surname (1 + 30) % 20 = 11.
            // From i = 600 on, " i" is appended.
            const QString name =
                kFirstNames[i % kFirstNames.size()] + QLatin1Char(' ') +
                kSurnames[(i / kFirstNames.size() + i) % kSurnames.size()] +
                (i >= kFirstNames.size() * kSurnames.size() ? QStringLiteral(" %1").arg(i)
                                                            : QString());
            const progress::ProgressStore::NameOutcome created = store.createLearner(name);
            if (created.problem == progress::NameProblem::None)
                ids.push_back(created.id);
            else if (created.problem != progress::NameProblem::Taken) {
                result.error = QStringLiteral("cannot create learner %1").arg(name);
                return result;
            }
        }
        store.setCurrentLearner(ids.front());
    }

    // How many answers each learner gives: the first a twentieth of all, the
    // rest unevenly.
    std::vector<qint64> perLearner(ids.size());
    // With one learner that learner gets every answer; otherwise the first gets answers / 20, e.g.
    // 50,000 of 1,000,000.
    perLearner[0] = ids.size() > 1 ? answers / 20 : answers;
    std::vector<double> weights(ids.size(), 0);
    double total = 0;
    for (std::size_t i = 1; i < ids.size(); ++i)
        total += weights[i] = 0.2 + 1.6 * random.generateDouble();
    qint64 given = perLearner[0];
    for (std::size_t i = 1; i < ids.size(); ++i) {
        perLearner[i] =
            static_cast<qint64>(static_cast<double>(answers - perLearner[0]) * weights[i] / total);
        given += perLearner[i];
    }
    // The shares are truncated, so their shortfall (a few answers) goes to learner 1, making the
    // total exactly `answers`.
    if (ids.size() > 1)
        perLearner[1] += answers - given;

    // Series of eleven on school days of the past year, in the morning and
    // the afternoon, a few seconds apart.
    const QDateTime yearAgo = QDateTime::currentDateTime().addDays(-365);
    std::vector<Row> rows;
    rows.reserve(static_cast<std::size_t>(answers));
    std::vector<std::pair<qint64, int>> seriesEnds; // (time, learner)
    for (std::size_t l = 0; l < ids.size(); ++l) {
        qint64 left = perLearner[l];
        while (left > 0) {
            QDateTime start = yearAgo.addDays(random.bounded(365));
            if (start.date().dayOfWeek() > 5)
                start = start.addDays(8 - start.date().dayOfWeek());
            // Hours 8 to 15, so a series starts between 8:00:00 and 15:59:59.
            start.setTime(QTime(8 + random.bounded(8), random.bounded(60), random.bounded(60)));
            qint64 at = start.toMSecsSinceEpoch();
            // Chained draws give listening 50%, groups 25%, reading 21.25% and dictation 3.75%.
            const int mode = random.bounded(100) < 50   ? 1
                             : random.bounded(100) < 50 ? 2
                             : random.bounded(100) < 85 ? 3
                                                        : 4;
            // Series are 11, 22 or 33 answers long, cut short by what the learner has left.
            const int series =
                static_cast<int>(std::min<qint64>(left, qint64{11} * (1 + random.bounded(3))));
            for (int n = 0; n < series; ++n) {
                Row row{};
                row.at = at;
                row.learner = static_cast<int>(l);
                row.mode = mode;
                row.asked = drawItem(random);
                row.right = random.bounded(100) < 80;
                // Reading gives nothing. A wrong answer is another drawn item 90% of the time,
                // otherwise 36, which is written as kNoLetter.
                row.given = mode == 3   ? -1
                            : row.right ? row.asked
                                        : (random.bounded(100) < 90 ? drawItem(random) : 36);
                // A wrong draw that hits the asked item moves to the next one, wrapping 35 to 0.
                if (!row.right && row.given == row.asked)
                    row.given = (row.asked + 1) % 36;
                row.voice = mode == 3 ? 0 : 1 + random.bounded(2);
                // Around 900 ms, slower when wrong; a few without a recording.
                row.response =
                    random.bounded(100) < 2
                        ? -1
                        : static_cast<int>(std::exp(6.8 + 0.45 * (random.generateDouble() * 2 - 1) +
                                                    (row.right ? 0 : 0.4)));
                rows.push_back(row);
                at += 1500 + random.bounded(2500);
                // A series of 22 or 33 records an end after every eleven answers; a tail shorter
                // than eleven records none.
                if ((n + 1) % 11 == 0)
                    seriesEnds.emplace_back(at, static_cast<int>(l));
            }
            left -= series;
        }
    }
    // The sort mixes all learners' answers into one time order; std::sort leaves the order of
    // equal times unspecified.
    std::sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.at < b.at; });
    // Learner 0 is the busiest because it always has a twentieth of the answers, and it is the one
    // made current above.
    result.busiest = ids.front();
    result.busiestAnswers = perLearner[0];

    progress::Connection db(path, progress::Connection::Access::ReadWrite, 5000);
    if (!db.isOpen()) {
        result.error = db.error().text();
        return result;
    }
    QSqlQuery insert(db.database());
    // Each failure keeps the error text, rolls back the open transaction and returns the result
    // with ok still false.
    const auto fail = [&](const QSqlError& error) {
        result.error = error.text();
        db.rollback();
        return result;
    };
    if (!db.begin())
        return fail(db.error());
    for (const char* mode : kModes)
        if (!db.run(QStringLiteral("INSERT INTO mode (key) VALUES (?)"),
                    {QString::fromLatin1(mode)}))
            return fail(db.error());
    insert.prepare(QStringLiteral("INSERT INTO answer"
                                  " (learner, at, mode, asked, given, correct, voice, response_ms)"
                                  " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    // Used for given == 36, the "no letter" answer.
    const QString noLetter = QString(QLatin1Char(engine::kNoLetter));
    std::size_t written = 0;
    for (const Row& row : rows) {
        insert.bindValue(0, ids[static_cast<std::size_t>(row.learner)]);
        insert.bindValue(1, row.at);
        insert.bindValue(2, row.mode);
        insert.bindValue(3, itemText(row.asked));
        insert.bindValue(4, row.given < 0     ? QStringLiteral("")
                            : row.given == 36 ? noLetter
                                              : itemText(row.given));
        insert.bindValue(5, row.right ? 1 : 0);
        insert.bindValue(6, row.voice);
        insert.bindValue(7, row.response < 0 ? QVariant() : QVariant(row.response));
        if (!insert.exec())
            return fail(insert.lastError());
        // Commits every so often, as a class writes the year.
        if (++written % 100000 == 0 && !(db.commit() && db.begin()))
            return fail(db.error());
    }
    // Releases the prepared statement before other statements run on the connection.
    insert.finish();
    // Each series row has mode 1 and one of the twelve kGrades, drawn at random.
    for (const auto& [at, learner] : seriesEnds)
        if (!db.run(
                QStringLiteral("INSERT INTO series (learner, at, mode, grade) VALUES (?, ?, 1, ?)"),
                {ids[static_cast<std::size_t>(learner)], at,
                 QString::fromLatin1(kGrades[random.bounded(12)])}))
            return fail(db.error());

    // Each learner's items, confusions, readings and settings as their
    // answers would have left them, roughly.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const progress::LearnerId id : ids) {
        for (int item = 0; item < engine::kCharacterCount; ++item) {
            // Last answered 0 to 29 days ago. The fifth value is up to 2 days earlier, and the
            // third is 1 to 5.
            const qint64 answered = now - static_cast<qint64>(random.bounded(30)) * 86400000;
            if (!db.run(QStringLiteral("INSERT INTO item VALUES (?, ?, ?, ?, ?)"),
                        {id, itemText(item), 1 + random.bounded(5), answered,
                         answered - static_cast<qint64>(random.bounded(3)) * 86400000}))
                return fail(db.error());
        }
        // Thirty drawn pairs per learner; a repeated pair adds its count to the existing row
        // through ON CONFLICT.
        for (int n = 0; n < 30; ++n)
            if (!db.run(QStringLiteral("INSERT INTO confusion VALUES (?, ?, ?, ?)"
                                       " ON CONFLICT DO UPDATE SET times = times + excluded.times"),
                        {id, itemText(drawItem(random)), itemText(drawItem(random)),
                         1 + random.bounded(20)}))
                return fail(db.error());
        // Letters 0, 3, …, 24: nine readings per learner.
        for (int letter = 0; letter < 26; letter += 3)
            if (!db.run(QStringLiteral("INSERT INTO reading VALUES (?, ?, ?, ?)"),
                        {id, itemText(letter), random.bounded(40), random.bounded(10)}))
                return fail(db.error());
        if (!db.run(QStringLiteral("INSERT INTO setting VALUES (?, 'language', 'sk'),"
                                   " (?, 'voice', 'female'), (?, 'practice.numbers', '1')"),
                    {id, id, id}))
            return fail(db.error());
    }
    // The answers went in around the writer: the summaries are counted from
    // them, as when a file of the first version is brought up to date.
    if (!progress::rebuildSummaries(db) || !db.commit())
        return fail(db.error());
    // ok is set only after the final commit succeeds.
    result.ok = true;
    return result;
}
