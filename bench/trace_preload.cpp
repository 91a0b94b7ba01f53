// Preloaded into the programs that bench/window_bench measures: notes, on
// CLOCK_MONOTONIC, every image a program sends to the X server, every step of
// a key's way to its sound, and every write and close of an ALSA device.
// Qt's xcb backing store sends its pixels with xcb_shm_put_image when the
// server shares memory with it, otherwise with xcb_put_image (to the window,
// or to a pixmap later copied to it).
//
// The lines go to the file descriptor named by WINDOW_BENCH_TRACE_FD, one
// write each, short enough that a pipe never splits them:
//   P <ns> <pixels> <call>   an image of width x height pixels
//   X <ns>                   Qt's event reader took a key press from the server
//   K <ns>                   a key event (or its shortcut check) is delivered
//   k <ns>                   the key press's delivery returned
//   Q <ns>                   the program started a QTimer (a sound queued)
//   B <ns>                   the first QPainter after a key: a paint begins
//   S <ns>                   the program sends the posted UpdateLater events:
//                            the paint before a play starts
//   U <ns>                   its UpdateRequest delivered: the paint is sent
//   O <ns> <dirs> <entries> <stats>
//                            a .wav file opened, with the folders listed, the
//                            entries read and the file status calls made
//                            since the key or the paint, whichever came last
//   H <ns>                   a thread started
//   A <ns>                   snd_pcm_open called
//   a <ns>                   snd_pcm_open returned
//   W <ns>                   snd_pcm_writei called
//   C <ns>                   snd_pcm_close returned
// Without the variable the calls pass through untouched. From a key press
// read to the first write that follows it the lines wait in memory, so that
// the way being timed has no more system calls than the program's own. The Qt functions are
// the ones a program or another Qt library calls through its own table of
// imports; calls inside libQt6Core itself are bound there and never seen.

#include <QtCore/qcoreevent.h>

#include <alsa/asoundlib.h>
#include <xcb/shm.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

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

void writeLine(const char* line, int length)
{
    // A lost line shows as a missing figure; there is nothing else to do.
    [[maybe_unused]] const ssize_t written =
        write(traceFd(), line, static_cast<std::size_t>(length));
}

// The lines held back on a key's way to its sound: from the key's X event to
// the first write, the closing of the device, a full buffer or 50 ms,
// whichever comes first.
constexpr long long kLongestHold = 50'000'000;
std::mutex heldMutex;
char held[16384];
std::size_t heldLength = 0;
long long holdingSince = -1;

void flushHeld()
{
    if (heldLength > 0)
        writeLine(held, static_cast<int>(heldLength));
    heldLength = 0;
    holdingSince = -1;
}

enum class Hold { Keep, Start, Release };

void sendLine(const char* line, int length, std::size_t room, long long at, Hold hold = Hold::Keep)
{
    if (length <= 0 || static_cast<std::size_t>(length) >= room)
        return;
    const std::lock_guard lock(heldMutex);
    if (hold == Hold::Start && holdingSince < 0)
        holdingSince = at;
    const bool holding = holdingSince >= 0 && at - holdingSince < kLongestHold &&
                         heldLength + static_cast<std::size_t>(length) <= sizeof held;
    if (holding && hold != Hold::Release) {
        std::memcpy(held + heldLength, line, static_cast<std::size_t>(length));
        heldLength += static_cast<std::size_t>(length);
        return;
    }
    flushHeld();
    writeLine(line, length);
}

void note(char kind, long long ns, long long pixels = -1, const char* call = nullptr)
{
    if (traceFd() < 0)
        return;
    const int saved = errno; // the program may read it after the call we wrap
    char line[96];
    const int length =
        pixels < 0 ? std::snprintf(line, sizeof line, "%c %lld\n", kind, ns)
                   : std::snprintf(line, sizeof line, "%c %lld %lld %s\n", kind, ns, pixels, call);
    const Hold hold = kind == 'X'                  ? Hold::Start
                      : kind == 'W' || kind == 'C' ? Hold::Release
                                                   : Hold::Keep;
    sendLine(line, length, sizeof line, ns, hold);
    errno = saved;
}

