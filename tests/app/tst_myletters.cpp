// The My letters window from the learner's side: the tiles and the
// confusions that real answers in Listening, groups and Reading leave,
// "Practise these" turning them into the own selection, the way there and
// back by keyboard with what a screen reader hears, a tile playing its
// letter, the three languages, a window that is made only when opened, and
// its Progress page, which shows a remembered learner's answers of this run.

#include "app/MyLettersWindow.h"
#include "app/ProgressPage.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/LetterTile.h"
#include "ui/SpokenNotice.h"

#include "support/KeyTyping.h"
#include "support/ModeButtons.h"
#include "support/WindowSuite.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QtTest>

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Voice)

class MyLettersTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void answersGiveTilesAndConfusions_data();
    void answersGiveTilesAndConfusions();
    void confusionsOutliveTheModeThatMadeThem();
    void beforeAnyModeTheWindowSaysSo();
    void tilesStandAToZWithinABox();

    void practiseTheseComposesTheSelection_data();
    void practiseTheseComposesTheSelection();
    void menuSaysWhatPractiseTheseChose_data();
    void menuSaysWhatPractiseTheseChose();
    void practiseTheseFromThePracticeScreenIsHeard();
    void learnSpellingKeepsTheTilesAndTheGrade();

    void keyboardFromTheMenuToATileAndBack();
    void arrowKeysWalkTheGrid();
    void f2OpensItFromThePracticeScreen();
    void clickOnATilePlaysItsLetter_data();
    void clickOnATilePlaysItsLetter();

    void windowSpeaksTheLanguage_data();
    void windowSpeaksTheLanguage();
    void windowIsMadeOnlyWhenOpened();
    void progressPageShowsTheLearnersAnswers();

private:
    const MyLettersControls& l() const { return m_f->window->myLettersWindow()->controls(); }
    QDialog* letters() const { return m_f->window->myLettersWindow(); }
    // The own selection alone, as the learner sets it in the Options window.
    void practiseOnly(const QString& own);
    // One step of a run: "listening", "groups" or "reading" starts the mode;
    // "L:x" types x for the letter heard, "G:xyz" types a group and Enter
    // (NEXT first when a group was judged), "R:+" and "R:-" judge the next
    // Reading letter Correct or Wrong.
    void act(const QString& step);
    bool open();
    void settle()
    {
        if (!m_f->settle())
            QFAIL("the queued recording was never played");
    }
    // The tiles shown, in their order: "B1" is B in box 1.
    QStringList tiles() const;
    QStringList lines() const;
    static QString spoken(QWidget* w)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
    static bool waitUntilActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }

    bool m_groupJudged = false;
};

void MyLettersTest::init()
{
    m_f = std::make_unique<WindowFixture>();
    QVERIFY(m_f->show());
    m_groupJudged = false;
}

void MyLettersTest::cleanup()
{
    m_f.reset();
}

void MyLettersTest::practiseOnly(const QString& own)
{
    c().practiseSelectedBox->setChecked(true);
    c().ownLettersBox->setText(own);
}

void MyLettersTest::act(const QString& step)
{
    if (step == "listening" || step == "groups" || step == "reading") {
        const QByteArray name = step.toLatin1() + "Button";
        if (!c().menuFrame->isVisible())
            QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
        QTest::mouseClick(modeButton(c(), name.constData()), Qt::LeftButton);
        settle();
        m_groupJudged = false;
        return;
    }
    const QString what = step.mid(2);
    if (step.startsWith("L:")) {
        QTest::keyClicks(QApplication::focusWidget(), what);
        settle();
    } else if (step.startsWith("G:")) {
        if (m_groupJudged)
            QTest::mouseClick(c().nextButton, Qt::LeftButton);
        c().answerBox->setText(what);
        QTest::keyClick(c().answerBox, Qt::Key_Return);
        m_groupJudged = true;
    } else if (step.startsWith("R:")) {
        QVERIFY(m_f->fire("nextLetterTimer"));
        QVERIFY(m_f->fire("revealTimer"));
        QTest::mouseClick(what == "+" ? c().correctButton : c().wrongButton, Qt::LeftButton);
    } else {
        QFAIL(qPrintable("no such step: " + step));
    }
}

