// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Any bytes as number text: parsing never crashes, hangs or reads out of
// bounds, and what parses is written and read back consistently; the exact
// short cuts of both forms give the written text for it, its neighbours and
// the value that the input's first bytes are as an 80-bit pattern.

#include "fishing_types.h"
#include "numtext.h"

#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

using namespace squamora;

namespace {

void Require(bool condition) {
    if (!condition) {
        __builtin_trap();
    }
}

// The general form of a parsed value parses again, to within its 15 digits.
void CheckGeneralFormReadsBack(Extended value, char separator) {
    const std::string text = FloatToStr(value, separator);
    const Extended again = StrToFloat(text, separator);
    Require(GeneralFormValue(value) == again);
    if (std::fabs(value) >= 1e-4900L) {
        Require(std::fabs(again - value) <= std::fabs(value) * 6e-15L);
    }
}

void CheckFixedForm(Extended value, char separator) {
    const std::string text = Format(separator, "%f", value);
    Require(!text.empty());
    if (std::fabs(value) < 1e17L) {
        Require(text.size() >= 4 && text[text.size() - 3] == separator);
    }
}

void CheckShortcutsWriteTheSameText(Extended value, char separator) {
    Require(FloatToStr(value, separator) == detail::PrintedGeneralForm(value, separator));
    Require(Format(separator, "%f", value) == detail::PrintedFixedForm(value, separator));
}

void CheckShortcutsAround(Extended value, char separator) {
    constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();
    CheckShortcutsWriteTheSameText(value, separator);
    CheckShortcutsWriteTheSameText(std::nextafter(value, kInfinity), separator);
    CheckShortcutsWriteTheSameText(std::nextafter(value, -kInfinity), separator);
    if (std::fabs(value) <= DBL_MAX) {  // the double nearest it, as the log keeps numbers
        CheckShortcutsWriteTheSameText(static_cast<double>(value), separator);
    }
}

void CheckRoundingAndPower(Extended value) {
    try {
        const double rounded = SimpleRoundTo(ToDouble(value), 0);
        Require(std::trunc(rounded) == rounded);
    } catch (const EMathError&) {
    }
    try {
        const Extended root = Power(value, 1.0L / 3);
        Require(value >= 0 && root >= 0);
    } catch (const EMathError&) {
        Require(value < 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char separator = data[0] & 1 ? ',' : '.';
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (size > 10) {
        Extended pattern = 0;
        std::memcpy(&pattern, data + 1, 10);
        CheckShortcutsWriteTheSameText(pattern, separator);
        std::feclearexcept(FE_ALL_EXCEPT);
    }
    Extended value;
    try {
        value = StrToFloat(text, separator);
    } catch (const EConvertError& error) {
        Require(error.Message() == "'" + std::string(text) + "' ist kein gültiger Gleitkommawert");
        Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0);
        return 0;
    }
    Require(std::isfinite(value));
    CheckGeneralFormReadsBack(value, separator);
    CheckFixedForm(value, separator);
    CheckShortcutsAround(value, separator);
    CheckRoundingAndPower(value);
    Require(std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW) == 0);
    return 0;
}
