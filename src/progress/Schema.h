#pragma once

// The layout of the learners' file, by version. PRAGMA user_version holds the
// version; each version after the first is reached from the one before by a
// migration of its own, run in order, so that a file of any older version
// comes up to date.

#include <array>
#include <cstdint>

namespace progress
{

class Connection;

// Written into the file's header (PRAGMA application_id), so that another
// program's database at the same place is never taken for ours.
inline constexpr std::int32_t kApplicationId = 0x4b52564e; // "KRVN"

// A step from the version before `version` to `version`, inside the caller's
// transaction.
struct Migration {
    int version;
    bool (*apply)(Connection&);
};

bool createFirstVersion(Connection& db);
// The summaries per day and per item that the Progress page and the report
// read, counted from the answers and series already in the file.
bool addSummaries(Connection& db);

inline constexpr std::array kMigrations{
    Migration{1, &createFirstVersion},
    Migration{2, &addSummaries},
};

inline constexpr int kSchemaVersion = kMigrations.back().version;

enum class SetUp {
    Current, // the file is at the current version, or was brought to it
    Newer,   // a newer version's file: nothing was changed
    NotOurs, // another program's database, or a file too damaged to read
    Failed,  // a read or write failed; the connection's error tells why
};

// Brings the file to the current version: an empty file (version 0, no
// tables) gets the whole layout, an older one its migrations, all in one
// transaction. Another copy of the program doing the same at the same moment
// waits, then finds the work done.
SetUp setUp(Connection& db);

// The version a file reports, or -1 when it cannot be read.
int versionOf(Connection& db);

} // namespace progress
