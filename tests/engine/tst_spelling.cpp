// Dictation without a window: what is said for an item, with its doubles,
// words and pauses, and a typed answer judged position by position.

#include "engine/GroupRound.h"
#include "engine/Spelling.h"

#include <QStringList>
#include <QTest>

using engine::JudgedSpelling;
using engine::SpelledPosition;
using engine::Spelling;
using engine::SpokenToken;

namespace
{

// What is said, one step a word: the recording's name, "|" for a pause.
QString said(const Spelling& spelling)
{
    // Each spoken token adds one step, so the expected strings in the rows below are these steps
    // joined by spaces.
    QStringList steps;
    for (const SpokenToken& token : spelling.spoken()) {
        if (token.kind == SpokenToken::Kind::Pause) {
            // An unnamed pause reads "|" and a pause that carries a recording name reads "(named
            // pause)", so any named pause makes the row fail.
            steps << (token.name.empty() ? QStringLiteral("|") : QStringLiteral("(named pause)"));
            continue;
        }
        // A letter's step is its recording's one character, and a word is
        // never taken for one.
        const bool letter = token.kind == SpokenToken::Kind::LetterOrDigit;
        // The "double" in the expected rows passes only if its token is not of the letter kind,
        // since its name is longer than one character.
        steps << QString::fromStdString(token.name);
        if (letter != (token.name.size() == 1))
            steps << QStringLiteral("(wrong kind)");
    }
    // A spelling with no tokens joins to the empty string, which is what the last two rows expect.
    return steps.join(QLatin1Char(' '));
}

} // namespace

// QTest runs the private slots in the order they are declared, and each _data slot supplies the
// rows of the slot with the same name.
class TestSpelling : public QObject
{
    Q_OBJECT

private slots:
    void itemIsSaidAndJudged_data();
    void itemIsSaidAndJudged();
    void answerIsJudgedByPosition_data();
    void answerIsJudgedByPosition();
    void typedUnderscoreIsNotAMissedPosition();
};

