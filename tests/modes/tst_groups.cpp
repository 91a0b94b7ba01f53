// Listening: groups from the learner's side: a group spelled letter by
// letter, the typed answer judged position by position with the boxes after
// it, the level climbing from 3 to 10 and the congratulations, replays, and
// what another mode's start or Exit does to a spelling under way. The mode
// clock is driven: a test spells each letter by firing spellTimer.
//
// Slots are judged by isHidden(), which is what the mode sets; isVisible()
// also depends on the window and the practice frame being shown.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"
#include "ui/SpokenNotice.h"

#include "support/BoxChecks.h"
#include "support/GroupDraws.h"
#include "support/KeyTyping.h"
#include "support/ModeFixture.h"
#include "support/TextColour.h"
#include "support/WindowSuite.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

namespace
{

const QString kCheckPrompt = QStringLiteral("Check your answer and click on NEXT >");

} // namespace

class GroupsTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void cleanup();

    void startShowsLevelThreeAndSpellsTheFirstGroup();
    void lettersAreSpelledInOrderAndTheTimerStopsAtTheLast();
    void lettersFollowThePauseChosenUnderOptions_data();
    void lettersFollowThePauseChosenUnderOptions();
    void answersAreJudgedPositionByPosition_data();
    void answersAreJudgedPositionByPosition();
    void judgedGroupAsTheWindowShows();
    void letterTwiceInAGroupMovesTwice();
    void numberRowTypesDigitsAndOkJudgesLikeEnter();
    void judgedSlotsPlayWhatTheyShowUntilNext();
    void replayBeforeEnterMakesTheGroupImperfect_data();
    void replayBeforeEnterMakesTheGroupImperfect();
    void replayAfterTheCheckChangesNoCount();
    void replayThatCostsTheCountIsTold_data();
    void replayThatCostsTheCountIsTold();
    void countTowardsTheLevelIsShown();
    void enterDuringSpellingStopsIt();
    void imperfectGroupsDoNotResetTheCount();
    void everyStartNeedsFiveNewPerfectGroups();
    void levelsClimbToTenThenCongratulationsAndExit();
    void textsFollowTheLanguage_data();
    void textsFollowTheLanguage();
    void leavingStopsTheSpelling_data();
    void leavingStopsTheSpelling();
    void anotherModeStopsASpellingLeftRunning();
    void keysOutsideTheAnswerBoxAnswerNothing();
    void startWithNothingToPractiseLeavesTheSpellingAlone();
    void flagClickDropsWhatNextOffered_data();
    void flagClickDropsWhatNextOffered();
    void staleCaptionsDoNotActInANewRun_data();
    void staleCaptionsDoNotActInANewRun();

private:
    void make(Language language, std::vector<double> draws);
    void reachMenuWhileSpelling();
    const PracticeRun& s() const { return m_f->s(); }
    const GroupsMode& groups() const { return m_f->mode<GroupsMode>(); }
    QString group() const { return groups().group(); }
    void practise(const QString& set);
    void start() { QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton); }
    void type(const QString& text);
    void enter() { QTest::keyClick(c().answerBox, Qt::Key_Return); }
    void next() { QTest::mouseClick(c().nextButton, Qt::LeftButton); }
    // Types the group as it should be and has it judged.
    void answerRight()
    {
        type(group().toLower());
        enter();
    }
    // Groups answered right, one after another, with NEXT between them.
    void playPerfectGroups(int count)
    {
        for (int g = 1; g <= count; ++g) {
            answerRight();
            if (g < count)
                next();
        }
    }
    void answerWrong()
    {
        type(group().startsWith(QLatin1Char('Q')) ? QStringLiteral("W") : QStringLiteral("Q"));
        enter();
    }
    // The ticks of spellTimer: each spells the next letter, which is then heard.
    bool spell(int letters)
    {
        for (int i = 0; i < letters; ++i)
            if (!m_f->fire("spellTimer"))
                return false;
        return true;
    }
    int boxOf(const QString& letter) const { return m_f->boxOf(letter); }
};

void GroupsTest::make(Language language, std::vector<double> draws)
{
    m_f = std::make_unique<WindowFixture>(language, std::move(draws));
    QVERIFY(m_f->show());
}

void GroupsTest::cleanup()
{
    m_f.reset();
}

void GroupsTest::practise(const QString& set)
{
    c().practiseSelectedBox->setChecked(true); // unchecks letters and numbers
    c().ownLettersBox->setText(set);
}

void GroupsTest::type(const QString& text)
{
    for (QChar ch : text)
        typeChar(QString(ch), c().answerBox);
}

