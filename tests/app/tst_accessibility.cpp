// What a screen reader finds in the window and hears from it, through Qt's
// accessibility interfaces: the flags, the loudspeaker, the web link and the
// hot spot that acts are controls it can press; nothing beneath the menu is
// reported as showing; the idle hot spot is left out; and each verdict, grade
// and level is announced as a notification in the interface language, after
// whatever the step did to the focus.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"

#include "support/WindowSuite.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QLineEdit>
#include <QtTest>

namespace
{

// What a screen reader was told, in order: "focus <object>" for each move of
// the focus, "notification <name>" for each showing of a notification, as
// the accessibility layer reports them to it. (Without a screen reader the
// platform layer is off, so its events are watched at their source.)
QStringList g_told;

class ToldRecorder : public QObject
{
public:
    explicit ToldRecorder(QWidget* window) : QObject(window)
    {
        for (QWidget* w : window->findChildren<QWidget*>())
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w))
                if (iface->role() == QAccessible::Notification)
                    w->installEventFilter(this);
        connect(qApp, &QApplication::focusChanged, this, [](QWidget*, QWidget* now) {
            if (now)
                g_told << QStringLiteral("focus ") + now->objectName();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show)
            g_told << QStringLiteral("notification ") +
                          QAccessible::queryAccessibleInterface(watched)->text(QAccessible::Name);
        return false;
    }
};

// Takes the web link's addresses, so that no browser opens.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened << url; }

public:
    QList<QUrl> opened;
};

QStringList notifications()
{
    QStringList said;
    for (const QString& told : g_told)
        if (told.startsWith(QLatin1String("notification ")))
            said << told.mid(13);
    return said;
}

} // namespace

class AccessibilityTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { g_told.clear(); }
    void cleanup() { m_f.reset(); }

    void controlsArePressable_data();
    void controlsArePressable();
    void nothingBeneathTheMenuIsShowing();
    void onlyTheHotSpotThatActsIsInTheTree();
    void listeningVerdictsAreAnnounced_data();
    void listeningVerdictsAreAnnounced();
    void checkScreenIsAnnouncedAfterTheFocusMoves();
    void readingGradeIsAnnounced_data();
    void readingGradeIsAnnounced();
    void groupsLevelAndVerdictsAreAnnounced_data();
    void groupsLevelAndVerdictsAreAnnounced();
    void nothingToPractiseIsAnnounced_data();
    void nothingToPractiseIsAnnounced();

private:
    void make(Language language = Language::English);
    static QAccessibleInterface* accessible(QObject* object)
    {
        return QAccessible::queryAccessibleInterface(object);
    }

    UrlSink m_urls;
};

void AccessibilityTest::initTestCase()
{
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
}

void AccessibilityTest::cleanupTestCase()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
}

void AccessibilityTest::make(Language language)
{
    m_f = std::make_unique<WindowFixture>(language);
    new ToldRecorder(m_f->window.get());
    QVERIFY(m_f->show());
}

void AccessibilityTest::controlsArePressable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("focusable");
    const int button = QAccessible::Button;
    QTest::newRow("English flag") << "englishFlag" << button << "English" << true;
    QTest::newRow("Czech flag") << "czechFlag" << button << "Čeština" << true;
    QTest::newRow("Slovak flag") << "slovakFlag" << button << "Slovenčina" << true;
    QTest::newRow("loudspeaker") << "loudspeaker" << button << "Play again" << true;
    QTest::newRow("web link") << "webLink" << int(QAccessible::Link) << "korvanta.example" << true;
    QTest::newRow("top-right hot spot") << "exitHotSpot" << button << "Exit" << false;
}

// Each is found with its role and name, and its press action does what a
// click does.
void AccessibilityTest::controlsArePressable()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(bool, focusable);
    make(control == "englishFlag" ? Language::Czech : Language::English);
    if (control == "loudspeaker" || control == "exitHotSpot") {
        QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
        QVERIFY(m_f->settle());
    }
    auto* widget = m_f->window->findChild<QWidget*>(control);
    QVERIFY(widget);
    QAccessibleInterface* iface = accessible(widget);
    QVERIFY(iface);
    QCOMPARE(int(iface->role()), role);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(bool(iface->state().focusable), focusable);
    QVERIFY(!iface->state().invisible);
    QAccessibleActionInterface* actions = iface->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));

    const QStringList heard = m_f->player.names;
    actions->doAction(QAccessibleActionInterface::pressAction());
    if (control == "englishFlag") {
        QTRY_COMPARE(m_f->language(), Language::English);
    } else if (control == "czechFlag") {
        QTRY_COMPARE(m_f->language(), Language::Czech);
    } else if (control == "slovakFlag") {
        QTRY_COMPARE(m_f->language(), Language::Slovak);
    } else if (control == "loudspeaker") {
        QTRY_COMPARE(m_f->player.names.size(), heard.size() + 1);
        QCOMPARE(m_f->player.names.last(), heard.last());
    } else if (control == "webLink") {
        QTRY_COMPARE(m_urls.opened.size(), 1);
        QCOMPARE(m_urls.opened.takeFirst(), QUrl(QStringLiteral("https://korvanta.example/")));
    } else {
        QTRY_VERIFY(c().menuFrame->isVisible());
        QCOMPARE(m_f->programEnds, 0);
    }
}

