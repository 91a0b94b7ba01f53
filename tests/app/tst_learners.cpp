// Learners who come back, in the real window over a real store in a folder of
// the test's own: the Learner window (create, choose, rename, delete with a
// confirmation, practise without saving) by keyboard, its messages, two
// hundred learners sorted as the interface language sorts names, the find
// box; the learner's choices applied and kept; answers kept with their
// times; a new run that starts as the learner with their boxes, a due item
// one box lower; and the notices of a file that could not be used.

#include "app/LearnerWindow.h"
#include "app/MyLettersWindow.h"
#include "modes/ListeningMode.h"
#include "progress/Database.h"
#include "progress/LocalDays.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/Layout.h"
#include "ui/SpokenNotice.h"

#include "support/KeyTyping.h"
#include "support/ModeButtons.h"
#include "support/WindowSuite.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include <climits>

Q_DECLARE_METATYPE(Language)

using progress::LearnerId;

class LearnersTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void nobodyChosenKeepsNothing();
    void createChooseRenameDeleteByKeyboard();
    void controlsAreNamedInTheLanguageAndEscCloses_data();
    void controlsAreNamedInTheLanguageAndEscCloses();
    void nameProblemsAreToldInTheLanguage_data();
    void nameProblemsAreToldInTheLanguage();
    void twoHundredLearnersSortedAsTheLanguageSorts_data();
    void twoHundredLearnersSortedAsTheLanguageSorts();
    void findBoxNarrowsTheListWithoutCaseOrAccents();
    void choosingALearnerAppliesTheirChoicesAndKeepsChanges();
    void practiseWithoutSavingLeavesTheLearnerAsTheyWere();
    void answersAreKeptWithTheirTimes();
    void aNewRunStartsAsTheLearnerWithTheirBoxes();
    void dueItemsComeBackOneBoxLower();
    void fileNoticesAreShownAndSpoken_data();
    void fileNoticesAreShownAndSpoken();
    void writeFailureIsToldAndPracticeGoesOn();

private:
    LearnerWindow* learners() const { return m_f->window->learnerWindow(); }
    const LearnerControls& l() const { return learners()->controls(); }
    progress::ProgressStore& store() const { return *m_f->store; }
    bool openLearners();
    QStringList listed() const;
    QStringList shownInList() const;
    // Chosen in the list by name and confirmed with Choose.
    void chooseInWindow(const QString& name);
    void settle()
    {
        if (!m_f->settle())
            QFAIL("the queued recording was never played");
    }
    // What was heard as what, one line a letter: "B D1 P2 +0 -1".
    QStringList confusionLines() const
    {
        QStringList lines;
        for (const engine::Confusions::Row& row : m_f->s().confusions.rows()) {
            QString line(QLatin1Char(row.heard));
            for (const engine::Confusions::Given& given : row.given)
                line += QStringLiteral(" %1%2").arg(QLatin1Char(given.letter)).arg(given.count);
            lines << line + QStringLiteral(" +%1 -%2").arg(row.readRight).arg(row.readWrong);
        }
        return lines;
    }
    // Typed key by key, as a keyboard with these letters types them.
    static void typeText(QWidget* box, const QString& text)
    {
        for (const QChar ch : text)
            typeChar(QString(ch), box);
    }
    static bool waitUntilActive(QWidget* window)
    {
        return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
    }
    static QString spoken(QWidget* w)
    {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        return accessible ? accessible->text(QAccessible::Name) : QString();
    }
};

void LearnersTest::init()
{
    m_f = std::make_unique<WindowFixture>();
    QVERIFY(m_f->show());
}

void LearnersTest::cleanup()
{
    m_f.reset();
}

bool LearnersTest::openLearners()
{
    QTest::mouseClick(c().learnerButton, Qt::LeftButton);
    return learners() && waitUntilActive(learners());
}

QStringList LearnersTest::listed() const
{
    QStringList names;
    for (int row = 0; row < l().learnerList->count(); ++row)
        names << l().learnerList->item(row)->text();
    return names;
}

QStringList LearnersTest::shownInList() const
{
    QStringList names;
    for (int row = 0; row < l().learnerList->count(); ++row)
        if (!l().learnerList->item(row)->isHidden())
            names << l().learnerList->item(row)->text();
    return names;
}

void LearnersTest::chooseInWindow(const QString& name)
{
    QVERIFY(openLearners());
    const QList<QListWidgetItem*> found = l().learnerList->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    l().learnerList->setCurrentItem(found.front());
    QTest::mouseClick(l().chooseLearnerButton, Qt::LeftButton);
    QTRY_VERIFY(!learners()->isVisible());
}

