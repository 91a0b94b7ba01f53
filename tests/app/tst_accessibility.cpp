// What a screen reader finds in the window and hears from it, through Qt's
// accessibility interfaces: the flags, the loudspeaker, the web link and the
// hot spot that acts are controls it can press; nothing beneath the menu is
// reported as showing; the idle hot spot is left out; and each verdict, grade
// and level is announced as a notification in the interface language, after
// whatever the step did to the focus.

#include "modes/GroupsMode.h"
#include "modes/ListeningMode.h"
#include "modes/ModeSteps.h"
#include "modes/Modes.h"
#include "ui/ClickLabel.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"

#include "support/ModeFixture.h"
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
    void gradesAreSpokenWithTheirSigns_data();
    void gradesAreSpokenWithTheirSigns();
    void levelUpIsSpokenAsWords();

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
    // A flag is checked while its language is in use, and toggled on it
    // chooses it.
    const int flag = QAccessible::CheckBox;
    QTest::newRow("English flag") << "englishFlag" << flag << "English" << true;
    QTest::newRow("Czech flag") << "czechFlag" << flag << "Čeština" << true;
    QTest::newRow("Slovak flag") << "slovakFlag" << flag << "Slovenčina" << true;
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
    const bool flag = control.endsWith(QLatin1String("Flag"));
    const QString action = flag ? QAccessibleActionInterface::toggleAction()
                                : QAccessibleActionInterface::pressAction();
    QVERIFY(actions->actionNames().contains(action));
    if (flag) {
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked); // another language is in use
    }

    const QStringList heard = m_f->player.names;
    actions->doAction(action);
    if (control == "englishFlag") {
        QTRY_COMPARE(m_f->language(), Language::English);
    } else if (control == "czechFlag") {
        QTRY_COMPARE(m_f->language(), Language::Czech);
    } else if (control == "slovakFlag") {
        QTRY_COMPARE(m_f->language(), Language::Slovak);
    }
    if (flag) {
        // Toggled on, it is the one checked; the others are not.
        QVERIFY(iface->state().checked);
        for (const char* other : {"englishFlag", "czechFlag", "slovakFlag"})
            QCOMPARE(bool(accessible(m_f->window->findChild<QWidget*>(other))->state().checked),
                     control == QLatin1String(other));
        // Toggled again, it stays checked: a language is always in use.
        actions->doAction(action);
        QVERIFY(iface->state().checked);
        QCOMPARE(m_f->window->findChild<QAbstractButton*>(control)->isChecked(), true);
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

// The eleventh answer brings the check screen: its verdict, the prompt, the
// series' score and the grade, its sign in words, are said together, once
// NEXT has taken the focus, so that the focus does not cut them off.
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
                            "0 of 11 right. Grade %2")
                 .arg(asked, texts::spokenGrade(c().gradeLabel->text(), Language::English)));
    QCOMPARE(g_told.last(), QStringLiteral("notification ") + notifications().last());
    QVERIFY(g_told.contains(QStringLiteral("focus nextButton")));
}

void AccessibilityTest::readingGradeIsAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("said"); // after Correct, then after Wrong
    QTest::newRow("English") << Language::English
                             << QStringList{"1 of 1 right. Grade 3", "1 of 2 right. Grade 4 plus"};
    QTest::newRow("Czech") << Language::Czech
                           << QStringList{"1 z 1 správně. Známka 3",
                                          "1 z 2 správně. Známka 4 plus"};
    QTest::newRow("Slovak") << Language::Slovak
                            << QStringList{"1 z 1 správne. Známka 3",
                                           "1 z 2 správne. Známka 4 plus"};
}

// Reading's verdict is the learner's own; what follows it, the score of the
// readings judged and the grade, is announced.
void AccessibilityTest::readingGradeIsAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QStringList, said);
    make(language);
    QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
    for (GraphicalButton* verdict : {c().correctButton, c().wrongButton}) {
        QVERIFY(m_f->fire("nextLetterTimer"));
        QVERIFY(m_f->fire("revealTimer"));
        QCOMPARE(notifications().size(), verdict == c().correctButton ? 0 : 1);
        QTest::mouseClick(verdict, Qt::LeftButton);
    }
    QCOMPARE(notifications(), said);
}

