// Moving between the menu and the practice screen, the end of the program, and
// the three language flags, which our own texts and the notices follow.

#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/Layout.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QtTest>

#include "support/WindowSuite.h"

// Each test drives m_f, the WindowFixture that init builds, by mouse and key clicks. It then
// checks what is visible, the captions and the fixture's programEnds counter. Some tests replace
// m_f with a fixture in another interface language.
class NavigationTest : public WindowSuite
{
    Q_OBJECT
private slots:
    // A fresh fixture for every test and every data row, so a language, notice or screen left by
    // one row never reaches the next. QVERIFY fails the row at once if the window cannot be shown.
    void init();
    // Releases the fixture, so its window is gone before the next init builds another.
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
    void shownNoticesReadOnInTheNewLanguage_data();
    void shownNoticesReadOnInTheNewLanguage();
    void noSoundNoticeShowsUntilAPlayReachesADevice_data();
    void noSoundNoticeShowsUntilAPlayReachesADevice();
    void modeStartLeavesTheNoSoundNotice_data();
    void modeStartLeavesTheNoSoundNotice();

private:
    // In these tests a hidden menu frame counts as being on the practice screen, which lies
    // beneath it.
    void showPracticeScreen() { m_f->c().menuFrame->hide(); }
};

void NavigationTest::init()
{
    // Czech is the starting language. Tests that need another language build their own fixture
    // over this one.
    m_f = std::make_unique<WindowFixture>(Language::Czech);
    QVERIFY(m_f->show());
}

void NavigationTest::cleanup()
{
    m_f.reset();
}

void NavigationTest::exitLeavesThePracticeScreenOrEndsTheProgram_data()
{
    // Names one of three ways of leaving. Every row runs the same two checks, first from the
    // practice screen and then from the menu.
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "exitButton";
    QTest::newRow("top-right hot spot") << "exitHotSpot";
    QTest::newRow("Esc") << "Esc";
}

void NavigationTest::exitLeavesThePracticeScreenOrEndsTheProgram()
{
    QFETCH(QString, how);
    const WindowControls& c = m_f->c();
    // Esc goes to whatever widget has focus, as a real key press would, rather than to a chosen
    // control.
    auto exit = [&] {
        if (how == "exitButton")
            QTest::mouseClick(c.exitButton, Qt::LeftButton);
        else if (how == "exitHotSpot")
            QTest::mouseClick(c.exitHotSpot, Qt::LeftButton);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    };

    // From the practice screen it only brings the menu back, leaving what the
    // practice screen shows as it was.
    showPracticeScreen();
    // A grade is set beforehand so the test can see that leaving keeps what the practice screen
    // showed.
    c.gradeLabel->setText(QStringLiteral("2+"));
    c.gradeLabel->show();
    exit();
    QVERIFY(c.menuFrame->isVisible());
    // programEnds counts how often the fixture saw the program end. Zero means this exit only
    // brought the menu back.
    QCOMPARE(m_f->programEnds, 0);
    QVERIFY(c.gradeLabel->isVisible());
    QCOMPARE(c.gradeLabel->text(), QStringLiteral("2+"));

    // From the menu it ends the program.
    exit();
    // The same action from the menu raises the count from 0 to 1.
    QCOMPARE(m_f->programEnds, 1);
}

void NavigationTest::hotSpotBesideItDoesNothing()
{
    const WindowControls& c = m_f->c();
    // The idle hot spot shows the hand pointer like a live control. Even so, a click on it must
    // neither end the program nor leave the menu.
    QVERIFY(hasHandPointer(c.idleHotSpot));
    QTest::mouseClick(c.idleHotSpot, Qt::LeftButton);
    QCOMPARE(m_f->programEnds, 0);
    QVERIFY(c.menuFrame->isVisible());
}

void NavigationTest::nextInTheExitStateReturnsToTheMenu_data()
{
    // One row per interface language. The captions compared in the test are the same literals in
    // all three rows.
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Czech") << Language::Czech;
    QTest::newRow("Slovak") << Language::Slovak;
}

