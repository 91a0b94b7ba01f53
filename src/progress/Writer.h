#pragma once

// The store's writes, on a thread of their own with a connection of their
// own: each answer in its own transaction, soon after it is given and never
// on the window's thread. A write that fails stays first in the queue with
// everything after it, and the queue is tried again when the next write
// comes, so that a full disk or a read-only folder loses nothing that the
// program still holds.

#include "progress/Records.h"

#include <QString>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <variant>

namespace progress
{

class Connection;

struct AnswerJob {
    LearnerId learner = 0;
    Answer answer;
    AnswerEffects effects;
};
struct SeriesJob {
    LearnerId learner = 0;
    SeriesEnd series;
};
struct SettingsJob {
    LearnerId learner = 0;
    engine::Settings settings;
};
struct CurrentLearnerJob {
    std::optional<LearnerId> learner;
};
using WriteJob = std::variant<AnswerJob, SeriesJob, SettingsJob, CurrentLearnerJob>;

// The cell of My letters an answer counts in, as Confusions counts it: the
// heard letter and what was given for it (kNoLetter for anything else), or
// none when nothing is counted.
struct ConfusionCell {
    char heard;
    char given;
};
std::optional<ConfusionCell> confusionCell(const QString& asked, const QString& given);

class Writer
{
public:
    // Told on the writer's thread whenever writing starts failing, fails for
    // another reason, or works again (Fault::None).
    using Report = std::function<void(const FaultReport&)>;

    Writer(const QString& path, qint64 largestFileBytes, Report report);
    // One more try at everything pending, then the thread ends.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void push(WriteJob job);
    // Drops the pending writes of a learner who has been deleted.
    void forgetLearner(LearnerId learner);
    // Waits until the queue is written or a write has failed; true when
    // nothing is pending.
    bool waitUntilWritten(int timeoutMs);
    int pendingCount() const;

private:
    enum class Outcome { Written, Dropped, Failed };

    void run();
    Outcome write(Connection& db, const WriteJob& job);
    bool writeAnswer(Connection& db, const AnswerJob& job);
    bool writeSeries(Connection& db, const SeriesJob& job);
    bool writeSettings(Connection& db, const SettingsJob& job);
    bool writeCurrentLearner(Connection& db, const CurrentLearnerJob& job);
    std::optional<qint64> modeId(Connection& db, const QString& key);

    const QString m_path;
    const qint64 m_largestFileBytes;
    const Report m_report;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_settled;
    struct Queued {
        quint64 number;
        WriteJob job;
    };
    std::deque<Queued> m_pending;
    quint64 m_nextNumber = 0;
    bool m_stalled = false; // the last try failed; wait for the next write
    bool m_stopping = false;
    bool m_busy = false; // a job is being written
    FaultReport m_told;  // what was last reported (writer's thread only)
    std::thread m_thread;
};

} // namespace progress
