#pragma once

// The practice log of the learner chosen, kept in the learners' store: a mode
// start's pool takes the boxes the learner's answers left (a due item one box
// lower), and each answer and series goes to the store, which keeps it in
// memory at once and queues it for its writer's thread. With nobody chosen,
// or without a store, it reads and writes nothing.

#include "modes/PracticeLog.h"
#include "progress/Records.h"

#include <optional>

namespace progress
{
class ProgressStore;
}

class LearnerLog : public PracticeLog
{
public:
    // The store, when there is one, must outlive the log.
    explicit LearnerLog(progress::ProgressStore* store) : m_store(store) {}

    void setLearner(std::optional<progress::LearnerId> learner) { m_learner = learner; }
    std::optional<progress::LearnerId> learner() const { return m_learner; }

    void poolBuilt(engine::BoxScheduler& boxes) override;
    void answered(const AnsweredItem& answer) override;
    void seriesEnded(const QString& mode, const QString& grade) override;

private:
    progress::ProgressStore* m_store;
    std::optional<progress::LearnerId> m_learner;
};
