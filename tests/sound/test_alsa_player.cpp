/*
 * Tests AlsaPlayer end to end against ALSA's file PCM, which writes every frame played into
 * cap.raw, so that a play's output can be compared byte for byte with what DecodedSamples gives
 * for the same file. initTestCase builds a temporary tree with work/Files holding recordings, an
 * empty folder and a theme folder with its own bell. init points the XDG data variables at that
 * theme before every test, so the default sound is known. The tests cover many WAV encodings, the
 * play lasting as long as the recording, unplayable files falling back to the bell, the bell's
 * lookup order and devices that cannot be opened. cleanupTestCase restores the variables saved at
 * the start.
 */
#include "ToneFixtures.h"

#include "sound/AlsaPlayer.h"
#include "sound/DefaultSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <sndfile.h>

#include <cstdio>
#include <unistd.h>

namespace
{

// Holds stderr in a file for the life of the object, to show that nothing
// was written there.
class StderrCapture
{
public:
    // stderr is flushed before the switch so that text already buffered goes to the old target;
    // the original descriptor is kept in saved_, and fd 2 then points at the temporary file.
    StderrCapture()
    {
        file_.open();
        std::fflush(stderr);
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    // stderr is restored before reading, so anything written afterwards goes back to the real
    // stream; the read starts at offset 0 to get everything written through the descriptor.
    QByteArray text()
    {
        restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    // saved_ is -1 once restored, so the destructor does nothing after text() has already run, and
    // nothing happens if dup failed.
    void restore()
    {
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }

    QTemporaryFile file_;
    int saved_ = -1;
};

// A null array means the variable was unset, so it is removed; an empty but non-null array sets it
// to an empty value.
void SetOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

// 16-bit PCM WAV, used wherever a test does not vary the format.
const int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

} // namespace

class AlsaPlayerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir tmp_;
    // Stays null when XDG_DATA_HOME was unset at the start, which lets cleanupTestCase unset it
    // again.
    QByteArray systemDataHome_;
    QByteArray systemDataDirs_;

    QString work() const { return tmp_.filePath(QStringLiteral("work")); }
    QString recording(const QString& name) const
    {
        return work() + QStringLiteral("/Files/") + name;
    }
    QString capture() const { return tmp_.filePath(QStringLiteral("cap.raw")); }
    QString themeBell() const
    {
        return tmp_.filePath(QStringLiteral("theme/sounds/freedesktop/stereo/bell.wav"));
    }
    // ALSA's stock file PCM: every frame played is written to cap.raw, at once.
    AlsaPlayer player() const
    {
        // Each call gives a new player writing raw frames to cap.raw; the path is quoted inside
        // the device string.
        return AlsaPlayer(QStringLiteral("file:'%1',raw").arg(capture()), QDir(work()));
    }
    // The old capture is removed first, so a play that writes nothing gives an empty array instead
    // of stale bytes.
    QByteArray playAndCapture(const QString& path)
    {
        QFile::remove(capture());
        player().play(path);
        return ReadBytes(capture());
    }
    // The default sound comes from our own theme folder, so that the tests do
    // not depend on what the machine has installed.
    void useThemeBell()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp_.filePath(QStringLiteral("theme"))));
        // XDG_DATA_DIRS points at an empty folder, so no theme installed on the machine is found.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(tmp_.filePath(QStringLiteral("empty"))));
    }

