// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Starts a program on the X display and measures it from outside, the way a
// user sees it: the time from process start until its first window is mapped
// and until that window shows painted content, then, once the window has the
// input focus and the program had time to settle, its resident memory and the
// processor time it uses while nobody touches it.
//
// usage: startup_probe RUNS PROGRAM...
// The programs take turns, so that a busy machine weighs on each alike.
// Prints one line per run and a summary line per program:
//   summary PROGRAM map_ms(median min max) paint_ms(median min max) rss_kib(median) idle_ticks(max)
//           peak_kib(median)
//
// usage: startup_probe idle SECONDS COMMAND [ARGUMENT...]
// Runs the command once (a program under a profiler, which may be slow) and
// ends it with SIGTERM once its window is painted, has the input focus and
// the process has used no processor time for SECONDS: the same stopping rule
// for every program, however long its start takes.

#include <xcb/xcb.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kTimeout = 10s;
constexpr auto kProfiledTimeout = 300s;  // a start under a profiler is many times slower
constexpr auto kSettleTime = 1500ms;     // focus, first activation, picture
constexpr auto kIdleWindow = 2s;         // processor time is counted over this span

struct Run {
    double mapMs = 0;
    double paintMs = 0;
    long rssKib = 0;
    long peakKib = 0;
    long idleTicks = 0;
};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// The pixel at (x, y) of a drawable, without its padding byte.
uint32_t PixelAt(xcb_connection_t* x, xcb_drawable_t drawable, int16_t px, int16_t py) {
    ReplyPtr<xcb_get_image_reply_t> image(
        xcb_get_image_reply(x, xcb_get_image(x, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable, px, py, 1, 1, ~0u),
                            nullptr),
        &std::free);
    if (!image || xcb_get_image_data_length(image.get()) < 4)
        return 0xffffffff;  // not viewable yet
    uint32_t pixel = 0;
    std::copy_n(xcb_get_image_data(image.get()), 4, reinterpret_cast<uint8_t*>(&pixel));
    return pixel & 0x00ffffff;
}

// The first top-level window that the program maps; 0 on timeout.
xcb_window_t WaitForMap(xcb_connection_t* x, Clock::time_point start, Clock::duration timeout) {
    while (Clock::now() - start < timeout) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(x)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            std::free(event);
            if (mapped)
                return window;
        }
        std::this_thread::sleep_for(100us);
    }
    return 0;
}

// Waits until the window's centre differs from the bare screen: windows of
// Qt have no background of their own, so it changes only when the program paints.
bool WaitForPaint(xcb_connection_t* x, xcb_window_t window, uint32_t bareScreen, Clock::time_point start,
                  Clock::duration timeout) {
    ReplyPtr<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(x, xcb_get_geometry(x, window), nullptr), &std::free);
    if (!geometry)
        return false;
    const int16_t cx = geometry->width / 2;
    const int16_t cy = geometry->height / 2;
    while (Clock::now() - start < timeout) {
        const uint32_t now = PixelAt(x, window, cx, cy);
        if (now != 0xffffffff && now != bareScreen)
            return true;
        std::this_thread::sleep_for(100us);
    }
    return false;
}

std::string ProcField(pid_t pid, const char* file) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A field of /proc/PID/status in KiB: "VmRSS:" now, "VmHWM:" at its peak.
long StatusKib(pid_t pid, const std::string& field) {
    const std::string status = ProcField(pid, "status");
    const auto at = status.find(field);
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + field.size());
}

// User and system time of the process, in clock ticks.
long ProcessorTicks(pid_t pid) {
    const std::string stat = ProcField(pid, "stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14)
            utime = std::atol(field.c_str());
        if (i == 15)
            stime = std::atol(field.c_str());
    }
    return utime + stime;
}

// Starts argv[0] with its arguments and waits until its window is painted,
// then gives it the input focus. The window is 0 when it did not come in time.
xcb_window_t StartPainted(xcb_connection_t* x, xcb_screen_t* screen, char** argv, Clock::duration timeout,
                          pid_t& pid, Run& run) {
    // The bare screen, one colour, shows through a window until it is painted.
    const uint32_t bareScreen = PixelAt(x, screen->root, 0, 0);
    const Clock::time_point start = Clock::now();
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv, environ) != 0) {
        std::perror(argv[0]);
        pid = 0;
        return 0;
    }
    const xcb_window_t window = WaitForMap(x, start, timeout);
    run.mapMs = MillisecondsSince(start);
    const bool painted = window != 0 && WaitForPaint(x, window, bareScreen, start, timeout);
    run.paintMs = MillisecondsSince(start);
    if (!painted)
        return 0;
    xcb_set_input_focus(x, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
    xcb_flush(x);
    return window;
}

