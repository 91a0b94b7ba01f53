#include "progress/Schema.h"

#include "progress/Database.h"
#include "progress/Summaries.h"

#include <QStringList>

namespace progress
{

// Times are integers of ms since the epoch (UTC); items and what was given
// are short texts ("B"), which SQLite keeps in as little room as a small
// integer; modes are numbers through the mode table, so that no answer row
// repeats a word. Every row of a learner goes with the learner.
bool createFirstVersion(Connection& db)
{
    const QStringList statements{
        QStringLiteral("CREATE TABLE learner ("
                       " id INTEGER PRIMARY KEY,"
                       " name TEXT NOT NULL,"
                       " folded_name TEXT NOT NULL UNIQUE," // case-folded, for uniqueness
                       " created_at INTEGER NOT NULL)"),
        // The current learner, and whatever else the file keeps for itself.
        QStringLiteral("CREATE TABLE meta ("
                       " key TEXT PRIMARY KEY,"
                       " value) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE setting ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " key TEXT NOT NULL,"
                       " value TEXT NOT NULL,"
                       " PRIMARY KEY (learner, key)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE item ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " item TEXT NOT NULL,"
                       " box INTEGER NOT NULL,"
                       " answered_at INTEGER,"
                       " right_at INTEGER,"
                       " PRIMARY KEY (learner, item)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE confusion ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " heard TEXT NOT NULL,"
                       " given TEXT NOT NULL,"
                       " times INTEGER NOT NULL,"
                       " PRIMARY KEY (learner, heard, given)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE reading ("
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " letter TEXT NOT NULL,"
                       " right_count INTEGER NOT NULL,"
                       " wrong_count INTEGER NOT NULL,"
                       " PRIMARY KEY (learner, letter)) WITHOUT ROWID"),
        QStringLiteral("CREATE TABLE mode ("
                       " id INTEGER PRIMARY KEY,"
                       " key TEXT NOT NULL UNIQUE)"),
        QStringLiteral("CREATE TABLE answer ("
                       " id INTEGER PRIMARY KEY,"
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " at INTEGER NOT NULL,"
                       " mode INTEGER NOT NULL REFERENCES mode(id),"
                       " asked TEXT NOT NULL,"
                       " given TEXT NOT NULL,"      // empty for a verdict without an answer
                       " correct INTEGER NOT NULL," // 1 right, 0 wrong
                       " voice INTEGER NOT NULL,"   // 0 none, 1 male, 2 female
                       " response_ms INTEGER)"),    // NULL when no recording played
        QStringLiteral("CREATE INDEX answer_by_learner_time ON answer (learner, at)"),
        QStringLiteral("CREATE TABLE series ("
                       " id INTEGER PRIMARY KEY,"
                       " learner INTEGER NOT NULL REFERENCES learner(id) ON DELETE CASCADE,"
                       " at INTEGER NOT NULL,"
                       " mode INTEGER NOT NULL REFERENCES mode(id),"
                       " grade TEXT NOT NULL)"),
        QStringLiteral("CREATE INDEX series_by_learner_time ON series (learner, at)"),
    };
    for (const QString& statement : statements)
        if (!db.run(statement))
            return false;
    return true;
}

bool addSummaries(Connection& db)
{
    return createSummaryTables(db) && rebuildSummaries(db);
}

int versionOf(Connection& db)
{
    const std::optional<QVariant> version = db.value(QStringLiteral("PRAGMA user_version"));
    return version ? version->toInt() : -1;
}

SetUp setUp(Connection& db)
{
    // Reads first: a file at the current version, the usual case, needs no
    // write lock, and a newer or foreign one is never written to.
    const auto readFailure = [&db] {
        return codeOf(db.error()) == SqliteCode::Damaged ? SetUp::NotOurs : SetUp::Failed;
    };
    const int seen = versionOf(db);
    if (seen < 0)
        return readFailure();
    if (seen > kSchemaVersion)
        return SetUp::Newer;
    const std::optional<QVariant> application = db.value(QStringLiteral("PRAGMA application_id"));
    const std::optional<QVariant> tables =
        db.value(QStringLiteral("SELECT count(*) FROM sqlite_schema"));
    if (!application || !tables)
        return readFailure();
    const bool ours = application->toInt() == kApplicationId;
    if (seen == kSchemaVersion)
        return ours ? SetUp::Current : SetUp::NotOurs;
    const bool empty = seen == 0 && application->toInt() == 0 && tables->toInt() == 0;
    if (!ours && !empty)
        return SetUp::NotOurs;

    // The journal is set before the first write: WAL lets the writer thread
    // and the window's reads, and a second copy of the program, go on
    // together.
    if (!db.value(QStringLiteral("PRAGMA journal_mode = WAL")))
        return readFailure();
    if (!db.begin())
        return SetUp::Failed;
    // Read again under the lock: another copy may have set the file up
    // meanwhile.
    const int version = versionOf(db);
    if (version < 0) {
        db.rollback();
        return readFailure();
    }
    if (version > kSchemaVersion) {
        db.rollback();
        return SetUp::Newer;
    }
    for (const Migration& migration : kMigrations) {
        if (migration.version <= version)
            continue;
        if (!migration.apply(db) ||
            !db.run(QStringLiteral("PRAGMA user_version = %1").arg(migration.version))) {
            db.rollback();
            return SetUp::Failed;
        }
    }
    if (!db.run(QStringLiteral("PRAGMA application_id = %1").arg(kApplicationId)) || !db.commit())
        return SetUp::Failed;
    return SetUp::Current;
}

} // namespace progress
