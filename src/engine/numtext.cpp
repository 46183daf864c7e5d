// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "numtext.h"

#include "fishing_types.h"
#include "fpenv.h"
#include "numtext_shortcut.h"

#include <locale.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace squamora {

namespace {

// ---------------------------------------------------------------------------
// Reading number text

// The extended values nearest the powers of ten by which a parsed value is
// scaled: 10^p is applied as 10^(p mod 32) × 10^(32 × ((p div 32) mod 16)) ×
// 10^(512 × (p div 512)), each factor rounded once to extended.
constexpr Extended kUnitPowers[32] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
constexpr Extended kThirtyTwoPowers[16] = {
    1e0L,   1e32L,  1e64L,  1e96L,  1e128L, 1e160L, 1e192L, 1e224L,
    1e256L, 1e288L, 1e320L, 1e352L, 1e384L, 1e416L, 1e448L, 1e480L,
};
// 10^5120 and beyond lie outside the extended range.
constexpr Extended kFiveTwelvePowers[10] = {
    1e0L, 1e512L, 1e1024L, 1e1536L, 1e2048L, 1e2560L, 1e3072L, 1e3584L, 1e4096L, 1e4608L,
};

// The exponent after "E" is read only while it is below this bound, so it
// never exceeds 4999 and a longer exponent leaves text unread.
constexpr int kExponentReadLimit = 500;

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A number text taken apart, before any arithmetic.
struct NumberText {
    bool negative = false;
    std::string_view integerDigits;
    std::string_view fractionDigits;
    int exponent = 0;
};

class TextCursor {
public:
    explicit TextCursor(std::string_view text) : FText(text) {}

    bool AtEnd() const { return FPos == FText.size(); }
    bool AtDigit() const { return !AtEnd() && IsDigit(FText[FPos]); }

    bool Take(char c) {
        if (AtEnd() || FText[FPos] != c) {
            return false;
        }
        ++FPos;
        return true;
    }

    // Only the blank itself: tabs and other white space end the number.
    void SkipBlanks() {
        while (Take(' ')) {
        }
    }

    std::string_view TakeDigits() {
        const size_t start = FPos;
        while (AtDigit()) {
            ++FPos;
        }
        return FText.substr(start, FPos - start);
    }

