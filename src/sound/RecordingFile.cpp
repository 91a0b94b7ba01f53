#include "sound/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

namespace
{

constexpr sf_count_t kChunkFrames = 1024;

// Sony Wave64 names its chunks by GUID: "riff" at the start, "wave" after the
// 64-bit size.
constexpr std::array<unsigned char, 16> kW64Riff{'r',  'i',  'f',  'f',  0x2E, 0x91, 0xCF, 0x11,
                                                 0xA5, 0xD6, 0x28, 0xDB, 0x04, 0xC1, 0x00, 0x00};
constexpr std::array<unsigned char, 16> kW64Wave{'w',  'a',  'v',  'e',  0xF3, 0xAC, 0xD3, 0x11,
                                                 0x8C, 0xD1, 0x00, 0xC0, 0x4F, 0x8E, 0xDB, 0x8A};
constexpr std::size_t kHeadBytes = 40;

bool startsWith(std::span<const unsigned char> bytes, std::size_t at,
                std::span<const unsigned char> expected)
{
    return bytes.size() >= at + expected.size() &&
           std::equal(expected.begin(), expected.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

bool startsWith(std::span<const unsigned char> bytes, std::size_t at, const char* text)
{
    return startsWith(bytes, at, {reinterpret_cast<const unsigned char*>(text), std::strlen(text)});
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : m_fd(fd) {}
    ~Descriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd;
};

} // namespace

bool isWavFamilyHeader(std::span<const unsigned char> head)
{
    const bool riff =
        startsWith(head, 0, "RIFF") || startsWith(head, 0, "RIFX") || startsWith(head, 0, "RF64");
    return (riff && startsWith(head, 8, "WAVE")) ||
           (startsWith(head, 0, kW64Riff) && startsWith(head, 24, kW64Wave));
}

std::unique_ptr<RecordingFile> RecordingFile::open(const char* file, Formats formats)
{
    // Non-blocking, so that a FIFO with no writer or a device node cannot
    // hold the caller; fstat then turns away everything but a regular file.
    Descriptor fd(::open(file, O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {
    };
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        return nullptr;

    if (formats == Formats::WavOnly) {
        std::array<unsigned char, kHeadBytes> head{};
        // pread leaves the offset at 0, where libsndfile starts reading.
        const ssize_t got = ::pread(fd.get(), head.data(), head.size(), 0);
        if (got <= 0 || !isWavFamilyHeader({head.data(), static_cast<std::size_t>(got)}))
            return nullptr;
    }

    SF_INFO info{};
    // The descriptor stays ours (close_desc false), so it is closed exactly
    // once whether libsndfile accepts the file or not.
    SNDFILE* sound = sf_open_fd(fd.get(), SFM_READ, &info, SF_FALSE);
    if (!sound)
        return nullptr;
    std::unique_ptr<RecordingFile> recording(new RecordingFile(fd.release(), sound, info));
    if (info.samplerate < kLowestRate || info.samplerate > kHighestRate || info.channels <= 0)
        return nullptr;
    if (!recording->next())
        return nullptr; // a file that yields no frame at all is not a recording
    return recording;
}

RecordingFile::RecordingFile(int fd, SNDFILE* sound, const SF_INFO& info)
    : m_fd(fd), m_sound(sound), m_info(info),
      m_frames(
          std::min<sf_count_t>(info.frames, sf_count_t{info.samplerate} * kLongestSound.count())),
      m_framesLeft(m_frames)
{
    // Float recordings may peak beyond full scale; clip rather than wrap round.
    sf_command(m_sound, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

RecordingFile::~RecordingFile()
{
    sf_close(m_sound);
    ::close(m_fd);
}

std::chrono::steady_clock::duration RecordingFile::length() const
{
    const auto seconds = std::min(static_cast<double>(m_frames) / m_info.samplerate,
                                  static_cast<double>(kLongestSound.count()));
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(seconds, 0.0)));
}

bool RecordingFile::next()
{
    const sf_count_t want = std::min(kChunkFrames, m_framesLeft);
    if (want <= 0) {
        m_samples.clear();
        return false;
    }
    m_samples.resize(static_cast<std::size_t>(want * m_info.channels));
    const sf_count_t got = sf_readf_short(m_sound, m_samples.data(), want);
    if (got <= 0) {
        m_samples.clear();
        return false;
    }
    m_samples.resize(static_cast<std::size_t>(got * m_info.channels));
    m_framesLeft -= got;
    return true;
}
