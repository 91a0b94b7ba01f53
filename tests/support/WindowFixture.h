#pragma once

// The main window as the window tests use it: the chosen language, a
// recording player, scripted draws, a driven mode clock (the modes' timers
// tick only when the test fires them), and an end of the program that only
// counts. Create one in a suite's init() and drop it in cleanup(), so every
// test starts from a freshly loaded window.

#include "app/MainWindow.h"
#include "app/MenuScreen.h"
#include "app/OptionsWindow.h"
#include "app/PracticeScreen.h"
#include "app/Startup.h"
#include "engine/BoxScheduler.h"
#include "modes/GroupsMode.h"
#include "modes/Modes.h"
#include "progress/ProgressStore.h"
#include "sound/SoundQueue.h"

#include "support/ModeButtons.h"
#include "support/RecorderPlayer.h"
#include "support/ScriptedRandom.h"
#include "support/WindowControls.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <vector>

class WindowFixture
{
public:
    // voiceSource stands in for the scripted voices, such as a real
    // generator with a fixed seed. The learners' store keeps its file in a
    // folder of the test's own, never in the user's data folder: the file
    // given, or none at first in a fresh folder. With a learner current in
    // that file the window starts in their choices, as a run of the program
    // does.
    explicit WindowFixture(Language language = Language::English, std::vector<double> draws = {0.5},
                           ModeClock clock = ModeClock::driven(),
                           engine::RandomSource* voiceSource = nullptr,
                           const QString& progressFile = QString(),
                           progress::ProgressStore::Limits limits = {})
        : random(std::move(draws)), modeClock(clock)
    {
        // Whatever looks for the user's data folder finds the test's.
        qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder.path()));
        store = std::make_unique<progress::ProgressStore>(
            progressFile.isEmpty() ? dataFolder.filePath(QStringLiteral("progress.sqlite"))
                                   : progressFile,
            limits);
        engine::Settings settings = Startup::startSettings(store.get());
        if (!store->currentLearner())
            settings.language = language;
        window = std::make_unique<MainWindow>(
            settings, player, random, voiceSource ? *voiceSource : voices, clock, store.get());
        window->setProgramEnd([this] { ++programEnds; });
        static_cast<MainWindowControls&>(m_controls) = window->controls();
        static_cast<MenuControls&>(m_controls) = window->menuScreen().controls();
        static_cast<PracticeControls&>(m_controls) = window->practiceScreen().controls();
        static_cast<OptionsControls&>(m_controls) = window->optionsWindow().controls();
    }

    // Shows the window and waits until it is active; false when it never is.
    bool show()
    {
        window->show();
        return QTest::qWaitForWindowActive(window.get());
    }

    const WindowControls& c() const { return m_controls; }
    const PracticeRun& s() const { return window->state(); }
    Language language() const { return window->settings().language; }
    // The mode of a class, as the table of modes made it.
    template <class M> const M& mode() const { return *window->modes().find<M>(); }
    // Whether the mode of that class is the one that runs.
    template <class M> bool runs() const
    {
        return window->modes().running() == window->modes().find<M>();
    }

    // Fires a mode timer (by its object name) as if its interval had run out,
    // and lets the sound it queued reach the player. False when the timer is
    // not armed, which a driven clock tells apart from one that fell due.
    bool fire(const char* timer) const
    {
        auto* armed = window->findChild<QTimer*>(QString::fromLatin1(timer));
        if (!armed || !armed->isActive())
            return false;
        QMetaObject::invokeMethod(armed, "timeout");
        return settle();
    }

    // Lets the sound timer tick, so that a queued recording reaches the
    // player; false when it is still queued after two seconds.
    bool settle() const
    {
        return QTest::qWaitFor([this] { return !window->sound().playTimer().isActive(); }, 2000);
    }
    // Groups played to the end: forty perfect groups climb from level 3 to
    // the congratulations of level 10, where NEXT leaves the run.
    void finishGroups() const
    {
        QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
        for (int g = 1; g <= 40; ++g) {
            c().answerBox->setText(mode<GroupsMode>().group());
            QTest::keyClick(c().answerBox, Qt::Key_Return);
            if (g < 40)
                QTest::mouseClick(c().nextButton, Qt::LeftButton);
        }
    }

    QString lastPlayed() const { return player.names.isEmpty() ? QString() : player.names.last(); }

    // The box that holds the item of a letter, or -1 when no item carries it.
    int boxOf(const QString& letter) const { return s().boxes.boxOf(letter.toStdString()); }

    RecorderPlayer player;
    ScriptedRandom random;
    // The voices' draws: the female voice unless a test scripts others.
    ScriptedRandom voices{{0.75}};
    // The modes' clock, which a test moves on when it is driven.
    ModeClock modeClock;
    QTemporaryDir dataFolder;
    std::unique_ptr<progress::ProgressStore> store;
    std::unique_ptr<MainWindow> window;
    int programEnds = 0;

private:
    WindowControls m_controls;
};
