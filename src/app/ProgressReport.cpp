/*
 * Builds the teacher's report as two CSV tables from the store. One table has a row per recorded
 * day and mode of each learner, the other a row per letter of each learner, and in both the
 * learners are ordered by name in the collation of the interface language. reportFiles() derives
 * both files' paths from the one name chosen, and writeReport() builds both tables and writes them
 * together. outcomeMessage() turns the result into the sentence the page shows and speaks, with
 * headers and mode names in the language given.
 */
#include "app/ProgressReport.h"

#include "app/ProgressWords.h"
#include "progress/Figures.h"
#include "progress/ProgressStore.h"
#include "ui/Texts.h"

#include <QCollator>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace progressreport
{

namespace
{

// Takes the list by value and returns it sorted by name as the language's collator compares them;
// stable_sort keeps the store's order for names the collator finds equal.
std::vector<progress::Learner> inCollation(std::vector<progress::Learner> learners,
                                           engine::Language language)
{
    QCollator collator(progresswords::localeOf(language));
    std::stable_sort(learners.begin(), learners.end(),
                     [&collator](const progress::Learner& a, const progress::Learner& b) {
                         return collator.compare(a.name, b.name) < 0;
                     });
    return learners;
}

QString msOrEmpty(const std::optional<int>& ms)
{
    // A missing median gives an empty cell rather than 0, so a spreadsheet sees no value.
    return ms ? QString::number(*ms) : QString();
}

} // namespace

ReportFiles reportFiles(const QString& chosen)
{
    // "report.csv" gives "report.csv" and "report-letters.csv"; "report" without a suffix gets csv
    // and gives the same two names; "a.b.txt" keeps its suffix and gives "a.b.txt" and
    // "a.b-letters.txt", as completeBaseName stops at the last dot.
    const QFileInfo file(chosen);
    const QString suffix = file.suffix().isEmpty() ? QStringLiteral("csv") : file.suffix();
    const QString stem = file.suffix().isEmpty() ? file.fileName() : file.completeBaseName();
    // The folder is absolute, so a relative name is resolved against the current directory, and
    // both files go in it.
    const QDir folder = file.absoluteDir();
    return {folder.filePath(stem + QLatin1Char('.') + suffix),
            folder.filePath(stem + QStringLiteral("-letters.") + suffix)};
}

progress::CsvTable dayTable(progress::ProgressStore& store,
                            const std::vector<progress::Learner>& learners,
                            engine::Language language)
{
    progress::CsvTable table;
    // The header's eight columns match, in order, the eight cells of each row below.
    table.header =
        QStringList{texts::dateColumn.in(language),   texts::learnerColumn.in(language),
                    texts::modeColumn.in(language),   texts::answersColumn.in(language),
                    texts::rightColumn.in(language),  texts::percentRightColumn.in(language),
                    texts::medianColumn.in(language), texts::gradeColumn.in(language)};
    for (const progress::Learner& learner : inCollation(learners, language)) {
        // Each learner's name goes through spreadsheetText once and is reused for every row of
        // that learner.
        const QString name = progress::spreadsheetText(learner.name);
        // Every day of the learner's whole history gives a row, with the day number read as a
        // Julian day and written as yyyy-MM-dd.
        for (const progress::DayFigures& day :
             store.dayFigures(learner.id, std::numeric_limits<engine::DayNumber>::min(),
                              std::numeric_limits<engine::DayNumber>::max()))
            table.rows.push_back({QDate::fromJulianDay(day.day).toString(Qt::ISODate), name,
                                  progresswords::modeName(day.mode, language),
                                  QString::number(day.answers), QString::number(day.right),
                                  QString::number(progress::percentRight(day.right, day.answers)),
                                  msOrEmpty(day.medianMs), day.grade});
    }
    return table;
}

progress::CsvTable letterTable(progress::ProgressStore& store,
                               const std::vector<progress::Learner>& learners,
                               engine::Language language)
{
    progress::CsvTable table;
    // Nine columns, in the order of each row's cells.
    table.header = QStringList{
        texts::learnerColumn.in(language),      texts::letterColumn.in(language),
        texts::boxColumnHeading.in(language),   texts::answersColumn.in(language),
        texts::rightColumn.in(language),        texts::percentRightColumn.in(language),
        texts::medianColumn.in(language),       texts::lastSeenReportColumn.in(language),
        texts::heardAsReportColumn.in(language)};
    for (const progress::Learner& learner : inCollation(learners, language)) {
        const QString name = progress::spreadsheetText(learner.name);
        // One row per letter item; the last time it was seen is written in local time, to the
        // minute.
        for (const progress::ItemFigures& item : store.itemFigures(learner.id))
            table.rows.push_back({name, item.item, QString::number(item.box),
                                  QString::number(item.answers), QString::number(item.right),
                                  QString::number(progress::percentRight(item.right, item.answers)),
                                  msOrEmpty(item.medianMs),
                                  QDateTime::fromMSecsSinceEpoch(item.lastSeenMs, Qt::LocalTime)
                                      .toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                                  item.heardAs});
    }
    return table;
}

progress::CsvOutcome writeReport(progress::ProgressStore& store,
                                 const std::vector<progress::Learner>& learners,
                                 const ReportFiles& files, engine::Language language)
{
    // Both tables are built first, from the same store, and handed to writeCsvFiles together with
    // their paths, days first.
    return progress::writeCsvFiles({{files.days, dayTable(store, learners, language)},
                                    {files.letters, letterTable(store, learners, language)}});
}

QString outcomeMessage(const progress::CsvOutcome& outcome, const ReportFiles& files,
                       engine::Language language)
{
    // On success the days file shows its full path and the letters file only its name, since both
    // are in one folder.
    if (outcome.ok())
        return texts::exportWritten.in(language).arg(QDir::toNativeSeparators(files.days),
                                                     QFileInfo(files.letters).fileName());
    QString reason;
    // Read-only and full-disk faults get the language's own reason; None and Other use the detail
    // carried in the outcome as it stands.
    switch (outcome.fault) {
    case progress::CsvFault::ReadOnly:
        reason = texts::folderReadOnlyReason.in(language);
        break;
    case progress::CsvFault::DiskFull:
        reason = texts::diskFullReason.in(language);
        break;
    case progress::CsvFault::None:
    case progress::CsvFault::Other:
        reason = outcome.detail;
        break;
    }
    // The path named is the one carried in the outcome.
    return texts::exportFailed.in(language).arg(QDir::toNativeSeparators(outcome.path), reason) +
           QLatin1Char(' ') + texts::nothingLeftBehind.in(language);
}

} // namespace progressreport
