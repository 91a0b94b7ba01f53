// What was heard as what: answers counted into the table, the rows in the
// order of the most missed, the letters that "Practise these" takes, and
// counting that allocates nothing.

#include "engine/Confusions.h"

#include <QStringList>
#include <QTest>

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>

// Every allocation of the program counted, so that a test can tell that a
// stretch of code made none.
namespace
{
std::atomic<long> allocations{0};
} // namespace

void* operator new(std::size_t size)
{
    ++allocations;
    if (void* block = std::malloc(size == 0 ? 1 : size))
        return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept
{
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept
{
    std::free(block);
}
// The forms that do not throw too: the library's stable sort asks for its
// buffer with one and gives it back with the plain delete above, so both
// must take the block from the same place.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* block, const std::nothrow_t&) noexcept
{
    std::free(block);
}

namespace
{

// Answers written as "heard given" pairs: "BD" is B heard and D given, "B_"
// B heard and a group's position left empty, "B!" B heard and "!" given;
// "e+" and "e-" read E right and wrong.
void countAll(engine::Confusions& confusions, const QStringList& answers)
{
    for (const QString& answer : answers) {
        const char32_t heard = answer.at(0).unicode();
        const char32_t given = answer.at(1).unicode();
        if (given == U'+' || given == U'-')
            confusions.countReading(heard, given == U'+');
        else
            confusions.countAnswer(heard, given);
    }
}

// The rows in short: "B3:D2,P1" is B missed three times, D given twice and
// P once; "r1w2" adds a reading right once and wrong twice.
QString shortRows(const engine::Confusions& confusions)
{
    QStringList rows;
    for (const engine::Confusions::Row& row : confusions.rows()) {
        QString text = QChar(row.heard) + QString::number(row.misses);
        QStringList given;
        for (const engine::Confusions::Given& g : row.given)
            given << QChar(g.letter) + QString::number(g.count);
        if (!given.isEmpty())
            text += QLatin1Char(':') + given.join(QLatin1Char(','));
        if (row.readRight > 0 || row.readWrong > 0)
            text += QStringLiteral(" r%1w%2").arg(row.readRight).arg(row.readWrong);
        rows << text;
    }
    return rows.join(QStringLiteral(" | "));
}

// Every letter and digit heard once with nothing given for it, last first:
// "9_", "8_", ... "A_".
QStringList everyCharacterMissedOnce()
{
    QStringList answers;
    for (int i = engine::kCharacterCount - 1; i >= 0; --i)
        answers << QChar(engine::Confusions::characterAt(i)) + QStringLiteral("_");
    return answers;
}

} // namespace

class TestConfusions : public QObject
{
    Q_OBJECT

private slots:
    void rowsOfAnswers_data();
    void rowsOfAnswers();
    void lettersToPractise_data();
    void lettersToPractise();
    void manyEqualMissesKeepTheirOrder();
    void countingAllocatesNothing();
    void countsCarriedIntoANewRun_data() { rowsOfAnswers_data(); }
    void countsCarriedIntoANewRun();
    void damagedCountsAddNothingWrong();
};

void TestConfusions::rowsOfAnswers_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("rows");

    QTest::newRow("nothing") << QStringList{} << QString();
    QTest::newRow("right answers only") << QStringList{"BB", "Bb", "77", "e+"} << QString();
    QTest::newRow("one letter, most given first")
        << QStringList{"BP", "BD", "BD", "BB", "BD"} << "B4:D3,P1";
    QTest::newRow("case does not count") << QStringList{"bd", "Bd", "bD"} << "B3:D3";
    QTest::newRow("most missed first")
        << QStringList{"AE", "GJ", "GH", "GJ", "AI"} << "G3:J2,H1 | A2:E1,I1";
    QTest::newRow("equal counts in the order A to Z, then digits")
        << QStringList{"3E", "ZS", "CS", "BV", "BP"} << "B2:P1,V1 | C1:S1 | Z1:S1 | 31:E1";
    QTest::newRow("a digit for a letter, a letter for a digit")
        << QStringList{"O0", "0O", "0O"} << "02:O2 | O1:01";
    QTest::newRow("empty positions and signs")
        << QStringList{"B_", "B!", "BD", "B\u011b"} << "B4:_3,D1";
    QTest::newRow("readings count right and wrong")
        << QStringList{"E+", "E-", "E+", "F+"} << "E1 r2w1";
    QTest::newRow("readings beside answers")
        << QStringList{"BD", "B-", "B+", "CS", "C-", "C-"} << "C3:S1 r0w2 | B2:D1 r1w1";
    QTest::newRow("a heard character no pool holds")
        << QStringList{"_B", "!A", "\u011bE"} << QString();
}

void TestConfusions::rowsOfAnswers()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, rows);

    engine::Confusions confusions;
    countAll(confusions, answers);
    QCOMPARE(shortRows(confusions), rows);
    QCOMPARE(confusions.isEmpty(), rows.isEmpty());
}