private slots:
    // The variables are saved before any test changes them.
    void initTestCase()
    {
        // A null value stands for "not set".
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            systemDataHome_ = qgetenv("XDG_DATA_HOME");
        if (qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
            systemDataDirs_ = qgetenv("XDG_DATA_DIRS");

        QVERIFY(tmp_.isValid());
        QDir root(tmp_.path());
        QVERIFY(root.mkpath(QStringLiteral("work/Files")));
        QVERIFY(root.mkpath(QStringLiteral("empty")));
        QVERIFY(root.mkpath(QStringLiteral("theme/sounds/freedesktop/stereo")));
        // The default sound: stereo, 16 kHz, 700 frames, about 44 ms.
        QVERIFY(WriteTone(themeBell(), kWav16, 2, 16000, 700));
        // 1600 frames at 16 kHz is 100 ms.
        QVERIFY(WriteTone(recording(QStringLiteral("A.wav")), kWav16, 1, 16000, 1600));
        // A real file in work, outside Files, that the escape row must not reach.
        QVERIFY(WriteTone(work() + QStringLiteral("/outside.wav"), kWav16, 1, 8000, 400));
    }

    // Some tests change the XDG variables, so each one starts from the test theme again.
    void init() { useThemeBell(); }

    void capturesDecodedSamples_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");

        QTest::newRow("16-bit mono") << kWav16 << 1 << 8000;
        QTest::newRow("8-bit unsigned") << (SF_FORMAT_WAV | SF_FORMAT_PCM_U8) << 1 << 11025;
        QTest::newRow("24-bit stereo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_24) << 2 << 44100;
        QTest::newRow("32-bit stereo") << (SF_FORMAT_WAV | SF_FORMAT_PCM_32) << 2 << 48000;
        QTest::newRow("float") << (SF_FORMAT_WAV | SF_FORMAT_FLOAT) << 1 << 22050;
        QTest::newRow("double") << (SF_FORMAT_WAV | SF_FORMAT_DOUBLE) << 2 << 32000;
        QTest::newRow("mu-law") << (SF_FORMAT_WAV | SF_FORMAT_ULAW) << 1 << 8000;
        QTest::newRow("A-law") << (SF_FORMAT_WAV | SF_FORMAT_ALAW) << 1 << 8000;
        QTest::newRow("IMA ADPCM") << (SF_FORMAT_WAV | SF_FORMAT_IMA_ADPCM) << 1 << 16000;
        QTest::newRow("MS ADPCM stereo") << (SF_FORMAT_WAV | SF_FORMAT_MS_ADPCM) << 2 << 22050;
    }
    void capturesDecodedSamples()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        // More frames than one chunk, so the streaming is exercised too.
        QVERIFY(WriteTone(recording(QStringLiteral("T.wav")), format, channels, rate, 2500));
        const QByteArray expected = DecodedSamples(recording(QStringLiteral("T.wav")));
        // At least 2 bytes per sample per channel: 2500 frames in stereo give at least 10000
        // bytes.
        QVERIFY(expected.size() >= 2500 * channels * 2);

        AlsaPlayer alsa = player();
        QFile::remove(capture());
        // Asks for lower-case t.wav while the file is T.wav, so the play also goes through
        // case-blind lookup.
        alsa.play(QStringLiteral("Files\\t.wav"));
        QCOMPARE(ReadBytes(capture()), expected);
        QVERIFY(alsa.lastFirstFrame().has_value());
    }

    // The file PCM takes everything at once; play() must still last as long
    // as the recording.
    void blocksForTheRecordingsLength()
    {
        // 8000 frames at 16000 Hz last 500 ms.
        QVERIFY(WriteTone(recording(QStringLiteral("L.wav")), kWav16, 1, 16000, 8000));
        AlsaPlayer alsa = player();
        QElapsedTimer clock;
        clock.start();
        alsa.play(QStringLiteral("Files\\L.wav"));
        const qint64 elapsed = clock.elapsed();
        QVERIFY2(qAbs(elapsed - 500) <= 60, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void rereadsTheFileEachTime()
    {
        const QString file = recording(QStringLiteral("R.wav"));
        QVERIFY(WriteTone(file, kWav16, 1, 8000, 300));
        QCOMPARE(playAndCapture(QStringLiteral("Files\\R.wav")), DecodedSamples(file));
        // The same file is rewritten with a different encoding and channel count; the second
        // compare fails if the first decode is reused.
        QVERIFY(WriteTone(file, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, 8000, 500));
        QCOMPARE(playAndCapture(QStringLiteral("Files\\R.wav")), DecodedSamples(file));
    }

    void unplayableGivesTheDefaultSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // written to Files/name unless null

        QByteArray wav;
        {
            // A valid 100-frame file, read back as bytes to build broken variants.
            const QString scratch = tmp_.filePath(QStringLiteral("scratch.wav"));
            QVERIFY(WriteTone(scratch, kWav16, 1, 8000, 100));
            wav = ReadBytes(scratch);
        }
        QByteArray noise(300, '\0');
        // A fixed seed of 4 gives the same 300 noise bytes on every run.
        QRandomGenerator noiseSource(4);
        for (char& byte : noise)
            byte = static_cast<char>(noiseSource.bounded(256));
        // The header claims 2 GB of samples and none follow.
        QByteArray claimsTooMuch = wav.left(44);
        claimsTooMuch.replace(40, 4, QByteArray("\xf0\xff\xff\x7f", 4));

        QTest::newRow("missing") << "Q.wav" << QByteArray();
        QTest::newRow("filler without recording") << "_.wav" << QByteArray();
        // outside.wav exists one level up, so only the path rule sends this play to the bell.
        QTest::newRow("escape to a real recording") << "..\\outside.wav" << QByteArray();
        QTest::newRow("truncated header") << "H.wav" << wav.left(20);
        QTest::newRow("random bytes") << "N.wav" << noise;
        // Keeps the first 12 bytes of a valid file, then noise.
        QTest::newRow("RIFF then random bytes") << "F.wav" << wav.left(12) + noise;
        // Empty but not null, so a zero-byte file is written; rows with a null value write
        // nothing.
        QTest::newRow("zero length") << "Z.wav" << QByteArray("");
        QTest::newRow("data size beyond the file") << "S.wav" << claimsTooMuch;
        QTest::newRow("text named .wav") << "X.wav" << QByteArray("This is not a recording.\n");
    }
    void unplayableGivesTheDefaultSound()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        if (!content.isNull())
            QVERIFY(WriteBytes(recording(name), content));
        // Every row must give exactly the bell's decoded samples.
        QCOMPARE(playAndCapture(QStringLiteral("Files\\") + name), DecodedSamples(themeBell()));
    }

    // A header that overstates the data is not a broken recording: libsndfile
    // finds the samples that are there, and those are played.
    void overstatedDataSizePlaysWhatIsThere()
    {
        const QString scratch = tmp_.filePath(QStringLiteral("scratch.wav"));
        QVERIFY(WriteTone(scratch, kWav16, 1, 8000, 400));
        QByteArray wav = ReadBytes(scratch);
        wav.replace(40, 4, QByteArray("\xf0\xff\xff\x7f", 4));
        QVERIFY(WriteBytes(recording(QStringLiteral("O.wav")), wav));
        // Expected are the 400 frames that are really in the file.
        QCOMPARE(playAndCapture(QStringLiteral("Files\\O.wav")), DecodedSamples(scratch));
    }

    void withoutDefaultSoundPlaysNothing()
    {
        const QByteArray empty = QFile::encodeName(tmp_.filePath(QStringLiteral("empty")));
        qputenv("XDG_DATA_HOME", empty);
        qputenv("XDG_DATA_DIRS", empty);
        // Both variables point at the empty folder, so there is no bell anywhere.
        QCOMPARE(FindDefaultSound(), QString());
        AlsaPlayer alsa = player();
        QFile::remove(capture());
        alsa.play(QStringLiteral("Files\\Q.wav"));
        // Nothing reached the device, so there is no time of a first frame either.
        QVERIFY(ReadBytes(capture()).isEmpty());
        QVERIFY(!alsa.lastFirstFrame().has_value());
    }

    void defaultSoundLookupOrder_data()
    {
        QTest::addColumn<QStringList>("bells");    // files made under the temporary folder
        QTest::addColumn<QString>("dataHome");     // XDG_DATA_HOME, relative to it
        QTest::addColumn<QStringList>("dataDirs"); // XDG_DATA_DIRS, relative to it
        QTest::addColumn<QString>("expected");

        const QString stereo = QStringLiteral("/sounds/freedesktop/stereo/");
        QTest::newRow("data home first")
            << QStringList{"h" + stereo + "bell.wav", "d1" + stereo + "bell.oga"} << "h"
            << QStringList{"d1"} << "h" + stereo + "bell.wav";
        QTest::newRow("data dirs in order")
            << QStringList{"d1" + stereo + "bell.wav", "d2" + stereo + "bell.oga"} << "h"
            << QStringList{"d1", "d2"} << "d1" + stereo + "bell.wav";
        QTest::newRow("later data dir when earlier has none")
            << QStringList{"d2" + stereo + "bell.oga"} << "h" << QStringList{"d1", "d2"}
            << "d2" + stereo + "bell.oga";
        // Within one folder bell.oga is taken before bell.wav.
        QTest::newRow("oga before wav")
            << QStringList{"d1" + stereo + "bell.wav", "d1" + stereo + "bell.oga"} << "h"
            << QStringList{"d1"} << "d1" + stereo + "bell.oga";
        // Only a file named bell counts; any other sound gives an empty result.
        QTest::newRow("another sound is no bell")
            << QStringList{"d1" + stereo + "message.oga"} << "h" << QStringList{"d1"} << "";
    }
    void defaultSoundLookupOrder()
    {
        QFETCH(QStringList, bells);
        QFETCH(QString, dataHome);
        QFETCH(QStringList, dataDirs);
        QFETCH(QString, expected);

        // A new root for each row, so the files of one row cannot affect the next.
        QTemporaryDir root;
        for (const QString& bell : bells) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(bell)).path()));
            // The content is not audio: only the lookup is tested and nothing is played.
            QVERIFY(WriteBytes(root.filePath(bell), "bell"));
        }
        QStringList dirs;
        for (const QString& dir : dataDirs)
            dirs << root.filePath(dir);
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(dataHome)));
        // Joined with ':' as XDG_DATA_DIRS expects.
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dirs.join(u':')));
        // An empty expected value means no bell is found, compared as a null QString.
        QCOMPARE(FindDefaultSound(), expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // The machine's own theme, when installed: an Ogg Vorbis file that
    // libsndfile decodes like any recording.
    void desktopBellWhenThemeInstalled()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(tmp_.filePath(QStringLiteral("empty"))));
        // The system's data dirs come back (or stay unset), so the installed theme can be found
        // while the home folder holds nothing.
        SetOrUnset("XDG_DATA_DIRS", systemDataDirs_);
        const QString bell = FindDefaultSound();
        if (bell.isEmpty())
            QSKIP("sound-theme-freedesktop is not installed");
        const QByteArray expected = DecodedSamples(bell);
        QVERIFY(!expected.isEmpty());
        // Q.wav does not exist, so the play gives the bell.
        QCOMPARE(playAndCapture(QStringLiteral("Files\\Q.wav")), expected);
    }

    void withoutDeviceReturnsInSilence_data()
    {
        QTest::addColumn<QString>("device");
        QTest::newRow("no such card") << "hw:99,0";
        QTest::newRow("no such card, converted") << "plughw:99";
        QTest::newRow("unknown device name") << "nosuchdevice";
    }
    void withoutDeviceReturnsInSilence()
    {
        QFETCH(QString, device);
        AlsaPlayer alsa(device, QDir(work()));
        // Captured only around the plays, after the player has been built.
        StderrCapture stderrText;
        alsa.play(QStringLiteral("Files\\A.wav"));
        alsa.play(QStringLiteral("Files\\Q.wav"));
        // Neither play, of a real recording or of a missing one, wrote to stderr.
        QCOMPARE(stderrText.text(), QByteArray());
        QVERIFY(!alsa.lastFirstFrame().has_value());
    }

    void cleanupTestCase()
    {
        // Restores each variable, or unsets it if it was unset at the start.
        SetOrUnset("XDG_DATA_HOME", systemDataHome_);
        SetOrUnset("XDG_DATA_DIRS", systemDataDirs_);
    }
};

// Runs the tests under a QCoreApplication, without a GUI.
QTEST_GUILESS_MAIN(AlsaPlayerTest)
#include "test_alsa_player.moc"
