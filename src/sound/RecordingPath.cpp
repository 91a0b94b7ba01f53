#include "sound/RecordingPath.h"

#include <QFileInfo>
#include <QStringList>

namespace
{

const QString kFolder = QStringLiteral("Files");

// The name comes from whatever the learner typed, so it may be any character.
// Anything that could name another folder, or that no file name should hold,
// makes it a recording that does not exist.
bool IsSafeName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

} // namespace

QString RecordingPath(const QString& fileName)
{
    return kFolder + u'\\' + fileName;
}

QString LetterRecordingPath(const QString& letter)
{
    return RecordingPath(letter + QStringLiteral(".wav"));
}

QString RecordingFolder(const RecordingFolders& folders)
{
    const QString inWorkDir = folders.workDir.filePath(kFolder);
    if (QFileInfo(inWorkDir).isDir())
        return inWorkDir;
    return folders.installed;
}

QString ResolveRecording(const QString& path, const RecordingFolders& folders)
{
    const QString prefix = kFolder + u'\\';
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString name = path.mid(prefix.size());
    if (!IsSafeName(name))
        return {};

    const QString folderPath = RecordingFolder(folders);
    if (folderPath.isEmpty())
        return {};
    const QDir folder(folderPath);
    const QFileInfo exact(folder.filePath(name));
    if (exact.isFile())
        return exact.filePath();

    // No name filters here: a typed "*" or "?" must stay a plain character.
    // QString's case-insensitive comparison folds the full Unicode range, so a
    // typed "é" finds "É.wav" as "a" finds "A.wav".
    const QStringList entries = folder.entryList(QDir::Files, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return folder.filePath(entry);
    }
    return {};
}
