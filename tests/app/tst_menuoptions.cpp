// The options that choose what is practised, in the Options window and on the
// menu: opening and closing the window, the reactions of the options to one
// another across the two windows (setting a box from the program must react
// exactly as a click does), what a mode start then practises, the menu's line
// that names a narrowed set, the notice when nothing is left to practise, and
// the order in which Tab visits the options.

#include "ui/Colours.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/HandPointer.h"

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "support/WindowSuite.h"

Q_DECLARE_METATYPE(Language)

class MenuOptionsTest : public WindowSuite
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void optionsWindowOpensAndCloses_data();
    void optionsWindowOpensAndCloses();
    void optionsKeepTheirStateWhileTheWindowIsClosed();

    void numbersTurnTheOwnSelectionOff();
    void ownSelectionTurnsLettersAndNumbersOff();
    void focusOnTheSelectionBoxTurnsItOn();
    void reopeningLeavesTheOwnSelectionAsItWas();
    void problemLettersShowTheirGroupsAndForgetTheSet();

    void optionsChooseWhatIsPractised_data();
    void optionsChooseWhatIsPractised();

    void practisingLineNamesANarrowedSet();
    void practisingLineHiddenForLettersOrNumbersAlone_data();
    void practisingLineHiddenForLettersOrNumbersAlone();
    void practisingLineFollowsTheLanguage_data();
    void practisingLineFollowsTheLanguage();
    void practisingLineOfALongSelectionStaysWithinTheMenu();

    void nothingToPractiseSaysWhatToDo_data();
    void nothingToPractiseSaysWhatToDo();
    void noticeGoesAtTheNextStartOrChange_data();
    void noticeGoesAtTheNextStartOrChange();

    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();

    void tabVisitsTheOptionsInOrder_data();
    void tabVisitsTheOptionsInOrder();
    void arrowKeysChooseTheVoice();

    void pauseBetweenLettersIsChosenApartFromTheVoice_data();
    void pauseBetweenLettersIsChosenApartFromTheVoice();
    void pauseShownFromEarlierChoices_data();
    void pauseShownFromEarlierChoices();

private:
    // A click where the learner would make it: a check box or option button
    // on its indicator, anything else in its middle.
    static void click(QWidget* control);
    bool openOptions();
    static bool waitUntilActive(QWidget* window);
    void typeIntoSelection(const QString& typed);
    // Leaves nothing to practise, by one of the ways a learner gets there.
    void selectNothing(const QString& how);
};

void MenuOptionsTest::init()
{
    m_f = std::make_unique<WindowFixture>();
    QVERIFY(m_f->show());
}

void MenuOptionsTest::cleanup()
{
    m_f.reset();
}

void MenuOptionsTest::click(QWidget* control)
{
    QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
    const bool indicator =
        qobject_cast<QCheckBox*>(control) || qobject_cast<QRadioButton*>(control);
    const QPoint at = indicator ? QPoint(6, control->height() / 2) : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at);
}

bool MenuOptionsTest::openOptions()
{
    click(c().optionsButton);
    return waitUntilActive(c().optionsWindow);
}

bool MenuOptionsTest::waitUntilActive(QWidget* window)
{
    // The platform reports the window active before the application has moved
    // the keyboard focus into it.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void MenuOptionsTest::typeIntoSelection(const QString& typed)
{
    click(c().ownLettersBox);
    QTest::keyClicks(c().ownLettersBox, typed);
}

void MenuOptionsTest::optionsWindowOpensAndCloses_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Close") << "Close";
    QTest::newRow("Esc") << "Esc";
}

