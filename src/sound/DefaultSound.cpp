#include "sound/DefaultSound.h"

#include <QFileInfo>
#include <QStandardPaths>

QString findDefaultSound()
{
    // A folder earlier in the list overrides a later one, whatever kind of
    // file each holds; within a folder the sound naming's order applies.
    const QStringList dataDirs =
        QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& dir : dataDirs) {
        for (const char* name : {"bell.oga", "bell.ogg", "bell.wav"}) {
            const QFileInfo bell(dir + QStringLiteral("/sounds/freedesktop/stereo/") +
                                 QLatin1String(name));
            if (bell.isFile())
                return bell.filePath();
        }
    }
    return {};
}