void Stop(xcb_connection_t* x, pid_t pid) {
    if (pid != 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    // Let the screen settle back to the root window before the next run.
    std::this_thread::sleep_for(200ms);
    while (xcb_generic_event_t* event = xcb_poll_for_event(x))
        std::free(event);
}

bool MeasureOnce(xcb_connection_t* x, xcb_screen_t* screen, char* program, Run& run) {
    pid_t pid = 0;
    char* argv[] = {program, nullptr};
    const bool ok = StartPainted(x, screen, argv, kTimeout, pid, run) != 0;
    if (ok) {
        std::this_thread::sleep_for(kSettleTime);
        run.rssKib = StatusKib(pid, "VmRSS:");
        run.peakKib = StatusKib(pid, "VmHWM:");
        const long ticks = ProcessorTicks(pid);
        std::this_thread::sleep_for(kIdleWindow);
        run.idleTicks = ProcessorTicks(pid) - ticks;
    }
    Stop(x, pid);
    return ok;
}

// Waits until the process has used no processor time for the given span.
bool WaitUntilIdle(pid_t pid, Clock::duration idle, Clock::time_point deadline) {
    constexpr auto kStep = 100ms;
    long ticks = ProcessorTicks(pid);
    Clock::time_point quietSince = Clock::now();
    while (Clock::now() < deadline) {
        std::this_thread::sleep_for(kStep);
        const long now = ProcessorTicks(pid);
        if (now != ticks) {
            ticks = now;
            quietSince = Clock::now();
        } else if (Clock::now() - quietSince >= idle) {
            return true;
        }
    }
    return false;
}

// The profiled run: one start of the command, ended by SIGTERM once idle.
int RunUntilIdle(xcb_connection_t* x, xcb_screen_t* screen, std::chrono::seconds idle, char** argv) {
    pid_t pid = 0;
    Run run;
    const Clock::time_point start = Clock::now();
    const bool painted = StartPainted(x, screen, argv, kProfiledTimeout, pid, run) != 0;
    const bool idled = painted && WaitUntilIdle(pid, idle, start + kProfiledTimeout);
    Stop(x, pid);
    if (!idled) {
        std::fprintf(stderr, "%s: %s within %lld s\n", argv[0], painted ? "not idle" : "no painted window",
                     static_cast<long long>(
                         std::chrono::duration_cast<std::chrono::seconds>(kProfiledTimeout).count()));
        return 1;
    }
    std::printf("painted after %.0f ms, ended after %.0f ms\n", run.paintMs, MillisecondsSince(start));
    return 0;
}

template <typename T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Results {
    std::vector<double> maps, paints;
    std::vector<long> rss, idle, peak;
};

void PrintSummary(const char* program, const Results& r) {
    std::printf("summary %s %.1f %.1f %.1f %.1f %.1f %.1f %ld %ld %ld\n", program, Median(r.maps),
                *std::min_element(r.maps.begin(), r.maps.end()),
                *std::max_element(r.maps.begin(), r.maps.end()), Median(r.paints),
                *std::min_element(r.paints.begin(), r.paints.end()),
                *std::max_element(r.paints.begin(), r.paints.end()), Median(r.rss),
                *std::max_element(r.idle.begin(), r.idle.end()), Median(r.peak));
}

}  // namespace

int main(int argc, char** argv) {
    const bool profiled = argc >= 2 && std::string(argv[1]) == "idle";
    if (argc < (profiled ? 4 : 3)) {
        std::fprintf(stderr, "usage: %s RUNS PROGRAM...\n       %s idle SECONDS COMMAND [ARGUMENT...]\n",
                     argv[0], argv[0]);
        return 2;
    }
    xcb_connection_t* x = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(x)) {
        std::fprintf(stderr, "no X display\n");
        return 1;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
    const uint32_t watchChildren = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(x, screen->root, XCB_CW_EVENT_MASK, &watchChildren);
    xcb_flush(x);
    if (profiled) {
        const int status =
            RunUntilIdle(x, screen, std::chrono::seconds(std::max(1, std::atoi(argv[2]))), argv + 3);
        xcb_disconnect(x);
        return status;
    }

    const int runs = std::max(1, std::atoi(argv[1]));
    const std::vector<char*> programs(argv + 2, argv + argc);
    std::vector<Results> results(programs.size());
    for (int i = 0; i < runs; ++i) {
        for (std::size_t p = 0; p < programs.size(); ++p) {
            Run run;
            if (!MeasureOnce(x, screen, programs[p], run)) {
                std::fprintf(stderr, "%s: no painted window within %lld s\n", programs[p],
                             static_cast<long long>(kTimeout.count()));
                return 1;
            }
            std::printf(
                "run %2d  %-40s mapped %6.1f ms  painted %6.1f ms  rss %6ld KiB  idle cpu %ld ticks\n", i + 1,
                programs[p], run.mapMs, run.paintMs, run.rssKib, run.idleTicks);
            std::fflush(stdout);
            results[p].maps.push_back(run.mapMs);
            results[p].paints.push_back(run.paintMs);
            results[p].rss.push_back(run.rssKib);
            results[p].idle.push_back(run.idleTicks);
            results[p].peak.push_back(run.peakKib);
        }
    }
    for (std::size_t p = 0; p < programs.size(); ++p)
        PrintSummary(programs[p], results[p]);
    xcb_disconnect(x);
    return 0;
}