// The file system calls on the way from a key to its recording: counted from
// the key's delivery, or from the paint before a play, to the recording's
// open. Counting only then keeps start-up free of the trace's writes.
std::atomic<bool> counting{false};
std::atomic<long long> foldersListed{0};
std::atomic<long long> entriesRead{0};
std::atomic<long long> statusCalls{0};

void startCounting()
{
    foldersListed = 0;
    entriesRead = 0;
    statusCalls = 0;
    counting = true;
}

void count(std::atomic<long long>& counter)
{
    if (counting.load(std::memory_order_relaxed))
        counter.fetch_add(1, std::memory_order_relaxed);
}

bool isRecording(const char* path)
{
    const std::size_t length = path ? std::strlen(path) : 0;
    return length >= 4 && strcasecmp(path + length - 4, ".wav") == 0;
}

void noteOpen(const char* path)
{
    if (traceFd() < 0 || !isRecording(path))
        return;
    const long long at = nowNs();
    const int saved = errno;
    counting = false;
    char line[96];
    const int length = std::snprintf(line, sizeof line, "O %lld %lld %lld %lld\n", at,
                                     foldersListed.load(), entriesRead.load(), statusCalls.load());
    sendLine(line, length, sizeof line, at);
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

// The outermost delivery of an event on this thread: a key's handlers run
// inside it.
thread_local int deliveryDepth = 0;
// Whether the first paint after a key is yet to come.
std::atomic<bool> paintAwaited{false};

template <typename Send> bool deliver(Send real, QObject* receiver, QEvent* event)
{
    const bool outermost = deliveryDepth == 0 && event && traceFd() >= 0;
    const QEvent::Type type = outermost ? event->type() : QEvent::None;
    if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride) {
        note('K', nowNs());
        startCounting();
        paintAwaited = true;
    }
    ++deliveryDepth;
    const bool result = real(receiver, event);
    --deliveryDepth;
    if (type == QEvent::KeyPress)
        note('k', nowNs());
    return result;
}

void noteKeyPress(const xcb_generic_event_t* event)
{
    if (event && (event->response_type & 0x7f) == XCB_KEY_PRESS)
        note('X', nowNs());
}

} // namespace

// Qt's functions by their mangled names: a free function whose first
// parameter is the object stands in for a member function.
bool sendEventHook(QObject* receiver,
                   QEvent* event) __asm__("_ZN16QCoreApplication9sendEventEP7QObjectP6QEvent");
bool sendSpontaneousEventHook(QObject* receiver, QEvent* event) __asm__(
    "_ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent");
void sendPostedEventsHook(QObject* receiver, int eventType) __asm__(
    "_ZN16QCoreApplication16sendPostedEventsEP7QObjecti");
void timerStartHook(QObject* timer) __asm__("_ZN6QTimer5startEv");
void painterHook(void* painter, void* device) __asm__("_ZN8QPainterC1EP12QPaintDevice");

bool sendEventHook(QObject* receiver, QEvent* event)
{
    static const auto real = next(
        &sendEventHook, "_ZN16QCoreApplication9sendEventEP7QObjectP6QEvent", "libQt6Core.so.6");
    return deliver(real, receiver, event);
}

bool sendSpontaneousEventHook(QObject* receiver, QEvent* event)
{
    static const auto real =
        next(&sendSpontaneousEventHook,
             "_ZN16QCoreApplication20sendSpontaneousEventEP7QObjectP6QEvent", "libQt6Core.so.6");
    return deliver(real, receiver, event);
}

void sendPostedEventsHook(QObject* receiver, int eventType)
{
    static const auto real =
        next(&sendPostedEventsHook, "_ZN16QCoreApplication16sendPostedEventsEP7QObjecti",
             "libQt6Core.so.6");
    if (eventType == QEvent::UpdateLater)
        note('S', nowNs());
    real(receiver, eventType);
    if (eventType == QEvent::UpdateRequest && traceFd() >= 0) {
        note('U', nowNs());
        startCounting();
    }
}

void timerStartHook(QObject* timer)
{
    static const auto real = next(&timerStartHook, "_ZN6QTimer5startEv", "libQt6Core.so.6");
    note('Q', nowNs());
    real(timer);
}

void painterHook(void* painter, void* device)
{
    static const auto real = next(&painterHook, "_ZN8QPainterC1EP12QPaintDevice", "libQt6Gui.so.6");
    if (paintAwaited.exchange(false, std::memory_order_relaxed))
        note('B', nowNs());
    real(painter, device);
}