void MenuOptionsTest::optionsWindowOpensAndCloses()
{
    QFETCH(QString, how);
    QDialog* options = c().optionsWindow;
    QVERIFY(options->isHidden());
    QVERIFY(hasHandPointer(c().optionsButton));

    // The click returns at once: the window is modal without holding up the
    // timers and sounds of the main window.
    QVERIFY(openOptions());
    QCOMPARE(QApplication::activeModalWidget(), options);
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(QApplication::focusWidget(), c().problemLettersBox);

    if (how == "Close")
        click(c().closeButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(options->isHidden());
    // Esc closes only the Options window: the menu stays and the program runs.
    QVERIFY(c().menuFrame->isVisible());
    QCOMPARE(m_f->programEnds, 0);

    // It opens again as often as asked.
    QVERIFY(openOptions());
    QVERIFY(options->isVisible());
}

void MenuOptionsTest::optionsKeepTheirStateWhileTheWindowIsClosed()
{
    QVERIFY(c().randomVoiceOption->isChecked()); // the random voice at start
    QVERIFY(openOptions());
    click(c().problemLettersBox);
    click(c().ghjGroupBox);
    click(c().femaleVoiceOption);
    QVERIFY(!c().randomVoiceOption->isChecked()); // one voice at a time
    click(c().closeButton);

    QVERIFY(openOptions());
    QVERIFY(c().problemLettersBox->isChecked());
    QVERIFY(!c().ghjGroupBox->isChecked());
    QVERIFY(c().ghjGroupBox->isVisible());
    QVERIFY(c().femaleVoiceOption->isChecked());
    QVERIFY(!c().randomVoiceOption->isChecked() && !c().maleVoiceOption->isChecked());
}

void MenuOptionsTest::numbersTurnTheOwnSelectionOff()
{
    QVERIFY(openOptions());
    click(c().practiseSelectedBox);
    click(c().closeButton);
    click(c().numbersBox);
    QVERIFY(c().numbersBox->isChecked());
    QVERIFY(!c().practiseSelectedBox->isChecked());
    QCOMPARE(c().ownLettersBox->palette().color(QPalette::Base), rgb(0xE0E0E0));
}

void MenuOptionsTest::ownSelectionTurnsLettersAndNumbersOff()
{
    click(c().numbersBox);
    QVERIFY(c().lettersBox->isChecked() && c().numbersBox->isChecked());
    QVERIFY(openOptions());
    QCOMPARE(c().ownLettersBox->palette().color(QPalette::Base), rgb(0xE0E0E0));
    click(c().practiseSelectedBox);
    QVERIFY(!c().lettersBox->isChecked());
    QVERIFY(!c().numbersBox->isChecked());
    QVERIFY(c().practiseSelectedBox->isChecked()); // unchecking numbers does not undo it
    QCOMPARE(c().ownLettersBox->palette().color(QPalette::Base),
             systemColour(SystemColour::WindowBackground));
    QCOMPARE(QApplication::focusWidget(), c().ownLettersBox);
}

void MenuOptionsTest::focusOnTheSelectionBoxTurnsItOn()
{
    QVERIFY(openOptions());
    click(c().ownLettersBox);
    QVERIFY(c().practiseSelectedBox->isChecked());
    QVERIFY(!c().lettersBox->isChecked());
}

// The window gives the focus to its first option whenever it opens, not back
// to the box that held it: the box taking the focus would turn the own
// selection on by itself, undoing the learner's click on Numbers.
void MenuOptionsTest::reopeningLeavesTheOwnSelectionAsItWas()
{
    QVERIFY(openOptions());
    typeIntoSelection(QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), c().ownLettersBox);
    QTest::keyClick(c().ownLettersBox, Qt::Key_Escape);
    click(c().numbersBox);
    QVERIFY(!c().practiseSelectedBox->isChecked());

    QVERIFY(openOptions());
    QCOMPARE(QApplication::focusWidget(), c().problemLettersBox);
    QVERIFY(!c().practiseSelectedBox->isChecked());
    QVERIFY(c().numbersBox->isChecked());
    QCOMPARE(c().ownLettersBox->text(), QStringLiteral("abc"));
}

void MenuOptionsTest::problemLettersShowTheirGroupsAndForgetTheSet()
{
    const QList<QCheckBox*> groups = {c().aeiGroupBox, c().ghjGroupBox, c().csGroupBox,
                                      c().yvwuqGroupBox};
    QCOMPARE(m_f->s().practiceSet, std::string(engine::kAlphabet));
    QVERIFY(openOptions());
    for (QCheckBox* group : groups)
        QVERIFY(!group->isVisible());
    click(c().problemLettersBox);
    for (QCheckBox* group : groups) {
        QVERIFY(group->isVisible());
        QVERIFY(group->isChecked());
        QVERIFY(hasHandPointer(group));
    }
    QVERIFY(m_f->s().practiceSet.empty());
    click(c().problemLettersBox);
    for (QCheckBox* group : groups)
        QVERIFY(!group->isVisible());
}

