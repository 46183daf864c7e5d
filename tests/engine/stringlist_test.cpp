// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "stringlist.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace squamora {
namespace {

// Checks the case-blind text comparisons, the string list and the trimming of texts, mostly by
// tables of cases written out in place. The comparison tests share the pair type below and ask
// about each pair in both orders, so a result that depends on which text comes first is noticed.
// The list tests build their lists through one helper that adds line by line, then look lines up
// by position and by name. The trimming test has its own table, where the set of blanks is part of
// the case.
struct TextPair {
    std::string a;
    std::string b;
    bool equal;
};

TEST(SameTextTest, IgnoresTheCaseOfAsciiLettersOnly) {
    const std::vector<TextPair> cases = {
        {"Aal", "aal", true},      {"HECHT", "hecht", true},    {"", "", true},
        {"Stör", "STöR", true},     // the umlaut bytes themselves match
        {"äsche", "Äsche", false},  // ä and Ä are different bytes
        {"Stör", "STÖR", false},   {"Aal", "Aal ", false},      {"Aal", "Aa", false},
        {"@", "`", false},  // 0x40 and 0x60 differ by the case bit but are no letters
        {"[", "{", false},         {"Zander", "Zandet", false},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(SameText(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(SameText(c.b, c.a), c.equal) << c.b << " / " << c.a;
    }
}

TEST(AnsiSameTextTest, IgnoresTheCaseOfAsciiLettersAndUmlauts) {
    const std::vector<TextPair> cases = {
        {"Aal", "AAL", true},
        {"äsche", "Äsche", true},
        {"DÖBEL", "döbel", true},
        {"Übel", "übel", true},
        {"Maräne", "MARÄNE", true},
        {"Élan", "élan", true},  // further Windows-1252 letters as well
        {"Œuf", "œuf", true},
        {"Ÿ", "ÿ", true},
        {"", "", true},
        {"Stör", "Stor", false},
        {"ä", "a", false},
        {"ß", "SS", false},
        {"@", "`", false},
        {"×", "÷", false},  // the signs between the Latin-1 letters are no letters
        {"Aal", "Aal ", false},
        {"a", "", false},
        // Bytes that are not UTF-8 must match exactly.
        {"St\xF6r", "St\xF6r", true},
        {"\xC4sche", "\xE4sche", false},
        {"\xC3", "\xFF\xC3", false},
    };
    for (const TextPair& c : cases) {
        EXPECT_EQ(AnsiSameText(c.a, c.b), c.equal) << c.a << " / " << c.b;
        EXPECT_EQ(AnsiSameText(c.b, c.a), c.equal) << c.b << " / " << c.a;
        // The key must agree with the comparison: two texts have equal keys exactly where
        // AnsiSameText calls them the same. A change to one letter rule has to reach both
        // functions.
        EXPECT_EQ(AnsiCaseKey(c.a) == AnsiCaseKey(c.b), c.equal) << c.a << " / " << c.b;
    }
}

// Adds the lines one by one in the given order, repeats included, so positions in the vector are
// positions in the list.
StringList ListOf(const std::vector<std::string>& lines) {
    StringList list;
    for (const std::string& line : lines)
        list.Add(line);
    return list;
}

TEST(StringListTest, KeepsLinesInOrderWithRepeats) {
    StringList list = ListOf({"Aal=0,22", "Aland=1,60"});
    list.AddStrings(ListOf({"Hecht=0,9", "Aal=0,22"}));
    // Two lines plus two appended make four: "Aal=0,22" stands at 0 and again at 3, so appending
    // does not merge equal lines.
    ASSERT_EQ(list.Count(), 4u);
    EXPECT_EQ(list[0], "Aal=0,22");
    EXPECT_EQ(list[2], "Hecht=0,9");
    EXPECT_EQ(list[3], "Aal=0,22");
    list.Clear();
    EXPECT_EQ(list.Count(), 0u);
}

TEST(StringListTest, NameIsTheTextBeforeTheFirstEqualsSign) {
    const StringList list = ListOf({"Aal=0,22", "Stör", "=5", "a=b=c", "Stör="});
    EXPECT_EQ(list.Names(0), "Aal");
    EXPECT_EQ(list.Names(1), "");
    EXPECT_EQ(list.Names(2), "");
    // The cut is at the first sign, so "a=b=c" is named "a" and keeps "b=c" as its value.
    EXPECT_EQ(list.Names(3), "a");
    EXPECT_EQ(list.Names(4), "Stör");
}

TEST(StringListTest, ValuesComesFromTheFirstLineOfThatNameIgnoringCase) {
    const StringList list =
        ListOf({"Stör", "Hecht=0,76", "HECHT=0,9", "äsche=2", "Äsche=1,17", "a=b=c", "=5", "Leer="});
    // "HECHT=0,9" comes later under the same name and is never reached.
    EXPECT_EQ(list.Values("Hecht"), "0,76");
    EXPECT_EQ(list.Values("hecht"), "0,76");
    EXPECT_EQ(list.Values("ÄSCHE"), "2");
    EXPECT_EQ(list.Values("a"), "b=c");
    EXPECT_EQ(list.Values(""), "5");  // the line without "=" names nothing
    EXPECT_EQ(list.Values("Leer"), "");
    EXPECT_EQ(list.Values("Stör"), "");
    // An empty answer has three causes here: "Leer=" has an empty value, "Stör" has no equals
    // sign, and "Zander" is not listed. Values alone cannot tell them apart.
    EXPECT_EQ(list.Values("Zander"), "");
}

TEST(TrimTest, RemovesTheBlanksAtEitherEndOnly) {
    const struct {
        std::string_view text;
        // A set of characters, not a sequence to match: with space, tab, CR and LF, "\tHecht\r\n"
        // becomes "Hecht", while with the space alone a leading tab stays.
        std::string_view blanks;
        std::string_view trimmed;
    } cases[] = {
        {"Hecht", " ", "Hecht"},
        {" Hecht", " ", "Hecht"},
        {"Hecht ", " ", "Hecht"},
        {"  Hecht  ", " ", "Hecht"},
        {"Große Hecht", " ", "Große Hecht"},
        {"", " ", ""},
        {"   ", " ", ""},
        {" ", " ", ""},
        {"\tHecht\r\n", " \t\r\n", "Hecht"},
        {"\tHecht", " ", "\tHecht"},
        {"x", " \t\r\n", "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Trim(c.text, c.blanks), c.trimmed) << '[' << c.text << ']';
}

}  // namespace
}  // namespace squamora
