// Key routing: the number row, the answers that count, and the differences
// between the four focus holders.

#include "modes/KeyRouter.h"
#include "modes/PracticeState.h"
#include "shell/Layout.h"
#include "shell/Widgets.h"

#include "KeyTyping.h"

#include <QFrame>
#include <QLineEdit>
#include <QtTest>

// Tests a KeyRouter built over the real main-window layout. Each test sets the PracticeState
// fields intMode and blnAwaiting, puts the focus on one holder, types into it, and compares the
// log that the router's three handlers write. The holders are the frmKorvanta window, Command1,
// Command5 or txtAnswer. init rebuilds the window, the controls, the state and the router before
// every test, so nothing carries over between tests. The listen and learn handlers log strTyped as
// it stands at the call, so the log shows the character after the router's case and number-row
// mapping.
class KeyRouterTest : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void numberRowBecomesDigits_data();
    void numberRowBecomesDigits();
    void holdersRouteAsTheyShould_data();
    void holdersRouteAsTheyShould();
    void spaceOnTheExitButtonIsDropped();
    void nothingIsRoutedWhileTheMenuIsShown();
    void answerBoxGetsDigitsAndEnterJudgesTheGroup();

private:
    QWidget* holderNamed(const QString& name);

    std::unique_ptr<QWidget> window;
    Controls c;
    PracticeState state;
    KeyRouter* router = nullptr;
    // One entry per handler call: "listen:" or "learn:" followed by strTyped, or "group".
    QStringList calls;
    // Counts real clicks of Command1, so the tests can see whether a Space press reached the
    // button.
    int exitClicks = 0;
};

void KeyRouterTest::init()
{
    window = std::make_unique<QWidget>();
    c = Controls{};
    buildMainWindowLayout(window.get(), c);
    state = PracticeState{};
    calls.clear();
    exitClicks = 0;
    // The tests expect the first handler to serve mode 0, the second mode 1, and the third Return
    // in the answer box.
    router = new KeyRouter(c, state,
                           {[this] { calls << "listen:" + state.strTyped; },
                            [this] { calls << "learn:" + state.strTyped; },
                            [this] { calls << "group"; }},
                           window.get());
    QObject::connect(c.Command1, &QAbstractButton::clicked, [this] { ++exitClicks; });
    // With fmeSetting shown the router passes keys by, so every test begins on the practice screen
    // and shows the menu only where it needs it.
    c.fmeSetting->hide(); // the practice screen
    window->show();
    // Focus changes below only give keyboard focus inside an active window, so the test stops here
    // if activation never comes.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void KeyRouterTest::cleanup()
{
    window.reset();
}

// Any name other than "window" or "exit" gives Command5, so the "repeat" rows land on it.
QWidget* KeyRouterTest::holderNamed(const QString& name)
{
    if (name == "window")
        return c.frmKorvanta;
    if (name == "exit")
        return c.Command1;
    return c.Command5;
}

void KeyRouterTest::numberRowBecomesDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digit");
    // Index i of the row pairs with index i of the digits: "+" gives 1, "ě" gives 2 and "é" gives
    // 0.
    const QString row = QStringLiteral("+ěščřžýáíé");
    const QString digits = QStringLiteral("1234567890");
    for (int i = 0; i < row.size(); ++i)
        QTest::newRow(qPrintable(row.mid(i, 1))) << row.mid(i, 1) << digits.mid(i, 1);
    QTest::newRow("other accented letter stays") << "ů"
                                                 << "ů";
    QTest::newRow("upper-case Ě is not the row") << "Ě"
                                                 << "Ě";
    QTest::newRow("digit stays") << "7"
                                 << "7";
}

void KeyRouterTest::numberRowBecomesDigits()
{
    QFETCH(QString, typed);
    QFETCH(QString, digit);
    // Only the first character of the typed text is mapped.
    QCOMPARE(QString(MapNumberRow(typed.front())), digit);
}