void AccessibilityTest::groupsLevelAndVerdictsAreAnnounced_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("wrong");
    QTest::addColumn<QString>("count");
    QTest::newRow("English") << Language::English << "Level %1 of 10"
                             << "%1, right"
                             << "%1, wrong, correct answer %2"
                             << "Perfect groups: %1 of 5";
    QTest::newRow("Czech") << Language::Czech << "Úroveň %1 z 10"
                           << "%1, správně"
                           << "%1, špatně, správná odpověď %2"
                           << "Skupiny bez chyby: %1 z 5";
    QTest::newRow("Slovak") << Language::Slovak << "Úroveň %1 z 10"
                            << "%1, správne"
                            << "%1, špatne, správna odpoveď %2"
                            << "Skupiny bez chyby: %1 z 5";
}

// The level out of ten with the perfect groups counted towards the next, at
// the start and after a level-up, and each group's verdicts position by
// position with the prompt and the count that follow them.
void AccessibilityTest::groupsLevelAndVerdictsAreAnnounced()
{
    QFETCH(Language, language);
    QFETCH(QString, level);
    QFETCH(QString, right);
    QFETCH(QString, wrong);
    QFETCH(QString, count);
    make(language);
    QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
    QCOMPARE(notifications(), QStringList{level.arg(3) + ". " + count.arg(0)});

    // One position typed wrong: "7" is never asked.
    const QString group = m_f->mode<GroupsMode>().group();
    QCOMPARE(group.size(), 3);
    c().answerBox->setText(group.left(2) + QLatin1Char('7'));
    QTest::keyClick(c().answerBox, Qt::Key_Return);
    QCOMPARE(notifications().size(), 2);
    QCOMPARE(notifications().last(), QStringList({right.arg(group.at(0)), right.arg(group.at(1)),
                                                  wrong.arg(QStringLiteral("7"), group.at(2)),
                                                  c().groupsPrompt->text(), count.arg(0)})
                                         .join(QStringLiteral(". ")));
    QCOMPARE(g_told.last(), QStringLiteral("notification ") + notifications().last());

    // Perfect groups until the level rises: NEXT then announces the new level.
    for (int n = 0; n < 20 && c().nextButton->text() != QStringLiteral("Level^Up"); ++n) {
        QTest::mouseClick(c().nextButton, Qt::LeftButton);
        c().answerBox->setText(m_f->mode<GroupsMode>().group());
        QTest::keyClick(c().answerBox, Qt::Key_Return);
    }
    QCOMPARE(c().nextButton->text(), QStringLiteral("Level^Up"));
    QCOMPARE(notifications().last().section(QStringLiteral(". "), -2),
             QStringList({c().groupsPrompt->text(), count.arg(5)}).join(QStringLiteral(". ")));
    QTest::mouseClick(c().nextButton, Qt::LeftButton);
    QCOMPARE(notifications().last(), level.arg(4) + ". " + count.arg(0));
    QCOMPARE(c().gradeLabel->text(), QStringLiteral("4"));
}

