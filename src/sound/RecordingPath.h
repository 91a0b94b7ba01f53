#pragma once

#include <QDir>
#include <QString>

// The program's path of a recording: "Files\" followed by the file name, such
// as "Files\A.wav", relative to the working directory.
QString RecordingPath(const QString& fileName);
// The recording of one letter or digit, in the case given: "Files\a.wav".
QString LetterRecordingPath(const QString& letter);

// Maps the program's path of a recording, "Files\" followed by a file name, to
// the file in the folder Files under workDir. The name is matched whatever its
// case, an exact match first. Returns an empty string when the path does not
// have that form, when the name could reach outside Files (a separator, "..",
// NUL or any control character) or when no such file exists.
QString ResolveRecording(const QString& path, const QDir& workDir);
