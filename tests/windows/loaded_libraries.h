// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Which shared libraries the test's own process has mapped by now.

#include <fstream>
#include <string>
#include <string_view>

// True when a mapped file's path contains fileName ("libsqlite3.so").
inline bool IsMapped(std::string_view fileName) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(fileName) != std::string::npos)
            return true;
    return false;
}
