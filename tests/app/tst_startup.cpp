// The run from the splash to the main window: order of the steps, Czech at
// every start, and the activation steps running once.

#include "app/MainWindow.h"
#include "app/MenuScreen.h"
#include "app/OptionsWindow.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "engine/RandomSource.h"
#include "modes/Modes.h"
#include "support/ModeButtons.h"
#include "support/ScriptedRandom.h"
#include "ui/GraphicalButton.h"

#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "support/RecorderPlayer.h"

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void splashThenMainWindowInCzech();
    void activationRunsOnce();

private:
    RecorderPlayer m_player;
    ScriptedRandom m_random{{0.5}};
};

void StartupTest::splashThenMainWindowInCzech()
{
    QStringList steps;
    Startup startup([&](const engine::Settings& settings) {
        // The main window loads in Czech, with the choices of a fresh start.
        steps << QStringLiteral("main window load");
        [&] {
            QCOMPARE(settings.language, Language::Czech);
            engine::Settings fresh;
            fresh.language = Language::Czech;
            QVERIFY(settings == fresh);
        }();
        return std::make_unique<MainWindow>(settings, m_player, m_random, m_random);
    });
    startup.start();

    const QPointer<SplashWindow> splash = startup.splash();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->tickTimer->isActive());
    QCOMPARE(splash->tickTimer->interval(), 1000);
    QVERIFY(!startup.mainWindow());

    QTRY_VERIFY_WITH_TIMEOUT(startup.mainWindow() != nullptr, 3000);
    QCOMPARE(steps, QStringList{QStringLiteral("main window load")});
    // The splash has closed, and is let go with its timer.
    QTRY_VERIFY(splash.isNull());
    QVERIFY(!startup.splash());
    QVERIFY(startup.mainWindow()->isVisible());
    QCOMPARE(startup.mainWindow()->settings().language, Language::Czech);

    // The menu opens in Czech.
    const MainWindow& main = *startup.mainWindow();
    for (const ModeButton& mode : Modes::menuButtons())
        QCOMPARE(modeButton(main.menuScreen().controls(), mode.name)->text(),
                 mode.caption.in(Language::Czech));
    QVERIFY(main.controls().menuFrame->isVisible());
}

void StartupTest::activationRunsOnce()
{
    MainWindow window(engine::Settings{}, m_player, m_random, m_random);
    int firstActivations = 0;
    window.setFirstActivation([&] { ++firstActivations; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(firstActivations, 1);
    // The voice options are offered in the Options window, with the random
    // voice selected.
    const OptionsControls& options = window.optionsWindow().controls();
    for (QWidget* voice : {static_cast<QWidget*>(options.randomVoiceOption),
                           static_cast<QWidget*>(options.maleVoiceOption),
                           static_cast<QWidget*>(options.femaleVoiceOption),
                           static_cast<QWidget*>(options.voiceHeading)})
        QVERIFY2(!voice->isHidden(), qPrintable(voice->objectName()));
    QVERIFY(options.randomVoiceOption->isChecked());

    QCOMPARE(window.state().boxes.lastLetter(), std::string()); // none asked last

    // Switching away and back does not run the activation again.
    QTest::mouseClick(modeButton(window.menuScreen().controls(), "listeningButton"),
                      Qt::LeftButton); // draws an item
    const std::string asked = window.state().boxes.lastLetter();
    QVERIFY(!asked.empty());
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &deactivate);
    QApplication::sendEvent(&window, &activate);
    QCOMPARE(firstActivations, 1);
    QCOMPARE(window.state().boxes.lastLetter(), asked);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
