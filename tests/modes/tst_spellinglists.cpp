// What Dictation spells: diacritics folded away for the item and the answer
// alike, a learner's list read from bytes and from a file with every way it
// can be refused, and the built-in lists read through the same loader.

#include "engine/Spelling.h"
#include "modes/SpellingLists.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using Failure = SpellingList::Failure;

// Checks what Dictation gets to spell: foldForSpelling on its own and together with
// engine::Spelling, loadSpellingList on raw bytes, loadSpellingListFile on real paths, and
// builtInSpellingList on the shipped lists. Each *_data function lists its cases as rows, and the
// test of the same name fetches one row and compares the result. For lists, the compared parts are
// the failure, the items and the line. The failure is compared through failureName, so a mismatch
// prints readable names. Registering Failure as a metatype lets it be a column of those rows.
Q_DECLARE_METATYPE(SpellingList::Failure)

namespace
{

// "n lines": n items "item 1" ... "item n", each on a line of its own.
QByteArray numberedItems(int count, const QByteArray& between = {})
{
    // Each item line is preceded by `between`. For example, count 2 with between "# x\n" gives "#
    // x\nitem 1\n# x\nitem 2\n", so the same items can be checked with comment lines among them.
    QByteArray bytes;
    for (int i = 1; i <= count; ++i)
        bytes += between + "item " + QByteArray::number(i) + '\n';
    return bytes;
}

// Gives the items the loader should return for numberedItems(count) with any `between` made of
// comments and blank lines, since those lines are skipped.
QStringList numberedItemList(int count)
{
    QStringList items;
    for (int i = 1; i <= count; ++i)
        items << QStringLiteral("item %1").arg(i);
    return items;
}

// Turns the enum into text so that QCOMPARE reports a mismatch by name, not by number; a value
// outside the listed enumerators gives "?".
const char* failureName(Failure failure)
{
    switch (failure) {
    case Failure::None:
        return "None";
    case Failure::Unreadable:
        return "Unreadable";
    case Failure::TooLarge:
        return "TooLarge";
    case Failure::NotUtf8:
        return "NotUtf8";
    case Failure::Empty:
        return "Empty";
    case Failure::TooManyItems:
        return "TooManyItems";
    case Failure::ItemTooLong:
        return "ItemTooLong";
    }
    return "?";
}

// Every refusal in these rows expects no items. The line is expected to stay 0 except for
// ItemTooLong, where it names the line that holds the long item.
void compareList(const SpellingList& list, Failure failure, const QStringList& items, int line)
{
    QCOMPARE(failureName(list.failure), failureName(failure));
    QCOMPARE(list.items, items);
    QCOMPARE(list.line, line);
}

} // namespace

class TestSpellingLists : public QObject
{
    Q_OBJECT

private slots:
    void foldingDropsDiacritics_data();
    void foldingDropsDiacritics();
    void foldedItemAndAnswerMatch();
    void listIsReadFromBytes_data();
    void listIsReadFromBytes();
    void listIsReadFromAFile_data();
    void listIsReadFromAFile();
    void builtInListsLoad_data();
    void builtInListsLoad();
    void unknownBuiltInListIsRefused();
};

void TestSpellingLists::foldingDropsDiacritics_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");

    QTest::newRow("Czech") << QStringLiteral("Šárka Dvořáková, kůň") << "Sarka Dvorakova, kun";
    QTest::newRow("Slovak") << QStringLiteral("Ľubomír Ďurčo, Ŕ ô ä ĺ") << "Lubomir Durco, R o a l";
    // Base letters followed by combining marks must fold to the same text as the precomposed
    // letters.
    QTest::newRow("written decomposed") << QStringLiteral("S\u030Ca\u0301rka") << "Sarka";
    // Some letters become two letters, so folded text can be longer than the input: ß and ẞ give
    // ss and SS, and Œ and æ give Oe and ae.
    QTest::newRow("German, French, Nordic")
        << QStringLiteral("Müller Straße ẞ, Œuvre æ, Øre") << "Muller Strasse SS, Oeuvre ae, Ore";
    // These letters have no decomposition, so each one needs its own mapping to plain letters.
    QTest::newRow("letters that do not decompose")
        << QStringLiteral("Łódź Đorđe ðÐ Þór ı") << "Lodz Dorde dD Thor i";
    QTest::newRow("plain text stays") << "jana.novak@seznam.cz +420 (1)"
                                      << "jana.novak@seznam.cz +420 (1)";
    // Cyrillic, Greek and emoji stay as they are; only the accent on the Greek vowel is dropped.
    QTest::newRow("other scripts and emoji stay")
        << QStringLiteral("Жора 😀 Ωμέγα") << QStringLiteral("Жора 😀 Ωμεγα");
    QTest::newRow("empty") << ""
                           << "";
}

