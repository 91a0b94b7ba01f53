/*
 * Builds test fixtures with libsndfile. writeTone synthesizes a sine recording in any format
 * libsndfile accepts, and decodedSamples reads a file back as interleaved 16-bit samples, the
 * bytes a raw capture device is compared with. readBytes and writeBytes copy whole files, giving
 * an empty array or false when the file cannot be opened or fully written.
 */
#include "ToneFixtures.h"

#include <QFile>

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <vector>

bool writeTone(const QString& file, int format, int channels, int rate, int frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* out = sf_open(QFile::encodeName(file).constData(), SFM_WRITE, &info);
    if (!out)
        return false;
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            // Each channel gets its own pitch, 440 Hz times its number from one (440 and 880 for
            // stereo), so channels that are swapped or merged fail a comparison.
            const double hertz = 440.0 * (c + 1);
            samples[static_cast<std::size_t>(i) * static_cast<std::size_t>(channels) +
                    static_cast<std::size_t>(c)] =
                static_cast<float>(0.6 * std::sin(2 * std::numbers::pi * hertz * i / rate));
        }
    }
    // True only if every frame was written; the file is closed either way.
    const bool complete = sf_writef_float(out, samples.data(), frames) == frames;
    sf_close(out);
    return complete;
}

QByteArray decodedSamples(const QString& file)
{
    SF_INFO info{};
    SNDFILE* in = sf_open(QFile::encodeName(file).constData(), SFM_READ, &info);
    if (!in)
        return {};
    // With clipping on, float and double sources saturate at the 16-bit limits instead of wrapping
    // when they are converted to short.
    sf_command(in, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    QByteArray bytes;
    std::vector<short> chunk(static_cast<std::size_t>(512 * info.channels));
    sf_count_t frames = 0;
    // Reads 512 frames at a time until libsndfile returns 0, appending only the frames actually
    // read; 2500 frames give four full chunks and a last one of 452.
    while ((frames = sf_readf_short(in, chunk.data(), 512)) > 0)
        bytes.append(reinterpret_cast<const char*>(chunk.data()),
                     static_cast<qsizetype>(frames) * info.channels *
                         static_cast<qsizetype>(sizeof(short)));
    sf_close(in);
    return bytes;
}

QByteArray readBytes(const QString& file)
{
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

bool writeBytes(const QString& file, const QByteArray& bytes)
{
    QFile out(file);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}