void GroupsTest::startShowsLevelThreeAndSpellsTheFirstGroup()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();

    QVERIFY(m_f->runs<GroupsMode>());
    QVERIFY(c().menuFrame->isHidden());
    QVERIFY(c().largeLetter->isHidden());
    QCOMPARE(s().boxes.weights(), engine::kGroupsWeights);
    QCOMPARE(s().boxes.weights(), (engine::BoxWeights{6, 9, 7, 3, 0.5, 0.05}));

    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Level:"));
    QVERIFY(!c().gradeCaption->isHidden());
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("3"));
    QCOMPARE(textColour(c().gradeLabel),
             gradeColour(engine::GradeBand::Poor)); // red, as the border shows it
    QVERIFY(!c().gradeLabel->isHidden());
    QCOMPARE(groups().perfectGroups(), 0);

    QVERIFY(!c().groupsPrompt->isHidden());
    QCOMPARE(c().groupsPrompt->text(),
             QStringLiteral("Listen to the group of letters and type them in the box below:"));
    QVERIFY(c().prompt->isHidden());
    QVERIFY(!c().answerBox->isHidden());
    QVERIFY(c().answerBox->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), c().answerBox);
    QVERIFY(!c().okButton->isHidden());
    QCOMPARE(c().repeatButton->text(), QStringLiteral("Repeat"));
    QVERIFY(c().repeatButton->isHidden());
    QVERIFY(c().correctButton->isHidden());
    QVERIFY(c().wrongButton->isHidden());
    QVERIFY(!c().loudspeaker->isHidden());
    QVERIFY(c().checkPrompt->isHidden());
    QVERIFY(c().nextButton->isHidden());

    // One reseed for the group, one draw for each of its letters.
    QCOMPARE(group(), QStringLiteral("CAT"));
    QCOMPARE(m_f->random.reseeds(), 1);
    QCOMPARE(m_f->random.drawsUsed(), 6u);
    QCOMPARE(s().boxes.lastLetter(), std::string("T"));

    // Slots 4 to 6 wait for the group: "?" in black, underlined.
    for (int k = 0; k < kSlotCount; ++k) {
        ClickLabel* slot = c().answerSlots[k];
        const bool used = k >= 4 && k <= 6;
        QCOMPARE(slot->isHidden(), !used);
        if (used) {
            QCOMPARE(slot->text(), QStringLiteral("?"));
            QCOMPARE(textColour(slot), kWaitingBlack);
            QVERIFY(slot->font().underline());
        }
    }

    // The first letter is due at once.
    QCOMPARE(groups().spelledPos(), 1);
    QVERIFY(groups().spellTimer().isActive());
    QCOMPARE(groups().spellTimer().timerType(), Qt::PreciseTimer);
    QCOMPARE(groups().spellTimer().objectName(), QStringLiteral("spellTimer"));
    QCOMPARE(groups().spellTimer().parent(), c().practiceFrame);
    QVERIFY(groups().groupPerfect());
}

void GroupsTest::lettersAreSpelledInOrderAndTheTimerStopsAtTheLast()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    // At each play: the position, and whether the timer is still armed.
    QStringList atPlay;
    m_f->player.duringPlay = [&](const Recording& played) {
        atPlay << QStringLiteral("%1 pos %2 %3")
                      .arg(played.name, QString::number(groups().spelledPos()),
                           groups().spellTimer().isActive() ? QStringLiteral("armed")
                                                            : QStringLiteral("stopped"));
    };
    start();
    QVERIFY(spell(3));
    QVERIFY(!spell(1)); // no fourth letter follows
    QCOMPARE(atPlay, QStringList({QStringLiteral("C pos 2 armed"), QStringLiteral("A pos 3 armed"),
                                  QStringLiteral("T pos 4 stopped")}));
    QCOMPARE(groups().spelledPos(), 4);
    // Spelling judges nothing; the box waits for the answer.
    QVERIFY(!c().answerBox->isHidden());
    QVERIFY(c().nextButton->isHidden());
    QCOMPARE(s().boxes.boxCount(0), 26);
}

void GroupsTest::lettersFollowThePauseChosenUnderOptions_data()
{
    QTest::addColumn<int>("option"); // -1: none chosen
    QTest::addColumn<int>("gap");    // ms
    QTest::newRow("as the run starts") << -1 << 700;
    for (int i = 0; i < 5; ++i)
        QTest::addRow("%d ms", engine::kLetterGaps[std::size_t(i)])
            << i << engine::kLetterGaps[std::size_t(i)];
}

// The letters after the first follow one another by the pause chosen under
// Options, also when it changes between two groups. A clock a hundred times
// slower keeps the second letter from falling due while the test looks.
void GroupsTest::lettersFollowThePauseChosenUnderOptions()
{
    QFETCH(int, option);
    QFETCH(int, gap);
    constexpr int kSlower = 100;
    m_f = std::make_unique<WindowFixture>(Language::English, drawsFor(QStringLiteral("CAT")),
                                          ModeClock::scaled(kSlower));
    QVERIFY(m_f->show());
    if (option >= 0)
        c().letterGapOptions[std::size_t(option)]->setChecked(true);
    start();
    QCOMPARE(groups().spellTimer().interval(), kSlower); // the first letter at once
    QTRY_COMPARE_WITH_TIMEOUT(groups().spelledPos(), 2, 5000);
    QCOMPARE(groups().spellTimer().interval(), gap * kSlower);
    QVERIFY(groups().spellTimer().isActive());

    // Another pause chosen while the group is judged spells the next by it.
    c().answerBox->setText(QStringLiteral("cat"));
    enter();
    c().letterGapOptions[0]->setChecked(true);
    next();
    QTRY_COMPARE_WITH_TIMEOUT(groups().spelledPos(), 2, 5000);
    QCOMPARE(groups().spellTimer().interval(), 300 * kSlower);
}

