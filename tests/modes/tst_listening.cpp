// Listening from the learner's side: a whole series, the boxes after each
// verdict, the check screen with its grade and playable slots, NEXT, replay,
// and leaving through Exit.

#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"

#include "support/BoxChecks.h"
#include "support/KeyTyping.h"
#include "support/ModeFixture.h"
#include "support/TextColour.h"
#include "support/WindowSuite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

class ListeningTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void wholeSeriesOfEleven();
    void seriesAsTheLearnerSeesIt();
    void checkScreenShowsTheSeriesOwnScore_data();
    void checkScreenShowsTheSeriesOwnScore();
    void scoreBesideTheGradeInEachLanguage_data();
    void scoreBesideTheGradeInEachLanguage();
    void confusedLetterMovesOnlyWhenPractised_data();
    void confusedLetterMovesOnlyWhenPractised();
    void eachHolderHandsOnItsCase_data();
    void eachHolderHandsOnItsCase();
    void replayOnlyQueuesTheSoundAgain();
    void slotsPlayOnTheCheckScreenOnly();
    void exitMidSeriesThenKeysThenStartAgain();
    void spaceIsDroppedAndEscReturnsToTheMenu();

private:
    const PracticeRun& s() const { return m_f->s(); }
    const ListeningMode& listening() const { return m_f->mode<ListeningMode>(); }
    // Lets the sound timer tick so the queued recording reaches the player.
    void settle()
    {
        if (!m_f->settle())
            QFAIL("the queued recording was never played");
    }
    QString lastPlayed() const { return m_f->lastPlayed(); }
    int boxOf(const QString& letter) const { return m_f->boxOf(letter); }
    void start();
    void answerRight();
};