// Nobody chosen: the menu says so, a whole series, a change of the options
// and My letters leave the data folder as empty as it was.
void LearnersTest::nobodyChosenKeepsNothing()
{
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Practise without saving"));
    QCOMPARE(spoken(c().learnerButton), QStringLiteral("Practise without saving"));
    QVERIFY(c().dueTodayLine->isHidden());
    QVERIFY(c().progressNotice->isHidden());
    QVERIFY(!m_f->window->learner());

    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    for (int k = 0; k < 11; ++k) {
        typeChar(m_f->mode<ListeningMode>().askedLetter());
        settle();
    }
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    c().numbersBox->setChecked(true);
    QTest::mouseClick(c().englishFlag, Qt::LeftButton);
    QTest::keyClick(m_f->window.get(), Qt::Key_F2);
    QTRY_VERIFY(m_f->window->myLettersWindow()->isVisible());
    m_f->window->myLettersWindow()->reject();

    QVERIFY(store().waitForWrites());
    QCOMPARE(QDir(m_f->dataFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList());
}

// The whole way by keyboard: from Exit to the Learner control, a name typed
// and Enter creates the learner, Enter on the list chooses them; then a new
// name and Rename; then Delete, kept once with Esc and then confirmed.
void LearnersTest::createChooseRenameDeleteByKeyboard()
{
    QWidget* window = m_f->window.get();
    QCOMPARE(QApplication::focusWidget(), c().exitButton);
    QTest::keyClick(window, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().learnerButton);
    QTest::keyClick(c().learnerButton, Qt::Key_Return);
    QVERIFY(learners() && waitUntilActive(learners()));
    QCOMPARE(learners()->windowTitle(), QStringLiteral("Learner"));
    QCOMPARE(l().learnerMessage->text(), texts::noLearnersYet.in(Language::English));
    // Nobody to find yet: the keyboard starts in the name box.
    QCOMPARE(QApplication::focusWidget(), l().learnerNameBox);

    typeText(l().learnerNameBox, QStringLiteral("Šárka Nováková"));
    QTest::keyClick(l().learnerNameBox, Qt::Key_Return);
    QCOMPARE(listed(), QStringList{QStringLiteral("Šárka Nováková")});
    QCOMPARE(l().learnerNameBox->text(), QString());
    const QString created =
        QStringLiteral("New learner: Šárka Nováková. Press Choose to practise under this name.");
    QCOMPARE(l().learnerMessage->text(), created);
    QCOMPARE(spoken(l().learnerSpokenNotice), created);
    QCOMPARE(QApplication::focusWidget(), l().learnerList);
    QVERIFY(!m_f->window->learner()); // created, not yet chosen

    QTest::keyClick(l().learnerList, Qt::Key_Return);
    QTRY_VERIFY(!learners()->isVisible());
    const LearnerId sarka = store().learners().front().id;
    QCOMPARE(m_f->window->learner(), sarka);
    QCOMPARE(store().currentLearner(), sarka);
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Šárka Nováková"));
    QCOMPARE(spoken(c().learnerButton), QStringLiteral("Learner: Šárka Nováková"));
    QVERIFY(c().dueTodayLine->isVisible());
    QCOMPARE(c().dueTodayLine->text(), QStringLiteral("Due today: 0"));

    // Opened again: the learner practising stands chosen, and the keyboard
    // starts in the find box; Tab goes on to the list, Choose, Delete and the
    // name box, then Create and Rename.
    QVERIFY(waitUntilActive(window));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(waitUntilActive(learners()));
    QCOMPARE(learners()->windowTitle(), QStringLiteral("Learner: Šárka Nováková"));
    QCOMPARE(QApplication::focusWidget(), l().findLearnerBox);
    QCOMPARE(l().learnerList->currentItem()->text(), QStringLiteral("Šárka Nováková"));
    QVERIFY(l().learnerList->currentItem()->font().bold());
    QCOMPARE(l().learnerList->currentItem()->data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Šárka Nováková, practising now"));
    const QList<QWidget*> tabbed{l().learnerList, l().chooseLearnerButton, l().deleteLearnerButton,
                                 l().learnerNameBox};
    for (QWidget* next : tabbed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
    typeText(l().learnerNameBox, QStringLiteral("Ľubo"));
    QTest::keyClick(l().learnerNameBox, Qt::Key_Tab);
    QTest::keyClick(l().createLearnerButton, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), l().renameLearnerButton);
    QTest::keyClick(l().renameLearnerButton, Qt::Key_Space);
    QCOMPARE(listed(), QStringList{QStringLiteral("Ľubo")});
    QCOMPARE(l().learnerMessage->text(), QStringLiteral("Renamed: Ľubo"));
    QCOMPARE(learners()->windowTitle(), QStringLiteral("Learner: Ľubo"));
    QTest::keyClick(l().renameLearnerButton, Qt::Key_Escape);
    QTRY_VERIFY(!learners()->isVisible());
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Ľubo"));
    QCOMPARE(m_f->window->learner(), sarka);

    // Delete asks first; Esc keeps the learner.
    QVERIFY(openLearners());
    l().deleteLearnerButton->setFocus();
    QTest::keyClick(l().deleteLearnerButton, Qt::Key_Space);
    QMessageBox* confirmation = learners()->deleteConfirmation();
    QVERIFY(confirmation);
    QTRY_VERIFY(confirmation->isVisible());
    QVERIFY(confirmation->text().contains(QStringLiteral("Ľubo")));
    QCOMPARE(confirmation->defaultButton()->text(), QStringLiteral("Keep"));
    QTest::keyClick(confirmation, Qt::Key_Escape);
    QTRY_VERIFY(!learners()->deleteConfirmation());
    QCOMPARE(listed(), QStringList{QStringLiteral("Ľubo")});
    QCOMPARE(store().learners().size(), std::size_t(1));

    QTest::keyClick(l().deleteLearnerButton, Qt::Key_Space);
    confirmation = learners()->deleteConfirmation();
    QVERIFY(confirmation);
    auto* remove = confirmation->findChild<QPushButton*>(QStringLiteral("confirmDeleteButton"));
    QVERIFY(remove);
    QTest::mouseClick(remove, Qt::LeftButton);
    QTRY_VERIFY(!learners()->deleteConfirmation());
    QCOMPARE(listed(), QStringList());
    QCOMPARE(l().learnerMessage->text(), QStringLiteral("Deleted: Ľubo"));
    QVERIFY(store().learners().empty());
    // The learner who practised is gone: nobody practises now.
    QVERIFY(!m_f->window->learner());
    QVERIFY(!store().currentLearner());
    QTest::mouseClick(l().closeLearnerButton, Qt::LeftButton);
    QTRY_VERIFY(!learners()->isVisible());
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Practise without saving"));
    QVERIFY(c().dueTodayLine->isHidden());
}

void LearnersTest::controlsAreNamedInTheLanguageAndEscCloses_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("names"); // of the find box, the list and Choose
    QTest::newRow("English") << Language::English << QStringList{"Find", "Learners", "Choose"};
    QTest::newRow("Czech") << Language::Czech << QStringList{"Najít", "Žáci", "Vybrat"};
    QTest::newRow("Slovak") << Language::Slovak << QStringList{"Nájsť", "Žiaci", "Vybrať"};
}

// Every control that Tab reaches in the window has a name a screen reader
// speaks, in the interface language; Esc closes the window and gives the
// keyboard back to the Learner control.
void LearnersTest::controlsAreNamedInTheLanguageAndEscCloses()
{
    QFETCH(Language, language);
    QFETCH(QStringList, names);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    store().createLearner(QStringLiteral("Anna"));
    c().learnerButton->setFocus();
    QTest::keyClick(c().learnerButton, Qt::Key_Space);
    QVERIFY(learners() && waitUntilActive(learners()));
    QCOMPARE(learners()->windowTitle(), texts::learnerTitle.in(language));
    for (const ControlRow& row : learnerWindowRows()) {
        if (row.tab.place <= 0)
            continue;
        auto* control = learners()->findChild<QWidget*>(QString::fromLatin1(row.name));
        QVERIFY2(!spoken(control).isEmpty(), row.name.constData());
        QVERIFY(control->focusPolicy() & Qt::TabFocus);
    }
    QCOMPARE((QStringList{spoken(l().findLearnerBox), spoken(l().learnerList),
                          spoken(l().chooseLearnerButton)}),
             names);
    QCOMPARE(spoken(l().nobodyButton), texts::practiseWithoutSaving.in(language));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!learners()->isVisible());
    QVERIFY(waitUntilActive(m_f->window.get()));
    QCOMPARE(QApplication::focusWidget(), c().learnerButton);
    QVERIFY(!m_f->window->learner());
}