void GroupsTest::answersAreJudgedPositionByPosition_data()
{
    QTest::addColumn<QString>("spelled");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QStringList>("shown"); // slots 4 to 6
    QTest::addColumn<QString>("corrected"); // beneath slots 4 to 6, "." for none
    QTest::addColumn<QString>("boxes");     // every letter no longer in box 0
    QTest::addColumn<QString>("box2");      // the letters of box 2, in their order there
    QTest::addColumn<bool>("perfect");

    const QStringList cat{"C", "A", "T"};
    QTest::newRow("right") << "CAT"
                           << "CAT" << cat << "..."
                           << "C3 A3 T3"
                           << "" << true;
    QTest::newRow("lower case") << "CAT"
                                << "cat" << cat << "..."
                                << "C3 A3 T3"
                                << "" << true;
    QTest::newRow("mixed case") << "CAT"
                                << "cAt" << cat << "..."
                                << "C3 A3 T3"
                                << "" << true;
    QTest::newRow("wrong letter in the pool") << "CAT"
                                              << "CXT" << QStringList{"C", "X", "T"} << ".A."
                                              << "C3 A2 T3 X2"
                                              << "XA" << false;
    QTest::newRow("wrong lower-case letter shown upper case")
        << "CAT"
        << "cxt" << QStringList{"C", "X", "T"} << ".A."
        << "C3 A2 T3 X2"
        << "XA" << false;
    QTest::newRow("wrong digit outside the pool") << "CAT"
                                                  << "C7T" << QStringList{"C", "7", "T"} << ".A."
                                                  << "C3 A2 T3"
                                                  << "A" << false;
    QTest::newRow("wrong sign outside the pool") << "CAT"
                                                 << "C-T" << QStringList{"C", "-", "T"} << ".A."
                                                 << "C3 A2 T3"
                                                 << "A" << false;
    QTest::newRow("space") << "CAT"
                           << " AT" << QStringList{" ", "A", "T"} << "C.."
                           << "C2 A3 T3"
                           << "C" << false;
    QTest::newRow("empty") << "CAT"
                           << "" << QStringList{"_", "_", "_"} << "CAT"
                           << "C2 A2 T2"
                           << "CAT" << false;
    QTest::newRow("short") << "CAT"
                           << "CA" << QStringList{"C", "A", "_"} << "..T"
                           << "C3 A3 T2"
                           << "T" << false;
    QTest::newRow("long: the rest is neither shown nor judged") << "CAT"
                                                                << "CATS" << cat << "..."
                                                                << "C3 A3 T3"
                                                                << "" << true;
    QTest::newRow("order mixed up: the letters drop by their verdicts")
        << "CAT"
        << "TAC" << QStringList{"T", "A", "C"} << "C.T"
        << "C1 A3 T1"
        << "" << false;
    QTest::newRow("thousand characters pasted")
        << "CAT" << QString(1000, QLatin1Char('x')) << QStringList{"X", "X", "X"} << "CAT"
        << "C2 A2 T2 X1"
        << "CAT" << false;
    QTest::newRow("control characters pasted")
        << "CAT" << QStringLiteral("C\x01\t") << QStringList{"C", "\x01", "\t"} << ".AT"
        << "C3 A2 T2"
        << "AT" << false;
    QTest::newRow("a character beyond UTF-16's first plane is one position")
        << "CAT" << QStringLiteral("C\U0001F600T") << QStringList{"C", "\U0001F600", "T"} << ".A."
        << "C3 A2 T3"
        << "A" << false;
    QTest::newRow("a sign that only folds to an English letter is wrong")
        << "KIT" << QStringLiteral("\u212AIT") << QStringList{"\u212A", "I", "T"} << "K.."
        << "K2 I3 T3"
        << "K" << false; // the Kelvin sign
}

// Judged on a recorded view: given the group spelled and what was typed, the
// learner sees each position right or wrong, a correction under each wrong
// one, and the check screen; the letters move by their verdicts.
void GroupsTest::answersAreJudgedPositionByPosition()
{
    QFETCH(QString, spelled);
    QFETCH(QString, answer);
    QFETCH(QStringList, shown);
    QFETCH(QString, corrected);
    QFETCH(QString, boxes);
    QFETCH(QString, box2);
    QFETCH(bool, perfect);

    ModeFixture f(drawsFor(spelled));
    QVERIFY(f.start("groupsButton"));
    const GroupsMode& mode = *f.modes.find<GroupsMode>();
    QCOMPARE(mode.group(), spelled);
    QStringList seen{"begin typed", "level 3 of 10, 0 of 5 perfect", "typed answer asked"};
    for (int k = 4; k < 7; ++k)
        seen << QStringLiteral("slot %1: ? waiting (waiting for your answer)").arg(k);
    seen << "announce: Level 3 of 10. Perfect groups: 0 of 5";
    QCOMPARE(f.view.take(), seen);

    f.enter(answer);
    QVERIFY(!mode.spellTimer().isActive());
    seen.clear();
    QStringList spoken;
    for (int i = 0; i < 3; ++i) {
        const bool right = corrected[i] == QLatin1Char('.');
        const QString letter = spelled.mid(i, 1);
        if (right) {
            spoken << shown[i] + ", right";
            seen
                << QStringLiteral("slot %1: %2 right (%3)").arg(4 + i).arg(shown[i], spoken.last());
        } else {
            spoken << shown[i] + ", wrong, correct answer " + letter;
            seen << QStringLiteral("slot %1: %2 wrong (%3)").arg(4 + i).arg(shown[i], spoken.last())
                 << QStringLiteral("slot %1: %2 correction (correct answer %2)")
                        .arg(4 + i + kAnswerSlots)
                        .arg(letter);
        }
    }
    const QString count = QStringLiteral("%1 of 5").arg(perfect ? 1 : 0);
    seen << "level 3 of 10, " + count + " perfect"
         << "typed answer judged"
         << "announce: " + (spoken << kCheckPrompt << "Perfect groups: " + count).join(". ");
    QCOMPARE(f.view.take(), seen);
    QCOMPARE(f.view.texts[ScreenText::TypedPrompt], kCheckPrompt);
    QVERIFY(f.view.slotsPlayable);

    int moved = 0;
    for (const QString& entry : boxes.split(QLatin1Char(' '))) {
        QCOMPARE(f.boxOf(entry.left(1)), entry.mid(1).toInt());
        ++moved;
    }
    QCOMPARE(f.run.boxes.boxCount(0), 26 - moved);
    // A wrong position drops the typed letter first, then the right one.
    QCOMPARE(f.lettersIn(2), box2);
    QCOMPARE(mode.groupPerfect(), perfect);
    QCOMPARE(mode.perfectGroups(), perfect ? 1 : 0);
}