// After the congratulations of the highest level NEXT reads "EXIT", in every
// interface language; its click shows the menu and brings "NEXT >>" back.
void NavigationTest::nextInTheExitStateReturnsToTheMenu()
{
    QFETCH(Language, language);
    // The new fixture is built before the assignment releases the one from init, so for a moment
    // both exist.
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    const WindowControls& c = m_f->c();
    // finishGroups must leave the window in the state where NEXT has become EXIT, which the next
    // check requires.
    m_f->finishGroups();
    QCOMPARE(c.nextButton->text(), QStringLiteral("EXIT"));
    QTest::mouseClick(c.nextButton, Qt::LeftButton);
    QCOMPARE(c.nextButton->text(), QStringLiteral("NEXT >>"));
    QVERIFY(c.menuFrame->isVisible());
    // The menu is usable again after EXIT, not only shown.
    QVERIFY(c.exitButton->isEnabled());
    // The EXIT click returns to the menu; it does not count as an end of the program.
    QCOMPARE(m_f->programEnds, 0);
}

void NavigationTest::closeBoxEndsTheProgram()
{
    showPracticeScreen(); // even in the middle of practice
    // Closing the top-level window ends the program once, whichever screen is in front.
    m_f->window->close();
    QCOMPARE(m_f->programEnds, 1);
}

void NavigationTest::flagsSwitchTheStandingTexts_data()
{
    // Object name of the flag to click, object name of the control to read, and the text that
    // control must then show.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("text");

    // Rows for the texts that change with the language, grouped by flag.
    QTest::newRow("English: Listening") << "englishFlag"
                                        << "listeningButton"
                                        << "Listening";
    QTest::newRow("English: Learn spelling") << "englishFlag"
                                             << "learnSpellingButton"
                                             << "Learn spelling";
    QTest::newRow("English: groups") << "englishFlag"
                                     << "groupsButton"
                                     << "Listening: Groups";
    QTest::newRow("English: numbers") << "englishFlag"
                                      << "numbersBox"
                                      << "Numbers 0-9";
    QTest::newRow("English: NEXT") << "englishFlag"
                                   << "nextButton"
                                   << "Next >>";
    QTest::newRow("English: selected") << "englishFlag"
                                       << "practiseSelectedBox"
                                       << "Practise selected: ";
    QTest::newRow("Czech: Listening") << "czechFlag"
                                      << "listeningButton"
                                      << "Poslech";
    QTest::newRow("Czech: Learn spelling") << "czechFlag"
                                           << "learnSpellingButton"
                                           << "Naučte se hláskovat";
    QTest::newRow("Czech: letters") << "czechFlag"
                                    << "lettersBox"
                                    << "Písmena";
    // The prompt stands under the menu in Listening's words; every mode that
    // shows it sets its own first.
    QTest::newRow("Czech: prompt") << "czechFlag"
                                   << "prompt"
                                   << "Poslouchejte a stiskněte odpovídající písmeno";
    QTest::newRow("Czech: grade caption") << "czechFlag"
                                          << "gradeCaption"
                                          << "Známka:";
    QTest::newRow("Slovak: Listening") << "slovakFlag"
                                       << "listeningButton"
                                       << "Počúvanie";
    QTest::newRow("Slovak: check prompt") << "slovakFlag"
                                          << "checkPrompt"
                                          << "Skontrolujte si odpovede a stisnite ĎALŠIE>>";
    QTest::newRow("Slovak: NEXT") << "slovakFlag"
                                  << "nextButton"
                                  << "Ďalšie >>";
    QTest::newRow("Slovak: Learn spelling") << "slovakFlag"
                                            << "learnSpellingButton"
                                            << "Naučte sa hláskovať";

    // Our own texts: the credits, the edition, the Options window.
    const QString version = QStringLiteral(KORVANTA_VERSION);
    // Rows for the program's own texts. The edition rows append the build's version string, so
    // they need no change when the version does.
    QTest::newRow("English: programming") << "englishFlag"
                                          << "programmingCredit"
                                          << "Programming: the Korvanta developers";
    QTest::newRow("English: recordings")
        << "englishFlag"
        << "recordingsCredit"
        << "Recordings: Flite speech synthesizer, voices awb and slt";
    QTest::newRow("English: notice") << "englishFlag"
                                     << "noticeCredit"
                                     << "© 2026 the Korvanta developers";
    QTest::newRow("English: edition") << "englishFlag"
                                      << "editionLabel"
                                      << "Edition " + version;
    QTest::newRow("Czech: programming") << "czechFlag"
                                        << "programmingCredit"
                                        << "Programování: vývojáři Korvanty";
    QTest::newRow("Czech: recordings") << "czechFlag"
                                       << "recordingsCredit"
                                       << "Nahrávky: syntéza řeči Flite, hlasy awb a slt";
    QTest::newRow("Czech: notice") << "czechFlag"
                                   << "noticeCredit"
                                   << "© 2026 vývojáři Korvanty";
    QTest::newRow("Czech: edition") << "czechFlag"
                                    << "editionLabel"
                                    << "Vydání " + version;
    QTest::newRow("Czech: Options") << "czechFlag"
                                    << "optionsButton"
                                    << "Možnosti…";
    QTest::newRow("Czech: voice") << "czechFlag"
                                  << "voiceHeading"
                                  << "Hlas";
    QTest::newRow("Slovak: programming") << "slovakFlag"
                                         << "programmingCredit"
                                         << "Programovanie: vývojári Korvanty";
    QTest::newRow("Slovak: recordings") << "slovakFlag"
                                        << "recordingsCredit"
                                        << "Nahrávky: syntéza reči Flite, hlasy awb a slt";
    QTest::newRow("Slovak: notice") << "slovakFlag"
                                    << "noticeCredit"
                                    << "© 2026 vývojári Korvanty";
    QTest::newRow("Slovak: edition") << "slovakFlag"
                                     << "editionLabel"
                                     << "Vydanie " + version;
    QTest::newRow("Slovak: Close") << "slovakFlag"
                                   << "closeButton"
                                   << "Zavrieť";
    // The design's own captions read the same in every language.
    QTest::newRow("Czech: Exit") << "czechFlag"
                                 << "exitButton"
                                 << "Exit";
    QTest::newRow("Slovak: OK") << "slovakFlag"
                                << "okButton"
                                << "OK";
}

