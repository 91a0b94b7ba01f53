#pragma once

// The report for the teacher, as two CSV files with their column headers in
// the interface language: one row a learner, day and mode (the date, the
// learner, the mode, answers, right, percent right, the median response
// time in ms, the grade of the day's last series), and, in a second file
// beside it, one row a learner and item (the learner, the item, its box,
// answers, right, percent right, the median response time in ms, when it
// was last seen, what it was most often heard as). Dates are written as
// 2024-03-15, which spreadsheets read in every language. The report only
// reads the store.

#include "engine/Settings.h"
#include "progress/CsvFile.h"
#include "progress/Records.h"

#include <QString>

#include <vector>

namespace progress
{
class ProgressStore;
}

namespace progressreport
{

// The files a chosen name gives: the name itself, with ".csv" added when it
// has no suffix, for the days, and the same name with "-letters" before its
// suffix for the items ("class.csv" and "class-letters.csv").
struct ReportFiles {
    QString days;
    QString letters;
};
ReportFiles reportFiles(const QString& chosen);

// The tables of the learners given, each learner's rows together, the
// learners in the order of the language's collation.
progress::CsvTable dayTable(progress::ProgressStore& store,
                            const std::vector<progress::Learner>& learners,
                            engine::Language language);
progress::CsvTable letterTable(progress::ProgressStore& store,
                               const std::vector<progress::Learner>& learners,
                               engine::Language language);

// Writes both files of the learners given; both are there, whole, or the
// outcome says which could not be written and why.
progress::CsvOutcome writeReport(progress::ProgressStore& store,
                                 const std::vector<progress::Learner>& learners,
                                 const ReportFiles& files, engine::Language language);

// What the page says after a report: the files written, or why not.
QString outcomeMessage(const progress::CsvOutcome& outcome, const ReportFiles& files,
                       engine::Language language);

} // namespace progressreport
