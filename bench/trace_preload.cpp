// Preloaded into the programs that bench/window_bench measures: notes, on
// CLOCK_MONOTONIC, every image a program sends to the X server and every
// write and close of an ALSA device. Qt's xcb backing store sends its pixels
// with xcb_shm_put_image when the server shares memory with it, otherwise
// with xcb_put_image (to the window, or to a pixmap later copied to it).
//
// The lines go to the file descriptor named by WINDOW_BENCH_TRACE_FD, one
// write each, short enough that a pipe never splits them:
//   P <ns> <pixels> <call>   an image of width x height pixels
//   W <ns>                   snd_pcm_writei called
//   C <ns>                   snd_pcm_close returned
// Without the variable the calls pass through untouched.

#include <alsa/asoundlib.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace
{

int traceFd()
{
    static const int fd = [] {
        const char* value = std::getenv("WINDOW_BENCH_TRACE_FD");
        return value && *value ? std::atoi(value) : -1;
    }();
    return fd;
}

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

void note(char kind, long long ns, long long pixels = -1, const char* call = nullptr)
{
    const int fd = traceFd();
    if (fd < 0)
        return;
    const int saved = errno; // the program may read it after the call we wrap
    char line[96];
    const int length =
        pixels < 0 ? std::snprintf(line, sizeof line, "%c %lld\n", kind, ns)
                   : std::snprintf(line, sizeof line, "%c %lld %lld %s\n", kind, ns, pixels, call);
    if (length > 0 && static_cast<std::size_t>(length) < sizeof line) {
        // A lost line shows as a missing figure; there is nothing else to do.
        [[maybe_unused]] const ssize_t written = write(fd, line, static_cast<std::size_t>(length));
    }
    errno = saved;
}

// The library's own definition of a function we stand in for. Qt loads its
// xcb platform plugin with dlopen, so libxcb and libxcb-shm come into the
// process as that plugin's private dependencies, out of RTLD_NEXT's reach:
// they are then looked up by name among the libraries already loaded.
template <typename F> F next(F, const char* name, const char* library)
{
    if (void* found = dlsym(RTLD_NEXT, name))
        return reinterpret_cast<F>(found);
    void* handle = dlopen(library, RTLD_LAZY | RTLD_NOLOAD);
    void* found = handle ? dlsym(handle, name) : nullptr;
    if (!found) {
        std::fprintf(stderr, "trace_preload: %s not found in %s\n", name, library);
        std::abort();
    }
    return reinterpret_cast<F>(found);
}

} // namespace

extern "C" {

snd_pcm_sframes_t snd_pcm_writei(snd_pcm_t* pcm, const void* buffer, snd_pcm_uframes_t size)
{
    static const auto real = next(&snd_pcm_writei, "snd_pcm_writei", "libasound.so.2");
    note('W', nowNs());
    return real(pcm, buffer, size);
}

int snd_pcm_close(snd_pcm_t* pcm)
{
    static const auto real = next(&snd_pcm_close, "snd_pcm_close", "libasound.so.2");
    const int result = real(pcm);
    note('C', nowNs());
    return result;
}

xcb_void_cookie_t xcb_put_image(xcb_connection_t* c, uint8_t format, xcb_drawable_t drawable,
                                xcb_gcontext_t gc, uint16_t width, uint16_t height, int16_t dstX,
                                int16_t dstY, uint8_t leftPad, uint8_t depth, uint32_t dataLen,
                                const uint8_t* data)
{
    static const auto real = next(&xcb_put_image, "xcb_put_image", "libxcb.so.1");
    note('P', nowNs(), static_cast<long long>(width) * height, "put_image");
    return real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLen, data);
}

xcb_void_cookie_t xcb_put_image_checked(xcb_connection_t* c, uint8_t format,
                                        xcb_drawable_t drawable, xcb_gcontext_t gc, uint16_t width,
                                        uint16_t height, int16_t dstX, int16_t dstY,
                                        uint8_t leftPad, uint8_t depth, uint32_t dataLen,
                                        const uint8_t* data)
{
    static const auto real = next(&xcb_put_image_checked, "xcb_put_image_checked", "libxcb.so.1");
    note('P', nowNs(), static_cast<long long>(width) * height, "put_image_checked");
    return real(c, format, drawable, gc, width, height, dstX, dstY, leftPad, depth, dataLen, data);
}

xcb_void_cookie_t xcb_shm_put_image(xcb_connection_t* c, xcb_drawable_t drawable, xcb_gcontext_t gc,
                                    uint16_t totalWidth, uint16_t totalHeight, uint16_t srcX,
                                    uint16_t srcY, uint16_t srcWidth, uint16_t srcHeight,
                                    int16_t dstX, int16_t dstY, uint8_t depth, uint8_t format,
                                    uint8_t sendEvent, xcb_shm_seg_t shmseg, uint32_t offset)
{
    static const auto real = next(&xcb_shm_put_image, "xcb_shm_put_image", "libxcb-shm.so.0");
    note('P', nowNs(), static_cast<long long>(srcWidth) * srcHeight, "shm_put_image");
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                dstY, depth, format, sendEvent, shmseg, offset);
}

xcb_void_cookie_t xcb_shm_put_image_checked(xcb_connection_t* c, xcb_drawable_t drawable,
                                            xcb_gcontext_t gc, uint16_t totalWidth,
                                            uint16_t totalHeight, uint16_t srcX, uint16_t srcY,
                                            uint16_t srcWidth, uint16_t srcHeight, int16_t dstX,
                                            int16_t dstY, uint8_t depth, uint8_t format,
                                            uint8_t sendEvent, xcb_shm_seg_t shmseg,
                                            uint32_t offset)
{
    static const auto real =
        next(&xcb_shm_put_image_checked, "xcb_shm_put_image_checked", "libxcb-shm.so.0");
    note('P', nowNs(), static_cast<long long>(srcWidth) * srcHeight, "shm_put_image_checked");
    return real(c, drawable, gc, totalWidth, totalHeight, srcX, srcY, srcWidth, srcHeight, dstX,
                dstY, depth, format, sendEvent, shmseg, offset);
}

} // extern "C"
