// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Exact short cuts for the texts of the numbers a log is mostly made of:
// whole numbers, lengths with a decimal or two, weights. Each gives the very
// text that the digit-by-digit writing in numtext.cpp gives, or nothing when
// the value is not one it can prove that for; integer arithmetic on the
// value's binary digits decides, so no rounding of its own can mislead it.

#include "numtext.h"

#include <optional>
#include <string>

namespace squamora::shortcut {

// The general form of a value that lies, to within 4 parts in 10^16, on a
// decimal with at most four decimals and at most fifteen significant
// digits: that decimal is then what the fifteen digits round to, whatever
// the eighteen digits before them were.
std::optional<std::string> GeneralForm(Extended value, char separator);

// The fixed form (two decimals, cut half up) of a value below 2^29 whose
// hundredfold is no nearer to a half than 10^-6 or lies exactly on one.
std::optional<std::string> FixedForm(Extended value, char separator);

}  // namespace squamora::shortcut
