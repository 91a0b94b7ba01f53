// One run of one program for bench/window_bench, timed from the X server's side.
//
//   window_probe --preload LIB [--main WxH] [--click X,Y] [--next X,Y]
//                [--presses N] [--timeout S] -- PROGRAM [ARG...]
//
// The probe watches every top-level window of the display (DISPLAY) before it
// starts the program, so that nothing is missed: a window's creation gives it
// a DAMAGE object, whose first report is the window's first paint as the
// server saw it, and its map is the MapNotify the server sends. The program
// runs with LIB preloaded (bench/trace_preload.cpp), which tells, through a
// pipe, when it sends images and writes to its sound device.
//
// Then, in order:
//  - when the main window (the first of size WxH) first paints: the program's
//    CPU time, from /proc/PID/stat and from its process CPU clock;
//  - 2 s later: its resident and anonymous memory (/proc/PID/smaps_rollup),
//    and its resident memory by kind of mapping (/proc/PID/smaps): fonts, the
//    program's code and data, Qt's libraries, other libraries, memory shared
//    with the X server, anonymous memory and other files;
//  - the window gets the keyboard, a click at X,Y (window coordinates) when
//    given must make a play, and then N key presses "a" through XTEST: from
//    each press to the program's first snd_pcm_writei, and the pixels it sent
//    in between, and the steps on the way that the preload saw. A press that
//    plays nothing within a second ends a series: a click at the --next place
//    starts the next one.
//
// Prints one "name value" line per figure, in milliseconds from the start
// (the moment before the fork) or in kB; "map KIND KB" per kind of mapping;
// per press "press MS PIXELS", "steps" with the moment of each step in
// milliseconds from the press ("-" for a step not seen; the steps are those
// of kStepKinds) and "lookup FOLDERS ENTRIES STATS", the file system calls
// before the recording was opened; "note TEXT" when something did not happen.
// The program's own output goes to stderr. Nothing is judged: a missing
// figure is a missing line.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

constexpr long long kMs = 1'000'000; // in nanoseconds
constexpr long long kPlayWait = 1000 * kMs;
constexpr long long kPlayEndWait = 5000 * kMs;
constexpr long long kQuiet = 150 * kMs;        // no image and no sound: the program is idle
constexpr long long kMemoryDelay = 2000 * kMs; // after the main window's first paint
constexpr xcb_keysym_t kKeysym = 'a';

long long nowNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1'000'000'000LL + ts.tv_nsec;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "window_probe: %s\n", what);
    std::exit(2);
}

struct Options {
    std::string preload;
    int mainWidth = 788;
    int mainHeight = 555;
    bool click = false;
    int clickX = 0, clickY = 0;
    bool next = false;
    int nextX = 0, nextY = 0;
    int presses = 0;
    long long timeout = 30'000 * kMs;
    char** program = nullptr;
};

bool parsePair(const char* text, char separator, int& a, int& b)
{
    char* end = nullptr;
    a = static_cast<int>(std::strtol(text, &end, 10));
    if (*end != separator)
        return false;
    b = static_cast<int>(std::strtol(end + 1, &end, 10));
    return *end == '\0';
}

Options parseOptions(int argc, char** argv)
{
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            o.program = argv + i + 1;
            break;
        }
        if (i + 1 >= argc)
            fail("an option lacks its value");
        const char* value = argv[++i];
        if (arg == "--preload")
            o.preload = value;
        else if (arg == "--main" && parsePair(value, 'x', o.mainWidth, o.mainHeight))
            continue;
        else if (arg == "--click" && parsePair(value, ',', o.clickX, o.clickY))
            o.click = true;
        else if (arg == "--next" && parsePair(value, ',', o.nextX, o.nextY))
            o.next = true;
        else if (arg == "--presses")
            o.presses = std::atoi(value);
        else if (arg == "--timeout")
            o.timeout = std::atoll(value) * 1000 * kMs;
        else
            fail("unknown option or bad value");
    }
    if (!o.program || !*o.program || o.preload.empty())
        fail("usage: window_probe --preload LIB [options] -- PROGRAM [ARG...]");
    return o;
}