// The judged group as the window shows it: green and red in the slots, no
// underline left, the box and OK gone, NEXT with the keyboard.
void GroupsTest::judgedGroupAsTheWindowShows()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    type(QStringLiteral("cxt"));
    QCOMPARE(c().answerBox->text(), QStringLiteral("cxt"));
    enter();

    for (int i = 0; i < 3; ++i) {
        ClickLabel* slot = c().answerSlots[4 + i];
        ClickLabel* correction = c().answerSlots[4 + i + kAnswerSlots];
        const bool right = i != 1;
        QVERIFY(!slot->isHidden());
        QCOMPARE(slot->text(), QString(QStringLiteral("CXT")[i]));
        QCOMPARE(textColour(slot), right ? kRightGreen : kWrongRed);
        QVERIFY(!slot->font().underline());
        QCOMPARE(correction->isHidden(), right);
    }
    QCOMPARE(c().answerSlots[5 + kAnswerSlots]->text(), QStringLiteral("A"));
    for (int k : {0, 1, 2, 3, 7, 8, 9, 10})
        QVERIFY(c().answerSlots[k]->isHidden());
    for (ClickLabel* slot : c().answerSlots)
        QVERIFY(hasHandPointer(slot));
    QVERIFY(c().answerBox->isHidden());
    QVERIFY(c().okButton->isHidden());
    QCOMPARE(c().groupsPrompt->text(), kCheckPrompt);
    QVERIFY(!c().nextButton->isHidden());
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    QCOMPARE(QApplication::focusWidget(), c().nextButton);
}

void GroupsTest::letterTwiceInAGroupMovesTwice()
{
    // Of two letters, a group of three has one of them twice.
    make(Language::English, {0.0, 0.0, 0.0, 0.9, 0.0, 0.0}); // A, B, A
    practise(QStringLiteral("ab"));
    start();
    QCOMPARE(group(), QStringLiteral("ABA"));
    type(QStringLiteral("AB"));
    enter();
    // A: right (new, to 3), then wrong (3 - 2 = 1); B right, to 3.
    QCOMPARE(boxOf(QStringLiteral("A")), 1);
    QCOMPARE(boxOf(QStringLiteral("B")), 3);
    QCOMPARE(c().answerSlots[6]->text(), QStringLiteral("_"));
    QCOMPARE(c().answerSlots[17]->text(), QStringLiteral("A"));

    // Right twice: up two boxes.
    next();
    const QString second = group();
    QCOMPARE(second.size(), 3);
    const int before = boxOf(QStringLiteral("A"));
    answerRight();
    QCOMPARE(boxOf(QStringLiteral("A")), std::min(5, before + int(second.count(QLatin1Char('A')))));
}

void GroupsTest::numberRowTypesDigitsAndOkJudgesLikeEnter()
{
    make(Language::English, {0.5});
    practise(QStringLiteral("2"));
    start();
    QCOMPARE(group(), QStringLiteral("222"));
    type(QStringLiteral("ěěě")); // the Czech row's 2
    QCOMPARE(c().answerBox->text(), QStringLiteral("222"));
    QTest::mouseClick(c().okButton, Qt::LeftButton);
    QCOMPARE(c().answerSlots[4]->text(), QStringLiteral("2"));
    QCOMPARE(textColour(c().answerSlots[6]), kRightGreen);
    QCOMPARE(boxOf(QStringLiteral("2")), 5); // new to 3, then up twice
    QCOMPARE(groups().perfectGroups(), 1);
    QVERIFY(c().answerBox->isHidden());
}

