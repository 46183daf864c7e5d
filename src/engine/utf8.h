// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// UTF-8, the engine's text encoding: stepping through text one character at
// a time, validity, and the conversion of Windows-1252 text (the encoding of
// files written on a German Windows system).

#include <cstddef>
#include <string>
#include <string_view>

namespace squamora {

// One step through UTF-8 text: the character at a position and its length in
// bytes. A byte that does not begin a well-formed sequence (overlong forms,
// surrogates and values beyond U+10FFFF are not well-formed) is a step of
// its own, length 1, with valid false.
struct Utf8Step {
    char32_t codePoint;
    std::size_t length;
    bool valid;
};
Utf8Step DecodeUtf8(std::string_view text, std::size_t pos);

bool IsValidUtf8(std::string_view text);
void AppendUtf8(std::string& out, char32_t codePoint);
// Every byte is one character of Windows-1252; the five bytes that code page
// leaves unassigned keep their Latin-1 meaning (C1 controls).
std::string Windows1252ToUtf8(std::string_view text);

}  // namespace squamora
