// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "stringlist.h"

#include "utf8.h"

#include <algorithm>

namespace squamora {

namespace {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The lower-case partner of a Windows-1252 letter; other characters unchanged.
constexpr char32_t FoldCase(char32_t c) {
    if (c >= U'A' && c <= U'Z')
        return c - U'A' + U'a';
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;  // À–Þ without ×
    switch (c) {
        case 0x0152:
            return 0x0153;  // Œ
        case 0x0160:
            return 0x0161;  // Š
        case 0x0178:
            return 0x00FF;  // Ÿ
        case 0x017D:
            return 0x017E;  // Ž
        default:
            return c;
    }
}

// 0xFF never occurs in UTF-8: it marks a byte that is not part of a character,
// so such a byte can never coincide with the encoding of a character.
constexpr char kForeignByteMark = '\xFF';

}  // namespace

void StringList::Add(std::string line) {
    FLines.push_back(std::move(line));
}

void StringList::AddStrings(const StringList& other) {
    FLines.insert(FLines.end(), other.FLines.begin(), other.FLines.end());
}

void StringList::Clear() {
    FLines.clear();
}

std::size_t StringList::Count() const {
    return FLines.size();
}

const std::string& StringList::operator[](std::size_t i) const {
    return FLines.at(i);
}

std::string StringList::Names(std::size_t i) const {
    const std::string& line = FLines.at(i);
    const std::size_t separator = line.find('=');
    return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

std::string StringList::Values(std::string_view name) const {
    for (const std::string& line : FLines) {
        const std::size_t separator = line.find('=');
        if (separator != std::string::npos && AnsiSameText(std::string_view(line).substr(0, separator), name))
            return line.substr(separator + 1);
    }
    return {};
}

std::string_view Trim(std::string_view text, std::string_view blanks) {
    // Most texts have nothing to trim: a look at both ends instead of two searches.
    const auto isBlank = [blanks](char c) {
        return std::find(blanks.begin(), blanks.end(), c) != blanks.end();
    };
    if (!text.empty() && !isBlank(text.front()) && !isBlank(text.back()))
        return text;
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    return true;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
    return AnsiCaseKey(a) == AnsiCaseKey(b);
}

std::string AnsiCaseKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = DecodeUtf8(text, pos);
        if (step.valid) {
            AppendUtf8(key, FoldCase(step.codePoint));
        } else {
            key += kForeignByteMark;
            key += text[pos];
        }
        pos += step.length;
    }
    return key;
}

}  // namespace squamora
