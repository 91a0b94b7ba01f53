/*
 * Tests ResolveRecording, which turns a path of the form "Files\name" into a file in the Files
 * folder of a working directory, or into an empty string. initTestCase fills Files with names that
 * differ only in case or script, a subfolder, a folder named like a recording, and a file outside
 * Files. findsNameWhateverItsCase checks case-blind matching in which the exact case wins, and
 * neverLeavesFiles checks that paths reaching above Files, into a subfolder, or holding control
 * characters give nothing.
 */
#include "sound/RecordingPath.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace
{

// Creates an empty file; a failed open returns from Touch only, but the test is still marked as
// failed.
void Touch(const QString& file)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class RecordingPathTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir work_;
    QDir workDir() const { return QDir(work_.path()); }
    QString inFiles(const QString& name) const
    {
        return work_.filePath(QStringLiteral("Files/") + name);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(work_.isValid());
        QVERIFY(QDir(work_.path()).mkpath(QStringLiteral("Files/sub")));
        // b.wav and B.wav both exist so that the rows can check that the exact case wins over a
        // folded match.
        for (const char* name : {"A.wav", "7.wav", "b.wav", "B.wav", "É.wav", "Σ.wav", "sub/x.wav"})
            Touch(inFiles(QString::fromUtf8(name)));
        QVERIFY(QDir(work_.path()).mkpath(QStringLiteral("Files/D.wav"))); // a folder, not a file
        // Exists above Files, so the escape rows fail only by the rule.
        Touch(work_.filePath(QStringLiteral("outside.wav")));
    }

    void findsNameWhateverItsCase_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected"); // name in Files, empty for none

        QTest::newRow("exact") << "Files\\A.wav"
                               << "A.wav";
        QTest::newRow("lower-case letter") << "Files\\a.wav"
                                           << "A.wav";
        QTest::newRow("upper-case extension") << "Files\\A.WAV"
                                              << "A.wav";
        QTest::newRow("digit") << "Files\\7.wav"
                               << "7.wav";
        QTest::newRow("exact case wins") << "Files\\b.wav"
                                         << "b.wav";
        QTest::newRow("exact case wins, upper") << "Files\\B.wav"
                                                << "B.wav";
        // Folding goes beyond ASCII: é matches É.
        QTest::newRow("accented letter") << "Files\\é.wav"
                                         << "É.wav";
        QTest::newRow("final sigma folds to sigma") << "Files\\ς.wav"
                                                    << "Σ.wav";
        QTest::newRow("folder in other case") << "files\\a.wav"
                                              << "A.wav";
        // _ stands for a filler with no file.
        QTest::newRow("no recording for filler") << "Files\\_.wav"
                                                 << "";
        QTest::newRow("a folder is no recording") << "Files\\D.wav"
                                                  << "";
        // Names are taken literally; no file is named *.wav, so a glob would be the only way to
        // find one.
        QTest::newRow("star is no wildcard") << "Files\\*.wav"
                                             << "";
        QTest::newRow("question mark is no wildcard") << "Files\\?.wav"
                                                      << "";
        QTest::newRow("empty name") << "Files\\"
                                    << "";
        QTest::newRow("empty path") << ""
                                    << "";
    }
    void findsNameWhateverItsCase()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        const QString found = ResolveRecording(path, workDir());
        // An empty expected value means a null QString.
        if (expected.isEmpty())
            QCOMPARE(found, QString());
        else
            QCOMPARE(QFileInfo(found).absoluteFilePath(),
                     QFileInfo(inFiles(expected)).absoluteFilePath());
    }

    // Every row names a file that exists, so only the rule keeps it out.
    void neverLeavesFiles_data()
    {
        QTest::addColumn<QString>("path");

        QTest::newRow("parent by backslash") << "Files\\..\\outside.wav";
        // A forward slash also counts as a separator.
        QTest::newRow("parent by slash") << "Files\\../outside.wav";
        QTest::newRow("subfolder by slash") << "Files\\sub/x.wav";
        QTest::newRow("subfolder by backslash") << "Files\\sub\\x.wav";
        QTest::newRow("dot dot alone") << "Files\\..";
        QTest::newRow("absolute") << QString(work_.filePath(QStringLiteral("outside.wav")));
        QTest::newRow("absolute after prefix")
            << "Files\\" + work_.filePath(QStringLiteral("outside.wav"));
        QTest::newRow("no Files prefix") << "outside.wav";
        // The prefix must end in a backslash.
        QTest::newRow("slash after Files") << "Files/A.wav";
        // Cut at the NUL, the name would be A.wav, which exists.
        QTest::newRow("NUL cuts the name")
            << QStringLiteral("Files\\A.wav") + QChar(0) + QStringLiteral("x");
        QTest::newRow("NUL inside")
            << QStringLiteral("Files\\A") + QChar(0) + QStringLiteral(".wav");
        QTest::newRow("newline") << "Files\\A\n.wav";
        QTest::newRow("C1 control")
            << QStringLiteral("Files\\A") + QChar(0x85) + QStringLiteral(".wav");
    }
    void neverLeavesFiles()
    {
        QFETCH(QString, path);
        QCOMPARE(ResolveRecording(path, workDir()), QString());
    }

    void missingFilesFolderFindsNothing()
    {
        QTemporaryDir empty;
        // Without a Files folder, no name resolves.
        QCOMPARE(ResolveRecording(QStringLiteral("Files\\A.wav"), QDir(empty.path())), QString());
    }
};

// Runs the tests without creating any application object.
QTEST_APPLESS_MAIN(RecordingPathTest)
#include "test_recording_path.moc"