// Each row clicks a flag and then reads one control's text.
void NavigationTest::flagsSwitchTheStandingTexts()
{
    QFETCH(QString, flag);
    QFETCH(QString, control);
    QFETCH(QString, text);

    // Start from another language so that every row shows a real switch.
    const QString other = flag == "slovakFlag" ? "englishFlag" : "slovakFlag";
    // Both flags are found by object name, the same names the data rows carry. The first click
    // here is the other language, the second the row's own.
    QTest::mouseClick(m_f->window->findChild<QWidget*>(other), Qt::LeftButton);
    QTest::mouseClick(m_f->window->findChild<QWidget*>(flag), Qt::LeftButton);

    QWidget* widget = m_f->window->findChild<QWidget*>(control);
    // A missing control fails the row with its name, instead of the null pointer being used below.
    QVERIFY2(widget, qPrintable(control));
    // Reading through the "text" property lets one row type cover buttons, labels and check boxes.
    // A widget without that property gives an empty string, so the comparison fails.
    const QString shown = widget->property("text").toString();
    QCOMPARE(shown, text);

    // The flag's language is the interface language.
    const Language chosen = flag == "englishFlag" ? Language::English
                            : flag == "czechFlag" ? Language::Czech
                                                  : Language::Slovak;
    // The fixture's language must follow the last flag clicked, not only the captions.
    QCOMPARE(m_f->language(), chosen);
}

// This fixture is built but never shown, unlike the others.
void NavigationTest::englishBeforeTheLoadKeepsTheDesignTexts()
{
    // With English selected the load sets no text, so the design captions stand.
    m_f = std::make_unique<WindowFixture>(Language::English);
    int designed = 0;
    // Only rows that carry a design caption are checked; rows with a null design are skipped.
    for (const ControlRow& row : mainWindowRows(Modes::menuButtons())) {
        if (!row.design)
            continue;
        // Row names are Latin-1 object names, while the design captions are UTF-8 bytes and are
        // decoded as such.
        auto* control = m_f->window->findChild<QAbstractButton*>(QString::fromLatin1(row.name));
        QVERIFY2(control, row.name.constData());
        QCOMPARE(control->text(), QString::fromUtf8(row.design));
        ++designed;
    }
    // Without this count the loop could pass while checking nothing, if no row had a design
    // caption.
    QVERIFY(designed > 0);
}