bool MyLettersTest::open()
{
    if (!c().menuFrame->isVisible()) {
        QTest::keyClick(m_f->window.get(), Qt::Key_F2);
    } else {
        QTest::mouseClick(c().myLettersButton, Qt::LeftButton);
    }
    return letters() && waitUntilActive(letters());
}

QStringList MyLettersTest::tiles() const
{
    QStringList shown;
    for (LetterTile* tile : l().tiles) {
        if (tile->isHidden())
            continue;
        // The column under the tile names its box.
        int box = -1;
        for (int b = 0; b < int(l().boxColumns.size()); ++b)
            if (l().boxColumns[b]->geometry().contains(tile->geometry()))
                box = b;
        shown << tile->text() + QString::number(box);
    }
    return shown;
}

QStringList MyLettersTest::lines() const
{
    QStringList shown;
    for (int i = 0; i < l().confusionsList->count(); ++i)
        shown << l().confusionsList->item(i)->text();
    return shown;
}

void MyLettersTest::answersGiveTilesAndConfusions_data()
{
    QTest::addColumn<QString>("own");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("tiles");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("firstTileName");

    // One letter practised: every item asked is that letter.
    QTest::newRow("Listening, one letter")
        << "b" << QStringList{"listening", "L:d", "L:d", "L:b", "L:p"} << QStringList{"B1"}
        << QStringList{"B → D ×2, P ×1"} << "B, box 1, heard as D twice, P once";
    // D is drawn first and answered B, which moves B down with it; then B is
    // asked and answered right, then D answered P, which is not practised.
    QTest::newRow("Listening, a practised letter typed")
        << "bd" << QStringList{"listening", "L:b", "L:b", "L:p"} << QStringList{"D1", "B3"}
        << QStringList{"D → B ×1, P ×1"} << "D, box 1, heard as B once, P once";
    QTest::newRow("Listening, a digit")
        << "7" << QStringList{"listening", "L:1", "L:7", "L:t", "L:1"} << QStringList{"71"}
        << QStringList{"7 → 1 ×2, T ×1"} << "7, box 1, heard as 1 twice, T once";
    // Each wrong position counts; one left empty counts as no letter.
    QTest::newRow("groups") << "b" << QStringList{"groups", "G:bdp", "G:b"} << QStringList{"B1"}
                            << QStringList{"B → _ ×2, D ×1, P ×1"}
                            << "B, box 1, heard as no letter twice, D once, P once";
    QTest::newRow("groups, all right") << "b" << QStringList{"groups", "G:bbb"} << QStringList{"B5"}
                                       << QStringList{"No confusions yet."} << "B, box 5";
    QTest::newRow("Reading") << "e" << QStringList{"reading", "R:+", "R:-", "R:-"}
                             << QStringList{"E1"} << QStringList{"E: read right ×1, wrong ×2"}
                             << "E, box 1, read right once, wrong twice";
    // The boxes are the last mode's pool; the confusions gather from all.
    QTest::newRow("all three, one after another")
        << "b" << QStringList{"listening", "L:d", "reading", "R:-", "R:+", "groups", "G:bbp"}
        << QStringList{"B2"} << QStringList{"B → D ×1, P ×1; read right ×1, wrong ×1"}
        << "B, box 2, heard as D once, P once, read right once, wrong once";
}

void MyLettersTest::answersGiveTilesAndConfusions()
{
    QFETCH(QString, own);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, tiles);
    QFETCH(QStringList, lines);
    QFETCH(QString, firstTileName);

    practiseOnly(own);
    for (const QString& step : steps) {
        act(step);
        if (QTest::currentTestFailed())
            return;
    }
    QVERIFY(open());
    QCOMPARE(letters()->windowTitle(), QStringLiteral("My letters"));
    QVERIFY(l().noPracticeNote->isHidden());
    QCOMPARE(this->tiles(), tiles);
    QCOMPARE(this->lines(), lines);
    QCOMPARE(spoken(l().tiles[0]), firstTileName);
    QCOMPARE(l().tiles[0]->toolTip(), firstTileName);
    QCOMPARE(QApplication::focusWidget(), l().tiles[0]);
    // The box number is written on each column, not left to the colour.
    for (int box = 0; box <= 5; ++box)
        QCOMPARE(l().boxHeadings[box]->text(), QStringLiteral("Box %1").arg(box));
}

