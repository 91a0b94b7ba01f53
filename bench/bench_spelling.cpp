// Cadence of a spelled group: the onsets of its letters, as the first frames
// handed to ALSA through the file PCM, against the length of the recordings
// and against the pause between letters chosen under Options. A letter should
// follow the one before it max(pause, that recording's length) after its
// onset, since a recording blocks the window while it plays. The whole window
// runs, with groups of one practised letter whose recording takes each length
// in turn at the default pause of 0.7 s; then a short recording at each pause
// offered, where the onsets should lie the pause apart, within 10 ms; and
// the same for an item of Dictation, "Q Q-Q", whose space waits twice the
// pause.
//   korvanta_bench_spelling [spellings per length]

#include "BenchSupport.h"

#include "app/MainWindow.h"
#include "engine/RandomSource.h"
#include "modes/Modes.h"
#include "modes/SpellingLists.h"
#include "sound/AlsaPlayer.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

namespace
{

using Clock = AlsaPlayer::Clock;
constexpr int kRate = 22050;
constexpr int kGroupLength = 3; // nothing is answered, so the level stays at 3
constexpr int kShortRecording = 100;
constexpr double kTolerance = 10; // ms either way
// Q, the pause of the space, Q, "dash", Q: the gaps are twice the pause, then
// the pause twice.
constexpr const char* kDictationItem = "Q Q-Q";
constexpr int kDictationSteps = 4;
constexpr std::array<int, kDictationSteps - 1> kDictationGaps{2, 1, 1}; // in pauses

// Plays through the real player and notes when each recording's first frame
// reached ALSA; leaves the event loop once a whole group has been heard.
class OnsetPlayer : public SoundPlayer
{
public:
    explicit OnsetPlayer(AlsaPlayer& alsa) : m_alsa(alsa) {}
    PlayOutcome play(const Recording& recording) override
    {
        const PlayOutcome outcome = m_alsa.play(recording);
        if (const auto first = m_alsa.lastFirstFrame())
            onsets.push_back(*first);
        if (loop && static_cast<int>(onsets.size()) >= expected)
            loop->quit();
        return outcome;
    }
    std::vector<Clock::time_point> onsets;
    QEventLoop* loop = nullptr;
    int expected = 0;

private:
    AlsaPlayer& m_alsa;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;

    QTemporaryDir tmp;
    if (!tmp.isValid() || !QDir(tmp.path()).mkpath(QStringLiteral("Files"))) {
        std::fprintf(stderr, "cannot make a folder of recordings\n");
        return 1;
    }
    const QString recording = tmp.filePath(QStringLiteral("Files/Q.wav"));
    AlsaPlayer alsa(QStringLiteral("file:'%1',raw").arg(tmp.filePath(QStringLiteral("cap.raw"))),
                    QDir(tmp.path()));
    OnsetPlayer player(alsa);
    engine::TimeOfDayRandom random;
    engine::Settings settings;
    settings.language = Language::English;
    // Practise Q alone: every group is QQQ.
    settings.practice.letters = false;
    settings.practice.ownSelection = true;
    settings.practice.ownLetters = "q";
    // Dictation spells one item of its own list.
    settings.dictation.leftOut.assign(kBuiltInListKeys.begin(), kBuiltInListKeys.end());
    settings.dictation.ownItems = {kDictationItem};
    settings.dictation.ownName = "bench";
    MainWindow window(settings, player, random, random);

    // The mode whose button spells, the steps it spells, and whether it runs.
    QString modeButton = QStringLiteral("groupsButton");
    int steps = kGroupLength;
    bool started = false;
    // The onsets of `runs` spellings of the group, as gaps from one to the
    // next, and the time from the click to the first.
    auto spell = [&](std::vector<double>& gaps, std::vector<double>& firsts) {
        for (int run = 0; run < runs; ++run) {
            QEventLoop loop;
            player.onsets.clear();
            player.loop = &loop;
            player.expected = steps;
            const auto asked = Clock::now();
            if (!started) {
                window.findChild<QAbstractButton*>(modeButton)->click();
                started = true;
            } else {
                window.modes().replay(ReplayControl::Loudspeaker); // once more
            }
            loop.exec();
            if (player.onsets.size() < 2) {
                std::fprintf(stderr, "no group reached ALSA\n");
                return false;
            }
            firsts.push_back(milliseconds(player.onsets.front() - asked));
            for (std::size_t i = 1; i < player.onsets.size(); ++i)
                gaps.push_back(milliseconds(player.onsets[i] - player.onsets[i - 1]));
        }
        return true;
    };

