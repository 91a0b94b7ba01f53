// The options that choose what is practised, in the Options window and on the
// menu: opening and closing the window, the reactions of the options to one
// another across the two windows (setting a box from the program must react
// exactly as a click does), what a mode start then practises, the menu's line
// that names a narrowed set, and the order in which Tab visits the options.

#include "ui/Colors.h"
#include "ui/Widgets.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "support/WindowFixture.h"

Q_DECLARE_METATYPE(Language)

class MenuOptionsTest : public QObject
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
    void practisingLineFollowsTheLanguage_data();
    void practisingLineFollowsTheLanguage();
    void practisingLineOfALongSelectionStaysWithinTheMenu();

    void accessibleNamesFollowTheLanguage_data();
    void accessibleNamesFollowTheLanguage();

    void tabVisitsTheOptionsInOrder_data();
    void tabVisitsTheOptionsInOrder();
    void arrowKeysChooseTheVoice();

private:
    const Controls& c() const { return m_f->c(); }
    // A click where the learner would make it: a check box or option button
    // on its indicator, anything else in its middle.
    static void click(QWidget* control);
    bool openOptions();
    static bool waitUntilActive(QWidget* window);
    void typeIntoSelection(const QString& typed);

    std::unique_ptr<WindowFixture> m_f;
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
    click(c().cmdOptions);
    return waitUntilActive(c().frmOptions);
}

