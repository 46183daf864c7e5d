// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The exact short cuts of the general and fixed forms against the writing
// from the C library's eighteen digits: the same text for every value, on
// edges (ties, the bounds of each short cut, subnormals, minus zero) and on
// millions of random values of every kind, including the log's own.

#include "numtext_shortcut.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace squamora {
namespace {

constexpr char kSeparators[] = {',', '.'};

// Both forms of the value, in both separators, as the written ones; returns
// whether the general form's short cut was taken.
bool SameTexts(Extended value) {
    bool taken = false;
    for (const char separator : kSeparators) {
        const std::string general = FloatToStr(value, separator);
        EXPECT_EQ(general, detail::PrintedGeneralForm(value, separator)) << static_cast<double>(value);
        EXPECT_EQ(Format(separator, "%f", value), detail::PrintedFixedForm(value, separator))
            << static_cast<double>(value);
        taken = shortcut::GeneralForm(value, separator).has_value();
    }
    return taken;
}

// The value and its neighbours a few units in the last place away.
void SameTextsAround(Extended value) {
    Extended below = value;
    Extended above = value;
    SameTexts(value);
    for (int step = 0; step < 3; ++step) {
        below = std::nextafter(below, -std::numeric_limits<Extended>::infinity());
        above = std::nextafter(above, std::numeric_limits<Extended>::infinity());
        SameTexts(below);
        SameTexts(above);
    }
}

TEST(NumberTextShortcut, TakesTheLogsOwnNumbers) {
    // Lengths, weights and K-factors as a log holds them: doubles of a few
    // decimals, whole numbers, and results of arithmetic.
    const Extended values[] = {12.3, 57.05, 0.25, 1234, 999999999999999, -7.5, 0.0001, 1.17, 100, 85.6L};
    for (const Extended value : values) {
        EXPECT_TRUE(SameTexts(value)) << static_cast<double>(value);
    }
    EXPECT_EQ(shortcut::GeneralForm(12.3, ','), "12,3");
    EXPECT_EQ(shortcut::GeneralForm(-0.0001, '.'), "-0.0001");
    EXPECT_EQ(shortcut::GeneralForm(1200, ','), "1200");
    EXPECT_EQ(shortcut::FixedForm(1.166, ','), "1,17");
    EXPECT_EQ(shortcut::FixedForm(-0.125, ','), "-0,13");
    EXPECT_EQ(shortcut::FixedForm(-0.004, ','), "0,00");
    EXPECT_EQ(shortcut::FixedForm(1234, '.'), "1234.00");
}

TEST(NumberTextShortcut, LeavesWhatItCannotProveToTheWrittenForm) {
    const Extended values[] = {
        1.0L / 3,
        999999999999999.5L,
        1e15L,
        0.00001L,
        2.675,
        9.995,
        0.0L,
        -0.0L,
        LDBL_TRUE_MIN,
        std::numeric_limits<Extended>::infinity(),
        std::numeric_limits<Extended>::quiet_NaN(),
    };
    for (const Extended value : values) {
        EXPECT_FALSE(shortcut::GeneralForm(value, ',') && shortcut::FixedForm(value, ','))
            << static_cast<double>(value);
        SameTexts(value);
    }
}

TEST(NumberTextShortcut, EdgesGiveTheWrittenText) {
    std::vector<Extended> edges = {0.0L,     -0.0L,   LDBL_TRUE_MIN, LDBL_MIN,
                                   LDBL_MAX, DBL_MIN, DBL_MAX,       DBL_TRUE_MIN};
    for (int power = -6; power <= 18; ++power) {
        const Extended ten = std::pow(10.0L, power);
        edges.insert(edges.end(), {ten, 9 * ten, 5 * ten, 0.5L * ten, static_cast<double>(ten)});
    }
    for (const int power : {-15, -14, -13, 28, 29, 30, 49, 50, 51, 63, 64}) {
        edges.push_back(std::ldexp(1.0L, power));
    }
    // Hundredths that end on a half, exactly and as the nearest double.
    for (int n = 0; n < 2000; ++n) {
        edges.push_back((n + 0.5L) / 100);
        edges.push_back(static_cast<double>((n + 0.5L) / 100));
        edges.push_back(n / 8.0L);  // binary fractions: exact ties of the fixed form
    }
    edges.push_back(999999999999999.0L);
    edges.push_back(999999999999999.5L);
    edges.push_back(99999999999999.95L);
    edges.push_back(9999999999.99995L);
    edges.push_back(0.099999999999999999L);
    edges.push_back(536870911.995L);
    for (const Extended edge : edges) {
        SameTextsAround(edge);
        SameTextsAround(-edge);
    }
}

// How many random values of each kind: 100,000 in the quick run; the slow
// run (numtext_shortcut_millions) sets NUMTEXT_RANDOM_VALUES to a million.
int RandomValuesOfEachKind() {
    const char* count = std::getenv("NUMTEXT_RANDOM_VALUES");
    return count != nullptr ? std::atoi(count) : 100000;
}

// Random values of four kinds: decimals of up to six
// places as doubles and as extended values, hundredths near a half, and any
// bit pattern of the 80-bit format that is a number.
TEST(NumberTextShortcut, RandomValuesGiveTheWrittenText) {
    std::mt19937_64 random(20261219);
    std::uniform_int_distribution<int> places(0, 6);
    std::uniform_int_distribution<int> digits(1, 16);
    std::uniform_int_distribution<int> ulps(-3, 3);
    const int each = RandomValuesOfEachKind();
    int taken = 0;
    for (int i = 0; i < each; ++i) {
        const auto scale = static_cast<std::uint64_t>(std::pow(10.0, digits(random)));
        const auto number = static_cast<Extended>(random() % scale);
        const Extended decimal = number / std::pow(10.0L, places(random));
        taken += SameTexts(static_cast<double>(decimal)) ? 1 : 0;
        Extended nearby = decimal;
        for (int step = ulps(random); step != 0; step += step < 0 ? 1 : -1) {
            nearby = std::nextafter(nearby, step < 0 ? -LDBL_MAX : LDBL_MAX);
        }
        SameTexts(i % 2 ? nearby : -nearby);
        const Extended hundredths = static_cast<Extended>(random() % 100000000000) + 0.5L;
        SameTexts(static_cast<double>(hundredths / 100) * (1 + ulps(random) * DBL_EPSILON));
        unsigned char bytes[sizeof(Extended)] = {};
        const std::uint64_t mantissa = random() | (std::uint64_t{1} << 63);
        const auto top = static_cast<std::uint16_t>(random() % 0x7fff);
        std::memcpy(bytes, &mantissa, sizeof mantissa);
        std::memcpy(bytes + 8, &top, sizeof top);
        Extended pattern;
        std::memcpy(&pattern, bytes, sizeof pattern);
        SameTexts(pattern);
        if (::testing::Test::HasFailure()) {
            FAIL() << "stopped at value " << i;
        }
    }
    // The short cut serves the log's decimals, not only rare cases.
    EXPECT_GT(taken, each / 2);
}

}  // namespace
}  // namespace squamora
