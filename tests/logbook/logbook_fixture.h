// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What the catch log's tests share: entries written briefly, and looks at
// files and folders from outside.

#include "catch.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace squamora::testing {

using namespace std::chrono_literals;

inline CatchEntry Entry(CatchDate date, std::string species, std::string length, std::string weight,
                        std::string water = "", std::string note = "") {
    return {date,           std::move(species), std::move(length), std::move(weight), std::move(water),
            std::move(note)};
}

// The same, its numbers typed with the decimal separator given.
inline CatchEntry Entry(char separator, CatchDate date, std::string species, std::string length,
                        std::string weight, std::string water = "", std::string note = "") {
    CatchEntry entry = Entry(date, std::move(species), std::move(length), std::move(weight), std::move(water),
                             std::move(note));
    entry.decimalSeparator = separator;
    return entry;
}

// The file's bytes; nothing where it cannot be read.
inline std::optional<std::string> FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The names in a folder, sorted; empty where there is no folder.
inline std::vector<std::string> FolderEntries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace squamora::testing