void TestSpellingLists::foldingDropsDiacritics()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(foldForSpelling(text), folded);
}

// "Šárka" is spelled as "Sarka", and an answer typed with or without the
// marks is judged right.
void TestSpellingLists::foldedItemAndAnswerMatch()
{
    const engine::Spelling spelling(foldForSpelling(QStringLiteral("Šárka")).toStdString());
    QStringList said;
    for (const engine::SpokenToken& token : spelling.spoken())
        said << QString::fromStdString(token.name);
    // The item is folded before the Spelling is built, so the spoken names have no marked letters.
    QCOMPARE(said.join(QLatin1Char(' ')), QStringLiteral("S A R K A"));

    // Each answer is folded before judging, so the accented lowercase form and the unaccented
    // uppercase form both count as perfect.
    for (const QString& typed : {QStringLiteral("šárka"), QStringLiteral("SARKA")})
        QVERIFY2(spelling.judge(foldForSpelling(typed).toStdU32String()).perfect,
                 qPrintable(typed));
    QVERIFY(!spelling.judge(foldForSpelling(QStringLiteral("Šárky")).toStdU32String()).perfect);
}

void TestSpellingLists::listIsReadFromBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<SpellingList::Failure>("failure");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("line");

    const QStringList annaPetr{QStringLiteral("Anna"), QStringLiteral("Petr")};
    QTest::newRow("UTF-8") << QByteArray("Anna\nPetr\n") << Failure::None << annaPetr << 0;
    // A leading UTF-8 byte order mark is dropped and does not become part of the first item.
    QTest::newRow("UTF-8 with a byte order mark")
        << QByteArray("\xEF\xBB\xBF\xC5\xA0\xC3\xA1rka\nPetr") << Failure::None
        << QStringList{QStringLiteral("Šárka"), QStringLiteral("Petr")} << 0;
    QTest::newRow("a byte order mark before a comment")
        << QByteArray("\xEF\xBB\xBF# names\nAnna\nPetr") << Failure::None << annaPetr << 0;
    QTest::newRow("CRLF") << QByteArray("Anna\r\nPetr\r\n") << Failure::None << annaPetr << 0;
    QTest::newRow("CR alone") << QByteArray("Anna\rPetr\r") << Failure::None << annaPetr << 0;
    // A line is a comment only when '#' is its first non-blank character, so the indented comment
    // is skipped too. Lines holding only spaces or tabs are blank.
    QTest::newRow("\"#\" comments and blank lines skipped")
        << QByteArray("# names\n\nAnna\n   \n\t\n  # indented\n#Petr\nPetr\n\n") << Failure::None
        << annaPetr << 0;
    QTest::newRow("a \"#\" inside an item is kept") << QByteArray("Flat #12\n") << Failure::None
                                                    << QStringList{QStringLiteral("Flat #12")} << 0;
    QTest::newRow("spaces around an item go, those inside stay")
        << QByteArray("  SW1A 1AA \t\n") << Failure::None << QStringList{QStringLiteral("SW1A 1AA")}
        << 0;
    QTest::newRow("an item written decomposed is composed")
        << QByteArray("S\xCC\x8C"
                      "a\xCC\x81rka")
        << Failure::None << QStringList{QStringLiteral("Šárka")} << 0;
    // Lines with no letter or digit to spell are dropped quietly. They are not a failure while
    // other items remain.
    QTest::newRow("items with nothing to spell are left out")
        << QByteArray("Anna\n+++\n( )\nPetr") << Failure::None << annaPetr << 0;

    // One invalid line refuses the whole list, even though a valid item comes before it.
    QTest::newRow("Latin-2 refused")
        << QByteArray("Petr\n\xA9\xE1rka\n") << Failure::NotUtf8 << QStringList() << 0;
    QTest::newRow("Windows-1250 refused")
        << QByteArray("\x8A\xE1rka\n") << Failure::NotUtf8 << QStringList() << 0;
    // A multibyte sequence cut short at the end of the input is invalid UTF-8 too.
    QTest::newRow("UTF-8 cut inside a character")
        << QByteArray("Anna\n\xC5") << Failure::NotUtf8 << QStringList() << 0;

    // Empty covers every input that leaves no item: no bytes, only a byte order mark, only
    // comments or blanks, or only lines with nothing to spell.
    QTest::newRow("empty") << QByteArray() << Failure::Empty << QStringList() << 0;
    QTest::newRow("only a byte order mark")
        << QByteArray("\xEF\xBB\xBF") << Failure::Empty << QStringList() << 0;
    QTest::newRow("only comments and blank lines")
        << QByteArray("# a list\n\n   \r\n# to come\n") << Failure::Empty << QStringList() << 0;
    QTest::newRow("nothing to spell")
        << QByteArray("+++\n( )\n") << Failure::Empty << QStringList() << 0;

    // 1,000 items is accepted, and comment and blank lines do not count toward that limit.
    QTest::newRow("1,000 items") << numberedItems(1000) << Failure::None << numberedItemList(1000)
                                 << 0;
    QTest::newRow("1,000 items among comments and blank lines")
        << numberedItems(1000, "# the next\n\n") << Failure::None << numberedItemList(1000) << 0;
    QTest::newRow("1,001 lines") << numberedItems(1001) << Failure::TooManyItems << QStringList()
                                 << 0;
    // The limit counts content lines before the nothing-to-spell filter, so 1,001 lines are
    // refused even though only 1,000 would survive.
    QTest::newRow("1,001 lines, one with nothing to spell")
        << numberedItems(1000) + "+++\n"
        << Failure::TooManyItems << QStringList() << 0;

    // kLongestItem characters is still accepted; one more character is refused.
    const QByteArray sixty(SpellingList::kLongestItem, 'a');
    QTest::newRow("an item of 60 characters")
        << sixty << Failure::None << QStringList{QString::fromLatin1(sixty)} << 0;
    QTest::newRow("an item of 61 characters, on line 3")
        << "# long\nAnna\n" + sixty + "b\nPetr" << Failure::ItemTooLong << QStringList() << 3;
    QTest::newRow("an item that folds to 62 characters")
        << QByteArray("Anna\n") + QString(31, u'ß').toUtf8() << Failure::ItemTooLong
        << QStringList() << 2;
    // One byte over kLargestFile is refused by size alone.
    QTest::newRow("larger than any list") << QByteArray(SpellingList::kLargestFile + 1, 'a')
                                          << Failure::TooLarge << QStringList() << 0;
}

