// Composing the practice set from the menu options, and numbering the pool.

#include "engine/BoxScheduler.h"
#include "engine/PracticeSet.h"

#include <QTest>

using engine::MenuOptions;

Q_DECLARE_METATYPE(engine::MenuOptions)

namespace
{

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

void TestPracticeSet::composeAndBuild_data()
{
    QTest::addColumn<MenuOptions>("options");
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("text1");
    // The letters of items 1 to N, in item order.
    QTest::addColumn<QString>("items");

    const QString letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    const QString alphabet = letters.toLower();
    const QString digits = "0123456789";

    auto row = [](const char* name, const MenuOptions& options, const QString& set,
                  const QString& text1, const QString& items) {
        QTest::newRow(name) << options << set << text1 << items;
    };

    row("letters only", {}, alphabet, "", letters);
    row("letters and numbers: digits first in the set, last in the table", {.chkNum = true},
        digits + alphabet, "", letters + digits);
    row("numbers only", {.chkLet = false, .chkNum = true}, digits, "", digits);
    row("neither", {.chkLet = false}, "", "", "");

    // Ticking the own selection unticks letters and numbers on the menu.
    row("own selection, repeats give one item",
        {.chkLet = false, .Check1 = true, .Text1 = "Hello, 42!"}, "hello42", "hello42", "EHLO24");
    row("own selection with Czech letters",
        {.chkLet = false, .Check1 = true, .Text1 = "Čaj, řeka 7 ÝŽ"}, "ajeka7", "ajeka7", "AEJK7");
    row("own selection with nothing usable clears the box",
        {.chkLet = false, .Check1 = true, .Text1 = "?! ěš"}, "", "", "");
    row("own selection left empty", {.chkLet = false, .Check1 = true}, "", "", "");
    row("text kept while own selection is off", {.Text1 = "Xyz!"}, alphabet, "Xyz!", letters);

    row("groups A-E-I and C-S", {.chkProb = true, .chkGHJ = false, .chkYVWUQ = false}, "aeics", "",
        "ACEIS");
    row("all four groups", {.chkProb = true}, "aeighjcsyvwuq", "", "ACEGHIJQSUVWY");
    row("groups on, none chosen: whole alphabet",
        {.chkProb = true, .chkAEI = false, .chkGHJ = false, .chkCS = false, .chkYVWUQ = false},
        alphabet, "", letters);
    row("groups on, none chosen, numbers: the digits alone",
        {.chkNum = true,
         .chkProb = true,
         .chkAEI = false,
         .chkGHJ = false,
         .chkCS = false,
         .chkYVWUQ = false},
        digits, "", digits);
    row("groups on, none chosen, own selection: the selection alone",
        {.chkProb = true,
         .chkAEI = false,
         .chkGHJ = false,
         .chkCS = false,
         .chkYVWUQ = false,
         .Check1 = true,
         .Text1 = "xy"},
        "xy", "xy", "XY");
    row("groups without letters", {.chkLet = false, .chkProb = true}, "", "", "");
}

void TestPracticeSet::composeAndBuild()
{
    QFETCH(MenuOptions, options);
    QFETCH(QString, set);
    QFETCH(QString, text1);
    QFETCH(QString, items);

    const engine::ComposedSet composed = engine::ComposeSet(options);
    QCOMPARE(toQString(composed.strSet), set);
    QCOMPARE(toQString(composed.Text1), text1);
    QCOMPARE(composed.IsEmpty(), set.isEmpty());

    engine::BoxScheduler pool;
    pool.BuildPool(composed.strSet);
    QCOMPARE(pool.N, items.size());
    for (int i = 1; i <= pool.N; ++i) {
        const QString letter = items.mid(i - 1, 1);
        QCOMPARE(toQString(pool.strLetter[i]), letter);
        QCOMPARE(toQString(pool.strWav[i]), letter + ".wav");
    }
    QCOMPARE(pool.intBoxCount[0], pool.N);
    for (int p = 1; p <= pool.N; ++p)
        QCOMPARE(pool.intBoxItem[0][p], p);
    for (int b = 1; b <= engine::kLastBox; ++b)
        QCOMPARE(pool.intBoxCount[b], 0);
}

void TestPracticeSet::rebuildEmptiesJudgedBoxes()
{
    engine::BoxScheduler pool;
    pool.BuildPool("abcdefghijklmnopqrstuvwxyz0123456789");
    pool.moveLetter("K", engine::kVerdictRight);
    pool.moveLetter("7", engine::kVerdictWrong);
    QCOMPARE(pool.intBoxCount[0], 34);

    pool.BuildPool("k7");
    QCOMPARE(pool.N, 2);
    QCOMPARE(toQString(pool.strLetter[1]), QString("K"));
    QCOMPARE(toQString(pool.strLetter[2]), QString("7"));
    QCOMPARE(pool.intBoxCount[0], 2);
    QCOMPARE(pool.intBoxItem[0][1], 1);
    QCOMPARE(pool.intBoxItem[0][2], 2);
    for (int b = 1; b <= engine::kLastBox; ++b)
        QCOMPARE(pool.intBoxCount[b], 0);
}

QTEST_APPLESS_MAIN(TestPracticeSet)
#include "tst_practiceset.moc"
