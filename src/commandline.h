// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// What the command line asks before any window exists. "--help" (or "-h")
// and "--version" are answered on standard output without the toolkit, so
// without a display, and the program ends there. Every other argument is
// left to the toolkit, which takes its own options (such as "-platform
// wayland") and ignores the rest.

#include <optional>

namespace squamora {

// Answers the first "--help", "-h" or "--version" among the arguments and
// returns the exit status (0, or 1 when standard output cannot be written);
// nothing when there is none of them and the windows are to open.
std::optional<int> AnswerCommandLine(int argc, const char* const argv[]);

}  // namespace squamora
