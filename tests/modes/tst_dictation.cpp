// Dictation from the learner's side, over a recorded view: an item of the
// lists chosen spelled step by step at the pause chosen, the typed answer
// judged position by position with the boxes, the confusions and the log
// after it, a series of ten with its share of characters right and grade,
// the replays, and what the menu says when no list gives anything to spell;
// then one item in the window, from the mode's button to NEXT.

#include "modes/DictationMode.h"
#include "modes/ModeSteps.h"
#include "modes/SpellingLists.h"

#include "ui/ClickLabel.h"
#include "ui/GraphicalButton.h"
#include "ui/Texts.h"

#include "support/ModeButtons.h"
#include "support/ModeFixture.h"
#include "support/WindowFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QtTest>

namespace
{

// A fixture whose lists are the own list alone, holding these items.
void ownListOnly(ModeFixture& f, const std::vector<std::string>& items)
{
    engine::DictationLists& lists = f.view.choices.dictation;
    lists.leftOut.assign(kBuiltInListKeys.begin(), kBuiltInListKeys.end());
    lists.ownItems = items;
    lists.ownName = "class4.txt";
}

// The lines of the view since the last read that begin with `prefix`.
QStringList linesStarting(RecordedView& view, const QString& prefix)
{
    QStringList found;
    for (const QString& line : view.take())
        if (line.startsWith(prefix))
            found << line;
    return found;
}

} // namespace

class DictationTest : public QObject
{
    Q_OBJECT
private slots:
    void stepsFollowThePauseChosen_data();
    void stepsFollowThePauseChosen();
    void answersAreJudgedPositionByPosition_data();
    void answersAreJudgedPositionByPosition();
    void eachLetterMovesTheBoxesAndIsLogged();
    void aSeriesOfTenEndsWithTheShareRightAndTheGrade();
    void replaysSpellFromTheStart_data();
    void replaysSpellFromTheStart();
    void itemsWithNothingToSpellAreSkipped();
    void nothingToSpellKeepsTheMenu_data();
    void nothingToSpellKeepsTheMenu();
    void anItemInTheWindowFromItsButton();
};

void DictationTest::stepsFollowThePauseChosen_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("gap");
    // Each step as heard, with the wait before the next in ms; the last none.
    QTest::addColumn<QStringList>("heard");

    QTest::newRow("a double at the default pause")
        << "Anna" << 700 << QStringList{"A 700", "double 700", "N 700", "A"};
    QTest::newRow("a postcode: the space waits twice the gap")
        << "SW1A 1AA" << 500
        << QStringList{"S 500", "W 500", "1 500", "A 1000", "1 500", "double 500", "A"};
    QTest::newRow("an address at the shortest pause")
        << "jo.x@ab.cz" << 300 << QStringList{"J 300", "O 300", "dot 300", "X 300", "at 300",
                                              "A 300", "B 300", "dot 300", "C 300", "Z"};
    QTest::newRow("three digits at the longest pause")
        << "777" << 1500 << QStringList{"double 1500", "7 1500", "7"};
    QTest::newRow("diacritics spelled without their marks")
        << QStringLiteral("Šárka") << 1000
        << QStringList{"S 1000", "A 1000", "R 1000", "K 1000", "A"};
}

// Each step of the item is heard in turn, the one voice of the item; the
// next falls due the gap chosen under Options later, twice that after a
// space, and the timer stops at the last. A clock a hundred thousand times
// slower keeps the steps from falling due while the test reads them.
void DictationTest::stepsFollowThePauseChosen()
{
    QFETCH(QString, item);
    QFETCH(int, gap);
    QFETCH(QStringList, heard);
    constexpr int kSlower = 100'000;
    ModeFixture f;
    f.clock = ModeClock::scaled(kSlower);
    ownListOnly(f, {item.toStdString()});
    f.view.choices.letterGap = gap;
    f.view.choices.voice = engine::VoiceChoice::Male;
    QVERIFY(f.start("dictationButton"));
    const DictationMode& mode = *f.modes.find<DictationMode>();
    QCOMPARE(mode.spellTimer().timerType(), Qt::PreciseTimer);

    QStringList got;
    while (mode.spellTimer().isActive()) {
        QVERIFY(f.fire("dictationTimer"));
        QString step = f.player.names.constLast();
        if (mode.spellTimer().isActive())
            step += QStringLiteral(" %1").arg(mode.spellTimer().interval() / kSlower);
        got << step;
        QVERIFY(got.size() <= heard.size());
    }
    QCOMPARE(got, heard);
    for (Voice voice : f.player.voices)
        QCOMPARE(voice, Voice::Male);
}

