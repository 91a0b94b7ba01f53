#pragma once

// What the modes tell of the practice as it happens, for whoever keeps a
// learner's progress: the pool a mode start has built, where remembered boxes
// are put back; each answer with what its verdict did; the end of a series.
// The modes know nothing of where it goes. This base keeps nothing, as for a
// learner who practises without saving.

#include "sound/Voice.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace engine
{
class BoxScheduler;
}

// What an answer counted for My letters.
enum class AnswerCount {
    Nothing,
    Heard, // the letter heard and what was given for it
    Read,  // a verdict on the letter read
};

struct AnsweredItem {
    QString mode{};  // a stable key: "listening", "groups", "reading"
    QString asked{}; // the item asked, upper case
    QString given{}; // what was given, as the slot shows it; empty for a reading
    bool right = false;
    // The voice the item's recording was heard in; none when no recording of
    // it reached a sound device.
    std::optional<Voice> voice{};
    // From the end of the item's play (Reading: from the letter shown) to the
    // answer; none when no recording of it was heard.
    std::optional<int> responseMs{};
    // The boxes the verdict left: the item asked, then a letter given in its
    // place that moved with it.
    std::vector<std::pair<QString, int>> boxes{};
    AnswerCount counted = AnswerCount::Nothing;
};

class PracticeLog
{
public:
    PracticeLog() = default;
    virtual ~PracticeLog() = default;
    PracticeLog(const PracticeLog&) = delete;
    PracticeLog& operator=(const PracticeLog&) = delete;

    // A mode start (or a new learner) has put every item of the set in box
    // 0; a learner's log puts the items they remember back in their boxes.
    virtual void poolBuilt(engine::BoxScheduler& /*boxes*/) {}
    // An answer judged. Called once the sound that follows it is queued, so
    // that keeping it never delays that sound.
    virtual void answered(const AnsweredItem& /*answer*/) {}
    // A series ended on a check screen, or a group was judged, with the grade
    // (or the level) the grade area shows.
    virtual void seriesEnded(const QString& /*mode*/, const QString& /*grade*/) {}
};
