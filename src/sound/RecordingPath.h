#pragma once

#include "sound/Recording.h"

#include <QDir>
#include <QString>

#include <utility>

// Where the recordings are looked up: the folder Files under the working
// directory, then the recordings installed with the program (a program
// started from the desktop menu starts in the home folder, which has none).
struct RecordingFolders {
    // Not explicit: a working directory alone is enough where nothing is
    // installed, as in the tests and the benchmarks.
    RecordingFolders(QDir work = QDir(), QString installedFolder = QString())
        : workDir(std::move(work)), installed(std::move(installedFolder))
    {
    }

    QDir workDir;      // holds the folder Files; the default is the working directory
    QString installed; // the installed Files folder; empty for none
};

// The file to play for a recording. Its file name is the recording's name
// followed by ".wav", and each recording is looked up on its own; the first
// regular file found wins:
//   1. Files/<voice>/<name>.wav under the working directory,
//   2. Files/<name>.wav under the working directory,
//   3. and 4. the same two in the installed folder.
// So a folder Files that lacks a letter, or holds one voice only, falls back
// letter by letter. The file name and the voice's folder are matched whatever
// their case, an exact match first. Returns an empty string when the name
// could reach outside the folder (a separator, "..", NUL or any control
// character), when it is empty, or when no such file exists.
QString resolveRecording(const Recording& recording, const RecordingFolders& folders);