void DictationTest::answersAreJudgedPositionByPosition_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("spelled"); // as the recorded view writes the row
    QTest::addColumn<bool>("perfect");
    // What a screen reader hears of the positions, in order, before the prompt.
    QTest::addColumn<QStringList>("spoken");

    QTest::newRow("spaces ignored on both sides")
        << "SW1A 1AA"
        << " s w1a1 aa "
        << "spelled: S W 1 A 1 A A" << true
        << QStringList{"S, right", "W, right", "1, right", "A, right",
                       "1, right", "A, right", "A, right"};
    QTest::newRow("case does not count")
        << "Jo.Novak@x.cz"
        << "jO.NOVAK@X.CZ"
        << "spelled: J O . N O V A K @ X . C Z" << true
        << QStringList{"J, right",   "O, right", "dot, right", "N, right",  "O, right",
                       "V, right",   "A, right", "K, right",   "at, right", "X, right",
                       "dot, right", "C, right", "Z, right"};
    QTest::newRow("diacritics typed or not")
        << QStringLiteral("Šárka") << QStringLiteral("sÁrka") << "spelled: S A R K A" << true
        << QStringList{"S, right", "A, right", "R, right", "K, right", "A, right"};
    QTest::newRow("a missed position")
        << "Anna"
        << "ana"
        << "spelled: A N A>N _>A" << false
        << QStringList{"A, right", "N, right", "A, wrong, correct answer N",
                       "nothing typed, correct answer A"};
    QTest::newRow("an extra position")
        << "B-12"
        << "b-123"
        << "spelled: B - 1 2 3>" << false
        << QStringList{"B, right", "dash, right", "1, right", "2, right", "3, typed too many"};
    QTest::newRow("an empty answer")
        << "ab_1"
        << ""
        << "spelled: _>A _>B _>_ _>1" << false
        << QStringList{"nothing typed, correct answer A", "nothing typed, correct answer B",
                       "nothing typed, correct answer underscore",
                       "nothing typed, correct answer 1"};
}

// Enter judges the item once: the spelled row with its corrections, the
// prompt that says whether it was perfect, and one announcement at the end
// that names each position's verdict, then the prompt.
void DictationTest::answersAreJudgedPositionByPosition()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, spelled);
    QFETCH(bool, perfect);
    QFETCH(QStringList, spoken);
    ModeFixture f;
    ownListOnly(f, {item.toStdString()});
    QVERIFY(f.start("dictationButton"));
    const DictationMode& mode = *f.modes.find<DictationMode>();
    QCOMPARE(f.view.take(), QStringList({"begin typed", "typed answer asked"}));
    QCOMPARE(f.view.texts[ScreenText::TypedPrompt],
             QStringLiteral("Item 1 of 10: listen to the spelling and type it below:"));

    f.enter(typed);
    const QString prompt = perfect ? QStringLiteral("Spelled without a mistake! Press NEXT >>")
                                   : QStringLiteral("Check your answer and press NEXT >>");
    QCOMPARE(f.view.take(), QStringList({spelled, "typed answer judged",
                                         "announce: " + (spoken << prompt).join(". ")}));
    QCOMPARE(f.view.texts[ScreenText::TypedPrompt], prompt);
    QCOMPARE(mode.perfectItems(), perfect ? 1 : 0);
    QVERIFY(!mode.spellTimer().isActive());
    QCOMPARE(f.run.nextOwner, &mode);

    // A second Enter judges nothing more.
    f.enter(typed);
    QVERIFY(f.view.take().isEmpty());
    QCOMPARE(mode.perfectItems(), perfect ? 1 : 0);
}

