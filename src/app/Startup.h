#pragma once

// The run of the program: the splash, then the main window in the learner's
// choices: those of the learner chosen last, or in Czech for nobody. It owns
// both windows; the splash only until it closes.

#include "engine/Settings.h"

#include <QObject>
#include <functional>
#include <memory>

class MainWindow;
class SplashWindow;
namespace progress
{
class ProgressStore;
}

class Startup
{
public:
    // `makeMainWindow` builds the main window in the choices it is given;
    // tests pass one that wires in a recording player and scripted draws.
    // The learners' store, when there is one, must outlive the run.
    using MainWindowFactory =
        std::function<std::unique_ptr<MainWindow>(const engine::Settings& settings)>;
    explicit Startup(MainWindowFactory makeMainWindow, progress::ProgressStore* store = nullptr);
    ~Startup();

    // The choices a run starts in: the current learner's, or a fresh start's
    // in Czech when nobody is chosen (nothing is read then).
    static engine::Settings startSettings(progress::ProgressStore* store);

    // Opens the splash; the rest follows at its timer's tick.
    void start();

    // Null once the splash has closed.
    SplashWindow* splash() const { return m_splash.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }

private:
    void onSplashTick();
    void closeSplash();

    MainWindowFactory m_makeMainWindow;
    progress::ProgressStore* m_store;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    bool m_splashClosed = false;
};
