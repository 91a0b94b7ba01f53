// Composing the practice set from the menu options, and numbering the pool.

#include "engine/BoxScheduler.h"
#include "engine/PracticeSet.h"

#include <QTest>

using engine::MenuOptions;

// Registering MenuOptions as a metatype is what lets it serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(engine::MenuOptions)

namespace
{

// The engine returns std::string, so results are turned into QString to be compared against the
// QString columns and printed readably when a comparison fails.
QString toQString(const std::string& s)
{
    return QString::fromStdString(s);
}

} // namespace

class TestPracticeSet : public QObject
{
    Q_OBJECT

private slots:
    void composeAndBuild_data();
    void composeAndBuild();
    void rebuildEmptiesJudgedBoxes();
};

// Each row gives the menu options, the practice set and kept own-selection text that composeSet
// should return, and the letters of the items the pool should build from that set.
void TestPracticeSet::composeAndBuild_data()
{
    QTest::addColumn<MenuOptions>("options");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("ownLetters");
    // The letters of items 1 to N, in item order.
    QTest::addColumn<QString>("items");

    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString alphabet = letters.toLower();
    const QString digits = "0123456789";

    // The lambda keeps every row to one call, with the four values in column order.
    auto row = [](const char* name, const MenuOptions& options, const QString& set,
                  const QString& ownLetters, const QString& items) {
        QTest::newRow(name) << options << set << ownLetters << items;
    };

    // Default MenuOptions stand for the plain menu, which yields the lower-case alphabet and items
    // A to Z.
    row("letters only", {}, alphabet, "", letters);
    // The set lists digits before letters, but the pool numbers letters first, so items 27 to 36
    // are the digits.
    row("letters and numbers: digits first in the set, last in the table", {.numbers = true},
        digits + alphabet, "", letters + digits);
    row("numbers only", {.letters = false, .numbers = true}, digits, "", digits);
    row("neither", {.letters = false}, "", "", "");

    // Ticking the own selection unticks letters and numbers on the menu.
    row("own selection, repeats give one item",
        {.letters = false, .ownSelection = true, .ownLetters = "Hello, 42!"}, "hello42", "hello42",
        "EHLO24");
    row("own selection with Czech letters",
        {.letters = false, .ownSelection = true, .ownLetters = "Čaj, řeka 7 ÝŽ"}, "ajeka7",
        "ajeka7", "AEJK7");
    // When nothing in the text survives, the kept own letters come back empty as well as the set.
    row("own selection with nothing usable clears the box",
        {.letters = false, .ownSelection = true, .ownLetters = "?! ěš"}, "", "", "");
    row("own selection left empty", {.letters = false, .ownSelection = true}, "", "", "");
    // With own selection off, the text is carried through unchanged but adds nothing to the set.
    row("text kept while own selection is off", {.ownLetters = "Xyz!"}, alphabet, "Xyz!", letters);

    // Only the ticked groups contribute letters; the items still come out in alphabet order,
    // ACEIS.
    row("groups A-E-I and C-S", {.problemLettersOnly = true, .ghj = false, .yvwuq = false}, "aeics",
        "", "ACEIS");
    row("all four groups", {.problemLettersOnly = true}, "aeighjcsyvwuq", "", "ACEGHIJQSUVWY");
    // Ticking the groups option but no group falls back to the whole alphabet.
    row("groups on, none chosen: whole alphabet",
        {.problemLettersOnly = true, .aei = false, .ghj = false, .cs = false, .yvwuq = false},
        alphabet, "", letters);
    row("groups on, none chosen, numbers: the digits alone",
        {.numbers = true,
         .problemLettersOnly = true,
         .aei = false,
         .ghj = false,
         .cs = false,
         .yvwuq = false},
        digits, "", digits);
    row("groups on, none chosen, own selection: the selection alone",
        {.problemLettersOnly = true,
         .aei = false,
         .ghj = false,
         .cs = false,
         .yvwuq = false,
         .ownSelection = true,
         .ownLetters = "xy"},
        "xy", "xy", "XY");
    row("groups without letters", {.letters = false, .problemLettersOnly = true}, "", "", "");
}

// The composed set feeds straight into buildPool, so both halves are checked against one row.
void TestPracticeSet::composeAndBuild()
{
    QFETCH(MenuOptions, options);
    QFETCH(QString, set);
    QFETCH(QString, ownLetters);
    QFETCH(QString, items);

    const engine::ComposedSet composed = engine::composeSet(options);
    QCOMPARE(toQString(composed.practiceSet), set);
    QCOMPARE(toQString(composed.ownLetters), ownLetters);
    QCOMPARE(composed.isEmpty(), set.isEmpty());

    engine::BoxScheduler pool;
    pool.buildPool(composed.practiceSet);
    // One item per distinct character: the repeats in "Hello, 42!" give seven items, not ten.
    QCOMPARE(pool.itemCount(), items.size());
    QCOMPARE(toQString(pool.pool()), items);
    // Every item in box 0, in the order of the pool.
    QCOMPARE(pool.boxCount(0), pool.itemCount());
    QCOMPARE(toQString(pool.lettersInBox(0)), items);
    for (int b = 1; b <= engine::kLastBox; ++b)
        QCOMPARE(pool.boxCount(b), 0);
}

// Rebuilding after moves must put every item of the new set back into box 0.
void TestPracticeSet::rebuildEmptiesJudgedBoxes()
{
    engine::BoxScheduler pool;
    pool.buildPool("abcdefghijklmnopqrstuvwxyz0123456789");
    pool.moveLetter("K", engine::Verdict::Right);
    pool.moveLetter("7", engine::Verdict::Wrong);
    // 36 items minus K and 7 gives 34; a right verdict sends a box 0 item to box 3 and a wrong one
    // to box 2.
    QCOMPARE(pool.boxCount(0), 34);

    // The new set holds exactly the two moved items, so a rebuild that kept their boxes would fail
    // the box 0 counts below.
    pool.buildPool("k7");
    QCOMPARE(pool.itemCount(), 2);
    QCOMPARE(toQString(pool.pool()), QString("K7"));
    QCOMPARE(pool.boxCount(0), 2);
    QCOMPARE(toQString(pool.lettersInBox(0)), QString("K7"));
    for (int b = 1; b <= engine::kLastBox; ++b)
        QCOMPARE(pool.boxCount(b), 0);
}

// Runs the test slots without creating a QApplication.
QTEST_APPLESS_MAIN(TestPracticeSet)
#include "tst_practiceset.moc"