bool MenuOptionsTest::waitUntilActive(QWidget* window)
{
    // The platform reports the window active before the application has moved
    // the keyboard focus into it.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

void MenuOptionsTest::typeIntoSelection(const QString& typed)
{
    click(c().Text1);
    QTest::keyClicks(c().Text1, typed);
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
    QDialog* options = c().frmOptions;
    QVERIFY(options->isHidden());
    QVERIFY(hasHandPointer(c().cmdOptions));

    // The click returns at once: the window is modal without holding up the
    // timers and sounds of the main window.
    QVERIFY(openOptions());
    QCOMPARE(QApplication::activeModalWidget(), options);
    QCOMPARE(options->windowTitle(), QStringLiteral("Options"));
    QCOMPARE(QApplication::focusWidget(), c().chkProb);

    if (how == "Close")
        click(c().cmdClose);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(options->isHidden());
    // Esc closes only the Options window: the menu stays and the program runs.
    QVERIFY(c().fmeSetting->isVisible());
    QCOMPARE(m_f->programEnds, 0);

    // It opens again as often as asked.
    QVERIFY(openOptions());
    QVERIFY(options->isVisible());
}

void MenuOptionsTest::optionsKeepTheirStateWhileTheWindowIsClosed()
{
    QVERIFY(c().Option1->isChecked()); // the random voice at start
    QVERIFY(openOptions());
    click(c().chkProb);
    click(c().chkGHJ);
    click(c().Option3);
    QVERIFY(!c().Option1->isChecked()); // one voice at a time
    click(c().cmdClose);

    QVERIFY(openOptions());
    QVERIFY(c().chkProb->isChecked());
    QVERIFY(!c().chkGHJ->isChecked());
    QVERIFY(c().chkGHJ->isVisible());
    QVERIFY(c().Option3->isChecked());
    QVERIFY(!c().Option1->isChecked() && !c().Option2->isChecked());
}

void MenuOptionsTest::numbersTurnTheOwnSelectionOff()
{
    QVERIFY(openOptions());
    click(c().Check1);
    click(c().cmdClose);
    click(c().chkNum);
    QVERIFY(c().chkNum->isChecked());
    QVERIFY(!c().Check1->isChecked());
    QCOMPARE(c().Text1->palette().color(QPalette::Base), vbColor(0xE0E0E0));
}

void MenuOptionsTest::ownSelectionTurnsLettersAndNumbersOff()
{
    click(c().chkNum);
    QVERIFY(c().chkLet->isChecked() && c().chkNum->isChecked());
    QVERIFY(openOptions());
    QCOMPARE(c().Text1->palette().color(QPalette::Base), vbColor(0xE0E0E0));
    click(c().Check1);
    QVERIFY(!c().chkLet->isChecked());
    QVERIFY(!c().chkNum->isChecked());
    QVERIFY(c().Check1->isChecked()); // unchecking numbers does not undo it
    QCOMPARE(c().Text1->palette().color(QPalette::Base),
             systemColor(SystemColor::WindowBackground));
    QCOMPARE(QApplication::focusWidget(), c().Text1);
}

void MenuOptionsTest::focusOnTheSelectionBoxTurnsItOn()
{
    QVERIFY(openOptions());
    click(c().Text1);
    QVERIFY(c().Check1->isChecked());
    QVERIFY(!c().chkLet->isChecked());
}

// The window gives the focus to its first option whenever it opens, not back
// to the box that held it: the box taking the focus would turn the own
// selection on by itself, undoing the learner's click on Numbers.
void MenuOptionsTest::reopeningLeavesTheOwnSelectionAsItWas()
{
    QVERIFY(openOptions());
    typeIntoSelection(QStringLiteral("abc"));
    QCOMPARE(QApplication::focusWidget(), c().Text1);
    QTest::keyClick(c().Text1, Qt::Key_Escape);
    click(c().chkNum);
    QVERIFY(!c().Check1->isChecked());

    QVERIFY(openOptions());
    QCOMPARE(QApplication::focusWidget(), c().chkProb);
    QVERIFY(!c().Check1->isChecked());
    QVERIFY(c().chkNum->isChecked());
    QCOMPARE(c().Text1->text(), QStringLiteral("abc"));
}

void MenuOptionsTest::problemLettersShowTheirGroupsAndForgetTheSet()
{
    const QList<QCheckBox*> groups = {c().chkAEI, c().chkGHJ, c().chkCS, c().chkYVWUQ};
    QCOMPARE(m_f->s().strSet, std::string(engine::kAlphabet));
    QVERIFY(openOptions());
    for (QCheckBox* group : groups)
        QVERIFY(!group->isVisible());
    click(c().chkProb);
    for (QCheckBox* group : groups) {
        QVERIFY(group->isVisible());
        QVERIFY(group->isChecked());
        QVERIFY(hasHandPointer(group));
    }
    QVERIFY(m_f->s().strSet.empty());
    click(c().chkProb);
    for (QCheckBox* group : groups)
        QVERIFY(!group->isVisible());
}

void MenuOptionsTest::optionsChooseWhatIsPractised_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("numbers");
    QTest::addColumn<QStringList>("groups"); // the groups left checked; null: chkProb unchecked
    QTest::addColumn<QString>("typed");      // into Text1; null: Check1 unchecked
    QTest::addColumn<QString>("strSet");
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
                             << QString();
    QTest::newRow("own selection") << false << false << unchecked << "Hello, 42!"
                                   << "hello42"
                                   << "EHLO24"
                                   << "Practising: H E L O 4 2";
    QTest::newRow("own selection, nothing typed")
        << false << false << unchecked << "" << QString() << QString() << QString();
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
    QFETCH(QString, strSet);
    QFETCH(QString, items);
    QFETCH(QString, line);

    QVERIFY(openOptions());
    if (!groups.isEmpty()) {
        click(c().chkProb);
        const QList<std::pair<QString, QCheckBox*>> boxes = {
            {"AEI", c().chkAEI}, {"GHJ", c().chkGHJ}, {"CS", c().chkCS}, {"YVWUQ", c().chkYVWUQ}};
        for (const auto& [name, box] : boxes)
            if (!groups.contains(name))
                click(box);
    }
    if (!typed.isNull()) {
        click(c().Check1);
        QTest::keyClicks(c().Text1, typed);
    }
    click(c().cmdClose);
    // Letters and Numbers on the menu, where the own selection left them.
    if (c().chkLet->isChecked() != letters)
        click(c().chkLet);
    if (c().chkNum->isChecked() != numbers)
        click(c().chkNum);
    QCOMPARE(c().Check1->isChecked(), !typed.isNull());

    QCOMPARE(c().lblPractising->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().lblPractising->text(), line);
    // The line does not rewrite the own selection; a mode start does.
    QCOMPARE(c().Text1->text(), typed.isNull() ? QString() : typed);

    click(c().cmdStart);
    QCOMPARE(QString::fromStdString(m_f->s().strSet), strSet);
    QString pool;
    for (int i = 1; i <= m_f->s().boxes.N; ++i)
        pool += QString::fromStdString(m_f->s().boxes.strLetter[i]);
    QCOMPARE(pool, items);
    // An empty set starts nothing: the menu stays.
    QCOMPARE(c().fmeSetting->isVisible(), strSet.isEmpty());
    if (!typed.isEmpty())
        QCOMPARE(c().Text1->text(), strSet);
    // The line stays true after the start has filtered the own selection.
    QCOMPARE(c().lblPractising->isHidden(), line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(c().lblPractising->text(), line);
}

void MenuOptionsTest::practisingLineNamesANarrowedSet()
{
    QLabel* line = c().lblPractising;
    QVERIFY(line->isHidden());

    QVERIFY(openOptions());
    click(c().chkProb);
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Practising: A E I G H J C S Y V W U Q"));
    QCOMPARE(line->accessibleName(), line->text());
    click(c().chkGHJ);
    click(c().chkYVWUQ);
    QCOMPARE(line->text(), QStringLiteral("Practising: A E I C S"));
    // No group left: the whole alphabet comes, and nothing needs naming.
    click(c().chkAEI);
    click(c().chkCS);
    QVERIFY(line->isHidden());

    // The own selection as typed, before any start has filtered it.
    typeIntoSelection(QStringLiteral("xYz, x!"));
    QVERIFY(!line->isHidden());
    QCOMPARE(line->text(), QStringLiteral("Practising: X Y Z"));
    c().Text1->clear();
    QVERIFY(line->isHidden());
    QTest::keyClicks(c().Text1, QStringLiteral("7"));
    QCOMPARE(line->text(), QStringLiteral("Practising: 7"));
    click(c().Check1);
    QVERIFY(line->isHidden()); // the own selection off leaves neither letters nor numbers

    // Letters back on the menu, with no group checked: the whole alphabet.
    click(c().cmdClose);
    click(c().chkLet);
    QVERIFY(line->isHidden());
}

void MenuOptionsTest::practisingLineFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("title");
    QTest::newRow("Czech") << "Image4"
                           << "Procvičování: A E I C S"
                           << "Možnosti";
    QTest::newRow("Slovak") << "Image12"
                            << "Precvičovanie: A E I C S"
                            << "Možnosti";
    QTest::newRow("English") << "Image13"
                             << "Practising: A E I C S"
                             << "Options";
}

