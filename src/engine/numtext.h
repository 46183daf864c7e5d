// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Number text: how text becomes a number and a number becomes text, to the
// digit, in x87 extended precision, with the decimal separator in force.

#include <string>
#include <string_view>

namespace squamora {

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "Squamora computes in the x87 80-bit extended format");

// The number the text denotes; EConvertError when it is none.
Extended StrToFloat(std::string_view text);

// The general form: up to 15 significant digits, exponent form from 1E15 on.
std::string FloatToStr(Extended value);

// Copies the format, replacing "%s" with a text argument and "%f" with a
// number in the fixed form (two decimals). Other conversions are not used.
namespace detail {
struct FormatArg {
    enum class Kind { Text, Number } kind;
    std::string_view text;
    Extended number;
    FormatArg(std::string_view t) : kind(Kind::Text), text(t), number(0) {}
    FormatArg(const std::string& t) : kind(Kind::Text), text(t), number(0) {}
    FormatArg(const char* t) : kind(Kind::Text), text(t), number(0) {}
    FormatArg(Extended x) : kind(Kind::Number), text(), number(x) {}
    FormatArg(double x) : kind(Kind::Number), text(), number(x) {}
};
std::string FormatArgs(std::string_view format, std::initializer_list<FormatArg> args);
}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return detail::FormatArgs(format, {detail::FormatArg(args)...});
}

// Whole-number rounding (digit 0): value + 0.5 with its fraction dropped
// toward zero; EInvalidOp outside the signed 64-bit range.
double SimpleRoundTo(double value, int digit = 0);

// base raised to exponent, in extended precision.
Extended Power(Extended base, Extended exponent);

// Narrowing to double; EOverflow beyond the double range.
double ToDouble(Extended value);

// The decimal separator of every number text read or written; the point
// until the program sets the one of the user's locale.
char DecimalSeparator();
void SetDecimalSeparator(char separator);

}  // namespace squamora