void TestSpelling::itemIsSaidAndJudged_data()
{
    QTest::addColumn<QString>("item"); // folded to ASCII, as a mode passes it
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("judged"); // empty: the item is skipped

    // The repeated N becomes one "double N" step, and the judged form is upper-cased.
    QTest::newRow("a double letter") << "Anna"
                                     << "A double N A"
                                     << "ANNA";
    QTest::newRow("an e-mail address") << "jana.novak@seznam.cz"
                                       << "J A N A dot N O V A K at S E Z N A M dot C Z"
                                       << "JANA.NOVAK@SEZNAM.CZ";
    // A run is cut into pairs from its start: three 7s give a double and then a single 7, not a
    // single and then a double.
    QTest::newRow("three digits: double, then one") << "777"
                                                    << "double 7 7"
                                                    << "777";
    // Four of a kind give two doubles and five give two doubles and a single, by the same
    // left-to-right pairing.
    QTest::newRow("four: two doubles") << "xxxx"
                                       << "double X double X"
                                       << "XXXX";
    QTest::newRow("five: two doubles and one") << "00000"
                                               << "double 0 double 0 0"
                                               << "00000";
    // The space is said as "|" but is dropped from the judged form, so the judged form has seven
    // characters.
    QTest::newRow("a postcode: the pause, and a double") << "SW1A 1AA"
                                                         << "S W 1 A | 1 double A"
                                                         << "SW1A1AA";
    QTest::newRow("a name as it folds from diacritics") << "Sarka"
                                                        << "S A R K A"
                                                        << "SARKA";
    // Case is folded before runs are found, so "Aa" counts as a pair.
    QTest::newRow("case does not break a double") << "Aa"
                                                  << "double A"
                                                  << "AA";
    // A pause ends a run: the two 777 groups are each spelled on their own, not as one run of six.
    QTest::newRow("a space breaks a run") << "777 777"
                                          << "double 7 7 | double 7 7"
                                          << "777777";
    // Leading and trailing spaces give no pause, and a stretch of spaces gives one. The 0 before
    // the pause and the 00 after it stay apart.
    QTest::newRow("several spaces give one pause, the ends none") << "  110   00 "
                                                                  << "double 1 0 | double 0"
                                                                  << "11000";
    QTest::newRow("a tab is a space") << "OK\t123"
                                      << "O K | 1 2 3"
                                      << "OK123";
    QTest::newRow("dash and underscore") << "a-b_c"
                                         << "A dash B underscore C"
                                         << "A-B_C";
    QTest::newRow("words are never doubled") << "a..b--c"
                                             << "A dot dot B dash dash C"
                                             << "A..B--C";
    // The apostrophe, the parentheses and the plus are dropped. The space before "(UK)" still
    // gives a pause, and the trailing "+" gives nothing.
    QTest::newRow("left out, and a run goes across") << "O'Neill (UK)+"
                                                     << "O N E I double L | U K"
                                                     << "ONEILLUK";
    // The dropped "/" leaves two spaces side by side, and they give one pause, not two.
    QTest::newRow("a left-out character between spaces gives one pause") << "+420 / 602"
                                                                         << "4 2 0 | 6 0 2"
                                                                         << "420602";
    // The accented character is dropped without leaving a pause between A and B.
    QTest::newRow("bytes beyond ASCII are left out") << QStringLiteral("a\u00e9b") << "A B"
                                                     << "AB";
    // Only dropped characters and spaces are left, so there is neither a step nor a pause.
    QTest::newRow("nothing to spell") << "(+) ' !"
                                      << ""
                                      << "";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void TestSpelling::itemIsSaidAndJudged()
{
    QFETCH(QString, item);
    QFETCH(QString, said);
    QFETCH(QString, judged);

    // toStdString passes UTF-8, so a character beyond ASCII reaches Spelling as more than one
    // byte.
    const Spelling spelling(item.toStdString());
    QCOMPARE(::said(spelling), said);
    QCOMPARE(QString::fromStdString(spelling.judged()), judged);
    // isEmpty is expected to agree with the judged form being empty, whatever the said steps are.
    QCOMPARE(spelling.isEmpty(), judged.isEmpty());
}

void TestSpelling::answerIsJudgedByPosition_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");   // what each slot shows
    QTest::addColumn<QString>("verdict"); // + right, - wrong, by position
    QTest::addColumn<QString>("right");   // the item's character, "~" beyond the item
    QTest::addColumn<QString>("counted"); // x: a letter or digit, for the boxes
    QTest::addColumn<bool>("perfect");

    // Spaces are dropped from the item and from the answer before the positions are paired.
    QTest::newRow("spaces in either are ignored") << "SW1A 1AA"
                                                  << "S W1A1 AA"
                                                  << "SW1A1AA"
                                                  << "+++++++"
                                                  << "SW1A1AA"
                                                  << "xxxxxxx" << true;
    // '.' and '@' are judged like letters but are not counted as letters or digits, so they show
    // '.' in the counted column.
    QTest::newRow("case does not count") << "Jana.Novak@email.cz"
                                         << "jANA.nOVAK@EMAIL.CZ"
                                         << "JANA.NOVAK@EMAIL.CZ"
                                         << "+++++++++++++++++++"
                                         << "JANA.NOVAK@EMAIL.CZ"
                                         << "xxxx.xxxxx.xxxxx.xx" << true;
    // A position the answer does not reach shows '_' and is wrong, while its right character is
    // still the item's.
    QTest::newRow("a missed position at the end") << "Anna"
                                                  << "Ann"
                                                  << "ANN_"
                                                  << "+++-"
                                                  << "ANNA"
                                                  << "xxxx" << false;
    // Positions are compared index by index with no realignment, so one left-out N makes both of
    // the last two positions wrong.
    QTest::newRow("a letter left out shifts the rest") << "Anna"
                                                       << "Ana"
                                                       << "ANA_"
                                                       << "++--"
                                                       << "ANNA"
                                                       << "xxxx" << false;
    // A typed character past the item's end becomes a wrong position with right '\0' (shown here
    // as '~'), and it counts as no letter.
    QTest::newRow("an extra position is wrong, with no right character") << "ab-1"
                                                                         << "AB-12"
                                                                         << "AB-12"
                                                                         << "++++-"
                                                                         << "AB-1~"
                                                                         << "xx.x." << false;
    QTest::newRow("an empty answer misses everything") << "a.b"
                                                       << ""
                                                       << "___"
                                                       << "---"
                                                       << "A.B"
                                                       << "x.x" << false;
    // An answer made only of spaces becomes empty once its spaces are dropped, so every position
    // is missed.
    QTest::newRow("an answer of spaces is empty") << "ab"
                                                  << "   "
                                                  << "__"
                                                  << "--"
                                                  << "AB"
                                                  << "xx" << false;
    // The apostrophe is dropped from the typed answer as it is from the item, so the positions
    // still line up.
    QTest::newRow("characters the item leaves out are ignored") << "O'Neill"
                                                                << "O'Neill"
                                                                << "ONEILL"
                                                                << "++++++"
                                                                << "ONEILL"
                                                                << "xxxxxx" << true;
    // A typed character beyond ASCII keeps its own position and is shown as typed, not
    // upper-cased.
    QTest::newRow("a character beyond ASCII takes a position")
        << "ab" << QStringLiteral("\u0430b") << QStringLiteral("\u0430B") << "-+"
        << "AB"
        << "xx" << false;
    // A typed '-' in the place of '.' is wrong, although both are spelled as words.
    QTest::newRow("a word's character for a letter") << "a.b"
                                                     << "a-b"
                                                     << "A-B"
                                                     << "+-+"
                                                     << "A.B"
                                                     << "x.x" << false;
}

