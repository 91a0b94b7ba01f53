// The recordings that the build made with tools/make_recordings.sh: every
// letter and digit, and the words said between them ("double", "at", "dot",
// "dash", "underscore"), in both voices and once more as a single file, each
// one a recording the player takes, with its voice at the very start and no
// step at either end of it, the two voices equally loud, the words as loud
// as the letters, and no peak near full scale; and the words found by the
// names a spelling gives them.

#include "engine/Spelling.h"
#include "sound/RecordingPath.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>
#include <vector>

namespace
{

const QString kDir = QStringLiteral(KORVANTA_RECORDINGS_DIR);

QStringList characters()
{
    QStringList chars;
    for (char c = 'A'; c <= 'Z'; ++c)
        chars << QString(QLatin1Char(c));
    for (char c = '0'; c <= '9'; ++c)
        chars << QString(QLatin1Char(c));
    return chars;
}

QStringList words()
{
    return {QStringLiteral("double"), QStringLiteral("at"), QStringLiteral("dot"),
            QStringLiteral("dash"), QStringLiteral("underscore")};
}

QStringList recordingNames()
{
    return characters() + words();
}

QStringList wavNames()
{
    QStringList names;
    for (const QString& name : recordingNames())
        names << name + QStringLiteral(".wav");
    names.sort();
    return names;
}

struct Sound {
    int rate = 0;
    int channels = 0;
    std::vector<short> samples;
};

// Empty samples when libsndfile cannot read the file.
Sound decode(const QString& file)
{
    SF_INFO info{};
    SNDFILE* in = sf_open(QFile::encodeName(file).constData(), SFM_READ, &info);
    if (!in)
        return {};
    Sound sound{info.samplerate, info.channels, {}};
    sound.samples.resize(static_cast<std::size_t>(info.frames * info.channels));
    const sf_count_t got = sf_readf_short(in, sound.samples.data(), info.frames);
    sf_close(in);
    sound.samples.resize(static_cast<std::size_t>(std::max<sf_count_t>(got, 0) * info.channels));
    return sound;
}

// The level below which the script counts a sample as silence, as a fraction
// of full scale, read from the script itself so the two cannot drift apart.
double silenceThreshold()
{
    QFile script(QStringLiteral(KORVANTA_RECORDINGS_SCRIPT));
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QRegularExpression line(QStringLiteral("^threshold=([0-9.]+)%$"),
                                  QRegularExpression::MultilineOption);
    const auto match = line.match(QString::fromUtf8(script.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() / 100 : -1;
}

// Levels in dB of full scale, where full scale is 32768.
double decibels(double amplitude)
{
    return 20 * std::log10(amplitude / 32768);
}

double rmsDecibels(const std::vector<short>& samples)
{
    double sum = 0;
    for (const short s : samples)
        sum += static_cast<double>(s) * s;
    return decibels(std::sqrt(sum / static_cast<double>(samples.size())));
}

double peakDecibels(std::span<const short> samples)
{
    int peak = 0;
    for (const short s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return decibels(peak);
}

// The RMS level of a voice's recording of a letter or word; NaN when it does
// not decode.
double rmsDecibels(const QString& folder, const QString& name)
{
    const Sound sound =
        decode(QDir(QDir(kDir).filePath(folder)).filePath(name + QStringLiteral(".wav")));
    return sound.samples.empty() ? std::nan("") : rmsDecibels(sound.samples);
}

// The loudness of some of a voice's recordings: the mean of their RMS
// levels, so that every one counts alike whatever its length.
double meanRmsDecibels(const QString& folder, const QStringList& names)
{
    double sum = 0;
    for (const QString& name : names)
        sum += rmsDecibels(folder, name);
    return sum / static_cast<double>(names.size());
}

// The sound of a recording: from its first sample that is not silence to its
// last, leaving out the true silence padded around it.
std::span<const short> voiced(const std::vector<short>& samples)
{
    const auto first = std::find_if(samples.begin(), samples.end(), [](short s) { return s != 0; });
    const auto last =
        std::find_if(samples.rbegin(), samples.rend(), [](short s) { return s != 0; });
    if (first == samples.end())
        return {};
    return {&*first, static_cast<std::size_t>(&*last - &*first + 1)};
}

// One row a recording; the folder "" holds the single files.
void addRecordingRows(std::initializer_list<const char*> folders)
{
    QTest::addColumn<QString>("file");
    for (const char* folder : folders) {
        const QDir dir(QDir(kDir).filePath(QLatin1String(folder)));
        for (const QString& name : recordingNames())
            QTest::addRow("%s %s", *folder ? folder : "single", qPrintable(name))
                << dir.filePath(name + QStringLiteral(".wav"));
    }
}

} // namespace

class RecordingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Exactly the 36 letters and digits and the five words in each set, and
    // nothing else that would pass for a recording.
    void eachSetHoldsEveryRecording_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("male") << "male";
        QTest::newRow("female") << "female";
        QTest::newRow("single files") << "";
    }
    void eachSetHoldsEveryRecording()
    {
        QFETCH(QString, folder);
        const QDir dir(QDir(kDir).filePath(folder));
        QVERIFY2(dir.exists(), qPrintable(dir.path()));
        QCOMPARE(dir.entryList(QDir::Files, QDir::Name), wavNames());
    }

    void eachRecordingDecodesAndStartsAtOnce_data() { addRecordingRows({"male", "female"}); }
    void eachRecordingDecodesAndStartsAtOnce()
    {
        QFETCH(QString, file);
        const double threshold = silenceThreshold();
        QVERIFY(threshold > 0 && threshold < 0.1);

        const Sound sound = decode(file);
        QVERIFY2(!sound.samples.empty(), "libsndfile cannot decode it");
        QCOMPARE(sound.channels, 1);
        QCOMPARE(sound.rate, 16000);

        const double level = threshold * 32768;
        std::size_t first = 0;
        while (first < sound.samples.size() && std::abs(sound.samples[first]) <= level)
            ++first;
        QVERIFY2(first < sound.samples.size(), "no sound at all");
        // The voice must begin within 25 ms of the start, or every key would
        // wait that long for its letter.
        const double onsetMs = 1000.0 * static_cast<double>(first) / sound.rate;
        QVERIFY2(onsetMs <= 25, qPrintable(QStringLiteral("first sound at %1 ms").arg(onsetMs)));
        // A name or a word, not a cut-off fragment nor a long stretch.
        const double lengthMs = 1000.0 * static_cast<double>(sound.samples.size()) / sound.rate;
        QVERIFY2(lengthMs >= 150 && lengthMs <= 1500,
                 qPrintable(QStringLiteral("lasts %1 ms").arg(lengthMs)));
    }

    // A voice chosen at random must not jump in level from letter to letter:
    // the two sets are equally loud on the whole.
    void theVoicesAreEquallyLoud()
    {
        const double male = meanRmsDecibels(QStringLiteral("male"), recordingNames());
        const double female = meanRmsDecibels(QStringLiteral("female"), recordingNames());
        const QString levels = QStringLiteral("mean RMS: male %1 dB, female %2 dB")
                                   .arg(male, 0, 'f', 2)
                                   .arg(female, 0, 'f', 2);
        qInfo("%s", qPrintable(levels));
        QVERIFY2(std::isfinite(male) && std::isfinite(female), qPrintable(levels));
        QVERIFY2(std::abs(male - female) <= 1.0, qPrintable(levels));
    }

    // A word between two letters must not stand out: each is no louder than
    // the voice's loudest letter and no quieter than its quietest, and the
    // words are as loud as the letters on the whole.
    void theWordsAreAsLoudAsTheLetters_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("male") << "male";
        QTest::newRow("female") << "female";
    }
    void theWordsAreAsLoudAsTheLetters()
    {
        QFETCH(QString, folder);
        std::vector<double> letterLevels;
        for (const QString& c : characters())
            letterLevels.push_back(rmsDecibels(folder, c));
        const auto [quietest, loudest] =
            std::minmax_element(letterLevels.begin(), letterLevels.end());
        const double letters = meanRmsDecibels(folder, characters());
        const double wordsLevel = meanRmsDecibels(folder, words());
        QString levels = QStringLiteral("RMS: letters %1 dB (%2 to %3), words %4 dB:")
                             .arg(letters, 0, 'f', 2)
                             .arg(*quietest, 0, 'f', 2)
                             .arg(*loudest, 0, 'f', 2)
                             .arg(wordsLevel, 0, 'f', 2);
        for (const QString& word : words())
            levels += QStringLiteral(" %1 %2").arg(word).arg(rmsDecibels(folder, word), 0, 'f', 2);
        qInfo("%s", qPrintable(levels));

        QVERIFY2(std::isfinite(letters) && std::isfinite(wordsLevel), qPrintable(levels));
        QVERIFY2(std::abs(wordsLevel - letters) <= 1.5, qPrintable(levels));
        for (const QString& word : words()) {
            const double level = rmsDecibels(folder, word);
            QVERIFY2(level >= *quietest && level <= *loudest, qPrintable(word + u' ' + levels));
        }
    }

