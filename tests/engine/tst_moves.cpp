// Moving items between boxes by a verdict.

#include "BoxFixture.h"
#include "engine/BoxScheduler.h"

#include <QTest>

using engine::BoxScheduler;
using engine::BoxWeights;
using engine::Verdict;
using fixture::describe;
using fixture::normal;
using fixture::withBoxes;

Q_DECLARE_METATYPE(engine::Verdict)

class TestMoves : public QObject
{
    Q_OBJECT

private slots:
    void moveItemByVerdict_data();
    void moveItemByVerdict();
    void moveLetter_data();
    void moveLetter();
    void judgeMovesTheItemThenTheConfusedLetter_data();
    void judgeMovesTheItemThenTheConfusedLetter();
    void staleCurrentPositionMovesNothing_data();
    void staleCurrentPositionMovesNothing();
    void lateVerdictAfterRebuild_data();
    void lateVerdictAfterRebuild();
};

void TestMoves::moveItemByVerdict_data()
{
    QTest::addColumn<int>("box");
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<int>("target");

    // Every (box, verdict) pair; target == box means the item stays put.
    const Verdict right = Verdict::Right;
    const Verdict wrong = Verdict::Wrong;
    const struct {
        int box;
        Verdict verdict;
        int target;
    } grid[] = {
        {0, right, 3}, {0, wrong, 2}, //
        {1, right, 2}, {1, wrong, 1}, //
        {2, right, 3}, {2, wrong, 1}, //
        {3, right, 4}, {3, wrong, 1}, //
        {4, right, 5}, {4, wrong, 2}, //
        {5, right, 5}, {5, wrong, 3}, //
    };
    for (const auto& row : grid) {
        QTest::addRow("box %d, %s", row.box, row.verdict == right ? "right" : "wrong")
            << row.box << row.verdict << row.target;
    }
}

void TestMoves::moveItemByVerdict()
{
    QFETCH(int, box);
    QFETCH(Verdict, verdict);
    QFETCH(int, target);

    QCOMPARE(BoxScheduler::targetBox(box, verdict), target);

    // The moving box holds (7, 9, 4) and every other box one item of its own,
    // so the test sees the gap close and the item land at the end.
    QStringList boxes = {"20", "21", "22", "23", "24", "25"};
    boxes[box] = "7 9 4";
    BoxScheduler s = withBoxes(boxes.join('|'), fixture::kEvenWeights);
    QVERIFY(fixture::drawAt(s, box, 2));
    s.judge(verdict);

    QStringList expected = boxes;
    if (target != box) {
        expected[box] = "7 4";
        expected[target] += " 9";
    }
    QCOMPARE(describe(s), normal(expected.join('|')));
}

void TestMoves::moveLetter_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("after");

    // Pools of "abc": A, B, C are items 1 to 3; "7" is item 34. The verdict is
    // always right.
    auto row = [](const char* name, const QString& set, const QString& layout,
                  const QString& letter, const QString& after) {
        QTest::newRow(name) << set << layout << letter << after;
    };

    row("lower case finds the item", "abc", "1 2 3", "b", "1 3|||2");
    row("upper case finds the item", "abc", "1 2 3", "B", "1 3|||2");
    row("item in a judged box", "abc", "1|2|3", "c", "1|2||3");
    row("digit", "a7", "1 34", "7", "1|||34");
    row("underscore", "abc", "1 2 3", "_", "1 2 3");
    row("empty", "abc", "1 2 3", "", "1 2 3");
    row("two letters", "abc", "1 2 3", "ab", "1 2 3");
    row("Czech letter", "abc", "1 2 3", "Č", "1 2 3");
    row("letter outside the set", "abc", "1 2 3", "z", "1 2 3");
    // Building the pool leaves the last character tried ("9") in the unused
    // slot after the items; it is no item and must not be found.
    row("leftover after the last item", "abc", "1 2 3", "9", "1 2 3");
}

void TestMoves::moveLetter()
{
    QFETCH(QString, set);
    QFETCH(QString, layout);
    QFETCH(QString, letter);
    QFETCH(QString, after);

    BoxScheduler s;
    s.buildPool(set.toStdString());
    fixture::arrange(s, layout);

    s.moveLetter(letter.toStdString(), Verdict::Right);
    QCOMPARE(fixture::describe(s), normal(after));
}