// The preload's marks on the way from a key press to its sound (see
// bench/trace_preload.cpp): the X event read, the key delivered, a timer
// started (the sound queued), a thread started, the recording opened,
// snd_pcm_open called and returned, the key's delivery returned, the paint
// begun and its image sent, the paint called before the play begun and
// ended, the first write.
constexpr char kStepKinds[] = "XKQHOAakBPSUW";

// A line of the preload's trace.
struct TraceEvent {
    char kind; // see bench/trace_preload.cpp
    long long ns;
    long long pixels;                  // P: the pixels of the image
    long long folders, entries, stats; // O: the file system calls before it
};

struct Window {
    int width = 0, height = 0;
    long long mapped = -1; // ns, when the server mapped it first
    long long painted = -1;
};

class Probe
{
public:
    explicit Probe(const Options& options) : m_options(options) {}
    ~Probe() { stopProgram(); }

    int run()
    {
        connect();
        startProgram();
        if (!waitFor(m_options.timeout, [this] { return m_mainPainted >= 0 || m_ended; })) {
            std::printf("note the main window did not paint within the timeout\n");
            return 0;
        }
        if (m_ended) {
            std::printf("note the program ended before its main window painted\n");
            return 0;
        }
        waitUntil(m_mainPainted + kMemoryDelay);
        readMemory();
        if (m_options.presses > 0)
            pressKeys();
        return 0;
    }

private:
    // --- the X connection and the windows it watches -------------------------

