#pragma once

#include "sound/Voice.h"

#include <QDir>
#include <QString>

#include <utility>

// The program's path of a recording: "Files\" followed by the file name, such
// as "Files\A.wav", relative to the working directory.
QString recordingPath(const QString& fileName);
// The recording of one letter or digit, in the case given: "Files\a.wav".
QString letterRecordingPath(const QString& letter);

// Where the recordings are looked up: the folder Files under the working
// directory, then the recordings installed with the program (a program
// started from the desktop menu starts in the home folder, which has none).
struct RecordingFolders {
    // Not explicit: a working directory alone names the recordings as before.
    RecordingFolders(QDir work = QDir(), QString installedFolder = QString())
        : workDir(std::move(work)), installed(std::move(installedFolder))
    {
    }

    QDir workDir;      // holds the folder Files; the default is the working directory
    QString installed; // the installed Files folder; empty for none
};

// Maps the program's path of a recording, "Files\" followed by a file name,
// and a voice to the file to play. Each letter is looked up on its own, and
// the first regular file found wins:
//   1. Files/<voice>/name under the working directory,
//   2. Files/name under the working directory,
//   3. and 4. the same two in the installed folder.
// So a folder Files that lacks a letter, or holds one voice only, falls back
// letter by letter. The name and the voice's folder are matched whatever
// their case, an exact match first. Returns an empty string when the path does
// not have that form, when the name could reach outside the folder (a
// separator, "..", NUL or any control character) or when no such file exists.
QString resolveRecording(const QString& path, Voice voice, const RecordingFolders& folders);