void NavigationTest::shownNoticesReadOnInTheNewLanguage_data()
{
    // Flag to click, then the expected wording of both notices in that language.
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("nothing");
    QTest::addColumn<QString>("noSound");
    QTest::newRow("English") << "englishFlag"
                             << "Nothing to practise: tick Letters or Numbers, or type letters "
                                "under Options."
                             << "No sound: check that speakers or headphones are connected and "
                                "the sound is on.";
    QTest::newRow("Czech") << "czechFlag"
                           << "Není co procvičovat: zaškrtněte Písmena nebo Čísla, nebo zadejte "
                              "písmena v Možnostech."
                           << "Žádný zvuk: zkontrolujte, zda jsou připojeny reproduktory nebo "
                              "sluchátka a zda je zvuk zapnutý.";
    QTest::newRow("Slovak") << "slovakFlag"
                            << "Nie je čo precvičovať: začiarknite Písmená alebo Čísla, alebo "
                               "zadajte písmená v Možnostiach."
                            << "Žiadny zvuk: skontrolujte, či sú pripojené reproduktory alebo "
                               "slúchadlá a či je zvuk zapnutý.";
}

// A flag click changes no option: a notice on the menu stays, and reads on in
// the new language, as does the practice screen's beneath it.
void NavigationTest::shownNoticesReadOnInTheNewLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, nothing);
    QFETCH(QString, noSound);
    const WindowControls& c = m_f->c();
    // From here on every play fails for lack of a device, so starting Listening raises the
    // no-sound notice.
    m_f->player.outcome = PlayOutcome::NoDevice;
    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    // settle must succeed before the notice is looked at; the play's outcome has to arrive first.
    QVERIFY(m_f->settle());
    // Back to the menu, with the no-sound notice left on the practice screen.
    QTest::mouseClick(c.exitButton, Qt::LeftButton);
    // The click lands 6 pixels from the left edge, half way down, toggling the Letters box.
    // Reading then finds nothing to practise, and its notice shows on the menu.
    QTest::mouseClick(c.lettersBox, Qt::LeftButton, Qt::NoModifier,
                      QPoint(6, c.lettersBox->height() / 2));
    QTest::mouseClick(modeButton(c, "readingButton"), Qt::LeftButton);
    QVERIFY(c.nothingToPractiseNotice->isVisible());

    // As in flagsSwitchTheStandingTexts, another language comes first, so the row's flag makes a
    // real switch.
    const QString other = flag == "slovakFlag" ? "englishFlag" : "slovakFlag";
    QTest::mouseClick(m_f->window->findChild<QWidget*>(other), Qt::LeftButton);
    QTest::mouseClick(m_f->window->findChild<QWidget*>(flag), Qt::LeftButton);
    QVERIFY(c.nothingToPractiseNotice->isVisible());
    QCOMPARE(c.nothingToPractiseNotice->text(), nothing);
    // isHidden checks only the notice's own flag. isVisible would be false here, because the
    // notice sits on the practice screen beneath the menu.
    QVERIFY(!c.noSoundNotice->isHidden());
    QCOMPARE(c.noSoundNotice->text(), noSound);
}

