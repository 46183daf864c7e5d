// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// A catch's weight against the expected one: the bounds of a usual weight,
// the percentage as shown, and the verdict's classes at their boundaries.

#include "condition.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <string_view>

namespace squamora {
namespace {

TEST(Condition, ExpectedWeightHoldsEveryPairOfDoubles) {
    EXPECT_EQ(ExpectedWeightAt(2, 10), 20);
    EXPECT_EQ(ExpectedWeightAt(0.75, 40), 480);
    const Extended huge = ExpectedWeightAt(DBL_MAX, DBL_MAX);
    EXPECT_TRUE(std::isfinite(huge));
    EXPECT_GT(huge, static_cast<Extended>(DBL_MAX));
    const Extended tiny = ExpectedWeightAt(DBL_TRUE_MIN, DBL_TRUE_MIN);
    EXPECT_GT(tiny, 0);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

TEST(Condition, UnusualBelowHalfAndAboveTwice) {
    const struct {
        Extended expected;
        double weight;
        bool unusual;
    } cases[] = {
        {20, 10, false},
        {20, std::nextafter(10.0, 0.0), true},
        {20, 40, false},
        {20, std::nextafter(40.0, 100.0), true},
        {20, 20, false},
        // The unrounded expected weight counts: 0,0022 g for a fish of 1 cm.
        {ExpectedWeightAt(0.22, 1), 0.004, false},
        {ExpectedWeightAt(0.22, 1), 0.005, true},
        // Far beyond the double range on either side.
        {ExpectedWeightAt(DBL_MAX, DBL_MAX), DBL_MAX, true},
        {ExpectedWeightAt(DBL_TRUE_MIN, 1), 1, true},
        // Without an expected weight nothing is judged.
        {0, 1E300, false},
        {-20, 10, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsUnusualWeight(c.expected, c.weight), c.unusual)
            << static_cast<double>(c.expected) << " g expected, " << c.weight << " g weighed";
    }
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// A catch against its species: Zander (K 0,9) of 50 cm is expected at
// 1125 g; 50 cm and 1 000 t are far off, and a species without a factor
// calls nothing unusual.
TEST(Condition, UnusualCatchOfASpecies) {
    EXPECT_FALSE(IsUnusualCatch(0.9, {50, 1125}));
    EXPECT_FALSE(IsUnusualCatch(0.9, {50, 2250}));
    EXPECT_TRUE(IsUnusualCatch(0.9, {50, 2251}));
    EXPECT_TRUE(IsUnusualCatch(0.9, {50, 1E9}));
    EXPECT_TRUE(IsUnusualCatch(0.9, {50, 500}));
    EXPECT_FALSE(IsUnusualCatch(0, {50, 1E9}));
    EXPECT_FALSE(IsUnusualCatch(-1, {50, 1E9}));
}

TEST(Condition, PercentShownIsRoundedHalfAwayFromZero) {
    const struct {
        Extended expected;
        double weight;
        double percent;
    } cases[] = {
        {20, 20, 0},        {20, 21.5, 8},      {20, 18.5, -8},  {20, 20.09, 0},
        {20, 19.91, 0},     {20, 10, -50},      {20, 40, 100},   {10000, 11050, 11},
        {10000, 8950, -11}, {10000, 11049, 10}, {1500, 1600, 7}, {3891.2L, 3600, -7},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentShown(c.expected, c.weight), c.percent)
            << static_cast<double>(c.expected) << " g expected, " << c.weight << " g weighed";
    }
}

TEST(Condition, VerdictClassesWithTheirBoundariesInTheMilderOne) {
    const struct {
        double percent;
        std::string_view verdict;
    } cases[] = {
        {-50, "mager"},
        {-21, "mager"},
        {-20, "schlank"},
        {-11, "schlank"},
        {-10, "normal"},
        {0, "normal"},
        {10, "normal"},
        {11, "gut genährt"},
        {20, "gut genährt"},
        {21, "sehr gut genährt"},
        {100, "sehr gut genährt"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ConditionVerdict(c.percent), c.verdict) << c.percent << " %";
    }
}

}  // namespace
}  // namespace squamora
