#pragma once

// mainWindow: the window the learner works in. It builds its layout, keeps
// the learner's choices and the practice of the run, and wires its rooms
// together: the menu and the practice screen lying one over the other, the
// Options, My letters and Learner windows, the key routing and the zoom. It
// handles the navigation between its two screens and the end of the program.
// With a learner chosen it keeps their choices and their practice in the
// learners' store.

#include "app/LearnerLog.h"
#include "app/SkinPictures.h"
#include "engine/Settings.h"
#include "modes/ModeClock.h"
#include "modes/PracticeRun.h"
#include "progress/Records.h"
#include "ui/MainWindowControls.h"
#include "ui/Texts.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class KeyRouter;
class LearnerWindow;
class MenuScreen;
class Modes;
class MyLettersWindow;
class OptionsWindow;
class PracticeScreen;
class QShortcut;
class SoundPlayer;
class SoundQueue;
class WindowZoom;
namespace engine
{
class RandomSource;
}
namespace progress
{
class ProgressStore;
}

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load: skin pictures, start values and the
    // texts of the language the choices give.
    // The player and the random sources (of the letters, and of the voices
    // they are heard in) must outlive the window. The clock paces the modes'
    // timers; tests speed it up or drive it. The learners' store, when there
    // is one, must outlive the window too; the run starts as its current
    // learner, whose choices the settings given must be. Without a store
    // nobody can be chosen and nothing is kept.
    MainWindow(const engine::Settings& settings, SoundPlayer& player, engine::RandomSource& random,
               engine::RandomSource& voices, ModeClock clock = ModeClock(),
               progress::ProgressStore* store = nullptr, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The learner's choices as they stand.
    const engine::Settings& settings() const { return m_settings; }
    const PracticeRun& state() const { return m_run; }
    const SoundQueue& sound() const { return *m_sound; }
    Modes& modes() const { return *m_modes; }
    // The zoom and full screen, with their keys.
    WindowZoom& windowZoom() const { return *m_zoom; }
    // The skin pictures the window's controls show, in their versions for
    // its pixels and zoom.
    const SkinPictures& skinPictures() const { return m_skins; }

    // The window's rooms, and its own controls, for the tests that look at
    // them.
    const MainWindowControls& controls() const { return m_controls; }
    const MenuScreen& menuScreen() const { return *m_menu; }
    const PracticeScreen& practiceScreen() const { return *m_practice; }
    OptionsWindow& optionsWindow() const { return *m_options; }
    // Null until the window first opens.
    MyLettersWindow* myLettersWindow() const { return m_myLetters; }
    LearnerWindow* learnerWindow() const { return m_learnerWindow; }
    // The learner whose practice is kept; none: practise without saving.
    std::optional<progress::LearnerId> learner() const { return m_log.learner(); }

    // What ends the program; tests replace it to observe the end.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // Runs once, at the window's first activation (it closes the splash).
    void setFirstActivation(std::function<void()> first) { m_firstActivation = std::move(first); }

    // Sets the standing texts of every room for the interface language.
    void applyLanguage();

    // The Exit button: back to the menu, or the end of the program from the menu.
    void onExitClicked();

    // The menu's My letters button, or F2: the window, built the first time.
    void openMyLetters();
    // The menu's Learner control: the Learner window, built the first time.
    void openLearners();
    // Practise as this learner from now on, in their choices, or as nobody.
    void chooseLearner(std::optional<progress::LearnerId> learner);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copySkinPictures();
    // The choices of the menu and of the Options window, as they stand, into
    // the learner's choices.
    void takeChoices();
    // The learner's choices shown on the menu and in the Options window, as
    // they would have been made there.
    void showChoices(const engine::Settings& settings);
    // What the handler that queued a sound changed is seen before it plays.
    void paintBeforePlay();
    void connectNavigation();
    void connectMenu();
    void connectReplayKeys();
    void selectLanguage(Language language);
    void startMode(std::size_t index);
    void onNextClicked();
    void onActivated();
    void showPractising();
    // The learner's choices as they stand, kept for them when they changed.
    void keepSettings();
    // The Learner control, what is due, and what the file could not do.
    void readLearnerName();
    void showLearner();
    void showProgressNotice();

    engine::Settings m_settings;
    ModeClock m_clock;
    MainWindowControls m_controls;
    SkinPictures m_skins;
    PracticeRun m_run;
    std::unique_ptr<SoundQueue> m_sound;
    MenuScreen* m_menu = nullptr;         // a child of the window
    PracticeScreen* m_practice = nullptr; // a child of the window
    std::unique_ptr<Modes> m_modes;
    OptionsWindow* m_options = nullptr;   // a child of the window
    KeyRouter* m_keyRouter = nullptr;     // a child of the window
    std::vector<QShortcut*> m_replayKeys; // F5, Up and Shift+F5, children of the window
    // A child of the window too, but made only when the learner first asks
    // for it: a run that never opens it pays nothing for it.
    MyLettersWindow* m_myLetters = nullptr;
    WindowZoom* m_zoom = nullptr; // a child of the window
    progress::ProgressStore* m_store;
    LearnerLog m_log;
    LearnerWindow* m_learnerWindow = nullptr; // a child, made when first asked for
    QString m_learnerName;
    engine::Settings m_keptSettings; // the learner's choices as the store has them
    bool m_applyingLearner = false;  // their choices are being shown, not changed
    // Whether a write has been tried since the start, so that the start's
    // notice of a file that could not be written gives way to what writes say.
    bool m_writesTold = false;
    std::function<void()> m_endProgram;
    std::function<void()> m_firstActivation;
    bool m_activated = false;
};