// Under the menu lie the prompt, the slots and the rest of the last run; a
// screen reader must not find them showing. On the practice screen the menu
// is not showing either.
void AccessibilityTest::nothingBeneathTheMenuIsShowing()
{
    make();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("qm"));
    QVERIFY(!c().answerSlots[0]->isHidden());
    auto showingWithin = [this](QWidget* frame) {
        QStringList showing;
        for (QWidget* w : frame->findChildren<QWidget*>()) {
            QAccessibleInterface* iface = accessible(w);
            if (iface && !iface->state().invisible)
                showing << w->objectName();
        }
        return showing;
    };
    QVERIFY(showingWithin(c().practiceFrame).contains(QStringLiteral("answerSlots(0)")));
    QVERIFY(accessible(c().menuFrame)->state().invisible);
    QCOMPARE(showingWithin(c().menuFrame), QStringList());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(!c().answerSlots[0]->isHidden()); // kept for the next start, but not seen
    QVERIFY(accessible(c().practiceFrame)->state().invisible);
    QCOMPARE(showingWithin(c().practiceFrame), QStringList());
    QVERIFY(showingWithin(c().menuFrame).contains(QStringLiteral("listeningButton")));
}

// The window offers the hot spot that acts as Exit, by that name, and leaves
// out the one beside it; its list of children holds together.
void AccessibilityTest::onlyTheHotSpotThatActsIsInTheTree()
{
    make();
    QAccessibleInterface* window = accessible(m_f->window.get());
    QVERIFY(window);
    QList<QObject*> children;
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        QVERIFY(child);
        QCOMPARE(window->indexOfChild(child), i);
        QCOMPARE(child->parent(), window);
        children << child->object();
    }
    QVERIFY(children.contains(c().exitHotSpot));
    QVERIFY(children.contains(c().menuFrame));
    QVERIFY(!children.contains(c().idleHotSpot));
    QCOMPARE(window->indexOfChild(accessible(c().idleHotSpot)), -1);
    // Every other control of the window is there; the Options window is a
    // window of its own.
    int controls = 0;
    for (QWidget* w : m_f->window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        controls += w->isWindow() || w == c().idleHotSpot ? 0 : 1;
    QCOMPARE(window->childCount(), controls);
}

void AccessibilityTest::listeningVerdictsAreAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("right");
    QTest::newRow("English") << Language::English << "Q, wrong, correct answer N"
                             << "M, right";
    QTest::newRow("Czech") << Language::Czech << "Q, špatně, správná odpověď N"
                           << "M, správně";
    QTest::newRow("Slovak") << Language::Slovak << "Q, špatne, správna odpoveď N"
                            << "M, správne";
}

// Each answer is announced as it is judged, the wrong one with the right
// answer; the scripted draws ask N, then M.
void AccessibilityTest::listeningVerdictsAreAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QString, wrong);
    QFETCH(QString, right);
    make(language);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QCOMPARE(notifications(), QStringList());
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("q"));
    QCOMPARE(notifications(), QStringList{wrong});
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("m"));
    QCOMPARE(notifications(), (QStringList{wrong, right}));
}

// The eleventh answer brings the check screen: its verdict, the prompt and
// the grade are said together, once NEXT has taken the focus, so that the
// focus does not cut them off.
void AccessibilityTest::checkScreenIsAnnouncedAfterTheFocusMoves()
{
    make();
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    for (int n = 0; n < kAnswerSlots; ++n)
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7")); // never asked
    QVERIFY(c().nextButton->isVisible());
    QCOMPARE(notifications().size(), kAnswerSlots);
    const QString asked = c().answerSlots[kAnswerSlots - 1 + kAnswerSlots]->text();
    QCOMPARE(notifications().last(),
             QStringLiteral("7, wrong, correct answer %1. Check your answers and press NEXT>>. "
                            "Grade %2")
                 .arg(asked, c().gradeLabel->text()));
    QCOMPARE(g_told.last(), QStringLiteral("notification ") + notifications().last());
    QVERIFY(g_told.contains(QStringLiteral("focus nextButton")));
}

