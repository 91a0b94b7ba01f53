// The lists that Dictation spells, chosen in the Options window: the built-in
// lists ticked by default, the learner's own list loaded from a file (a file
// that gives no list says why in the interface language and changes
// nothing), and the menu's line that names the lists while they are not the
// built-in ones, all of them.

#include "app/MenuScreen.h"
#include "app/OptionsWindow.h"
#include "ui/FlatButton.h"
#include "ui/GraphicalButton.h"
#include "ui/SpokenNotice.h"

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QStyle>
#include <QTemporaryDir>
#include <QtTest>

#include "support/WindowSuite.h"

Q_DECLARE_METATYPE(Language)

class DictationListsTest : public WindowSuite
{
    Q_OBJECT
private slots:
    // init gives every test function a new shown window, and cleanup destroys it, so a list loaded
    // or a box unticked in one row never carries into the next.
    void init();
    void cleanup();

    void builtInListsAreTickedUntilLeftOut();
    void listFileLoadsOrSaysWhyNot_data();
    void listFileLoadsOrSaysWhyNot();
    void refusalSpeaksTheInterfaceLanguage_data();
    void refusalSpeaksTheInterfaceLanguage();
    void everyNoticeAndCaptionFits_data();
    void everyNoticeAndCaptionFits();
    void closingTheFileDialogChangesNothing();
    void ownListCanBeLeftOutAndLoadedAgain();
    void listsKeptWithALearnerAreShown();
    void practisingLineNamesTheLists_data();
    void practisingLineNamesTheLists();

private:
    // Loads the file of that name from the test's folder, with these bytes,
    // as the learner would through "Load list…".
    void load(const QString& name, const QByteArray& bytes);
    // loadPath swaps the Options window's file chooser for one that returns this path and then
    // clicks Load list, so no real dialog opens; an empty path stands for a dialog closed without
    // a choice.
    void loadPath(const QString& path);
    // chosen reads the settings anew on each call, so it reflects every click made since the last
    // read.
    const engine::DictationLists& chosen() const { return m_f->window->settings().dictation; }

    // m_dir is one folder for the whole suite, so a file name used again holds whatever load wrote
    // last.
    QTemporaryDir m_dir;
};

void DictationListsTest::init()
{
    m_f = std::make_unique<WindowFixture>();
    QVERIFY(m_f->show());
    // If the temporary folder could not be made, every load would fail for that reason alone, so
    // the test stops here.
    QVERIFY(m_dir.isValid());
}

void DictationListsTest::cleanup()
{
    m_f.reset();
}

void DictationListsTest::load(const QString& name, const QByteArray& bytes)
{
    QFile file(m_dir.filePath(name));
    // Truncate, and the size check after the write, make sure any refusal comes from the bytes
    // asked for and not from a file left by an earlier test or a short write.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();
    loadPath(file.fileName());
}

void DictationListsTest::loadPath(const QString& path)
{
    // The chooser captures the path by value, so it stays valid after loadPath returns.
    m_f->window->optionsWindow().setListFileChooser([path] { return path; });
    c().loadListButton->click();
}

void DictationListsTest::builtInListsAreTickedUntilLeftOut()
{
    // By default nothing is left out: the settings equal a default DictationLists, every built-in
    // box is ticked, and the own-list box stays hidden while no list has been loaded.
    QVERIFY(chosen() == engine::DictationLists{});
    for (QCheckBox* list : c().listBoxes)
        QVERIFY(list->isChecked());
    QVERIFY(c().ownListBox->isHidden());
    QCOMPARE(c().listBoxes[1]->text(), QStringLiteral("E-mail addresses"));

    // Unticking boxes 1 and 4 records their keys "emails" and "codes" in leftOut, in that order;
    // ticking box 1 again removes only "emails".
    c().listBoxes[1]->click();
    c().listBoxes[4]->click();
    QCOMPARE(chosen().leftOut, (std::vector<std::string>{"emails", "codes"}));
    c().listBoxes[1]->click();
    QCOMPARE(chosen().leftOut, std::vector<std::string>{"codes"});
}

