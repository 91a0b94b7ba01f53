#pragma once

// One SQLite connection through Qt SQL, with the settings every connection of
// the store shares, and the few ways the store runs statements. A connection
// belongs to the thread that made it.

#include "progress/Records.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <optional>
#include <vector>

namespace progress
{

// SQLite's primary result codes the store tells apart.
enum class SqliteCode {
    Ok,
    Busy,       // SQLITE_BUSY, SQLITE_LOCKED
    ReadOnly,   // SQLITE_READONLY, SQLITE_PERM, SQLITE_CANTOPEN
    Full,       // SQLITE_FULL
    Damaged,    // SQLITE_CORRUPT, SQLITE_NOTADB
    Constraint, // SQLITE_CONSTRAINT
    Other,
};

SqliteCode codeOf(const QSqlError& error);
// The failure as the reason and words of a notice.
FaultReport notSaved(const QSqlError& error);

class Connection
{
public:
    enum class Access {
        ReadWrite,       // the file must exist
        ReadWriteCreate, // made when missing
        ReadOnly,
        Immutable, // read-only where not even SQLite's shared memory file can be made
    };

    // Opens the file; error() tells why when isOpen() is false. Largest file:
    // 0 leaves SQLite's own limit.
    Connection(const QString& path, Access access, int busyTimeoutMs, qint64 largestFileBytes = 0);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    bool isOpen() const { return m_open; }
    Access access() const { return m_access; }
    bool canWrite() const
    {
        return m_access == Access::ReadWrite || m_access == Access::ReadWriteCreate;
    }
    QSqlDatabase database() const;
    QSqlError error() const { return m_error; }

    // One statement with its values bound in order; false keeps its error.
    bool run(const QString& statement, const QVariantList& values = {});
    // The first column of the first row, or none (and the error kept).
    std::optional<QVariant> value(const QString& statement, const QVariantList& values = {});
    // Every row, each as its columns in order; none on failure.
    std::optional<std::vector<QVariantList>> rows(const QString& statement,
                                                  const QVariantList& values = {});

    // A write transaction that takes the write lock at once, so that two
    // copies of the program wait for each other at its start and never
    // deadlock half-way.
    bool begin();
    bool commit();
    void rollback();

private:
    QString m_name;
    Access m_access;
    bool m_open = false;
    QSqlError m_error;
};

} // namespace progress
