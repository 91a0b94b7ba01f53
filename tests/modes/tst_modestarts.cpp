// What every mode start leaves on the practice screen, whatever the mode
// before it left there, and the intervals the program's own clock gives the
// modes' timers.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/ClickLabel.h"
#include "ui/GraphicalButton.h"
#include "ui/SpokenNotice.h"

#include "support/KeyTyping.h"
#include "support/WindowFixture.h"

#include <QCheckBox>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

// Qt Test runs each private slot as a test, and each slot ending in _data fills the rows that the
// slot of the same name without that ending reads back through QFETCH.
class ModeStartsTest : public QObject
{
    Q_OBJECT
private slots:
    void startShowsExactlyItsOwnControls_data();
    void startShowsExactlyItsOwnControls();
    void timersRunAtTheProgramsIntervals();
    void oneLetterOrNothingToPractise_data();
    void oneLetterOrNothingToPractise();
};

namespace
{

// The previous mode, left through Exit at the moment the row names.
void leaveMidRun(WindowFixture& f, const QString& previous)
{
    const WindowControls& c = f.c();
    const ListeningMode& listening = f.mode<ListeningMode>();
    if (previous.startsWith(QLatin1String("Listening"))) {
        QTest::mouseClick(modeButton(c, "listeningButton"), Qt::LeftButton);
        // Reaching the check screen takes all kAnswerSlots answers, while two answers leave the
        // series half done; the first answer is always "7", so each of these runs holds exactly
        // one wrong answer.
        const int answers = previous.endsWith(QLatin1String("check screen")) ? kAnswerSlots : 2;
        for (int k = 0; k < answers; ++k)
            typeChar(k == 0 ? QStringLiteral("7") : listening.askedLetter()); // one wrong
    } else if (previous.startsWith(QLatin1String("groups"))) {
        QTest::mouseClick(modeButton(c, "groupsButton"), Qt::LeftButton);
        // A QVERIFY failure here returns only from this helper, so the caller must look at
        // QTest::currentTestFailed() before it carries on.
        QVERIFY(f.fire("spellTimer"));
        // Return in the answer box judges the group that was spelled, which separates "groups,
        // judged" from "groups, spelling".
        if (previous.endsWith(QLatin1String("judged")))
            QTest::keyClick(c.answerBox, Qt::Key_Return);
    } else if (previous == QLatin1String("Reading, verdict offered")) {
        QTest::mouseClick(modeButton(c, "readingButton"), Qt::LeftButton);
        // Firing the letter timer and then the reveal timer brings Reading to the point where it
        // offers the verdict buttons.
        QVERIFY(f.fire("nextLetterTimer"));
        QVERIFY(f.fire("revealTimer"));
    } else if (previous == QLatin1String("Learn spelling, letter shown")) {
        QTest::mouseClick(modeButton(c, "learnSpellingButton"), Qt::LeftButton);
        typeChar(QStringLiteral("k"));
    }
    // For "none", no branch above matches, so Exit is clicked while the menu is already showing,
    // and the check below still expects the menu.
    QTest::mouseClick(c.exitButton, Qt::LeftButton);
    QVERIFY(c.menuFrame->isVisible());
}

// Lists the direct children of the practice frame whose own hidden flag is clear, sorted by object
// name; isHidden does not depend on whether the frame itself is on screen.
QStringList shownOnPracticeScreen(const WindowControls& c)
{
    // The notice that a screen reader speaks is never seen.
    QStringList shown;
    for (QWidget* w : c.practiceFrame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && w != c.spokenNotice)
            shown << w->objectName();
    shown.sort();
    return shown;
}

} // namespace

void ModeStartsTest::startShowsExactlyItsOwnControls_data()
{
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QStringList>("shown");

    // Seven ways of leaving the previous mode crossed with four mode starts give 28 rows, each
    // named "previous, then next".
    const QStringList previousRuns = {"none",
                                      "Listening, mid-series",
                                      "Listening, check screen",
                                      "groups, spelling",
                                      "groups, judged",
                                      "Reading, verdict offered",
                                      "Learn spelling, letter shown"};
    // The background stays under every screen; a group of three letters
    // stands in slots 4 to 6.
    const QList<QPair<QString, QStringList>> starts = {
        {"Listening", {"practiceBackground", "loudspeaker", "prompt"}},
        {"groups",
         {"practiceBackground", "loudspeaker", "groupsPrompt", "answerSlots(4)", "answerSlots(5)",
          "answerSlots(6)", "okButton", "answerBox"}},
        {"Reading", {"practiceBackground", "prompt"}},
        {"Learn spelling", {"practiceBackground", "prompt"}},
    };
    for (const QString& previous : previousRuns) {
        for (const auto& [next, shown] : starts) {
            // The helper returns a sorted list, so each expected list is sorted too, and the
            // comparison does not depend on the order of the children.
            QStringList sorted = shown;
            sorted.sort();
            QTest::addRow("%s, then %s", qPrintable(previous), qPrintable(next))
                << previous << next << sorted;
        }
    }
}

