/*
 * Makes at most one dated copy of the database a day, in a backups folder beside it. VACUUM INTO
 * writes a .part file, which is renamed to the dated name once it is complete. The oldest dated
 * copies beyond kBackupsKept are then deleted.
 */
#include "progress/Backup.h"

#include "progress/Database.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace progress
{

namespace
{

QDir backupFolder(const QString& path)
{
    return QDir(QFileInfo(path).absolutePath() + QStringLiteral("/backups"));
}

QString datedName(const QString& path, const QDate& day)
{
    const QFileInfo info(path);
    // completeBaseName keeps every dot but the last, so "a.b.sqlite" gives a name beginning
    // "a.b-".
    return info.completeBaseName() + QLatin1Char('-') + day.toString(Qt::ISODate) +
           QLatin1Char('.') + info.suffix();
}

} // namespace

QString backupPath(const QString& path, const QDate& day)
{
    return backupFolder(path).filePath(datedName(path, day));
}

BackupOutcome backUpIfDue(const QString& path, const QDate& today)
{
    const QString target = backupPath(path, today);
    if (QFileInfo::exists(target))
        return BackupOutcome::AlreadyToday;
    QDir folder = backupFolder(path);
    if (!folder.mkpath(QStringLiteral(".")))
        return BackupOutcome::Failed;

    const QString partial = target + QStringLiteral(".part");
    QFile::remove(partial); // the remains of a copy cut short
    bool made = false;
    {
        // The copy needs a read only; its pages pass through a small cache,
        // so that it takes little memory from the running program.
        Connection db(path, Connection::Access::ReadOnly, 5000);
        // In SQLite, a negative cache_size is counted in KiB, so the cache here is about 256 KiB.
        made = db.isOpen() && db.run(QStringLiteral("PRAGMA cache_size = -256")) &&
               db.run(QStringLiteral("VACUUM INTO ?"), {partial});
    }
    if (!made || !QFile::rename(partial, target)) {
        QFile::remove(partial);
        return BackupOutcome::Failed;
    }

    const QFileInfo info(path);
    // Only names of the form base-dddd-dd-dd.suffix count, with base and suffix escaped so that
    // their dots match literally. The .part file and any other file are never deleted here.
    const QRegularExpression dated(QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}\\.%2$")
                                       .arg(QRegularExpression::escape(info.completeBaseName()),
                                            QRegularExpression::escape(info.suffix())));
    QStringList copies;
    for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
        if (dated.match(name).hasMatch())
            copies << name;
    // ISO dates sort by name in date order, so the first names are the oldest: with nine copies,
    // the two oldest are removed.
    while (copies.size() > kBackupsKept)
        folder.remove(copies.takeFirst());
    return BackupOutcome::Made;
}

} // namespace progress