void TestConfusions::lettersToPractise_data()
{
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("letters");

    QTest::newRow("none") << QStringList{"BB", "e+"} << QString();
    QTest::newRow("one pair") << QStringList{"BD"} << "bd";
    QTest::newRow("heard, then what was given for it, most given first")
        << QStringList{"BP", "BD", "BD", "GJ"} << "bdpgj";
    // A and G are missed as often: A comes first.
    QTest::newRow("ties in the order A to Z") << QStringList{"GJ", "AE"} << "aegj";
    QTest::newRow("every letter once") << QStringList{"BD", "DB", "DB", "PB"} << "dbp";
    QTest::newRow("more than eight: the most missed are kept")
        << QStringList{"AE", "AE", "AE", "GJ", "GJ", "GH", "CS", "CZ", "MN", "QK", "VW"}
        << "aegjhcsz";
    QTest::newRow("cut within a row")
        << QStringList{"AB", "AC", "AD", "AE", "AF", "AG", "AH", "AI", "AJ", "AK"} << "abcdefgh";
    QTest::newRow("digits") << QStringList{"30", "38", "38", "S5"} << "380s5";
    QTest::newRow("no letter is never taken") << QStringList{"B_", "B_", "C!"} << "bc";
    QTest::newRow("a reading miss brings its letter alone")
        << QStringList{"E-", "E-", "BD"} << "ebd";
}

void TestConfusions::lettersToPractise()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, letters);

    engine::Confusions confusions;
    countAll(confusions, answers);
    QCOMPARE(QString::fromStdString(confusions.lettersToPractise()), letters);
}

// More rows of equal misses than a sort orders by insertion alone, and more
// letters given equally often for one: both stay A to Z, then 0 to 9, and
// "Practise these" takes the first eight.
void TestConfusions::manyEqualMissesKeepTheirOrder()
{
    engine::Confusions each;
    countAll(each, everyCharacterMissedOnce());
    QStringList rows;
    for (int i = 0; i < engine::kCharacterCount; ++i)
        rows << QChar(engine::Confusions::characterAt(i)) + QStringLiteral("1:_1");
    QCOMPARE(QString::fromStdString(each.lettersToPractise()), QStringLiteral("abcdefgh"));
    QCOMPARE(shortRows(each), rows.join(QStringLiteral(" | ")));

    // Q heard, and every other character given for it once, last first.
    engine::Confusions one;
    QStringList given;
    for (const QString& answer : everyCharacterMissedOnce())
        if (answer.at(0) != QLatin1Char('Q'))
            countAll(one, {QStringLiteral("Q") + answer.at(0)});
    for (int i = 0; i < engine::kCharacterCount; ++i)
        if (engine::Confusions::characterAt(i) != 'Q')
            given << QChar(engine::Confusions::characterAt(i)) + QStringLiteral("1");
    QCOMPARE(shortRows(one), QStringLiteral("Q35:") + given.join(QLatin1Char(',')));
    QCOMPARE(QString::fromStdString(one.lettersToPractise()), QStringLiteral("qabcdefg"));
}

// Counting runs on the key path, between a key and its sound: it must not
// touch the allocator however many answers come.
void TestConfusions::countingAllocatesNothing()
{
    engine::Confusions confusions;
    const long before = allocations.load();
    for (int i = 0; i < 100000; ++i) {
        confusions.countAnswer(U'0' + char32_t(i % 10), U'A' + char32_t(i % 26));
        confusions.countAnswer(U'B', U'_');
        confusions.countReading(U'C', i % 2 == 0);
    }
    const long counted = allocations.load() - before;
    QCOMPARE(counted, 0L);
    QCOMPARE(confusions.misses(U'B'), 100000);
    QCOMPARE(confusions.timesGiven(U'B', U'_'), 100000);
    QCOMPARE(confusions.readWrong(U'C'), 50000);
}

// The counts of one run, exported and added into a fresh table as the next
// run does, give the same rows.
void TestConfusions::countsCarriedIntoANewRun()
{
    QFETCH(QStringList, answers);
    QFETCH(QString, rows);

    engine::Confusions earlier;
    countAll(earlier, answers);
    engine::Confusions next;
    for (const auto& count : earlier.answerCounts())
        next.addAnswerCount(static_cast<unsigned char>(count.heard),
                            static_cast<unsigned char>(count.given), count.times);
    for (const auto& count : earlier.readingCounts())
        next.addReadingCount(static_cast<unsigned char>(count.letter), count.right, count.wrong);

    QCOMPARE(shortRows(next), rows);
    QVERIFY(next.answerCounts() == earlier.answerCounts());
    QVERIFY(next.readingCounts() == earlier.readingCounts());
    QCOMPARE(next.isEmpty(), earlier.isEmpty());
}

void TestConfusions::damagedCountsAddNothingWrong()
{
    engine::Confusions confusions;
    confusions.addAnswerCount(U'B', U'D', 0);
    confusions.addAnswerCount(U'B', U'D', -5);
    confusions.addAnswerCount(U'B', U'b', 3);
    confusions.addAnswerCount(U'!', U'D', 3);
    confusions.addReadingCount(U'E', -1, 0);
    confusions.addReadingCount(U'?', 2, 2);
    QVERIFY(confusions.isEmpty());
    QCOMPARE(confusions.readRight(U'E'), 0);

    confusions.addAnswerCount(U'B', U'D', INT_MAX - 1);
    confusions.addAnswerCount(U'B', U'D', 5);
    confusions.addAnswerCount(U'B', U'P', 2);
    confusions.addReadingCount(U'B', INT_MAX, INT_MAX);
    QCOMPARE(confusions.timesGiven(U'B', U'D'), INT_MAX);
    QCOMPARE(confusions.timesGiven(U'B', U'P'), 2);
    QCOMPARE(confusions.misses(U'B'), INT_MAX);
    QCOMPARE(confusions.readRight(U'B'), INT_MAX);
    QCOMPARE(confusions.readWrong(U'B'), INT_MAX);
    QCOMPARE(shortRows(confusions), QStringLiteral("B%1:D%1,P2 r%1w%1").arg(INT_MAX));
}

QTEST_APPLESS_MAIN(TestConfusions)
#include "tst_confusions.moc"