    int TakeDigit() { return FText[FPos++] - '0'; }

private:
    std::string_view FText;
    size_t FPos = 0;
};

std::optional<NumberText> ReadNumberText(std::string_view text, char separator) {
    NumberText number;
    TextCursor cursor(text);
    cursor.SkipBlanks();
    if (!cursor.Take('+')) {
        number.negative = cursor.Take('-');
    }
    number.integerDigits = cursor.TakeDigits();
    const bool hasSeparator = cursor.Take(separator);
    if (hasSeparator) {
        number.fractionDigits = cursor.TakeDigits();
    }
    if (number.integerDigits.empty() && !hasSeparator) {
        return std::nullopt;
    }
    if (cursor.Take('E') || cursor.Take('e')) {
        bool negativeExponent = false;
        if (!cursor.Take('+')) {
            negativeExponent = cursor.Take('-');
        }
        while (number.exponent < kExponentReadLimit && cursor.AtDigit()) {
            number.exponent = number.exponent * 10 + cursor.TakeDigit();
        }
        if (negativeExponent) {
            number.exponent = -number.exponent;
        }
    }
    cursor.SkipBlanks();
    if (!cursor.AtEnd()) {
        return std::nullopt;
    }
    return number;
}

// value × 10 + digit for each digit: two roundings per digit.
Extended AccumulateDigits(Extended value, std::string_view digits) {
    for (const char c : digits) {
        value = fp::Add(fp::Mul(value, 10.0L), static_cast<Extended>(c - '0'));
    }
    return value;
}

Extended ApplyFactor(Extended value, Extended factor, bool multiply) {
    if (factor == 1.0L) {
        return value;
    }
    return multiply ? fp::Mul(value, factor) : fp::Div(value, factor);
}

// value × 10^power by the three table factors; nothing when the third factor
// lies beyond the table.
std::optional<Extended> ScaleByPowerOfTen(Extended value, std::int64_t power) {
    const std::uint64_t magnitude =
        power < 0 ? 0 - static_cast<std::uint64_t>(power) : static_cast<std::uint64_t>(power);
    const std::uint64_t largeIndex = magnitude / 512;
    if (largeIndex >= std::size(kFiveTwelvePowers)) {
        return std::nullopt;
    }
    const bool multiply = power > 0;
    value = ApplyFactor(value, kUnitPowers[magnitude % 32], multiply);
    value = ApplyFactor(value, kThirtyTwoPowers[(magnitude / 32) % 16], multiply);
    return ApplyFactor(value, kFiveTwelvePowers[largeIndex], multiply);
}

// The value that the digits denote, rounded once to extended. Used where the
// table scaling cannot reach, for 10^-5120 and below: only texts with
// thousands of decimals get there, and their value lies far below 1.
Extended DenotedValue(const NumberText& number) {
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    std::string text;
    text.reserve(number.integerDigits.size() + number.fractionDigits.size() + 16);
    text.append(number.integerDigits);
    text += '.';
    text.append(number.fractionDigits);
    text += 'e';
    text += std::to_string(number.exponent);
    return strtold_l(text.c_str(), nullptr, cLocale);
}

// The magnitude that the text denotes, or nothing when the arithmetic failed.
std::optional<Extended> Evaluate(const NumberText& number, const FpGuard& guard) {
    Extended value = AccumulateDigits(0.0L, number.integerDigits);
    value = AccumulateDigits(value, number.fractionDigits);
    const std::int64_t power = number.exponent - static_cast<std::int64_t>(number.fractionDigits.size());
    std::optional<Extended> scaled = ScaleByPowerOfTen(value, power);
    if (!scaled && !guard.ErrorFlagged()) {
        scaled = DenotedValue(number);
        guard.ClearFlags();  // the C library's own rounding flags are no error
    }
    if (!scaled || guard.ErrorFlagged()) {
        return std::nullopt;
    }
    return scaled;
}

// ---------------------------------------------------------------------------
// Writing number text

constexpr int kSignificantDigits = 18;
constexpr int kGeneralPrecision = 15;
constexpr int kFixedPrecision = 18;
constexpr int kFixedDecimals = 2;

// A value as 0.d1d2...dk × 10^exponent; no digits means zero.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

// The magnitude's 18 significant digits, rounded to nearest, ties to even.
DecimalDigits EighteenDigits(Extended value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", kSignificantDigits - 1, std::fabs(value));
    // "d.ddd…e±x", the point being whatever the C library's locale writes.
    DecimalDigits result;
    result.negative = std::signbit(value);
    const char* p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (IsDigit(*p)) {
            result.digits += *p;
        }
    }
    result.exponent = std::atoi(p + 1) + 1;
    return result;
}

// Increases the digits by one in their last place; a carry out of the first
// digit, or no digits at all, leaves the single digit 1 one place higher.
void RoundUpLastPlace(DecimalDigits& number) {
    std::string& digits = number.digits;
    auto it = digits.rbegin();
    for (; it != digits.rend() && *it == '9'; ++it) {
        *it = '0';
    }
    if (it == digits.rend()) {
        digits.assign(1, '1');
        ++number.exponent;
    } else {
        ++*it;
    }
}

// The decimal digits with at most `precision` significant digits and, when
// given, at most `decimals` digits after the point; cut half up.
DecimalDigits ToDecimalDigits(Extended value, int precision, std::optional<int> decimals) {
    if (value == 0.0L || std::fpclassify(value) == FP_SUBNORMAL) {
        return {};
    }
    DecimalDigits number = EighteenDigits(value);
    int cut = precision;
    if (decimals) {
        if (number.exponent + *decimals < 0) {
            return {};
        }
        cut = std::min(number.exponent + *decimals, precision);
    }
    if (cut < kSignificantDigits) {
        const bool roundUp = number.digits[cut] >= '5';
        number.digits.resize(cut);
        if (roundUp) {
            RoundUpLastPlace(number);
        }
    }
    const size_t last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty()) {
        return {};
    }
    return number;
}

// Neither form has digits for these; the engine's own arithmetic never
// produces them, since overflow and invalid operations raise errors.
std::optional<std::string> NonFiniteText(Extended value) {
    if (std::isnan(value)) {
        return "NAN";
    }
    if (std::isinf(value)) {
        return value < 0 ? "-INF" : "INF";
    }
    return std::nullopt;
}

