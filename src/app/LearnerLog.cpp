/*
 * Links the practice modes to the learners' store. Each entry point does nothing unless both a
 * store and a learner are set. poolBuilt places each restored item into its box in the scheduler
 * it is given. answered and seriesEnded stamp a record with the current time in milliseconds since
 * the epoch, turn the mode's values into the store's own types, and hand them to the store.
 */
#include "app/LearnerLog.h"

#include "engine/BoxScheduler.h"
#include "progress/LocalDays.h"
#include "progress/ProgressStore.h"

#include <QDateTime>

#include <string>

// placeInBox takes a string key, so each restored letter becomes a one-character string.
void LearnerLog::poolBuilt(engine::BoxScheduler& boxes)
{
    if (!m_store || !m_learner)
        return;
    // What the restore gives is never stored back: only answers move boxes
    // in the file.
    for (const engine::RestoredBox& kept :
         m_store->restoredBoxes(*m_learner, progress::localToday()))
        boxes.placeInBox(std::string(1, kept.letter), kept.box);
}

void LearnerLog::answered(const AnsweredItem& answer)
{
    if (!m_store || !m_learner)
        return;
    progress::Answer row{QDateTime::currentMSecsSinceEpoch(),
                         answer.mode,
                         answer.asked,
                         answer.given,
                         answer.right,
                         progress::AnswerVoice::None,
                         answer.responseMs};
    // The voice starts as None and changes only when the answer carries one; any voice other than
    // Male is stored as Female.
    if (answer.voice)
        row.voice = *answer.voice == Voice::Male ? progress::AnswerVoice::Male
                                                 : progress::AnswerVoice::Female;
    progress::AnswerEffects effects;
    for (const auto& [item, box] : answer.boxes)
        effects.boxes.push_back({item, box});
    // Each count maps to the store's value of the same name.
    switch (answer.counted) {
    case AnswerCount::Nothing:
        effects.counted = progress::Counted::Nothing;
        break;
    case AnswerCount::Heard:
        effects.counted = progress::Counted::Heard;
        break;
    case AnswerCount::Read:
        effects.counted = progress::Counted::Read;
        break;
    }
    m_store->recordAnswer(*m_learner, row, effects);
}

void LearnerLog::seriesEnded(const QString& mode, const QString& grade)
{
    if (m_store && m_learner)
        m_store->recordSeries(*m_learner, {QDateTime::currentMSecsSinceEpoch(), mode, grade});
}
