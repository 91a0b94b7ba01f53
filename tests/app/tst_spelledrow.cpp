// Dictation's spelled row on the practice screen: a judged item of up to
// sixty-six positions where the answer box stands, one line in the middle
// or several from the left, a correction beneath each wrong position, what a
// screen reader hears of each, a line for what was typed beyond the row, and
// each position playing what it shows; and Dictation's prompts and notice
// fitting their places. The practice screen is built from the layout as the
// main window builds it, over a mode context of its own, so that the row is
// tested before any mode shows it.

#include "app/PracticeScreen.h"
#include "engine/Spelling.h"
#include "modes/ModeClock.h"
#include "modes/ModeContext.h"
#include "modes/ModeSteps.h"
#include "modes/Modes.h"
#include "modes/PracticeLog.h"
#include "modes/PracticeRun.h"
#include "sound/SoundQueue.h"
#include "ui/ClickLabel.h"
#include "ui/Colours.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/Zoom.h"

#include "support/RecorderPlayer.h"
#include "support/ScriptedRandom.h"
#include "support/TextColour.h"

#include <QFrame>
#include <QLabel>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(Language)

namespace
{

// The practice screen alone, and the steps of the modes over it.
struct SpelledRowFixture {
    explicit SpelledRowFixture(Language language = Language::English)
    {
        settings.language = language;
        buildMainWindowLayout(&window, Modes::menuButtons(), own, menu, practice);
        screen = std::make_unique<PracticeScreen>(
            practice,
            PracticeSurroundings{&window, own.menuFrame, own.gradeLabel, own.gradeCaption,
                                 own.gradeScore},
            settings, [](const std::string&) {}, nullptr);
        ctx = std::make_unique<ModeContext>(
            ModeContext{*screen, run, sound, random, voices, clock, *own.practiceFrame, log});
        modes = std::make_unique<Modes>(*ctx);
        screen->connectTo(*modes, sound);
        screen->beginPractice(PracticeScreenKind::Typed);
    }

    // The item judged against what was typed, shown in the row.
    QStringList show(const char* item, const std::u32string& typed)
    {
        return showSpelledAnswer(*ctx, engine::Spelling(item).judge(typed));
    }
    // The spelled spelled shown, in their order, with what they show.
    QStringList shownSlots() const
    {
        QStringList shown;
        for (std::size_t k = 0; k < practice.spelledSlots.size(); ++k)
            if (!practice.spelledSlots[k]->isHidden())
                shown << QStringLiteral("%1:%2").arg(k).arg(practice.spelledSlots[k]->text());
        return shown;
    }

    QWidget window;
    MainWindowControls own;
    MenuControls menu;
    PracticeControls practice;
    engine::Settings settings;
    RecorderPlayer player;
    SoundQueue sound{player};
    ScriptedRandom random{{0.5}};
    ScriptedRandom voices{{0.75}};
    PracticeRun run;
    ModeClock clock = ModeClock::driven();
    PracticeLog log; // keeps nothing, as for nobody
    std::unique_ptr<PracticeScreen> screen;
    std::unique_ptr<ModeContext> ctx;
    std::unique_ptr<Modes> modes;
};

// Where a label with its text centred at the top draws the ink of one
// character, in the coordinates of the label's parent.
QRect inkOf(const QLabel* label, QChar ch)
{
    const QFontMetrics metrics(label->font());
    const int left = (label->width() - metrics.horizontalAdvance(ch)) / 2;
    return metrics.boundingRect(ch).translated(label->x() + left, label->y() + metrics.ascent());
}

} // namespace

