/*
 * Writes queued jobs to the progress file on a background thread, one transaction per job, in the
 * order they were pushed. push numbers each job; run copies the front, writes it without holding
 * the lock, and pops it only when the front is still that number. A job that fails stays at the
 * front and stalls the queue, and the connection is dropped, until the next push or the destructor
 * lets it try again. A job refused by a constraint is dropped so the queue moves on. Faults reach
 * the report callback only when they differ from the last one passed on.
 */
#include "progress/Writer.h"

#include "progress/Database.h"
#include "progress/SettingsRows.h"
#include "progress/Summaries.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>

namespace progress
{

namespace
{

// The writer never holds up the window, so it may wait for another copy of
// the program longer than the window's own reads do.
constexpr int kWriterBusyTimeoutMs = 5000;

// A text for a column that holds no NULL: Qt binds a null QString as NULL,
// and a row refused for it would be dropped as one that can never be written.
QString textOf(const QString& text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

} // namespace

// The row is the first character of `asked`; the column is the first of `given`, or kNoLetter when
// given is empty or not in Confusions. No cell for an unknown asked character or for a given
// letter equal to the asked one: asked "B", given "" gives {B, kNoLetter}.
std::optional<ConfusionCell> confusionCell(const QString& asked, const QString& given)
{
    const QList<uint> heard = asked.toUcs4();
    if (heard.isEmpty())
        return std::nullopt;
    const int row = engine::Confusions::indexOf(heard.front());
    if (row < 0)
        return std::nullopt;
    const QList<uint> typed = given.toUcs4();
    const int column = typed.isEmpty() ? -1 : engine::Confusions::indexOf(typed.front());
    if (column == row)
        return std::nullopt;
    return ConfusionCell{engine::Confusions::characterAt(row),
                         column < 0 ? engine::kNoLetter : engine::Confusions::characterAt(column)};
}

Writer::Writer(const QString& path, qint64 largestFileBytes, Report report)
    : m_path(path), m_largestFileBytes(largestFileBytes), m_report(std::move(report))
{
    // The thread starts in the body, after every member is set, since run reads them at once.
    m_thread = std::thread([this] { run(); });
}

Writer::~Writer()
{
    {
        // Set under the lock so run's wait sees it; join then waits until run has written the
        // queue, or given up on a stalled job after one more try.
        const std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_all();
    m_thread.join();
}

void Writer::push(WriteJob job)
{
    {
        const std::lock_guard lock(m_mutex);
        // Rising numbers let run tell whether the front is still the job it wrote. Clearing
        // m_stalled lets a stalled queue try again, with the failed job still ahead of this one.
        m_pending.push_back({m_nextNumber++, std::move(job)});
        m_stalled = false;
    }
    m_wake.notify_all();
}

void Writer::forgetLearner(LearnerId learner)
{
    // Every queued job of the learner goes except CurrentLearnerJob, which carries no learner
    // field to match.
    std::unique_lock lock(m_mutex);
    const auto ofLearner = [learner](const Queued& queued) {
        return std::visit(
            [learner](const auto& job) {
                if constexpr (std::is_same_v<std::decay_t<decltype(job)>, CurrentLearnerJob>)
                    return false;
                else
                    return job.learner == learner;
            },
            queued.job);
    };
    // The job being written stays: it either lands before the learner's rows
    // are deleted, or finds the learner gone and is dropped.
    const auto from = m_busy && !m_pending.empty() ? m_pending.begin() + 1 : m_pending.begin();
    m_pending.erase(std::remove_if(from, m_pending.end(), ofLearner), m_pending.end());
    lock.unlock();
    // Waiters of waitUntilWritten are woken, since the queue may now be empty.
    m_settled.notify_all();
}

bool Writer::waitUntilWritten(int timeoutMs)
{
    std::unique_lock lock(m_mutex);
    // Returns early on a stall, so the result is true only when every job was written or dropped,
    // and false on a stall or timeout.
    m_settled.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                       [this] { return m_pending.empty() || m_stalled; });
    return m_pending.empty();
}

int Writer::pendingCount() const
{
    const std::lock_guard lock(m_mutex);
    return static_cast<int>(m_pending.size());
}

void Writer::run()
{
    std::unique_ptr<Connection> db;
    // Set when stopping meets a stalled queue: the failed job gets one more try, and a second
    // failure ends the loop with the rest left unwritten.
    bool lastTry = false;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_stopping || (!m_pending.empty() && !m_stalled); });
        if (m_stopping) {
            if (m_pending.empty() || (m_stalled && lastTry))
                break;
            if (m_stalled) {
                m_stalled = false;
                lastTry = true;
            }
        }
        // A copy, so the lock can be released while writing; push may add jobs behind it
        // meanwhile.
        const Queued next = m_pending.front();
        m_busy = true;
        lock.unlock();

