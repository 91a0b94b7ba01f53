#pragma once

#include <sndfile.h>

#include <chrono>
#include <memory>
#include <span>
#include <vector>

// One recording opened for playing, decoded chunk by chunk to 16-bit samples.
// Opening never blocks: the file is opened non-blocking and must be a regular
// file, so a FIFO or a device planted in Files/ is refused before anything
// reads from it. Plain C++, so that the device thread may own it.
class RecordingFile
{
public:
    enum class Formats {
        // Recordings: only the WAV family (RIFF, RIFX and RF64 "WAVE", Sony
        // Wave64), told by the first bytes before the decoder sees the file.
        WavOnly,
        // The desktop's own default sound, which may be Ogg Vorbis.
        Any,
    };

    // A letter's name lasts under two seconds; no play gives more sound than
    // this, whatever length a header claims.
    static constexpr std::chrono::seconds kLongestSound{10};
    // The rates a sound card plays. A header may claim any rate, and some
    // converters (ALSA's plug) take one of 400 MHz and then write nothing: a
    // silent play that looks like a good one. Outside this range the
    // recording is unplayable.
    static constexpr int kLowestRate = 1'000;
    static constexpr int kHighestRate = 384'000;

    // Empty when the file is missing, is not a regular file, is not of an
    // accepted format, has a rate outside kLowestRate..kHighestRate, or
    // yields no sound at all.
    static std::unique_ptr<RecordingFile> open(const char* file, Formats formats);

    ~RecordingFile();
    RecordingFile(const RecordingFile&) = delete;
    RecordingFile& operator=(const RecordingFile&) = delete;

    int channels() const { return m_info.channels; }
    int rate() const { return m_info.samplerate; }
    // How long the recording sounds by its header, cut at kLongestSound.
    std::chrono::steady_clock::duration length() const;

    // The current chunk of interleaved samples: never empty after open().
    std::span<const short> chunk() const { return {m_samples.data(), m_samples.size()}; }
    long long chunkFrames() const { return static_cast<long long>(m_samples.size()) / channels(); }
    // Decodes the next chunk; false at the end of the sound or at the cut.
    bool next();

private:
    RecordingFile(int fd, SNDFILE* sound, const SF_INFO& info);

    int m_fd;
    SNDFILE* m_sound;
    SF_INFO m_info;
    sf_count_t m_frames; // what is played of it: the header's count, cut at kLongestSound
    sf_count_t m_framesLeft;
    std::vector<short> m_samples;
};

// Whether the first bytes of a file start a recording of the WAV family.
bool isWavFamilyHeader(std::span<const unsigned char> head);
