// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// An ordered list of text lines "name=value", never sorted, repeated names
// kept; the shape behind the species catalogue and the settings section.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

class StringList {
public:
    void Add(std::string line);
    void AddStrings(const StringList& other);
    void Clear();
    std::size_t Count() const;
    const std::string& operator[](std::size_t i) const;

    // The text before the first "=" of line i; empty when there is none.
    std::string Names(std::size_t i) const;
    // The value (the text after the first "=") of the first line whose name
    // equals name under the locale's case-insensitive comparison
    // (AnsiSameText); empty when none does. Lines without "=" name nothing.
    std::string Values(std::string_view name) const;

private:
    std::vector<std::string> FLines;
};

// The text without the characters of blanks before and after it.
std::string_view Trim(std::string_view text, std::string_view blanks);

// Only the ASCII letters compared without regard to case; same byte length.
bool SameText(std::string_view a, std::string_view b);

// The locale's case-insensitive equality on UTF-8 text: the ASCII letters and
// the letters of Windows-1252 (Ä/ä, Ö/ö, Ü/ü, À–Þ/à–þ, Š/š, Œ/œ, Ž/ž, Ÿ/ÿ)
// compared without regard to case; everything else, bytes that are not
// UTF-8 included, must match exactly.
bool AnsiSameText(std::string_view a, std::string_view b);

// A key that two texts share exactly when AnsiSameText holds for them, for
// looking names up in maps. Not meant to be shown.
std::string AnsiCaseKey(std::string_view text);

}  // namespace squamora
