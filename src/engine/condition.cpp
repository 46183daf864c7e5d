// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "condition.h"

#include "fpenv.h"

#include <cmath>

namespace squamora {

namespace {

constexpr Extended kHundred = 100.0L;

}  // namespace

// The same order of operations as the main window's weight calculation, so
// that both round alike. The extended exponent range holds K × L³ for any
// two doubles, however large or small.
Extended ExpectedWeightAt(double k, double length) {
    Extended expected = fp::Mul(k, length);
    expected = fp::Mul(expected, length);
    expected = fp::Mul(expected, length);
    return fp::Div(expected, kHundred);
}

// Doubling is exact in extended precision, so the boundaries are exact too.
bool IsUnusualWeight(Extended expected, double weight) {
    if (!(expected > 0))
        return false;
    return fp::Mul(weight, 2.0L) < expected || weight > fp::Mul(expected, 2.0L);
}

bool IsUnusualCatch(double k, const MeasuredCatch& fish) {
    return k > 0 && IsUnusualWeight(ExpectedWeightAt(k, fish.length), fish.weight);
}

double PercentShown(Extended expected, double weight) {
    const Extended ratio = fp::Div(fp::Mul(weight, kHundred), expected);
    return static_cast<double>(std::roundl(fp::Sub(ratio, kHundred)));
}

std::string_view ConditionVerdict(double percentShown) {
    if (percentShown < -20)
        return "mager";
    if (percentShown < -10)
        return "schlank";
    if (percentShown <= 10)
        return "normal";
    if (percentShown <= 20)
        return "gut genährt";
    return "sehr gut genährt";
}

}  // namespace squamora
