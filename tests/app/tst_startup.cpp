// The run from the splash to the main window: order of the steps, Czech at
// every start, and the activation steps running once.

#include "app/Holder.h"
#include "app/MainWindow.h"
#include "app/SplashWindow.h"
#include "app/Startup.h"
#include "engine/RandomSource.h"
#include "support/ScriptedRandom.h"
#include "ui/Widgets.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "support/RecorderPlayer.h"

class StartupTest : public QObject
{
    Q_OBJECT
private slots:
    void splashThenHolderInCzechThenMainWindow();
    void activationRunsOnce();

private:
    RecorderPlayer m_player;
    ScriptedRandom m_random{{0.5}};
};

void StartupTest::splashThenHolderInCzechThenMainWindow()
{
    QStringList steps;
    Startup startup([&](Holder& holder) {
        // The holder is loaded, switched to Czech and given the version before
        // the main window loads.
        steps << QStringLiteral("main window load");
        [&] {
            QVERIFY(holder.optCze->isChecked());
            QVERIFY(!holder.optEng->isChecked());
            QVERIFY(holder.optWin->isChecked());
            QCOMPARE(holder.txtVersion->text(), QStringLiteral(KORVANTA_VERSION));
        }();
        return std::make_unique<MainWindow>(holder, m_player, m_random, m_random);
    });
    startup.start();

    SplashWindow* splash = startup.splash();
    QVERIFY(splash->isVisible());
    QVERIFY(splash->Timer1->isActive());
    QCOMPARE(splash->Timer1->interval(), 1000);
    QVERIFY(splash->Text1->text().isEmpty());
    QVERIFY(!startup.mainWindow());

    QTRY_VERIFY_WITH_TIMEOUT(startup.mainWindow() != nullptr, 3000);
    QCOMPARE(steps, QStringList{QStringLiteral("main window load")});
    QVERIFY(!splash->Timer1->isActive());
    QVERIFY(!splash->isVisible());
    QVERIFY(startup.mainWindow()->isVisible());
    QVERIFY(!startup.holder()->isVisible()); // the holder is never shown

    // The menu opens in Czech.
    const Controls& c = startup.mainWindow()->controls();
    QCOMPARE(c.cmdStart->text(), QStringLiteral("Poslech"));
    QCOMPARE(c.Command2->text(), QStringLiteral("Naučte se hláskovat"));
    QVERIFY(c.fmeSetting->isVisible());
}

void StartupTest::activationRunsOnce()
{
    Holder holder;
    MainWindow window(holder, m_player, m_random, m_random);
    int firstActivations = 0;
    window.setFirstActivation([&] { ++firstActivations; });
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QCOMPARE(firstActivations, 1);
    QCOMPARE(holder.Text1->text(), QStringLiteral("korvanta"));
    // The voice options stay offered in the Options window, although the
    // holder's accent option is set, with the random voice selected.
    QVERIFY(holder.optBr->isChecked());
    for (QWidget* voice : {static_cast<QWidget*>(window.controls().Option1),
                           static_cast<QWidget*>(window.controls().Option2),
                           static_cast<QWidget*>(window.controls().Option3),
                           static_cast<QWidget*>(window.controls().Label14)})
        QVERIFY2(!voice->isHidden(), qPrintable(voice->objectName()));
    QVERIFY(window.controls().Option1->isChecked());

    QCOMPARE(window.state().boxes.intLastItem, -1);

    // Switching away and back does not run the activation again.
    QTest::mouseClick(window.controls().cmdStart, Qt::LeftButton); // draws an item
    const int asked = window.state().boxes.intLastItem;
    QVERIFY(asked > 0);
    holder.Text1->setText(QStringLiteral("changed"));
    QEvent deactivate(QEvent::WindowDeactivate);
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &deactivate);
    QApplication::sendEvent(&window, &activate);
    QCOMPARE(firstActivations, 1);
    QCOMPARE(holder.Text1->text(), QStringLiteral("changed"));
    QCOMPARE(window.state().boxes.intLastItem, asked);
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
