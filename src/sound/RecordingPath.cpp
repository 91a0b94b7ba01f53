#include "sound/RecordingPath.h"

#include <QFileInfo>
#include <QStringList>

#include <array>

namespace
{

const QString kFolder = QStringLiteral("Files");

// The name comes from whatever the learner typed, so it may be any character.
// Anything that could name another folder, or that no file name should hold,
// makes it a recording that does not exist.
bool isSafeName(const QString& name)
{
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

// The entry of folder named name whatever its case, an exact match first, of
// the kind that filter names and for which isWanted holds. Empty when there is
// none. No name filters here: a typed "*" or "?" must stay a plain character.
// QString's case-insensitive comparison folds the full Unicode range, so a
// typed "é" finds "É.wav" as "a" finds "A.wav".
template <typename IsWanted>
QString findEntry(const QDir& folder, const QString& name, QDir::Filters filter, IsWanted isWanted)
{
    const QFileInfo exact(folder.filePath(name));
    if (isWanted(exact))
        return exact.filePath();
    const QStringList entries = folder.entryList(filter | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 &&
            isWanted(QFileInfo(folder.filePath(entry))))
            return folder.filePath(entry);
    }
    return {};
}

// A regular file, or a link to one: a FIFO or a device is never a recording.
QString findRecording(const QDir& folder, const QString& name)
{
    return findEntry(folder, name, QDir::Files, [](const QFileInfo& f) { return f.isFile(); });
}

QString findVoiceFolder(const QDir& files, Voice voice)
{
    return findEntry(files, voiceFolderName(voice), QDir::Dirs,
                     [](const QFileInfo& f) { return f.isDir(); });
}

} // namespace

QString recordingPath(const QString& fileName)
{
    return kFolder + u'\\' + fileName;
}

QString letterRecordingPath(const QString& letter)
{
    return recordingPath(letter + QStringLiteral(".wav"));
}

QString resolveRecording(const QString& path, Voice voice, const RecordingFolders& folders)
{
    const QString prefix = kFolder + u'\\';
    if (!path.startsWith(prefix, Qt::CaseInsensitive))
        return {};
    const QString name = path.mid(prefix.size());
    if (!isSafeName(name))
        return {};

    const std::array places{folders.workDir.filePath(kFolder), folders.installed};
    for (const QString& place : places) {
        if (place.isEmpty() || !QFileInfo(place).isDir())
            continue;
        const QDir files(place);
        const QString voiceFolder = findVoiceFolder(files, voice);
        if (!voiceFolder.isEmpty()) {
            const QString found = findRecording(QDir(voiceFolder), name);
            if (!found.isEmpty())
                return found;
        }
        const QString found = findRecording(files, name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}