std::string WriteGeneral(const DecimalDigits& number, int precision, char separator) {
    const std::string& digits = number.digits;
    const int exponent = number.exponent;
    if (digits.empty()) {
        return "0";
    }
    std::string text = number.negative ? "-" : "";
    if (exponent > precision || exponent < -3) {
        text += digits.front();
        if (digits.size() > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        text += std::to_string(exponent - 1);
    } else if (exponent > 0) {
        const size_t integerLength = static_cast<size_t>(exponent);
        text.append(digits, 0, integerLength);
        if (digits.size() > integerLength) {
            text += separator;
            text.append(digits, integerLength);
        } else {
            text.append(integerLength - digits.size(), '0');
        }
    } else {
        text += '0';
        text += separator;
        text.append(static_cast<size_t>(-exponent), '0');
        text += digits;
    }
    return text;
}

// The digit at a place counted from the first significant digit (0), or 0
// for places before or after the digits.
char DigitAt(const std::string& digits, int place) {
    if (place < 0 || place >= static_cast<int>(digits.size())) {
        return '0';
    }
    return digits[static_cast<size_t>(place)];
}

std::string WriteFixed(Extended value, char separator) {
    if (std::optional<std::string> text = shortcut::FixedForm(value, separator)) {
        return std::move(*text);
    }
    return detail::PrintedFixedForm(value, separator);
}

// ---------------------------------------------------------------------------
// Powers

// base^exponent by repeated squaring, the reciprocal for a negative exponent.
Extended IntegerPower(Extended base, std::int64_t exponent) {
    const FpGuard guard;
    std::uint64_t bits =
        exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
    Extended result = 1.0L;
    Extended power = base;
    while (bits != 0) {
        if (bits & 1) {
            result = fp::Mul(result, power);
        }
        bits >>= 1;
        // The square after the last bit would be unused: skipping it keeps a
        // large base from overflowing for nothing.
        if (bits != 0) {
            power = fp::Mul(power, power);
        }
    }
    if (exponent < 0) {
        result = fp::Div(1.0L, result);
    }
    guard.Check();
    return result;
}

// ln x as log2(x) × ln 2 in one x87 step; a negative x is an invalid
// operation, zero a division by zero.
Extended NaturalLog(Extended x) {
    Extended result;
    asm volatile(
        "fldln2\n\t"
        "fxch %%st(1)\n\t"
        "fyl2x"
        : "=t"(result)
        : "0"(x)
        : "st(1)");
    return result;
}

// e^y as 2^(y × log2 e): the nearest integer m and the rest r, |r| <= 1/2,
// give ((2^r − 1) + 1) × 2^m.
Extended NaturalExp(Extended y) {
    Extended result;
    asm volatile(
        "fldl2e\n\t"
        "fmulp\n\t"  // t = y × log2 e
        "fld %%st(0)\n\t"
        "frndint\n\t"             // m, t
        "fxch %%st(1)\n\t"        // t, m
        "fsub %%st(1), %%st\n\t"  // r = t − m, m
        "f2xm1\n\t"
        "fld1\n\t"
        "faddp\n\t"   // 2^r, m
        "fscale\n\t"  // 2^r × 2^m, m
        "fstp %%st(1)"
        : "=t"(result)
        : "0"(y)
        : "st(1)", "st(2)");
    return result;
}

Extended ExpOfLn(Extended base, Extended exponent) {
    const FpGuard guard;
    const Extended logarithm = fp::Settle(NaturalLog(fp::Settle(base)));
    guard.Check();
    const Extended product = fp::Mul(exponent, logarithm);
    guard.Check();
    const Extended result = fp::Settle(NaturalExp(product));
    guard.Check();
    return result;
}

bool IsWholeNumber(Extended value) {
    return std::isfinite(value) && std::trunc(value) == value;
}

[[noreturn]] void ThrowUnsupportedFormat(std::string_view format) {
    throw std::invalid_argument("unsupported format: " + std::string(format));
}

}  // namespace

// ---------------------------------------------------------------------------

Extended StrToFloat(std::string_view text, char separator) {
    const std::optional<NumberText> number = ReadNumberText(text, separator);
    const FpGuard guard;
    std::optional<Extended> magnitude;
    if (number) {
        magnitude = Evaluate(*number, guard);
    }
    if (!magnitude) {
        guard.ClearFlags();
        throw EConvertError(Format("'%s' ist kein gültiger Gleitkommawert", text));
    }
    return number->negative ? -*magnitude : *magnitude;
}