// The confusions gather for the whole run; the boxes show only the pool of
// the mode started last, every item back in box 0.
void MyLettersTest::confusionsOutliveTheModeThatMadeThem()
{
    practiseOnly("b");
    act("listening");
    act("L:d");
    practiseOnly("xyz0");
    act("listening");
    QVERIFY(open());
    QCOMPARE(tiles(), (QStringList{"X0", "Y0", "Z0", "00"}));
    QCOMPARE(lines(), QStringList{"B → D ×1"});
    QVERIFY(l().practiseTheseButton->isEnabled());
}

void MyLettersTest::beforeAnyModeTheWindowSaysSo()
{
    QVERIFY(open());
    QVERIFY(l().noPracticeNote->isVisible());
    QVERIFY(l().noPracticeNote->text().startsWith("No practice has started yet."));
    QVERIFY(tiles().isEmpty());
    for (QFrame* column : l().boxColumns)
        QVERIFY(column->isHidden());
    QCOMPARE(lines(), QStringList{"No confusions yet."});
    // Nothing to practise, and the window says why, to the eye and to the ear.
    QVERIFY(!l().practiseTheseButton->isEnabled());
    const QString why = QStringLiteral("Nothing to practise yet: no letter has been confused.");
    QCOMPARE(l().practiseTheseNote->text(), why);
    QVERIFY(l().practiseTheseNote->isVisible());
    QCOMPARE(l().practiseTheseButton->accessibleDescription(), why);
    QCOMPARE(QApplication::focusWidget(), l().closeLettersButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(letters()->isHidden());
    QCOMPARE(m_f->programEnds, 0);
}

// B is heard and answered A: B moves to its box first, then A follows it
// there. Within the box the tiles still stand A, then B, in reading order.
void MyLettersTest::tilesStandAToZWithinABox()
{
    practiseOnly("ab");
    act("listening");
    QCOMPARE(m_f->lastPlayed(), QStringLiteral("B"));
    act("L:a");
    const int box = m_f->boxOf("B");
    QVERIFY(box > 0);
    QCOMPARE(m_f->boxOf("A"), box);
    QVERIFY(open());
    const QString inBox = QString::number(box);
    QCOMPARE(tiles(), (QStringList{"A" + inBox, "B" + inBox}));
    const QRect a = l().tiles[0]->geometry();
    const QRect b = l().tiles[1]->geometry();
    QVERIFY2(a.top() < b.top() || (a.top() == b.top() && a.left() < b.left()),
             "A does not stand before B");
}

void MyLettersTest::practiseTheseComposesTheSelection_data()
{
    QTest::addColumn<QString>("own");       // the letters practised in Listening
    QTest::addColumn<QStringList>("typed"); // one key an item
    QTest::addColumn<QString>("selection"); // the own selection afterwards; null: none taken
    QTest::addColumn<QString>("line");      // the menu's line afterwards
    QTest::addColumn<QString>("items");     // the pool of the next Listening start

    QTest::newRow("one letter heard as two") << "b" << QStringList{"d", "p", "d"} << "bdp"
                                             << "Practising: B D P"
                                             << "BDP";
    // D (heard as B) and B (heard as P) are missed once each: B comes first.
    QTest::newRow("a tie") << "bd" << QStringList{"b", "p"} << "bpd"
                           << "Practising: B P D"
                           << "BDP";
    QTest::newRow("more than eight letters")
        << "b" << QStringList{"z", "z", "c", "d", "e", "g", "p", "t", "v", "3"} << "bzcdegpt"
        << "Practising: B Z C D E G P T"
        << "BCDEGPTZ";
    QTest::newRow("digits") << "7" << QStringList{"1", "t", "1"} << "71t"
                            << "Practising: 7 1 T"
                            << "T17";
    // Nothing taken: the own selection and Letters stay as they were.
    QTest::newRow("no confusions")
        << "b" << QStringList{"b", "b"} << QString() << QString() << "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
}

void MyLettersTest::practiseTheseComposesTheSelection()
{
    QFETCH(QString, own);
    QFETCH(QStringList, typed);
    QFETCH(QString, selection);
    QFETCH(QString, line);
    QFETCH(QString, items);

    practiseOnly(own);
    act("listening");
    for (const QString& key : typed)
        act("L:" + key);
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    // Letters ticked again beside the own selection, which stays ticked:
    // "Practise these" must leave its letters alone in the set all the same.
    c().lettersBox->setChecked(true);
    QVERIFY(c().practiseSelectedBox->isChecked());
    QVERIFY(open());

    if (selection.isNull()) {
        QVERIFY(!l().practiseTheseButton->isEnabled());
        QTest::mouseClick(l().practiseTheseButton, Qt::LeftButton);
        QVERIFY(letters()->isVisible());
        QCOMPARE(c().ownLettersBox->text(), own);
        QVERIFY(c().lettersBox->isChecked());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        QVERIFY(l().practiseTheseButton->isEnabled());
        QString names;
        for (const QChar ch : selection)
            names += (names.isEmpty() ? "" : " ") + QString(ch.toUpper());
        QCOMPARE(l().practiseTheseNote->text(),
                 QStringLiteral("Puts %1 into “Practise selected” for the next start.").arg(names));
        QTest::mouseClick(l().practiseTheseButton, Qt::LeftButton);
        QVERIFY(letters()->isHidden());
        QCOMPARE(c().ownLettersBox->text(), selection);
        QVERIFY(c().practiseSelectedBox->isChecked());
        QVERIFY(!c().lettersBox->isChecked());
        QVERIFY(!c().numbersBox->isChecked());
    }
    QCOMPARE(c().practisingLine->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().practisingLine->text(), line);

    act("listening");
    QCOMPARE(QString::fromStdString(m_f->s().boxes.pool()), items);
}

void MyLettersTest::menuSaysWhatPractiseTheseChose_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << Language::English
                             << "“Practise these” chose %1 for the next start.";
    QTest::newRow("Czech") << Language::Czech << "„Procvičit tato“ vybralo %1 pro další spuštění.";
    QTest::newRow("Slovak") << Language::Slovak
                            << "„Precvičiť tieto“ vybralo %1 na ďalšie spustenie.";
}