void AccessibilityTest::readingGradeIsAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("grade");
    QTest::newRow("English") << Language::English << "Grade %1";
    QTest::newRow("Czech") << Language::Czech << "Známka %1";
    QTest::newRow("Slovak") << Language::Slovak << "Známka %1";
}

// Reading's verdict is the learner's own; what follows it, the grade, is
// announced.
void AccessibilityTest::readingGradeIsAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QString, grade);
    make(language);
    QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
    for (GraphicalButton* verdict : {c().correctButton, c().wrongButton}) {
        QVERIFY(m_f->fire("nextLetterTimer"));
        QVERIFY(m_f->fire("revealTimer"));
        QCOMPARE(notifications().size(), verdict == c().correctButton ? 0 : 1);
        QTest::mouseClick(verdict, Qt::LeftButton);
        QCOMPARE(notifications().last(), grade.arg(c().gradeLabel->text()));
    }
    QCOMPARE(notifications().size(), 2);
}

void AccessibilityTest::groupsLevelAndVerdictsAreAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::newRow("English") << Language::English << "Level %1"
                             << "%1, right"
                             << "%1, wrong, correct answer %2";
    QTest::newRow("Czech") << Language::Czech << "Úroveň %1"
                           << "%1, správně"
                           << "%1, špatně, správná odpověď %2";
    QTest::newRow("Slovak") << Language::Slovak << "Úroveň %1"
                            << "%1, správne"
                            << "%1, špatne, správna odpoveď %2";
}

// The level at the start and after a level-up, and each group's verdicts
// position by position with the prompt that follows them.
void AccessibilityTest::groupsLevelAndVerdictsAreAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QString, level);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    make(language);
    QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
    QCOMPARE(notifications(), QStringList{level.arg(3)});

    // One position typed wrong: "7" is never asked.
    const QString group = m_f->mode<GroupsMode>().group();
    QCOMPARE(group.size(), 3);
    c().answerBox->setText(group.left(2) + QLatin1Char('7'));
    QTest::keyClick(c().answerBox, Qt::Key_Return);
    QCOMPARE(notifications().size(), 2);
    QCOMPARE(notifications().last(),
             QStringList({right.arg(group.at(0)), right.arg(group.at(1)),
                          wrong.arg(QStringLiteral("7"), group.at(2)), c().groupsPrompt->text()})
                 .join(QStringLiteral(". ")));
    QCOMPARE(g_told.last(), QStringLiteral("notification ") + notifications().last());

    // Perfect groups until the level rises: NEXT then announces the new level.
    for (int n = 0; n < 20 && c().nextButton->text() != QStringLiteral("Level^Up"); ++n) {
        QTest::mouseClick(c().nextButton, Qt::LeftButton);
        c().answerBox->setText(m_f->mode<GroupsMode>().group());
        QTest::keyClick(c().answerBox, Qt::Key_Return);
    }
    QCOMPARE(c().nextButton->text(), QStringLiteral("Level^Up"));
    QTest::mouseClick(c().nextButton, Qt::LeftButton);
    QCOMPARE(notifications().last(), level.arg(4));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4"));
}

QTEST_MAIN(AccessibilityTest)
// A mode button that finds nothing to practise says what to do to a screen
// reader too, in the interface language, each time it is pressed.
void AccessibilityTest::nothingToPractiseIsAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("notice");
    QTest::newRow("English") << Language::English
                             << "Nothing to practise: tick Letters or Numbers, or type letters "
                                "under Options.";
    QTest::newRow("Czech") << Language::Czech
                           << "Není co procvičovat: zaškrtněte Písmena nebo Čísla, nebo zadejte "
                              "písmena v Možnostech.";
    QTest::newRow("Slovak") << Language::Slovak
                            << "Nie je čo precvičovať: začiarknite Písmená alebo Čísla, alebo "
                               "zadajte písmená v Možnostiach.";
}

void AccessibilityTest::nothingToPractiseIsAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QString, notice);
    make(language);
    c().lettersBox->click(); // unticked: nothing is left
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(notifications(), QStringList{notice});
    QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
    QCOMPARE(notifications(), (QStringList{notice, notice}));
}

#include "tst_accessibility.moc"
