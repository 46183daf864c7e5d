// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Number text: how text becomes a number and a number becomes text, to the
// digit, in x87 extended precision. The decimal separator is the caller's:
// every function that reads or writes one takes it, and nothing here keeps it.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace squamora {

using Extended = long double;
static_assert(sizeof(Extended) >= 10 && __LDBL_MANT_DIG__ == 64 && __LDBL_MAX_EXP__ == 16384,
              "Squamora computes in the x87 80-bit extended format");

// The number the text denotes, with separator as its decimal sign;
// EConvertError when it is none.
Extended StrToFloat(std::string_view text, char separator);

// The general form: up to 15 significant digits, exponent form from 1E15 on.
std::string FloatToStr(Extended value, char separator);

// The number that the general form of a finite value denotes: exactly what
// StrToFloat reads from FloatToStr's text, whatever the separator, but
// computed from the digits without writing or reading a text. So a number
// shown in a field can be carried on as the number that the field shows.
// EOverflow where those digits lie beyond the extended range (no double's
// do); a value that is infinite or no number comes back as it is.
Extended GeneralFormValue(Extended value);

namespace detail {
// The two forms written from the C library's eighteen digits alone, without
// the exact short cuts (numtext_shortcut.h) that FloatToStr and "%f" try
// first: what those are checked against.
std::string PrintedGeneralForm(Extended value, char separator);
std::string PrintedFixedForm(Extended value, char separator);
}  // namespace detail

// Copies the format, replacing "%s" with a text argument and "%f" with a
// number in the fixed form (two decimals). Other conversions are not used.
// "%f" writes a decimal separator, so only the form that is given one takes
// it; the other rejects it as an unsupported conversion.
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
std::string FormatArgs(std::optional<char> separator, std::string_view format,
                       std::initializer_list<FormatArg> args);
}  // namespace detail

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    return detail::FormatArgs(std::nullopt, format, {detail::FormatArg(args)...});
}

template <typename... Args>
std::string Format(char separator, std::string_view format, const Args&... args) {
    return detail::FormatArgs(separator, format, {detail::FormatArg(args)...});
}

// Whole-number rounding (digit 0): value + 0.5 with its fraction dropped
// toward zero; EInvalidOp outside the signed 64-bit range.
double SimpleRoundTo(double value, int digit = 0);

// base raised to exponent, in extended precision.
Extended Power(Extended base, Extended exponent);

// Narrowing to double; EOverflow beyond the double range.
double ToDouble(Extended value);

}  // namespace squamora
