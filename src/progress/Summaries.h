#pragma once

// What the Progress page and the teacher's report read, counted ahead so
// that a learner with a year of answers opens at once: each learner's answers
// per local calendar day and mode, and per item, with their median response
// times, the grade of each day's last series, and what each item was heard
// as. The writer keeps them up to date in the transaction of each answer and
// series it writes; a file without them gets them counted from its log.
//
// A median of an even count is the mean of the two middle values, rounded
// half up to a whole ms; answers without a response time do not count in it.

#include "progress/Records.h"

namespace progress
{

class Connection;

// The summaries' tables, empty.
bool createSummaryTables(Connection& db);
// Counts every answer and series of the file into the summaries anew, in
// the caller's transaction.
bool rebuildSummaries(Connection& db);

// An answer just inserted, in the caller's transaction: `asked` as it was
// written, `mode` the id of its mode, `at` its time.
bool addAnswerToSummaries(Connection& db, LearnerId learner, qint64 mode, const QString& asked,
                          const Answer& answer, qint64 at);
// A series just inserted: the grade of its day and mode, when it is the
// day's last.
bool addSeriesToSummaries(Connection& db, LearnerId learner, qint64 mode, const QString& grade,
                          qint64 at);

} // namespace progress