void TestSpellingLists::listIsReadFromBytes()
{
    QFETCH(QByteArray, bytes);
    QFETCH(SpellingList::Failure, failure);
    QFETCH(QStringList, items);
    QFETCH(int, line);
    compareList(loadSpellingList(bytes), failure, items, line);
}

void TestSpellingLists::listIsReadFromAFile_data()
{
    // Each name is resolved inside a fresh scratch folder, so the missing file never exists there.
    QTest::addColumn<QString>("name"); // in a scratch folder; empty: /dev/zero
    QTest::addColumn<SpellingList::Failure>("failure");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("a text file") << "list.txt" << Failure::None
                                 << QStringList{QStringLiteral("Anna"), QStringLiteral("Petr")};
    QTest::newRow("a Latin-2 file") << "latin2.txt" << Failure::NotUtf8 << QStringList();
    QTest::newRow("a file larger than any list")
        << "large.txt" << Failure::TooLarge << QStringList();
    QTest::newRow("missing") << "missing.txt" << Failure::Unreadable << QStringList();
    QTest::newRow("a folder") << "folder" << Failure::Unreadable << QStringList();
    QTest::newRow("a FIFO, never waited on") << "fifo" << Failure::Unreadable << QStringList();
    QTest::newRow("a device that never ends") << "" << Failure::Unreadable << QStringList();
}

