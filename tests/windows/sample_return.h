// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A season's catches made by hand for the tests of the yearly return: two
// pike at the Rhein on one day, one of them released with its weight
// estimated, twelve roach together at the Altrhein and an eel at no water,
// and the angler the return is made for.

#include "catch.h"
#include "catch_return.h"

#include <string>
#include <utility>
#include <vector>

namespace sample_return {

inline squamora::Catch Logged(squamora::CatchId id, squamora::CatchDate date, std::string species,
                              double length, double weight, std::string water, int count = 1,
                              bool released = false, bool estimated = false) {
    squamora::Catch logged;
    logged.id = id;
    logged.date = date;
    logged.species = std::move(species);
    logged.length = length;
    logged.weight = weight;
    logged.water = std::move(water);
    logged.count = count;
    logged.released = released;
    logged.weightEstimated = estimated;
    return logged;
}

inline std::vector<squamora::Catch> Season() {
    using namespace std::chrono_literals;
    return {
        Logged(1, 2026y / 5 / 3, "Hecht", 98, 5200, "Rhein"),
        Logged(2, 2026y / 5 / 3, "Hecht", 80, 3891, "Rhein", 1, true, true),
        Logged(3, 2026y / 6 / 14, "Rotauge", 18.5, 540, "Altrhein", 12),
        Logged(4, 2026y / 7 / 1, "Aal", 70, 900, ""),
    };
}

inline const squamora::AnglerDetails kAngler{"Erika Mustermann", "ASV Petri Heil", "A-1234"};

}  // namespace sample_return
