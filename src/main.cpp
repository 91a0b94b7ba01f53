#include "engine/RandomSource.h"
#include "shell/MainWindow.h"
#include "shell/Startup.h"
#include "sound/AlsaPlayer.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace
{

// Qt aborts with a long trace when it finds no display; say it in one line.
bool haveDisplay()
{
    const auto set = [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!haveDisplay()) {
        std::fprintf(stderr, "korvanta: no display found (neither DISPLAY nor WAYLAND_DISPLAY is "
                             "set); start it inside an X11 or Wayland session\n");
        return 1;
    }
    QApplication app(argc, argv);
    AlsaPlayer player;
    engine::TimeOfDayRandom random;
    Startup startup(
        [&](Holder& holder) { return std::make_unique<MainWindow>(holder, player, random); });
    startup.start();
    return app.exec();
}