void AccessibilityTest::gradesAreSpokenWithTheirSigns_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("spoken"); // as the grade label is read, and after "Grade"
    // Each of the thirteen grades, the best first.
    const QStringList captions{"1*", "1",  "1-", "2+", "2",  "2-", "3+",
                               "3",  "3-", "4+", "4",  "4-", "5"};
    const QStringList english{"1 star",  "1",       "1 minus", "2 plus",  "2",
                              "2 minus", "3 plus",  "3",       "3 minus", "4 plus",
                              "4",       "4 minus", "5"};
    const QStringList czech{
        "1 s hvězdičkou", "1",      "1 mínus", "2 plus",  "2", "2 mínus", "3 plus", "3",
        "3 mínus",        "4 plus", "4",       "4 mínus", "5"};
    const QStringList slovak{
        "1 s hviezdičkou", "1",      "1 mínus", "2 plus",  "2", "2 mínus", "3 plus", "3",
        "3 mínus",         "4 plus", "4",       "4 mínus", "5"};
    for (int i = 0; i < captions.size(); ++i) {
        const QByteArray tag = captions[i].toUtf8();
        QTest::addRow("English %s", tag.constData())
            << Language::English << captions[i] << english[i];
        QTest::addRow("Czech %s", tag.constData()) << Language::Czech << captions[i] << czech[i];
        QTest::addRow("Slovak %s", tag.constData()) << Language::Slovak << captions[i] << slovak[i];
    }
}

// A screen reader reads "3-" as "three": the grade label's name and what is
// announced of a grade say its sign in words, while the label shows the
// caption itself.
void AccessibilityTest::gradesAreSpokenWithTheirSigns()
{
    QFETCH(Language, language);
    QFETCH(QString, caption);
    QFETCH(QString, spoken);

    // Boxes whose mean earns the grade: as many letters as it takes, each in
    // the box the search puts it.
    engine::JudgedCounts counts{};
    bool found = false;
    for (int n = 0; n < 4 * 4 * 4 * 4 * 4 && !found; ++n) {
        for (int b = 0, rest = n; b < 5; ++b, rest /= 4)
            counts[b] = rest % 4;
        found = engine::gradeFor(counts).caption == caption.toStdString();
    }
    QVERIFY2(found, "no boxes of up to three letters each earn this grade");

    ModeFixture f;
    f.view.choices.language = language;
    QVERIFY(f.start("listeningButton"));
    std::string letters(engine::kAlphabet);
    for (int b = 0; b < 5; ++b)
        for (int i = 0; i < counts[b]; ++i) {
            f.run.boxes.placeInBox(letters.substr(0, 1), b + 1);
            letters.erase(0, 1);
        }
    ModeContext ctx{f.view, f.run, f.sound, f.random, f.voices, f.clock, f.timers, f.log};
    QCOMPARE(showGrade(ctx), texts::gradeSpoken.in(language).arg(spoken));
    QCOMPARE(f.view.grade, caption);

    make(language);
    PracticeScreen view(
        m_f->window->practiceScreen().controls(),
        {m_f->window.get(), c().menuFrame, c().gradeLabel, c().gradeCaption, c().gradeScore},
        m_f->window->settings(), [](const std::string&) {}, nullptr);
    view.showGrade(caption, engine::gradeFor(counts).band);
    QCOMPARE(c().gradeLabel->text(), caption);
    QCOMPARE(accessible(c().gradeLabel)->text(QAccessible::Name), spoken);
}

// "Level^Up" would be read "level caret up": while NEXT reads so, a screen
// reader names it "Level up"; with any other caption it reads the caption.
void AccessibilityTest::levelUpIsSpokenAsWords()
{
    make(Language::Czech);
    QTest::mouseClick(modeButton(c(), "groupsButton"), Qt::LeftButton);
    for (int g = 1; g <= 5; ++g) {
        c().answerBox->setText(m_f->mode<GroupsMode>().group());
        QTest::keyClick(c().answerBox, Qt::Key_Return);
        QCOMPARE(accessible(c().nextButton)->text(QAccessible::Name),
                 g < 5 ? QStringLiteral("Další >>") : QStringLiteral("Level up"));
        QCOMPARE(c().nextButton->text(), g < 5 ? QStringLiteral("Další >>") : "Level^Up");
        QTest::mouseClick(c().nextButton, Qt::LeftButton);
    }
    QCOMPARE(c().nextButton->text(), QStringLiteral("NEXT >>"));
    QCOMPARE(accessible(c().nextButton)->text(QAccessible::Name), QStringLiteral("NEXT >>"));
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
