#pragma once

// mainWindow: the window the learner works in. It builds the layout, owns the
// learner's choices and the practice of the run, and handles navigation
// between the menu and the practice screen, the language flags and the
// credits link. The practice screen's clicks and keys go to the owner of the
// modes.

#include "app/SkinPictures.h"
#include "engine/Settings.h"
#include "modes/ModeClock.h"
#include "modes/PracticeRun.h"
#include "ui/Controls.h"
#include "ui/Texts.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

class KeyRouter;
class Modes;
class OptionsWindow;
class QShortcut;
class MyLettersWindow;
class SoundPlayer;
class SoundQueue;
class WindowPracticeView;
class WindowZoom;
namespace engine
{
class RandomSource;
}

class MainWindow : public QWidget
{
    Q_OBJECT
public:
    // Builds the window and runs its load: skin pictures, start values and the
    // texts of the language the choices give.
    // The player and the random sources (of the letters, and of the voices
    // they are heard in) must outlive the window. The clock paces the modes'
    // timers; tests speed it up or drive it.
    MainWindow(const engine::Settings& settings, SoundPlayer& player, engine::RandomSource& random,
               engine::RandomSource& voices, ModeClock clock = ModeClock(),
               QWidget* parent = nullptr);
    ~MainWindow() override;

    const Controls& controls() const { return m_controls; }
    const PracticeRun& state() const { return m_run; }
    // The learner's choices as they stand.
    const engine::Settings& settings() const { return m_settings; }
    OptionsWindow& optionsWindow() const { return *m_options; }
    // The skin pictures the window's controls show, in their versions for
    // its pixels and zoom.
    const SkinPictures& skinPictures() const { return m_skins; }
    const SoundQueue& sound() const { return *m_sound; }
    Modes& modes() const { return *m_modes; }
    // The zoom and full screen, with their keys.
    WindowZoom& windowZoom() const { return *m_zoom; }

    // What ends the program; tests replace it to observe the end.
    void setProgramEnd(std::function<void()> end) { m_endProgram = std::move(end); }
    // Runs once, at the window's first activation (it closes the splash).
    void setFirstActivation(std::function<void()> first) { m_firstActivation = std::move(first); }

    // Sets the standing texts of every window for the interface language.
    void applyLanguage();

    // The Exit button: back to the menu, or the end of the program from the menu.
    void onExitClicked();

    // The menu's My letters button, or F2: the window, built the first time.
    void openMyLetters();
    // Null until the window first opens.
    MyLettersWindow* myLettersWindow() const { return m_myLetters; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void copySkinPictures();
    // The choices of the menu and of the Options window, as they stand, into
    // the learner's choices.
    void takeChoices();
    // What the handler that queued a sound changed is seen before it plays.
    void paintBeforePlay();
    void connectNavigation();
    void connectMenuOptions();
    // The menu's line that names what a mode start will practise, shown only
    // while the problem groups or the own selection change the set from what
    // Letters and Numbers alone give, or when nothing is left to practise.
    void showPractising();
    void connectPractice();
    void selectLanguage(Language language);
    void onNextClicked();
    void onActivated();

    engine::Settings m_settings;
    ModeClock m_clock;
    Controls m_controls;
    SkinPictures m_skins;
    PracticeRun m_run;
    std::unique_ptr<SoundQueue> m_sound;
    std::unique_ptr<WindowPracticeView> m_view;
    std::unique_ptr<Modes> m_modes;
    OptionsWindow* m_options = nullptr;   // a child of the window
    KeyRouter* m_keyRouter = nullptr;     // a child of the window
    std::vector<QShortcut*> m_replayKeys; // F5 and Up, children of the window
    // A child of the window too, but made only when the learner first asks
    // for it: a run that never opens it pays nothing for it.
    MyLettersWindow* m_myLetters = nullptr;
    WindowZoom* m_zoom = nullptr; // a child of the window
    std::function<void()> m_endProgram;
    std::function<void()> m_firstActivation;
    bool m_activated = false;
};