void MenuOptionsTest::practisingLineFollowsTheLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, line);
    QFETCH(QString, title);

    QVERIFY(openOptions());
    click(c().chkProb);
    click(c().chkGHJ);
    click(c().chkYVWUQ);
    click(c().cmdClose);
    click(c().Image4); // from another language first, so that English is a real switch
    click(m_f->window->findChild<QWidget*>(flag));
    QCOMPARE(c().lblPractising->text(), line);
    QCOMPARE(c().frmOptions->windowTitle(), title);
}

void MenuOptionsTest::practisingLineOfALongSelectionStaysWithinTheMenu()
{
    QVERIFY(openOptions());
    typeIntoSelection(QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789"));
    QLabel* line = c().lblPractising;
    QVERIFY(!line->isHidden());
    // Whatever is cut from the line stays in its tooltip.
    QVERIFY(line->toolTip().startsWith(QStringLiteral("Practising: A B C")));
    QVERIFY(line->toolTip().endsWith(QStringLiteral("X Y Z 0 1 2 3 4 5 6 7 8 9")));
    QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width());
}

void MenuOptionsTest::accessibleNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");

    const QString english = QStringLiteral("Image13");
    const QString czech = QStringLiteral("Image4");
    const QString slovak = QStringLiteral("Image12");
    QTest::newRow("English: Options") << english << "cmdOptions"
                                      << "Options";
    QTest::newRow("English: problem letters") << english << "chkProb"
                                              << "Practise only problematic letters";
    QTest::newRow("English: own selection") << english << "Check1"
                                            << "Practise selected";
    QTest::newRow("English: own selection box") << english << "Text1"
                                                << "Practise selected";
    QTest::newRow("English: voice") << english << "Label14"
                                    << "Voice";
    QTest::newRow("English: random voice") << english << "Option1"
                                           << "Random male/female voice";
    QTest::newRow("English: Close") << english << "cmdClose"
                                    << "Close";
    QTest::newRow("Czech: Options") << czech << "cmdOptions"
                                    << "Možnosti";
    QTest::newRow("Czech: own selection box") << czech << "Text1"
                                              << "Procvičovat vybrané";
    QTest::newRow("Czech: male voice") << czech << "Option2"
                                       << "muž";
    QTest::newRow("Czech: Close") << czech << "cmdClose"
                                  << "Zavřít";
    QTest::newRow("Slovak: problem letters") << slovak << "chkProb"
                                             << "Precvičovať iba problematické písmená";
    QTest::newRow("Slovak: female voice") << slovak << "Option3"
                                          << "žena";
    QTest::newRow("Slovak: Close") << slovak << "cmdClose"
                                   << "Zavrieť";
    // The groups are named by their letters, in every language.
    QTest::newRow("Czech: group A, E, I") << czech << "chkAEI"
                                          << "A, E, I";
    QTest::newRow("Slovak: group Y to Q") << slovak << "chkYVWUQ"
                                          << "Y, V, W, U, Q";
}