void ListeningTest::init()
{
    // A fixed walk through the draws, so a series mixes new and judged letters.
    m_f = std::make_unique<WindowFixture>(
        Language::English,
        std::vector<double>{0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    QVERIFY(m_f->show());
}

void ListeningTest::cleanup()
{
    m_f.reset();
}

void ListeningTest::start()
{
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
}

void ListeningTest::answerRight()
{
    typeChar(listening().askedLetter());
    settle();
}

void ListeningTest::wholeSeriesOfEleven()
{
    c().numbersBox->setChecked(true); // letters and digits
    start();
    QVERIFY(!c().menuFrame->isVisible());
    QCOMPARE(QApplication::focusWidget(), c().exitButton);
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
    QVERIFY(c().gradeLabel->isVisible());
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Your grade:"));
    QCOMPARE(c().prompt->text(), QStringLiteral("Listen to the sound and press the right key"));
    QVERIFY(c().loudspeaker->isVisible());

    // Per answer: how it is typed. "right", "lower" (right in lower case),
    // "wrong" (another practised letter), "row" (a digit from the Czech row).
    const QStringList how = {"right", "wrong", "lower", "row",   "right", "wrong",
                             "lower", "right", "row",   "wrong", "right"};
    const QString row = QStringLiteral("éěščřžýáí"); // 0, 2..9 on the Czech row
    const QString rowDigits = QStringLiteral("023456789");
    for (int k = 0; k < 11; ++k) {
        QCOMPARE(listening().seriesSlot(), k);
        QVERIFY(listening().awaitingAnswer());
        const QString asked = listening().askedLetter();
        QCOMPARE(lastPlayed(), asked);
        const int before = boxOf(asked);

        QString typed;
        QString shown;
        if (how[k] == "right") {
            typed = shown = asked;
        } else if (how[k] == "lower") {
            typed = asked.toLower();
            shown = asked;
        } else if (how[k] == "wrong") {
            typed = asked == "Q" ? "W" : "Q";
            shown = typed;
        } else {
            // Type the row character of a digit: right if the digit was asked.
            const qsizetype at = rowDigits.indexOf(asked);
            typed = at >= 0 ? row.mid(at, 1) : QStringLiteral("ě");
            shown = at >= 0 ? asked : QStringLiteral("2");
        }
        const bool right = shown == asked;
        typeChar(typed);

        ClickLabel* answer = c().answerSlots[k];
        ClickLabel* correction = c().answerSlots[k + 11];
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->text(), shown);
        QCOMPARE(textColour(answer), right ? kRightGreen : kWrongRed);
        QCOMPARE(correction->isVisible(), !right);
        if (!right)
            QCOMPARE(correction->text(), asked);

        // A new item goes to box 3 or 2; a judged one up one or down two.
        const int expected =
            before == 0 ? (right ? 3 : 2) : std::clamp(before + (right ? 1 : -2), 1, 5);
        QCOMPARE(boxOf(asked), expected);
        settle();
    }

    // The check screen.
    QVERIFY(!listening().awaitingAnswer());
    QVERIFY(c().checkPrompt->isVisible());
    QCOMPARE(c().checkPrompt->text(), QStringLiteral("Check your answers and press NEXT>>"));
    QVERIFY(!c().prompt->isVisible());
    QVERIFY(!c().loudspeaker->isVisible());
    QVERIFY(c().nextButton->isVisible());
    QCOMPARE(QApplication::focusWidget(), c().nextButton);
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    for (ClickLabel* slot : c().answerSlots)
        QVERIFY(hasHandPointer(slot));
    QVERIFY(c().gradeLabel->text() != QStringLiteral("-"));

    // No key counts after the eleventh answer.
    const qsizetype plays = m_f->player.names.size();
    typeChar("A");
    typeChar("A", c().exitButton);
    settle();
    QCOMPARE(m_f->player.names.size(), plays);
    QCOMPARE(listening().seriesSlot(), 10);

    // NEXT starts the next series with the boxes as they stand.
    const engine::BoxScheduler boxesBefore = s().boxes;
    QTest::mouseClick(c().nextButton, Qt::LeftButton);
    settle();
    QCOMPARE(listening().seriesSlot(), 0);
    QVERIFY(listening().awaitingAnswer());
    QVERIFY(!c().nextButton->isVisible());
    QVERIFY(c().prompt->isVisible());
    for (ClickLabel* slot : c().answerSlots) {
        QVERIFY(!slot->isVisible());
        QVERIFY(!hasHandPointer(slot));
    }
    QCOMPARE(boxCounts(s().boxes), boxCounts(boxesBefore));
    QCOMPARE(QApplication::focusWidget(), c().exitButton);
}

// A series as the learner sees it: each key judged in its slot, right in
// green, wrong in red over the right letter, the next item asked at once, and
// after the eleventh the check screen with the grade; then NEXT.
void ListeningTest::seriesAsTheLearnerSeesIt()
{
    ModeFixture f({0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    QVERIFY(f.start("listeningButton"));
    const ListeningMode& mode = *f.modes.find<ListeningMode>();
    QCOMPARE(f.view.take(), QStringList({"begin by key", "question"}));
    QCOMPARE(f.view.gradeCaption, QStringLiteral("Your grade:"));
    QCOMPARE(f.view.grade, QStringLiteral("-"));
    QCOMPARE(f.view.texts[ScreenText::Prompt],
             QStringLiteral("Listen to the sound and press the right key"));

    // Every third answer is wrong, and the others alternate in case.
    QStringList spoken;
    int rightAnswers = 0;
    for (int k = 0; k < kSeriesLength; ++k) {
        const QString asked = mode.askedLetter();
        const int before = f.boxOf(asked);
        const bool right = k % 3 != 2;
        const QString given = right ? asked : (asked == "Q" ? "W" : "Q");
        f.key((k % 2 ? given.toLower() : given).front());

        QStringList seen;
        if (right) {
            ++rightAnswers;
            spoken = {asked + ", right"};
            seen << QStringLiteral("slot %1: %2 right (%2, right)").arg(k).arg(asked);
        } else {
            spoken = {given + ", wrong, correct answer " + asked};
            seen << QStringLiteral("slot %1: %2 wrong (%3)").arg(k).arg(given, spoken.front())
                 << QStringLiteral("slot %1: %2 correction (correct answer %2)")
                        .arg(k + kAnswerSlots)
                        .arg(asked);
        }
        if (k < kLastSeriesSlot) {
            seen << "question";
        } else {
            const QString grade = f.view.grade;
            QVERIFY(grade != "-");
            // The series' own score, then the grade with its sign in words.
            const QString score = QStringLiteral("%1 of 11").arg(rightAnswers);
            spoken << "Check your answers and press NEXT>>" << score + " right"
                   << "Grade " + texts::spokenGrade(grade, Language::English);
            seen << "check screen"
                 << "score " + score << "grade " + grade;
        }
        seen << "announce: " + spoken.join(". ");
        QCOMPARE(f.view.take(), seen);

        // A new item goes to box 3 or 2; a judged one up one or down two.
        const int expected =
            before == 0 ? (right ? 3 : 2) : std::clamp(before + (right ? 1 : -2), 1, 5);
        QCOMPARE(f.boxOf(asked), expected);
        QVERIFY(f.settle());
    }
    QVERIFY(f.view.slotsPlayable);
    QCOMPARE(f.run.nextOwner, &mode);

    // No key counts after the eleventh answer.
    const qsizetype plays = f.player.names.size();
    f.key(QLatin1Char('A'));
    f.key(QLatin1Char('A'), KeySource::ExitButton);
    QVERIFY(f.settle());
    QVERIFY(f.view.take().isEmpty());
    QCOMPARE(f.player.names.size(), plays);

    // NEXT: a new series with the boxes as they stand.
    const auto counts = boxCounts(f.run.boxes);
    f.modes.next();
    QCOMPARE(f.view.take(), QStringList({"answers cleared", "question"}));
    QVERIFY(!f.view.slotsPlayable);
    QCOMPARE(mode.seriesSlot(), 0);
    QCOMPARE(boxCounts(f.run.boxes), counts);
}

void ListeningTest::checkScreenShowsTheSeriesOwnScore_data()
{
    QTest::addColumn<int>("right"); // the first answers right, the others wrong
    QTest::newRow("all right") << 11;
    QTest::newRow("none right") << 0;
    QTest::newRow("one of eleven") << 1;
}

// The check screen counts the series' own right answers beside the grade,
// which measures the boxes; the next series counts from nothing, and no
// score is seen before its check screen.
void ListeningTest::checkScreenShowsTheSeriesOwnScore()
{
    QFETCH(int, right);
    ModeFixture f({0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78, 0.39, 0.86, 0.17, 0.71});
    QVERIFY(f.start("listeningButton"));
    const ListeningMode& mode = *f.modes.find<ListeningMode>();
    for (int series = 0; series < 2; ++series) {
        for (int k = 0; k < kSeriesLength; ++k) {
            const QString asked = mode.askedLetter();
            f.key(k < right ? asked.front() : QChar(asked == "7" ? '8' : '7'));
            if (k < kLastSeriesSlot)
                QVERIFY2(!f.view.log.join(QLatin1Char('|')).contains(QLatin1String("score")),
                         "a score was shown before the check screen");
        }
        const QString score = QStringLiteral("%1 of 11").arg(right);
        QCOMPARE(f.view.score, score);
        QCOMPARE(mode.rightInSeries(), right);
        QVERIFY(f.view.log.contains(QStringLiteral("score ") + score));
        QVERIFY(f.view.log.last().contains(score + QStringLiteral(" right. Grade ")));
        f.view.log.clear();
        f.modes.next();
        QCOMPARE(mode.rightInSeries(), 0);
    }
}

void ListeningTest::scoreBesideTheGradeInEachLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("English") << Language::English << "11 of 11\nright"
                             << "11 of 11 right";
    QTest::newRow("Czech") << Language::Czech << "11 z 11\nsprávně"
                           << "11 z 11 správně";
    QTest::newRow("Slovak") << Language::Slovak << "11 z 11\nsprávne"
                            << "11 z 11 správne";
}

// In the window: the score stands under the grade, the count on a line of
// its own, and a screen reader reads it whole; a new start hides it with the
// grade, and the grade's tooltip says why the two differ.
void ListeningTest::scoreBesideTheGradeInEachLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    m_f = std::make_unique<WindowFixture>(language, std::vector<double>{0.5});
    QVERIFY(m_f->show());
    start();
    QVERIFY(c().gradeScore->isHidden());
    for (int k = 0; k < kSeriesLength; ++k)
        answerRight();
    QVERIFY(c().gradeScore->isVisible());
    QCOMPARE(c().gradeScore->text(), shown);
    QCOMPARE(c().gradeScore->accessibleName(), spoken);
    QVERIFY(c().gradeScore->y() > c().gradeLabel->y());
    QCOMPARE(c().gradeScore->toolTip(), c().gradeLabel->toolTip());
    QVERIFY(c().gradeLabel->toolTip().contains(texts::gradeRisesSlowly.in(language)));

    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QVERIFY(c().gradeScore->isVisible()); // beside the menu, with the grade
    start();
    QVERIFY(c().gradeScore->isHidden());
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
}

void ListeningTest::confusedLetterMovesOnlyWhenPractised_data()
{
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("confusedMoves");
    QTest::newRow("letter in the set") << false << "Q" << true;
    QTest::newRow("digit outside the set") << false << "5" << false;
    QTest::newRow("digit inside the set") << true << "5" << true;
}

// Judged on a recorded view: the asked item drops first, then the letter
// given in its place, to the end of box 2, but only when it is practised.
void ListeningTest::confusedLetterMovesOnlyWhenPractised()
{
    QFETCH(bool, numbers);
    QFETCH(QString, typed);
    QFETCH(bool, confusedMoves);

    ModeFixture f({0.11, 0.52});
    f.view.choices.practice.numbers = numbers;
    QVERIFY(f.start("listeningButton"));
    const QString asked = f.modes.find<ListeningMode>()->askedLetter();
    QVERIFY2(asked != typed, "the scripted draws must ask another letter than the row types");

    f.key(typed.front());
    QCOMPARE(f.lettersIn(2), confusedMoves ? asked + typed : asked);
    QCOMPARE(f.view.slotTexts[0], typed);
    QCOMPARE(f.view.slotTexts[kAnswerSlots], asked);
}

void ListeningTest::eachHolderHandsOnItsCase_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("typedAnswer"); // after the answer is judged
    QTest::addColumn<bool>("right");

    QTest::newRow("Exit button upper-cases") << "exit"
                                             << "q"
                                             << "Q" << true;
    QTest::newRow("window keeps the case") << "window"
                                           << "q"
                                           << "q" << true;
    QTest::newRow("Repeat keeps the case") << "repeat"
                                           << "q"
                                           << "q" << true;
    QTest::newRow("wrong letter shown in upper case") << "window"
                                                      << "b"
                                                      << "B" << false;
    QTest::newRow("number row answers its digit") << "exit"
                                                  << "ě"
                                                  << "2" << false;
}

