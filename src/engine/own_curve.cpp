// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "own_curve.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <vector>

namespace squamora {

namespace {

struct LogPoint {
    Extended x;  // ln L
    Extended y;  // ln W
};

bool IsUsable(double value) {
    return std::isfinite(value) && value > 0;
}

// The catches that the curve may rest on, as logarithms, and their length range.
struct FittableCatches {
    std::vector<LogPoint> points;
    double shortest = DBL_MAX;
    double longest = 0;
};

FittableCatches SelectFittable(double k, std::span<const MeasuredCatch> catches) {
    FittableCatches fittable;
    for (const MeasuredCatch& fish : catches) {
        if (!IsUsable(fish.length) || !IsUsable(fish.weight))
            continue;
        if (k > 0 && IsUnusualWeight(ExpectedWeightAt(k, fish.length), fish.weight))
            continue;
        fittable.points.push_back(
            {std::log(static_cast<Extended>(fish.length)), std::log(static_cast<Extended>(fish.weight))});
        fittable.shortest = std::min(fittable.shortest, fish.length);
        fittable.longest = std::max(fittable.longest, fish.length);
    }
    return fittable;
}

// ln a = ȳ − b x̄ with b = Sxy / Sxx, the sums taken about the means so that
// catches of similar length lose no digits.
std::optional<PowerCurve> FitLine(const std::vector<LogPoint>& points) {
    Extended sumX = 0, sumY = 0;
    for (const LogPoint& p : points) {
        sumX += p.x;
        sumY += p.y;
    }
    const Extended n = points.size();
    const Extended meanX = sumX / n, meanY = sumY / n;
    Extended sxx = 0, sxy = 0;
    for (const LogPoint& p : points) {
        sxx += (p.x - meanX) * (p.x - meanX);
        sxy += (p.x - meanX) * (p.y - meanY);
    }
    const Extended b = sxy / sxx;
    const Extended lnA = meanY - b * meanX;
    if (!(lnA >= std::log(static_cast<Extended>(DBL_MIN)) && lnA <= std::log(static_cast<Extended>(DBL_MAX))))
        return std::nullopt;
    PowerCurve curve;
    curve.a = static_cast<double>(std::exp(lnA));
    curve.b = static_cast<double>(b);
    curve.count = static_cast<int>(points.size());
    return curve;
}

}  // namespace

Extended PowerCurve::WeightAt(double length) const {
    return std::exp(std::log(static_cast<Extended>(a)) + b * std::log(static_cast<Extended>(length)));
}

std::optional<PowerCurve> FitOwnCurve(double k, std::span<const MeasuredCatch> catches) {
    const FittableCatches fittable = SelectFittable(k, catches);
    if (fittable.points.size() < kFewestCatchesForCurve)
        return std::nullopt;
    // longest ≥ 1.2 × shortest, exactly: five and six times a double are
    // exact in extended precision.
    if (5.0L * fittable.longest < 6.0L * fittable.shortest)
        return std::nullopt;
    std::optional<PowerCurve> curve = FitLine(fittable.points);
    if (curve) {
        curve->shortest = fittable.shortest;
        curve->longest = fittable.longest;
    }
    return curve;
}

std::optional<double> PercentAgainstCurve(const PowerCurve& curve, MeasuredCatch measured) {
    if (!IsUsable(measured.length) || !IsUsable(measured.weight))
        return std::nullopt;
    // Judged in logarithms first, so that a curve value far beyond every
    // range is never formed: within a factor of e it lies near the weight.
    const Extended logCurve =
        std::log(static_cast<Extended>(curve.a)) + curve.b * std::log(static_cast<Extended>(measured.length));
    const Extended logWeight = std::log(static_cast<Extended>(measured.weight));
    if (!(std::fabs(logWeight - logCurve) < 1))
        return std::nullopt;
    const Extended onCurve = std::exp(logCurve);
    if (IsUnusualWeight(onCurve, measured.weight))
        return std::nullopt;
    return PercentShown(onCurve, measured.weight);
}

}  // namespace squamora