void MenuOptionsTest::optionsChooseWhatIsPractised_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>(
        "groups"); // the groups left checked; null: problemLettersBox unchecked
    QTest::addColumn<QString>("typed"); // into ownLettersBox; null: practiseSelectedBox unchecked
    QTest::addColumn<QString>("practiceSet");
    QTest::addColumn<QString>("items"); // the item table, in item order
    QTest::addColumn<QString>("line");  // the menu's line; empty: hidden

    const QString alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");
    const QString digits = QStringLiteral("0123456789");
    const QString upper = alphabet.toUpper();
    const QStringList unchecked;
    const QStringList all = {"AEI", "GHJ", "CS", "YVWUQ"};
    const QStringList none = {QString()};
    QTest::newRow("letters") << true << false << unchecked << QString() << alphabet << upper
                             << QString();
    QTest::newRow("letters and numbers") << true << true << unchecked << QString()
                                         << digits + alphabet << upper + digits << QString();
    QTest::newRow("numbers") << false << true << unchecked << QString() << digits << digits
                             << QString();
    QTest::newRow("neither") << false << false << unchecked << QString() << QString() << QString()
                             << "Practising: nothing selected";
    QTest::newRow("own selection") << false << false << unchecked << "Hello, 42!"
                                   << "hello42"
                                   << "EHLO24"
                                   << "Practising: H E L O 4 2";
    QTest::newRow("own selection, nothing typed") << false << false << unchecked << "" << QString()
                                                  << QString() << "Practising: nothing selected";
    QTest::newRow("groups A-E-I and C-S")
        << true << false << QStringList{"AEI", "CS"} << QString() << "aeics"
        << "ACEIS"
        << "Practising: A E I C S";
    QTest::newRow("all groups") << true << false << all << QString() << "aeighjcsyvwuq"
                                << "ACEGHIJQSUVWY"
                                << "Practising: A E I G H J C S Y V W U Q";
    QTest::newRow("no group") << true << false << none << QString() << alphabet << upper
                              << QString();
    QTest::newRow("no group, with numbers") << true << true << none << QString() << digits << digits
                                            << "Practising: 0 1 2 3 4 5 6 7 8 9";
    QTest::newRow("a group, with numbers")
        << true << true << QStringList{"CS"} << QString() << digits + "cs"
        << "CS" + digits << "Practising: 0 1 2 3 4 5 6 7 8 9 C S";
    QTest::newRow("groups without letters")
        << false << true << all << QString() << digits << digits << QString();
}