        // A connection that failed is made anew, so that a folder made
        // writable again, or a file put back, is found.
        if (!db)
            db = std::make_unique<Connection>(m_path, Connection::Access::ReadWrite,
                                              kWriterBusyTimeoutMs, m_largestFileBytes);
        // No open connection counts as a failure, so the job stays and the next try opens the file
        // anew.
        const Outcome outcome = db->isOpen() ? write(*db, next.job) : Outcome::Failed;
        FaultReport told;
        if (outcome == Outcome::Failed) {
            told = notSaved(db->error());
            db.reset();
        }
        // Only a change from the last report is passed on, so repeated failures of the same kind
        // are told once.
        const bool tell = told.fault != m_told.fault || told.reason != m_told.reason;
        if (tell)
            m_told = told;

        lock.lock();
        m_busy = false;
        if (outcome == Outcome::Failed) {
            m_stalled = true;
        } else if (!m_pending.empty() && m_pending.front().number == next.number) {
            m_pending.pop_front();
        }
        lock.unlock();
        m_settled.notify_all();
        // The callback runs outside the lock, so it may call push or pendingCount without a
        // deadlock.
        if (tell)
            m_report(told);
        lock.lock();
    }
    lock.unlock();
    db.reset();
}

Writer::Outcome Writer::write(Connection& db, const WriteJob& job)
{
    // Each job is one transaction: a failed step rolls back every row it wrote, the summaries
    // included.
    if (!db.begin())
        return Outcome::Failed;
    const bool written = std::visit(
        [&](const auto& j) {
            using Job = std::decay_t<decltype(j)>;
            if constexpr (std::is_same_v<Job, AnswerJob>)
                return writeAnswer(db, j);
            else if constexpr (std::is_same_v<Job, SeriesJob>)
                return writeSeries(db, j);
            else if constexpr (std::is_same_v<Job, SettingsJob>)
                return writeSettings(db, j);
            else
                return writeCurrentLearner(db, j);
        },
        job);
    if (!written) {
        db.rollback();
        // A row that breaks the file's rules, chiefly one of a learner that
        // another copy of the program has deleted, can never be written.
        return codeOf(db.error()) == SqliteCode::Constraint ? Outcome::Dropped : Outcome::Failed;
    }
    return db.commit() ? Outcome::Written : Outcome::Failed;
}

std::optional<qint64> Writer::modeId(Connection& db, const QString& key)
{
    // An empty mode key is stored as "unknown", so every answer and series has a mode row.
    const QString name = key.isEmpty() ? QStringLiteral("unknown") : key;
    std::optional<QVariant> id =
        db.value(QStringLiteral("SELECT id FROM mode WHERE key = ?"), {name});
    // A row missing reads as a null value, and the mode is inserted then; an empty optional means
    // the query failed and gives no id.
    if (id && id->isNull()) {
        if (!db.run(QStringLiteral("INSERT INTO mode (key) VALUES (?)"), {name}))
            return std::nullopt;
        id = db.value(QStringLiteral("SELECT id FROM mode WHERE key = ?"), {name});
    }
    if (!id || id->isNull())
        return std::nullopt;
    return id->toLongLong();
}