void DictationListsTest::listFileLoadsOrSaysWhyNot_data()
{
    // A null QByteArray means no file is written and missing.txt is loaded. The "empty" row uses
    // QByteArray(""), which is empty but not null, so it writes a zero-byte file.
    QTest::addColumn<QByteArray>("bytes");  // of list.txt; null: the path names no file
    QTest::addColumn<QStringList>("items"); // the own list it gives; empty: none
    QTest::addColumn<QString>("notice");

    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF\xC5\xA0\xC3\xA1rka\nO'Neill\n")
        << QStringList{QStringLiteral("Šárka"), QStringLiteral("O'Neill")}
        << "Items loaded from list.txt: 2.";
    // Lines that start with #, even after spaces, and blank or space-only lines give no item; a
    // CRLF ending leaves nothing on "SW1A 1AA", and the space inside it is kept.
    QTest::newRow("comments and blank lines")
        << QByteArray("# names\n\nAnna\n   \n  # indented\r\nSW1A 1AA\r\n")
        << QStringList{"Anna", "SW1A 1AA"} << "Items loaded from list.txt: 2.";
    // 1,000 items is the largest list accepted; the same lines plus one more make the 1,001-line
    // refusal row.
    QStringList thousand;
    QByteArray thousandLines;
    for (int i = 1; i <= 1000; ++i) {
        thousand << QStringLiteral("item%1").arg(i);
        thousandLines += "item" + QByteArray::number(i) + '\n';
    }
    QTest::newRow("1,000 lines") << thousandLines << thousand
                                 << "Items loaded from list.txt: 1000.";

    // Every refusal ends with this sentence after its reason.
    const QString unchanged = QStringLiteral(" The lists stay as they were.");
    // Šárka in Latin-2.
    QTest::newRow("Latin-2") << QByteArray("\xA9\xE1rka\n") << QStringList()
                             << "The list was not loaded: the file is not UTF-8 text. Save it "
                                "as UTF-8 and load it again." +
                                    unchanged;
    QTest::newRow("empty") << QByteArray("") << QStringList()
                           << "The list was not loaded: the file holds nothing to spell." +
                                  unchanged;
    QTest::newRow("comments only") << QByteArray("# nothing yet\n\n") << QStringList()
                                   << "The list was not loaded: the file holds nothing to "
                                      "spell." +
                                          unchanged;
    QTest::newRow("1,001 lines") << thousandLines + "one more\n"
                                 << QStringList()
                                 << "The list was not loaded: it has more than 1000 items." +
                                        unchanged;
    QTest::newRow("an item too long")
        << QByteArray("Anna\n") + QByteArray(61, 'x') + '\n'
        << QStringList()
        << "The list was not loaded: line 2 is longer than 60 characters." + unchanged;
    // 1024 × 1024 + 1 = 1,048,577 bytes, one past the limit. The file is also a single over-long
    // line, yet the notice gives the size, so size is judged first.
    QTest::newRow("larger than a list can be")
        << QByteArray(1024 * 1024 + 1, 'a') << QStringList()
        << "The list was not loaded: the file is larger than 1024 kB." + unchanged;
    QTest::newRow("no such file") << QByteArray() << QStringList()
                                  << "The list was not loaded: the file cannot be read." +
                                         unchanged;
}

