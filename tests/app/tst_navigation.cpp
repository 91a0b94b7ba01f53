// Moving between the menu and the practice screen, the end of the program, and
// the three language flags.

#include "ui/Widgets.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "support/WindowFixture.h"

class NavigationTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exitLeavesThePracticeScreenOrEndsTheProgram_data();
    void exitLeavesThePracticeScreenOrEndsTheProgram();
    void hotSpotBesideItDoesNothing();
    void nextInTheExitStateReturnsToTheMenu_data();
    void nextInTheExitStateReturnsToTheMenu();
    void closeBoxEndsTheProgram();

    void flagsSwitchTheStandingTexts_data();
    void flagsSwitchTheStandingTexts();
    void englishBeforeTheLoadKeepsTheDesignTexts();
    void noSoundNoticeShowsUntilAPlayReachesADevice_data();
    void noSoundNoticeShowsUntilAPlayReachesADevice();

private:
    void showPracticeScreen() { m_f->c().fmeSetting->hide(); }

    std::unique_ptr<WindowFixture> m_f;
};

void NavigationTest::init()
{
    m_f = std::make_unique<WindowFixture>(Language::Czech);
    QVERIFY(m_f->show());
}

void NavigationTest::cleanup()
{
    m_f.reset();
}

void NavigationTest::exitLeavesThePracticeScreenOrEndsTheProgram_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "Command1";
    QTest::newRow("top-right hot spot") << "Label6";
    QTest::newRow("Esc") << "Esc";
}

void NavigationTest::exitLeavesThePracticeScreenOrEndsTheProgram()
{
    QFETCH(QString, how);
    const Controls& c = m_f->window->controls();
    auto exit = [&] {
        if (how == "Command1")
            QTest::mouseClick(c.Command1, Qt::LeftButton);
        else if (how == "Label6")
            QTest::mouseClick(c.Label6, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };

    // From the practice screen it only brings the menu back, leaving what the
    // practice screen shows as it was.
    showPracticeScreen();
    c.lblGrade->setText(QStringLiteral("2+"));
    c.lblGrade->show();
    exit();
    QVERIFY(c.fmeSetting->isVisible());
    QCOMPARE(m_f->programEnds, 0);
    QVERIFY(c.lblGrade->isVisible());
    QCOMPARE(c.lblGrade->text(), QStringLiteral("2+"));

    // From the menu it m_f->programEnds the program.
    exit();
    QCOMPARE(m_f->programEnds, 1);
}

void NavigationTest::hotSpotBesideItDoesNothing()
{
    const Controls& c = m_f->window->controls();
    QVERIFY(hasHandPointer(c.Label7));
    QTest::mouseClick(c.Label7, Qt::LeftButton);
    QCOMPARE(m_f->programEnds, 0);
    QVERIFY(c.fmeSetting->isVisible());
}

void NavigationTest::nextInTheExitStateReturnsToTheMenu_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("EXIT") << "EXIT";
    QTest::newRow("any case") << "Exit";
}

void NavigationTest::nextInTheExitStateReturnsToTheMenu()
{
    QFETCH(QString, caption);
    const Controls& c = m_f->window->controls();
    showPracticeScreen();
    c.lblNext->setText(caption);
    c.lblNext->show();
    QTest::mouseClick(c.lblNext, Qt::LeftButton);
    QCOMPARE(c.lblNext->text(), QStringLiteral("NEXT >>"));
    QVERIFY(c.fmeSetting->isVisible());
    QVERIFY(c.Command1->isEnabled());
    QCOMPARE(m_f->programEnds, 0);
}

void NavigationTest::closeBoxEndsTheProgram()
{
    showPracticeScreen(); // even in the middle of practice
    m_f->window->close();
    QCOMPARE(m_f->programEnds, 1);
}

void NavigationTest::flagsSwitchTheStandingTexts_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    QTest::newRow("English: Listening") << "Image13"
                                        << "cmdStart"
                                        << "Listening";
    QTest::newRow("English: Learn spelling") << "Image13"
                                             << "Command2"
                                             << "Learn spelling";
    QTest::newRow("English: groups") << "Image13"
                                     << "cmdGroups"
                                     << "Listening: Groups";
    QTest::newRow("English: numbers") << "Image13"
                                      << "chkNum"
                                      << "Numbers 0-9";
    QTest::newRow("English: NEXT") << "Image13"
                                   << "lblNext"
                                   << "Next >>";
    QTest::newRow("English: selected") << "Image13"
                                       << "Check1"
                                       << "Practise selected: ";
    QTest::newRow("Czech: Listening") << "Image4"
                                      << "cmdStart"
                                      << "Poslech";
    QTest::newRow("Czech: Learn spelling") << "Image4"
                                           << "Command2"
                                           << "Naučte se hláskovat";
    QTest::newRow("Czech: letters") << "Image4"
                                    << "chkLet"
                                    << "Písmena";
    QTest::newRow("Czech: prompt") << "Image4"
                                   << "Label9"
                                   << "Poslouchejte a stiskněte odpovídající písmeno:";
    QTest::newRow("Czech: grade caption") << "Image4"
                                          << "Label3(12)"
                                          << "Známka:";
    QTest::newRow("Slovak: Listening") << "Image12"
                                       << "cmdStart"
                                       << "Počúvanie";
    QTest::newRow("Slovak: check prompt") << "Image12"
                                          << "Label10"
                                          << "Skontrolujte si odpovede a stisnite ĎALŠIE>>";
    QTest::newRow("Slovak: NEXT") << "Image12"
                                  << "lblNext"
                                  << "Ďalšie >>";
    QTest::newRow("Slovak: Learn spelling") << "Image12"
                                            << "Command2"
                                            << "Naučte sa hláskovať";
}