void LearnersTest::nameProblemsAreToldInTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("rename"); // Rename "Bob" instead of creating
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");

    QTest::newRow("empty") << Language::English << false << ""
                           << texts::nameBlank.in(Language::English);
    QTest::newRow("blank, Czech") << Language::Czech << false << "   "
                                  << texts::nameBlank.in(Language::Czech);
    QTest::newRow("41 characters, Slovak")
        << Language::Slovak << false << QString(41, QLatin1Char('a'))
        << QStringLiteral("Meno môže mať najviac 40 znakov.");
    QTest::newRow("a tab") << Language::English << false << "Anna\tMaria"
                           << texts::nameOnOneLine.in(Language::English);
    QTest::newRow("taken in another case")
        << Language::English << false << "ANNA" << texts::nameTaken.in(Language::English);
    QTest::newRow("renamed to a name taken, Czech")
        << Language::Czech << true << " anna " << texts::nameTaken.in(Language::Czech);
    QTest::newRow("renamed to nothing")
        << Language::English << true << "" << texts::nameBlank.in(Language::English);
}

// A refused name is told in the window in the interface language, and
// nothing changes.
void LearnersTest::nameProblemsAreToldInTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(bool, rename);
    QFETCH(QString, typed);
    QFETCH(QString, told);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    store().createLearner(QStringLiteral("Anna"));
    const LearnerId bob = store().createLearner(QStringLiteral("Bob")).id;
    QVERIFY(openLearners());
    if (rename)
        l().learnerList->setCurrentItem(
            l().learnerList->findItems(QStringLiteral("Bob"), Qt::MatchExactly).front());
    l().learnerNameBox->setText(typed);
    QTest::mouseClick(rename ? l().renameLearnerButton : l().createLearnerButton, Qt::LeftButton);
    QCOMPARE(l().learnerMessage->text(), told);
    QCOMPARE(spoken(l().learnerSpokenNotice), told);
    QCOMPARE(listed(), (QStringList{"Anna", "Bob"}));
    QCOMPARE(store().learners().size(), std::size_t(2));
    QCOMPARE(store().learners().back().id, bob);
    QCOMPARE(QApplication::focusWidget(), l().learnerNameBox);
    QVERIFY(learners()->isVisible());
}

