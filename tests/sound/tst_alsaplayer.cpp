#include "ToneFixtures.h"

#include "sound/AlsaPlayer.h"
#include "sound/DefaultSound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <sndfile.h>

#include <csignal>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace
{

// Holds stderr in a file for the life of the object, to show that nothing
// was written there.
class StderrCapture
{
public:
    StderrCapture()
    {
        m_file.open();
        std::fflush(stderr);
        m_saved = dup(STDERR_FILENO);
        dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { restore(); }

    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        dup2(m_saved, STDERR_FILENO);
        close(m_saved);
        m_saved = -1;
    }

    QTemporaryFile m_file;
    int m_saved = -1;
};

void setOrUnset(const char* name, const QByteArray& value)
{
    if (value.isNull())
        qunsetenv(name);
    else
        qputenv(name, value);
}

const int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;

// A WAV file written by hand, for headers that libsndfile would not write:
// 8-bit unsigned mono at any rate, with the given number of frames.
QByteArray wav8(quint32 rate, quint32 frames)
{
    QByteArray bytes;
    const auto put = [&](quint32 value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
    };
    bytes.append("RIFF");
    put(36 + frames, 4);
    bytes.append("WAVEfmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(rate, 4);
    put(rate, 4); // bytes a second
    put(1, 2);    // bytes a frame
    put(8, 2);    // bits a sample
    bytes.append("data");
    put(frames, 4);
    for (quint32 i = 0; i < frames; ++i)
        bytes.append(static_cast<char>(i % 2 ? 0x20 : 0xe0));
    return bytes;
}

qint64 milliseconds(AlsaPlayer::Clock::duration d)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(d).count();
}

// The longest any play may make its caller wait.
constexpr qint64 kLongestWaitMs = 12'000;

} // namespace

Q_DECLARE_METATYPE(Voice)

class AlsaPlayerTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_tmp;
    QByteArray m_systemDataHome;
    QByteArray m_systemDataDirs;
    QByteArray m_systemAlsaConfig;

    QString work() const { return m_tmp.filePath(QStringLiteral("work")); }
    QString recording(const QString& name) const
    {
        return work() + QStringLiteral("/Files/") + name;
    }
    QString capture() const { return m_tmp.filePath(QStringLiteral("cap.raw")); }
    QString themeBell() const
    {
        return m_tmp.filePath(QStringLiteral("theme/sounds/freedesktop/stereo/bell.wav"));
    }
    // ALSA's stock file PCM: every frame played is written to cap.raw, at once.
    AlsaPlayer player() const
    {
        return AlsaPlayer(QStringLiteral("file:'%1',raw").arg(capture()), QDir(work()));
    }
    QByteArray playAndCapture(const QString& name)
    {
        QFile::remove(capture());
        // Whatever is played, the recording or the default sound, the device
        // was reached.
        const PlayOutcome outcome = player().play({name, Voice::Female});
        return outcome != PlayOutcome::NoDevice ? readBytes(capture()) : QByteArray("no device");
    }
    // The default sound comes from our own theme folder, so that the tests do
    // not depend on what the machine has installed.
    void useThemeBell(const QString& theme = QStringLiteral("theme"))
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(theme)));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(m_tmp.filePath(QStringLiteral("empty"))));
    }
    // A pipe device whose reader takes nothing, and so lets nothing end,
    // until the file `release` exists.
    QString stalledDevice(const QString& release) const
    {
        return QStringLiteral("file:'|sh %1 %2',raw")
            .arg(m_tmp.filePath(QStringLiteral("stall.sh")), m_tmp.filePath(release));
    }
    // Plays the recording of name and says how long play() took.
    static qint64 timedPlay(AlsaPlayer& alsa, const QString& name)
    {
        QElapsedTimer clock;
        clock.start();
        alsa.play({name, Voice::Female});
        return clock.elapsed();
    }