    // The trimming cuts the voice where it passes the threshold of silence;
    // without a fade, the sound jumps there from silence to that level in
    // one sample, a faint click. The first and last millisecond of the sound
    // must stay below -40 dB of full scale at their peak.
    void noRecordingStartsOrEndsOnAStep_data() { addRecordingRows({"male", "female", ""}); }
    void noRecordingStartsOrEndsOnAStep()
    {
        QFETCH(QString, file);
        const Sound sound = decode(file);
        const std::span<const short> voice = voiced(sound.samples);
        const auto millisecond = static_cast<std::size_t>(sound.rate / 1000);
        QVERIFY2(millisecond > 0 && voice.size() >= 2 * millisecond, "no sound to measure");
        const std::span<const short> start = voice.first(millisecond);
        const std::span<const short> end = voice.last(millisecond);
        const double startPeak = peakDecibels(start);
        const double endPeak = peakDecibels(end);
        const QString levels = QStringLiteral("peak of the first 1 ms %1 dB, of the last %2 dB")
                                   .arg(startPeak, 0, 'f', 1)
                                   .arg(endPeak, 0, 'f', 1);
        QVERIFY2(startPeak < -40 && endPeak < -40, qPrintable(levels));
    }

    // Headroom: a peak above -1 dB of full scale may clip once the sound
    // system resamples or mixes it.
    void noRecordingPeaksAboveMinusOneDecibel_data() { addRecordingRows({"male", "female", ""}); }
    void noRecordingPeaksAboveMinusOneDecibel()
    {
        QFETCH(QString, file);
        const Sound sound = decode(file);
        QVERIFY2(!sound.samples.empty(), "libsndfile cannot decode it");
        const double peak = peakDecibels(sound.samples);
        QVERIFY2(peak <= -1.0, qPrintable(QStringLiteral("peaks at %1 dB").arg(peak, 0, 'f', 2)));
    }

