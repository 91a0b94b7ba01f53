#include "app/Startup.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "ui/Texts.h"

Startup::Startup(MainWindowFactory makeMainWindow) : m_makeMainWindow(std::move(makeMainWindow)) {}

Startup::~Startup()
{
    m_main.reset();
    m_splash.reset();
}

void Startup::start()
{
    m_splash = std::make_unique<SplashWindow>([this] { onSplashTick(); });
    m_splash->show();
}

void Startup::onSplashTick()
{
    // Every run starts in Czech.
    engine::Settings settings;
    settings.language = Language::Czech;
    m_main = m_makeMainWindow(settings);
    m_main->setFirstActivation([this] { closeSplash(); });
    m_main->show();
    m_main->activateWindow();
    closeSplash();
}

void Startup::closeSplash()
{
    if (m_splashClosed)
        return;
    m_splashClosed = true;
    m_splash->close();
    // Never shown again: its window and the pixels kept for it go now. Later,
    // as this may run inside its own timer's tick.
    m_splash.release()->deleteLater();
}