    void connect()
    {
        m_x = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(m_x))
            fail("cannot connect to the display");
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_x)).data->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_x, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(m_x, &xcb_test_id);
        if (!damage || !damage->present || !test || !test->present)
            fail("the display lacks DAMAGE or XTEST");
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        // The server takes no DAMAGE request before the version is agreed.
        free(xcb_damage_query_version_reply(
            m_x, xcb_damage_query_version(m_x, XCB_DAMAGE_MAJOR_VERSION, XCB_DAMAGE_MINOR_VERSION),
            nullptr));

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_x, m_root, XCB_CW_EVENT_MASK, &mask);
        sync();
    }

    // A round trip: every request sent before it has been carried out.
    void sync() { free(xcb_get_input_focus_reply(m_x, xcb_get_input_focus(m_x), nullptr)); }

    void handleX(xcb_generic_event_t* event, long long at)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == 0)
            return; // an error, such as DAMAGE refused on an input-only window
        if (type == m_damageEvent) {
            const auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            onPainted(notify->drawable, at);
            return;
        }
        switch (type) {
        case XCB_CREATE_NOTIFY: {
            const auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (create->parent != m_root)
                return;
            Window& window = m_windows[create->window];
            window.width = create->width;
            window.height = create->height;
            // Reports once, when the window's damage first becomes non-empty,
            // which is its first paint: nothing else draws into it.
            xcb_damage_create(m_x, xcb_generate_id(m_x), create->window,
                              XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
            xcb_flush(m_x);
            return;
        }
        case XCB_CONFIGURE_NOTIFY: {
            const auto* configure = reinterpret_cast<xcb_configure_notify_event_t*>(event);
            const auto found = m_windows.find(configure->window);
            if (configure->event != m_root || found == m_windows.end())
                return;
            found->second.width = configure->width;
            found->second.height = configure->height;
            return;
        }
        case XCB_MAP_NOTIFY: {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            const auto found = m_windows.find(map->window);
            if (map->event != m_root || found == m_windows.end() || found->second.mapped >= 0)
                return;
            Window& window = found->second;
            window.mapped = at;
            if (!m_first) {
                m_first = map->window;
                std::printf("first_map %.3f\n", ms(at));
            }
            if (!m_main && window.width == m_options.mainWidth &&
                window.height == m_options.mainHeight) {
                m_main = map->window;
                std::printf("main_map %.3f\n", ms(at));
            }
            return;
        }
        default:
            return;
        }
    }

    void onPainted(xcb_window_t id, long long at)
    {
        const auto found = m_windows.find(id);
        if (found == m_windows.end() || found->second.painted >= 0)
            return;
        found->second.painted = at;
        if (id == m_first)
            std::printf("first_paint %.3f\n", ms(at));
        if (id == m_main) {
            m_mainPainted = at;
            std::printf("main_paint %.3f\n", ms(at));
            readCpu();
        }
    }

    // --- the program ----------------------------------------------------------

    void startProgram()
    {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0)
            fail("pipe");
        std::fflush(nullptr);
        m_start = nowNs();
        m_pid = fork();
        if (m_pid < 0)
            fail("fork");
        if (m_pid == 0) {
            fcntl(pipeFds[1], F_SETFD, 0);
            setenv("WINDOW_BENCH_TRACE_FD", std::to_string(pipeFds[1]).c_str(), 1);
            setenv("LD_PRELOAD", m_options.preload.c_str(), 1);
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            dup2(STDERR_FILENO, STDOUT_FILENO); // our stdout carries the figures
            execvp(m_options.program[0], m_options.program);
            std::perror(m_options.program[0]);
            _exit(127);
        }
        close(pipeFds[1]);
        m_trace = pipeFds[0];
        fcntl(m_trace, F_SETFL, O_NONBLOCK);
    }

    void stopProgram()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 100; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = 0;
                return;
            }
            usleep(20'000);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = 0;
    }

    void readTrace()
    {
        char chunk[4096];
        for (;;) {
            const ssize_t got = read(m_trace, chunk, sizeof chunk);
            if (got <= 0) {
                if (got == 0 || (errno != EAGAIN && errno != EINTR))
                    m_ended = true; // every writer has gone: the program ended
                return;
            }
            m_traceText.append(chunk, static_cast<std::size_t>(got));
            std::size_t newline;
            while ((newline = m_traceText.find('\n')) != std::string::npos) {
                std::istringstream line(m_traceText.substr(0, newline));
                m_traceText.erase(0, newline + 1);
                TraceEvent event{};
                if (line >> event.kind >> event.ns) {
                    if (event.kind == 'P')
                        line >> event.pixels;
                    if (event.kind == 'O')
                        line >> event.folders >> event.entries >> event.stats;
                    m_events.push_back(event);
                    m_lastActivity = std::max(m_lastActivity, event.ns);
                }
            }
        }
    }

    // Handles what the display and the trace have sent, then sleeps until
    // either sends more or the deadline (ns) comes.
    void pumpOnce(long long deadline)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            handleX(event, nowNs());
            free(event);
        }
        if (xcb_connection_has_error(m_x))
            fail("the display went away");
        const long long left = deadline - nowNs();
        if (left <= 0)
            return;
        pollfd fds[2] = {{xcb_get_file_descriptor(m_x), POLLIN, 0},
                         {m_ended ? -1 : m_trace, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>((left + kMs - 1) / kMs)) < 0 && errno != EINTR)
            fail("poll");
        if (fds[1].revents)
            readTrace();
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_x)) {
            handleX(event, nowNs());
            free(event);
        }
        if (!m_ended && m_pid > 0 && waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
            m_pid = 0;
            m_ended = true;
        }
    }

    void waitUntil(long long deadline)
    {
        while (nowNs() < deadline)
            pumpOnce(deadline);
    }

    // Pumps until the condition holds; false when the time runs out first.
    bool waitFor(long long timeout, const std::function<bool()>& condition)
    {
        const long long deadline = nowNs() + timeout;
        while (!condition()) {
            if (nowNs() >= deadline)
                return false;
            pumpOnce(deadline);
        }
        return true;
    }

    double ms(long long at) const { return static_cast<double>(at - m_start) / 1e6; }

    // --- figures from /proc ----------------------------------------------------

    void readCpu()
    {
        if (m_pid <= 0)
            return;
        std::ifstream stat("/proc/" + std::to_string(m_pid) + "/stat");
        std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
        // The fields after the command name, which may hold spaces: state is
        // the third field, utime and stime the 14th and 15th.
        const std::size_t close = text.rfind(')');
        if (close != std::string::npos) {
            std::istringstream fields(text.substr(close + 2));
            std::string field;
            long long utime = -1, stime = -1;
            for (int n = 3; n <= 15 && fields >> field; ++n) {
                if (n == 14)
                    utime = std::atoll(field.c_str());
                if (n == 15)
                    stime = std::atoll(field.c_str());
            }
            if (utime >= 0 && stime >= 0)
                std::printf("cpu_stat %.3f\n", static_cast<double>(utime + stime) * 1000.0 /
                                                   static_cast<double>(sysconf(_SC_CLK_TCK)));
        }
        // The same time to the nanosecond, dead threads included.
        clockid_t clock;
        timespec cpu{};
        if (clock_getcpuclockid(m_pid, &clock) == 0 && clock_gettime(clock, &cpu) == 0)
            std::printf("cpu_clock %.3f\n", static_cast<double>(cpu.tv_sec) * 1e3 +
                                                static_cast<double>(cpu.tv_nsec) / 1e6);
    }

    void readMemory()
    {
        if (m_pid <= 0)
            return;
        // A header line naming the range, then "Name:   value kB" lines.
        std::ifstream rollup("/proc/" + std::to_string(m_pid) + "/smaps_rollup");
        std::string line;
        while (std::getline(rollup, line)) {
            std::istringstream fields(line);
            std::string name;
            long long kb = 0;
            if (!(fields >> name >> kb))
                continue;
            if (name == "Rss:")
                std::printf("rss %lld\n", kb);
            else if (name == "Anonymous:")
                std::printf("anon %lld\n", kb);
        }
        readMappings();
    }

    // The kind of memory a mapping of /proc/PID/smaps holds, by its path and
    // permissions.
    static const char* mappingKind(const std::string& path, const std::string& permissions,
                                   const std::string& program)
    {
        const auto endsWith = [&](const char* end) {
            const std::size_t n = std::strlen(end);
            return path.size() >= n && path.compare(path.size() - n, n, end) == 0;
        };
        if (path.find("/fonts/") != std::string::npos ||
            path.find("/fontconfig/") != std::string::npos || endsWith(".ttf") ||
            endsWith(".otf") || endsWith(".pfb") || endsWith(".pcf") || endsWith(".pcf.gz"))
            return "fonts";
        if (path == program)
            return permissions.find('x') != std::string::npos ? "program_code" : "program_data";
        if (path.find("libQt6") != std::string::npos || path.find("/qt6/") != std::string::npos)
            return "qt_libraries";
        if (path.find(".so") != std::string::npos)
            return "other_libraries";
        if (path.rfind("/memfd:", 0) == 0 || path.rfind("/SYSV", 0) == 0)
            return "x_shared";
        if (path.empty() || path.front() == '[')
            return "anonymous";
        return "other_files";
    }

    void readMappings()
    {
        const std::string proc = "/proc/" + std::to_string(m_pid);
        char exe[4096];
        const ssize_t length = readlink((proc + "/exe").c_str(), exe, sizeof exe - 1);
        const std::string program(exe, length > 0 ? static_cast<std::size_t>(length) : 0);
        std::ifstream smaps(proc + "/smaps");
        std::map<std::string, long long> kinds;
        std::string line;
        const char* kind = "anonymous";
        while (std::getline(smaps, line)) {
            // A mapping's first line: range, permissions, offset, device,
            // inode and the path, if any; then "Name:   value kB" lines.
            std::istringstream fields(line);
            std::string first, second;
            fields >> first >> second;
            if (first.find('-') != std::string::npos && first.back() != ':') {
                std::string offset, device, inode, path;
                fields >> offset >> device >> inode;
                std::getline(fields >> std::ws, path);
                kind = mappingKind(path, second, program);
                kinds[kind]; // printed even when nothing of it is resident
            } else if (first == "Rss:") {
                kinds[kind] += std::atoll(second.c_str());
            }
        }
        for (const auto& [name, kb] : kinds)
            std::printf("map %s %lld\n", name.c_str(), kb);
    }

    // --- input through XTEST ----------------------------------------------------

    xcb_keycode_t keycodeOf(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(m_x);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        std::unique_ptr<xcb_get_keyboard_mapping_reply_t, decltype(&free)> mapping(
            xcb_get_keyboard_mapping_reply(
                m_x, xcb_get_keyboard_mapping(m_x, setup->min_keycode, static_cast<uint8_t>(count)),
                nullptr),
            &free);
        if (!mapping)
            return 0;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping.get());
        const int perCode = mapping->keysyms_per_keycode;
        for (int code = 0; code < count; ++code)
            if (syms[static_cast<std::ptrdiff_t>(code) * perCode] == keysym)
                return static_cast<xcb_keycode_t>(setup->min_keycode + code);
        return 0;
    }

    void fake(uint8_t type, uint8_t detail, int16_t x = 0, int16_t y = 0)
    {
        xcb_test_fake_input(m_x, type, detail, XCB_CURRENT_TIME, m_root, x, y, 0);
        xcb_flush(m_x);
    }

    void click(int x, int y)
    {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&free)> origin(
            xcb_translate_coordinates_reply(
                m_x, xcb_translate_coordinates(m_x, m_main, m_root, 0, 0), nullptr),
            &free);
        if (!origin)
            return;
        fake(XCB_MOTION_NOTIFY, 0, static_cast<int16_t>(origin->dst_x + x),
             static_cast<int16_t>(origin->dst_y + y));
        fake(XCB_BUTTON_PRESS, 1);
        fake(XCB_BUTTON_RELEASE, 1);
    }

    // The first event of a kind after a moment, or null.
    const TraceEvent* firstAfter(char kind, long long after) const
    {
        for (const TraceEvent& event : m_events)
            if (event.kind == kind && event.ns > after)
                return &event;
        return nullptr;
    }

    // Waits for a play to start after the moment and then to end; returns the
    // moment its first write began, or -1.
    long long awaitPlay(long long after)
    {
        if (!waitFor(kPlayWait, [&] { return m_ended || firstAfter('W', after); }) || m_ended)
            return -1;
        return firstAfter('W', after)->ns;
    }

    void awaitPlayEnd(long long written)
    {
        waitFor(kPlayEndWait, [&] { return m_ended || firstAfter('C', written); });
        settle();
    }

    // Until neither images nor sound have come for a while, counted from now
    // at the earliest: what was just sent to the program may still show.
    void settle()
    {
        const long long start = nowNs();
        const long long deadline = start + kPlayEndWait;
        while (!m_ended && nowNs() < deadline) {
            const long long quietFrom = std::max(m_lastActivity, start) + kQuiet;
            if (nowNs() >= quietFrom)
                return;
            pumpOnce(std::min(quietFrom, deadline));
        }
    }

    // The first mark of a kind in (after, until], or -1.
    long long markAfter(char kind, long long after, long long until) const
    {
        for (const TraceEvent& event : m_events)
            if (event.kind == kind && event.ns > after && event.ns <= until)
                return event.ns;
        return -1;
    }

    // Prints the moment of each step from a press to its first write. The
    // main thread's steps follow one another; the device thread's may run
    // beside them, once the sound is queued. A step is the first mark of its
    // kind after the step it follows, and the sound queued is the last timer
    // the key's handlers started.
    void printSteps(long long pressed, long long written) const
    {
        std::map<char, long long> at;
        const auto first = [&](char kind, long long after) {
            return after < 0 ? -1 : markAfter(kind, after, written);
        };
        const auto either = [](long long a, long long b) { return a >= 0 ? a : b; };
        at['X'] = first('X', pressed);
        at['K'] = first('K', either(at['X'], pressed));
        at['k'] = first('k', at['K']);
        at['Q'] = -1;
        for (const TraceEvent& event : m_events)
            if (event.kind == 'Q' && at['K'] >= 0 && event.ns > at['K'] &&
                event.ns <= either(at['k'], written))
                at['Q'] = event.ns;
        at['B'] = first('B', either(at['k'], at['K']));
        at['P'] = first('P', at['B']);
        at['S'] = first('S', either(at['k'], at['K']));
        at['U'] = first('U', at['S']);
        at['H'] = first('H', either(at['Q'], at['K']));
        at['O'] = first('O', at['K']);
        at['A'] = first('A', std::max({at['K'], at['H'], at['O']}));
        at['a'] = first('a', at['A']);
        at['W'] = written;

        std::string line = "steps";
        for (const char* kind = kStepKinds; *kind; ++kind) {
            char value[32];
            if (at[*kind] < 0)
                std::snprintf(value, sizeof value, " -");
            else
                std::snprintf(value, sizeof value, " %.3f",
                              static_cast<double>(at[*kind] - pressed) / 1e6);
            line += value;
        }
        std::printf("%s\n", line.c_str());
        for (const TraceEvent& event : m_events)
            if (event.kind == 'O' && event.ns == at['O']) {
                std::printf("lookup %lld %lld %lld\n", event.folders, event.entries, event.stats);
                break;
            }
    }

    long long pixelsBetween(long long from, long long to) const
    {
        long long sum = 0;
        for (const TraceEvent& event : m_events)
            if (event.kind == 'P' && event.ns > from && event.ns < to)
                sum += event.pixels;
        return sum;
    }

    // Clicks at the place and waits out the play it must start; false when
    // none came.
    bool clickForPlay(int x, int y)
    {
        const long long before = nowNs();
        click(x, y);
        const long long written = awaitPlay(before);
        if (written < 0)
            return false;
        awaitPlayEnd(written);
        return true;
    }

    // A key press whose play is waited out and not counted.
    bool pressForPlay(xcb_keycode_t key)
    {
        const long long pressed = nowNs();
        fake(XCB_KEY_PRESS, key);
        const long long written = awaitPlay(pressed);
        fake(XCB_KEY_RELEASE, key);
        if (written < 0)
            return false;
        awaitPlayEnd(written);
        return true;
    }

    void pressKeys()
    {
        const xcb_keycode_t key = keycodeOf(kKeysym);
        if (!key) {
            std::printf("note no keycode for the key\n");
            return;
        }
        // No window manager hands out the keyboard: the window takes it.
        xcb_set_input_focus(m_x, XCB_INPUT_FOCUS_POINTER_ROOT, m_main, XCB_CURRENT_TIME);
        sync();
        settle();
        // The first play of a run is not counted: it also loads what only the
        // first play needs (ALSA's configuration, the recording's folder). The
        // trainer's comes from the click that starts its practice, the bare
        // window's from a key.
        if (m_options.click && !clickForPlay(m_options.clickX, m_options.clickY)) {
            std::printf("note the click made no play\n");
            return;
        }
        if (!m_options.click && !pressForPlay(key)) {
            std::printf("note the first key press made no play\n");
            return;
        }
        int done = 0;
        for (int attempt = 0; done < m_options.presses && attempt < 3 * m_options.presses;
             ++attempt) {
            settle();
            if (m_ended)
                return;
            const long long pressed = nowNs();
            fake(XCB_KEY_PRESS, key);
            const long long written = awaitPlay(pressed);
            fake(XCB_KEY_RELEASE, key);
            if (written >= 0) {
                std::printf("press %.3f %lld\n", static_cast<double>(written - pressed) / 1e6,
                            pixelsBetween(pressed, written));
                printSteps(pressed, written);
                ++done;
                awaitPlayEnd(written);
                continue;
            }
            // The series is over: the next one starts from its button.
            if (!m_options.next || !clickForPlay(m_options.nextX, m_options.nextY)) {
                std::printf("note a key press made no play\n");
                return;
            }
        }
    }

    const Options& m_options;
    xcb_connection_t* m_x = nullptr;
    xcb_window_t m_root = 0;
    uint8_t m_damageEvent = 0;
    std::map<xcb_window_t, Window> m_windows;
    xcb_window_t m_first = 0;
    xcb_window_t m_main = 0;
    long long m_mainPainted = -1;

    pid_t m_pid = 0;
    long long m_start = 0;
    bool m_ended = false;
    int m_trace = -1;
    std::string m_traceText;
    std::vector<TraceEvent> m_events;
    long long m_lastActivity = 0;
};

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions(argc, argv);
    signal(SIGPIPE, SIG_IGN);
    Probe probe(options);
    const int status = probe.run();
    std::fflush(stdout);
    return status;
}