// A list loaded takes the place of the own list before it, ticked, and says
// so; a file that gives none says why and leaves the list before it as it
// was. A screen reader hears the same.
void DictationListsTest::listFileLoadsOrSaysWhyNot()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    QFETCH(QString, notice);
    QVERIFY(m_f->window->optionsWindow().isHidden());
    QTest::mouseClick(c().optionsButton, Qt::LeftButton);
    // The Options window becomes active asynchronously, so QTRY_VERIFY waits for it instead of
    // checking at once.
    QTRY_VERIFY(c().optionsWindow->isActiveWindow());

    // A first list "Bob", then left out, gives a known state. A refused load must keep both its
    // item and the "own" entry in leftOut.
    load(QStringLiteral("first.txt"), "Bob\n");
    c().ownListBox->click(); // left out before the new list comes
    const engine::DictationLists before = chosen();
    QCOMPARE(before.ownItems, std::vector<std::string>{"Bob"});
    QCOMPARE(before.leftOut, std::vector<std::string>{"own"});

    if (bytes.isNull())
        loadPath(m_dir.filePath(QStringLiteral("missing.txt")));
    else
        load(QStringLiteral("list.txt"), bytes);

    QVERIFY(c().listNotice->isVisible());
    QCOMPARE(c().listNotice->text(), notice);
    // The same text must reach the visible label and the accessible name of the spoken notice, so
    // screen-reader users hear what is shown.
    QCOMPARE(c().optionsSpokenNotice->accessibleName(), notice);
    QVERIFY(c().optionsWindow->isVisible());
    // On a refusal the settings compare equal to before, the caption still names first.txt with
    // its count of 1, and the box stays unticked.
    if (items.isEmpty()) {
        QVERIFY(chosen() == before);
        QCOMPARE(c().ownListBox->text(), QStringLiteral("Own list: first.txt (1)"));
        QVERIFY(!c().ownListBox->isChecked());
        return;
    }
    std::vector<std::string> expected;
    // Items are compared as std::string through toStdString, which gives UTF-8, so Šárka is
    // expected as its UTF-8 bytes.
    for (const QString& item : items)
        expected.push_back(item.toStdString());
    QCOMPARE(chosen().ownItems, expected);
    QCOMPARE(chosen().ownName, std::string("list.txt"));
    // A successful load clears "own" from leftOut, so the new list is ticked even though the one
    // before it was left out.
    QVERIFY(chosen().leftOut.empty());
    QVERIFY(c().ownListBox->isVisible());
    QVERIFY(c().ownListBox->isChecked());
    QCOMPARE(c().ownListBox->text(), QStringLiteral("Own list: list.txt (%1)").arg(items.size()));
}

void DictationListsTest::refusalSpeaksTheInterfaceLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("notice");
    QTest::newRow("Czech") << Language::Czech
                           << "Seznam nebyl načten: řádek 3 je delší než 60 znaků. Seznamy "
                              "zůstávají beze změny.";
    QTest::newRow("Slovak") << Language::Slovak
                            << "Zoznam nebol načítaný: riadok 3 je dlhší ako 60 znakov. "
                               "Zoznamy zostávajú bez zmeny.";
}

// The reason reads in the interface language, and on in another when a flag
// changes it.
void DictationListsTest::refusalSpeaksTheInterfaceLanguage()
{
    QFETCH(Language, language);
    QFETCH(QString, notice);
    // This replaces the fixture made by init with one in the row's language; assigning to the
    // unique_ptr destroys the English window first.
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    load(QStringLiteral("long.txt"), "a\n\n" + QByteArray(70, 'b'));
    QCOMPARE(c().listNotice->text(), notice);
    QCOMPARE(c().optionsSpokenNotice->accessibleName(), notice);

    // The English flag retranslates the notice already shown, not only later ones. The button
    // caption keeps its ellipsis, but its accessible name drops it.
    c().englishFlag->click();
    QCOMPARE(c().listNotice->text(), QStringLiteral("The list was not loaded: line 3 is longer "
                                                    "than 60 characters. The lists stay as "
                                                    "they were."));
    QCOMPARE(c().loadListButton->text(), QStringLiteral("Load list…"));
    QCOMPARE(c().loadListButton->accessibleName(), QStringLiteral("Load list"));
}

