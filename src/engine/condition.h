// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// How a fish's weight stands against the weight its species is expected to
// have at its length: the expected weight K × L³ / 100, the rule that calls a
// weight unusual, the percentage as the program shows it and the verdict in
// words. Plain numbers in and out; no text is read here.

#include "numtext.h"

#include <string_view>

namespace squamora {

// A fish as the angler measured and weighed it: length in cm, weight in g.
struct MeasuredCatch {
    double length = 0;
    double weight = 0;
};

// K × L³ / 100, unrounded, in extended precision. For any positive double K
// and length it neither overflows nor vanishes.
Extended ExpectedWeightAt(double k, double length);

// A weight below half or above twice the expected one is unusual: far more
// likely a slip of the finger than a fish, so no percentage of it means
// anything. Exactly half and exactly twice are still usual. Without a
// positive expected weight (a species without a K-factor) nothing can be
// judged and no weight is unusual.
bool IsUnusualWeight(Extended expected, double weight);

// The catch against its species of factor k: unusual as IsUnusualWeight
// says, never for a species without a positive factor.
bool IsUnusualCatch(double k, const MeasuredCatch& fish);

// The weight against the expected one in whole percent, above (positive) or
// below (negative), rounded half away from zero: the percentage as shown.
// For a weight that is not unusual, so the result lies between −50 and +100.
double PercentShown(Extended expected, double weight);

// The verdict for a percentage as shown: −10 to +10 "normal", −11 to −20
// "schlank", below −20 "mager", +11 to +20 "gut genährt", above +20 "sehr gut
// genährt". A boundary belongs to the milder class.
std::string_view ConditionVerdict(double percentShown);

}  // namespace squamora
