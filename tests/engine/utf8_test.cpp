// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace squamora {
namespace {

// Plain ASCII is passed over many bytes at a time; a sequence placed at
// every position of it, across those steps and at the end, must still be
// judged as the step-by-step decoding judges it.
TEST(IsValidUtf8Test, JudgesASequenceAtAnyPositionOfAsciiText) {
    const struct {
        std::string_view sequence;
        bool valid;
    } cases[] = {
        {"\xC3\xA4", true},           // ä
        {"\xE2\x82\xAC", true},       // €
        {"\xF0\x9F\x90\x9F", true},   // a fish, four bytes
        {"\xFF", false},              // never a lead byte
        {"\x80", false},              // a continuation alone
        {"\xC0\xAF", false},          // overlong
        {"\xED\xA0\x80", false},      // a surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"\xC3", false},              // cut off
    };
    for (const auto& c : cases) {
        for (std::size_t before = 0; before <= 20; ++before) {
            for (const std::size_t after : {0, 1, 7, 8, 9}) {
                const std::string text =
                    std::string(before, 'a') + std::string(c.sequence) + std::string(after, 'b');
                EXPECT_EQ(IsValidUtf8(text), c.valid) << "before " << before << ", after " << after;
            }
        }
    }
    EXPECT_TRUE(IsValidUtf8(""));
    EXPECT_TRUE(IsValidUtf8(std::string(64, 'x')));
}

}  // namespace
}  // namespace squamora