void ListeningTest::eachHolderHandsOnItsCase()
{
    QFETCH(QString, holder);
    QFETCH(QString, typed);
    QFETCH(QString, typedAnswer);
    QFETCH(bool, right);

    c().practiseSelectedBox->setChecked(true);
    c().ownLettersBox->setText(QStringLiteral("q"));
    start();
    QWidget* target = c().exitButton;
    if (holder == "window") {
        c().exitButton->clearFocus();
        m_f->window->setFocus();
        target = m_f->window.get();
    } else if (holder == "repeat") {
        c().repeatButton->show(); // never shown by the program, but it routes keys
        c().repeatButton->setFocus();
        target = c().repeatButton;
    }
    typeChar(typed, target);

    // One answer, judged once; the next item is awaited at once.
    QCOMPARE(s().typedAnswer, typedAnswer);
    QCOMPARE(listening().seriesSlot(), 1);
    QVERIFY(listening().awaitingAnswer());
    QCOMPARE(c().answerSlots[0]->text(), right ? QStringLiteral("Q") : typedAnswer);
    QCOMPARE(c().answerSlots[kAnswerSlots]->isHidden(), right);
}

void ListeningTest::replayOnlyQueuesTheSoundAgain()
{
    start();
    answerRight(); // so the boxes and the slot row hold something
    const engine::BoxScheduler before = s().boxes;
    const int slot = listening().seriesSlot();
    const qsizetype plays = m_f->player.names.size();

    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(lastPlayed(), listening().askedLetter());
    QVERIFY(listening().awaitingAnswer());
    QCOMPARE(listening().seriesSlot(), slot);
    QCOMPARE(boxCounts(s().boxes), boxCounts(before));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
}