void LearnersTest::twoHundredLearnersSortedAsTheLanguageSorts_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("inOrder"); // as these stand in the list

    // Czech and Slovak sort Č after C, Ch after H and Ž after Z; English
    // takes Č for C, Ž for Z and Ch for C followed by h.
    QTest::newRow("Czech") << Language::Czech
                           << QStringList{"Cibulka", "Čermák",   "Hora",   "Chalupa",
                                          "Šárka",   "Ťoupalík", "Zuzana", "Žofie"};
    QTest::newRow("Slovak") << Language::Slovak
                            << QStringList{"Cibulka", "Čermák",   "Hora",   "Chalupa",
                                           "Šárka",   "Ťoupalík", "Zuzana", "Žofie"};
    QTest::newRow("English") << Language::English
                             << QStringList{"Čermák", "Chalupa",  "Cibulka", "Hora",
                                            "Šárka",  "Ťoupalík", "Žofie",   "Zuzana"};
}

// A classroom's computer: two hundred learners, all in the list, sorted as
// the interface language sorts names, and one of them found by a few letters
// and chosen with Enter.
void LearnersTest::twoHundredLearnersSortedAsTheLanguageSorts()
{
    QFETCH(Language, language);
    QFETCH(QStringList, inOrder);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    QStringList names = inOrder;
    for (qsizetype n = names.size(); n < 200; ++n)
        names << QStringLiteral("Pupil %1").arg(n, 3, 10, QLatin1Char('0'));
    // Created in an order of their own, so that the list's order is its own.
    std::reverse(names.begin(), names.end());
    for (const QString& name : names)
        QCOMPARE(store().createLearner(name).problem, progress::NameProblem::None);

    QVERIFY(openLearners());
    QCOMPARE(l().learnerList->count(), 200);
    const QStringList shown = listed();
    QStringList named;
    for (const QString& name : shown)
        if (inOrder.contains(name))
            named << name;
    QCOMPARE(named, inOrder);
    QCOMPARE(shown.indexOf(QStringLiteral("Pupil 008")) + 1, shown.indexOf("Pupil 009"));

    typeText(l().findLearnerBox, QStringLiteral("čerm"));
    QCOMPARE(shownInList(), QStringList{QStringLiteral("Čermák")});
    QTest::keyClick(l().findLearnerBox, Qt::Key_Return);
    QTRY_VERIFY(!learners()->isVisible());
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Čermák"));
}

