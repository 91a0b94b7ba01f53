// The recordings that the build made with tools/make_recordings.sh: every
// letter and digit in both voices and once more as a single file, each one a
// recording the player takes, with its voice at the very start, the two
// voices equally loud and no peak near full scale.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

QStringList wavNames()
{
    QStringList names;
    for (const QString& c : characters())
        names << c + QStringLiteral(".wav");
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

double peakDecibels(const std::vector<short>& samples)
{
    int peak = 0;
    for (const short s : samples)
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    return decibels(peak);
}

// A set's loudness: the mean of its recordings' RMS levels, so that every
// letter counts alike whatever its length. NaN when one does not decode.
double meanRmsDecibels(const QString& folder)
{
    double sum = 0;
    for (const QString& name : wavNames()) {
        const Sound sound = decode(QDir(QDir(kDir).filePath(folder)).filePath(name));
        if (sound.samples.empty())
            return std::nan("");
        sum += rmsDecibels(sound.samples);
    }
    return sum / static_cast<double>(wavNames().size());
}

// One row a recording; the folder "" holds the single files.
void addRecordingRows(std::initializer_list<const char*> folders)
{
    QTest::addColumn<QString>("file");
    for (const char* folder : folders) {
        const QDir dir(QDir(kDir).filePath(QLatin1String(folder)));
        for (const QString& c : characters())
            QTest::addRow("%s %s", *folder ? folder : "single", qPrintable(c))
                << dir.filePath(c + QStringLiteral(".wav"));
    }
}

} // namespace

class RecordingsTest : public QObject
{
    Q_OBJECT

private slots:
    // Exactly the 36 names in each set, and nothing else that would pass for
    // a recording.
    void eachSetHoldsTheThirtySixNames_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("male") << "male";
        QTest::newRow("female") << "female";
        QTest::newRow("single files") << "";
    }
    void eachSetHoldsTheThirtySixNames()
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
        // A letter's name, not a cut-off fragment nor a long stretch.
        const double lengthMs = 1000.0 * static_cast<double>(sound.samples.size()) / sound.rate;
        QVERIFY2(lengthMs >= 150 && lengthMs <= 1500,
                 qPrintable(QStringLiteral("lasts %1 ms").arg(lengthMs)));
    }

    // A voice chosen at random must not jump in level from letter to letter:
    // the two sets are equally loud on the whole.
    void theVoicesAreEquallyLoud()
    {
        const double male = meanRmsDecibels(QStringLiteral("male"));
        const double female = meanRmsDecibels(QStringLiteral("female"));
        const QString levels = QStringLiteral("mean RMS: male %1 dB, female %2 dB")
                                   .arg(male, 0, 'f', 2)
                                   .arg(female, 0, 'f', 2);
        QVERIFY2(std::isfinite(male) && std::isfinite(female), qPrintable(levels));
        QVERIFY2(std::abs(male - female) <= 1.0, qPrintable(levels));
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
};

QTEST_APPLESS_MAIN(RecordingsTest)
#include "tst_recordings.moc"