// Back on the menu after "Practise these", a line says what it chose. It has
// the keyboard, so that a screen reader speaks it; Tab reaches it among the
// menu's controls, and pressed it opens the Options window, where the choice
// stands. It goes when an option changes or a mode starts.
void MyLettersTest::menuSaysWhatPractiseTheseChose()
{
    QFETCH(Language, language);
    QFETCH(QString, line);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    FlatButton* said = c().practiseTheseDone;
    QVERIFY(said->isHidden());
    practiseOnly("bd");
    act("listening");
    act("L:b");
    act("L:p");
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(open());
    QTest::mouseClick(l().practiseTheseButton, Qt::LeftButton);
    QVERIFY(waitUntilActive(m_f->window.get()));
    // The letters it chose, as the own selection now holds them.
    const QString chosen = c().ownLettersBox->text();
    QCOMPARE(chosen.size(), 3);
    QStringList names;
    for (const QChar letter : chosen)
        names << letter.toUpper();
    const QString told = line.arg(names.join(QLatin1Char(' ')));

    QVERIFY(said->isVisible());
    QCOMPARE(said->text(), told);
    QCOMPARE(spoken(said), told);
    QCOMPARE(QApplication::focusWidget(), said);
    QWidget* from = said;
    for (int n = 0; n < 30; ++n) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (QApplication::focusWidget() == said)
            break;
    }
    QCOMPARE(QApplication::focusWidget(), from); // Tab came round to it again

    QTest::keyClick(said, Qt::Key_Space);
    QVERIFY(c().optionsWindow->isVisible());
    QCOMPARE(c().ownLettersBox->text(), chosen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(waitUntilActive(m_f->window.get()));
    QVERIFY(said->isVisible());

    // A flag click tells it again in the new language.
    QTest::mouseClick(c().englishFlag, Qt::LeftButton);
    QCOMPARE(said->text(), QStringLiteral("“Practise these” chose %1 for the next start.")
                               .arg(names.join(QLatin1Char(' '))));
    c().numbersBox->setChecked(true);
    QVERIFY(said->isHidden());

    QVERIFY(open());
    QTest::mouseClick(l().practiseTheseButton, Qt::LeftButton);
    QVERIFY(waitUntilActive(m_f->window.get()));
    QVERIFY(said->isVisible());
    act("listening");
    QVERIFY(said->isHidden());
}

