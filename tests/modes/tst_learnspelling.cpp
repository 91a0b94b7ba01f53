// Learn spelling from the learner's side: every letter and digit key shows the
// character large and plays it, in the case its holder hands on; F5 and Up
// play it again in its voice; nothing is judged, and the grade area keeps
// what the last mode left.

#include "modes/LearnSpellingMode.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"

#include "support/KeyTyping.h"
#include "support/WindowSuite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

class LearnSpellingTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void startShowsThePromptAndTakesTheFocus();
    void keysShowAndPlayTheirCharacter_data();
    void keysShowAndPlayTheirCharacter();
    void twoKeysDuringOneRecordingShowAndPlayTheLast();
    void replayKeysRepeatTheLastNameInItsVoice_data();
    void replayKeysRepeatTheLastNameInItsVoice();
    void gradeAreaKeepsWhatTheLastModeLeft();

private:
    void start()
    {
        QTest::mouseClick(modeButton(c(), "learnSpellingButton"), Qt::LeftButton);
        QVERIFY(!c().menuFrame->isVisible());
    }
    QWidget* focusOn(const QString& holder);
};

void LearnSpellingTest::init()
{
    m_f = std::make_unique<WindowFixture>(Language::English);
    QVERIFY(m_f->show());
}

void LearnSpellingTest::cleanup()
{
    m_f.reset();
}

QWidget* LearnSpellingTest::focusOn(const QString& holder)
{
    QWidget* target = m_f->window.get();
    if (holder == "exit")
        target = c().exitButton;
    else if (holder == "repeat")
        target = c().repeatButton;
    target->show(); // the Repeat button is never shown by the program
    target->setFocus();
    return target;
}

void LearnSpellingTest::startShowsThePromptAndTakesTheFocus()
{
    start();
    QVERIFY(m_f->runs<LearnSpellingMode>());
    QCOMPARE(c().prompt->text(), QStringLiteral("Press a key and listen to the sound."));
    QVERIFY(!c().prompt->isHidden());
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             c().largeLetter, c().okButton, c().groupsPrompt, c().answerBox, c().loudspeaker,
             c().checkPrompt, c().repeatButton, c().correctButton, c().wrongButton, c().nextButton})
        QVERIFY2(hidden->isHidden(), qPrintable(hidden->objectName()));
    for (ClickLabel* slot : c().answerSlots)
        QVERIFY(slot->isHidden());
    // The window keeps the focus itself, so a small letter stays small.
    QCOMPARE(QApplication::focusWidget(), m_f->window.get());
    QVERIFY(m_f->player.names.isEmpty());
}

void LearnSpellingTest::keysShowAndPlayTheirCharacter_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown"); // empty: nothing shown or played

    QTest::newRow("window keeps lower case") << "window"
                                             << "a"
                                             << "a";
    QTest::newRow("window, upper case") << "window"
                                        << "K"
                                        << "K";
    QTest::newRow("Exit upper-cases") << "exit"
                                      << "a"
                                      << "A";
    QTest::newRow("Repeat upper-cases") << "repeat"
                                        << "q"
                                        << "Q";
    QTest::newRow("digit") << "exit"
                           << "7"
                           << "7";
    QTest::newRow("number row on the window") << "window"
                                              << "ý"
                                              << "7";
    QTest::newRow("number row on Exit") << "exit"
                                        << "ě"
                                        << "2";
    QTest::newRow("plus is 1") << "window"
                               << "+"
                               << "1";
    QTest::newRow("Space") << "window"
                           << " "
                           << "";
    QTest::newRow("Space on Exit") << "exit"
                                   << " "
                                   << "";
    QTest::newRow("punctuation") << "exit"
                                 << ","
                                 << "";
    QTest::newRow("accented letter") << "window"
                                     << "ů"
                                     << "";
    QTest::newRow("upper-case Ě is no digit") << "exit"
                                              << "Ě"
                                              << "";
}

