// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The settings-file reader on arbitrary file contents: it must neither crash
// nor break its promises about what it lists.
#include "inifile.h"
#include "utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    // Each step moves on by the decoded length, so the loop ends only if that is at least 1 for
    // every position; empty text counts 0.
    for (std::size_t pos = 0; pos < text.size(); ++count)
        pos += squamora::DecodeUtf8(text, pos).length;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    squamora::StringList section;
    squamora::ReadSectionValuesFromBytes(bytes, "K-Faktor", section);

    // Starts at 1 and grows by each name's characters plus one: names "a" and "bcd" give 1 + 2 + 4
    // = 7, counted in characters, not bytes.
    std::size_t nameListUsed = 1;
    for (std::size_t i = 0; i < section.Count(); ++i) {
        const std::string& line = section[i];
        Require(squamora::IsValidUtf8(line));
        const std::size_t separator = line.find('=');
        // The first "=" splits the line, so "a=b=c" is name "a" and value "b=c", while "=x", with
        // no name, traps.
        Require(separator != std::string::npos && separator > 0);
        nameListUsed += CountCharacters(line.substr(0, separator)) + 1;
        // With "=" as the last character the value is empty and counts 0.
        Require(CountCharacters(line.substr(separator + 1)) <= squamora::kMaxValueChars);
    }
    Require(nameListUsed <= squamora::kKeyListBufferChars);
    return 0;
}