// Every letter and digit of the item moves its box as in a group: right
// ones up, and for a wrong one the letter typed and then the right one
// down; the characters said by a word move nothing. Each goes to the
// confusions and to the log, with the voice it was heard in.
void DictationTest::eachLetterMovesTheBoxesAndIsLogged()
{
    ModeFixture f;
    ownListOnly(f, {"ab.c"});
    QVERIFY(f.start("dictationButton"));
    QVERIFY(f.fire("dictationTimer"));
    f.enter(QStringLiteral("aqc"));

    QCOMPARE(f.boxOf("A"), 3); // a new item answered right
    QCOMPARE(f.boxOf("Q"), 2); // typed in B's place, dropped first
    QCOMPARE(f.boxOf("B"), 2);
    // Missed once: the "c" typed in the dot's place moved nothing.
    QCOMPARE(f.boxOf("C"), 2);
    QCOMPARE(f.lettersIn(2), QStringLiteral("QBC"));
    QCOMPARE(f.run.confusions.timesGiven(U'B', U'Q'), 1);
    QCOMPARE(f.run.confusions.misses(U'C'), 1);
    QCOMPARE(f.run.confusions.misses(U'A'), 0);

    QStringList logged;
    for (const AnsweredItem& a : f.log.answers)
        logged << QStringLiteral("%1 %2 %3 %4")
                      .arg(a.mode, a.asked, a.given, a.right ? "right" : "wrong");
    QCOMPARE(logged,
             QStringList({"dictation A A right", "dictation B Q wrong", "dictation C _ wrong"}));
    QVERIFY(f.log.series.isEmpty());
}

// Ten items, then the share of the items' characters typed right and the
// grade of the boxes, seen and heard, and the series in the log; NEXT starts
// the next series at its first item.
void DictationTest::aSeriesOfTenEndsWithTheShareRightAndTheGrade()
{
    ModeFixture f({0.0});
    ownListOnly(
        f, {"Anna", "Petr", "777", "SW1A 1AA", "x_y", "Bob", "Eva", "Ian", "Zoe", "Tom", "Ema"});
    QVERIFY(f.start("dictationButton"));
    DictationMode& mode = *f.modes.find<DictationMode>();
    QStringList items;
    int asked = 0;
    for (int n = 1; n <= DictationMode::kItemsPerSeries; ++n) {
        QCOMPARE(mode.itemNumber(), n);
        QCOMPARE(f.view.texts[ScreenText::TypedPrompt],
                 QStringLiteral("Item %1 of 10: listen to the spelling and type it below:").arg(n));
        QVERIFY(!items.contains(mode.item())); // no item twice in a series
        items << mode.item();
        const QString item = QString(mode.item()).remove(u' ');
        asked += int(item.size());
        // The third item loses its last character, the fifth gains one.
        f.enter(n == 3 ? item.chopped(1) : n == 5 ? item + u'k' : item);
        if (n < DictationMode::kItemsPerSeries)
            QCOMPARE(f.view.grade, QStringLiteral("-"));
        if (n < DictationMode::kItemsPerSeries)
            f.modes.next();
    }
    QCOMPARE(mode.perfectItems(), 8);
    const int percent = int(std::lround(100.0 * (asked - 1) / asked));
    const QString done =
        QStringLiteral("Series done: %1% of the characters right. NEXT >>").arg(percent);
    QCOMPARE(f.view.texts[ScreenText::TypedPrompt], done);
    QVERIFY(f.view.grade != "-");
    const QStringList announced = linesStarting(f.view, QStringLiteral("announce: "));
    QVERIFY(announced.constLast().endsWith(done + ". Grade " +
                                           texts::spokenGrade(f.view.grade, Language::English)));
    QCOMPARE(f.log.series, QStringList({"dictation " + f.view.grade}));

    f.modes.next();
    QCOMPARE(mode.itemNumber(), 1);
    QCOMPARE(mode.perfectItems(), 0);
    QCOMPARE(f.view.texts[ScreenText::TypedPrompt],
             QStringLiteral("Item 1 of 10: listen to the spelling and type it below:"));
}

