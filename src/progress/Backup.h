#pragma once

// The daily copy of the learners' file: once a day, in a folder "backups"
// beside it, made with SQLite's VACUUM INTO (a consistent copy, taken while
// other connections go on writing), keeping the last kBackupsKept days.

#include <QDate>
#include <QString>

namespace progress
{

inline constexpr int kBackupsKept = 7;

enum class BackupOutcome { Made, AlreadyToday, Failed };

// The copy's name for a day: "backups/progress-2024-05-01.sqlite" beside
// "progress.sqlite".
QString backupPath(const QString& path, const QDate& day);

// Makes the day's copy unless there is one, then deletes all but the newest
// kBackupsKept copies. A copy is written under a temporary name and renamed
// when whole, so that a dated name always holds a whole file.
BackupOutcome backUpIfDue(const QString& path, const QDate& today);

} // namespace progress