// What a mode start practises after the learner has set the options in the
// Options window and on the menu; the menu's line names the same letters.
void MenuOptionsTest::optionsChooseWhatIsPractised()
{
    QFETCH(bool, letters);
    QFETCH(bool, numbers);
    QFETCH(QStringList, groups);
    QFETCH(QString, typed);
    QFETCH(QString, practiceSet);
    QFETCH(QString, items);
    QFETCH(QString, line);

    QVERIFY(openOptions());
    if (!groups.isEmpty()) {
        click(c().problemLettersBox);
        const QList<std::pair<QString, QCheckBox*>> boxes = {{"AEI", c().aeiGroupBox},
                                                             {"GHJ", c().ghjGroupBox},
                                                             {"CS", c().csGroupBox},
                                                             {"YVWUQ", c().yvwuqGroupBox}};
        for (const auto& [name, box] : boxes)
            if (!groups.contains(name))
                click(box);
    }
    if (!typed.isNull()) {
        click(c().practiseSelectedBox);
        QTest::keyClicks(c().ownLettersBox, typed);
    }
    click(c().closeButton);
    // Letters and Numbers on the menu, where the own selection left them.
    if (c().lettersBox->isChecked() != letters)
        click(c().lettersBox);
    if (c().numbersBox->isChecked() != numbers)
        click(c().numbersBox);
    QCOMPARE(c().practiseSelectedBox->isChecked(), !typed.isNull());

    QCOMPARE(c().practisingLine->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().practisingLine->text(), line);
    // The line does not rewrite the own selection; a mode start does.
    QCOMPARE(c().ownLettersBox->text(), typed.isNull() ? QString() : typed);

    click(modeButton(c(), "listeningButton"));
    QCOMPARE(QString::fromStdString(m_f->s().practiceSet), practiceSet);
    QCOMPARE(QString::fromStdString(m_f->s().boxes.pool()), items);
    // An empty set starts nothing: the menu stays, and says what to do in
    // the place of the line.
    QCOMPARE(c().menuFrame->isVisible(), practiceSet.isEmpty());
    QCOMPARE(c().nothingToPractiseNotice->isVisible(), practiceSet.isEmpty());
    if (!typed.isEmpty())
        QCOMPARE(c().ownLettersBox->text(), practiceSet);
    // The line stays true after the start has filtered the own selection.
    QCOMPARE(c().practisingLine->isHidden(), line.isEmpty() || practiceSet.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().practisingLine->text(), line);
}

void MenuOptionsTest::practisingLineNamesANarrowedSet()
{
    QLabel* line = c().practisingLine;
    QVERIFY(line->isHidden());

    QVERIFY(openOptions());
    click(c().problemLettersBox);
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Practising: A E I G H J C S Y V W U Q"));
    QCOMPARE(line->accessibleName(), line->text());
    click(c().ghjGroupBox);
    click(c().yvwuqGroupBox);
    QCOMPARE(line->text(), QStringLiteral("Practising: A E I C S"));
    // No group left: the whole alphabet comes, and nothing needs naming.
    click(c().aeiGroupBox);
    click(c().csGroupBox);
    QVERIFY(line->isHidden());

    // The own selection as typed, before any start has filtered it.
    typeIntoSelection(QStringLiteral("xYz, x!"));
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Practising: X Y Z"));
    c().ownLettersBox->clear();
    QCOMPARE(line->text(), QStringLiteral("Practising: nothing selected"));
    QTest::keyClicks(c().ownLettersBox, QStringLiteral("7"));
    QCOMPARE(line->text(), QStringLiteral("Practising: 7"));
    click(c().practiseSelectedBox);
    // The own selection off leaves neither letters nor numbers.
    QCOMPARE(line->text(), QStringLiteral("Practising: nothing selected"));

    // Letters back on the menu, with no group checked: the whole alphabet.
    click(c().closeButton);
    click(c().lettersBox);
    QVERIFY(line->isHidden());
}

void MenuOptionsTest::practisingLineHiddenForLettersOrNumbersAlone_data()
{
    QTest::addColumn<QString>("typed"); // the own selection
    QTest::addColumn<bool>("letters");  // Letters ticked again on the menu
    QTest::addColumn<QString>("line");  // empty: hidden

    QTest::newRow("k, then Letters") << "k" << true << QString();
    QTest::newRow("the alphabet backwards, then Letters")
        << "zyxwvutsrqponmlkjihgfedcba" << true << QString();
    QTest::newRow("k and 7, then Letters") << "k7" << true << "Practising: K 7 A B C D E F";
    QTest::newRow("the alphabet backwards alone")
        << "zyxwvutsrqponmlkjihgfedcba" << false << "Practising: Z Y X W V U T S";
}

// The line names only a set that the menu's two boxes do not give by
// themselves: own letters that add nothing to Letters leave it hidden,
// whatever their order.
void MenuOptionsTest::practisingLineHiddenForLettersOrNumbersAlone()
{
    QFETCH(QString, typed);
    QFETCH(bool, letters);
    QFETCH(QString, line);

    QVERIFY(openOptions());
    typeIntoSelection(typed);
    click(c().closeButton);
    if (letters)
        click(c().lettersBox);
    QVERIFY(c().practiseSelectedBox->isChecked());
    QCOMPARE(c().practisingLine->isHidden(), line.isEmpty());
    if (!line.isEmpty())
        QVERIFY2(c().practisingLine->text().startsWith(line),
                 qPrintable(c().practisingLine->text()));
}

