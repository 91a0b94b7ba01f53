#include "sound/RecordingPath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{

void Touch(const QString& file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

// The same recordings, reached either way: as Files under the working
// directory, or as the installed folder from a working directory that has
// none. Every rule must hold in both places.
enum class Place { WorkDir, Installed };

} // namespace

Q_DECLARE_METATYPE(Place)

class RecordingPathTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work_;
    QTemporaryDir bare_; // a working directory without a folder Files
    QDir workDir() const { return QDir(work_.path()); }

    RecordingFolders folders(Place place) const
    {
        if (place == Place::WorkDir)
            return {workDir(), QString()};
        return {QDir(bare_.path()), work_.filePath(QStringLiteral("Files"))};
    }
    template <typename AddRow> static void inBothPlaces(AddRow addRow)
    {
        addRow(Place::WorkDir, "working directory: ");
        addRow(Place::Installed, "installed: ");
    }
    QString inFiles(const QString& name) const
    {
        return work_.filePath(QStringLiteral("Files/") + name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid() && bare_.isValid());
        QVERIFY(QDir(work_.path()).mkpath(QStringLiteral("Files/sub")));
        for (const char* name : {"A.wav", "7.wav", "b.wav", "B.wav", "É.wav", "Σ.wav", "sub/x.wav"})
            Touch(inFiles(QString::fromUtf8(name)));
        QVERIFY(QDir(work_.path()).mkpath(QStringLiteral("Files/D.wav"))); // a folder, not a file
        Touch(work_.filePath(QStringLiteral("outside.wav")));
    }

    void findsNameWhateverItsCase_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // name in Files, empty for none

        inBothPlaces([](Place place, const char* where) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", where, name) << place;
            };
            row("exact") << "Files\\A.wav"
                         << "A.wav";
            row("lower-case letter") << "Files\\a.wav"
                                     << "A.wav";
            row("upper-case extension") << "Files\\A.WAV"
                                        << "A.wav";
            row("digit") << "Files\\7.wav"
                         << "7.wav";
            row("exact case wins") << "Files\\b.wav"
                                   << "b.wav";
            row("exact case wins, upper") << "Files\\B.wav"
                                          << "B.wav";
            row("accented letter") << "Files\\é.wav"
                                   << "É.wav";
            row("final sigma folds to sigma") << "Files\\ς.wav"
                                              << "Σ.wav";
            row("folder in other case") << "files\\a.wav"
                                        << "A.wav";
            row("no recording for filler") << "Files\\_.wav"
                                           << "";
            row("a folder is no recording") << "Files\\D.wav"
                                            << "";
            row("star is no wildcard") << "Files\\*.wav"
                                       << "";
            row("question mark is no wildcard") << "Files\\?.wav"
                                                << "";
            row("empty name") << "Files\\"
                              << "";
            row("empty path") << ""
                              << "";
        });
    }
    void findsNameWhateverItsCase()
    {
        QFETCH(Place, place);
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString found = ResolveRecording(path, folders(place));
        if (expected.isEmpty())
            QCOMPARE(found, QString());
        else
            QCOMPARE(QFileInfo(found).absoluteFilePath(),
                     QFileInfo(inFiles(expected)).absoluteFilePath());
    }

    // Every row names a file that exists, so only the rule keeps it out.
    void neverLeavesFiles_data()
    {
        QTest::addColumn<Place>("place");
        QTest::addColumn<QString>("path");

        inBothPlaces([this](Place place, const char* where) {
            const auto row = [&](const char* name) -> QTestData& {
                return QTest::addRow("%s%s", where, name) << place;
            };
            row("parent by backslash") << "Files\\..\\outside.wav";
            row("parent by slash") << "Files\\../outside.wav";
            row("subfolder by slash") << "Files\\sub/x.wav";
            row("subfolder by backslash") << "Files\\sub\\x.wav";
            row("dot dot alone") << "Files\\..";
            row("absolute") << QString(work_.filePath(QStringLiteral("outside.wav")));
            row("absolute after prefix")
                << "Files\\" + work_.filePath(QStringLiteral("outside.wav"));
            row("no Files prefix") << "outside.wav";
            row("slash after Files") << "Files/A.wav";
            row("NUL cuts the name")
                << QStringLiteral("Files\\A.wav") + QChar(0) + QStringLiteral("x");
            row("NUL inside") << QStringLiteral("Files\\A") + QChar(0) + QStringLiteral(".wav");
            row("newline") << "Files\\A\n.wav";
            row("C1 control") << QStringLiteral("Files\\A") + QChar(0x85) + QStringLiteral(".wav");
        });
    }
    void neverLeavesFiles()
    {
        QFETCH(Place, place);
        QFETCH(QString, path);
        QCOMPARE(ResolveRecording(path, folders(place)), QString());
    }

    // The installed recordings stand in only where the working directory has
    // no folder Files at all: a folder there, even one without the letter,
    // is the learner's own and wins.
    void installedFolderOnlyWithoutFilesHere_data()
    {
        QTest::addColumn<QString>("here");      // what the working directory holds
        // The names in the installed folder; "" for no installed folder, "-"
        // for one that is named but does not exist.
        QTest::addColumn<QString>("installed");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // "here", "installed" or "" for none

        QTest::newRow("Files here: its own letter") << "Files/A.wav"
                                                    << "Z.wav A.wav"
                                                    << "Files\\A.wav"
                                                    << "here";
        QTest::newRow("Files here without the letter") << "Files/A.wav"
                                                       << "Z.wav A.wav"
                                                       << "Files\\Z.wav"
                                                       << "";
        QTest::newRow("empty Files here") << "Files/"
                                          << "Z.wav"
                                          << "Files\\Z.wav"
                                          << "";
        QTest::newRow("no Files here") << ""
                                       << "Z.wav"
                                       << "Files\\z.wav"
                                       << "installed";
        QTest::newRow("Files here is a plain file") << "Files"
                                                    << "Z.wav"
                                                    << "Files\\Z.wav"
                                                    << "installed";
        QTest::newRow("no Files anywhere") << ""
                                           << ""
                                           << "Files\\A.wav"
                                           << "";
        QTest::newRow("installed folder is gone") << ""
                                                  << "-"
                                                  << "Files\\A.wav"
                                                  << "";
    }
    void installedFolderOnlyWithoutFilesHere()
    {
        QFETCH(QString, here);
        QFETCH(QString, installed);
        QFETCH(QString, path);
        QFETCH(QString, expected);

        QTemporaryDir root;
        const QDir rootDir(root.path());
        QVERIFY(rootDir.mkpath(QStringLiteral("here")));
        const QDir hereDir(rootDir.filePath(QStringLiteral("here")));
        if (here.endsWith(u'/'))
            QVERIFY(hereDir.mkpath(here));
        else if (!here.isEmpty()) {
            QVERIFY(hereDir.mkpath(QFileInfo(here).path()));
            Touch(hereDir.filePath(here));
        }

        const QString installedFolder =
            installed.isEmpty() ? QString() : rootDir.filePath(QStringLiteral("share/Files"));
        if (!installed.isEmpty() && installed != u'-') {
            QVERIFY(rootDir.mkpath(installedFolder));
            for (const QString& name : installed.split(u' '))
                Touch(QDir(installedFolder).filePath(name));
        }

        const QString found = ResolveRecording(path, {hereDir, installedFolder});
        if (expected.isEmpty()) {
            QCOMPARE(found, QString());
            return;
        }
        const QString folder = expected == QStringLiteral("here")
                                   ? hereDir.filePath(QStringLiteral("Files"))
                                   : installedFolder;
        QCOMPARE(QFileInfo(found).dir().absolutePath(), QDir(folder).absolutePath());
        QCOMPARE(QFileInfo(found).fileName().toUpper(), path.mid(6).toUpper());
    }

    // The default working directory is the one at the moment of the lookup,
    // not the one when the player was made.
    void followsTheWorkingDirectory()
    {
        const QString before = QDir::currentPath();
        const RecordingFolders standard;
        QVERIFY(QDir::setCurrent(work_.path()));
        const QString inWork = ResolveRecording(QStringLiteral("Files\\a.wav"), standard);
        QVERIFY(QDir::setCurrent(bare_.path()));
        const QString inBare = ResolveRecording(QStringLiteral("Files\\a.wav"), standard);
        QVERIFY(QDir::setCurrent(before));
        QCOMPARE(QFileInfo(inWork).fileName(), QStringLiteral("A.wav"));
        QCOMPARE(inBare, QString());
    }
};

QTEST_APPLESS_MAIN(RecordingPathTest)
#include "tst_recordingpath.moc"
