// The reactions of the menu's practice options to one another. Setting a box
// from the program must react exactly as a click does.

#include "engine/RandomSource.h"
#include "shell/Colors.h"
#include "shell/Holder.h"
#include "shell/MainWindow.h"
#include "shell/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "support/RecorderPlayer.h"

// Qt Test runs init before and cleanup after each private slot, so every test starts from a new
// holder and window.
class MenuOptionsTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numbersTurnTheOwnSelectionOff();
    void ownSelectionTurnsLettersAndNumbersOff();
    void focusOnTheSelectionBoxTurnsItOn();
    void problemLettersShowTheirGroupsAndForgetTheSet();
    void ownSelectionIsFilteredWhenAModeStarts();

private:
    // Valid only between init and cleanup, while window is set.
    const Controls& c() const { return window->controls(); }

    std::unique_ptr<Holder> holder;
    std::unique_ptr<MainWindow> window;
    RecorderPlayer player;
    engine::ScriptedRandom random{{0.5}};
};

void MenuOptionsTest::init()
{
    holder = std::make_unique<Holder>();
    window = std::make_unique<MainWindow>(*holder, player, random);
    window->show();
    // Focus events reach a widget only in the active window, which the focus test relies on.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void MenuOptionsTest::cleanup()
{
    // The window is reset first because it was built on a reference to *holder and must not
    // outlive it.
    window.reset();
    holder.reset();
}

void MenuOptionsTest::numbersTurnTheOwnSelectionOff()
{
    c().Check1->setChecked(true);
    c().chkNum->setChecked(true);
    QVERIFY(!c().Check1->isChecked());
    // With its option turned off, the selection box is greyed to 0xE0E0E0.
    QCOMPARE(c().Text1->palette().color(QPalette::Base), vbColor(0xE0E0E0));
}

void MenuOptionsTest::ownSelectionTurnsLettersAndNumbersOff()
{
    c().chkNum->setChecked(true);
    // Turning numbers on leaves letters on as well, so the next step can show both turned off.
    QVERIFY(c().chkLet->isChecked());
    c().Check1->setChecked(true);
    QVERIFY(!c().chkLet->isChecked());
    QVERIFY(!c().chkNum->isChecked());
    QVERIFY(c().Check1->isChecked()); // unchecking numbers does not undo it
    // Turned on, the box takes the window background colour instead of the grey.
    QCOMPARE(c().Text1->palette().color(QPalette::Base),
             systemColor(SystemColor::WindowBackground));
}

void MenuOptionsTest::focusOnTheSelectionBoxTurnsItOn()
{
    c().Text1->show(); // hidden in the layout; only a shown box can take the focus
    c().Text1->setFocus();
    QVERIFY(c().Check1->isChecked());
    QVERIFY(!c().chkLet->isChecked());
}

void MenuOptionsTest::problemLettersShowTheirGroupsAndForgetTheSet()
{
    QCOMPARE(window->state().strSet, std::string(engine::kAlphabet));
    c().chkProb->setChecked(true);
    for (QCheckBox* group : {c().chkAEI, c().chkGHJ, c().chkCS, c().chkYVWUQ})
        QVERIFY(!group->isHidden());
    // The set starts as the full alphabet and is emptied once problem letters are chosen.
    QVERIFY(window->state().strSet.empty());
    c().chkProb->setChecked(false);
    for (QCheckBox* group : {c().chkAEI, c().chkGHJ, c().chkCS, c().chkYVWUQ})
        QVERIFY(group->isHidden());
}

void MenuOptionsTest::ownSelectionIsFilteredWhenAModeStarts()
{
    c().Check1->setChecked(true);
    c().Text1->setText(QStringLiteral("Hello, 42!"));
    // The filtering happens on the click that starts a mode, not while typing.
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    // "Hello, 42!" is lowercased and its comma, space and '!' dropped, giving "hello42".
    QCOMPARE(c().Text1->text(), QStringLiteral("hello42"));
    QCOMPARE(window->state().strSet, std::string("hello42"));
    QCOMPARE(window->state().boxes.N, 6); // E, H, L, O, 2, 4
}

QTEST_MAIN(MenuOptionsTest)
#include "tst_menuoptions.moc"
