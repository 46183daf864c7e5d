// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catchdeviation.h"

#include "catalogue.h"
#include "condition.h"
#include "fishing_types.h"

namespace squamora {

std::optional<CatchDeviation> DeviationOf(const Catch& logged, const StringList& factors, char separator) {
    if (logged.weightEstimated)
        return std::nullopt;
    double k = 0;
    try {
        k = KFactorAsShown(factors, logged.species, separator);
    } catch (const Exception&) {
        return std::nullopt;  // a factor that is no number compares with nothing
    }
    if (k <= 0)
        return std::nullopt;
    const Extended expected = ExpectedWeightAt(k, logged.length);
    const double weight = logged.weight / std::max(logged.count, 1);
    if (IsUnusualWeight(expected, weight))
        return std::nullopt;
    const double percent = PercentShown(expected, weight);
    return CatchDeviation{percent, std::string(ConditionVerdict(percent))};
}

}  // namespace squamora