void TestSpellingLists::listIsReadFromAFile()
{
    QFETCH(QString, name);
    QFETCH(SpellingList::Failure, failure);
    QFETCH(QStringList, items);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Returns false if the file cannot be opened or if fewer bytes are written than given.
    const auto write = [&dir](const char* file, const QByteArray& bytes) {
        QFile out(dir.filePath(QLatin1String(file)));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    };
    QVERIFY(write("list.txt", "# two\nAnna\r\nPetr\r\n"));
    QVERIFY(write("latin2.txt", "\xA9\xE1rka\n"));
    // This file is only newlines, so reading it would give Empty; expecting TooLarge shows that
    // the size is checked before the content.
    QVERIFY(write("large.txt", QByteArray(SpellingList::kLargestFile + 100, '\n')));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // A POSIX FIFO with no writer; the row expects Unreadable to come back rather than a read that
    // waits.
    QCOMPARE(::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("fifo"))).constData(), 0600),
             0);

    // /dev/zero has no end; this row expects Unreadable.
    const QString path = name.isEmpty() ? QStringLiteral("/dev/zero") : dir.filePath(name);
    const SpellingList list = loadSpellingListFile(path);
    QCOMPARE(failureName(list.failure), failureName(failure));
    QCOMPARE(list.items, items);
}

void TestSpellingLists::builtInListsLoad_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("form"); // every item has it

    const QStringList keys{QStringLiteral("names"), QStringLiteral("emails"),
                           QStringLiteral("phones"), QStringLiteral("postcodes"),
                           QStringLiteral("codes")};
    // Each built-in key must be one of the five below, and the counts must match, so no key is
    // missing and none is extra.
    for (const char* key : kBuiltInListKeys)
        QVERIFY2(keys.contains(QLatin1String(key)), key);
    QCOMPARE(qsizetype(kBuiltInListKeys.size()), keys.size());

    // Each pattern describes the form that every item of that list must have.
    QTest::newRow("names") << keys[0] << "^[A-Z][a-z]*([ '-][A-Z][A-Za-z]*)*$";
    QTest::newRow("emails") << keys[1] << "^[a-z0-9._-]+@[a-z0-9-]+(\\.[a-z0-9-]+)+$";
    QTest::newRow("phones") << keys[2] << "^(\\+[0-9]+ )?[0-9]+( [0-9]+)+$";
    QTest::newRow("postcodes") << keys[3]
                               << "^([0-9]{3} [0-9]{2}|[A-Z]{1,2}[0-9][A-Z0-9]? [0-9][A-Z]{2})$";
    QTest::newRow("codes") << keys[4] << "^[A-Z0-9]+([ -][A-Z0-9]+)?$";
}

// Each built-in list loads as a learner's file would, every line of it an
// item that spells to something, with no diacritics to fold and no item
// twice.
void TestSpellingLists::builtInListsLoad()
{
    QFETCH(QString, key);
    QFETCH(QString, form);

    const SpellingList list = builtInSpellingList(key);
    QCOMPARE(failureName(list.failure), failureName(Failure::None));
    QVERIFY2(list.items.size() >= 40, qPrintable(QString::number(list.items.size())));

    QFile file(QStringLiteral(":/lists/%1.txt").arg(key));
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    int lines = 0;
    // Counts the content lines in the resource directly. Equal counts mean the loader dropped no
    // line of a built-in list as having nothing to spell.
    for (const QByteArray& line : file.readAll().split('\n'))
        lines += line.trimmed().isEmpty() || line.startsWith('#') ? 0 : 1;
    QCOMPARE(list.items.size(), lines);

    const QRegularExpression pattern(form);
    QVERIFY(pattern.isValid());
    for (const QString& item : list.items) {
        QVERIFY2(pattern.match(item).hasMatch(), qPrintable(item));
        // If folding leaves an item unchanged, the item carries no diacritics.
        QCOMPARE(foldForSpelling(item), item);
        QVERIFY2(!engine::Spelling(item.toStdString()).isEmpty(), qPrintable(item));
    }
    // A set as large as the list means no item appears twice.
    QCOMPARE(QSet<QString>(list.items.begin(), list.items.end()).size(), list.items.size());
}

void TestSpellingLists::unknownBuiltInListIsRefused()
{
    for (const QString& key : {QString(), QStringLiteral("name"), QStringLiteral("../codes")})
        compareList(builtInSpellingList(key), Failure::Unreadable, {}, 0);
}

// The application-less main is used because none of these tests needs an application object.
QTEST_APPLESS_MAIN(TestSpellingLists)
#include "tst_spellinglists.moc"