// My letters opened by F2 from the practice screen: "Practise these" is
// heard there at once, and back on the menu the line has the keyboard,
// rather than the mode's button.
void MyLettersTest::practiseTheseFromThePracticeScreenIsHeard()
{
    practiseOnly("bd");
    act("listening");
    act("L:b");
    act("L:p");
    QVERIFY(open());
    QTest::mouseClick(l().practiseTheseButton, Qt::LeftButton);
    QVERIFY(waitUntilActive(m_f->window.get()));
    QVERIFY(!c().menuFrame->isVisible());
    const QString line = c().practiseTheseDone->text();
    QVERIFY(line.startsWith(QStringLiteral("“Practise these” chose ")));
    QCOMPARE(c().spokenNotice->accessibleName(), line);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(QApplication::focusWidget(), c().practiseTheseDone);
}

// Learn spelling practises no set: starting it leaves the letters of the
// last practising mode in their boxes, as the grade it left stays beside
// them. Started first of all, there is still nothing to show.
void MyLettersTest::learnSpellingKeepsTheTilesAndTheGrade()
{
    QTest::mouseClick(modeButton(c(), "learnSpellingButton"), Qt::LeftButton);
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(open());
    QVERIFY(l().noPracticeNote->isVisible());
    QVERIFY(tiles().isEmpty());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(waitUntilActive(m_f->window.get()));

    practiseOnly("bd");
    act("listening");
    for (int k = 0; k < 11; ++k)
        act("L:b");
    const QString grade = c().gradeLabel->text();
    QVERIFY(grade != QStringLiteral("-"));
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(open());
    const QStringList after = tiles();
    QVERIFY(!after.contains(QStringLiteral("B0")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(waitUntilActive(m_f->window.get()));

    QTest::mouseClick(modeButton(c(), "learnSpellingButton"), Qt::LeftButton);
    typeChar(QStringLiteral("k"), m_f->window.get());
    QCOMPARE(c().gradeLabel->text(), grade);
    QVERIFY(open());
    QCOMPARE(tiles(), after);
}

// From the menu by Tab and Space, to a tile, the letter heard by Enter, on
// through the window's controls, and back by Esc to the button it came from;
// each stop named as a screen reader says it.
void MyLettersTest::keyboardFromTheMenuToATileAndBack()
{
    practiseOnly("bd");
    act("listening");
    act("L:b");
    act("L:b");
    act("L:p");
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());

    // Tab goes on from the last mode button, beside which it stands.
    c().modeButtons.back()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().myLettersButton);
    QCOMPARE(spoken(c().myLettersButton), QStringLiteral("My letters"));
    QCOMPARE(c().myLettersButton->toolTip(), QStringLiteral("My letters (F2)"));

    QTest::keyClick(c().myLettersButton, Qt::Key_Space);
    QVERIFY(letters() && waitUntilActive(letters()));
    QCOMPARE(QApplication::activeModalWidget(), letters());
    QCOMPARE(QApplication::focusWidget(), l().tiles[0]);
    QCOMPARE(spoken(QApplication::focusWidget()),
             QStringLiteral("D, box 1, heard as B once, P once"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(spoken(QApplication::focusWidget()), QStringLiteral("B, box 3"));
    const qsizetype plays = m_f->player.names.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    settle();
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(m_f->lastPlayed(), QStringLiteral("B"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    settle();
    QCOMPARE(m_f->player.names.size(), plays + 2);

    // Tab leaves the tiles at once, whichever was reached, and comes back to it.
    QStringList stops;
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        stops << spoken(QApplication::focusWidget());
    }
    const QString listName = QStringLiteral(
        "Confused since the program started: the letter heard → the letters given for it");
    QCOMPARE(stops, (QStringList{listName, "Practise these", "Progress", "Close", "B, box 3"}));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(letters()->isHidden());
    QVERIFY(waitUntilActive(m_f->window.get()));
    QCOMPARE(QApplication::focusWidget(), c().myLettersButton);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(m_f->programEnds, 0);
}

// Left and Right cross the columns along a row; Up and Down stay in the
// column of their box; Home and End reach the first and the last tile.
void MyLettersTest::arrowKeysWalkTheGrid()
{
    // Letters and digits, all in box 0: nine rows of four.
    c().numbersBox->setChecked(true);
    act("listening");
    QVERIFY(open());
    QCOMPARE(tiles().size(), 36);
    auto focused = [] { return qobject_cast<LetterTile*>(QApplication::focusWidget()); };
    auto press = [&](int key) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        return focused() ? focused()->text() : QString();
    };
    QCOMPARE(focused()->text(), QStringLiteral("A"));
    QCOMPARE(press(Qt::Key_Right), QStringLiteral("B"));
    QCOMPARE(press(Qt::Key_Down), QStringLiteral("F"));
    QCOMPARE(press(Qt::Key_Left), QStringLiteral("E"));
    QCOMPARE(press(Qt::Key_Left), QStringLiteral("E")); // nothing further left
    QCOMPARE(press(Qt::Key_Up), QStringLiteral("A"));
    QCOMPARE(press(Qt::Key_Up), QStringLiteral("A"));
    QCOMPARE(press(Qt::Key_End), QStringLiteral("9"));
    QCOMPARE(press(Qt::Key_Down), QStringLiteral("9"));
    QCOMPARE(press(Qt::Key_Home), QStringLiteral("A"));
    // The focus mark is drawn where the focus is.
    QVERIFY(focused()->hasFocus());
}

// F2 on the practice screen opens the window over a Listening item; Esc
// closes it, and the item is still there to answer.
void MyLettersTest::f2OpensItFromThePracticeScreen()
{
    practiseOnly("b");
    act("listening");
    QWidget* before = QApplication::focusWidget();
    QTest::keyClick(m_f->window.get(), Qt::Key_F2);
    QVERIFY(letters() && waitUntilActive(letters()));
    QCOMPARE(tiles(), QStringList{"B0"});
    // Keys typed into the window answer nothing.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QVERIFY(m_f->mode<ListeningMode>().awaitingAnswer());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(letters()->isHidden());
    QVERIFY(waitUntilActive(m_f->window.get()));
    QVERIFY(!c().menuFrame->isVisible());
    QCOMPARE(QApplication::focusWidget(), before);
    act("L:d");
    QVERIFY(open());
    QCOMPARE(lines(), QStringList{"B → D ×1"});
}

void MyLettersTest::clickOnATilePlaysItsLetter_data()
{
    QTest::addColumn<QString>("option"); // the voice chosen under Options
    QTest::addColumn<Voice>("voice");
    // The scripted voices draw the female one.
    QTest::newRow("random") << "randomVoiceOption" << Voice::Female;
    QTest::newRow("male") << "maleVoiceOption" << Voice::Male;
    QTest::newRow("female") << "femaleVoiceOption" << Voice::Female;
}

void MyLettersTest::clickOnATilePlaysItsLetter()
{
    QFETCH(QString, option);
    QFETCH(Voice, voice);

    m_f->window->findChild<QAbstractButton*>(option)->setChecked(true);
    practiseOnly("kq");
    act("listening");
    QVERIFY(open());
    QCOMPARE(tiles(), (QStringList{"K0", "Q0"}));
    const qsizetype plays = m_f->player.names.size();
    QTest::mouseClick(l().tiles[1], Qt::LeftButton);
    settle();
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(m_f->lastPlayed(), QStringLiteral("Q"));
    QCOMPARE(m_f->player.voices.last(), voice);
    // Clicked, the tile is where Tab comes back to.
    QCOMPARE(l().tiles[1]->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(l().tiles[0]->focusPolicy(), Qt::ClickFocus);
    // Hearing a letter moves nothing.
    QCOMPARE(m_f->boxOf("Q"), 0);
    QVERIFY(letters()->isVisible());
}

void MyLettersTest::windowSpeaksTheLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QStringList>("texts"); // title, button, box 1, Practise these, Close
    QTest::addColumn<QString>("tileName");
    QTest::addColumn<QString>("line");

    QTest::newRow("Czech") << "czechFlag"
                           << QStringList{"Moje písmena", "Moje písmena", "Přihrádka 1",
                                          "Procvičit tato", "Zavřít"}
                           << "B, přihrádka 0, slyšeno jako D dvakrát, přečteno špatně jednou"
                           << "B → D ×2; přečteno špatně ×1";
    QTest::newRow("Slovak") << "slovakFlag"
                            << QStringList{"Moje písmená", "Moje písmená", "Priehradka 1",
                                           "Precvičiť tieto", "Zavrieť"}
                            << "B, priehradka 0, počuté ako D dvakrát, prečítané špatne raz"
                            << "B → D ×2; prečítané špatne ×1";
    QTest::newRow("English") << "englishFlag"
                             << QStringList{"My letters", "My letters", "Box 1", "Practise these",
                                            "Close"}
                             << "B, box 0, heard as D twice, read wrong once"
                             << "B → D ×2; read wrong ×1";
}

// Every text of the window in the interface language, and every one of them
// drawn whole at the window's size.
void MyLettersTest::windowSpeaksTheLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QStringList, texts);
    QFETCH(QString, tileName);
    QFETCH(QString, line);

    QTest::mouseClick(m_f->window->findChild<QWidget*>(flag), Qt::LeftButton);
    practiseOnly("b");
    act("listening");
    act("L:d");
    act("L:d");
    act("reading");
    act("R:-");
    act("listening");
    QVERIFY(open());
    const QStringList shown = {letters()->windowTitle(), c().myLettersButton->text(),
                               l().boxHeadings[1]->text(), l().practiseTheseButton->text(),
                               l().closeLettersButton->text()};
    QCOMPARE(shown, texts);
    QCOMPARE(lines(), QStringList{line});
    QCOMPARE(spoken(l().tiles[0]), tileName);

    // Each caption and heading fits the room its control gives it.
    QList<QWidget*> captioned = {l().boxesHeading, l().confusionsHeading, l().practiseTheseButton,
                                 l().closeLettersButton, c().myLettersButton, l().pageButton};
    for (QLabel* heading : l().boxHeadings)
        captioned << heading;
    for (QWidget* w : captioned) {
        const QString text = w->property("text").toString();
        const QFontMetricsF metrics(w->font());
        const qreal room = w->width() - (qobject_cast<GraphicalButton*>(w) ? 2 : 0);
        QVERIFY2(metrics.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1: \"%2\" needs %3 px, has %4")
                                .arg(w->objectName(), text)
                                .arg(metrics.horizontalAdvance(text))
                                .arg(room)));
        QVERIFY2(metrics.height() <= w->height(), qPrintable(w->objectName()));
    }
    // The way back from Progress reads as the window's title, and fits too.
    QVERIFY(QFontMetricsF(l().pageButton->font()).horizontalAdvance(letters()->windowTitle()) <=
            l().pageButton->width() - 2);
    // The wrapping texts fit down as well as across.
    for (QLabel* wrapped : {l().noPracticeNote, l().practiseTheseNote}) {
        QVERIFY2(wrapped->heightForWidth(wrapped->width()) <= wrapped->height(),
                 qPrintable(wrapped->objectName()));
    }
    // Nothing shown reaches beyond the window or lies over anything else but
    // the column it stands in.
    const QRect inside = letters()->rect();
    QList<QWidget*> shownControls;
    for (QWidget* w : letters()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
            shownControls << w;
    for (QWidget* w : shownControls) {
        QVERIFY2(inside.contains(w->geometry()), qPrintable(w->objectName()));
        for (QWidget* other : shownControls) {
            const bool tileInColumn = qobject_cast<LetterTile*>(w) &&
                                      qobject_cast<QFrame*>(other) &&
                                      other->geometry().contains(w->geometry());
            const bool columnUnderTile = qobject_cast<LetterTile*>(other) &&
                                         qobject_cast<QFrame*>(w) &&
                                         w->geometry().contains(other->geometry());
            if (other == w || tileInColumn || columnUnderTile)
                continue;
            QVERIFY2(!w->geometry().intersects(other->geometry()),
                     qPrintable(w->objectName() + " over " + other->objectName()));
        }
    }
}