// The find box ignores case and accents, Down moves along what it leaves,
// and Enter chooses what is chosen in the list.
void LearnersTest::findBoxNarrowsTheListWithoutCaseOrAccents()
{
    for (const char* name : {"Šárka", "Sára", "Barbora", "Ivan"})
        store().createLearner(QString::fromUtf8(name));
    QVERIFY(openLearners());
    QTest::keyClicks(l().findLearnerBox, QStringLiteral("SAR"));
    QCOMPARE(shownInList(), (QStringList{"Sára", "Šárka"}));
    QCOMPARE(l().learnerList->currentItem()->text(), QStringLiteral("Sára"));
    QTest::keyClick(l().findLearnerBox, Qt::Key_Down);
    QCOMPARE(l().learnerList->currentItem()->text(), QStringLiteral("Šárka"));
    QTest::keyClick(l().findLearnerBox, Qt::Key_Down); // the last stays
    QCOMPARE(l().learnerList->currentItem()->text(), QStringLiteral("Šárka"));

    QTest::keyClicks(l().findLearnerBox, QStringLiteral("x"));
    QCOMPARE(shownInList(), QStringList());
    QTest::keyClick(l().findLearnerBox, Qt::Key_Return);
    QVERIFY(learners()->isVisible());
    QCOMPARE(l().learnerMessage->text(), texts::chooseInListFirst.in(Language::English));

    QTest::keyClick(l().findLearnerBox, Qt::Key_Backspace);
    QTest::keyClick(l().findLearnerBox, Qt::Key_Return);
    QTRY_VERIFY(!learners()->isVisible());
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Šárka"));
}

// Chosen, a learner's language and choices take the place of what the menu
// and Options showed; each change the learner makes then goes to their file.
void LearnersTest::choosingALearnerAppliesTheirChoicesAndKeepsChanges()
{
    const LearnerId learner = store().createLearner(QStringLiteral("Ľubo")).id;
    engine::Settings kept;
    kept.language = Language::Slovak;
    kept.practice.letters = false;
    kept.practice.numbers = true;
    kept.voice = engine::VoiceChoice::Male;
    kept.letterGap = 1500;
    kept.dictation = {
        {"names", "emails", "phones", "postcodes", "codes"}, {"Šárka", "SW1A 1AA"}, "trieda.txt"};
    store().saveSettings(learner, kept);
    QVERIFY(store().waitForWrites());

    chooseInWindow(QStringLiteral("Ľubo"));
    QCOMPARE(m_f->window->settings(), kept);
    QCOMPARE(m_f->language(), Language::Slovak);
    QCOMPARE(modeButton(c(), "listeningButton")->text(), QStringLiteral("Počúvanie"));
    QVERIFY(!c().lettersBox->isChecked());
    QVERIFY(c().numbersBox->isChecked());
    QVERIFY(c().maleVoiceOption->isChecked());
    QVERIFY(c().letterGapOptions[4]->isChecked());
    QVERIFY(c().practisingLine->accessibleName().contains(QStringLiteral("trieda.txt v diktáte")));
    QCOMPARE(c().dueTodayLine->text(), QStringLiteral("Dnes na opakovanie: 0"));

    QTest::mouseClick(c().lettersBox, Qt::LeftButton, {}, QPoint(8, c().lettersBox->height() / 2));
    QTest::mouseClick(c().englishFlag, Qt::LeftButton);
    QVERIFY(store().waitForWrites());
    engine::Settings changed = kept;
    changed.language = Language::English;
    changed.practice.letters = true;
    QCOMPARE(m_f->window->settings(), changed);
    // What the file holds, read by another store.
    progress::ProgressStore other(store().filePath());
    QCOMPARE(other.progress(learner).settings, changed);
}

// "Practise without saving" leaves the learner's choices and answers as
// they were, whatever is done meanwhile.
void LearnersTest::practiseWithoutSavingLeavesTheLearnerAsTheyWere()
{
    const LearnerId learner = store().createLearner(QStringLiteral("Anna")).id;
    chooseInWindow(QStringLiteral("Anna"));
    const engine::Settings before = store().progress(learner).settings;

    QVERIFY(openLearners());
    QTest::mouseClick(l().nobodyButton, Qt::LeftButton);
    QTRY_VERIFY(!learners()->isVisible());
    QVERIFY(!m_f->window->learner());
    QVERIFY(!store().currentLearner());
    // In the language of the learner's choices, a fresh learner's Czech.
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Procvičovat bez ukládání"));

    c().numbersBox->setChecked(true);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    typeChar(m_f->mode<ListeningMode>().askedLetter());
    settle();
    QVERIFY(store().waitForWrites());
    progress::ProgressStore other(store().filePath());
    QCOMPARE(other.progress(learner).settings, before);
    QVERIFY(other.answers(learner, 0, LLONG_MAX).empty());
    QVERIFY(other.progress(learner).items.empty());
    QVERIFY(!other.currentLearner());
}

