#include "app/MainWindow.h"
#include "app/Startup.h"
#include "engine/RandomSource.h"
#include "progress/ProgressStore.h"
#include "sound/AlsaPlayer.h"

#include <QApplication>
#include <QDir>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace
{

constexpr char kNoDisplay[] = "korvanta: no display found; start it inside an X11 or Wayland "
                              "session (DISPLAY or WAYLAND_DISPLAY)\n";

bool haveDisplay()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

// While the application connects to the display, Qt reports a display it
// cannot reach with several lines and an abort; say it in one line instead.
void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::_Exit(1);
    }
    if (context.category && QByteArrayView(context.category).startsWith("qt.qpa"))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

} // namespace

int main(int argc, char** argv)
{
    // A pipe whose reader has gone (a sound plugin's, a browser's) fails the
    // write instead of ending the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (!haveDisplay()) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }
    const QtMessageHandler standard = qInstallMessageHandler(startupMessages);
    QApplication app(argc, argv);
    qInstallMessageHandler(standard);
    // The desktop matches the windows to the launcher and its icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(KORVANTA_APP_ID));
    // The learners' file lives in the data folder of this name:
    // ~/.local/share/korvanta, or under $XDG_DATA_HOME.
    QCoreApplication::setApplicationName(QStringLiteral("korvanta"));

    // Started from the desktop menu, the working directory is the home folder,
    // which has no recordings; the installed ones stand in there.
    const QString installed =
        QDir::cleanPath(QDir(QCoreApplication::applicationDirPath())
                            .filePath(QStringLiteral(KORVANTA_INSTALLED_RECORDINGS)));
    AlsaPlayer player(QStringLiteral("default"), RecordingFolders(QDir(), installed));
    engine::TimeOfDayRandom random;
    // The voices draw from a generator of their own, seeded apart.
    engine::TimeOfDayRandom voices(engine::TimeOfDayRandom::secondsSinceMidnight,
                                   0x566F69636573); // "Voices"
    // Read only when its file is there; nothing is created until a learner
    // is. It outlives the windows, and ends before the application does, its
    // pending writes written and its threads joined.
    progress::ProgressStore store(progress::ProgressStore::defaultFilePath());
    Startup startup(
        [&](const engine::Settings& settings) {
            return std::make_unique<MainWindow>(settings, player, random, voices, ModeClock(),
                                                &store);
        },
        &store);
    startup.start();
    return app.exec();
}