extern "C" {

xcb_generic_event_t* xcb_wait_for_event(xcb_connection_t* c)
{
    static const auto real = next(&xcb_wait_for_event, "xcb_wait_for_event", "libxcb.so.1");
    xcb_generic_event_t* event = real(c);
    noteKeyPress(event);
    return event;
}

xcb_generic_event_t* xcb_poll_for_event(xcb_connection_t* c)
{
    static const auto real = next(&xcb_poll_for_event, "xcb_poll_for_event", "libxcb.so.1");
    xcb_generic_event_t* event = real(c);
    noteKeyPress(event);
    return event;
}

xcb_generic_event_t* xcb_poll_for_queued_event(xcb_connection_t* c)
{
    static const auto real =
        next(&xcb_poll_for_queued_event, "xcb_poll_for_queued_event", "libxcb.so.1");
    xcb_generic_event_t* event = real(c);
    noteKeyPress(event);
    return event;
}

int open(const char* path, int flags, ...)
{
    static const auto real = next(&open, "open", "libc.so.6");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    noteOpen(path);
    return real(path, flags, mode);
}

int open64(const char* path, int flags, ...)
{
    static const auto real = next(&open64, "open64", "libc.so.6");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    noteOpen(path);
    return real(path, flags, mode);
}

int openat(int dir, const char* path, int flags, ...)
{
    static const auto real = next(&openat, "openat", "libc.so.6");
    mode_t mode = 0;
    if (flags & (O_CREAT | O_TMPFILE)) {
        va_list args;
        va_start(args, flags);
        mode = va_arg(args, mode_t);
        va_end(args);
    }
    noteOpen(path);
    return real(dir, path, flags, mode);
}

DIR* opendir(const char* path)
{
    static const auto real = next(&opendir, "opendir", "libc.so.6");
    count(foldersListed);
    return real(path);
}

dirent* readdir(DIR* dir)
{
    static const auto real = next(&readdir, "readdir", "libc.so.6");
    count(entriesRead);
    return real(dir);
}

dirent64* readdir64(DIR* dir)
{
    static const auto real = next(&readdir64, "readdir64", "libc.so.6");
    count(entriesRead);
    return real(dir);
}

int statx(int dir, const char* path, int flags, unsigned mask, struct statx* result)
{
    static const auto real = next(&statx, "statx", "libc.so.6");
    count(statusCalls);
    return real(dir, path, flags, mask, result);
}

int stat(const char* path, struct stat* result)
{
    static const auto real = next(&stat, "stat", "libc.so.6");
    count(statusCalls);
    return real(path, result);
}

int stat64(const char* path, struct stat64* result)
{
    static const auto real = next(&stat64, "stat64", "libc.so.6");
    count(statusCalls);
    return real(path, result);
}

int lstat(const char* path, struct stat* result)
{
    static const auto real = next(&lstat, "lstat", "libc.so.6");
    count(statusCalls);
    return real(path, result);
}

int lstat64(const char* path, struct stat64* result)
{
    static const auto real = next(&lstat64, "lstat64", "libc.so.6");
    count(statusCalls);
    return real(path, result);
}

int fstatat(int dir, const char* path, struct stat* result, int flags)
{
    static const auto real = next(&fstatat, "fstatat", "libc.so.6");
    count(statusCalls);
    return real(dir, path, result, flags);
}

int fstatat64(int dir, const char* path, struct stat64* result, int flags)
{
    static const auto real = next(&fstatat64, "fstatat64", "libc.so.6");
    count(statusCalls);
    return real(dir, path, result, flags);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*start)(void*),
                   void* argument)
{
    static const auto real = next(&pthread_create, "pthread_create", "libc.so.6");
    note('H', nowNs());
    return real(thread, attributes, start, argument);
}

int snd_pcm_open(snd_pcm_t** pcm, const char* name, snd_pcm_stream_t stream, int mode)
{
    static const auto real = next(&snd_pcm_open, "snd_pcm_open", "libasound.so.2");
    note('A', nowNs());
    const int result = real(pcm, name, stream, mode);
    note('a', nowNs());
    return result;
}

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
