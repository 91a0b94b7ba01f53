// The reactions of the menu's practice options to one another. Setting a box
// from the program must react exactly as a click does.

#include "ui/Colors.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QtTest>

#include "support/WindowFixture.h"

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
    const Controls& c() const { return f->c(); }

    std::unique_ptr<WindowFixture> f;
};

void MenuOptionsTest::init()
{
    f = std::make_unique<WindowFixture>();
    QVERIFY(f->show());
}

void MenuOptionsTest::cleanup()
{
    f.reset();
}

void MenuOptionsTest::numbersTurnTheOwnSelectionOff()
{
    c().Check1->setChecked(true);
    c().chkNum->setChecked(true);
    QVERIFY(!c().Check1->isChecked());
    QCOMPARE(c().Text1->palette().color(QPalette::Base), vbColor(0xE0E0E0));
}

void MenuOptionsTest::ownSelectionTurnsLettersAndNumbersOff()
{
    c().chkNum->setChecked(true);
    QVERIFY(c().chkLet->isChecked());
    c().Check1->setChecked(true);
    QVERIFY(!c().chkLet->isChecked());
    QVERIFY(!c().chkNum->isChecked());
    QVERIFY(c().Check1->isChecked()); // unchecking numbers does not undo it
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
    QCOMPARE(f->s().strSet, std::string(engine::kAlphabet));
    c().chkProb->setChecked(true);
    for (QCheckBox* group : {c().chkAEI, c().chkGHJ, c().chkCS, c().chkYVWUQ})
        QVERIFY(!group->isHidden());
    QVERIFY(f->s().strSet.empty());
    c().chkProb->setChecked(false);
    for (QCheckBox* group : {c().chkAEI, c().chkGHJ, c().chkCS, c().chkYVWUQ})
        QVERIFY(group->isHidden());
}

void MenuOptionsTest::ownSelectionIsFilteredWhenAModeStarts()
{
    c().Check1->setChecked(true);
    c().Text1->setText(QStringLiteral("Hello, 42!"));
    QTest::mouseClick(c().cmdStart, Qt::LeftButton);
    QCOMPARE(c().Text1->text(), QStringLiteral("hello42"));
    QCOMPARE(f->s().strSet, std::string("hello42"));
    QCOMPARE(f->s().boxes.N, 6); // E, H, L, O, 2, 4
}

QTEST_MAIN(MenuOptionsTest)
#include "tst_menuoptions.moc"