void MenuOptionsTest::practisingLineFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("Czech") << "czechFlag"
                           << "Procvičování: A E I C S"
                           << "Možnosti";
    QTest::newRow("Slovak") << "slovakFlag"
                            << "Precvičovanie: A E I C S"
                            << "Možnosti";
    QTest::newRow("English") << "englishFlag"
                             << "Practising: A E I C S"
                             << "Options";
}

void MenuOptionsTest::practisingLineFollowsTheLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, line);
    QFETCH(QString, title);

    QVERIFY(openOptions());
    click(c().problemLettersBox);
    click(c().ghjGroupBox);
    click(c().yvwuqGroupBox);
    click(c().closeButton);
    click(c().czechFlag); // from another language first, so that English is a real switch
    click(m_f->window->findChild<QWidget*>(flag));
    QCOMPARE(c().practisingLine->text(), line);
    QCOMPARE(c().optionsWindow->windowTitle(), title);
}

void MenuOptionsTest::practisingLineOfALongSelectionStaysWithinTheMenu()
{
    QVERIFY(openOptions());
    typeIntoSelection(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    QLabel* line = c().practisingLine;
    QVERIFY(!line->isHidden());
    // Whatever is cut from the line stays in its tooltip.
    QVERIFY(line->toolTip().startsWith(QStringLiteral("Practising: A B C")));
    QVERIFY(line->toolTip().endsWith(QStringLiteral("X Y Z 0 1 2 3 4 5 6 7 8 9")));
    QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width());
}

void MenuOptionsTest::selectNothing(const QString& how)
{
    if (how == "untick Letters") {
        click(c().lettersBox);
        return;
    }
    // The own selection box taking the focus turns the own selection on,
    // which unticks Letters and Numbers, and the box is empty.
    QVERIFY(openOptions());
    if (how == "click into the own letters") {
        click(c().ownLettersBox);
    } else {
        QTest::keyClick(c().problemLettersBox, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), c().practiseSelectedBox);
        QTest::keyClick(c().practiseSelectedBox, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget(), c().ownLettersBox);
    QVERIFY(c().practiseSelectedBox->isChecked());
    QTest::keyClick(c().ownLettersBox, Qt::Key_Escape);
    QVERIFY(c().optionsWindow->isHidden());
}

void MenuOptionsTest::nothingToPractiseSaysWhatToDo_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("starts");
    for (const char* how :
         {"click into the own letters", "Tab into the own letters", "untick Letters"})
        for (const char* mode :
             {"listeningButton", "groupsButton", "readingButton", "learnSpellingButton"})
            QTest::addRow("%s, %s", how, mode)
                << how << mode << (QByteArray(mode) == "learnSpellingButton");
}

// With nothing to practise a mode button no longer does nothing in silence:
// the menu says what to do. Learn spelling asks nothing of a set, so it
// starts as ever and every key plays.
void MenuOptionsTest::nothingToPractiseSaysWhatToDo()
{
    QFETCH(QString, how);
    QFETCH(QString, mode);
    QFETCH(bool, starts);
    QLabel* notice = c().nothingToPractiseNotice;
    QLabel* line = c().practisingLine;
    QVERIFY(notice->isHidden());

    selectNothing(how);
    QVERIFY(!c().lettersBox->isChecked() && !c().numbersBox->isChecked());
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QStringLiteral("Practising: nothing selected"));
    QCOMPARE(line->accessibleName(), line->text());

    click(modeButton(c(), qPrintable(mode)));
    QVERIFY(m_f->settle());
    if (starts) {
        QVERIFY(!c().menuFrame->isVisible());
        QVERIFY(notice->isHidden());
        QCOMPARE(c().prompt->text(), texts::learnPrompt.in(Language::English));
        QTest::keyClick(m_f->window.get(), Qt::Key_K, Qt::NoModifier);
        QVERIFY(m_f->settle());
        QVERIFY2(m_f->lastPlayed().compare(QLatin1String("k"), Qt::CaseInsensitive) == 0,
                 qPrintable(m_f->lastPlayed()));
        return;
    }
    // Nothing started, nothing played, and the menu says what to do, in the
    // place of the line, which it says more than.
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(m_f->player.names.isEmpty());
    QCOMPARE(m_f->window->modes().running(), nullptr);
    QVERIFY(notice->isVisible());
    QCOMPARE(notice->text(), QStringLiteral("Nothing to practise: tick Letters or Numbers, or "
                                            "type letters under Options."));
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(notice);
    QVERIFY(spoken);
    QCOMPARE(spoken->text(QAccessible::Name), notice->text());
    QVERIFY(line->isHidden());
    // Pressed again, it stays.
    click(modeButton(c(), qPrintable(mode)));
    QVERIFY(notice->isVisible());
    QVERIFY(c().menuFrame->isVisible());
}

