#include "sound/RecordingPath.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <map>
#include <memory>

namespace
{

void touch(const QString& file)
{
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// Sets the times of every folder under root, root too, to an hour ago: a
// folder that old is one whose listing the look-up keeps.
void ageFolders(const QString& root)
{
    const timespec anHourAgo{time(nullptr) - 3600, 0};
    const timespec times[2] = {anHourAgo, anHourAgo};
    QStringList folders{root};
    QDirIterator it(root, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        folders << it.next();
    for (const QString& folder : folders)
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0), 0);
}

// Makes the entries of a tree: "x/" a folder, anything else an empty file.
void makeTree(const QDir& root, const QStringList& entries)
{
    for (const QString& entry : entries) {
        if (entry.endsWith(u'/'))
            QVERIFY(root.mkpath(entry));
        else
            touch(root.filePath(entry));
    }
}

// Makes "name@target" a symbolic link to target, both relative to root, in
// place of whatever link stood there.
void makeLink(const QDir& root, const QString& entry)
{
    const QString link = root.filePath(entry.section(u'@', 0, 0));
    QFile::remove(link);
    QVERIFY(QFile::link(root.filePath(entry.section(u'@', 1)), link));
}

// The four folders a recording may come from, in the order they are tried.
// The rules of names must hold in each of them.
enum class Place { WorkVoice, WorkSingle, InstalledVoice, InstalledSingle };

} // namespace

Q_DECLARE_METATYPE(Place)
Q_DECLARE_METATYPE(Voice)

class RecordingPathTest : public QObject
{
    Q_OBJECT

private:
    // One tree for each place, holding recordings in that place only:
    //   here/        the working directory, with Files/ and Files/female/
    //   bare/        a working directory without a folder Files
    //   share/Files/ the installed folder, with female/
    struct Tree {
        QTemporaryDir root;
        QString path(const QString& relative) const { return root.filePath(relative); }
    };
    std::map<Place, std::unique_ptr<Tree>> m_trees;

    static QString folderOf(Place place)
    {
        switch (place) {
        case Place::WorkVoice:
            return QStringLiteral("here/Files/female");
        case Place::WorkSingle:
            return QStringLiteral("here/Files");
        case Place::InstalledVoice:
            return QStringLiteral("share/Files/female");
        case Place::InstalledSingle:
            return QStringLiteral("share/Files");
        }
        return {};
    }
    RecordingFolders folders(Place place) const
    {
        const Tree& tree = *m_trees.at(place);
        if (place == Place::WorkVoice || place == Place::WorkSingle)
            return {QDir(tree.path(QStringLiteral("here"))), QString()};
        return {QDir(tree.path(QStringLiteral("bare"))), tree.path(QStringLiteral("share/Files"))};
    }
    // A file of the place's own folder, or beside it with "../".
    QString inPlace(Place place, const QString& name) const
    {
        return QDir::cleanPath(m_trees.at(place)->path(folderOf(place) + u'/' + name));
    }
    template <typename AddRow> static void inEachPlace(AddRow addRow)
    {
        addRow(Place::WorkVoice, "Files/female here: ");
        addRow(Place::WorkSingle, "Files here: ");
        addRow(Place::InstalledVoice, "installed female: ");
        addRow(Place::InstalledSingle, "installed: ");
    }

private slots:
    void initTestCase()
    {
        for (const Place place :
             {Place::WorkVoice, Place::WorkSingle, Place::InstalledVoice, Place::InstalledSingle}) {
            auto tree = std::make_unique<Tree>();
            QVERIFY(tree->root.isValid());
            QVERIFY(QDir(tree->root.path()).mkpath(QStringLiteral("bare")));
            QVERIFY(QDir(tree->root.path()).mkpath(folderOf(place) + QStringLiteral("/sub")));
            m_trees.emplace(place, std::move(tree));
            for (const char* name : {"A.wav", "7.wav", "b.wav", "B.wav", "É.wav", "Σ.wav", "Q.WAV",
                                     "double.wav", "Dot.wav", "sub/x.wav", "../outside.wav"})
                touch(inPlace(place, QString::fromUtf8(name)));
            QVERIFY(QDir().mkpath(inPlace(place, QStringLiteral("D.wav")))); // a folder, no file
        }
    }

    void findsNameWhateverItsCase_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // file in the place's folder, empty for none

