// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The angler's own curve: the weight W = a × L^b that his earlier catches of
// a species follow, fitted by least squares on ln L and ln W. A curve exists
// only where the catches can carry one: at least five of them, the longest
// at least 1.2 times as long as the shortest. Catches that are unusual
// against the species' expected weight are never fitted.

#include "condition.h"

#include <optional>
#include <span>

namespace squamora {

inline constexpr int kFewestCatchesForCurve = 5;

struct PowerCurve {
    double a = 0;         // weight in g at 1 cm
    double b = 0;         // the exponent
    int count = 0;        // the catches the curve rests on
    double shortest = 0;  // their length range in cm
    double longest = 0;

    // a × L^b. Far outside the catches' length range the value may leave
    // every range, up to infinity.
    Extended WeightAt(double length) const;
};

// The curve through catches of the species with factor k. A catch with a
// length or weight that is not a positive finite number is passed over, and
// so is one that is unusual against K × L³ / 100; with k not above zero
// nothing can be judged and every catch counts. No curve when too few
// catches are left, when they are too alike in length, or when the fitted
// factor a is beyond what a double holds.
std::optional<PowerCurve> FitOwnCurve(double k, std::span<const MeasuredCatch> catches);

// The weight against the curve at the catch's length, as PercentShown gives
// it; nothing when the weight is unusual against the curve, as it may be far
// outside the length range the curve was fitted on.
std::optional<double> PercentAgainstCurve(const PowerCurve& curve, MeasuredCatch measured);

}  // namespace squamora