void NavigationTest::flagsSwitchTheStandingTexts()
{
    QFETCH(QString, flag);
    QFETCH(QString, control);
    QFETCH(QString, text);

    // Start from another language so that every row shows a real switch.
    const QString other = flag == "Image12" ? "Image13" : "Image12";
    QTest::mouseClick(m_f->window->findChild<QWidget*>(other), Qt::LeftButton);
    QTest::mouseClick(m_f->window->findChild<QWidget*>(flag), Qt::LeftButton);

    QWidget* widget = m_f->window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);

    // Exactly one language is selected in the holder.
    const int selected = int(m_f->holder->optCze->isChecked()) +
                         int(m_f->holder->optEng->isChecked()) +
                         int(m_f->holder->optSk->isChecked());
    QCOMPARE(selected, 1);
}

void NavigationTest::englishBeforeTheLoadKeepsTheDesignTexts()
{
    // With English selected the load sets no text, so the design captions stand.
    m_f = std::make_unique<WindowFixture>(Language::English);
    const Controls& c = m_f->c();
    QCOMPARE(c.Command2->text(), QStringLiteral("Learn Spelling"));
    QCOMPARE(c.cmdGroups->text(), QStringLiteral("Listening: groups"));
    QCOMPARE(c.chkNum->text(), QStringLiteral("Numbers (0-9)"));
    QCOMPARE(c.lblNext->text(), QStringLiteral("NEXT >>"));
}

void NavigationTest::noSoundNoticeShowsUntilAPlayReachesADevice_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("notice");
    QTest::newRow("English") << Language::English
                             << "No sound: check that speakers or headphones are connected and "
                                "the sound is on.";
    QTest::newRow("Czech") << Language::Czech
                           << "Žádný zvuk: zkontrolujte, zda jsou připojeny reproduktory nebo "
                              "sluchátka a zda je zvuk zapnutý.";
    QTest::newRow("Slovak") << Language::Slovak
                            << "Žiadny zvuk: skontrolujte, či sú pripojené reproduktory alebo "
                               "slúchadlá a či je zvuk zapnutý.";
}

// Silence graded as wrong answers would be a failure passed off as practice:
// with no sound device the practice screen says so, and goes on.
void NavigationTest::noSoundNoticeShowsUntilAPlayReachesADevice()
{
    QFETCH(Language, language);
    QFETCH(QString, notice);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    const Controls& c = m_f->c();
    QVERIFY(c.lblNoSound->isHidden());

    auto visibleWindows = [] {
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible();
        return shown;
    };
    const int windowsBefore = visibleWindows();
    m_f->player.outcome = PlayOutcome::NoDevice;
    QTest::mouseClick(c.cmdStart, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(c.lblNoSound->isVisible());
    QCOMPARE(c.lblNoSound->text(), notice);
    // Wrapped, it is read whole within its place.
    const QRect room(QPoint(0, 0), c.lblNoSound->size());
    QVERIFY(QFontMetrics(c.lblNoSound->font())
                .boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, notice)
                .height() <= room.height());
    // It covers nothing that the practice shows, and blocks nothing: the
    // learner still answers, and no window of its own opens.
    for (QWidget* shown : c.fmeSpelling->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown != c.lblNoSound && shown != c.Image1 && shown->isVisible())
            QVERIFY2(!shown->geometry().intersects(c.lblNoSound->geometry()),
                     qPrintable(shown->objectName()));
    QCOMPARE(visibleWindows(), windowsBefore);
    QTest::keyClicks(c.Command1, QStringLiteral("q"));
    QVERIFY(!c.Label5[0]->isHidden());
    QVERIFY(m_f->settle());
    QVERIFY(c.lblNoSound->isVisible());

    // A play that reaches a device takes it away.
    m_f->player.outcome = PlayOutcome::Played;
    QTest::mouseClick(c.Image10, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(c.lblNoSound->isHidden());
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