void TestSpelling::answerIsJudgedByPosition()
{
    QFETCH(QString, item);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, verdict);
    QFETCH(QString, right);
    QFETCH(QString, counted);
    QFETCH(bool, perfect);

    // The answer is passed as UTF-32, so each code point typed is exactly one position.
    const JudgedSpelling judged = Spelling(item.toStdString()).judge(typed.toStdU32String());
    QString shownText;
    QString verdicts;
    QString rightText;
    QString countedText;
    for (const SpelledPosition& position : judged.positions) {
        // fromUcs4 with a length of 1 turns the position's one code point back into text.
        shownText += QString::fromUcs4(&position.shown, 1);
        verdicts += position.isRight ? QLatin1Char('+') : QLatin1Char('-');
        // A right character of '\0' marks a position past the item's end.
        rightText += position.right == '\0' ? QLatin1Char('~') : QLatin1Char(position.right);
        countedText += position.isLetterOrDigit ? QLatin1Char('x') : QLatin1Char('.');
    }
    QCOMPARE(shownText, shown);
    QCOMPARE(verdicts, verdict);
    QCOMPARE(rightText, right);
    QCOMPARE(countedText, counted);
    QCOMPARE(judged.perfect, perfect);
}

// "_" is both a character an item may hold and the filler of a missed
// position: a typed one is right, a missed one is not.
void TestSpelling::typedUnderscoreIsNotAMissedPosition()
{
    const Spelling spelling("a_b");
    // A typed '_' that matches the item's '_' is a right position and is not marked as missed.
    const JudgedSpelling typed = spelling.judge(U"a_b");
    QVERIFY(typed.perfect);
    QVERIFY(!typed.positions[1].missed);

    const JudgedSpelling shortAnswer = spelling.judge(U"a");
    // A one-character answer still yields one position for each of the item's three characters.
    QCOMPARE(shortAnswer.positions.size(), std::size_t(3));
    // A missed position shows kUntyped while its right character is '_', so only the missed flag
    // tells it apart from a typed underscore.
    QCOMPARE(shortAnswer.positions[1].shown, engine::kUntyped);
    QCOMPARE(shortAnswer.positions[1].right, '_');
    QVERIFY(shortAnswer.positions[1].missed);
    QVERIFY(!shortAnswer.positions[1].isRight);
    QVERIFY(!shortAnswer.perfect);
}

// QTEST_APPLESS_MAIN creates no application object, since these tests build no widgets.
QTEST_APPLESS_MAIN(TestSpelling)
#include "tst_spelling.moc"