void NavigationTest::noSoundNoticeShowsUntilAPlayReachesADevice_data()
{
    // Interface language of the fixture, and the notice's expected text in it.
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
    const WindowControls& c = m_f->c();
    // No notice before any play has been tried.
    QVERIFY(c.noSoundNotice->isHidden());

    // Counts visible top-level widgets; each bool adds 0 or 1.
    auto visibleWindows = [] {
        int shown = 0;
        for (QWidget* window : QApplication::topLevelWidgets())
            shown += window->isVisible();
        return shown;
    };
    // Counted before the failing play, so any dialog the failure opened would show as a difference
    // below.
    const int windowsBefore = visibleWindows();
    m_f->player.outcome = PlayOutcome::NoDevice;
    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(c.noSoundNotice->isVisible());
    QCOMPARE(c.noSoundNotice->text(), notice);
    // Wrapped, it is read whole within its place.
    const QRect room(QPoint(0, 0), c.noSoundNotice->size());
    // boundingRect lays the notice out with word wrap at the label's own width. A result no taller
    // than the label means no wrapped line falls below its edge.
    QVERIFY(QFontMetrics(c.noSoundNotice->font())
                .boundingRect(room, Qt::AlignHCenter | Qt::TextWordWrap, notice)
                .height() <= room.height());
    // It covers nothing that the practice shows, and blocks nothing: the
    // learner still answers, and no window of its own opens.
    for (QWidget* shown : c.practiceFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (shown != c.noSoundNotice && shown != c.practiceBackground && shown->isVisible())
            QVERIFY2(!shown->geometry().intersects(c.noSoundNotice->geometry()),
                     qPrintable(shown->objectName()));
    QCOMPARE(visibleWindows(), windowsBefore);
    // The key is sent to the exit button's widget. The first answer slot showing proves the window
    // still took it as an answer despite the notice.
    QTest::keyClicks(c.exitButton, QStringLiteral("q"));
    QVERIFY(!c.answerSlots[0]->isHidden());
    QVERIFY(m_f->settle());
    // The play after that answer still has no device, so the notice stays.
    QVERIFY(c.noSoundNotice->isVisible());

    // A play that reaches a device takes it away.
    m_f->player.outcome = PlayOutcome::Played;
    // Only the loudspeaker's replay is changed to reach a device, and that one play hides the
    // notice.
    QTest::mouseClick(c.loudspeaker, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(c.noSoundNotice->isHidden());
}

void NavigationTest::modeStartLeavesTheNoSoundNotice_data()
{
    // Mode button to start, and whether that mode plays a sound as soon as it starts.
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("playsAtOnce");
    QTest::newRow("Listening") << "listeningButton" << true;
    QTest::newRow("groups") << "groupsButton" << false;
    QTest::newRow("Reading") << "readingButton" << false;
    QTest::newRow("Learn spelling") << "learnSpellingButton" << false;
}

// The notice belongs to the window, not to a mode: a mode start leaves it,
// and only a play that reaches a device takes it away.
void NavigationTest::modeStartLeavesTheNoSoundNotice()
{
    QFETCH(QString, button);
    QFETCH(bool, playsAtOnce);
    const WindowControls& c = m_f->c();
    // Listening with no device raises the notice first, whichever mode the row starts.
    m_f->player.outcome = PlayOutcome::NoDevice;
    QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(!c.noSoundNotice->isHidden());
    QTest::mouseClick(c.exitButton, Qt::LeftButton);
    // Every play from here on reaches a device.
    m_f->player.outcome = PlayOutcome::Played;

    // Plays are counted by the length of the player's name list. The difference shows whether
    // starting the mode played anything.
    const qsizetype plays = m_f->player.names.size();
    // qPrintable gives the char-pointer form that the other calls pass as a literal. Its temporary
    // lives until the end of this statement.
    QTest::mouseClick(modeButton(c, qPrintable(button)), Qt::LeftButton);
    QVERIFY(c.menuFrame->isHidden());
    // Checked straight after the click and before settle: starting a mode does not clear the
    // notice by itself.
    QVERIFY(!c.noSoundNotice->isHidden());
    QVERIFY(m_f->settle());
    // Listening adds exactly one play; the other three add none when they start.
    QCOMPARE(m_f->player.names.size(), plays + (playsAtOnce ? 1 : 0));
    // The notice is hidden exactly when a play reached the device.
    QCOMPARE(c.noSoundNotice->isHidden(), playsAtOnce);
    if (playsAtOnce)
        return;

    // The mode's first play reaches the device, and the notice goes.
    if (button == "groupsButton")
        QVERIFY(m_f->fire("spellTimer"));
    else if (button == "readingButton")
        QVERIFY(m_f->fire("nextLetterTimer") && m_f->fire("revealTimer"));
    else
        QTest::keyClicks(c.exitButton, QStringLiteral("k"));
    QVERIFY(m_f->settle());
    // Exactly one play since the mode started, and that play hid the notice.
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QVERIFY(c.noSoundNotice->isHidden());
}

// Generates main, which creates the application object and runs every slot of NavigationTest with
// its data rows.
QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
