#include "sound/RecordingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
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

bool StartsWith(std::span<const unsigned char> bytes, std::size_t at,
                std::span<const unsigned char> expected)
{
    return bytes.size() >= at + expected.size() &&
           std::equal(expected.begin(), expected.end(), bytes.begin() + at);
}

bool StartsWith(std::span<const unsigned char> bytes, std::size_t at, const char* text)
{
    return StartsWith(bytes, at, {reinterpret_cast<const unsigned char*>(text), std::strlen(text)});
}

class Descriptor
{
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace

bool IsWavFamilyHeader(std::span<const unsigned char> head)
{
    const bool riff =
        StartsWith(head, 0, "RIFF") || StartsWith(head, 0, "RIFX") || StartsWith(head, 0, "RF64");
    return (riff && StartsWith(head, 8, "WAVE")) ||
           (StartsWith(head, 0, kW64Riff) && StartsWith(head, 24, kW64Wave));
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
        if (got <= 0 || !IsWavFamilyHeader({head.data(), static_cast<std::size_t>(got)}))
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
    : fd_(fd), sound_(sound), info_(info),
      frames_(
          std::min<sf_count_t>(info.frames, sf_count_t{info.samplerate} * kLongestSound.count())),
      framesLeft_(frames_)
{
    // Float recordings may peak beyond full scale; clip rather than wrap round.
    sf_command(sound_, SFC_SET_CLIPPING, nullptr, SF_TRUE);
}

RecordingFile::~RecordingFile()
{
    sf_close(sound_);
    ::close(fd_);
}

std::chrono::steady_clock::duration RecordingFile::length() const
{
    const auto seconds = std::min(static_cast<double>(frames_) / info_.samplerate,
                                  static_cast<double>(kLongestSound.count()));
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(std::max(seconds, 0.0)));
}

bool RecordingFile::next()
{
    const sf_count_t want = std::min(kChunkFrames, framesLeft_);
    if (want <= 0) {
        samples_.clear();
        return false;
    }
    samples_.resize(static_cast<std::size_t>(want * info_.channels));
    const sf_count_t got = sf_readf_short(sound_, samples_.data(), want);
    if (got <= 0) {
        samples_.clear();
        return false;
    }
    samples_.resize(static_cast<std::size_t>(got * info_.channels));
    framesLeft_ -= got;
    return true;
}
