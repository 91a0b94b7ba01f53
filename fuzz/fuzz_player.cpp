// libFuzzer target: any bytes, as the recording Files/F.wav, through the
// player's own open, header check, decode and write path into ALSA's null
// device. The desktop bell is kept out, so every input reaches the device or
// is refused before it.

#include "sound/AlsaPlayer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace
{

struct Stage {
    Stage()
    {
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Files"));
        root.mkpath(QStringLiteral("empty"));
        const QByteArray empty = QFile::encodeName(root.filePath(QStringLiteral("empty")));
        qputenv("XDG_DATA_HOME", empty);
        qputenv("XDG_DATA_DIRS", empty);
    }

    QTemporaryDir dir;
    QString file = dir.filePath(QStringLiteral("Files/F.wav"));
    // The null device takes every frame at once; the play need not last as
    // long as the sound would.
    AlsaPlayer player{QStringLiteral("null"), QDir(dir.path()), AlsaPlayer::Pace::Device};
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Stage stage;
    QFile out(stage.file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    out.close();
    stage.player.play({QStringLiteral("F"), Voice::Female});
    return 0;
}
