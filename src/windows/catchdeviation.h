// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// How far a logged catch lies above or below its species' expected weight,
// as "Fang bewerten" computes it: the whole percentage shown there and its
// verdict word. Nothing where nothing can be judged: an estimated weight
// (which is the expected one), a species the catalogue has no K-factor for,
// or an unusual weight, which "Fang bewerten" asks to check instead.

#include "catch.h"
#include "stringlist.h"

#include <optional>
#include <string>

namespace squamora {

struct CatchDeviation {
    double percent = 0;   // whole percent, + above, − below
    std::string verdict;  // "normal", "schlank", …
};

// A mass catch is judged by its average fish: its total weight shared out.
std::optional<CatchDeviation> DeviationOf(const Catch& logged, const StringList& factors, char separator);

}  // namespace squamora
