#pragma once

// A learner's progress in figures, read from the summaries that the writer
// keeps (Summaries.h): each day and mode, each item met, and the learner's
// own median response time. Plain values, for the Progress page and the
// teacher's report.

#include "engine/Review.h"
#include "progress/Records.h"

#include <QString>

#include <optional>
#include <vector>

namespace progress
{

class Connection;

// One mode on one local calendar day with answers.
struct DayFigures {
    engine::DayNumber day = 0;
    QString mode; // the mode's key, such as "listening"
    int answers = 0;
    int right = 0;
    std::optional<int> medianMs; // none when no answer had a response time
    QString grade;               // of the day's last series in the mode; empty when none ended

    bool operator==(const DayFigures&) const = default;
};

// One item the learner has been asked.
struct ItemFigures {
    QString item; // "A" to "Z", "0" to "9"
    int box = 0;  // as kept for the next start
    int answers = 0;
    int right = 0;
    std::optional<int> medianMs;
    qint64 lastSeenMs = 0; // the last answer, ms since the epoch (UTC)
    // The letter or digit most often given for it when wrong; of equal
    // counts the first in the order A to Z, 0 to 9. Empty when none.
    QString heardAs;

    bool operator==(const ItemFigures&) const = default;
};

// The days from `first` to `last`, both included, that have answers: by day,
// then by the mode's key. None on failure, the connection's error telling why.
std::optional<std::vector<DayFigures>>
readDayFigures(Connection& db, LearnerId learner, engine::DayNumber first, engine::DayNumber last);
// Every item with an answer, in the order A to Z, 0 to 9 (anything else
// after them).
std::optional<std::vector<ItemFigures>> readItemFigures(Connection& db, LearnerId learner);
// The median of all the learner's response times; none when there is none.
std::optional<int> readMedianResponse(Connection& db, LearnerId learner);

// Whole percent of right answers, rounded half up; 0 for no answers.
int percentRight(int right, int answers);

} // namespace progress