void ModeStartsTest::startShowsExactlyItsOwnControls()
{
    QFETCH(QString, previous);
    QFETCH(QString, next);
    QFETCH(QStringList, shown);

    // Every row builds its own window, so the only thing a row carries into the start is the run
    // that leaveMidRun leaves behind.
    WindowFixture f(Language::English);
    QVERIFY(f.show());
    leaveMidRun(f, previous);
    // Stops here when the helper's own QVERIFY failed, since that failure returned only from the
    // helper.
    if (QTest::currentTestFailed())
        return;

    const WindowControls& c = f.c();
    // Any name other than the first three falls through to the Learn spelling button.
    QAbstractButton* button = next == "Listening" ? modeButton(c, "listeningButton")
                              : next == "groups"  ? modeButton(c, "groupsButton")
                              : next == "Reading" ? modeButton(c, "readingButton")
                                                  : modeButton(c, "learnSpellingButton");
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!c.menuFrame->isVisible());
    QCOMPARE(shownOnPracticeScreen(c), shown);
}

// The program's clock: 200 ms to Reading's letter and a second to its sound;
// a group's first letter at once and the others 700 ms apart.
void ModeStartsTest::timersRunAtTheProgramsIntervals()
{
    // Unlike the other tests, this one passes ModeClock(), so the timers below run on the
    // program's own intervals and are not fired by hand.
    WindowFixture f(Language::English, {0.5}, ModeClock());
    QVERIFY(f.show());
    const ReadingMode& reading = f.mode<ReadingMode>();
    QTest::mouseClick(modeButton(f.c(), "readingButton"), Qt::LeftButton);
    QCOMPARE(reading.nextLetterTimer().interval(), 200);
    QVERIFY(reading.nextLetterTimer().isActive());
    // QTRY waits in a live event loop for up to 5 s; the large letter appears only once the 200 ms
    // timer has really fired, and only then is the reveal timer checked.
    QTRY_VERIFY_WITH_TIMEOUT(!f.c().largeLetter->isHidden(), 5000);
    QCOMPARE(reading.revealTimer().interval(), 1000);
    QVERIFY(reading.revealTimer().isActive());

    QTest::mouseClick(f.c().exitButton, Qt::LeftButton);
    const GroupsMode& groups = f.mode<GroupsMode>();
    QTest::mouseClick(modeButton(f.c(), "groupsButton"), Qt::LeftButton);
    // An interval of 1 ms spells the group's first letter at once.
    QCOMPARE(groups.spellTimer().interval(), 1);
    // Once two letters have been spelled, the timer has switched to the 700 ms gap between the
    // later letters.
    QTRY_VERIFY_WITH_TIMEOUT(groups.spelledPos() == 2, 5000);
    QCOMPARE(groups.spellTimer().interval(), 700);
    QVERIFY(groups.spellTimer().isActive());
}

void ModeStartsTest::oneLetterOrNothingToPractise_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("own"); // the own selection; empty: nothing chosen at all
    // Two rows for each of the four modes, eight rows in all.
    for (const char* mode : {"Listening", "groups", "Reading", "Learn spelling"}) {
        QTest::addRow("%s, a set of one letter", mode) << mode << "q";
        QTest::addRow("%s, an empty set", mode) << mode << "";
    }
}

