// Key routing: the number row, the answers that count, the menu guard, and
// what each of the four focus holders hands on. What the modes do with a key
// is tested with each mode.

#include "app/KeyRouter.h"
#include "modes/Modes.h"
#include "support/WindowControls.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"

#include "support/KeyTyping.h"

#include <QFrame>
#include <QLineEdit>
#include <QtTest>

namespace
{

// Stands for the owner of the modes: notes every key it is handed.
class KeyLog : public KeyReceiver
{
public:
    // Logs the key and the holder's name, then hands the key back unchanged; the tests only check
    // the log.
    QChar answerKey(QChar typed, KeySource holder) override
    {
        // The holder is cast to an index, so this table's order must match the values of
        // KeySource's enumerators.
        static const char* const names[] = {"window", "repeat", "exit", "box"};
        calls << QString(typed) + QStringLiteral(" from ") +
                     QLatin1String(names[static_cast<int>(holder)]);
        return typed;
    }
    // The test on Return expects exactly "entered " followed by the box's whole text.
    void answerEntered(const QString& typed) override
    {
        calls << QStringLiteral("entered ") + typed;
    }

    // One entry per routed key, in order; tests compare the whole list, so any extra call fails
    // them.
    QStringList calls;
};

} // namespace

class KeyRouterTest : public QObject
{
    Q_OBJECT
private slots:
    // Each test starts from a fresh window, router and empty log built here, so no focus or logged
    // call carries over from the test before.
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
    // Any name other than "window" or "exit", "repeat" included, gives the Repeat button.
    QWidget* holderNamed(const QString& name);
    // The window's navigation: the menu over the practice screen, or not, as
    // the router is told.
    void showMenu(bool shown)
    {
        // The frame and the router are set together and oppositely, so the router's idea of the
        // screen always matches what is visible.
        m_c.menuFrame->setVisible(shown);
        m_router->setPracticeShown(!shown);
    }

    std::unique_ptr<QWidget> m_window;
    WindowControls m_c;
    KeyRouter* m_router = nullptr;
    KeyLog m_keys;
    // Declared after m_keys, so it binds to a member that is already constructed.
    QStringList& m_calls = m_keys.calls;
    int m_exitClicks = 0;
};

void KeyRouterTest::init()
{
    m_window = std::make_unique<QWidget>();
    // Cleared so that no pointer into the window deleted by the previous cleanup lingers.
    m_c = WindowControls{};
    buildMainWindowLayout(m_window.get(), Modes::menuButtons(), m_c, m_c, m_c);
    m_calls.clear();
    m_exitClicks = 0;
    // Built after the layout so the controls it is handed exist; parented to the window, it is
    // deleted with it in cleanup.
    m_router = new KeyRouter(
        {m_c.mainWindow, m_c.repeatButton, m_c.loudspeaker, m_c.exitButton, m_c.answerBox}, m_keys,
        m_window.get());
    // Lets the Space tests tell whether Exit was actually clicked.
    QObject::connect(m_c.exitButton, &QAbstractButton::clicked, [this] { ++m_exitClicks; });
    showMenu(false); // the practice screen
    m_window->show();
    // Keys only reach widgets in an active window; failing here fails the test before it runs.
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

void KeyRouterTest::cleanup()
{
    m_window.reset();
}

QWidget* KeyRouterTest::holderNamed(const QString& name)
{
    if (name == "window")
        return m_c.mainWindow;
    if (name == "exit")
        return m_c.exitButton;
    return m_c.repeatButton;
}

void KeyRouterTest::numberRowBecomesDigits_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("digit");
    // Paired by index with the digits below: "+" gives "1", "ě" gives "2", and so on to "é" giving
    // "0".
    const QString row = QStringLiteral("+ěščřžýáíé");
    const QString digits = QStringLiteral("1234567890");
    for (int i = 0; i < row.size(); ++i)
        QTest::newRow(qPrintable(row.mid(i, 1))) << row.mid(i, 1) << digits.mid(i, 1);
    // Only the ten lower-case row characters map; other accented letters, capitals and digits come
    // back as typed.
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
    QCOMPARE(QString(mapNumberRow(typed.front())), digit);
}

