// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Any K-factor and input texts through both calculations and the catch
// assessment, earlier catches included, and the plot's axis steps: never a
// crash, and every outcome has the shape the windows rely on.

#include "axis_ticks.h"
#include "calculation.h"
#include "catch_assessment.h"
#include "fishing_types.h"
#include "numtext.h"
#include "own_curve.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace squamora;

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

bool StartsWith(std::string_view text, std::string_view start) {
    return text.substr(0, start.size()) == start;
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

void CheckOutcome(const CalcOutcome& outcome, std::string_view input, std::string_view failure,
                  char separator) {
    switch (outcome.kind) {
        case CalcOutcome::Kind::Result: {
            const Extended value = StrToFloat(outcome.text, separator);
            Require(std::trunc(value) == value);
            break;
        }
        case CalcOutcome::Kind::InvalidInput:
            Require(EndsWith(outcome.text, std::string("Eingegebene Zahl : ").append(input)));
            break;
        case CalcOutcome::Kind::Error:
            Require(StartsWith(outcome.text, failure));
            break;
    }
}

template <typename Calculation>
void Run(Calculation calculation, std::string_view kText, std::string_view input, std::string_view failure,
         char separator) {
    try {
        CheckOutcome(calculation(kText, input, separator), input, failure, separator);
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0);
}

bool ShowsNoSpecialValue(std::string_view text) {
    return text.find("inf") == std::string_view::npos && text.find("nan") == std::string_view::npos &&
           text.find("INF") == std::string_view::npos && text.find("NAN") == std::string_view::npos;
}

// The text up to the next "|", which is consumed with it.
std::string_view NextField(std::string_view& rest) {
    const std::size_t bar = std::min(rest.find('|'), rest.size());
    const std::string_view field = rest.substr(0, bar);
    rest.remove_prefix(std::min(bar + 1, rest.size()));
    return field;
}

// A field's value as the log would hold it, when it is a number at all.
std::optional<double> Value(std::string_view text, char separator) {
    try {
        return ToDouble(StrToFloat(text, separator));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Further "|"-separated pairs of length and weight: the earlier catches.
std::vector<MeasuredCatch> EarlierCatches(std::string_view rest, char separator) {
    std::vector<MeasuredCatch> catches;
    while (!rest.empty()) {
        const std::optional<double> length = Value(NextField(rest), separator);
        const std::optional<double> weight = Value(NextField(rest), separator);
        if (length && weight)
            catches.push_back({*length, *weight});
    }
    return catches;
}

// The own curve, where there is one, holds finite numbers and only the
// catches it was given.
void CheckCurve(double k, const std::vector<MeasuredCatch>& catches) {
    const std::optional<PowerCurve> curve = FitOwnCurve(k, catches);
    if (!curve)
        return;
    Require(std::isfinite(curve->a) && curve->a > 0 && std::isfinite(curve->b));
    Require(curve->count >= kFewestCatchesForCurve &&
            static_cast<std::size_t>(curve->count) <= catches.size());
    Require(curve->longest >= curve->shortest * 1.19);
}

// The axis for the lengths as the plot asks for it: finite, ascending,
// enclosing, no more than asked.
void CheckTicks(const std::vector<MeasuredCatch>& catches, int maxIntervals) {
    double shortest = 1E300, longest = 0;
    for (const MeasuredCatch& fish : catches) {
        if (!(fish.length > 0 && fish.length <= 1E300))
            continue;
        shortest = std::min(shortest, fish.length);
        longest = std::max(longest, fish.length);
    }
    if (longest == 0)
        return;
    const AxisTicks ticks = RoundTicks(shortest, longest, maxIntervals);
    Require(ticks.values.size() >= 2 && ticks.values.size() <= static_cast<std::size_t>(maxIntervals) + 1);
    Require(ticks.values.front() <= shortest && ticks.values.back() >= longest);
    for (std::size_t i = 1; i < ticks.values.size(); ++i)
        Require(std::isfinite(ticks.values[i]) && ticks.values[i] > ticks.values[i - 1]);
}

// The input split at "|" into length, weight and the earlier catches' pairs.
// The factor as the catch window takes it: the number its text shows.
void RunAssessment(std::string_view kText, std::string_view input, int maxIntervals, char separator) {
    std::string_view rest = input;
    const std::string_view length = NextField(rest);
    const std::string_view weight = NextField(rest);
    const std::vector<MeasuredCatch> earlier = EarlierCatches(rest, separator);
    try {
        const double k = ToDouble(GeneralFormValue(ToDouble(StrToFloat(kText, separator))));
        const CatchAssessment assessment = AssessCatch(k, length, weight, separator, earlier);
        if (assessment.kind == CatchAssessment::Kind::Result) {
            Require(StartsWith(assessment.catchFactor, "K-Faktor des Fangs: "));
            Require(ShowsNoSpecialValue(assessment.catchFactor));
            Require(ShowsNoSpecialValue(assessment.expectedWeight));
            Require(ShowsNoSpecialValue(assessment.comparison));
            Require(ShowsNoSpecialValue(assessment.ownComparison));
            std::vector<MeasuredCatch> all = earlier;
            all.push_back(assessment.measured);
            CheckTicks(all, maxIntervals);
            CheckCurve(k, earlier);
        } else {
            Require(assessment.field != CatchAssessment::Field::None && !assessment.message.empty());
        }
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0);
}

}  // namespace

// The first byte picks the separator and where the K-factor text ends.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t kLength = std::min<std::size_t>(data[0] >> 1, rest.size());
    const std::string_view kText = rest.substr(0, kLength);
    const std::string_view input = rest.substr(kLength);
    Run(WeightFromLength, kText, input, "GewichtClick failed.\n", separator);
    Run(LengthFromWeight, kText, input, "LaengeClick failed.\n", separator);
    RunAssessment(kText, input, 2 + (data[0] >> 1) % 11, separator);
    return 0;
}