void KeyRouterTest::holdersRouteAsTheyShould_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("awaiting");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("call"); // empty: nothing routed

    // The Exit button upper-cases in both modes; Repeat upper-cases only in Learn, and the window
    // never does. Modes 2 and 3 route nothing.
    QTest::newRow("Listening, Exit button upper-cases") << "exit" << 0 << true << "a"
                                                        << "listen:A";
    QTest::newRow("Listening, window keeps the case") << "window" << 0 << true << "a"
                                                      << "listen:a";
    QTest::newRow("Listening, Repeat keeps the case") << "repeat" << 0 << true << "b"
                                                      << "listen:b";
    QTest::newRow("Listening, number row") << "exit" << 0 << true << "ě"
                                           << "listen:2";
    QTest::newRow("Listening, plus is 1") << "window" << 0 << true << "+"
                                          << "listen:1";
    QTest::newRow("Listening, nothing awaited") << "exit" << 0 << false << "a"
                                                << "";
    QTest::newRow("Listening, punctuation") << "exit" << 0 << true << ","
                                            << "";
    QTest::newRow("Listening, accented letter") << "exit" << 0 << true << "ů"
                                                << "";
    QTest::newRow("Learn, window keeps lower case") << "window" << 1 << false << "a"
                                                    << "learn:a";
    QTest::newRow("Learn, Exit upper-cases") << "exit" << 1 << false << "a"
                                             << "learn:A";
    QTest::newRow("Learn, Repeat upper-cases") << "repeat" << 1 << false << "q"
                                               << "learn:Q";
    QTest::newRow("Learn, number row") << "window" << 1 << false << "ý"
                                       << "learn:7";
    QTest::newRow("Reading routes nothing") << "exit" << 2 << true << "a"
                                            << "";
    QTest::newRow("groups routes nothing here") << "exit" << 3 << true << "a"
                                                << "";
}

void KeyRouterTest::holdersRouteAsTheyShould()
{
    QFETCH(QString, holder);
    QFETCH(int, mode);
    QFETCH(bool, awaiting);
    QFETCH(QString, typed);
    QFETCH(QString, call);

    state.intMode = mode;
    state.blnAwaiting = awaiting;
    QWidget* target = holderNamed(holder);
    if (holder == "window") {
        // The window's own event serves when no control holds the focus.
        c.Command1->clearFocus();
        window->setFocus();
    } else {
        // Command5 is shown first, since a hidden widget cannot take the focus.
        c.Command5->show();
        target->setFocus();
    }
    typeChar(typed, target);

    // An empty "call" column means the log must stay empty, not hold one empty entry.
    QCOMPARE(calls, call.isEmpty() ? QStringList{} : QStringList{call});
    // A Listening answer is taken once; the next key has nothing to answer.
    if (mode == 0 && !call.isEmpty())
        QVERIFY(!state.blnAwaiting);
}

void KeyRouterTest::spaceOnTheExitButtonIsDropped()
{
    state.blnAwaiting = true;
    c.Command1->setFocus();
    // On a focused button, Space would normally click it; here exitClicks stays 0 and the awaited
    // answer is kept.
    QTest::keyClick(c.Command1, Qt::Key_Space);
    QCOMPARE(exitClicks, 0);
    QVERIFY(calls.isEmpty());
    QVERIFY(state.blnAwaiting);

    // On the menu the Space is not dropped, because the menu comes first.
    c.fmeSetting->show();
    // The focus is set again after the menu is shown, so the second press goes to Command1 itself.
    c.Command1->setFocus();
    QTest::keyClick(c.Command1, Qt::Key_Space);
    QCOMPARE(exitClicks, 1);
}

void KeyRouterTest::nothingIsRoutedWhileTheMenuIsShown()
{
    c.fmeSetting->show();
    state.blnAwaiting = true; // an item of a left series is still awaited
    c.Command1->setFocus();
    // Neither a plain letter nor a number-row character is routed while the menu is shown.
    typeChar("a", c.Command1);
    typeChar("ě", c.Command1);
    QVERIFY(calls.isEmpty());
    QVERIFY(state.blnAwaiting);
}

void KeyRouterTest::answerBoxGetsDigitsAndEnterJudgesTheGroup()
{
    c.txtAnswer->show();
    c.txtAnswer->setFocus();
    state.intMode = 3;
    // "a", " " and "B" pass unchanged, while "ě" becomes 2 and "é" becomes 0, which gives "a2 B0".
    for (const QString& ch : {QStringLiteral("a"), QStringLiteral("ě"), QStringLiteral(" "),
                              QStringLiteral("B"), QStringLiteral("é")})
        typeChar(ch, c.txtAnswer);
    QCOMPARE(c.txtAnswer->text(), QStringLiteral("a2 B0"));

    // Return goes only to the group handler; the unchanged text below shows that no line break was
    // added.
    QTest::keyClick(c.txtAnswer, Qt::Key_Return);
    QCOMPARE(calls, QStringList{"group"});
    QCOMPARE(c.txtAnswer->text(), QStringLiteral("a2 B0")); // no Enter reaches the box

    // The box has no menu guard.
    c.fmeSetting->show();
    // "š" maps to 3 and is appended even with the menu shown.
    typeChar("š", c.txtAnswer);
    QCOMPARE(c.txtAnswer->text(), QStringLiteral("a2 B03"));
}

QTEST_MAIN(KeyRouterTest)
#include "tst_keyrouter.moc"