// Each answer is a row of the file: mode, item asked, what was given, the
// verdict, the voice and the time from the end of the play to the key, on
// the modes' clock; the boxes its verdict left are the learner's.
void LearnersTest::answersAreKeptWithTheirTimes()
{
    m_f = std::make_unique<WindowFixture>(Language::English,
                                          std::vector<double>{0.11, 0.52, 0.93, 0.27, 0.64});
    QVERIFY(m_f->show());
    const LearnerId learner = store().createLearner(QStringLiteral("Anna")).id;
    m_f->window->chooseLearner(learner);

    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    QStringList asked;
    for (int k = 0; k < 3; ++k) {
        asked << m_f->mode<ListeningMode>().askedLetter();
        m_f->modeClock.advance(300 + 100 * k);
        typeChar(k == 2 ? (asked.last() == "Q" ? "w" : "q") : asked.last().toLower());
        settle();
    }
    QVERIFY(store().waitForWrites());
    const std::vector<progress::Answer> kept = store().answers(learner, 0, LLONG_MAX);
    QCOMPARE(kept.size(), std::size_t(3));
    for (int k = 0; k < 3; ++k) {
        const progress::Answer& answer = kept[k];
        QCOMPARE(answer.mode, QStringLiteral("listening"));
        QCOMPARE(answer.asked, asked[k]);
        QCOMPARE(answer.right, k < 2);
        QCOMPARE(answer.given, k < 2 ? asked[k] : (asked[k] == "Q" ? "W" : "Q"));
        QCOMPARE(answer.voice, progress::AnswerVoice::Female);
        QCOMPARE(answer.responseMs, std::optional<int>(300 + 100 * k));
        QVERIFY(qAbs(answer.atMs - QDateTime::currentMSecsSinceEpoch()) < 60000);
    }
    progress::ProgressStore other(store().filePath());
    for (const progress::ItemState& item : other.progress(learner).items)
        QCOMPARE(item.box, m_f->boxOf(item.item));
    QCOMPARE(other.progress(learner).items.size(),
             std::size_t(asked.last() == "Q" ? 3 : 4) - (asked[0] == asked[1] ? 1 : 0));
}