void LearnSpellingTest::keysShowAndPlayTheirCharacter()
{
    QFETCH(QString, holder);
    QFETCH(QString, typed);
    QFETCH(QString, shown);

    start();
    typeChar(typed, focusOn(holder));
    QVERIFY(m_f->settle());
    QVERIFY(!c().menuFrame->isVisible()); // Space on Exit did not press it
    if (shown.isEmpty()) {
        QVERIFY(c().largeLetter->isHidden());
        QVERIFY(m_f->player.names.isEmpty());
        return;
    }
    QVERIFY(!c().largeLetter->isHidden());
    QCOMPARE(c().largeLetter->text(), shown);
    QCOMPARE(m_f->s().typedAnswer, shown);
    QCOMPARE(m_f->player.names, QStringList{shown});

    // The same key again shows and plays it again.
    typeChar(typed, focusOn(holder));
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.size(), 2);
}

// Keys typed while a recording plays are handled after it, and the queue of
// one keeps the last: its character is what is seen and heard.
void LearnSpellingTest::twoKeysDuringOneRecordingShowAndPlayTheLast()
{
    start();
    QString shownAtSecondPlay;
    m_f->player.duringPlay = [&](const Recording&) {
        if (m_f->player.names.size() == 1) {
            for (const char* key : {"x", "y"})
                QCoreApplication::postEvent(
                    m_f->window.get(), new QKeyEvent(QEvent::KeyPress, Qt::Key_unknown,
                                                     Qt::NoModifier, QString::fromLatin1(key)));
        } else {
            shownAtSecondPlay = c().largeLetter->text();
        }
    };
    typeChar(QStringLiteral("w"));
    QTRY_COMPARE(m_f->player.names.size(), 2);
    QVERIFY(m_f->settle());
    QTest::qWait(20);
    QCOMPARE(m_f->player.names, (QStringList{"w", "y"}));
    QCOMPARE(shownAtSecondPlay, QStringLiteral("y"));
    QCOMPARE(c().largeLetter->text(), QStringLiteral("y"));
}

void LearnSpellingTest::replayKeysRepeatTheLastNameInItsVoice_data()
{
    QTest::addColumn<int>("code");
    QTest::newRow("F5") << int(Qt::Key_F5);
    QTest::newRow("Up") << int(Qt::Key_Up);
}

// The key plays the name heard last once more, in the voice it was heard in:
// no voice is drawn for it. Before any key of a run there is nothing to
// repeat, and a click on the large letter still plays nothing.
void LearnSpellingTest::replayKeysRepeatTheLastNameInItsVoice()
{
    QFETCH(int, code);
    // The voices are drawn in turn, male then female, so that a replay that
    // drew one would change it.
    ScriptedRandom voices({0.25, 0.75});
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.5},
                                          ModeClock::driven(), &voices);
    QVERIFY(m_f->show());
    auto replayKey = [&] {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(code));
        QVERIFY(m_f->settle());
    };
    start();
    replayKey();
    QVERIFY(m_f->player.names.isEmpty());

    typeChar(QStringLiteral("k"));
    QVERIFY(m_f->settle());
    replayKey();
    typeChar(QStringLiteral("7"));
    QVERIFY(m_f->settle());
    replayKey();
    replayKey();
    QCOMPARE(m_f->player.names, (QStringList{"k", "k", "7", "7", "7"}));
    QCOMPARE(m_f->player.voices,
             (QList<Voice>{Voice::Male, Voice::Male, Voice::Female, Voice::Female, Voice::Female}));
    QCOMPARE(c().largeLetter->text(), QStringLiteral("7"));

    QTest::mouseClick(c().largeLetter, Qt::LeftButton);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.size(), 5);

    // A new run has heard nothing yet.
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    start();
    replayKey();
    QCOMPARE(m_f->player.names.size(), 5);
    m_f.reset(); // before the voices it draws from
}

void LearnSpellingTest::gradeAreaKeepsWhatTheLastModeLeft()
{
    // No mode has run: the grade area stays hidden.
    start();
    QVERIFY(c().gradeLabel->isHidden());
    QVERIFY(c().gradeCaption->isHidden());

    // After a Listening start it keeps the caption and the grade shown.
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    start();
    QVERIFY(!c().gradeLabel->isHidden());
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Your grade:"));

    // After groups it keeps the level and its caption.
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    start();
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Level:"));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("3"));
}

QTEST_MAIN(LearnSpellingTest)
#include "tst_learnspelling.moc"