void MenuOptionsTest::noticeGoesAtTheNextStartOrChange_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("line"); // what the line then says; empty: hidden
    QTest::newRow("Letters ticked") << "lettersBox" << QString();
    QTest::newRow("Numbers ticked") << "numbersBox" << QString();
    QTest::newRow("a letter typed") << "ownLettersBox"
                                    << "Practising: K";
    QTest::newRow("problem letters ticked") << "problemLettersBox"
                                            << "Practising: nothing selected";
    QTest::newRow("another voice") << "maleVoiceOption"
                                   << "Practising: nothing selected";
    QTest::newRow("Learn spelling started") << "learnSpellingButton"
                                            << "Practising: nothing selected";
}

void MenuOptionsTest::noticeGoesAtTheNextStartOrChange()
{
    QFETCH(QString, change);
    QFETCH(QString, line);
    selectNothing(QStringLiteral("untick Letters"));
    click(modeButton(c(), "groupsButton"));
    QVERIFY(c().nothingToPractiseNotice->isVisible());

    if (change == "learnSpellingButton") {
        click(modeButton(c(), "learnSpellingButton"));
        QVERIFY(!c().menuFrame->isVisible());
        QTest::keyClick(m_f->window.get(), Qt::Key_Escape);
    } else if (change == "lettersBox" || change == "numbersBox") {
        click(m_f->window->findChild<QWidget*>(change));
    } else {
        QVERIFY(openOptions());
        if (change == "ownLettersBox")
            typeIntoSelection(QStringLiteral("k"));
        else
            click(m_f->window->findChild<QWidget*>(change));
        click(c().closeButton);
    }
    QVERIFY(c().menuFrame->isVisible());
    QVERIFY(c().nothingToPractiseNotice->isHidden());
    QCOMPARE(c().practisingLine->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().practisingLine->text(), line);
}

void MenuOptionsTest::accessibleNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const QString english = QStringLiteral("englishFlag");
    const QString czech = QStringLiteral("czechFlag");
    const QString slovak = QStringLiteral("slovakFlag");
    QTest::newRow("English: Options") << english << "optionsButton"
                                      << "Options";
    QTest::newRow("English: problem letters") << english << "problemLettersBox"
                                              << "Practise only problematic letters";
    QTest::newRow("English: own selection") << english << "practiseSelectedBox"
                                            << "Practise selected";
    QTest::newRow("English: own selection box") << english << "ownLettersBox"
                                                << "Practise selected";
    QTest::newRow("English: voice") << english << "voiceHeading"
                                    << "Voice";
    QTest::newRow("English: random voice") << english << "randomVoiceOption"
                                           << "Random male/female voice";
    QTest::newRow("English: Close") << english << "closeButton"
                                    << "Close";
    QTest::newRow("Czech: Options") << czech << "optionsButton"
                                    << "Možnosti";
    QTest::newRow("Czech: own selection box") << czech << "ownLettersBox"
                                              << "Procvičovat vybrané";
    QTest::newRow("Czech: male voice") << czech << "maleVoiceOption"
                                       << "muž";
    QTest::newRow("Czech: Close") << czech << "closeButton"
                                  << "Zavřít";
    QTest::newRow("Slovak: problem letters") << slovak << "problemLettersBox"
                                             << "Precvičovať iba problematické písmená";
    QTest::newRow("Slovak: female voice") << slovak << "femaleVoiceOption"
                                          << "žena";
    QTest::newRow("Slovak: Close") << slovak << "closeButton"
                                   << "Zavrieť";
    // The groups are named by their letters, in every language.
    QTest::newRow("Czech: group A, E, I") << czech << "aeiGroupBox"
                                          << "A, E, I";
    QTest::newRow("Slovak: group Y to Q") << slovak << "yvwuqGroupBox"
                                          << "Y, V, W, U, Q";
}

