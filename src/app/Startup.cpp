#include "app/Startup.h"

#include "app/Holder.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"

#include <QLineEdit>
#include <QRadioButton>

Startup::Startup(MainWindowFactory makeMainWindow) : m_makeMainWindow(std::move(makeMainWindow)) {}

// The main window goes first: it may still refer to the holder while closing.
Startup::~Startup()
{
    m_main.reset();
    m_holder.reset();
    m_splash.reset();
}

void Startup::start()
{
    m_splash = std::make_unique<SplashWindow>([this] { onSplashTick(); });
    m_splash->show();
}

void Startup::onSplashTick()
{
    m_holder = std::make_unique<Holder>();
    m_holder->versionBox->setText(m_splash->version());
    m_holder->czechOption->setChecked(true);
    m_holder->windowedOption->setChecked(true);

    m_main = m_makeMainWindow(*m_holder);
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