class SpelledRowTest : public QObject
{
    Q_OBJECT
private slots:
    void positionsStandWhereTheLineHoldsThem_data();
    void positionsStandWhereTheLineHoldsThem();
    void wrongMissedAndExtraPositions();
    void moreThanTheRowHoldsIsToldInALine_data();
    void moreThanTheRowHoldsIsToldInALine();
    void everyGlyphFitsItsSlotAndClearsTheLineBelow_data();
    void everyGlyphFitsItsSlotAndClearsTheLineBelow();
    void clickedPositionPlaysWhatItShows_data();
    void clickedPositionPlaysWhatItShows();
    void clearedRowShowsNothing();
    void dictationTextsFitTheirPlaces_data();
    void dictationTextsFitTheirPlaces();
};

void SpelledRowTest::positionsStandWhereTheLineHoldsThem_data()
{
    QTest::addColumn<QByteArray>("item");
    QTest::addColumn<int>("first"); // the slot of the first position
    QTest::addColumn<int>("last");  // of the last
    // One line stands in the middle of the row, more fill lines of 22 from the left.
    QTest::newRow("one") << QByteArray("Q") << 10 << 10;
    QTest::newRow("Anna") << QByteArray("Anna") << 9 << 12;
    QTest::newRow("a full line") << QByteArray(22, 'b') << 0 << 21;
    QTest::newRow("one more than a line") << QByteArray(23, 'c') << 0 << 22;
    QTest::newRow("the longest item") << QByteArray(60, 'd') << 0 << 59;
}

void SpelledRowTest::positionsStandWhereTheLineHoldsThem()
{
    QFETCH(QByteArray, item);
    QFETCH(int, first);
    QFETCH(int, last);
    SpelledRowFixture f;
    const engine::Spelling spelling(item.toStdString());
    const std::u32string typed = QString::fromLatin1(item).toStdU32String();
    const QStringList spoken = f.show(item.constData(), typed);

    QStringList expected;
    for (int k = first; k <= last; ++k)
        expected << QStringLiteral("%1:%2").arg(k).arg(QChar(item[k - first]).toUpper());
    QCOMPARE(f.shownSlots(), expected);
    QCOMPARE(spoken.size(), item.size());
    QCOMPARE(spoken.first(), QStringLiteral("%1, right").arg(QChar(item[0]).toUpper()));
    QVERIFY(f.practice.spelledOverflowNotice->isHidden());
    // Each line stands below the one before it.
    if (last >= kSpelledColumns)
        QVERIFY(f.practice.spelledSlots[kSpelledColumns]->y() >
                f.practice.spelledSlots[kSpelledSlots]->geometry().bottom());
}

// Right in green; wrong in red with the right character beneath; nothing
// typed as "_" with the right one beneath; a character typed too many in red
// with nothing beneath. The words' characters are named as they are said.
void SpelledRowTest::wrongMissedAndExtraPositions()
{
    SpelledRowFixture f(Language::Czech);
    const QStringList spoken = f.show("a.b", U"A-BX");
    QCOMPARE(f.shownSlots(), (QStringList{"9:A", "10:-", "11:B", "12:X",
                                          QStringLiteral("%1:.").arg(kSpelledSlots + 10)}));
    const auto& spelled = f.practice.spelledSlots;
    QCOMPARE(textColour(spelled[9]), kRightGreen);
    QCOMPARE(textColour(spelled[10]), rgb(0xFF0000));
    QCOMPARE(textColour(spelled[12]), rgb(0xFF0000));
    const QStringList expected{"A, správně", "pomlčka, špatně, správná odpověď tečka", "B, správně",
                               "X, napsáno navíc"};
    QCOMPARE(spoken, expected);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(spelled[std::size_t(9 + i)]->accessibleName(), expected[i]);
    QCOMPARE(spelled[std::size_t(kSpelledSlots + 10)]->accessibleName(),
             QStringLiteral("správná odpověď tečka"));

    const QStringList missed = f.show("ab", U"a");
    QCOMPARE(f.shownSlots(),
             (QStringList{"10:A", "11:_", QStringLiteral("%1:B").arg(kSpelledSlots + 11)}));
    QCOMPARE(missed.last(), QStringLiteral("nic nenapsáno, správná odpověď B"));
}

