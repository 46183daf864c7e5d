// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A clock in the test's hand, for a test that must do the same in every run:
// the thread that takes it sees time stand still until the test moves it on.
// Qt's timers, the times it measures between events (a double click, a
// search typed into a list, a menu's delays) and today's date all come from
// it, so a timer fires at the same event in every run, however busy the
// machine. Every other thread, such as Qt Test's watchdog, sees the real time.
//
// It works by defining the C library's clock functions in the test program
// itself, whose definitions come before the library's for every caller; so
// it is linked into one test program only, never into a library.

#include <QDateTime>

#include <chrono>

namespace virtual_clock {

// From now on the calling thread reads the clock's time.
void Take();

// A new day of use: today is `now`, and the clock's monotonic time moves to
// a whole second at least a minute beyond its last reading, so that whatever
// was still pending has fired and every day starts the same.
void StartDay(const QDateTime& now);

// Time passes, for the thread that took the clock.
void Advance(std::chrono::milliseconds step);

// The machine's own monotonic time, whatever thread asks.
std::chrono::nanoseconds RealTime();

}  // namespace virtual_clock
