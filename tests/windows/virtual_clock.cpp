// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "virtual_clock.h"

#include <sys/syscall.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

namespace {

using std::chrono::nanoseconds;
using namespace std::chrono_literals;

constinit thread_local bool tookTheClock = false;

// Written and read by the thread that took the clock only; atomic all the
// same, so that a second taker would not tear them.
std::atomic<std::int64_t> monotonicNs{nanoseconds(1'000'000s).count()};
std::atomic<std::int64_t> dayStartNs{monotonicNs.load()};
// 15 June 2026, noon UTC, until a day is started.
std::atomic<std::int64_t> wallAtDayStartNs{nanoseconds(1'781'524'800s).count()};

std::int64_t WallNs() {
    return wallAtDayStartNs.load() + (monotonicNs.load() - dayStartNs.load());
}

timespec Split(std::int64_t ns) {
    const std::int64_t perSecond = nanoseconds(1s).count();
    return {static_cast<time_t>(ns / perSecond), static_cast<long>(ns % perSecond)};
}

// Straight to the kernel, past the definitions below.
int RealClock(clockid_t clock, timespec* now) {
    return static_cast<int>(syscall(SYS_clock_gettime, clock, now));
}

}  // namespace

extern "C" int clock_gettime(clockid_t clock, timespec* now) noexcept {
    if (!tookTheClock)
        return RealClock(clock, now);
    switch (clock) {
        case CLOCK_REALTIME:
        case CLOCK_REALTIME_COARSE:
            *now = Split(WallNs());
            return 0;
        case CLOCK_MONOTONIC:
        case CLOCK_MONOTONIC_COARSE:
        case CLOCK_MONOTONIC_RAW:
        case CLOCK_BOOTTIME:
            *now = Split(monotonicNs.load());
            return 0;
        default:  // the time a process or thread has run
            return RealClock(clock, now);
    }
}

extern "C" int gettimeofday(timeval* __restrict now, void* __restrict zone) noexcept {
    const int real = static_cast<int>(syscall(SYS_gettimeofday, now, zone));
    if (!tookTheClock || real != 0)
        return real;
    const timespec wall = Split(WallNs());
    now->tv_sec = wall.tv_sec;
    now->tv_usec = wall.tv_nsec / 1000;
    return 0;
}

extern "C" time_t time(time_t* now) noexcept {
    timespec wall{};
    clock_gettime(CLOCK_REALTIME, &wall);
    if (now)
        *now = wall.tv_sec;
    return wall.tv_sec;
}

namespace virtual_clock {

void Take() {
    tookTheClock = true;
}

void StartDay(const QDateTime& now) {
    const std::int64_t second = nanoseconds(1s).count();
    const std::int64_t start =
        (monotonicNs.load() + nanoseconds(1min).count() + second - 1) / second * second;
    monotonicNs.store(start);
    dayStartNs.store(start);
    wallAtDayStartNs.store(nanoseconds(std::chrono::milliseconds(now.toMSecsSinceEpoch())).count());
}

void Advance(std::chrono::milliseconds step) {
    monotonicNs.fetch_add(nanoseconds(step).count());
}

nanoseconds RealTime() {
    timespec now{};
    RealClock(CLOCK_MONOTONIC, &now);
    return std::chrono::seconds(now.tv_sec) + nanoseconds(now.tv_nsec);
}

}  // namespace virtual_clock