void DictationTest::replaysSpellFromTheStart_data()
{
    QTest::addColumn<int>("control"); // a ReplayControl
    QTest::addColumn<int>("gap");     // the wait after the first step, ms
    QTest::addColumn<bool>("focus");  // the keyboard back in the answer box
    QTest::newRow("the loudspeaker") << int(ReplayControl::Loudspeaker) << 500 << false;
    QTest::newRow("F5 or Up") << int(ReplayControl::Key) << 500 << false;
    QTest::newRow("the Repeat button") << int(ReplayControl::RepeatButton) << 500 << true;
    QTest::newRow("Shift+F5, twice the gap") << int(ReplayControl::SlowKey) << 1000 << false;
}

// A replay in the middle of the spelling starts it over from the first step,
// in the same voice; Shift+F5 at twice the gap, and only that spelling.
void DictationTest::replaysSpellFromTheStart()
{
    QFETCH(int, control);
    QFETCH(int, gap);
    QFETCH(bool, focus);
    constexpr int kSlower = 100'000;
    ModeFixture f;
    f.clock = ModeClock::scaled(kSlower);
    ownListOnly(f, {"KLM"});
    f.view.choices.letterGap = 500;
    QVERIFY(f.start("dictationButton"));
    const DictationMode& mode = *f.modes.find<DictationMode>();
    QVERIFY(f.fire("dictationTimer"));
    QVERIFY(f.fire("dictationTimer"));
    f.view.take();

    f.modes.replay(static_cast<ReplayControl>(control));
    QCOMPARE(f.view.take(), focus ? QStringList{"focus answer box"} : QStringList{});
    for (int i = 0; i < 3; ++i) {
        QVERIFY(f.fire("dictationTimer"));
        if (i < 2)
            QCOMPARE(mode.spellTimer().interval(), gap * kSlower);
    }
    QVERIFY(!mode.spellTimer().isActive());
    QCOMPARE(f.player.names, QStringList({"K", "L", "K", "L", "M"}));
    for (Voice voice : f.player.voices)
        QCOMPARE(voice, f.player.voices.constFirst());

    // The next replay by F5 is at the gap chosen again.
    f.modes.replay(ReplayControl::Key);
    QVERIFY(f.fire("dictationTimer"));
    QCOMPARE(mode.spellTimer().interval(), 500 * kSlower);
}

// An item that keeps nothing to spell is never asked.
void DictationTest::itemsWithNothingToSpellAreSkipped()
{
    ModeFixture f({0.0, 0.99, 0.5});
    ownListOnly(f, {"(+)", "Eva", "' !"});
    QVERIFY(f.start("dictationButton"));
    DictationMode& mode = *f.modes.find<DictationMode>();
    for (int n = 1; n <= 3; ++n) {
        QCOMPARE(mode.item(), QStringLiteral("Eva"));
        f.enter(QStringLiteral("eva"));
        f.modes.next();
    }
}

void DictationTest::nothingToSpellKeepsTheMenu_data()
{
    QTest::addColumn<QStringList>("leftOut");
    QTest::addColumn<QStringList>("ownItems");
    QTest::addColumn<bool>("starts");
    QStringList every;
    for (const char* key : kBuiltInListKeys)
        every << QString::fromLatin1(key);
    QTest::newRow("the built-in lists") << QStringList() << QStringList() << true;
    QTest::newRow("every list left out")
        << (QStringList(every) << "own") << QStringList{"Anna"} << false;
    QTest::newRow("the built-in ones left out, no own list") << every << QStringList() << false;
    QTest::newRow("an own list with nothing to spell") << every << QStringList{"+ (!)"} << false;
    QTest::newRow("one built-in list") << (QStringList(every.mid(1))) << QStringList() << true;
}

