#include "progress/Database.h"

#include <QAtomicInteger>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace progress
{

namespace
{

// Shared by all threads; each Connection takes the next number, so no two connections in the
// process share a name in Qt's registry, which is keyed by that name.
QAtomicInteger<int> connectionCount;

// Fully encoded so that spaces or '?' in a path cannot be read as URI syntax; the mode is what
// SQLite's URI filenames understand, and immutable=1 also has SQLite assume the file never
// changes, so it takes no locks. The final return only serves a value outside the enum.
QString uriOf(const QString& path, Connection::Access access)
{
    QString uri = QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
    switch (access) {
    case Connection::Access::ReadWrite:
        return uri + QStringLiteral("?mode=rw");
    case Connection::Access::ReadWriteCreate:
        return uri + QStringLiteral("?mode=rwc");
    case Connection::Access::ReadOnly:
        return uri + QStringLiteral("?mode=ro");
    case Connection::Access::Immutable:
        return uri + QStringLiteral("?mode=ro&immutable=1");
    }
    return uri;
}

} // namespace

SqliteCode codeOf(const QSqlError& error)
{
    // Checked first, so an error-free value is Ok whatever its native code holds.
    if (error.type() == QSqlError::NoError)
        return SqliteCode::Ok;
    bool isNumber = false;
    // Extended result codes carry the primary code in their low byte: 0x105 masks to 5 and lands
    // in Busy. A native code that is not a number (none given by the driver) falls to Other.
    const int code = error.nativeErrorCode().toInt(&isNumber) & 0xff;
    if (!isNumber)
        return SqliteCode::Other;
    switch (code) {
    case 5: // SQLITE_BUSY
    case 6: // SQLITE_LOCKED
        return SqliteCode::Busy;
    case 3:  // SQLITE_PERM
    case 8:  // SQLITE_READONLY
    case 14: // SQLITE_CANTOPEN
        return SqliteCode::ReadOnly;
    case 13: // SQLITE_FULL
        return SqliteCode::Full;
    case 11: // SQLITE_CORRUPT
    case 26: // SQLITE_NOTADB
        return SqliteCode::Damaged;
    case 19: // SQLITE_CONSTRAINT
        return SqliteCode::Constraint;
    default:
        return SqliteCode::Other;
    }
}

FaultReport notSaved(const QSqlError& error)
{
    // The driver's own message is preferred; when it is empty, Qt's text takes its place. The
    // reason starts as Other and is refined below.
    FaultReport report{Fault::NotSaved, FaultReason::Other, error.databaseText()};
    if (report.detail.isEmpty())
        report.detail = error.text();
    switch (codeOf(error)) {
    case SqliteCode::Busy:
        report.reason = FaultReason::Busy;
        break;
    case SqliteCode::ReadOnly:
        report.reason = FaultReason::ReadOnly;
        break;
    case SqliteCode::Full:
        report.reason = FaultReason::DiskFull;
        break;
    case SqliteCode::Damaged:
        report.reason = FaultReason::Damaged;
        break;
    // These have no reason of their own, so the report keeps Other.
    case SqliteCode::Ok:
    case SqliteCode::Constraint:
    case SqliteCode::Other:
        break;
    }
    return report;
}

Connection::Connection(const QString& path, Access access, int busyTimeoutMs,
                       qint64 largestFileBytes)
    : m_name(QStringLiteral("korvanta-progress-%1").arg(connectionCount.fetchAndAddRelaxed(1))),
      m_access(access)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(uriOf(path, access));
    db.setConnectOptions(
        QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=%1").arg(busyTimeoutMs));
    m_open = db.open();
    if (!m_open) {
        m_error = db.lastError();
        return;
    }
    // Each learner's rows go with the learner; SQLite checks it only when told.
    run(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Each commit reaches the disk before it counts as written, whatever
    // SQLite was built to do in WAL mode: an answer survives a power cut too.
    if (canWrite())
        run(QStringLiteral("PRAGMA synchronous = FULL"));
    // Turns a byte limit into SQLite's page limit, rounding down so the file stays under it:
    // 10,000,000 bytes with 4096-byte pages gives 2441 pages. An unreadable or zero page size
    // leaves SQLite's limit alone.
    if (largestFileBytes > 0) {
        const std::optional<QVariant> pageSize = value(QStringLiteral("PRAGMA page_size"));
        const qint64 bytes = pageSize ? pageSize->toLongLong() : 0;
        if (bytes > 0)
            run(QStringLiteral("PRAGMA max_page_count = %1").arg(largestFileBytes / bytes));
    }
}

Connection::~Connection()
{
    {
        // The handle is scoped so that it is released before removeDatabase, which would otherwise
        // find the connection still in use.
        QSqlDatabase db = QSqlDatabase::database(m_name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
}

QSqlDatabase Connection::database() const
{
    // false: a closed connection is not opened again here.
    return QSqlDatabase::database(m_name, false);
}

bool Connection::run(const QString& statement, const QVariantList& values)
{
    QSqlQuery query(database());
    // A failed prepare skips exec. Either failure overwrites m_error, while success leaves the
    // previous error in place.
    bool ok = query.prepare(statement);
    if (ok) {
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok)
        m_error = query.lastError();
    return ok;
}

std::optional<QVariant> Connection::value(const QString& statement, const QVariantList& values)
{
    // Failure (none) stays apart from no row or no column (a null QVariant), so a caller can tell
    // a failed INSERT … RETURNING from an empty result.
    std::optional<std::vector<QVariantList>> found = rows(statement, values);
    if (!found)
        return std::nullopt;
    if (found->empty() || found->front().isEmpty())
        return QVariant();
    return found->front().front();
}

std::optional<std::vector<QVariantList>> Connection::rows(const QString& statement,
                                                          const QVariantList& values)
{
    QSqlQuery query(database());
    // Forward-only lets the driver step through rows without keeping earlier ones.
    query.setForwardOnly(true);
    bool ok = query.prepare(statement);
    if (ok) {
        for (const QVariant& v : values)
            query.addBindValue(v);
        ok = query.exec();
    }
    if (!ok) {
        m_error = query.lastError();
        return std::nullopt;
    }
    std::vector<QVariantList> result;
    // The column count is read once from the result's record; every row gets that many values.
    const int columns = query.record().count();
    while (query.next()) {
        QVariantList row;
        row.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row << query.value(c);
        result.push_back(std::move(row));
    }
    // A step that fails half-way (a damaged page) ends the loop as the last
    // row would; only the error tells them apart.
    if (query.lastError().type() != QSqlError::NoError) {
        m_error = query.lastError();
        return std::nullopt;
    }
    return result;
}

bool Connection::begin()
{
    // With the busy timeout set, a second writer waits here up to that timeout, then fails as
    // Busy.
    return run(QStringLiteral("BEGIN IMMEDIATE"));
}

bool Connection::commit()
{
    // A failed COMMIT is rolled back, so the connection is not left inside an open transaction.
    if (run(QStringLiteral("COMMIT")))
        return true;
    rollback();
    return false;
}

void Connection::rollback()
{
    // ROLLBACK's own outcome is ignored and the earlier error is restored, so error() still tells
    // why the transaction failed.
    const QSqlError kept = m_error;
    QSqlQuery query(database());
    query.exec(QStringLiteral("ROLLBACK"));
    m_error = kept;
}

} // namespace progress