// A run that never opens the window makes none; the first opening makes it,
// and later openings use the same one.
void MyLettersTest::windowIsMadeOnlyWhenOpened()
{
    practiseOnly("b");
    act("listening");
    act("L:d");
    act("groups");
    act("G:bxb");
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(!m_f->window->myLettersWindow());
    QCOMPARE(m_f->window->findChildren<QDialog*>().size(), 1); // Options alone
    QCOMPARE(m_f->window->findChildren<LetterTile*>().size(), 0);

    QVERIFY(open());
    QDialog* first = letters();
    QVERIFY(first->isModal());
    QCOMPARE(first->parentWidget(), m_f->window.get());
    QCOMPARE(first->size(), QSize(752, 504));
    QCOMPARE(first->minimumSize(), first->maximumSize());
    QTest::mouseClick(l().closeLettersButton, Qt::LeftButton);
    QVERIFY(first->isHidden());
    QVERIFY(open());
    QCOMPARE(letters(), first);
}


// A remembered learner's Progress page, turned to from My letters, counts
// the answers just given, stands
// alone in the window with the keyboard on it, plays a letter from its
// table, and gives way to the letters again, at the button and at the next
// opening.
void MyLettersTest::progressPageShowsTheLearnersAnswers()
{
    m_f.reset();
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("progress.sqlite"));
    {
        progress::ProgressStore made(file);
        const progress::LearnerId learner = made.createLearner(QStringLiteral("Šárka")).id;
        engine::Settings english;
        english.language = Language::English;
        made.saveSettings(learner, english);
        made.setCurrentLearner(learner);
    }
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.5},
                                          ModeClock::driven(), nullptr, file);
    QVERIFY(m_f->show());
    practiseOnly("b");
    act("listening");
    act("L:b");
    act("L:d");
    act("L:b");
    QVERIFY(open());
    QCOMPARE(l().pageButton->text(), QStringLiteral("Progress"));
    QVERIFY(l().pageButton->isVisible());
    ProgressPage* page = m_f->window->myLettersWindow()->progressPage();
    QVERIFY(page && page->isHidden());

    QTest::mouseClick(l().pageButton, Qt::LeftButton);
    QVERIFY(page->isVisible());
    QCOMPARE(page->summary(), QStringLiteral("Last 30 days: 3 answers on 1 day, 67 % right."));
    QCOMPARE(l().pageButton->text(), QStringLiteral("My letters"));
    QCOMPARE(letters()->windowTitle(), QStringLiteral("My letters – Progress"));
    QVERIFY(page->isAncestorOf(QApplication::focusWidget()));
    // Nothing of the letters' page is left to be seen or tabbed to.
    for (QWidget* w : letters()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != page && w != l().pageButton && w != l().closeLettersButton)
            QVERIFY2(w->isHidden(), qPrintable(w->objectName()));

    auto* table = page->findChild<QTableView*>(QStringLiteral("letterTable"));
    QCOMPARE(table->model()->rowCount(), 1);
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, 0));
    const qsizetype plays = m_f->player.names.size();
    QTest::keyClick(table, Qt::Key_Return);
    settle();
    QCOMPARE(m_f->player.names.size(), plays + 1);
    QCOMPARE(m_f->lastPlayed(), QStringLiteral("B"));
    QVERIFY(letters()->isVisible());

    QTest::mouseClick(l().pageButton, Qt::LeftButton);
    QVERIFY(page->isHidden());
    QCOMPARE(tiles().size(), 1);
    QVERIFY(l().tiles[0]->isVisible());
    QVERIFY(l().confusionsList->isVisible());
    QCOMPARE(l().pageButton->text(), QStringLiteral("Progress"));

    // Closed on Progress, it opens on the letters.
    QTest::mouseClick(l().pageButton, Qt::LeftButton);
    QTest::keyClick(letters(), Qt::Key_Escape);
    QVERIFY(letters()->isHidden());
    QVERIFY(waitUntilActive(m_f->window.get()));
    QVERIFY(open());
    QVERIFY(page->isHidden());
    QVERIFY(l().tiles[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), l().tiles[0]);
}

QTEST_MAIN(MyLettersTest)
#include "tst_myletters.moc"
