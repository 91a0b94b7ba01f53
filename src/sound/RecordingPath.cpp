#include "sound/RecordingPath.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <sys/stat.h>

#include <array>
#include <chrono>
#include <ctime>
#include <deque>
#include <mutex>
#include <optional>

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

// What tells one state of a folder from another: a folder put in its place
// is another inode, and adding, removing or renaming an entry changes the
// modification time; the change time moves with any change at all, even one
// that sets the modification time back.
struct FolderState {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FolderState& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) {
            return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
        };
        return device == other.device && inode == other.inode && same(modified, other.modified) &&
               same(changed, other.changed);
    }
};

// The state of a folder (a link to one is followed); empty when it is none.
std::optional<FolderState> folderState(const QString& folder)
{
    struct stat status {
    };
    if (::stat(QFile::encodeName(folder).constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return std::nullopt;
    return FolderState{status.st_dev, status.st_ino, status.st_mtim, status.st_ctim};
}

// The entries of the few folders looked in lately, each kept until the folder
// changes, so that a play lists no folder that has not changed since the
// last. A file system stamps a change with its own coarse clock (two seconds
// on FAT), so a second change may keep the stamp of the first: a listing made
// within that time of the folder's last change is not kept.
class Listings
{
public:
    // The names in the folder, hidden ones aside, sorted by name.
    QStringList entries(const QString& folder, const FolderState& state)
    {
        const std::lock_guard lock(m_mutex);
        for (const Kept& kept : m_kept)
            if (kept.folder == folder && kept.state == state)
                return kept.entries;

        const auto listedAt = std::chrono::system_clock::now();
        QStringList entries =
            QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
        const auto modified = std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::seconds(state.modified.tv_sec) +
                std::chrono::nanoseconds(state.modified.tv_nsec)));
        if (listedAt - modified > kSettled) {
            std::erase_if(m_kept, [&](const Kept& kept) { return kept.folder == folder; });
            if (m_kept.size() == kFolders)
                m_kept.pop_back();
            m_kept.push_front({folder, state, entries});
        }
        return entries;
    }

private:
    static constexpr std::size_t kFolders = 8; // Files and its voices, here and installed
    static constexpr auto kSettled = std::chrono::seconds(3);

    struct Kept {
        QString folder;
        FolderState state;
        QStringList entries;
    };
    std::mutex m_mutex; // the device thread looks up too
    std::deque<Kept> m_kept;
};

Listings& listings()
{
    static Listings kept;
    return kept;
}

// The entry of folder named name whatever its case, an exact match first, for
// which isWanted holds. Empty when there is none. No name filters here: a
// typed "*" or "?" must stay a plain character. QString's case-insensitive
// comparison folds the full Unicode range, so a typed "é" finds "É.wav" as
// "a" finds "A.wav".
template <typename IsWanted>
QString findEntry(const QDir& folder, const QString& name, IsWanted isWanted)
{
    const QFileInfo exact(folder.filePath(name));
    if (isWanted(exact))
        return exact.filePath();
    const QString path = folder.path();
    const std::optional<FolderState> state = folderState(path);
    if (!state)
        return {};
    for (const QString& entry : listings().entries(path, *state)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0 &&
            isWanted(QFileInfo(folder.filePath(entry))))
            return folder.filePath(entry);
    }
    return {};
}

// A regular file, or a link to one: a FIFO or a device is never a recording.
QString findRecording(const QDir& folder, const QString& name)
{
    return findEntry(folder, name, [](const QFileInfo& f) { return f.isFile(); });
}

QString findVoiceFolder(const QDir& files, Voice voice)
{
    return findEntry(files, voiceFolderName(voice), [](const QFileInfo& f) { return f.isDir(); });
}

} // namespace

QString resolveRecording(const Recording& recording, const RecordingFolders& folders)
{
    if (!isSafeName(recording.name))
        return {};
    const QString name = recording.name + QStringLiteral(".wav");
    const Voice voice = recording.voice;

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