// With nothing to spell the mode does not start, and the menu tells what to
// choose under Options.
void DictationTest::nothingToSpellKeepsTheMenu()
{
    QFETCH(QStringList, leftOut);
    QFETCH(QStringList, ownItems);
    QFETCH(bool, starts);
    ModeFixture f;
    for (const QString& key : leftOut)
        f.view.choices.dictation.leftOut.push_back(key.toStdString());
    for (const QString& item : ownItems)
        f.view.choices.dictation.ownItems.push_back(item.toStdString());
    QCOMPARE(f.start("dictationButton"), starts);
    if (starts) {
        QCOMPARE(f.view.take().constFirst(), QStringLiteral("begin typed"));
        return;
    }
    QVERIFY(f.view.take().isEmpty());
    QVERIFY(f.player.names.isEmpty());
    const std::vector<ModeButton> buttons = Modes::menuButtons();
    const auto row = std::find_if(buttons.begin(), buttons.end(), [](const ModeButton& b) {
        return QLatin1String(b.name) == QLatin1String("dictationButton");
    });
    QCOMPARE(f.modes.nothingToPractise(std::size_t(row - buttons.begin())).in(Language::English),
             QStringLiteral("Nothing to spell: tick a list under Options, or load your own."));
}

// In the window: the button starts a series on the built-in lists with the
// keyboard in the answer box; Enter shows the spelled row in the box's place
// with NEXT taking the keyboard; NEXT brings the box back, empty and with
// the keyboard, for the second item; Shift+F5 spells it at twice the gap.
void DictationTest::anItemInTheWindowFromItsButton()
{
    constexpr int kSlower = 100'000; // no step falls due by itself
    WindowFixture f(Language::Czech, {0.5}, ModeClock::scaled(kSlower));
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    QCOMPARE(modeButton(c, "dictationButton")->text(), QStringLiteral("Diktát"));
    QTest::mouseClick(modeButton(c, "dictationButton"), Qt::LeftButton);
    QVERIFY(f.runs<DictationMode>());
    const DictationMode& mode = f.mode<DictationMode>();
    QVERIFY(!mode.item().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), c.answerBox);
    QCOMPARE(c.groupsPrompt->text(),
             QStringLiteral("Položka 1 z 10: poslechněte si hláskování a napište ji:"));
    QVERIFY(f.fire("dictationTimer"));
    QVERIFY(!f.lastPlayed().isEmpty());

    c.answerBox->setText(mode.item());
    QTest::keyClick(c.answerBox, Qt::Key_Return);
    QVERIFY(c.answerBox->isHidden());
    QVERIFY(!c.nextButton->isHidden());
    QCOMPARE(QApplication::focusWidget(), c.nextButton);
    QCOMPARE(c.groupsPrompt->text(), QStringLiteral("Bez chyby! Stiskněte DALŠÍ >>"));
    int shown = 0;
    for (int k = 0; k < kSpelledSlots; ++k)
        shown += c.spelledSlots[std::size_t(k)]->isHidden() ? 0 : 1;
    QCOMPARE(shown, int(QString(mode.item()).remove(u' ').size()));

    QTest::keyClick(c.nextButton, Qt::Key_Return);
    QCOMPARE(mode.itemNumber(), 2);
    for (const ClickLabel* slot : c.spelledSlots)
        QVERIFY(slot->isHidden());
    QVERIFY(!c.answerBox->isHidden());
    QVERIFY(c.answerBox->text().isEmpty());
    QTRY_COMPARE(QApplication::focusWidget(), c.answerBox);

    QTest::keyClick(c.answerBox, Qt::Key_F5, Qt::ShiftModifier);
    QVERIFY(mode.spellTimer().isActive());
    QVERIFY(f.fire("dictationTimer"));
    // Every item has a second step, a pause before it at most.
    const int interval = mode.spellTimer().interval();
    QVERIFY2(interval == 1400 * kSlower || interval == 2800 * kSlower,
             qPrintable(QString::number(interval)));
}

QTEST_MAIN(DictationTest)
#include "tst_dictation.moc"