void SpelledRowTest::moreThanTheRowHoldsIsToldInALine_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("told");
    QTest::newRow("English") << Language::English << "14 more typed characters are not shown.";
    QTest::newRow("Czech") << Language::Czech << "Další napsané znaky se nevejdou: 14.";
    QTest::newRow("Slovak") << Language::Slovak << "Ďalšie napísané znaky sa nezmestia: 14.";
}

// Typed beyond the longest item, the row holds what it can; the rest is told
// in a line of its own, seen whole left of NEXT, and last to a screen reader.
void SpelledRowTest::moreThanTheRowHoldsIsToldInALine()
{
    QFETCH(Language, language);
    QFETCH(QString, told);
    SpelledRowFixture f(language);
    const QStringList spoken = f.show(std::string(60, 'a').c_str(), std::u32string(80, U'a'));
    QCOMPARE(f.shownSlots().size(), kSpelledSlots);
    QCOMPARE(f.shownSlots().last(), QStringLiteral("%1:A").arg(kSpelledSlots - 1));
    QLabel* line = f.practice.spelledOverflowNotice;
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), told);
    QCOMPARE(spoken.size(), kSpelledSlots + 1);
    QCOMPARE(spoken.last(), told);
    const QFontMetrics metrics(line->font());
    QVERIFY(metrics.horizontalAdvance(told) <= line->width());
    QVERIFY(!line->geometry().intersects(f.practice.nextButton->geometry()));
    QVERIFY(f.practice.spelledSlots[kSpelledSlotCount - 1]->geometry().bottom() < line->y());
}

void SpelledRowTest::everyGlyphFitsItsSlotAndClearsTheLineBelow_data()
{
    QTest::addColumn<qreal>("zoom");
    for (const qreal zoom : zoomSteps)
        QTest::addRow("%d %%", int(zoom * 100)) << zoom;
}

// At every zoom: a W is whole in its slot, and neither a Q's tail nor the
// "_" of a position left empty touches the correction beneath, whose own
// ink stays above the next line. The row stands between the loudspeaker and
// NEXT, inside the practice screen.
void SpelledRowTest::everyGlyphFitsItsSlotAndClearsTheLineBelow()
{
    QFETCH(qreal, zoom);
    SpelledRowFixture f;
    LayoutZoom::of(&f.window).apply(zoom);
    const QString characters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789@.-_");
    const auto& spelled = f.practice.spelledSlots;
    for (int line = 0; line < kSpelledLines; ++line) {
        const int k = line * kSpelledColumns; // the spelled of a line differ only in their left
        const QLabel* answer = spelled[std::size_t(k)];
        const QLabel* correction = spelled[std::size_t(k) + kSpelledSlots];
        int lowestAnswer = 0;
        int lowestCorrection = 0;
        for (const QChar ch : characters) {
            const QRect answerInk = inkOf(answer, ch);
            QVERIFY2(answer->geometry().contains(answerInk), qPrintable(QString(ch)));
            lowestAnswer = std::max(lowestAnswer, answerInk.bottom());
            const QRect correctionInk = inkOf(correction, ch);
            QVERIFY2(correction->geometry().contains(correctionInk), qPrintable(QString(ch)));
            lowestCorrection = std::max(lowestCorrection, correctionInk.bottom());
        }
        for (const QChar ch : characters)
            QVERIFY2(inkOf(correction, ch).top() > lowestAnswer, qPrintable(QString(ch)));
        if (line + 1 < kSpelledLines)
            for (const QChar ch : characters)
                QVERIFY2(inkOf(spelled[std::size_t(k + kSpelledColumns)], ch).top() >
                             lowestCorrection,
                         qPrintable(QString(ch)));
    }
    QRect row;
    for (const ClickLabel* slot : spelled)
        row |= slot->geometry();
    QVERIFY(f.own.practiceFrame->rect().contains(row));
    QVERIFY(row.top() > f.practice.loudspeaker->geometry().bottom());
    QVERIFY(row.bottom() < f.practice.nextButton->y());
}