void MenuOptionsTest::accessibleNamesFollowTheLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // From another language first, so that every row shows a real switch.
    click(m_f->window->findChild<QWidget*>(flag == "slovakFlag" ? "czechFlag" : "slovakFlag"));
    click(m_f->window->findChild<QWidget*>(flag));
    QWidget* widget = m_f->window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->accessibleName(), name);
}

void MenuOptionsTest::tabVisitsTheOptionsInOrder_data()
{
    QTest::addColumn<bool>("problemLetters");
    QTest::addColumn<QString>("voice"); // the selected voice
    QTest::addColumn<QString>("gap");   // the selected pause between letters
    QTest::addColumn<QStringList>("order");
    // Tab enters the voices and the pauses at the one selected; the arrow
    // keys choose among them. The pause a screen reader is given follows the
    // pause between letters; Dictation's lists follow, in their column.
    const QStringList groups = {"problemLettersBox", "aeiGroupBox", "ghjGroupBox", "csGroupBox",
                                "yvwuqGroupBox"};
    const QStringList lists = {"listBoxes(0)", "listBoxes(1)",   "listBoxes(2)", "listBoxes(3)",
                               "listBoxes(4)", "loadListButton", "closeButton"};
    QTest::newRow("groups shown") << true << "randomVoiceOption"
                                  << "letterGapOptions(2)"
                                  << groups +
                                         QStringList{"practiseSelectedBox", "ownLettersBox",
                                                     "randomVoiceOption", "letterGapOptions(2)",
                                                     "speechPauseOptions(0)"} +
                                         lists;
    QTest::newRow("groups hidden")
        << false << "randomVoiceOption"
        << "letterGapOptions(2)"
        << QStringList{"problemLettersBox", "practiseSelectedBox", "ownLettersBox",
                       "randomVoiceOption", "letterGapOptions(2)", "speechPauseOptions(0)"} +
               lists;
    QTest::newRow("female voice, longest pause")
        << false << "femaleVoiceOption"
        << "letterGapOptions(4)"
        << QStringList{"problemLettersBox", "practiseSelectedBox", "ownLettersBox",
                       "femaleVoiceOption", "letterGapOptions(4)", "speechPauseOptions(0)"} +
               lists;
}

