/*
 * Helpers the benchmarks share: a test tone written as a 16-bit mono WAV through libsndfile, a
 * duration turned into milliseconds, and a one-line summary of a set of timings built from
 * nearest-rank quantiles.
 */
#include "BenchSupport.h"

#include <QFile>

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

bool writeToneRecording(const QString& file, int rate, int ms)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
    if (!out)
        return false;
    // The sample count is rate × ms / 1000 (44100 Hz for 500 ms gives 22050), computed in size_t
    // so long recordings do not overflow int.
    std::vector<short> samples(static_cast<std::size_t>(rate) * ms / 1000);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(
            16000 * std::cos(2 * std::numbers::pi * 660 * static_cast<double>(i) / rate));
    const auto frames = static_cast<sf_count_t>(samples.size());
    // The write counts as complete only if libsndfile accepted every frame; the file is closed
    // either way.
    const bool complete = sf_writef_short(out, samples.data(), frames) == frames;
    sf_close(out);
    return complete;
}

double milliseconds(std::chrono::steady_clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    // The index truncates: with 20 values, q = 0.9 picks 0.9 × 19 = 17.1, so index 17. The vector
    // must not be empty; report checks this before calling.
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

void report(const char* what, const std::vector<double>& ms)
{
    if (ms.empty()) {
        std::printf("%-32s no runs\n", what);
        return;
    }
    std::printf(
        "%-32s median %7.3f ms   min %7.3f   p10 %7.3f   p90 %7.3f   max %7.3f   (%zu runs)\n",
        what, quantile(ms, 0.5), quantile(ms, 0), quantile(ms, 0.1), quantile(ms, 0.9),
        quantile(ms, 1), ms.size());
}
