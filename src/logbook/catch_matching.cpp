// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_matching.h"

#include "numtext.h"

#include <map>
#include <string>
#include <tuple>

namespace squamora {

namespace {

// Length and weight as the numbers that their general forms denote: equal
// exactly when those forms are. Anzahl counts, Verbleib and the estimate
// mark do not: an export from before them reads as kept and weighed, and
// must still find its catches.
using MatchKey = std::tuple<CatchDate, std::string, Extended, Extended, std::string, std::string, int>;

MatchKey KeyOf(const Catch& logged) {
    return {logged.date,
            logged.species,
            GeneralFormValue(logged.length),
            GeneralFormValue(logged.weight),
            logged.water,
            logged.note,
            logged.count};
}

}  // namespace

std::vector<bool> AlreadyInLog(const std::vector<Catch>& fileCatches, const std::vector<Catch>& logCatches) {
    if (logCatches.empty())
        return std::vector<bool>(fileCatches.size(), false);
    std::map<MatchKey, std::size_t> unmatched;
    for (const Catch& logged : logCatches)
        ++unmatched[KeyOf(logged)];
    std::vector<bool> already;
    already.reserve(fileCatches.size());
    for (const Catch& read : fileCatches) {
        const auto match = unmatched.find(KeyOf(read));
        const bool there = match != unmatched.end() && match->second > 0;
        if (there)
            --match->second;
        already.push_back(there);
    }
    return already;
}

}  // namespace squamora
