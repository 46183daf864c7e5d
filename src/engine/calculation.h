// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The weight and length calculations, apart from the window: given the
// K-factor field's text and the input field's text, what the window does next.

#include <string>
#include <string_view>

namespace squamora {

struct CalcOutcome {
    enum class Kind {
        Result,        // text: what the result field receives
        InvalidInput,  // text: the message of the invalid-length / invalid-weight box
        Error,         // text: the error box's message (before the full-stop rule)
    };
    Kind kind;
    std::string text;
};

// Both texts are read with separator as their decimal sign, and the result
// is written with it. Raise EConvertError (or EOverflow) when kText is not a
// usable K-factor, before anything else happens, as the handlers' unguarded
// first step.
CalcOutcome WeightFromLength(std::string_view kText, std::string_view lengthText, char separator);
CalcOutcome LengthFromWeight(std::string_view kText, std::string_view weightText, char separator);

// The weight calculation's number: K × L³ / 100 in extended precision,
// narrowed to a double and rounded to whole grams. EOverflow beyond the
// double range, EInvalidOp from 2^63 g on (the rounding's limit).
double WholeWeightAt(double k, double length);

}  // namespace squamora