void GroupsTest::judgedSlotsPlayWhatTheyShowUntilNext()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(spell(3));
    // While the group waits, its slots play nothing.
    QTest::mouseClick(c().answerSlots[4], Qt::LeftButton);
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.size(), 3);

    type(QStringLiteral("Q"));
    enter();
    const QList<QPair<int, QString>> clicks = {
        {4, QStringLiteral("Q")},  // what was typed
        {15, QStringLiteral("C")}, // the right letter beneath
        {5, QStringLiteral("_")},  // a position left out
        {16, QStringLiteral("A")},
    };
    for (const auto& [slot, name] : clicks) {
        QTest::mouseClick(c().answerSlots[slot], Qt::LeftButton);
        QVERIFY(m_f->settle());
        QCOMPARE(m_f->lastPlayed(), name);
    }

    next();
    const qsizetype plays = m_f->player.names.size();
    for (ClickLabel* slot : c().answerSlots)
        QVERIFY(!hasHandPointer(slot));
    QTest::mouseClick(c().answerSlots[4], Qt::LeftButton);
    QVERIFY(!m_f->window->sound().playTimer().isActive()); // nothing was queued
    QCOMPARE(m_f->player.names.size(), plays);
}

void GroupsTest::replayBeforeEnterMakesTheGroupImperfect_data()
{
    QTest::addColumn<bool>("repeatButton");
    QTest::newRow("loudspeaker") << false;
    QTest::newRow("Repeat button") << true;
}

void GroupsTest::replayBeforeEnterMakesTheGroupImperfect()
{
    QFETCH(bool, repeatButton);
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(spell(2));
    if (repeatButton) {
        c().repeatButton->show(); // never shown by the program, but it replays
        QTest::mouseClick(c().repeatButton, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), c().answerBox);
    } else {
        QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    }
    QVERIFY(!groups().groupPerfect());
    QCOMPARE(groups().spelledPos(), 1);
    QCOMPARE(groups().spelledPos(), 1);

    // The spelling starts over from its first letter.
    const qsizetype plays = m_f->player.names.size();
    QVERIFY(spell(3));
    QCOMPARE(m_f->player.names.mid(plays, 3), QStringList({"C", "A", "T"}));

    answerRight();
    for (int k = 4; k <= 6; ++k)
        QCOMPARE(textColour(c().answerSlots[k]), kRightGreen);
    for (const char* letter : {"C", "A", "T"})
        QCOMPARE(boxOf(letter), 3);
    QCOMPARE(groups().perfectGroups(), 0);
}

void GroupsTest::replayAfterTheCheckChangesNoCount()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    answerRight();
    QCOMPARE(groups().perfectGroups(), 1);
    const engine::BoxScheduler boxes = s().boxes;
    const qsizetype plays = m_f->player.names.size();

    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    QVERIFY(spell(3));
    QVERIFY(!spell(1));
    QCOMPARE(m_f->player.names.mid(plays), QStringList({"C", "A", "T"}));
    QCOMPARE(groups().perfectGroups(), 1);
    QCOMPARE(boxCounts(s().boxes), boxCounts(boxes));
    QVERIFY(c().answerBox->isHidden());
    QVERIFY(!c().nextButton->isHidden());
    QCOMPARE(c().groupsPrompt->text(), kCheckPrompt);
}

void GroupsTest::replayThatCostsTheCountIsTold_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << Language::English
                             << "Replayed: this group does not count towards the level";
    QTest::newRow("Czech") << Language::Czech
                           << "Přehráno znovu: tato skupina se do úrovně nepočítá";
    QTest::newRow("Slovak") << Language::Slovak
                            << "Prehraté znova: táto skupina sa do úrovne nepočíta";
}

// The first replay of a group still being answered costs it its count: a
// line under the group says so, seen and spoken, and stays when the group,
// typed right, is judged; a second replay says nothing new. The next group
// starts without the line, and a replay after the check, once the group has
// been counted, does not show it.
void GroupsTest::replayThatCostsTheCountIsTold()
{
    QFETCH(Language, language);
    QFETCH(QString, line);
    make(language, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(c().groupReplayedNote->isHidden());
    QVERIFY(spell(3));

    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    QVERIFY(!c().groupReplayedNote->isHidden());
    QCOMPARE(c().groupReplayedNote->text(), line);
    QCOMPARE(c().spokenNotice->accessibleName(), line);
    c().spokenNotice->setAccessibleName(QString());
    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    QVERIFY(c().spokenNotice->accessibleName().isEmpty()); // nothing said again

    answerRight();
    QCOMPARE(groups().perfectGroups(), 0);
    QVERIFY(!c().groupReplayedNote->isHidden());
    next();
    QVERIFY(c().groupReplayedNote->isHidden());
    answerRight();
    QCOMPARE(groups().perfectGroups(), 1);
    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    QVERIFY(c().groupReplayedNote->isHidden());
    QCOMPARE(groups().perfectGroups(), 1);
}

// Beneath the level, "of 10" and the perfect groups counted towards the
// next level: the five that earn a level-up until NEXT takes it, then none.
void GroupsTest::countTowardsTheLevelIsShown()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27, 0.58});
    start();
    QCOMPARE(c().gradeScore->text(), QStringLiteral("of 10\n\n0 of 5\nperfect"));
    QCOMPARE(c().gradeScore->accessibleName(), QStringLiteral("Perfect groups: 0 of 5"));
    QCOMPARE(c().gradeLabel->accessibleName(), QStringLiteral("3 of 10"));
    const QList<bool> perfect = {true, false, true, true, true, true};
    const QList<int> counts = {1, 1, 2, 3, 4, 5};
    for (int g = 0; g < perfect.size(); ++g) {
        if (perfect[g])
            answerRight();
        else
            answerWrong();
        QCOMPARE(c().gradeScore->text(),
                 QStringLiteral("of 10\n\n%1 of 5\nperfect").arg(counts[g]));
        next();
    }
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4"));
    QCOMPARE(c().gradeLabel->accessibleName(), QStringLiteral("4 of 10"));
    QCOMPARE(c().gradeScore->text(), QStringLiteral("of 10\n\n0 of 5\nperfect"));
    QVERIFY(c().gradeScore->geometry().top() > c().gradeLabel->geometry().top());
}

