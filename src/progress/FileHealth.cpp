#include "progress/FileHealth.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace progress
{

namespace
{

constexpr int kHeaderBytes = 100;

quint32 bigEndianAt(const QByteArray& header, int offset)
{
    return qFromBigEndian<quint32>(header.constData() + offset);
}

} // namespace

FileLook lookAt(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {FileLook::Kind::Missing, 0};
    const qint64 size = file.size();
    if (size == 0)
        return {FileLook::Kind::Empty, 0};
    // A file that cannot be opened to read is left to SQLite, which tells
    // why; only what it can be read to hold is judged here.
    if (!file.open(QIODevice::ReadOnly))
        return {FileLook::Kind::Sqlite, 0};
    const QByteArray header = file.read(kHeaderBytes);
    if (header.size() < kHeaderBytes || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return {FileLook::Kind::Damaged, 0};

    // The header's layout is SQLite's file format, documented and fixed.
    quint32 pageSize = qFromBigEndian<quint16>(header.constData() + 16);
    if (pageSize == 1)
        pageSize = 65536;
    if (pageSize < 512 || (pageSize & (pageSize - 1)) != 0)
        return {FileLook::Kind::Damaged, 0};
    if (size % pageSize != 0)
        return {FileLook::Kind::Damaged, 0};
    // The page count is valid when written by the same change as the counter
    // beside it. While a write-ahead log holds changes the file may be
    // shorter than its header says, so it is only compared without one.
    const quint32 changeCounter = bigEndianAt(header, 24);
    const quint32 pageCount = bigEndianAt(header, 28);
    const quint32 validFor = bigEndianAt(header, 92);
    const QFileInfo log(path + QStringLiteral("-wal"));
    const bool logHoldsChanges = log.exists() && log.size() > 0;
    if (!logHoldsChanges && validFor == changeCounter && pageCount > 0 &&
        static_cast<qint64>(pageCount) * pageSize > size)
        return {FileLook::Kind::Damaged, 0};
    return {FileLook::Kind::Sqlite, static_cast<int>(bigEndianAt(header, 60))};
}

QString moveAside(const QString& path, const QDateTime& now)
{
    const QFileInfo info(path);
    const QString base = info.path() + QLatin1Char('/') + info.completeBaseName() +
                         QStringLiteral("-unreadable-") +
                         now.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    QString kept = base + suffix;
    for (int n = 2; QFileInfo::exists(kept) || QFileInfo::exists(kept + QStringLiteral("-wal"));
         ++n)
        kept = base + QStringLiteral("-%1").arg(n) + suffix;
    if (!QFile::rename(path, kept))
        return {};
    // The log and the shared memory belong to the old file: a fresh file
    // beside an old log would take the old log's pages for its own. When one
    // stays behind, the file goes back, and no fresh file is started.
    for (const QString& companion : {QStringLiteral("-wal"), QStringLiteral("-shm")}) {
        if (QFileInfo::exists(path + companion) &&
            !QFile::rename(path + companion, kept + companion)) {
            if (companion == QStringLiteral("-shm"))
                QFile::rename(kept + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
            QFile::rename(kept, path);
            return {};
        }
    }
    return kept;
}

} // namespace progress
