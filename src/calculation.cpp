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

// One extended operation whose error, if any, is raised at once, so that the
// first failing step decides the outcome.
Extended Checked(Extended (*operation)(Extended, Extended), Extended a, Extended b) {
    const FpGuard guard;
    const Extended result = operation(a, b);
    guard.Check();
    return result;
}

// The input field's value, or nothing when it is unusable.
std::optional<double> ReadInput(std::string_view text) {
    try {
        return ToDouble(StrToFloat(text));
    } catch (const Exception&) {
        return std::nullopt;
    }
}

// Runs the computation from the read input to the result text: an invalid
// operation is an unusable input, any other error goes to the error box.
template <typename Computation>
CalcOutcome Compute(const Computation& computation, std::string_view input,
                    std::string_view invalidInputFormat, std::string_view failureFormat) {
    try {
        return {CalcOutcome::Kind::Result, computation()};
    } catch (const EInvalidOp&) {
        return {CalcOutcome::Kind::InvalidInput, Format(invalidInputFormat, input)};
    } catch (const Exception& error) {
        return {CalcOutcome::Kind::Error, Format(failureFormat, error.Message())};
    }
}

}  // namespace

CalcOutcome WeightFromLength(std::string_view kText, std::string_view lengthText) {
    const double k = ToDouble(StrToFloat(kText));
    const std::optional<double> length = ReadInput(lengthText);
    if (!length) {
        return {CalcOutcome::Kind::InvalidInput, Format(kInvalidLengthFormat, lengthText)};
    }
    const auto weightText = [k, l = *length] {
        Extended product = Checked(fp::Mul, k, l);
        product = Checked(fp::Mul, product, l);
        product = Checked(fp::Mul, product, l);
        product = Checked(fp::Div, product, kHundred);
        const double weight = ToDouble(product);
        return FloatToStr(SimpleRoundTo(weight, 0));
    };
    return Compute(weightText, lengthText, kInvalidLengthFormat, "GewichtClick failed.\n%s");
}

CalcOutcome LengthFromWeight(std::string_view kText, std::string_view weightText) {
    const double k = ToDouble(StrToFloat(kText));
    const std::optional<double> weight = ReadInput(weightText);
    if (!weight) {
        return {CalcOutcome::Kind::InvalidInput, Format(kInvalidWeightFormat, weightText)};
    }
    const auto lengthText = [k, w = *weight] {
        Extended quotient = Checked(fp::Mul, w, kHundred);
        quotient = Checked(fp::Div, quotient, k);
        const double base = ToDouble(quotient);
        const double length = ToDouble(Power(base, kOneThird));
        return FloatToStr(SimpleRoundTo(length, 0));
    };
    return Compute(lengthText, weightText, kInvalidWeightFormat, "LaengeClick failed.\n%s");
}

}  // namespace squamora
