// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The angler's own curve W = a × L^b: recovered from catches that lie on a
// known curve, refused for too few or too alike catches, and never bent by
// unusual ones.

#include "own_curve.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <limits>
#include <vector>

namespace squamora {
namespace {

std::vector<MeasuredCatch> OnCurve(double a, double b, std::initializer_list<double> lengths,
                                   double factor = 1) {
    std::vector<MeasuredCatch> catches;
    for (const double length : lengths)
        catches.push_back({length, factor * a * std::pow(length, b)});
    return catches;
}

void ExpectCurve(const std::optional<PowerCurve>& curve, double a, double b, int count) {
    ASSERT_TRUE(curve.has_value());
    EXPECT_NEAR(curve->a / a, 1, 1E-12) << "a " << curve->a;
    EXPECT_NEAR(curve->b, b, 1E-12);
    EXPECT_EQ(curve->count, count);
}

TEST(OwnCurve, RecoversTheCurveTheCatchesLieOn) {
    const struct {
        double k;
        double a;
        double b;
    } cases[] = {
        {0.76, 0.0076, 3},    // a pike that is exactly as expected
        {0.8, 0.012, 2.9},    // more weight in the short ones
        {1.2, 0.0075, 3.15},  // more weight in the long ones
        {0, 0.00002, 4.5},    // no K-factor: nothing is judged
    };
    for (const auto& c : cases) {
        const std::vector<MeasuredCatch> catches = OnCurve(c.a, c.b, {31, 42.5, 48, 55, 61, 70, 84, 97});
        const std::optional<PowerCurve> curve = FitOwnCurve(c.k, catches);
        ExpectCurve(curve, c.a, c.b, 8);
        if (!curve)
            continue;
        EXPECT_EQ(curve->shortest, 31);
        EXPECT_EQ(curve->longest, 97);
        EXPECT_NEAR(static_cast<double>(curve->WeightAt(60) / (c.a * std::pow(60.0, c.b))), 1, 1E-12);
    }
}

// Two catches of each length, one 10 % heavier and one as much lighter in
// logarithms: the least squares on ln L and ln W find the middle exactly.
TEST(OwnCurve, ScatterThatEvensOutInLogarithmsLeavesTheCurve) {
    std::vector<MeasuredCatch> catches = OnCurve(0.0076, 3, {40, 55, 70, 85}, 1.1);
    const std::vector<MeasuredCatch> lighter = OnCurve(0.0076, 3, {40, 55, 70, 85}, 1 / 1.1);
    catches.insert(catches.end(), lighter.begin(), lighter.end());
    ExpectCurve(FitOwnCurve(0.76, catches), 0.0076, 3, 8);
}

TEST(OwnCurve, TooFewOrTooAlikeCatchesGiveNoCurve) {
    const struct {
        const char* what;
        std::vector<MeasuredCatch> catches;
        bool curve;
    } cases[] = {
        {"none", {}, false},
        {"four", OnCurve(0.0076, 3, {40, 50, 60, 70}), false},
        {"five", OnCurve(0.0076, 3, {40, 50, 60, 70, 80}), true},
        {"longest just below 1,2 × shortest", OnCurve(0.0076, 3, {50, 52, 55, 58, 59.99}), false},
        {"longest exactly 1,2 × shortest", OnCurve(0.0076, 3, {50, 52, 55, 58, 60}), true},
        {"all of one length", OnCurve(0.0076, 3, {50, 50, 50, 50, 50, 50}), false},
        {"a tenth of a millimetre", OnCurve(0.0076, 3, {0.01, 0.011, 0.012, 0.0121, 0.0122}), true},
        {"blue whales", OnCurve(0.0076, 3, {2000, 2200, 2500, 2700, 3000}), true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FitOwnCurve(0.76, c.catches).has_value(), c.curve) << c.what;
    }
}

TEST(OwnCurve, UnusualCatchesAreNeitherFittedNorCounted) {
    const std::vector<MeasuredCatch> usual = OnCurve(0.0076, 3, {40, 50, 60, 70, 80});
    std::vector<MeasuredCatch> catches = usual;
    // A 60 cm pike of 1642 g expected, typed as 16420 g; and one of 1 cm and 1 g.
    catches.push_back({60, 16420});
    catches.push_back({1, 1});
    // Lengths and weights that are no measure at all.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const MeasuredCatch none : {MeasuredCatch{0, 100}, MeasuredCatch{50, 0}, MeasuredCatch{-50, 900},
                                     MeasuredCatch{nan, 900}, MeasuredCatch{50, inf}})
        catches.push_back(none);
    ExpectCurve(FitOwnCurve(0.76, catches), 0.0076, 3, 5);
    EXPECT_EQ(FitOwnCurve(0.76, catches)->shortest, 40);

    // Four usual catches and an unusual one are too few.
    std::vector<MeasuredCatch> fourAndOne(usual.begin(), usual.begin() + 4);
    fourAndOne.push_back({60, 16420});
    EXPECT_FALSE(FitOwnCurve(0.76, fourAndOne).has_value());
    // Without a K-factor nothing is unusual: all five count, the outlier bends the curve.
    const std::optional<PowerCurve> unjudged = FitOwnCurve(0, fourAndOne);
    ASSERT_TRUE(unjudged.has_value());
    EXPECT_EQ(unjudged->count, 5);
    EXPECT_GT(std::fabs(unjudged->b - 3), 0.5);
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

// Catches whose fitted factor a is beyond the double range give no curve:
// here W = 1E1200 × L³.
TEST(OwnCurve, FactorBeyondTheDoubleRangeGivesNoCurve) {
    std::vector<MeasuredCatch> catches;
    for (const double times : {1.0, 1.5, 2.0, 3.0, 4.0})
        catches.push_back({times * 1E-300, times * times * times * 1E300});
    EXPECT_FALSE(FitOwnCurve(0, catches).has_value());
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

TEST(OwnCurve, PercentAgainstTheCurve) {
    const PowerCurve curve{0.008, 3, 5, 50, 90};  // 4096 g at 80 cm
    const struct {
        MeasuredCatch measured;
        std::optional<double> percent;
    } cases[] = {
        {{80, 4096}, 0},
        {{80, 4301}, 5},
        {{80, 3600}, -12},
        // Near half and twice: the curve's value is computed, not exact.
        {{80, 2050}, -50},
        {{80, 8190}, 100},
        {{80, 2040}, std::nullopt},
        {{80, 8200}, std::nullopt},
        // Far outside the curve's lengths and far beyond every range.
        {{1E300, 1}, std::nullopt},
        {{1E-300, DBL_MAX}, std::nullopt},
        {{0, 100}, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PercentAgainstCurve(curve, c.measured), c.percent)
            << c.measured.length << " cm, " << c.measured.weight << " g";
    }
    EXPECT_EQ(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW), 0);
}

}  // namespace
}  // namespace squamora
