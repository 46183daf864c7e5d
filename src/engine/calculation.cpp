// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "calculation.h"

#include "fishing_types.h"
#include "fpenv.h"
#include "numtext.h"

#include <optional>

namespace squamora {

namespace {

constexpr std::string_view kInvalidLengthFormat =
    "Ungültige Eingabe, soviel geht nicht. MAXIMAL 7 Stellen \r\n"
    "Solche Langen Fische Gibt es nicht!  :-)\r\n"
    "Eingegebene Zahl : %s";

constexpr std::string_view kInvalidWeightFormat =
    "Ungültige Eingabe, soviel geht nicht. MAXIMAL 54 Stellen \r\n"
    "Solche schweren Fische Gibt es nicht!  :-)\r\n"
    "Eingegebene Zahl : %s";

// The extended value nearest 1/3 (0.333333333333333333342…), slightly above it.
constexpr Extended kOneThird = 0xa.aaaaaaaaaaaaaabp-5L;

constexpr Extended kHundred = 100.0L;

// The input field's value, or nothing when it is unusable.
std::optional<double> ReadInput(std::string_view text, char separator) {
    try {
        return ToDouble(StrToFloat(text, separator));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// The common course of both calculations: the K-factor is read unguarded,
// an unusable input is answered with its message, and of the computation's
// errors an invalid operation counts as unusable input while any other goes
// to the error box.
template <typename Computation>
CalcOutcome Calculate(std::string_view kText, std::string_view inputText, char separator,
                      std::string_view invalidInputFormat, std::string_view failureFormat,
                      const Computation& computation) {
    const double k = ToDouble(StrToFloat(kText, separator));
    const std::optional<double> input = ReadInput(inputText, separator);
    if (!input) {
        return {CalcOutcome::Kind::InvalidInput, Format(invalidInputFormat, inputText)};
    }
    try {
        return {CalcOutcome::Kind::Result, computation(k, *input)};
    } catch (const EInvalidOp&) {
        return {CalcOutcome::Kind::InvalidInput, Format(invalidInputFormat, inputText)};
    } catch (const Exception& error) {
        return {CalcOutcome::Kind::Error, Format(failureFormat, error.Message())};
    }
}

}  // namespace

double WholeWeightAt(double k, double length) {
    Extended product = fp::Checked(fp::Mul, k, length);
    product = fp::Checked(fp::Mul, product, length);
    product = fp::Checked(fp::Mul, product, length);
    product = fp::Checked(fp::Div, product, kHundred);
    const double weight = ToDouble(product);
    return SimpleRoundTo(weight, 0);
}

CalcOutcome WeightFromLength(std::string_view kText, std::string_view lengthText, char separator) {
    return Calculate(
        kText, lengthText, separator, kInvalidLengthFormat, "GewichtClick failed.\n%s",
        [separator](double k, double length) { return FloatToStr(WholeWeightAt(k, length), separator); });
}

CalcOutcome LengthFromWeight(std::string_view kText, std::string_view weightText, char separator) {
    return Calculate(kText, weightText, separator, kInvalidWeightFormat, "LaengeClick failed.\n%s",
                     [separator](double k, double weight) {
                         Extended quotient = fp::Checked(fp::Mul, weight, kHundred);
                         quotient = fp::Checked(fp::Div, quotient, k);
                         const double base = ToDouble(quotient);
                         const double length = ToDouble(Power(base, kOneThird));
                         return FloatToStr(SimpleRoundTo(length, 0), separator);
                     });
}

}  // namespace squamora