void ListeningTest::slotsPlayOnTheCheckScreenOnly()
{
    start();
    // Answer the first item wrong so a correction slot shows too.
    const QString first = listening().askedLetter();
    const QString wrong = first == "Q" ? "W" : "Q";
    typeChar(wrong);
    settle();

    // Before the check screen a shown slot is not playable.
    qsizetype plays = m_f->player.names.size();
    QTest::mouseClick(c().answerSlots[0], Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.names.size(), plays);

    for (int k = 1; k < 11; ++k)
        answerRight();
    QVERIFY(c().nextButton->isVisible());

    // The red slot plays what was typed, the slot beneath it the right letter.
    QTest::mouseClick(c().answerSlots[0], Qt::LeftButton);
    settle();
    QCOMPARE(lastPlayed(), wrong);
    QTest::mouseClick(c().answerSlots[11], Qt::LeftButton);
    settle();
    QCOMPARE(lastPlayed(), first);

    QTest::mouseClick(c().nextButton, Qt::LeftButton);
    settle();
    plays = m_f->player.names.size();
    c().answerSlots[0]->show(); // even a slot on screen does nothing once unplayable
    QTest::mouseClick(c().answerSlots[0], Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.names.size(), plays);
}

void ListeningTest::exitMidSeriesThenKeysThenStartAgain()
{
    start();
    answerRight();
    answerRight();
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(listening().awaitingAnswer()); // nothing was stopped

    const int slot = listening().seriesSlot();
    const qsizetype plays = m_f->player.names.size();
    typeChar(listening().askedLetter());
    typeChar(listening().askedLetter(), c().exitButton);
    settle();
    QCOMPARE(listening().seriesSlot(), slot);
    QVERIFY(listening().awaitingAnswer());
    QVERIFY(!c().answerSlots[slot]->isVisible());
    QCOMPARE(m_f->player.names.size(), plays);

    start();
    QCOMPARE(listening().seriesSlot(), 0);
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("-"));
    // The pool was rebuilt: every letter waits in box 0, the one just drawn
    // too, since a draw moves nothing.
    QCOMPARE(s().boxes.boxCount(0), 26);
    for (int b = 1; b <= 5; ++b)
        QCOMPARE(s().boxes.boxCount(b), 0);
}

void ListeningTest::spaceIsDroppedAndEscReturnsToTheMenu()
{
    start();
    QCOMPARE(QApplication::focusWidget(), c().exitButton);
    QTest::keyClick(c().exitButton, Qt::Key_Space);
    QVERIFY(!c().menuFrame->isVisible());
    QVERIFY(listening().awaitingAnswer());
    QCOMPARE(listening().seriesSlot(), 0);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
}

QTEST_MAIN(ListeningTest)
#include "tst_listening.moc"
