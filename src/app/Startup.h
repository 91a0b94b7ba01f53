#pragma once

// The run of the program: the splash, then the main window in the learner's
// choices, Czech at every start. It owns both windows; the splash only until
// it closes.

#include "engine/Settings.h"

#include <QObject>
#include <functional>
#include <memory>

class MainWindow;
class SplashWindow;

class Startup
{
public:
    // `makeMainWindow` builds the main window in the choices it is given;
    // tests pass one that wires in a recording player and scripted draws.
    using MainWindowFactory =
        std::function<std::unique_ptr<MainWindow>(const engine::Settings& settings)>;
    explicit Startup(MainWindowFactory makeMainWindow);
    ~Startup();

    // Opens the splash; the rest follows at its timer's tick.
    void start();

    // Null once the splash has closed.
    SplashWindow* splash() const { return m_splash.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }

private:
    void onSplashTick();
    void closeSplash();

    MainWindowFactory m_makeMainWindow;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<MainWindow> m_main;
    bool m_splashClosed = false;
};
