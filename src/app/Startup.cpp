#include "app/Startup.h"

#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "progress/ProgressStore.h"
#include "ui/Texts.h"

Startup::Startup(MainWindowFactory makeMainWindow, progress::ProgressStore* store)
    : m_makeMainWindow(std::move(makeMainWindow)), m_store(store)
{
}

engine::Settings Startup::startSettings(progress::ProgressStore* store)
{
    if (store)
        if (const std::optional<progress::LearnerId> learner = store->currentLearner())
            return store->progress(*learner).settings;
    engine::Settings settings;
    settings.language = Language::Czech;
    return settings;
}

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
    m_main = m_makeMainWindow(startSettings(m_store));
    m_main->setFirstActivation([this] { closeSplash(); });
    m_main->show();
    m_main->activateWindow();
    closeSplash();
    // The day's copy of the learners' file, once the window shows; it runs
    // on a thread of its own, at idle priority.
    if (m_store)
        m_store->startDailyBackup();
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
