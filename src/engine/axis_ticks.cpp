// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "axis_ticks.h"

#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace squamora {

namespace {

// Below this width a range is widened: the steps stay normal doubles.
constexpr double kNarrowest = 1E-300;

// A step of mantissa × 10^exponent (mantissa 1, 2 or 5), with the power of
// ten held as a whole number so that multiples of it come out as the nearest
// doubles to their decimal values.
struct RoundStep {
    int mantissa;
    int exponent;

    Extended PowerOfTen() const { return std::pow(10.0L, std::abs(exponent)); }
    // index × step, rounded once.
    double Multiple(Extended index) const {
        const Extended scaled = index * mantissa;
        return static_cast<double>(exponent < 0 ? scaled / PowerOfTen() : scaled * PowerOfTen());
    }
    Extended Size() const { return exponent < 0 ? mantissa / PowerOfTen() : mantissa * PowerOfTen(); }
    RoundStep Next() const {
        if (mantissa == 1)
            return {2, exponent};
        if (mantissa == 2)
            return {5, exponent};
        return {1, exponent + 1};
    }
};

// The multiples of step that enclose the range: the first at or below the
// minimum, the last at or above the maximum.
struct Enclosure {
    Extended first;
    Extended last;
};

Enclosure Enclose(RoundStep step, double minimum, double maximum) {
    const Extended size = step.Size();
    Enclosure enclosure{std::floor(minimum / size), std::ceil(maximum / size)};
    // A bound that equals a tick as the double nearest its decimal value is
    // that tick, though the division may have fallen just beside it.
    if (step.Multiple(enclosure.first + 1) <= minimum)
        enclosure.first += 1;
    if (step.Multiple(enclosure.last - 1) >= maximum)
        enclosure.last -= 1;
    return enclosure;
}

}  // namespace

AxisTicks RoundTicks(double minimum, double maximum, int maxIntervals) {
    maxIntervals = std::max(maxIntervals, 1);
    if (!(maximum > minimum))
        maximum = minimum != 0 ? minimum + std::fabs(minimum) : 1;
    maximum = std::max(maximum, minimum + kNarrowest);
    // Start a little below the step that a perfect fit would need, then take
    // the next round step until the range fits.
    const Extended ideal = (static_cast<Extended>(maximum) - minimum) / maxIntervals;
    RoundStep step{1, static_cast<int>(std::floor(std::log10(ideal))) - 1};
    Enclosure enclosure = Enclose(step, minimum, maximum);
    while (enclosure.last - enclosure.first > maxIntervals) {
        step = step.Next();
        enclosure = Enclose(step, minimum, maximum);
    }
    AxisTicks ticks;
    ticks.step = step.Multiple(1);
    for (Extended index = enclosure.first; index <= enclosure.last; index += 1)
        ticks.values.push_back(step.Multiple(index));
    return ticks;
}

}  // namespace squamora