void GroupsTest::enterDuringSpellingStopsIt()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(spell(1));
    type(QStringLiteral("c"));
    enter();
    QVERIFY(!spell(1)); // the spelling stopped
    QCOMPARE(groups().spelledPos(), 2);
    QCOMPARE(m_f->player.names, QStringList({"C"}));
    QCOMPARE(c().answerSlots[4]->text(), QStringLiteral("C"));
    QCOMPARE(c().answerSlots[5]->text(), QStringLiteral("_"));
    QVERIFY(!c().nextButton->isHidden());
}

// Perfect groups counted in an earlier run of groups do not carry over: each
// start of groups needs five of its own for a level-up.
void GroupsTest::everyStartNeedsFiveNewPerfectGroups()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27, 0.58});
    start();
    playPerfectGroups(4);
    next();
    QCOMPARE(groups().perfectGroups(), 4);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);

    start();
    QCOMPARE(groups().perfectGroups(), 0);
    for (int g = 1; g <= 5; ++g) {
        answerRight();
        QCOMPARE(c().nextButton->text(),
                 g < 5 ? QStringLiteral("NEXT >>") : QStringLiteral("Level^Up"));
        next();
    }
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4"));
}

void GroupsTest::imperfectGroupsDoNotResetTheCount()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27, 0.58});
    start();
    // Perfect, perfect, imperfect, perfect, perfect, perfect.
    const QList<bool> perfect = {true, true, false, true, true, true};
    const QList<int> counts = {1, 2, 2, 3, 4, 0};
    for (int g = 0; g < perfect.size(); ++g) {
        QCOMPARE(c().gradeLabel->text(), QStringLiteral("3"));
        if (perfect[g])
            answerRight();
        else
            answerWrong();
        QCOMPARE(groups().perfectGroups(), counts[g]);
        const bool levelUp = g == perfect.size() - 1;
        QCOMPARE(c().nextButton->text(),
                 levelUp ? QStringLiteral("Level^Up") : QStringLiteral("NEXT >>"));
        QCOMPARE(c().groupsPrompt->text(),
                 levelUp ? QStringLiteral("Excellent, you go on to the next level!")
                         : kCheckPrompt);
        next();
    }

    // NEXT raised the level: a group of four at level 4, in dark red.
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4"));
    QCOMPARE(textColour(c().gradeLabel), gradeColour(engine::GradeBand::Weak));
    QCOMPARE(group().size(), 4);
    for (int k = 0; k < kAnswerSlots; ++k)
        QCOMPARE(c().answerSlots[k]->isHidden(), k < 4 || k > 7);
    QCOMPARE(c().groupsPrompt->text(),
             QStringLiteral("Listen to the sounds and type them in the box below:"));
    QVERIFY(!c().answerBox->isHidden());
    QVERIFY(c().answerBox->text().isEmpty());
    QVERIFY(!c().okButton->isHidden());
    QVERIFY(c().nextButton->isHidden());
    QCOMPARE(QApplication::focusWidget(), c().answerBox);
}

void GroupsTest::levelsClimbToTenThenCongratulationsAndExit()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27, 0.58, 0.84});
    start();
    struct Level {
        int firstSlot;
        QColor colour;
    };
    // The level's colours, in the shades that read on the border.
    const QMap<int, Level> levels = {
        {3, {4, gradeColour(engine::GradeBand::Poor)}},
        {4, {4, gradeColour(engine::GradeBand::Weak)}},
        {5, {3, gradeColour(engine::GradeBand::Weak)}},
        {6, {3, gradeColour(engine::GradeBand::Middling)}},
        {7, {2, gradeColour(engine::GradeBand::Middling)}},
        {8, {2, gradeColour(engine::GradeBand::Good)}},
        {9, {1, gradeColour(engine::GradeBand::Good)}},
        {10, {1, gradeColour(engine::GradeBand::Best)}},
    };
    for (auto level = levels.cbegin(); level != levels.cend(); ++level) {
        const int n = level.key();
        for (int g = 1; g <= 5; ++g) {
            QCOMPARE(c().gradeLabel->text(), QString::number(n));
            QCOMPARE(textColour(c().gradeLabel), level->colour);
            QCOMPARE(group().size(), n);
            const int first = level->firstSlot;
            for (int k = 0; k < kAnswerSlots; ++k)
                QCOMPARE(c().answerSlots[k]->isHidden(), k < first || k >= first + n);
            answerRight();
            for (int k = first; k < first + n; ++k)
                QCOMPARE(c().answerSlots[k]->text(), QString(group()[k - first]));
            if (g < 5) {
                QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
                next();
            }
        }
        if (n < 10) {
            QCOMPARE(c().nextButton->text(), QStringLiteral("Level^Up"));
            next();
        }
    }

    // The fifth perfect group of ten.
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("10"));
    QCOMPARE(c().nextButton->text(), QStringLiteral("EXIT"));
    QCOMPARE(c().groupsPrompt->text(), QStringLiteral("C O N G R A T U L A T I O N S !"));
    QCOMPARE(groups().perfectGroups(), 0);
    QVERIFY(!c().nextButton->isHidden());

    next();
    QVERIFY(!c().menuFrame->isHidden());
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    QCOMPARE(m_f->programEnds, 0);
}

