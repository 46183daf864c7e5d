// SPDX-License-Identifier: MIT

// Any K-factor and input texts through both calculations and the catch
// assessment: never a crash, and every outcome has the shape the windows
// rely on.

#include "calculation.h"
#include "catch_assessment.h"
#include "fishing_types.h"
#include "numtext.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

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

void CheckOutcome(const CalcOutcome& outcome, std::string_view input, std::string_view failure) {
    switch (outcome.kind) {
        case CalcOutcome::Kind::Result: {
            const Extended value = StrToFloat(outcome.text);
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
void Run(Calculation calculation, std::string_view kText, std::string_view input, std::string_view failure) {
    try {
        CheckOutcome(calculation(kText, input), input, failure);
    } catch (const EConvertError&) {
    } catch (const EOverflow&) {
    }
    Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0);
}

bool ShowsNoSpecialValue(std::string_view text) {
    return text.find("inf") == std::string_view::npos && text.find("nan") == std::string_view::npos &&
           text.find("INF") == std::string_view::npos && text.find("NAN") == std::string_view::npos;
}

// The input split at its first "|" into length and weight.
void RunAssessment(std::string_view kText, std::string_view input) {
    const std::size_t bar = std::min(input.find('|'), input.size());
    const std::string_view length = input.substr(0, bar);
    const std::string_view weight = input.substr(std::min(bar + 1, input.size()));
    try {
        const CatchAssessment assessment = AssessCatch(kText, length, weight);
        if (assessment.kind == CatchAssessment::Kind::Result) {
            Require(StartsWith(assessment.catchFactor, "K-Faktor des Fangs: "));
            Require(ShowsNoSpecialValue(assessment.catchFactor));
            Require(ShowsNoSpecialValue(assessment.expectedWeight));
            Require(ShowsNoSpecialValue(assessment.comparison));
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
    SetDecimalSeparator(data[0] & 1 ? ',' : '.');
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    const std::size_t kLength = std::min<std::size_t>(data[0] >> 1, rest.size());
    const std::string_view kText = rest.substr(0, kLength);
    const std::string_view input = rest.substr(kLength);
    Run(WeightFromLength, kText, input, "GewichtClick failed.\n");
    Run(LengthFromWeight, kText, input, "LaengeClick failed.\n");
    RunAssessment(kText, input);
    return 0;
}