    // The male and the female recording of a letter are two speakers, and
    // the single file is the female one.
    void theVoicesDiffer_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString& name : wavNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void theVoicesDiffer()
    {
        QFETCH(QString, name);
        const QDir dir(kDir);
        const Sound male = decode(dir.filePath(QStringLiteral("male/") + name));
        const Sound female = decode(dir.filePath(QStringLiteral("female/") + name));
        const Sound single = decode(dir.filePath(name));
        QVERIFY(!male.samples.empty() && !female.samples.empty());
        QVERIFY(male.samples != female.samples);
        QVERIFY(single.samples == female.samples);
    }

    // The words a spelled item says are looked up as the letters are, by
    // the names the engine gives them, each in its voice, from the
    // recordings as the package installs them.
    void theWordsOfASpellingAreFoundInEachVoice_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<Voice>("voice");
        for (const std::string_view word : {engine::kWordDouble, engine::kWordAt, engine::kWordDot,
                                            engine::kWordDash, engine::kWordUnderscore})
            for (const Voice voice : {Voice::Male, Voice::Female})
                QTest::addRow("%s, %s", std::string(word).c_str(),
                              qPrintable(voiceFolderName(voice)))
                    << QString::fromLatin1(word) << voice;
    }
    void theWordsOfASpellingAreFoundInEachVoice()
    {
        QFETCH(QString, word);
        QFETCH(Voice, voice);
        const QTemporaryDir nothingHere;
        QVERIFY(nothingHere.isValid());
        const QString found =
            resolveRecording({word, voice}, RecordingFolders(QDir(nothingHere.path()), kDir));
        QCOMPARE(found, QDir(kDir).filePath(voiceFolderName(voice) + u'/' + word +
                                            QStringLiteral(".wav")));
    }
};

QTEST_APPLESS_MAIN(RecordingsTest)
#include "tst_recordings.moc"