    std::printf("%9s %9s | %29s | %9s | %s\n", "recording", "expected",
                "onset to onset: median, min, max", "late by", "click to first onset");
    for (const int length : {100, 400, 650, 700, 750, 1000, 1400}) {
        if (!writeToneRecording(recording, kRate, length)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(recording));
            return 1;
        }
        std::vector<double> gaps;
        std::vector<double> firsts;
        if (!spell(gaps, firsts))
            return 1;
        const int expected = std::max(engine::kDefaultLetterGap, length);
        std::printf("%6d ms %6d ms | %9.1f ms %7.1f %7.1f | %6.1f ms | %6.2f ms  (%zu gaps)\n",
                    length, expected, quantile(gaps, 0.5), quantile(gaps, 0.0), quantile(gaps, 1.0),
                    quantile(gaps, 0.5) - expected, quantile(firsts, 0.5), gaps.size());
    }

    // Each pause that the Options window offers, chosen there, with a
    // recording shorter than the shortest.
    if (!writeToneRecording(recording, kRate, kShortRecording)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(recording));
        return 1;
    }
    std::printf("\n%9s | %29s | %9s | %s\n", "pause", "onset to onset: median, min, max", "off by",
                "every gap within 10 ms");
    for (std::size_t i = 0; i < engine::kLetterGaps.size(); ++i) {
        const int gap = engine::kLetterGaps[i];
        auto* option =
            window.findChild<QRadioButton*>(QStringLiteral("letterGapOptions(%1)").arg(i));
        if (!option) {
            std::fprintf(stderr, "no option of the pause %d ms\n", gap);
            return 1;
        }
        option->setChecked(true);
        std::vector<double> gaps;
        std::vector<double> firsts;
        if (!spell(gaps, firsts))
            return 1;
        const double worst = std::max(quantile(gaps, 1.0) - gap, gap - quantile(gaps, 0.0));
        std::printf("%6d ms | %9.1f ms %7.1f %7.1f | %6.1f ms | %s (worst %.1f ms, %zu gaps)\n",
                    gap, quantile(gaps, 0.5), quantile(gaps, 0.0), quantile(gaps, 1.0),
                    quantile(gaps, 0.5) - gap, worst <= kTolerance ? "yes" : "NO", worst,
                    gaps.size());
    }

    // Dictation at each pause: the recordings of Q and of "dash" short.
    if (!writeToneRecording(tmp.filePath(QStringLiteral("Files/dash.wav")), kRate,
                            kShortRecording)) {
        std::fprintf(stderr, "cannot write the recording of dash\n");
        return 1;
    }
    window.modes().leave();
    modeButton = QStringLiteral("dictationButton");
    steps = kDictationSteps;
    started = false;
    std::printf("\nDictation, \"%s\": Q, a space, Q, dash, Q\n", kDictationItem);
    std::printf("%9s | %29s | %9s | %s\n", "pause", "Q to Q over the space: median, min, max",
                "the rest", "every gap within 10 ms of the pause or twice it");
    for (std::size_t i = 0; i < engine::kLetterGaps.size(); ++i) {
        const int gap = engine::kLetterGaps[i];
        window.findChild<QRadioButton*>(QStringLiteral("letterGapOptions(%1)").arg(i))
            ->setChecked(true);
        std::vector<double> gaps;
        std::vector<double> firsts;
        if (!spell(gaps, firsts))
            return 1;
        std::vector<double> overSpace;
        std::vector<double> plain;
        double worst = 0;
        for (std::size_t k = 0; k < gaps.size(); ++k) {
            const int expected = gap * kDictationGaps[k % kDictationGaps.size()];
            (expected == gap ? plain : overSpace).push_back(gaps[k]);
            worst = std::max(worst, std::abs(gaps[k] - expected));
        }
        std::printf("%6d ms | %9.1f ms %7.1f %7.1f | %6.1f ms | %s (worst %.1f ms, %zu gaps)\n",
                    gap, quantile(overSpace, 0.5), quantile(overSpace, 0.0),
                    quantile(overSpace, 1.0), quantile(plain, 0.5),
                    worst <= kTolerance ? "yes" : "NO", worst, gaps.size());
    }
    return 0;
}
