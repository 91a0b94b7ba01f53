#pragma once

// The values the learners' store takes and gives: learners, answers with what
// their verdicts did, the state of each item, series, and the faults it
// reports. Plain values; the store keeps them in SQLite.

#include "engine/Confusions.h"
#include "engine/Settings.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace progress
{

using LearnerId = qint64;

struct Learner {
    LearnerId id = 0;
    QString name;
    qint64 createdMs = 0; // ms since the epoch, UTC

    bool operator==(const Learner&) const = default;
};

// Why a name is refused. The window says it in the interface language.
enum class NameProblem {
    None,
    Blank,            // nothing but spaces
    TooLong,          // more than kLongestName characters
    ControlCharacter, // a line break, a tab or another control character
    Taken,            // another learner has it, whatever the case
    NotSaved,         // the file cannot be written; fault() says why
};

inline constexpr int kLongestName = 40;

// The voice a recording was played in; None when no recording played.
enum class AnswerVoice { None = 0, Male = 1, Female = 2 };

// One answer as the learner gave it.
struct Answer {
    qint64 atMs = 0; // when given, ms since the epoch (UTC)
    QString mode;    // a stable key: "listening", "groups", "reading", "dictation"
    QString asked;   // the item asked, such as "B" (kept upper case)
    QString given;   // what was given; empty for a verdict without an answer
    bool right = false;
    AnswerVoice voice = AnswerVoice::None;
    // From the end of the recording's play (or the letter shown) to the key
    // or click; none when no recording played.
    std::optional<int> responseMs;

    bool operator==(const Answer&) const = default;
};

// What My letters counted for an answer.
enum class Counted {
    Nothing,
    Heard, // a heard letter and what was given for it (Confusions::countAnswer)
    Read,  // a Reading verdict on the letter asked (Confusions::countReading)
};

// An item's box after a verdict.
struct ItemBox {
    QString item; // "A" to "Z", "0" to "9"
    int box = 0;
};

// What an answer's verdict did, written in the same transaction as the
// answer: the boxes it left (the item asked, and a confused letter moved with
// it), and what it counted. The item asked also takes the answer's time, and
// its time of a right answer when it was right.
struct AnswerEffects {
    std::vector<ItemBox> boxes;
    Counted counted = Counted::Nothing;
};

// What is kept of an item between runs.
struct ItemState {
    QString item;
    int box = 0;
    std::optional<qint64> answeredMs; // last answered
    std::optional<qint64> rightMs;    // last answered right

    bool operator==(const ItemState&) const = default;
};

// The end of a series, with the grade (or, in groups, the level) it showed.
struct SeriesEnd {
    qint64 atMs = 0;
    QString mode;
    QString grade; // the caption the grade area showed: "1*", "2-", or a level "5"

    bool operator==(const SeriesEnd&) const = default;
};

// What a learner's run starts from.
struct LearnerProgress {
    engine::Settings settings;
    std::vector<ItemState> items; // the items ever judged or moved, A to Z, then 0 to 9
    engine::Confusions confusions;
};

// A fault of the file, told to the learner as a notice.
enum class Fault {
    None,
    NewerFile,  // from a newer version: refused and left untouched; nothing is saved this run
    MovedAside, // unreadable: kept under another name (the detail), a fresh file started
    NotSaved,   // a write failed; tried again at the next answer, nothing saved is lost
};

// Why a write failed, for the notice "Progress is not being saved: …".
enum class FaultReason {
    None,
    DiskFull,
    ReadOnly, // the folder or the file cannot be written
    Busy,     // another program kept the file locked too long
    Damaged,  // SQLite found the file damaged
    Other,    // the detail holds SQLite's or the system's words
};

struct FaultReport {
    Fault fault = Fault::None;
    FaultReason reason = FaultReason::None;
    QString detail; // the kept file, the refused file, or the words of the failure

    bool operator==(const FaultReport&) const = default;
};

} // namespace progress