void KeyRouterTest::holdersRouteAsTheyShould_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<QString>("typed");
    // At most one call is expected per row, so the comparison below builds a list of none or one.
    QTest::addColumn<QString>("call"); // empty: nothing routed

    QTest::newRow("Exit button, letter") << "exit"
                                         << "a"
                                         << "a from exit";
    QTest::newRow("window, letter") << "window"
                                    << "a"
                                    << "a from window";
    QTest::newRow("Repeat, upper-case letter") << "repeat"
                                               << "B"
                                               << "B from repeat";
    QTest::newRow("number row") << "exit"
                                << "ě"
                                << "2 from exit";
    QTest::newRow("plus is 1") << "window"
                               << "+"
                               << "1 from window";
    QTest::newRow("digit") << "repeat"
                           << "7"
                           << "7 from repeat";
    // Punctuation, accented letters outside the row and Space from the window all reach no
    // receiver.
    QTest::newRow("punctuation") << "exit"
                                 << ","
                                 << "";
    QTest::newRow("accented letter") << "exit"
                                     << "ů"
                                     << "";
    QTest::newRow("Space from the window") << "window"
                                           << " "
                                           << "";
}

void KeyRouterTest::holdersRouteAsTheyShould()
{
    QFETCH(QString, holder);
    QFETCH(QString, typed);
    QFETCH(QString, call);

    QWidget* target = holderNamed(holder);
    if (holder == "window") {
        // The window's own event serves when no control holds the focus.
        m_c.exitButton->clearFocus();
        m_window->setFocus();
    } else {
        // Qt gives no focus to a hidden widget, so Repeat is shown first; showing it is harmless
        // when Exit is the target.
        m_c.repeatButton->show();
        target->setFocus();
    }
    typeChar(typed, target);

    QCOMPARE(m_calls, call.isEmpty() ? QStringList{} : QStringList{call});
}

void KeyRouterTest::spaceOnTheExitButtonIsDropped()
{
    m_c.exitButton->setFocus();
    // On the practice screen Space on Exit is neither a click nor a routed key.
    QTest::keyClick(m_c.exitButton, Qt::Key_Space);
    QCOMPARE(m_exitClicks, 0);
    QVERIFY(m_calls.isEmpty());

    // On the menu the Space is not dropped, because the menu comes first.
    showMenu(true);
    m_c.exitButton->setFocus();
    QTest::keyClick(m_c.exitButton, Qt::Key_Space);
    QCOMPARE(m_exitClicks, 1);
}

void KeyRouterTest::nothingIsRoutedWhileTheMenuIsShown()
{
    // With the menu up, neither Exit nor the window routes letters or number-row keys.
    showMenu(true);
    m_c.exitButton->setFocus();
    typeChar("a", m_c.exitButton);
    typeChar("ě", m_c.exitButton);
    m_c.exitButton->clearFocus();
    m_window->setFocus();
    typeChar("b", m_window.get());
    QVERIFY(m_calls.isEmpty());
}

void KeyRouterTest::answerBoxGetsDigitsAndEnterJudgesTheGroup()
{
    m_c.answerBox->show();
    m_c.answerBox->setFocus();
    // Each key goes through the mapping: "a" stays, "ě" becomes "2", Space stays, "B" stays and
    // "é" becomes "0", giving "a2 B0".
    for (const QString& ch : {QStringLiteral("a"), QStringLiteral("ě"), QStringLiteral(" "),
                              QStringLiteral("B"), QStringLiteral("é")})
        typeChar(ch, m_c.answerBox);
    QCOMPARE(m_c.answerBox->text(), QStringLiteral("a2 B0"));

    // Return hands the box's text to answerEntered and is not typed into the box.
    QTest::keyClick(m_c.answerBox, Qt::Key_Return);
    QCOMPARE(m_calls, QStringList{"entered a2 B0"});
    QCOMPARE(m_c.answerBox->text(), QStringLiteral("a2 B0")); // no Enter reaches the box

    // The box has no menu guard.
    showMenu(true);
    // "š" is the third key of the row, so "3" is appended even on the menu.
    typeChar("š", m_c.answerBox);
    QCOMPARE(m_c.answerBox->text(), QStringLiteral("a2 B03"));
}

QTEST_MAIN(KeyRouterTest)
#include "tst_keyrouter.moc"
