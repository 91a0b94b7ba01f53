#pragma once

// The run of the program: the splash, then the hidden holder in Czech, then
// the main window. It owns the three windows and what the main window plays
// and draws with; the splash only until it closes.

#include <QObject>
#include <functional>
#include <memory>

class Holder;
class MainWindow;
class SplashWindow;

class Startup
{
public:
    // `makeMainWindow` builds the main window once the holder exists; tests
    // pass one that wires in a recording player and scripted draws.
    using MainWindowFactory = std::function<std::unique_ptr<MainWindow>(Holder&)>;
    explicit Startup(MainWindowFactory makeMainWindow);
    ~Startup();

    // Opens the splash; the rest follows at its timer's tick.
    void start();

    // Null once the splash has closed.
    SplashWindow* splash() const { return m_splash.get(); }
    Holder* holder() const { return m_holder.get(); }
    MainWindow* mainWindow() const { return m_main.get(); }

private:
    void onSplashTick();
    void closeSplash();

    MainWindowFactory m_makeMainWindow;
    std::unique_ptr<SplashWindow> m_splash;
    std::unique_ptr<Holder> m_holder;
    std::unique_ptr<MainWindow> m_main;
    bool m_splashClosed = false;
};
