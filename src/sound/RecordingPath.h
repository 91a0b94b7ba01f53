#pragma once

#include <QDir>
#include <QString>

#include <utility>

// The program's path of a recording: "Files\" followed by the file name, such
// as "Files\A.wav", relative to the working directory.
QString RecordingPath(const QString& fileName);
// The recording of one letter or digit, in the case given: "Files\a.wav".
QString LetterRecordingPath(const QString& letter);

// Where the recordings are looked up. The folder Files under the working
// directory comes first, as it always has; where the working directory has no
// such folder (a program started from the desktop menu starts in the home
// folder), the recordings installed with the program are used instead.
struct RecordingFolders {
    // Not explicit: a working directory alone names the recordings as before.
    RecordingFolders(QDir work = QDir(), QString installedFolder = QString())
        : workDir(std::move(work)), installed(std::move(installedFolder))
    {
    }

    QDir workDir;      // holds the folder Files; the default is the working directory
    QString installed; // the installed recordings; empty for none
};

// The folder that the recordings are taken from: Files under workDir when that
// folder exists, the installed one otherwise (empty when there is none).
QString RecordingFolder(const RecordingFolders& folders);

// Maps the program's path of a recording, "Files\" followed by a file name, to
// the file in the folder that RecordingFolder() names. The name is matched
// whatever its case, an exact match first. Returns an empty string when the
// path does not have that form, when the name could reach outside the folder
// (a separator, "..", NUL or any control character) or when no such file
// exists.
QString ResolveRecording(const QString& path, const RecordingFolders& folders);