void MenuOptionsTest::tabVisitsTheOptionsInOrder()
{
    QFETCH(bool, problemLetters);
    QFETCH(QString, voice);
    QFETCH(QString, gap);
    QFETCH(QStringList, order);

    // On the menu, the way to the Options window follows the check boxes.
    c().lettersBox->setFocus();
    QTest::keyClick(c().lettersBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().numbersBox);
    QTest::keyClick(c().numbersBox, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().optionsButton);

    // Space on the focused button opens the window, with the focus on its first option.
    QTest::keyClick(c().optionsButton, Qt::Key_Space);
    QVERIFY(waitUntilActive(c().optionsWindow));
    QCOMPARE(QApplication::focusWidget(), c().problemLettersBox);
    if (problemLetters)
        QTest::keyClick(c().problemLettersBox, Qt::Key_Space);
    if (voice != "randomVoiceOption") {
        click(m_f->window->findChild<QWidget*>(voice));
        c().problemLettersBox->setFocus();
    }
    if (gap != "letterGapOptions(2)") {
        click(m_f->window->findChild<QWidget*>(gap));
        c().problemLettersBox->setFocus();
    }
    QStringList visited;
    for (int i = 0; i <= order.size(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Round once, and back to the first.
    QCOMPARE(visited, order + QStringList{order.first()});
}

// From the selected voice, the arrow keys move to the next and select it.
void MenuOptionsTest::arrowKeysChooseTheVoice()
{
    QVERIFY(openOptions());
    c().randomVoiceOption->setFocus();
    QTest::keyClick(c().randomVoiceOption, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), c().maleVoiceOption);
    QVERIFY(c().maleVoiceOption->isChecked());
    QTest::keyClick(c().maleVoiceOption, Qt::Key_Down);
    QVERIFY(c().femaleVoiceOption->isChecked());
    QVERIFY(!c().randomVoiceOption->isChecked() && !c().maleVoiceOption->isChecked());
}

void MenuOptionsTest::pauseBetweenLettersIsChosenApartFromTheVoice_data()
{
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("gap"); // ms
    for (int i = 0; i < 5; ++i)
        QTest::addRow("%d ms", engine::kLetterGaps[std::size_t(i)])
            << i << engine::kLetterGaps[std::size_t(i)];
}

// 0.7 s until the learner chooses another. The pauses and the voices are two
// choices: choosing in one leaves the other as it was, by click and by the
// arrow keys.
void MenuOptionsTest::pauseBetweenLettersIsChosenApartFromTheVoice()
{
    QFETCH(int, option);
    QFETCH(int, gap);
    QCOMPARE(m_f->window->settings().letterGap, 700);
    QVERIFY(c().letterGapOptions[2]->isChecked());
    QVERIFY(openOptions());
    click(c().maleVoiceOption);

    click(c().letterGapOptions[std::size_t(option)]);
    QCOMPARE(m_f->window->settings().letterGap, gap);
    QVERIFY(c().maleVoiceOption->isChecked());
    click(c().femaleVoiceOption);
    QVERIFY(c().letterGapOptions[std::size_t(option)]->isChecked());
    QCOMPARE(m_f->window->settings().letterGap, gap);
    QCOMPARE(m_f->window->settings().voice, engine::VoiceChoice::Female);

    // From the chosen pause, the arrow keys move to the one beside it and
    // choose it: the next, or from the last the one before.
    QRadioButton* chosen = c().letterGapOptions[std::size_t(option)];
    chosen->setFocus();
    const bool last = option == int(c().letterGapOptions.size()) - 1;
    QTest::keyClick(chosen, last ? Qt::Key_Left : Qt::Key_Right);
    const std::size_t next = std::size_t(last ? option - 1 : option + 1);
    QCOMPARE(QApplication::focusWidget(), c().letterGapOptions[next]);
    QCOMPARE(m_f->window->settings().letterGap, engine::kLetterGaps[next]);
    QVERIFY(c().femaleVoiceOption->isChecked());
}

void MenuOptionsTest::pauseShownFromEarlierChoices_data()
{
    QTest::addColumn<int>("kept"); // ms, as a learner's settings held it
    QTest::addColumn<int>("shown");
    QTest::newRow("offered") << 1000 << 1000;
    QTest::newRow("shortest") << 300 << 300;
    QTest::newRow("not offered") << 250 << 700;
    QTest::newRow("negative") << -700 << 700;
}

// A pause kept from an earlier choice is shown and taken; one that is not
// offered gives the default.
void MenuOptionsTest::pauseShownFromEarlierChoices()
{
    QFETCH(int, kept);
    QFETCH(int, shown);
    QVERIFY(openOptions());
    click(c().letterGapOptions[0]);
    m_f->window->optionsWindow().showLetterGap(kept);
    QCOMPARE(m_f->window->settings().letterGap, shown);
    const auto& gaps = engine::kLetterGaps;
    const auto at = std::size_t(std::find(gaps.begin(), gaps.end(), shown) - gaps.begin());
    for (std::size_t i = 0; i < gaps.size(); ++i)
        QCOMPARE(c().letterGapOptions[i]->isChecked(), i == at);
}

QTEST_MAIN(MenuOptionsTest)
#include "tst_menuoptions.moc"
