#pragma once

// A look at the learners' file before SQLite opens it, and the moving aside
// of one that cannot be read. The look reads the 100-byte header only, so it
// costs the same for any size of file.

#include <QDateTime>
#include <QString>

namespace progress
{

struct FileLook {
    enum class Kind {
        Missing,
        Empty,   // no bytes: SQLite takes it for an empty database
        Sqlite,  // a header SQLite will read; `version` is its user_version
        Damaged, // not an SQLite file, or one cut within a page
    };
    Kind kind = Kind::Missing;
    int version = 0;
};

FileLook lookAt(const QString& path);

// Renames the file, and its -wal and -shm beside it, to a dated name in the
// same folder ("progress.sqlite" becomes
// "progress-unreadable-2024-05-01-143000.sqlite"), so that nothing is ever
// deleted and a fresh file can take its place. Returns the new name of the
// file, or an empty string when it could not be moved.
QString moveAside(const QString& path, const QDateTime& now);

} // namespace progress
