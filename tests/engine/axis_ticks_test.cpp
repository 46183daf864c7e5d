// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Round axis steps: the step and the enclosing ticks for ranges of lengths
// from 1 cm to 300 cm and of weights from 1 g to 300 kg, and the rules
// every set of ticks keeps.

#include "axis_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

namespace squamora {
namespace {

std::string Describe(double minimum, double maximum, int maxIntervals) {
    std::ostringstream text;
    text << minimum << " to " << maximum << " in at most " << maxIntervals << " steps";
    return text.str();
}

TEST(AxisTicks, StepsAndEnclosingTicks) {
    const struct {
        double minimum;
        double maximum;
        int maxIntervals;
        double step;
        double first;
        double last;
    } cases[] = {
        // Lengths in cm.
        {0.85, 1.15, 5, 0.1, 0.8, 1.2},  // a fish of 1 cm
        {0, 1, 5, 0.2, 0, 1},
        {68, 92, 5, 10, 60, 100},  // 80 cm, 5 cm steps would need 6
        {68, 92, 6, 5, 65, 95},
        {25.3, 112.7, 8, 20, 20, 120},
        {0, 100, 10, 10, 0, 100},
        {0, 300, 6, 50, 0, 300},
        {0, 300, 5, 100, 0, 300},
        {255, 345, 4, 50, 250, 350},
        // Weights in g.
        {0, 1, 4, 0.5, 0, 1},
        {0, 1.2, 4, 0.5, 0, 1.5},
        {0, 7600, 8, 1000, 0, 8000},
        {0, 8398, 8, 2000, 0, 10000},
        {0, 13824, 6, 5000, 0, 15000},
        {0, 300000, 6, 50000, 0, 300000},
        {0, 300000, 5, 100000, 0, 300000},
        // The same in kg.
        {0, 13.824, 6, 5, 0, 15},
        {0, 300, 4, 100, 0, 300},
        // A step of 2 from a start that is none of its multiples.
        {1, 2, 5, 0.2, 1, 2},
        {1.1, 1.9, 5, 0.2, 1, 2},
        {1.1, 1.9, 4, 0.5, 1, 2},
        // A minimum that is a tick, though 0,3 / 0,1 is 2,9999… in binary.
        {0.3, 1, 7, 0.1, 0.3, 1},
        // An empty range is widened upward.
        {5, 5, 5, 1, 5, 10},
        {0, 0, 5, 0.2, 0, 1},
    };
    for (const auto& c : cases) {
        const AxisTicks ticks = RoundTicks(c.minimum, c.maximum, c.maxIntervals);
        const std::string what = Describe(c.minimum, c.maximum, c.maxIntervals);
        EXPECT_EQ(ticks.step, c.step) << what;
        ASSERT_FALSE(ticks.values.empty()) << what;
        EXPECT_EQ(ticks.values.front(), c.first) << what;
        EXPECT_EQ(ticks.values.back(), c.last) << what;
    }
}

// Each tick is the double nearest its decimal value, however it was reached.
TEST(AxisTicks, TicksAreTheirDecimalValues) {
    const AxisTicks ticks = RoundTicks(0, 0.7, 7);
    ASSERT_EQ(ticks.values.size(), 8u);
    const double decimals[] = {0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7};
    for (std::size_t i = 0; i < ticks.values.size(); ++i)
        EXPECT_EQ(ticks.values[i], decimals[i]) << i;
    EXPECT_EQ(RoundTicks(0.2, 0.35, 3).values, (std::vector<double>{0.2, 0.25, 0.3, 0.35}));
}

// The mantissa of a step of 1, 2 or 5 times a power of ten; 0 for any other.
int RoundMantissa(double step) {
    const double power = std::pow(10.0, std::floor(std::log10(step) + 1E-9));
    for (const int mantissa : {1, 2, 5}) {
        if (std::fabs(step / power - mantissa) < 1E-9)
            return mantissa;
    }
    return 0;
}

// The next smaller round step than step.
double SmallerStep(double step) {
    switch (RoundMantissa(step)) {
        case 5:
            return step / 2.5;
        case 2:
            return step / 2;
        default:
            return step / 2;  // 1 → 0,5
    }
}

int Intervals(double minimum, double maximum, double step) {
    return static_cast<int>(std::ceil(maximum / step - 1E-9) - std::floor(minimum / step + 1E-9));
}

// Over ranges from 1 cm to 300 cm and from 1 g to 300 kg, at every density
// the plot may ask for: round steps, whole multiples enclosing the range,
// no more intervals than allowed, and no smaller round step would do.
TEST(AxisTicks, EveryRangeGetsTheSmallestRoundStepThatFits) {
    for (double maximum = 1; maximum <= 300000; maximum *= 1.07) {
        for (const double start : {0.0, 0.3, 0.8}) {
            const double minimum = start * maximum;
            for (int maxIntervals = 2; maxIntervals <= 12; ++maxIntervals) {
                const AxisTicks ticks = RoundTicks(minimum, maximum, maxIntervals);
                const std::string what = Describe(minimum, maximum, maxIntervals);
                ASSERT_GE(ticks.values.size(), 2u) << what;
                EXPECT_NE(RoundMantissa(ticks.step), 0) << what << ": step " << ticks.step;
                EXPECT_LE(ticks.values.front(), minimum) << what;
                EXPECT_GE(ticks.values.back(), maximum) << what;
                EXPECT_LE(ticks.values.size(), static_cast<std::size_t>(maxIntervals) + 1) << what;
                for (std::size_t i = 1; i < ticks.values.size(); ++i)
                    EXPECT_NEAR(ticks.values[i] - ticks.values[i - 1], ticks.step, ticks.step * 1E-9) << what;
                EXPECT_GT(Intervals(minimum, maximum, SmallerStep(ticks.step)), maxIntervals) << what;
            }
        }
    }
}

TEST(AxisTicks, ExtremeRangesStayFinite) {
    for (const auto& [minimum, maximum] : {std::pair{0.0, 1E-300}, std::pair{0.0, 1E300},
                                           std::pair{4.9E-324, 4.9E-324}, std::pair{1E300, 1E300}}) {
        const AxisTicks ticks = RoundTicks(minimum, maximum, 5);
        ASSERT_GE(ticks.values.size(), 2u);
        EXPECT_LE(ticks.values.size(), 6u);
        EXPECT_GT(ticks.step, 0);
        for (const double value : ticks.values)
            EXPECT_TRUE(std::isfinite(value)) << Describe(minimum, maximum, 5);
        EXPECT_LE(ticks.values.front(), minimum);
        EXPECT_GE(ticks.values.back(), maximum);
    }
}

}  // namespace
}  // namespace squamora
