// The cost of "My letters": the memory of the menu while the window has never
// been opened, before and after a run of answers that fills the confusions;
// the time of one counted confusion; the time from asking for the window to
// the end of its first paint, the first opening (which builds it) and later
// ones; and the memory the window takes once built. The whole main window
// runs, with a player that plays nothing. It prints figures and judges none.
//   korvanta_bench_myletters [openings]

#include "BenchSupport.h"

#include "app/MainWindow.h"
#include "app/MenuScreen.h"
#include "app/MyLettersWindow.h"
#include "app/PracticeScreen.h"
#include "engine/Confusions.h"
#include "engine/RandomSource.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "sound/SoundQueue.h"
#include "ui/GraphicalButton.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

class SilentPlayer : public SoundPlayer
{
public:
    PlayOutcome play(const Recording&) override { return PlayOutcome::Played; }
};

// The heap in use and the resident memory of the process, in kB.
struct Memory {
    double heap = 0;
    double resident = 0;
};

Memory memoryNow()
{
    Memory m;
    m.heap = static_cast<double>(mallinfo2().uordblks) / 1024;
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (statm.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> pages = statm.readAll().split(' ');
        if (pages.size() > 1)
            m.resident = pages[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
    }
    return m;
}

void printMemory(const char* what, const Memory& m)
{
    std::printf("%-58s heap %8.1f kB   resident %8.1f kB\n", what, m.heap, m.resident);
}

// Runs the event loop until the sound queue is idle and nothing is pending.
void settle(const MainWindow& window)
{
    for (int i = 0; i < 100; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!window.sound().playTimer().isActive())
            break;
    }
    QCoreApplication::processEvents();
}

// Notes when the window has been painted: the dialog paints first, and its
// tiles and labels in the same pass, before the event loop goes on.
class PaintWatch : public QObject
{
public:
    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

double openUntilPainted(MainWindow& window, PaintWatch& watch)
{
    watch.painted = false;
    const auto asked = Clock::now();
    window.openMyLetters();
    if (MyLettersWindow* letters = window.myLettersWindow()) {
        letters->removeEventFilter(&watch);
        letters->installEventFilter(&watch);
    }
    QElapsedTimer limit;
    limit.start();
    while (!watch.painted && limit.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return milliseconds(Clock::now() - asked);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int openings = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;

    SilentPlayer player;
    engine::TimeOfDayRandom random;
    engine::TimeOfDayRandom voices;
    engine::Settings settings;
    settings.language = Language::Czech;
    MainWindow window(settings, player, random, voices);
    window.show();
    settle(window);
    const MenuControls& c = window.menuScreen().controls();

    std::printf("My letters, on the %s platform; %d openings after the first\n\n",
                qPrintable(QGuiApplication::platformName()), openings);
    malloc_trim(0);
    const Memory menu = memoryNow();
    printMemory("menu, at start", menu);

    // Series of Listening on letters and digits, every third answer wrong,
    // then back to the menu: the confusions fill, the window stays unmade.
    // The first series bring the practice screen's own cost, and the next
    // ones fill the caches of the glyphs shown in the slots; what the last
    // ones add is what answers cost while the window is never opened.
    c.numbersBox->setChecked(true);
    auto startListening = [&] {
        for (QAbstractButton* button : c.modeButtons)
            if (button->objectName() == QLatin1String("listeningButton"))
                button->click();
        settle(window);
    };
    startListening();
    const ListeningMode* listening = window.modes().find<ListeningMode>();
    auto answer = [&](int answers) {
        for (int i = 0; i < answers; ++i) {
            QString typed = listening->askedLetter();
            if (i % 3 == 2)
                typed = typed == QLatin1String("Q") ? QStringLiteral("W") : QStringLiteral("Q");
            QChar key = typed.front();
            window.modes().answerKey(key, KeySource::ExitButton);
            settle(window);
            if (window.practiceScreen()
                    .controls()
                    .nextButton->isVisible()) { // the check screen after eleven
                window.modes().next();
                settle(window);
            }
        }
        window.onExitClicked();
        settle(window);
        malloc_trim(0);
        return memoryNow();
    };
    const Memory answered = answer(33);
    printMemory("menu, after 33 answers, My letters never opened", answered);
    startListening();
    const Memory warmed = answer(330);
    printMemory("menu, after 330 answers more (the slots' glyphs cached)", warmed);
    startListening();
    const Memory answeredMore = answer(330);
    printMemory("menu, after 330 answers more, still never opened", answeredMore);
    std::printf("%-58s heap %+8.1f kB   resident %+8.1f kB\n", "  growth over the last 330 answers",
                answeredMore.heap - warmed.heap, answeredMore.resident - warmed.resident);
    std::printf("%-58s %s\n", "  My letters window made", window.myLettersWindow() ? "yes" : "no");
    std::printf("%-58s %zu bytes, fixed\n", "  the confusions' tables", sizeof(engine::Confusions));

    // One counted confusion, as the key path does it.
    {
        engine::Confusions confusions;
        constexpr int kCounts = 1000000;
        const auto start = Clock::now();
        for (int i = 0; i < kCounts; ++i)
            confusions.countAnswer(U'A' + char32_t(i % 26), U'0' + char32_t(i % 10));
        const double ns = milliseconds(Clock::now() - start) * 1e6 / kCounts;
        std::printf("%-58s %8.1f ns (%d misses)\n", "one confusion counted", ns,
                    confusions.misses(U'A'));
    }
    std::printf("\n");

    PaintWatch watch;
    const double first = openUntilPainted(window, watch);
    std::printf("%-58s %8.2f ms (target: below 50 ms)\n",
                "first opening, window built, to its first paint", first);
    std::vector<double> later;
    for (int i = 0; i < openings; ++i) {
        window.myLettersWindow()->reject();
        settle(window);
        later.push_back(openUntilPainted(window, watch));
    }
    report("later openings", later);
    window.myLettersWindow()->reject();
    settle(window);
    malloc_trim(0);
    const Memory opened = memoryNow();
    printMemory("menu, after the window was opened and closed", opened);
    std::printf("%-58s heap %+8.1f kB   resident %+8.1f kB\n", "  the window's own cost",
                opened.heap - answeredMore.heap, opened.resident - answeredMore.resident);
    return 0;
}