private slots:
    void initTestCase()
    {
        // A null value stands for "not set".
        if (qEnvironmentVariableIsSet("XDG_DATA_HOME"))
            m_systemDataHome = qgetenv("XDG_DATA_HOME");
        if (qEnvironmentVariableIsSet("XDG_DATA_DIRS"))
            m_systemDataDirs = qgetenv("XDG_DATA_DIRS");
        if (qEnvironmentVariableIsSet("ALSA_CONFIG_PATH"))
            m_systemAlsaConfig = qgetenv("ALSA_CONFIG_PATH");

        QVERIFY(m_tmp.isValid());
        QDir root(m_tmp.path());
        QVERIFY(root.mkpath(QStringLiteral("work/Files")));
        QVERIFY(root.mkpath(QStringLiteral("empty")));
        QVERIFY(root.mkpath(QStringLiteral("theme/sounds/freedesktop/stereo")));
        QVERIFY(writeTone(themeBell(), kWav16, 2, 16000, 700));
        QVERIFY(writeTone(recording(QStringLiteral("A.wav")), kWav16, 1, 16000, 1600));
        QVERIFY(writeTone(work() + QStringLiteral("/outside.wav"), kWav16, 1, 8000, 400));

        // Devices that refuse some recordings, read after the system's own
        // configuration. plug converts, and takes no rate under 4000 Hz; the
        // multi device has one channel only.
        const QString devices = m_tmp.filePath(QStringLiteral("devices.conf"));
        QVERIFY(writeBytes(devices, QStringLiteral(R"(
pcm.korvanta_cap { type file slave.pcm "null" file "%1" format "raw" }
pcm.korvanta_converting { type plug slave.pcm "korvanta_cap" }
pcm.korvanta_mono {
    type multi
    slaves.a { pcm "korvanta_cap" channels 1 }
    bindings.0 { slave a channel 0 }
}
)")
                                        .arg(capture())
                                        .toUtf8()));
        qputenv("ALSA_CONFIG_PATH", "/usr/share/alsa/alsa.conf:" + QFile::encodeName(devices));
        // The reader also gives up when the test's folder is gone.
        QVERIFY(writeBytes(m_tmp.filePath(QStringLiteral("stall.sh")),
                           "while [ ! -e \"$1\" ] && [ -d \"${1%/*}\" ]; do sleep 0.05; done\n"
                           "exec cat >/dev/null\n"));

        // SIGPIPE as a program starts with it, whatever the runner left: the
        // player has to stand a broken pipe on its own.
        std::signal(SIGPIPE, SIG_DFL);
    }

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
        QTest::newRow("GSM 6.10") << (SF_FORMAT_WAV | SF_FORMAT_GSM610) << 1 << 8000;
        // The rest of the WAV family.
        QTest::newRow("RIFX, big-endian") << (kWav16 | SF_ENDIAN_BIG) << 1 << 8000;
        QTest::newRow("RF64") << (SF_FORMAT_RF64 | SF_FORMAT_PCM_16) << 2 << 16000;
        QTest::newRow("Wave64") << (SF_FORMAT_W64 | SF_FORMAT_PCM_16) << 1 << 22050;
        QTest::newRow("extensible, 44.1 kHz stereo")
            << (SF_FORMAT_WAVEX | SF_FORMAT_PCM_16) << 2 << 44100;
        // The ends of the range of rates that are played.
        QTest::newRow("1 kHz, the lowest rate") << kWav16 << 1 << 1000;
        QTest::newRow("384 kHz, the highest rate") << kWav16 << 2 << 384000;
    }
    void capturesDecodedSamples()
    {
        QFETCH(int, format);
        QFETCH(int, channels);
        QFETCH(int, rate);
        // More frames than one chunk, so the streaming is exercised too.
        QVERIFY(writeTone(recording(QStringLiteral("T.wav")), format, channels, rate, 2500));
        const QByteArray expected = decodedSamples(recording(QStringLiteral("T.wav")));
        QVERIFY(expected.size() >= qsizetype{2500} * channels * 2);

        AlsaPlayer alsa = player();
        QFile::remove(capture());
        alsa.play({QStringLiteral("t"), Voice::Female});
        QCOMPARE(readBytes(capture()), expected);
        QVERIFY(alsa.lastFirstFrame().has_value());
    }

    // The file PCM takes everything at once; play() must still last as long
    // as the recording, and no longer than the player's own bound.
    void blocksForTheRecordingsLength()
    {
        QVERIFY(writeTone(recording(QStringLiteral("L.wav")), kWav16, 1, 16000, 8000));
        AlsaPlayer alsa = player();
        const qint64 elapsed = timedPlay(alsa, QStringLiteral("L"));
        QVERIFY2(elapsed >= 500 - 60 && elapsed <= 500 + milliseconds(AlsaPlayer::kGrace),
                 qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
    }

    void rereadsTheFileEachTime()
    {
        const QString file = recording(QStringLiteral("R.wav"));
        QVERIFY(writeTone(file, kWav16, 1, 8000, 300));
        QCOMPARE(playAndCapture(QStringLiteral("R")), decodedSamples(file));
        QVERIFY(writeTone(file, SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 2, 8000, 500));
        QCOMPARE(playAndCapture(QStringLiteral("R")), decodedSamples(file));
    }

    // The player takes the recording of the voice it is asked for. No other
    // test uses E, which the voices' folders now hold.
    void playsTheVoiceAsked()
    {
        QVERIFY(QDir(work()).mkpath(QStringLiteral("Files/male")));
        QVERIFY(QDir(work()).mkpath(QStringLiteral("Files/female")));
        const QString male = recording(QStringLiteral("male/E.wav"));
        const QString female = recording(QStringLiteral("female/E.wav"));
        QVERIFY(writeTone(male, kWav16, 1, 8000, 300));
        QVERIFY(writeTone(female, kWav16, 1, 16000, 500));
        QVERIFY(writeTone(recording(QStringLiteral("E.wav")), kWav16, 2, 8000, 200));
        QVERIFY(decodedSamples(male) != decodedSamples(female));

        AlsaPlayer alsa = player();
        for (const auto& [voice, file] :
             {std::pair{Voice::Male, male}, std::pair{Voice::Female, female}}) {
            QFile::remove(capture());
            alsa.play({QStringLiteral("e"), voice});
            QCOMPARE(readBytes(capture()), decodedSamples(file));
        }
    }

    void unplayableGivesTheDefaultSound_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content"); // written to Files/name unless null

        QByteArray wav;
        {
            const QString scratch = m_tmp.filePath(QStringLiteral("scratch.wav"));
            QVERIFY(writeTone(scratch, kWav16, 1, 8000, 100));
            wav = readBytes(scratch);
        }
        QByteArray noise(300, '\0');
        QRandomGenerator noiseSource(4);
        for (char& byte : noise)
            byte = static_cast<char>(noiseSource.bounded(256));
        // The header claims 2 GB of samples and none follow.
        QByteArray claimsTooMuch = wav.left(44);
        claimsTooMuch.replace(40, 4, QByteArray("\xf0\xff\xff\x7f", 4));

        QTest::newRow("missing") << "Q.wav" << QByteArray();
        QTest::newRow("filler without recording") << "_.wav" << QByteArray();
        QTest::newRow("escape to a real recording") << "..\\outside.wav" << QByteArray();
        QTest::newRow("truncated header") << "H.wav" << wav.left(20);
        QTest::newRow("random bytes") << "N.wav" << noise;
        QTest::newRow("RIFF then random bytes") << "F.wav" << wav.left(12) + noise;
        QTest::newRow("zero length") << "Z.wav" << QByteArray("");
        QTest::newRow("data size beyond the file") << "S.wav" << claimsTooMuch;
        QTest::newRow("text named .wav") << "X.wav" << QByteArray("This is not a recording.\n");

        // Recordings that libsndfile would play, but not of the WAV family:
        // they are refused before it sees them.
        struct Container {
            const char* tag;
            const char* name;
            int format;
        };
        for (const auto& [tag, name, format] :
             {Container{"Ogg Vorbis named .wav", "V.wav", SF_FORMAT_OGG | SF_FORMAT_VORBIS},
              Container{"FLAC named .wav", "C.wav", SF_FORMAT_FLAC | SF_FORMAT_PCM_16},
              Container{"AIFF named .wav", "I.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
              Container{"AU named .wav", "U.wav", SF_FORMAT_AU | SF_FORMAT_PCM_16},
              Container{"CAF named .wav", "J.wav", SF_FORMAT_CAF | SF_FORMAT_PCM_16}}) {
            const QString scratch = m_tmp.filePath(QStringLiteral("scratch.snd"));
            QVERIFY(writeTone(scratch, format, 1, 8000, 800));
            QTest::newRow(tag) << QString::fromLatin1(name) << readBytes(scratch);
        }
        QTest::newRow("RIFF of another kind") << "K.wav" << wav.left(8) + "AVI " + wav.mid(12);

        // Valid headers whose rate no sound card plays. A converting device
        // may take such a rate and then write nothing, a silent play that
        // would pass for a good one.
        QTest::newRow("400 MHz") << "R1.wav" << wav8(400'000'000, 800);
        QTest::newRow("2 GHz") << "R2.wav" << wav8(2'000'000'000, 800);
        QTest::newRow("500 Hz") << "R3.wav" << wav8(500, 800);
        QTest::newRow("just over 384 kHz") << "R4.wav" << wav8(384'001, 800);
        QTest::newRow("just under 1 kHz") << "R5.wav" << wav8(999, 800);
    }
    void unplayableGivesTheDefaultSound()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        if (!content.isNull())
            QVERIFY(writeBytes(recording(name), content));
        // The recording's name is the file's without ".wav".
        QCOMPARE(playAndCapture(name.chopped(4)), decodedSamples(themeBell()));
        QCOMPARE(player().play({name.chopped(4), Voice::Female}), PlayOutcome::DefaultSound);
    }

    // An entry of Files/ that is not a regular file must not be opened in a
    // way that waits: a FIFO with no writer would hold play() for ever.
    void nonRegularFileGivesTheDefaultSound_data()
    {
        QTest::addColumn<QString>("name");

        QVERIFY(mkfifo(QFile::encodeName(work() + QStringLiteral("/pipe")).constData(), 0600) == 0);
        QVERIFY(mkfifo(QFile::encodeName(recording(QStringLiteral("M.wav"))).constData(), 0600) ==
                0);
        QVERIFY(QFile::link(QStringLiteral("../pipe"), recording(QStringLiteral("P.wav"))));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), recording(QStringLiteral("Y.wav"))));

        QTest::newRow("symlink to a FIFO") << "P";
        QTest::newRow("symlink to a FIFO, other case") << "p";
        QTest::newRow("FIFO") << "M";
        QTest::newRow("FIFO, other case") << "m";
        QTest::newRow("symlink to a device") << "y";
    }
    void nonRegularFileGivesTheDefaultSound()
    {
        QFETCH(QString, name);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(playAndCapture(name), decodedSamples(themeBell()));
        // The bell lasts 44 ms.
        QVERIFY(clock.elapsed() <= 44 + milliseconds(AlsaPlayer::kGrace));
    }

    // A recording the device cannot take is unplayable like a broken one:
    // the default sound, not silence.
    void refusedByTheDeviceGivesTheDefaultSound_data()
    {
        QTest::addColumn<QString>("device");
        QTest::addColumn<int>("channels");
        QTest::addColumn<int>("rate");

        QTest::newRow("2 kHz, converting device") << "korvanta_converting" << 1 << 2000;
        QTest::newRow("stereo, mono device") << "korvanta_mono" << 2 << 16000;
        QTest::newRow("1000 channels, mono device") << "korvanta_mono" << 1000 << 16000;
    }
    void refusedByTheDeviceGivesTheDefaultSound()
    {
        QFETCH(QString, device);
        QFETCH(int, channels);
        QFETCH(int, rate);

        // A mono bell, which every one of these devices takes; what it gives
        // there is what the learner must hear.
        const QString bell =
            m_tmp.filePath(QStringLiteral("mono/sounds/freedesktop/stereo/bell.wav"));
        QVERIFY(QDir(m_tmp.path()).mkpath(QFileInfo(bell).path()));
        QVERIFY(writeTone(bell, kWav16, 1, 16000, 1200));
        QVERIFY(QFile::copy(bell, recording(QStringLiteral("Bell.wav"))) ||
                QFile::exists(recording(QStringLiteral("Bell.wav"))));
        useThemeBell(QStringLiteral("mono"));

        AlsaPlayer alsa(device, QDir(work()));
        QFile::remove(capture());
        alsa.play({QStringLiteral("Bell"), Voice::Female});
        const QByteArray expected = readBytes(capture());
        QVERIFY(!expected.isEmpty());

        QVERIFY(writeTone(recording(QStringLiteral("T.wav")), kWav16, channels, rate, 4));
        QFile::remove(capture());
        // Heard, but not the recording: the outcome says so.
        QCOMPARE(alsa.play({QStringLiteral("T"), Voice::Female}), PlayOutcome::DefaultSound);
        QCOMPARE(readBytes(capture()), expected);
    }

    // A header may claim any length; no play gives more than ten seconds of
    // sound, nor holds its caller longer than twelve.
    void soundIsCutAtTenSeconds()
    {
        // 107 000 frames at 1 kHz, the lowest rate played, last 107 s.
        const QString slow = recording(QStringLiteral("2.wav"));
        QVERIFY(writeBytes(slow, wav8(1000, 107'000)));
        AlsaPlayer alsa = player();
        QFile::remove(capture());
        const qint64 elapsed = timedPlay(alsa, QStringLiteral("2"));
        QVERIFY2(elapsed >= 10'000 - 60 && elapsed <= kLongestWaitMs,
                 qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QCOMPARE(readBytes(capture()), decodedSamples(slow).left(qsizetype{10'000} * 2));

        // A 2 GB sparse file whose header is right: the samples are all there.
        const QString scratch = m_tmp.filePath(QStringLiteral("scratch.wav"));
        QVERIFY(writeTone(scratch, kWav16, 1, 8000, 100));
        QByteArray header = readBytes(scratch).left(44);
        header.replace(4, 4, QByteArray("\x2c\x00\x00\x80", 4));
        header.replace(40, 4, QByteArray("\x00\x00\x00\x80", 4));
        QFile huge(recording(QStringLiteral("H2.wav")));
        QVERIFY(huge.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QVERIFY(huge.write(header) == 44 && huge.resize(44 + 0x80000000LL));
        huge.close();
        AlsaPlayer fast(QStringLiteral("file:'%1',raw").arg(capture()), QDir(work()),
                        AlsaPlayer::Pace::Device);
        QFile::remove(capture());
        QVERIFY(timedPlay(fast, QStringLiteral("H2")) <= kLongestWaitMs);
        QCOMPARE(QFileInfo(capture()).size(), 10 * 8000 * 2);
        QFile::remove(huge.fileName());
    }

    // A device that stops taking data: play() gives up at the recording's
    // length plus the grace, later plays are silent at once while it is
    // stuck, and once it recovers plays work again. Each play may have been
    // prepared, as the window's queue does.
    void deviceThatStopsReadingBoundsTheWait_data()
    {
        QTest::addColumn<bool>("prepared");
        QTest::addColumn<QString>("release"); // the file that unblocks the device
        QTest::newRow("played") << false << "released";
        QTest::newRow("prepared, then played") << true << "released-prepared";
    }
    void deviceThatStopsReadingBoundsTheWait()
    {
        QFETCH(bool, prepared);
        QFETCH(QString, release);
        QVERIFY(writeTone(recording(QStringLiteral("W.wav")), kWav16, 2, 16000, 8000));
        AlsaPlayer alsa(stalledDevice(release), QDir(work()));
        const auto play = [&](const QString& name) {
            if (prepared)
                alsa.prepare({name, Voice::Female});
            return alsa.play({name, Voice::Female});
        };
        // The deadline, and a moment for the caller to wake.
        const qint64 bound = 500 + milliseconds(AlsaPlayer::kGrace) + 300;

        QElapsedTimer stalled;
        stalled.start();
        play(QStringLiteral("W"));
        qint64 elapsed = stalled.elapsed();
        QVERIFY2(elapsed <= bound, qPrintable(QStringLiteral("%1 ms").arg(elapsed)));
        QVERIFY(alsa.lastFirstFrame().has_value());

        for (const QString& name : {QStringLiteral("A"), QStringLiteral("Q")}) {
            QElapsedTimer clock;
            clock.start();
            QCOMPARE(play(name), PlayOutcome::NoDevice);
            elapsed = clock.elapsed();
            QVERIFY2(elapsed < 300, qPrintable(QStringLiteral("%1: %2 ms").arg(name).arg(elapsed)));
            QVERIFY(!alsa.lastFirstFrame().has_value());
        }

        QVERIFY(writeBytes(m_tmp.filePath(release), ""));
        bool heard = false;
        QElapsedTimer clock;
        clock.start();
        PlayOutcome outcome = PlayOutcome::NoDevice;
        while (!heard && clock.elapsed() < 10'000) {
            outcome = play(QStringLiteral("A"));
            heard = alsa.lastFirstFrame().has_value();
        }
        QVERIFY(heard);
        QCOMPARE(outcome, PlayOutcome::Played);
    }

    // The end of the program does not wait for a stuck device: the driver
    // returns from main while its device thread is blocked in a pipe.
    void endingTheProgramDoesNotWaitForAStuckDevice()
    {
        QVERIFY(writeTone(recording(QStringLiteral("W.wav")), kWav16, 2, 16000, 8000));
        QProcess driver;
        QElapsedTimer clock;
        clock.start();
        driver.start(QStringLiteral(KORVANTA_PLAY_DRIVER),
                     {stalledDevice(QStringLiteral("driver-released")), work()});
        QVERIFY(driver.waitForStarted());
        driver.write("W\n");
        driver.closeWriteChannel();
        QVERIFY(driver.waitForFinished(kLongestWaitMs + 5'000));
        QVERIFY(clock.elapsed() <= 500 + milliseconds(AlsaPlayer::kGrace) + 1'500);
        QCOMPARE(driver.exitStatus(), QProcess::NormalExit);
        QCOMPARE(driver.exitCode(), 0);
        QVERIFY(driver.readAllStandardOutput().endsWith('\n'));
    }

    // A pipe whose reader exits early fails the play; the process lives on.
    void brokenPipeFailsThePlayNotTheProgram()
    {
        // 192 KB: more than the pipe holds, so writes go on after the reader has gone.
        QVERIFY(writeTone(recording(QStringLiteral("G.wav")), kWav16, 2, 16000, 48000));
        AlsaPlayer alsa(QStringLiteral("file:'|head -c 1000 >/dev/null',raw"), QDir(work()));
        const qint64 elapsed = timedPlay(alsa, QStringLiteral("G"));
        QVERIFY(elapsed <= 3000 + milliseconds(AlsaPlayer::kGrace));
        QVERIFY(alsa.lastFirstFrame().has_value());
        QCOMPARE(playAndCapture(QStringLiteral("A")),
                 decodedSamples(recording(QStringLiteral("A.wav"))));
    }

    // A header that overstates the data is not a broken recording: libsndfile
    // finds the samples that are there, and those are played.
    void overstatedDataSizePlaysWhatIsThere()
    {
        const QString scratch = m_tmp.filePath(QStringLiteral("scratch.wav"));
        QVERIFY(writeTone(scratch, kWav16, 1, 8000, 400));
        QByteArray wav = readBytes(scratch);
        wav.replace(40, 4, QByteArray("\xf0\xff\xff\x7f", 4));
        QVERIFY(writeBytes(recording(QStringLiteral("O.wav")), wav));
        QCOMPARE(playAndCapture(QStringLiteral("O")), decodedSamples(scratch));
    }

    void withoutDefaultSoundPlaysNothing()
    {
        const QByteArray empty = QFile::encodeName(m_tmp.filePath(QStringLiteral("empty")));
        qputenv("XDG_DATA_HOME", empty);
        qputenv("XDG_DATA_DIRS", empty);
        QCOMPARE(findDefaultSound(), QString());
        AlsaPlayer alsa = player();
        QFile::remove(capture());
        // Nothing to play is no fault of the device, nor a recording heard.
        QCOMPARE(alsa.play({QStringLiteral("Q"), Voice::Female}), PlayOutcome::DefaultSound);
        QVERIFY(readBytes(capture()).isEmpty());
        QVERIFY(!alsa.lastFirstFrame().has_value());
    }

    void defaultSoundLookupOrder_data()
    {
        QTest::addColumn<QStringList>("bells");    // files made under the temporary folder
        QTest::addColumn<QString>("dataHome");     // XDG_DATA_HOME, relative to it
        QTest::addColumn<QStringList>("dataDirs"); // XDG_DATA_DIRS, relative to it
        QTest::addColumn<QString>("expected");

        // A sound of the theme under a folder of the temporary one.
        const auto at = [](const char* dir, const char* file) {
            return QLatin1String(dir) + QLatin1String("/sounds/freedesktop/stereo/") +
                   QLatin1String(file);
        };
        const auto dirs = [](std::initializer_list<const char*> names) {
            QStringList list;
            for (const char* name : names)
                list << QLatin1String(name);
            return list;
        };
        QTest::newRow("data home first") << QStringList{at("h", "bell.wav"), at("d1", "bell.oga")}
                                         << "h" << dirs({"d1"}) << at("h", "bell.wav");
        QTest::newRow("data dirs in order")
            << QStringList{at("d1", "bell.wav"), at("d2", "bell.oga")} << "h" << dirs({"d1", "d2"})
            << at("d1", "bell.wav");
        QTest::newRow("later data dir when earlier has none")
            << QStringList{at("d2", "bell.oga")} << "h" << dirs({"d1", "d2"})
            << at("d2", "bell.oga");
        QTest::newRow("oga before wav") << QStringList{at("d1", "bell.wav"), at("d1", "bell.oga")}
                                        << "h" << dirs({"d1"}) << at("d1", "bell.oga");
        QTest::newRow("another sound is no bell")
            << QStringList{at("d1", "message.oga")} << "h" << dirs({"d1"}) << "";
    }
    void defaultSoundLookupOrder()
    {
        QFETCH(QStringList, bells);
        QFETCH(QString, dataHome);
        QFETCH(QStringList, dataDirs);
        QFETCH(QString, expected);

        QTemporaryDir root;
        for (const QString& bell : bells) {
            QVERIFY(QDir(root.path()).mkpath(QFileInfo(root.filePath(bell)).path()));
            QVERIFY(writeBytes(root.filePath(bell), "bell"));
        }
        QStringList dirs;
        for (const QString& dir : dataDirs)
            dirs << root.filePath(dir);
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(dataHome)));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(dirs.join(u':')));
        QCOMPARE(findDefaultSound(), expected.isEmpty() ? QString() : root.filePath(expected));
    }

    // The machine's own theme, when installed: an Ogg Vorbis file that
    // libsndfile decodes like any recording.
    void desktopBellWhenThemeInstalled()
    {
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_tmp.filePath(QStringLiteral("empty"))));
        setOrUnset("XDG_DATA_DIRS", m_systemDataDirs);
        const QString bell = findDefaultSound();
        if (bell.isEmpty())
            QSKIP("sound-theme-freedesktop is not installed");
        const QByteArray expected = decodedSamples(bell);
        QVERIFY(!expected.isEmpty());
        QCOMPARE(playAndCapture(QStringLiteral("Q")), expected);
    }

    // A play prepared while the window awaits its tick gives what the same
    // play gives unprepared: the recording, the default sound in place of
    // one that cannot be played, or silence without a device.
    void preparedPlayGivesWhatAPlayGives_data()
    {
        QTest::addColumn<QString>("device"); // empty for the capture file
        QTest::addColumn<QString>("name");
        QTest::addColumn<Voice>("voice");

        QVERIFY(QDir(work()).mkpath(QStringLiteral("Files/male")));
        QVERIFY(QDir(work()).mkpath(QStringLiteral("Files/female")));
        QVERIFY(writeTone(recording(QStringLiteral("male/D.wav")), kWav16, 1, 8000, 300));
        QVERIFY(writeTone(recording(QStringLiteral("female/D.wav")), kWav16, 2, 16000, 500));
        QVERIFY(writeTone(recording(QStringLiteral("Low.wav")), kWav16, 1, 2000, 300));
        QVERIFY(writeBytes(recording(QStringLiteral("Text.wav")), "Not a recording.\n"));

        QTest::newRow("recording") << ""
                                   << "a" << Voice::Female;
        QTest::newRow("male voice") << ""
                                    << "d" << Voice::Male;
        QTest::newRow("female voice") << ""
                                      << "D" << Voice::Female;
        QTest::newRow("missing") << ""
                                 << "Q" << Voice::Female;
        QTest::newRow("not a recording") << ""
                                         << "Text" << Voice::Female;
        QTest::newRow("refused by the device") << "korvanta_converting"
                                               << "Low" << Voice::Female;
        QTest::newRow("no device") << "nosuchdevice"
                                   << "A" << Voice::Female;
    }
    void preparedPlayGivesWhatAPlayGives()
    {
        QFETCH(QString, device);
        QFETCH(QString, name);
        QFETCH(Voice, voice);
        const auto playOnce = [&](bool prepared) {
            AlsaPlayer alsa = device.isEmpty() ? player() : AlsaPlayer(device, QDir(work()));
            QFile::remove(capture());
            if (prepared)
                alsa.prepare({name, voice});
            const PlayOutcome outcome = alsa.play({name, voice});
            return std::pair{outcome, readBytes(capture())};
        };
        const auto unprepared = playOnce(false);
        const auto prepared = playOnce(true);
        QCOMPARE(prepared.first, unprepared.first);
        QCOMPARE(prepared.second, unprepared.second);
        if (unprepared.first == PlayOutcome::Played)
            QVERIFY(!prepared.second.isEmpty());
    }

    // The window may queue another recording before its tick: the play is of
    // the recording played, and the one prepared is let go.
    void playOfAnotherRecordingLetsThePreparedGo()
    {
        QVERIFY(QDir(work()).mkpath(QStringLiteral("Files/male")));
        QVERIFY(writeTone(recording(QStringLiteral("male/D.wav")), kWav16, 1, 8000, 300));
        AlsaPlayer alsa = player();
        alsa.prepare({QStringLiteral("A"), Voice::Female});
        alsa.prepare({QStringLiteral("R"), Voice::Female});
        QFile::remove(capture());
        QCOMPARE(alsa.play({QStringLiteral("d"), Voice::Male}), PlayOutcome::Played);
        QCOMPARE(readBytes(capture()), decodedSamples(recording(QStringLiteral("male/D.wav"))));

        // The same name in another voice is another recording.
        alsa.prepare({QStringLiteral("d"), Voice::Female});
        QFile::remove(capture());
        QCOMPARE(alsa.play({QStringLiteral("d"), Voice::Male}), PlayOutcome::Played);
        QCOMPARE(readBytes(capture()), decodedSamples(recording(QStringLiteral("male/D.wav"))));
    }

    // A prepared play whose order never comes lets its device go after the
    // grace, and a later play of it plays afresh; a player destroyed with a
    // play prepared does not wait for it.
    void preparedPlayNeverOrderedLetsTheDeviceGo()
    {
        const QString name = QStringLiteral("A");
        {
            AlsaPlayer alsa = player();
            alsa.prepare({name, Voice::Female});
            QTest::qWait(static_cast<int>(milliseconds(AlsaPlayer::kGrace)) + 500);
            QFile::remove(capture());
            QCOMPARE(alsa.play({name, Voice::Female}), PlayOutcome::Played);
            QCOMPARE(readBytes(capture()), decodedSamples(recording(QStringLiteral("A.wav"))));
        }
        QElapsedTimer clock;
        clock.start();
        {
            AlsaPlayer alsa = player();
            alsa.prepare({name, Voice::Female});
        }
        QVERIFY(clock.elapsed() < 300);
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
        StderrCapture stderrText;
        // The window tells the learner that there is no sound; a recording
        // missing (Q) is not what it is told.
        QCOMPARE(alsa.play({QStringLiteral("A"), Voice::Female}), PlayOutcome::NoDevice);
        QCOMPARE(alsa.play({QStringLiteral("Q"), Voice::Female}), PlayOutcome::NoDevice);
        QCOMPARE(stderrText.text(), QByteArray());
        QVERIFY(!alsa.lastFirstFrame().has_value());
    }

    void cleanupTestCase()
    {
        // Let the readers of stalled devices go.
        for (const char* release : {"released", "released-prepared", "driver-released"})
            writeBytes(m_tmp.filePath(QLatin1String(release)), "");
        setOrUnset("XDG_DATA_HOME", m_systemDataHome);
        setOrUnset("XDG_DATA_DIRS", m_systemDataDirs);
        setOrUnset("ALSA_CONFIG_PATH", m_systemAlsaConfig);
    }
};

QTEST_GUILESS_MAIN(AlsaPlayerTest)
#include "tst_alsaplayer.moc"