void MenuOptionsTest::accessibleNamesFollowTheLanguage()
{
    QFETCH(QString, flag);
    QFETCH(QString, control);
    QFETCH(QString, name);

    // From another language first, so that every row shows a real switch.
    click(m_f->window->findChild<QWidget*>(flag == "Image12" ? "Image4" : "Image12"));
    click(m_f->window->findChild<QWidget*>(flag));
    QWidget* widget = m_f->window->findChild<QWidget*>(control);
    QVERIFY2(widget, qPrintable(control));
    QCOMPARE(widget->accessibleName(), name);
}

void MenuOptionsTest::tabVisitsTheOptionsInOrder_data()
{
    QTest::addColumn<bool>("problemLetters");
    QTest::addColumn<QString>("voice"); // the selected voice
    QTest::addColumn<QStringList>("order");
    // Tab enters the voices at the one selected; the arrow keys choose among them.
    const QStringList groups = {"chkProb", "chkAEI", "chkGHJ", "chkCS", "chkYVWUQ"};
    QTest::newRow("groups shown") << true << "Option1"
                                  << groups + QStringList{"Check1", "Text1", "Option1", "cmdClose"};
    QTest::newRow("groups hidden")
        << false << "Option1" << QStringList{"chkProb", "Check1", "Text1", "Option1", "cmdClose"};
    QTest::newRow("female voice") << false << "Option3"
                                  << QStringList{"chkProb", "Check1", "Text1", "Option3",
                                                 "cmdClose"};
}

void MenuOptionsTest::tabVisitsTheOptionsInOrder()
{
    QFETCH(bool, problemLetters);
    QFETCH(QString, voice);
    QFETCH(QStringList, order);

    // On the menu, the way to the Options window follows the check boxes.
    c().chkLet->setFocus();
    QTest::keyClick(c().chkLet, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().chkNum);
    QTest::keyClick(c().chkNum, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c().cmdOptions);

    // Space on the focused button opens the window, with the focus on its first option.
    QTest::keyClick(c().cmdOptions, Qt::Key_Space);
    QVERIFY(waitUntilActive(c().frmOptions));
    QCOMPARE(QApplication::focusWidget(), c().chkProb);
    if (problemLetters)
        QTest::keyClick(c().chkProb, Qt::Key_Space);
    if (voice != "Option1") {
        click(m_f->window->findChild<QWidget*>(voice));
        c().chkProb->setFocus();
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
    c().Option1->setFocus();
    QTest::keyClick(c().Option1, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), c().Option2);
    QVERIFY(c().Option2->isChecked());
    QTest::keyClick(c().Option2, Qt::Key_Down);
    QVERIFY(c().Option3->isChecked());
    QVERIFY(!c().Option1->isChecked() && !c().Option2->isChecked());
}

QTEST_MAIN(MenuOptionsTest)
#include "tst_menuoptions.moc"