void SpelledRowTest::clickedPositionPlaysWhatItShows_data()
{
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("played"); // empty: nothing
    // "jana.novak@x.cz" typed as "jana-novak@x.c": 15 positions from slot 3.
    QTest::newRow("a letter typed right") << 3 << "J";
    QTest::newRow("a dash typed for a dot") << 7 << "dash";
    QTest::newRow("the dot beneath it") << kSpelledSlots + 7 << "dot";
    QTest::newRow("at typed right") << 13 << "at";
    QTest::newRow("a position left empty") << 17 << "";
    QTest::newRow("the letter beneath it") << kSpelledSlots + 17 << "Z";
    QTest::newRow("a slot before the item") << 2 << "";
    QTest::newRow("a slot after it") << 18 << "";
}

// A position plays its letter, digit or word in the item's voice, and its
// correction the right one; an empty position and the spelled around the item
// play nothing.
void SpelledRowTest::clickedPositionPlaysWhatItShows()
{
    QFETCH(int, slot);
    QFETCH(QString, played);
    SpelledRowFixture f;
    f.run.voice = Voice::Male;
    f.show("jana.novak@x.cz", U"jana-novak@x.c");
    f.practice.spelledSlots[std::size_t(slot)]->show(); // a slot around the item, too
    QTest::mouseClick(f.practice.spelledSlots[std::size_t(slot)], Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !f.sound.playTimer().isActive(); }, 2000));
    QCOMPARE(f.player.names, played.isEmpty() ? QStringList() : QStringList{played});
    if (!played.isEmpty())
        QCOMPARE(f.player.voices.first(), Voice::Male);
}

void SpelledRowTest::clearedRowShowsNothing()
{
    SpelledRowFixture f;
    f.show(std::string(60, 'a').c_str(), std::u32string(70, U'b'));
    clearAnswers(*f.ctx);
    QVERIFY(f.shownSlots().isEmpty());
    QVERIFY(f.practice.spelledOverflowNotice->isHidden());
    QTest::mouseClick(f.practice.spelledSlots[0], Qt::LeftButton);
    QVERIFY(QTest::qWaitFor([&] { return !f.sound.playTimer().isActive(); }, 2000));
    QVERIFY(f.player.names.isEmpty());
}

void SpelledRowTest::dictationTextsFitTheirPlaces_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Czech") << Language::Czech;
    QTest::newRow("Slovak") << Language::Slovak;
}

// Dictation's prompts read on the one line of the prompt over the answer box
// at their longest, and the menu's notice when no list is left fits its
// place in the lines it wraps to.
void SpelledRowTest::dictationTextsFitTheirPlaces()
{
    QFETCH(Language, language);
    SpelledRowFixture f(language);
    const QLabel* prompt = f.practice.groupsPrompt;
    const QFontMetrics metrics(prompt->font());
    for (const QString& text :
         {texts::dictationPrompt.in(language).arg(10).arg(10),
          texts::dictationCheckPrompt.in(language), texts::dictationPerfect.in(language),
          texts::dictationSeriesDone.in(language).arg(100)}) {
        QVERIFY2(metrics.horizontalAdvance(text) <= prompt->width(), qPrintable(text));
        QVERIFY2(metrics.height() <= prompt->height(), qPrintable(text));
    }
    const QLabel* notice = f.menu.nothingToPractiseNotice;
    const QRect place(QPoint(0, 0), notice->size());
    const QRect needed = QFontMetrics(notice->font())
                             .boundingRect(place, Qt::AlignHCenter | Qt::TextWordWrap,
                                           texts::nothingToDictate.in(language));
    QVERIFY(needed.height() <= place.height() && needed.width() <= place.width());
}

QTEST_MAIN(SpelledRowTest)
#include "tst_spelledrow.moc"