std::string FloatToStr(Extended value, char separator) {
    if (std::optional<std::string> text = shortcut::GeneralForm(value, separator)) {
        return std::move(*text);
    }
    return detail::PrintedGeneralForm(value, separator);
}

// The general form's digits d1…dk × 10^(E−k) taken as one run of integer
// digits: reading the text accumulates the same digits, with or without a
// separator among them, and scales by the same power of ten.
Extended GeneralFormValue(Extended value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const DecimalDigits digits = ToDecimalDigits(value, kGeneralPrecision, std::nullopt);
    NumberText number;
    number.negative = digits.negative;
    number.integerDigits = digits.digits;
    number.exponent = digits.exponent - static_cast<int>(digits.digits.size());
    const FpGuard guard;
    const std::optional<Extended> magnitude = Evaluate(number, guard);
    if (!magnitude) {
        guard.ClearFlags();
        throw EOverflow();
    }
    return number.negative ? -*magnitude : *magnitude;
}

namespace detail {

std::string PrintedGeneralForm(Extended value, char separator) {
    if (const auto special = NonFiniteText(value)) {
        return *special;
    }
    return WriteGeneral(ToDecimalDigits(value, kGeneralPrecision, std::nullopt), kGeneralPrecision,
                        separator);
}

std::string PrintedFixedForm(Extended value, char separator) {
    if (const auto special = NonFiniteText(value)) {
        return *special;
    }
    const DecimalDigits number = ToDecimalDigits(value, kFixedPrecision, kFixedDecimals);
    if (number.exponent > kFixedPrecision) {
        return WriteGeneral(number, kFixedPrecision, separator);
    }
    std::string text = number.negative && !number.digits.empty() ? "-" : "";
    if (number.exponent <= 0) {
        text += '0';
    } else {
        for (int place = 0; place < number.exponent; ++place) {
            text += DigitAt(number.digits, place);
        }
    }
    text += separator;
    for (int decimal = 0; decimal < kFixedDecimals; ++decimal) {
        text += DigitAt(number.digits, number.exponent + decimal);
    }
    return text;
}

std::string FormatArgs(std::optional<char> separator, std::string_view format,
                       std::initializer_list<FormatArg> args) {
    std::string text;
    auto arg = args.begin();
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            text += format[i];
            continue;
        }
        if (++i == format.size()) {
            ThrowUnsupportedFormat(format);
        }
        const char conversion = format[i];
        if (conversion == '%') {
            text += '%';
            continue;
        }
        if (arg == args.end()) {
            ThrowUnsupportedFormat(format);
        }
        if (conversion == 's' && arg->kind == FormatArg::Kind::Text) {
            text.append(arg->text);
        } else if (conversion == 'f' && arg->kind == FormatArg::Kind::Number && separator) {
            text += WriteFixed(arg->number, *separator);
        } else {
            ThrowUnsupportedFormat(format);
        }
        ++arg;
    }
    return text;
}

}  // namespace detail

double SimpleRoundTo(double value, int digit) {
    const double factor = ToDouble(IntegerPower(10.0L, digit));
    const FpGuard guard;
    const Extended shifted = fp::Add(fp::Div(value, factor), 0.5L);
    guard.Check();
    // The truncation to a signed 64-bit integer, checked before it happens.
    constexpr Extended kBelowInt64 = -9223372036854775809.0L;  // −2^63 − 1
    constexpr Extended kAboveInt64 = 9223372036854775808.0L;   // 2^63
    if (!(shifted > kBelowInt64 && shifted < kAboveInt64)) {
        guard.ClearFlags();
        throw EInvalidOp();
    }
    const auto whole = static_cast<std::int64_t>(shifted);
    const Extended result = fp::Mul(static_cast<Extended>(whole), factor);
    guard.Check();
    return ToDouble(result);
}

Extended Power(Extended base, Extended exponent) {
    if (exponent == 0.0L) {
        return 1.0L;
    }
    if (base == 0.0L && exponent > 0.0L) {
        return 0.0L;
    }
    constexpr Extended kLargestIntegerExponent = 2147483647.0L;
    if (IsWholeNumber(exponent) && std::fabs(exponent) <= kLargestIntegerExponent) {
        return IntegerPower(base, static_cast<std::int64_t>(exponent));
    }
    return ExpOfLn(base, exponent);
}

double ToDouble(Extended value) {
    const FpGuard guard;
    const double narrowed = fp::Narrow(value);
    guard.Check();
    return narrowed;
}

}  // namespace squamora