void DictationListsTest::everyNoticeAndCaptionFits_data()
{
    QTest::addColumn<Language>("language");
    QTest::newRow("English") << Language::English;
    QTest::newRow("Czech") << Language::Czech;
    QTest::newRow("Slovak") << Language::Slovak;
}

// Whatever loading says is read whole in the notice's place, and the own
// list's caption stays within its box, however long the file's name.
void DictationListsTest::everyNoticeAndCaptionFits()
{
    QFETCH(Language, language);
    m_f = std::make_unique<WindowFixture>(language);
    QVERIFY(m_f->show());
    QLabel* notice = c().listNotice;
    // fits word-wraps the notice's text in its own font inside a rectangle of the label's current
    // size; a notice that needs one more line, or a wider one, fails.
    const auto fits = [notice] {
        const QFontMetrics metrics(notice->font());
        const QRect place(QPoint(0, 0), notice->size());
        const QRect needed = metrics.boundingRect(place, Qt::TextWordWrap, notice->text());
        return needed.height() <= place.height() && needed.width() <= place.width();
    };
    const QString longName = QStringLiteral("a list of the names of every pupil of class 4 "
                                            "for the spring term of 2026 (second copy).txt");
    // Each file leads to a different notice: not UTF-8, empty, one 70-character line, too large,
    // 3,000 lines of "x" (each newline replaced by "x\n", so too many items), and "Anna", which
    // loads.
    const QList<QByteArray> files{QByteArray("\xA9\xE1rka\n"),
                                  QByteArray(""),
                                  QByteArray(70, 'x'),
                                  QByteArray(1024 * 1024 + 1, 'a'),
                                  QByteArray(3000, '\n').replace('\n', "x\n"),
                                  QByteArray("Anna")};
    for (const QByteArray& bytes : files) {
        load(longName, bytes);
        QVERIFY2(fits(), qPrintable(notice->text()));
    }
    // load always writes a file, so the cannot-be-read notice is brought about separately with a
    // path to nothing.
    loadPath(m_dir.filePath(QStringLiteral("missing")));
    QVERIFY2(fits(), qPrintable(notice->text()));

    QCheckBox* own = c().ownListBox;
    const QFontMetrics metrics(own->font());
    // room is the box width less the indicator and the gap after it, which is the space left for
    // the caption. The caption must fit there, yet its accessible name must still hold the whole
    // file name.
    const int room = own->width() - own->style()->pixelMetric(QStyle::PM_IndicatorWidth) -
                     own->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing);
    QVERIFY2(metrics.horizontalAdvance(own->text()) <= room, qPrintable(own->text()));
    QVERIFY(own->accessibleName().contains(longName));
}

void DictationListsTest::closingTheFileDialogChangesNothing()
{
    load(QStringLiteral("first.txt"), "Bob\n");
    const engine::DictationLists before = chosen();
    // An empty path acts as a closed dialog: nothing is loaded, and the notice of the last
    // successful load stays.
    loadPath(QString());
    QVERIFY(chosen() == before);
    QCOMPARE(c().listNotice->text(), QStringLiteral("Items loaded from first.txt: 1."));
}

void DictationListsTest::ownListCanBeLeftOutAndLoadedAgain()
{
    load(QStringLiteral("class 4.txt"), "Anna\nBob\n");
    QCOMPARE(chosen().ownName, std::string("class 4.txt"));
    c().ownListBox->click();
    QCOMPARE(chosen().leftOut, std::vector<std::string>{"own"});
    QCOMPARE(chosen().ownItems, (std::vector<std::string>{"Anna", "Bob"}));
    // The list loaded again is ticked again.
    load(QStringLiteral("class 4.txt"), "Anna\nBob\nCyril\n");
    QVERIFY(chosen().leftOut.empty());
    QVERIFY(c().ownListBox->isChecked());
    QCOMPARE(chosen().ownItems.size(), std::size_t(3));
}