// The next run starts as the learner: in their language and choices, with
// the boxes their answers left (nothing is due on the same day) in My letters
// before any start and in the pool of a start, and their confusions.
void LearnersTest::aNewRunStartsAsTheLearnerWithTheirBoxes()
{
    QTemporaryDir keptFolder;
    const QString file = keptFolder.filePath(QStringLiteral("progress.sqlite"));
    const std::vector<double> draws{0.11, 0.52, 0.93, 0.27, 0.64, 0.05, 0.78};
    m_f =
        std::make_unique<WindowFixture>(Language::Czech, draws, ModeClock::driven(), nullptr, file);
    QVERIFY(m_f->show());
    const LearnerId learner = store().createLearner(QStringLiteral("Šárka")).id;
    m_f->window->chooseLearner(learner);
    QTest::mouseClick(c().slovakFlag, Qt::LeftButton);
    c().numbersBox->setChecked(true);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    std::map<QString, int> boxes;
    for (int k = 0; k < 5; ++k) {
        const QString asked = m_f->mode<ListeningMode>().askedLetter();
        typeChar(k == 3 ? QStringLiteral("7") : asked);
        settle();
    }
    for (const QChar ch : QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789"))
        boxes[QString(ch)] = m_f->boxOf(QString(ch));
    const QStringList confused = confusionLines();
    QVERIFY(!confused.isEmpty());
    m_f.reset();

    m_f =
        std::make_unique<WindowFixture>(Language::Czech, draws, ModeClock::driven(), nullptr, file);
    QVERIFY(m_f->show());
    QCOMPARE(m_f->window->learner(), learner);
    QCOMPARE(m_f->language(), Language::Slovak);
    QVERIFY(c().numbersBox->isChecked());
    QCOMPARE(c().learnerButton->text(), QStringLiteral("Šárka"));
    QCOMPARE(c().dueTodayLine->text(), QStringLiteral("Dnes na opakovanie: 0"));
    for (const auto& [letter, box] : boxes)
        QCOMPARE(m_f->boxOf(letter), box);
    QCOMPARE(confusionLines(), confused);

    QTest::keyClick(m_f->window.get(), Qt::Key_F2);
    MyLettersWindow* letters = m_f->window->myLettersWindow();
    QTRY_VERIFY(letters && letters->isVisible());
    QVERIFY(letters->controls().noPracticeNote->isHidden());
    QCOMPARE(letters->controls().confusionsHeading->text(),
             texts::keptConfusionsHeading.in(Language::Slovak));
    letters->reject();
    QTRY_VERIFY(!letters->isVisible());

    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    for (const auto& [letter, box] : boxes)
        QCOMPARE(m_f->boxOf(letter), box);
}

// A letter answered right five days ago in box 3 (due after 4) starts one
// box lower and counts as due today; one answered today keeps its box.
void LearnersTest::dueItemsComeBackOneBoxLower()
{
    QTemporaryDir keptFolder;
    const QString file = keptFolder.filePath(QStringLiteral("progress.sqlite"));
    {
        progress::ProgressStore kept(file);
        const LearnerId learner = kept.createLearner(QStringLiteral("Anna")).id;
        kept.setCurrentLearner(learner);
        const qint64 now = QDateTime::currentMSecsSinceEpoch();
        const qint64 fiveDaysAgo = QDateTime::currentDateTime().addDays(-5).toMSecsSinceEpoch();
        for (const auto& [item, at] : {std::pair{"K", fiveDaysAgo}, std::pair{"B", now}})
            kept.recordAnswer(learner,
                              {at, QStringLiteral("listening"), QString::fromLatin1(item),
                               QString::fromLatin1(item), true, progress::AnswerVoice::Female, 500},
                              {{{QString::fromLatin1(item), 3}}, progress::Counted::Heard});
        QVERIFY(kept.waitForWrites());
    }
    m_f = std::make_unique<WindowFixture>(Language::English, std::vector<double>{0.5},
                                          ModeClock::driven(), nullptr, file);
    QVERIFY(m_f->show());
    // A learner made without choices of their own starts in Czech.
    QCOMPARE(c().dueTodayLine->text(), QStringLiteral("Dnes k opakování: 1"));
    QCOMPARE(m_f->boxOf(QStringLiteral("K")), 2);
    QCOMPARE(m_f->boxOf(QStringLiteral("B")), 3);
    // Started again the same day, it goes no lower; the file keeps box 3.
    QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
    QCOMPARE(m_f->boxOf(QStringLiteral("K")), 2);
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QTest::mouseClick(modeButton(c(), "readingButton"), Qt::LeftButton);
    QCOMPARE(m_f->boxOf(QStringLiteral("K")), 2);
    QCOMPARE(store().progress(*store().currentLearner()).items.front().box, 3);
}

void LearnersTest::fileNoticesAreShownAndSpoken_data()
{
    QTest::addColumn<QByteArray>("content"); // of the file found at the start
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("startsWith");

    QTest::newRow("a newer version's file")
        << QByteArray("newer") << Language::English
        << "The progress file comes from a newer version of Korvanta and is left as it is: ";
    QTest::newRow("a file that is not SQLite, Czech")
        << QByteArray("this is not a database, but it is long enough to have a header of a "
                      "hundred bytes, which is what the look at it reads first.")
        << Language::Czech << "Soubor s pokrokem nebylo možné přečíst. Byl uschován jako ";
}

// What the store found at the start stands beside the mode panel in the
// interface language, is spoken on the menu, and reads on after a flag.
void LearnersTest::fileNoticesAreShownAndSpoken()
{
    QFETCH(QByteArray, content);
    QFETCH(Language, language);
    QFETCH(QString, startsWith);
    QTemporaryDir keptFolder;
    const QString file = keptFolder.filePath(QStringLiteral("progress.sqlite"));
    if (content == "newer") {
        progress::Connection db(file, progress::Connection::Access::ReadWriteCreate, 1000);
        QVERIFY(db.run(QStringLiteral("CREATE TABLE future (x)")));
        QVERIFY(db.run(QStringLiteral("PRAGMA user_version = 9999")));
    } else {
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
    }
    m_f = std::make_unique<WindowFixture>(language, std::vector<double>{0.5}, ModeClock::driven(),
                                          nullptr, file);
    QVERIFY(m_f->show());
    QVERIFY(c().progressNotice->isVisible());
    QString notice = c().progressNotice->text();
    QVERIFY2(notice.startsWith(startsWith), qPrintable(notice));
    const QString path = content == "newer" ? file : store().openFault().detail;
    QVERIFY(notice.remove(QChar(0x200B)).contains(QDir::toNativeSeparators(path)));
    QCOMPARE(spoken(c().menuSpokenNotice), c().progressNotice->text());
    // The whole notice fits its place.
    const QFontMetrics metrics(c().progressNotice->font());
    const QRect place(QPoint(0, 0), c().progressNotice->size());
    QVERIFY(metrics.boundingRect(place, Qt::TextWordWrap, c().progressNotice->text()).height() <=
            place.height());

    QTest::mouseClick(c().englishFlag, Qt::LeftButton);
    QVERIFY(c().progressNotice->text().startsWith(
        content == "newer" ? startsWith : QStringLiteral("The progress file could not be read.")));
}

// A file that reaches its size limit: practice goes on, the menu says that
// progress is not being saved and why, and once there is room the notice goes
// and every answer is in the file.
void LearnersTest::writeFailureIsToldAndPracticeGoesOn()
{
    QTemporaryDir keptFolder;
    const QString file = keptFolder.filePath(QStringLiteral("progress.sqlite"));
    LearnerId other = 0;
    LearnerId learner = 0;
    {
        progress::ProgressStore kept(file);
        other = kept.createLearner(QStringLiteral("Filler")).id;
        learner = kept.createLearner(QStringLiteral("Anna")).id;
        kept.setCurrentLearner(learner);
    }
    {
        progress::Connection db(file, progress::Connection::Access::ReadWrite, 1000);
        QVERIFY(db.run(QStringLiteral("INSERT INTO mode (key) VALUES ('reading')")));
        QVERIFY(db.run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1"
                                      " FROM n WHERE i < 3000) INSERT INTO answer (learner, at,"
                                      " mode, asked, given, correct, voice, response_ms)"
                                      " SELECT ?, i, 1, 'C', 'S', 0, 2, 100000 + i FROM n"),
                       {other}));
    }
    m_f = std::make_unique<WindowFixture>(
        Language::English, std::vector<double>{0.5}, ModeClock::driven(), nullptr, file,
        progress::ProgressStore::Limits{QFileInfo(file).size(), 1000});
    QVERIFY(m_f->show());
    QCOMPARE(m_f->window->learner(), learner);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    int answered = 0;
    while (store().writeFault().fault == progress::Fault::None && answered < 400) {
        typeChar(m_f->mode<ListeningMode>().askedLetter());
        ++answered;
        if (!m_f->mode<ListeningMode>().awaitingAnswer()) // the check screen
            QTest::mouseClick(c().nextButton, Qt::LeftButton);
        settle();
        store().waitForWrites();
        QCoreApplication::processEvents();
    }
    QVERIFY2(store().writeFault().reason == progress::FaultReason::DiskFull,
             qPrintable(QStringLiteral("%1 answers, %2 unsaved, %3 bytes, fault %4 %5")
                            .arg(answered)
                            .arg(store().unsavedCount())
                            .arg(QFileInfo(file).size())
                            .arg(int(store().writeFault().reason))
                            .arg(store().writeFault().detail)));
    // Practice went on: the next item was asked and heard.
    QVERIFY(m_f->mode<ListeningMode>().awaitingAnswer());
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(c().progressNotice->isVisible());
    // In Czech, the language of a learner made without choices of their own.
    QCOMPARE(c().progressNotice->text(),
             QStringLiteral("Pokrok se neukládá: disk je plný. Procvičování pokračuje a uložení se "
                            "zkusí znovu při další odpovědi."));
    QCOMPARE(spoken(c().menuSpokenNotice), c().progressNotice->text());

    QCOMPARE(store().deleteLearner(other).fault, progress::Fault::None);
    QTest::mouseClick(modeButton(c(), "listeningButton"), Qt::LeftButton);
    settle();
    typeChar(m_f->mode<ListeningMode>().askedLetter());
    settle();
    QVERIFY(store().waitForWrites());
    QTRY_COMPARE(store().writeFault().fault, progress::Fault::None);
    QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    QVERIFY(c().progressNotice->isHidden());
    QCOMPARE(store().answers(learner, 0, LLONG_MAX).size(), std::size_t(answered + 1));
}

QTEST_MAIN(LearnersTest)
#include "tst_learners.moc"
