// What every mode start leaves on the practice screen, whatever the mode
// before it left there, and the intervals the program's own clock gives the
// modes' timers.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "modes/ReadingMode.h"
#include "ui/Widgets.h"

#include "KeyTyping.h"
#include "support/WindowFixture.h"

#include <QFrame>
#include <QLineEdit>
#include <QtTest>

class ModeStartsTest : public QObject
{
    Q_OBJECT
private slots:
    void startShowsExactlyItsOwnControls_data();
    void startShowsExactlyItsOwnControls();
    void timersRunAtTheProgramsIntervals();
};

namespace
{

// The previous mode, left through Exit at the moment the row names.
void leaveMidRun(WindowFixture& f, const QString& previous)
{
    const Controls& c = f.c();
    const ListeningMode& listening = f.mode<ListeningMode>(PracticeMode::Listening);
    if (previous.startsWith(QLatin1String("Listening"))) {
        QTest::mouseClick(c.cmdStart, Qt::LeftButton);
        const int answers = previous.endsWith(QLatin1String("check screen")) ? kAnswerSlots : 2;
        for (int k = 0; k < answers; ++k)
            typeChar(k == 0 ? QStringLiteral("7") : listening.strCorrect()); // one wrong
    } else if (previous.startsWith(QLatin1String("groups"))) {
        QTest::mouseClick(c.cmdGroups, Qt::LeftButton);
        QVERIFY(f.fire("tmrSpell"));
        if (previous.endsWith(QLatin1String("judged")))
            QTest::keyClick(c.txtAnswer, Qt::Key_Return);
    } else if (previous == QLatin1String("Reading, verdict offered")) {
        QTest::mouseClick(c.Command4, Qt::LeftButton);
        QVERIFY(f.fire("Timer2"));
        QVERIFY(f.fire("Timer1"));
    } else if (previous == QLatin1String("Learn spelling, letter shown")) {
        QTest::mouseClick(c.Command2, Qt::LeftButton);
        typeChar(QStringLiteral("k"));
    }
    QTest::mouseClick(c.Command1, Qt::LeftButton);
    QVERIFY(c.fmeSetting->isVisible());
}

QStringList shownOnPracticeScreen(const Controls& c)
{
    QStringList shown;
    for (QWidget* w : c.fmeSpelling->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden())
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
        {"Listening", {"Image1", "Image10", "Label9"}},
        {"groups",
         {"Image1", "Image10", "Label12", "Label5(4)", "Label5(5)", "Label5(6)", "cmdOK",
          "txtAnswer"}},
        {"Reading", {"Image1", "Label9"}},
        {"Learn spelling", {"Image1", "Label9"}},
    };
    for (const QString& previous : previousRuns) {
        for (const auto& [next, shown] : starts) {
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

    WindowFixture f(Language::English);
    QVERIFY(f.show());
    leaveMidRun(f, previous);
    if (QTest::currentTestFailed())
        return;

    const Controls& c = f.c();
    QAbstractButton* button = next == "Listening" ? c.cmdStart
                              : next == "groups"  ? c.cmdGroups
                              : next == "Reading" ? c.Command4
                                                  : c.Command2;
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!c.fmeSetting->isVisible());
    QCOMPARE(shownOnPracticeScreen(c), shown);
}

// The program's clock: 200 ms to Reading's letter and a second to its sound;
// a group's first letter at once and the others 700 ms apart.
void ModeStartsTest::timersRunAtTheProgramsIntervals()
{
    WindowFixture f(Language::English, {0.5}, ModeClock());
    QVERIFY(f.show());
    const ReadingMode& reading = f.mode<ReadingMode>(PracticeMode::Reading);
    QTest::mouseClick(f.c().Command4, Qt::LeftButton);
    QCOMPARE(reading.Timer2().interval(), 200);
    QVERIFY(reading.Timer2().isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!f.c().lblLetter->isHidden(), 5000);
    QCOMPARE(reading.Timer1().interval(), 1000);
    QVERIFY(reading.Timer1().isActive());

    QTest::mouseClick(f.c().Command1, Qt::LeftButton);
    const GroupsMode& groups = f.mode<GroupsMode>(PracticeMode::Groups);
    QTest::mouseClick(f.c().cmdGroups, Qt::LeftButton);
    QCOMPARE(groups.tmrSpell().interval(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(groups.spelledPos() == 2, 5000);
    QCOMPARE(groups.tmrSpell().interval(), 700);
    QVERIFY(groups.tmrSpell().isActive());
}

QTEST_MAIN(ModeStartsTest)
#include "tst_modestarts.moc"