void TestMoves::judgeMovesTheItemThenTheConfusedLetter_data()
{
    QTest::addColumn<Verdict>("verdict");
    QTest::addColumn<QString>("confused");
    QTest::addColumn<QString>("after");

    // D (item 4) is asked at position 4 of a fresh pool A to F.
    QTest::newRow("right") << Verdict::Right << ""
                           << "1 2 3 5 6|||4";
    QTest::newRow("wrong, nothing confused") << Verdict::Wrong << ""
                                             << "1 2 3 5 6||4";
    QTest::newRow("B given for D") << Verdict::Wrong << "B"
                                   << "1 3 5 6||4 2";
    QTest::newRow("b given for D") << Verdict::Wrong << "b"
                                   << "1 3 5 6||4 2";
    QTest::newRow("confused letter outside the pool") << Verdict::Wrong << "X"
                                                      << "1 2 3 5 6||4";
}

void TestMoves::judgeMovesTheItemThenTheConfusedLetter()
{
    QFETCH(Verdict, verdict);
    QFETCH(QString, confused);
    QFETCH(QString, after);

    BoxScheduler s = withBoxes("1 2 3 4 5 6");
    QVERIFY(fixture::drawAt(s, 0, 4));
    s.judge(verdict, confused.toStdString());
    // The asked item moves first, so it lands before the confused letter.
    QCOMPARE(describe(s), normal(after));
}

void TestMoves::staleCurrentPositionMovesNothing_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("box"); // where a draw is aimed before the verdicts, -1 for none
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("judgedOnce"); // the item drawn has been judged and has moved on
    QTest::addColumn<QString>("after");   // the boxes from then on

    // Before any draw the current place is position 0, which holds no item.
    QTest::newRow("position 0") << "1 2 3|4" << -1 << 0 << false << "1 2 3|4";
    // The last item of box 0 has moved to box 3: its place lies one past the end.
    QTest::newRow("one past the end") << "1 2 3|4" << 0 << 3 << true << "1 2|4||3";
    // With every weight 0 the draw falls to box 5, whatever it holds.
    QTest::newRow("empty box") << "1 2 3|4" << 5 << 1 << false << "1 2 3|4";
}

void TestMoves::staleCurrentPositionMovesNothing()
{
    QFETCH(QString, layout);
    QFETCH(int, box);
    QFETCH(int, position);
    QFETCH(bool, judgedOnce);
    QFETCH(QString, after);

    BoxScheduler s = withBoxes(layout, judgedOnce ? engine::kListeningWeights : BoxWeights{});
    if (box >= 0)
        QVERIFY(fixture::drawAt(s, box, position));
    if (judgedOnce)
        s.judge(Verdict::Right);
    QCOMPARE(describe(s), normal(after));
    for (Verdict verdict : {Verdict::Right, Verdict::Wrong}) {
        s.judge(verdict);
        QCOMPARE(describe(s), normal(after));
    }
}

void TestMoves::lateVerdictAfterRebuild_data()
{
    QTest::addColumn<QString>("newSet");

    QTest::newRow("smaller pool") << "abc";
    QTest::newRow("pool of one") << "k";
    QTest::newRow("empty pool") << "";
}

// A verdict for the letter at position 30 of the full pool arrives after a
// new mode start has rebuilt a smaller pool.
void TestMoves::lateVerdictAfterRebuild()
{
    QFETCH(QString, newSet);

    BoxScheduler fresh;
    fresh.buildPool(newSet.toStdString());

    BoxScheduler s;
    s.buildPool(fixture::kFullSet);
    s.setWeights(engine::kListeningWeights);
    QVERIFY(fixture::drawAt(s, 0, 30));
    s.buildPool(newSet.toStdString());
    s.judge(Verdict::Wrong);

    QCOMPARE(describe(s), describe(fresh));
    QCOMPARE(fixture::totalCount(s), s.itemCount());
}

QTEST_APPLESS_MAIN(TestMoves)
#include "tst_moves.moc"