// Lists kept with a learner come back as they were chosen; a key this
// program does not know is passed over.
void DictationListsTest::listsKeptWithALearnerAreShown()
{
    engine::Settings settings;
    settings.language = Language::English;
    // The fields are leftOut, ownItems and ownName, in that order. "maps" is not a list this
    // program knows, so it is expected to disappear from leftOut.
    settings.dictation = {{"phones", "own", "maps"}, {"Ľubo", "Anna"}, "kept.txt"};
    RecorderPlayer player;
    ScriptedRandom random({0.5});
    // The window is built directly and never shown; the test reads only the state it takes from
    // the settings.
    MainWindow window(settings, player, random, random);
    const OptionsControls& options = window.optionsWindow().controls();
    for (std::size_t i = 0; i < options.listBoxes.size(); ++i)
        QCOMPARE(options.listBoxes[i]->isChecked(), i != 2);
    QVERIFY(!options.ownListBox->isHidden());
    QVERIFY(!options.ownListBox->isChecked());
    QCOMPARE(options.ownListBox->text(), QStringLiteral("Own list: kept.txt (2)"));
    const std::vector<std::string> leftOut{"phones", "own"};
    QCOMPARE(window.settings().dictation.leftOut, leftOut);
    QCOMPARE(window.settings().dictation.ownItems, settings.dictation.ownItems);
}

void DictationListsTest::practisingLineNamesTheLists_data()
{
    QTest::addColumn<QStringList>("untick"); // list boxes by index, or "own"
    QTest::addColumn<bool>("ownList");       // own.txt loaded first
    QTest::addColumn<bool>("letters");       // the own selection "kq" in use
    QTest::addColumn<QString>("line");       // empty: hidden

    // The line is hidden while all five built-in lists are ticked and no own list is in use; an
    // own list that is left out counts as not in use.
    QTest::newRow("built-in lists, all") << QStringList() << false << false << QString();
    QTest::newRow("own list left out") << QStringList{"own"} << true << false << QString();
    QTest::newRow("one left out")
        << QStringList{"1"} << false << false
        << "Practising: names, phone numbers, postcodes, codes in Dictation";
    QTest::newRow("own list too")
        << QStringList() << true << false
        << "Practising: names, e-mail addresses, phone numbers, postcodes, codes, own.txt in "
           "Dictation";
    QTest::newRow("own list alone") << QStringList{"0", "1", "2", "3", "4"} << true << false
                                    << "Practising: own.txt in Dictation";
    QTest::newRow("none") << QStringList{"0", "1", "2", "3", "4"} << false << false
                          << "Practising: no list in Dictation";
    // Own letters come first, in capitals and separated by spaces, then "; " and the lists;
    // unticking 0, 1, 3 and 4 leaves only phone numbers.
    QTest::newRow("with own letters") << QStringList{"0", "1", "3", "4"} << false << true
                                      << "Practising: K Q; phone numbers in Dictation";
}

void DictationListsTest::practisingLineNamesTheLists()
{
    QFETCH(QStringList, untick);
    QFETCH(bool, ownList);
    QFETCH(bool, letters);
    QFETCH(QString, line);
    // The own list is loaded before the unticking loop, because the "own" entry clicks a box that
    // exists only after a load.
    if (ownList)
        load(QStringLiteral("own.txt"), "Anna\n");
    if (letters) {
        c().practiseSelectedBox->click();
        c().ownLettersBox->setText(QStringLiteral("kq"));
    }
    for (const QString& list : untick)
        (list == "own" ? c().ownListBox : c().listBoxes[list.toUInt()])->click();
    QLabel* shown = c().practisingLine;
    QCOMPARE(shown->isVisible(), !line.isEmpty());
    if (!line.isEmpty())
        QCOMPARE(shown->accessibleName(), line);
}

// The test class is declared in this .cpp with Q_OBJECT, so its moc output is included after
// QTEST_MAIN.
QTEST_MAIN(DictationListsTest)
#include "tst_dictationlists.moc"