// A set of one letter asks that letter every time, since the draw's one retry
// lands on it again. An empty set leaves the menu as it is, but for Learn
// spelling, which asks nothing and takes any key.
void ModeStartsTest::oneLetterOrNothingToPractise()
{
    QFETCH(QString, mode);
    QFETCH(QString, own);
    WindowFixture f(Language::English);
    QVERIFY(f.show());
    const WindowControls& c = f.c();
    // With both boxes cleared and no own selection, nothing at all is chosen to practise.
    if (own.isEmpty()) {
        c.lettersBox->setChecked(false);
        c.numbersBox->setChecked(false);
    } else {
        c.practiseSelectedBox->setChecked(true); // unchecks letters and numbers
        c.ownLettersBox->setText(own);
        // Confirms that ticking "practise selected" cleared the letters box, so the set is only
        // the typed "q".
        QVERIFY(!c.lettersBox->isChecked());
    }
    const QString button = mode == "Listening" ? "listeningButton"
                           : mode == "groups"  ? "groupsButton"
                           : mode == "Reading" ? "readingButton"
                                               : "learnSpellingButton";
    QTest::mouseClick(modeButton(c, qPrintable(button)), Qt::LeftButton);
    const QString q = QStringLiteral("Q");

    // Every mode but Learn spelling refuses to start on an empty set: the menu stays up, no grade
    // is shown, no timer can be fired, nothing is played and Listening is not waiting for an
    // answer.
    if (own.isEmpty() && mode != "Learn spelling") {
        QVERIFY(c.menuFrame->isVisible());
        QVERIFY(!c.gradeLabel->isVisible());
        QVERIFY(f.s().practiceSet.empty());
        QVERIFY(f.settle());
        QVERIFY(!f.fire("spellTimer") && !f.fire("nextLetterTimer"));
        QVERIFY(f.player.names.isEmpty());
        QVERIFY(!f.mode<ListeningMode>().awaitingAnswer());
        return;
    }
    QVERIFY(!c.menuFrame->isVisible());

    if (mode == "Listening") {
        // Each of the kAnswerSlots questions asks Q and plays it; a lowercase key counts as the
        // right answer.
        for (int k = 0; k < kAnswerSlots; ++k) {
            QVERIFY(f.settle());
            QCOMPARE(f.mode<ListeningMode>().askedLetter(), QStringLiteral("Q"));
            QCOMPARE(f.lastPlayed(), q);
            typeChar(QStringLiteral("q"));
        }
        // After the last answer the Next button appears, and the grade reads "1*".
        QVERIFY(c.nextButton->isVisible());
        QCOMPARE(c.gradeLabel->text(), QStringLiteral("1*")); // Q climbed to box 5
    } else if (mode == "groups") {
        // With only Q in the set, all three positions of the group are Q, and each fire of the
        // spell timer plays one of them.
        QCOMPARE(f.mode<GroupsMode>().group(), QStringLiteral("QQQ"));
        for (int n = 0; n < 3; ++n)
            QVERIFY(f.fire("spellTimer"));
        QCOMPARE(f.player.names, QStringList(3, q));
        QTest::keyClicks(c.answerBox, QStringLiteral("qqq"));
        QTest::keyClick(c.answerBox, Qt::Key_Return);
        QCOMPARE(f.boxOf(QStringLiteral("Q")), 5); // new to 3, then up one box at a time
        // Next draws a new group, which is QQQ again.
        QTest::mouseClick(c.nextButton, Qt::LeftButton);
        QCOMPARE(f.mode<GroupsMode>().group(), QStringLiteral("QQQ"));
    } else if (mode == "Reading") {
        // Each round shows Q, reveals it and is judged correct, so Q moves from box 3 to 4 and
        // then to 5.
        for (int round = 0; round < 3; ++round) {
            QVERIFY(f.fire("nextLetterTimer"));
            QCOMPARE(c.largeLetter->text(), QStringLiteral("Q"));
            QVERIFY(f.fire("revealTimer"));
            QTest::mouseClick(c.correctButton, Qt::LeftButton);
        }
        QCOMPARE(f.player.names, QStringList(3, q));
        QCOMPARE(f.boxOf(QStringLiteral("Q")), 5); // box 3, then 4, then 5
        QCOMPARE(c.gradeLabel->text(), QStringLiteral("1*"));
    } else {
        // Learn spelling starts with either set, and its practice set is empty exactly when the
        // own selection is empty.
        QCOMPARE(f.s().practiceSet.empty(), own.isEmpty());
        // It practises no set: the run's pool stays the last practising
        // mode's, here none.
        QCOMPARE(f.s().boxes.itemCount(), 0);
        // Any typed key is shown and played as it was typed, here lowercase "b".
        typeChar(QStringLiteral("b"));
        QVERIFY(f.settle());
        QCOMPARE(c.largeLetter->text(), QStringLiteral("b"));
        QCOMPARE(f.lastPlayed(), QStringLiteral("b"));
    }
}

QTEST_MAIN(ModeStartsTest)
#include "tst_modestarts.moc"