void GroupsTest::textsFollowTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("startPrompt");
    QTest::addColumn<QString>("checkPrompt");
    QTest::addColumn<QString>("nextPrompt");
    QTest::addColumn<QString>("levelUp");
    QTest::addColumn<QString>("repeat");
    // The grade area: the caption, and beneath the level's number its range
    // and the perfect groups counted, after the first perfect group.
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("detail");

    QTest::newRow("Czech") << Language::Czech
                           << "Poslechněte si skupinu písmen a napište ji do rámečku:"
                           << "Zkontrolujte si svoji odpověď a stiskněte tlačítko DALŠÍ >>"
                           << "Poslechněte si skupinu písmen a napište ji do rámečku:"
                           << "Výborně, postupujete do vyšší úrovně!"
                           << "Opakovat"
                           << "Úroveň:"
                           << "z 10\n\n1 z 5\nbez chyby";
    QTest::newRow("English") << Language::English
                             << "Listen to the group of letters and type them in the box below:"
                             << "Check your answer and click on NEXT >"
                             << "Listen to the sounds and type them in the box below:"
                             << "Excellent, you go on to the next level!"
                             << "Repeat"
                             << "Level:"
                             << "of 10\n\n1 of 5\nperfect";
    QTest::newRow("Slovak") << Language::Slovak
                            << "Vypočujte si skupinu písmen a napíšte ju do rámčeka:"
                            << "Skontrolujte si svoju odpoveď a stisnite tlačítko ĎALŠÍ >>"
                            << "Vypočujte si skupinu písmen a napíšte ju do rámčeka:"
                            << "Výborne, postupujete do vyššej úrovne!"
                            << "Opakovať"
                            << "Úroveň:"
                            << "z 10\n\n1 z 5\nbez chyby";
}

void GroupsTest::textsFollowTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, startPrompt);
    QFETCH(QString, checkPrompt);
    QFETCH(QString, nextPrompt);
    QFETCH(QString, levelUp);
    QFETCH(QString, repeat);
    QFETCH(QString, caption);
    QFETCH(QString, detail);

    make(language, {0.13, 0.71, 0.42, 0.96});
    start();
    QCOMPARE(c().groupsPrompt->text(), startPrompt);
    QCOMPARE(c().repeatButton->text(), repeat);
    QCOMPARE(c().gradeCaption->text(), caption);
    for (int g = 1; g <= 5; ++g) {
        answerRight();
        if (g == 1) {
            QCOMPARE(c().gradeScore->text(), detail);
            QVERIFY(!c().gradeScore->isHidden());
        }
        QCOMPARE(c().groupsPrompt->text(), g < 5 ? checkPrompt : levelUp);
        next();
        QCOMPARE(c().groupsPrompt->text(), nextPrompt);
    }
}

void GroupsTest::leavingStopsTheSpelling_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Exit button") << "Exit";
    QTest::newRow("Esc in the answer box") << "Esc";
    QTest::newRow("top-right hot spot") << "exitHotSpot";
}

// Back on the menu, no letter of the group goes on playing beneath it.
void GroupsTest::leavingStopsTheSpelling()
{
    QFETCH(QString, how);
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(spell(1));
    if (how == "Exit")
        QTest::mouseClick(c().exitButton, Qt::LeftButton);
    else if (how == "Esc")
        QTest::keyClick(c().answerBox, Qt::Key_Escape);
    else
        QTest::mouseClick(c().exitHotSpot, Qt::LeftButton);
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(!spell(1));
    QCOMPARE(m_f->player.names, QStringList({"C"}));
}

// After the congratulations a replay spells the last group again, and NEXT
// (reading EXIT) leaves for the menu while it is spelled: the one way a
// spelling goes on beneath the menu.
void GroupsTest::reachMenuWhileSpelling()
{
    start();
    playPerfectGroups(40);
    QCOMPARE(c().nextButton->text(), QStringLiteral("EXIT"));
    QTest::mouseClick(c().loudspeaker, Qt::LeftButton);
    QVERIFY(spell(1));
    next();
    QVERIFY(c().menuFrame->isVisible());
}

void GroupsTest::anotherModeStopsASpellingLeftRunning()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27});
    reachMenuWhileSpelling();
    QVERIFY(spell(1));

    // Listening starts: the rest of the group is not heard, only its item.
    const qsizetype plays = m_f->player.names.size();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(m_f->settle());
    QVERIFY(!spell(1));
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(m_f->lastPlayed(), QString::fromStdString(s().boxes.currentLetter()));
    QVERIFY(c().groupsPrompt->isHidden());
    QVERIFY(c().answerBox->isHidden());
    QVERIFY(c().okButton->isHidden());
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Your grade:"));
    for (ClickLabel* slot : c().answerSlots)
        QVERIFY(!slot->font().underline());
}