bool Writer::writeAnswer(Connection& db, const AnswerJob& job)
{
    const Answer& a = job.answer;
    const std::optional<qint64> mode = modeId(db, a.mode);
    if (!mode)
        return false;
    // Items are stored upper-case, so the same item counts together whatever case it came in.
    const QString asked = textOf(a.asked.toUpper());
    // A time of zero or less takes the current time; a negative response time is stored as NULL
    // and left out of medians.
    const qint64 at = a.atMs > 0 ? a.atMs : QDateTime::currentMSecsSinceEpoch();
    const QVariant response =
        a.responseMs && *a.responseMs >= 0 ? QVariant(*a.responseMs) : QVariant();
    if (!db.run(QStringLiteral("INSERT INTO answer"
                               " (learner, at, mode, asked, given, correct, voice, response_ms)"
                               " VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                {job.learner, at, *mode, asked, textOf(a.given), a.right ? 1 : 0,
                 static_cast<int>(a.voice), response}) ||
        !addAnswerToSummaries(db, job.learner, *mode, asked, a, at))
        return false;

    // Each item the answer moved is upserted with its new box, and only the asked item also gets
    // answered_at, plus right_at when right. coalesce keeps the previous right_at after a wrong
    // answer.
    for (const ItemBox& moved : job.effects.boxes) {
        const QString item = moved.item.toUpper();
        if (item.isEmpty())
            continue;
        const bool isAsked = item == asked;
        const bool ok =
            isAsked
                ? db.run(QStringLiteral(
                             "INSERT INTO item (learner, item, box, answered_at, right_at)"
                             " VALUES (?, ?, ?, ?, ?)"
                             " ON CONFLICT (learner, item) DO UPDATE SET box = excluded.box,"
                             " answered_at = excluded.answered_at,"
                             " right_at = coalesce(excluded.right_at, right_at)"),
                         {job.learner, item, moved.box, at, a.right ? QVariant(at) : QVariant()})
                : db.run(QStringLiteral("INSERT INTO item (learner, item, box) VALUES (?, ?, ?)"
                                        " ON CONFLICT (learner, item)"
                                        " DO UPDATE SET box = excluded.box"),
                         {job.learner, item, moved.box});
        if (!ok)
            return false;
    }

    switch (job.effects.counted) {
    case Counted::Nothing:
        break;
    case Counted::Heard:
        if (const std::optional<ConfusionCell> cell = confusionCell(asked, a.given)) {
            if (!db.run(QStringLiteral("INSERT INTO confusion (learner, heard, given, times)"
                                       " VALUES (?, ?, ?, 1) ON CONFLICT (learner, heard, given)"
                                       " DO UPDATE SET times = times + 1"),
                        {job.learner, QString(QLatin1Char(cell->heard)),
                         QString(QLatin1Char(cell->given))}))
                return false;
        }
        break;
    // Counts a right or wrong reading against the first letter of the asked item, when Confusions
    // knows it.
    case Counted::Read: {
        const QList<uint> letter = asked.toUcs4();
        const int index = letter.isEmpty() ? -1 : engine::Confusions::indexOf(letter.front());
        if (index >= 0 &&
            !db.run(
                QStringLiteral("INSERT INTO reading (learner, letter, right_count, wrong_count)"
                               " VALUES (?, ?, ?, ?) ON CONFLICT (learner, letter) DO UPDATE SET"
                               " right_count = right_count + excluded.right_count,"
                               " wrong_count = wrong_count + excluded.wrong_count"),
                {job.learner, QString(QLatin1Char(engine::Confusions::characterAt(index))),
                 a.right ? 1 : 0, a.right ? 0 : 1}))
            return false;
        break;
    }
    }
    return true;
}

bool Writer::writeSeries(Connection& db, const SeriesJob& job)
{
    const std::optional<qint64> mode = modeId(db, job.series.mode);
    // A series with no mode id writes nothing and fails the job, which rolls back.
    const qint64 at = job.series.atMs > 0 ? job.series.atMs : QDateTime::currentMSecsSinceEpoch();
    const QString grade = textOf(job.series.grade);
    return mode &&
           db.run(
               QStringLiteral("INSERT INTO series (learner, at, mode, grade) VALUES (?, ?, ?, ?)"),
               {job.learner, at, *mode, grade}) &&
           addSeriesToSummaries(db, job.learner, *mode, grade, at);
}

bool Writer::writeSettings(Connection& db, const SettingsJob& job)
{
    // Every setting row is upserted, so keys this code does not write keep their stored values.
    for (const auto& [key, value] : settingsRows(job.settings))
        if (!db.run(
                QStringLiteral("INSERT INTO setting (learner, key, value) VALUES (?, ?, ?)"
                               " ON CONFLICT (learner, key) DO UPDATE SET value = excluded.value"),
                {job.learner, key, value}))
            return false;
    return true;
}

bool Writer::writeCurrentLearner(Connection& db, const CurrentLearnerJob& job)
{
    // No learner removes the key instead of storing an empty value.
    if (!job.learner)
        return db.run(QStringLiteral("DELETE FROM meta WHERE key = 'current_learner'"));
    return db.run(QStringLiteral("INSERT INTO meta (key, value) VALUES ('current_learner', ?)"
                                 " ON CONFLICT (key) DO UPDATE SET value = excluded.value"),
                  {*job.learner});
}

} // namespace progress