        inEachPlace([](Place place, const char* where) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", where, name) << place;
            };
            row("exact") << "A"
                         << "A.wav";
            row("lower-case letter") << "a"
                                     << "A.wav";
            row("upper-case extension") << "q"
                                        << "Q.WAV";
            row("digit") << "7"
                         << "7.wav";
            row("exact case wins") << "b"
                                   << "b.wav";
            row("exact case wins, upper") << "B"
                                          << "B.wav";
            row("accented letter") << "é"
                                   << "É.wav";
            row("final sigma folds to sigma") << "ς"
                                              << "Σ.wav";
            // The words said between the letters of an item spelled for real.
            row("a word") << "double"
                          << "double.wav";
            row("a word whatever its case") << "DOT"
                                            << "Dot.wav";
            row("a word is not its first letter") << "at"
                                                  << "";
            row("a letter is not a word") << "d"
                                          << "";
            row("no recording for filler") << "_"
                                           << "";
            row("a folder is no recording") << "D"
                                            << "";
            row("star is no wildcard") << "*"
                                       << "";
            row("question mark is no wildcard") << "?"
                                                << "";
            row("voice folder is no recording") << "female"
                                                << "";
            row("empty name") << ""
                              << "";
        });
    }
    void findsNameWhateverItsCase()
    {
        QFETCH(Place, place);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        const QString found = resolveRecording({name, Voice::Female}, folders(place));
        if (expected.isEmpty())
            QCOMPARE(found, QString());
        else
            QCOMPARE(QFileInfo(found).absoluteFilePath(), inPlace(place, expected));
    }

    // Every row names a file that exists, reached from the place's folder, so
    // only the rule keeps it out.
    void neverLeavesTheFolder_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("name");

        inEachPlace([this](Place place, const char* where) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", where, name) << place;
            };
            const QString outside = inPlace(place, QStringLiteral("../outside.wav"));
            QVERIFY(QFileInfo(outside).isFile());
            row("parent by backslash") << "..\\outside";
            row("parent by slash") << "../outside";
            row("subfolder by slash") << "sub/x";
            row("subfolder by backslash") << "sub\\x";
            row("dot dot alone") << "..";
            row("absolute") << outside.chopped(4); // without ".wav"
            row("NUL cuts the name") << QStringLiteral("A.wav") + QChar(0) + QStringLiteral("x");
            row("NUL inside") << QStringLiteral("A") + QChar(0);
            row("newline") << "A\n";
            row("C1 control") << QStringLiteral("A") + QChar(0x85);
        });
    }
    void neverLeavesTheFolder()
    {
        QFETCH(Place, place);
        QFETCH(QString, name);
        QCOMPARE(resolveRecording({name, Voice::Female}, folders(place)), QString());
    }

    // Each letter is looked up on its own: the voice's folder here, Files
    // here, then the same two installed. A folder Files here that lacks the
    // letter, or holds the other voice only, does not hide the installed one.
    void looksUpLetterByLetter_data()
    {
        // What the tree holds, relative to it: "here/..." is the working
        // directory, "share/Files/..." the installed folder. A name ending in
        // "/" is a folder.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<Voice>("voice");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected"); // relative to the tree, "" for none

        const QStringList everywhere{"here/Files/female/A.wav", "here/Files/male/A.wav",
                                     "here/Files/A.wav",        "share/Files/female/A.wav",
                                     "share/Files/male/A.wav",  "share/Files/A.wav"};
        QTest::newRow("voice file here") << everywhere << Voice::Female << "A"
                                         << "here/Files/female/A.wav";
        QTest::newRow("male voice file here") << everywhere << Voice::Male << "a"
                                              << "here/Files/male/A.wav";
        QTest::newRow("only Files/X.wav here")
            << QStringList{"here/Files/A.wav", "share/Files/female/A.wav"} << Voice::Female << "A"
            << "here/Files/A.wav";
        QTest::newRow("other voice here: the single file here")
            << QStringList{"here/Files/female/A.wav", "here/Files/A.wav", "share/Files/male/A.wav"}
            << Voice::Male << "A"
            << "here/Files/A.wav";
        QTest::newRow("only installed voice file")
            << QStringList{"share/Files/female/A.wav", "share/Files/A.wav"} << Voice::Female << "A"
            << "share/Files/female/A.wav";
        QTest::newRow("only installed single")
            << QStringList{"share/Files/male/A.wav", "share/Files/A.wav"} << Voice::Female << "A"
            << "share/Files/A.wav";
        QTest::newRow("nothing") << QStringList{"here/Files/", "share/Files/"} << Voice::Female
                                 << "A"
                                 << "";
        QTest::newRow("the other voice only: nothing")
            << QStringList{"here/Files/male/A.wav", "share/Files/male/A.wav"} << Voice::Female
            << "A"
            << "";
        QTest::newRow("unrelated Files here without the letter")
            << QStringList{"here/Files/notes.txt", "here/Files/female/B.wav",
                           "share/Files/female/A.wav"}
            << Voice::Female << "A"
            << "share/Files/female/A.wav";
        QTest::newRow("empty Files here")
            << QStringList{"here/Files/", "share/Files/A.wav"} << Voice::Male << "A"
            << "share/Files/A.wav";
        QTest::newRow("Files here is a plain file")
            << QStringList{"here/Files", "share/Files/female/Z.wav"} << Voice::Female << "z"
            << "share/Files/female/Z.wav";
        QTest::newRow("voice folder written Male")
            << QStringList{"here/Files/Male/A.wav", "here/Files/A.wav"} << Voice::Male << "A"
            << "here/Files/Male/A.wav";
        QTest::newRow("voice folder written FEMALE, installed")
            << QStringList{"share/Files/FEMALE/a.wav", "share/Files/A.wav"} << Voice::Female << "A"
            << "share/Files/FEMALE/a.wav";
        QTest::newRow("voice folder is a plain file")
            << QStringList{"here/Files/female", "here/Files/A.wav"} << Voice::Female << "A"
            << "here/Files/A.wav";
        QTest::newRow("letter in the voice folder is a folder")
            << QStringList{"here/Files/female/A.wav/", "here/Files/A.wav"} << Voice::Female << "A"
            << "here/Files/A.wav";
        QTest::newRow("installed folder is gone")
            << QStringList{"here/Files/B.wav"} << Voice::Female << "A"
            << "";
    }
    void looksUpLetterByLetter()
    {
        QFETCH(QStringList, tree);
        QFETCH(Voice, voice);
        QFETCH(QString, name);
        QFETCH(QString, expected);

        QTemporaryDir root;
        const QDir rootDir(root.path());
        QVERIFY(rootDir.mkpath(QStringLiteral("here")));
        for (const QString& entry : tree) {
            if (entry.endsWith(u'/'))
                QVERIFY(rootDir.mkpath(entry));
            else
                touch(rootDir.filePath(entry));
        }

        const QString found =
            resolveRecording({name, voice}, {QDir(rootDir.filePath(QStringLiteral("here"))),
                                             rootDir.filePath(QStringLiteral("share/Files"))});
        if (expected.isEmpty())
            QCOMPARE(found, QString());
        else
            QCOMPARE(QFileInfo(found).absoluteFilePath(),
                     QFileInfo(rootDir.filePath(expected)).absoluteFilePath());
    }

    // A folder changed between two plays is seen at the second, whatever the
    // change, even one that leaves its modification time as it was: a
    // teacher may change or replace the recordings while the program runs.
    void seesAFolderChangedBetweenPlays_data()
    {
        // The tree under the working directory before and what changes:
        // "+x" adds a file, "+x/" a folder, "-x" removes a file, "x>y"
        // renames. Every folder is an hour old at the first look-up; with
        // sameTimes the change sets the times back, so only the folder's
        // change time tells.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("change");
        QTest::addColumn<bool>("sameTimes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before"); // relative to the working directory, "" for none
        QTest::addColumn<QString>("after");

        for (const bool same : {false, true}) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", name, same ? ", same times" : "");
            };
            row("recording added in other case")
                << QStringList{"Files/female/B.wav"} << QStringList{"+Files/female/A.wav"} << same
                << "a"
                << ""
                << "Files/female/A.wav";
            row("recording removed") << QStringList{"Files/female/A.wav", "Files/A.wav"}
                                     << QStringList{"-Files/female/A.wav"} << same << "a"
                                     << "Files/female/A.wav"
                                     << "Files/A.wav";
            row("recording renamed to other case")
                << QStringList{"Files/female/A.wav", "Files/female/B.wav"}
                << QStringList{"Files/female/A.wav>Files/female/a.WAV"} << same << "a"
                << "Files/female/A.wav"
                << "Files/female/a.WAV";
            row("Files replaced by another folder")
                << QStringList{"Files/female/A.wav", "New/female/B.wav", "New/female/a.wav"}
                << QStringList{"Files>Old", "New>Files"} << same << "b"
                << ""
                << "Files/female/B.wav";
            row("voice folder added in other case")
                << QStringList{"Files/A.wav", "Files/B.wav"}
                << QStringList{"+Files/FEMALE/", "+Files/FEMALE/a.wav"} << same << "A"
                << "Files/A.wav"
                << "Files/FEMALE/a.wav";
        }
    }
    void seesAFolderChangedBetweenPlays()
    {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, change);
        QFETCH(bool, sameTimes);
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QString, after);

        QTemporaryDir here;
        QDir work(here.path());
        makeTree(work, tree);
        ageFolders(here.path());
        const RecordingFolders folders{work};
        const auto lookUp = [&] {
            const QString found = resolveRecording({name, Voice::Female}, folders);
            return found.isEmpty() ? QString() : work.relativeFilePath(found);
        };
        QCOMPARE(lookUp(), before);
        QCOMPARE(lookUp(), before); // now from what was kept

        for (const QString& step : change) {
            if (step.startsWith(u'+'))
                makeTree(work, {step.mid(1)});
            else if (step.startsWith(u'-'))
                QVERIFY(QFile::remove(work.filePath(step.mid(1))));
            else
                QVERIFY(work.rename(step.section(u'>', 0, 0), step.section(u'>', 1)));
        }
        if (sameTimes)
            ageFolders(here.path());
        QCOMPARE(lookUp(), after);
    }

    // The kernel stamps a folder's changes with a clock that moves in steps
    // of milliseconds (seconds on some file systems): a change right after
    // the listing, as when a teacher copies recordings in, may leave every
    // time of the folder as it was. Such a listing is not kept.
    void seesAFolderChangedJustAfterItsListing()
    {
        QTemporaryDir here;
        const QDir work(here.path());
        makeTree(work, {"Files/female/B.wav"});
        const RecordingFolders folders{work};
        QCOMPARE(resolveRecording({QStringLiteral("a"), Voice::Female}, folders), QString());
        touch(work.filePath(QStringLiteral("Files/female/A.wav")));
        QCOMPARE(
            work.relativeFilePath(resolveRecording({QStringLiteral("a"), Voice::Female}, folders)),
            QStringLiteral("Files/female/A.wav"));
    }

    // A folder Files, or a voice's folder, that is a symbolic link to the
    // recordings: a name in another case is found through the folder's
    // listing, kept while the link points where it did, and listed anew when
    // it points elsewhere.
    void followsALinkedFolder_data()
    {
        // The tree under the working directory ("x@y": x a link to y), the
        // link pointed elsewhere after the first look-ups, and what is found
        // before and after, relative to the working directory.
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QString>("relink");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("after");

        QTest::newRow("Files a link")
            << QStringList{"recordings/A.wav", "other/a.WAV", "Files@recordings"} << "Files@other"
            << "a"
            << "Files/A.wav"
            << "Files/a.WAV";
        QTest::newRow("Files a link, the voice's folder in it")
            << QStringList{"recordings/Female/A.wav", "other/female/a.WAV", "Files@recordings"}
            << "Files@other"
            << "a"
            << "Files/Female/A.wav"
            << "Files/female/a.WAV";
        QTest::newRow("the voice's folder a link")
            << QStringList{"Files/B.wav", "voices/one/A.wav", "voices/two/B.wav",
                           "Files/female@voices/one"}
            << "Files/female@voices/two"
            << "a"
            << "Files/female/A.wav"
            << "";
    }
    void followsALinkedFolder()
    {
        QFETCH(QStringList, tree);
        QFETCH(QString, relink);
        QFETCH(QString, name);
        QFETCH(QString, before);
        QFETCH(QString, after);

        QTemporaryDir here;
        const QDir work(here.path());
        for (const QString& entry : tree) {
            if (entry.contains(u'@'))
                makeLink(work, entry);
            else
                makeTree(work, {entry});
        }
        ageFolders(here.path());
        const RecordingFolders folders{work};
        const auto lookUp = [&] {
            const QString found = resolveRecording({name, Voice::Female}, folders);
            return found.isEmpty() ? QString() : work.relativeFilePath(found);
        };
        QCOMPARE(lookUp(), before);
        QCOMPARE(lookUp(), before); // now from what was kept

        makeLink(work, relink);
        ageFolders(here.path());
        QCOMPARE(lookUp(), after);
    }

    // No installed folder at all: the working directory alone.
    void withoutInstalledFolder()
    {
        QTemporaryDir here;
        touch(here.filePath(QStringLiteral("Files/A.wav")));
        const RecordingFolders workOnly(QDir(here.path()));
        QCOMPARE(
            QFileInfo(resolveRecording({QStringLiteral("a"), Voice::Male}, workOnly)).fileName(),
            QStringLiteral("A.wav"));
        QCOMPARE(resolveRecording({QStringLiteral("B"), Voice::Male}, workOnly), QString());
    }

    // The default working directory is the one at the moment of the lookup,
    // not the one when the player was made.
    void followsTheWorkingDirectory()
    {
        const Tree& tree = *m_trees.at(Place::WorkVoice);
        const QString before = QDir::currentPath();
        const RecordingFolders standard;
        QVERIFY(QDir::setCurrent(tree.path(QStringLiteral("here"))));
        const QString inWork = resolveRecording({QStringLiteral("a"), Voice::Female}, standard);
        QVERIFY(QDir::setCurrent(tree.path(QStringLiteral("bare"))));
        const QString inBare = resolveRecording({QStringLiteral("a"), Voice::Female}, standard);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(QFileInfo(inWork).fileName(), QStringLiteral("A.wav"));
        QCOMPARE(QFileInfo(inWork).dir().dirName(), QStringLiteral("female"));
        QCOMPARE(inBare, QString());
    }
};

QTEST_APPLESS_MAIN(RecordingPathTest)
#include "tst_recordingpath.moc"