// A start that finds nothing to practise stays on the menu and stops
// nothing: the group under way is still spelled to its end.
void GroupsTest::startWithNothingToPractiseLeavesTheSpellingAlone()
{
    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27});
    reachMenuWhileSpelling();
    const QString spelled = group();
    c().lettersBox->setChecked(false);
    for (QAbstractButton* mode :
         {modeButton(c(), "listeningButton"), modeButton(c(), "readingButton"),
          modeButton(c(), "groupsButton")}) {
        QTest::mouseClick(mode, Qt::LeftButton);
        QVERIFY(c().menuFrame->isVisible());
    }
    QVERIFY(m_f->runs<GroupsMode>());
    const qsizetype plays = m_f->player.names.size();
    QVERIFY(spell(spelled.size() - 1));
    QVERIFY(!spell(1));
    QCOMPARE(m_f->player.names.size(), plays + spelled.size() - 1);
    QCOMPARE(m_f->lastPlayed(), spelled.right(1));
}

// Only the answer box takes the group: a key while the Exit button or the
// window holds the focus is no answer and plays nothing.
void GroupsTest::keysOutsideTheAnswerBoxAnswerNothing()
{
    make(Language::English, drawsFor(QStringLiteral("CAT")));
    start();
    QVERIFY(spell(3));
    c().exitButton->setFocus();
    typeChar(QStringLiteral("c"), c().exitButton);
    c().exitButton->clearFocus();
    m_f->window->setFocus();
    typeChar(QStringLiteral("a"), m_f->window.get());
    QVERIFY(m_f->settle());
    QCOMPARE(m_f->player.names.size(), 3);
    QVERIFY(c().answerBox->text().isEmpty());
    QVERIFY(c().nextButton->isHidden());
    QCOMPARE(boxOf(QStringLiteral("C")), 0);
}

void GroupsTest::flagClickDropsWhatNextOffered_data()
{
    QTest::addColumn<int>("perfectGroups");
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("level"); // of the group NEXT then brings
    QTest::newRow("a level-up") << 5 << "Level^Up" << 3;
    QTest::newRow("the end of the run") << 40 << "EXIT" << 10;
}

// A flag click sets NEXT's caption in the new language, and with it what NEXT
// does: the level-up or the end it offered is dropped, and NEXT brings another
// group at the same level. The level stays captioned as a level, in the new
// language, and the count that earned the level-up gives way to the count as
// it stands.
void GroupsTest::flagClickDropsWhatNextOffered()
{
    QFETCH(int, perfectGroups);
    QFETCH(QString, offered);
    QFETCH(int, level);

    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27});
    start();
    playPerfectGroups(perfectGroups);
    QCOMPARE(c().nextButton->text(), offered);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);
    QTest::mouseClick(c().czechFlag, Qt::LeftButton);
    QCOMPARE(c().nextButton->text(), QStringLiteral("Další >>"));
    QCOMPARE(c().gradeCaption->text(), QStringLiteral("Úroveň:"));
    QCOMPARE(c().gradeLabel->text(), QString::number(level));
    QCOMPARE(c().gradeScore->text(), QStringLiteral("z 10\n\n5 z 5\nbez chyby"));

    // NEXT as its button would pass it on, were the practice screen shown.
    m_f->window->modes().next();
    QCOMPARE(groups().level(), level);
    QCOMPARE(group().size(), level);
    QCOMPARE(c().nextButton->text(), QStringLiteral("Další >>"));
    QCOMPARE(c().gradeScore->text(), QStringLiteral("z 10\n\n0 z 5\nbez chyby"));
}

void GroupsTest::staleCaptionsDoNotActInANewRun_data()
{
    QTest::addColumn<int>("perfectGroups"); // before leaving through Exit
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("thenListening");
    QTest::newRow("Level^Up, then groups again") << 5 << "Level^Up" << false;
    QTest::newRow("EXIT, then Listening") << 40 << "EXIT" << true;
}

void GroupsTest::staleCaptionsDoNotActInANewRun()
{
    QFETCH(int, perfectGroups);
    QFETCH(QString, caption);
    QFETCH(bool, thenListening);

    make(Language::English, {0.13, 0.71, 0.42, 0.96, 0.27});
    start();
    playPerfectGroups(perfectGroups);
    QCOMPARE(c().nextButton->text(), caption);
    QTest::mouseClick(c().exitButton, Qt::LeftButton);

    if (!thenListening) {
        start();
        QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
        answerRight();
        next();
        QCOMPARE(c().gradeLabel->text(), QStringLiteral("3"));
        QCOMPARE(group().size(), 3);
        return;
    }
    // A whole Listening series, then NEXT on its check screen.
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    for (int k = 0; k < kAnswerSlots; ++k)
        typeChar(QString::fromStdString(s().boxes.currentLetter()), c().exitButton);
    QVERIFY(!c().nextButton->isHidden());
    next();
    QVERIFY(c().menuFrame->isHidden());
    QCOMPARE(m_f->mode<ListeningMode>().seriesSlot(), 0);
}

QTEST_MAIN(GroupsTest)
#include "tst_groups.moc"
