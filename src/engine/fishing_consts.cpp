// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "fishing_consts.h"

#include <algorithm>

namespace squamora {

constexpr std::array<std::string_view, kFishCount> FishNames = {
    "Aal",    "Aland",   "Äsche",   "Barbe",    "Barsch",  "Brasse",  "Döbel",
    "Dorsch", "Forelle", "Giebel",  "Hecht",    "Huchen",  "Karpfen", "Lachs",
    "Quappe", "Rapfen",  "Rotauge", "Rotfeder", "Schleie", "Wels",    "Zander",
};

constexpr std::array<double, kFishCount> FishKFactors = {
    0.22, 1.6,  1.166, 1.48, 1.28, 1.13, 1.1,  1.1,  1.09,  1.926, 0.759,
    1.08, 2.22, 1.2,   0.8,  0.96, 1.19, 1.19, 1.69, 0.724, 0.96,
};

// An array given more entries than kFishCount does not compile; one given
// fewer would fill the rest with empty names and zero factors.
static_assert(std::ranges::none_of(FishNames, [](std::string_view name) { return name.empty(); }),
              "a species of the table has no name");
static_assert(std::ranges::all_of(FishKFactors, [](double factor) { return factor > 0; }),
              "a species of the table has no K-factor");

}  // namespace squamora
