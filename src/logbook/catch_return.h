// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The yearly catch return ("Fangmeldung") as values: per water and species
// the fish and their weight, kept and released apart, the longest fish, the
// fishing days, the totals, and every catch of the year. The sums are made
// row by row (CatchReturnBuilder), so that the log can feed them straight
// from its query without holding a second list; nothing here knows the log.
//
// What the sums guarantee:
// - a fish is counted Anzahl times; a weight is the catch's total weight;
// - kept ("entnommen") and released ("zurückgesetzt") never mix;
// - a sum holding an estimated weight says so (estimated);
// - the longest fish counts only catches of Anzahl 1;
// - a fishing day is counted once per date and water, however many catches
//   and entered days name it; the year's days count each date once, so one
//   day at two waters is one day of the year;
// - waters in German alphabetical order, the catches without a water
//   ("ohne Gewässer") last; species likewise in alphabetical order.

#include "catch.h"
#include "catch_list.h"  // KilogramText, as the return writes every weight
#include "fishing_day.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace squamora {

class CatchRows;

// The word the log window and the return use for the catches without a water.
inline constexpr const char* kWithoutWater = "ohne Gewässer";
// The return's footnotes, where a sum holds an estimated weight and where a
// day at two waters makes the year's days fewer than the waters' together.
inline constexpr const char* kEstimatedNote =
    "≈ Die Summe enthält Gewichte, die aus der Länge geschätzt und nicht gewogen sind.";
inline constexpr const char* kDayAtTwoWatersNote =
    "Ein Angeltag an zwei Gewässern zählt bei jedem Gewässer, im Jahr aber nur einmal.";

// A number of fish and their weight.
struct FishSum {
    int fish = 0;
    double weight = 0;       // g
    bool estimated = false;  // some of the weight is estimated from the length

    // A Catch, or anything else with its count, weight and weightEstimated.
    template <typename Fish>
    void Add(const Fish& logged) {
        fish += logged.count;
        weight += logged.weight;
        estimated = estimated || logged.weightEstimated;
    }
    void Add(const FishSum& other);
    bool operator==(const FishSum&) const = default;
};

struct SpeciesSum {
    std::string species;
    FishSum kept;
    FishSum released;
    double longest = 0;  // cm, of the catches of Anzahl 1; 0 where there is none

    bool operator==(const SpeciesSum&) const = default;
};

struct WaterSum {
    std::string water;  // "" for the catches without a water
    int fishingDays = 0;
    std::vector<SpeciesSum> species;
    FishSum kept;
    FishSum released;

    bool operator==(const WaterSum&) const = default;
};

struct CatchReturn {
    int year = 0;
    std::optional<std::string> water;  // the one water asked for; nothing: all waters
    std::vector<WaterSum> waters;      // every water with a catch or a fishing day
    int fishingDays = 0;               // distinct dates of the year
    FishSum kept;
    FishSum released;
    std::vector<Catch> catches;            // oldest first, of one day the one saved first
    std::vector<FishingDay> fishingDates;  // every date and water, in date order

    // No catch in the year: the return is a "Nullmeldung".
    bool IsNullReturn() const { return catches.empty(); }
    // Some fishing day counts at more than one water, so that the year has
    // fewer days than its waters together.
    bool SomeDayAtTwoWaters() const;
    // Some sum of the return holds an estimated weight.
    bool SomeEstimated() const { return kept.estimated || released.estimated; }
};

// Gathers a return from the catches and fishing days handed to it, in any
// order and any number; those of other years or (where one is asked for)
// other waters are left out, so that it may be fed the whole log.
class CatchReturnBuilder {
public:
    explicit CatchReturnBuilder(int year, std::optional<std::string> water = std::nullopt);

    void AddCatch(const Catch& logged);
    void AddFishingDay(const FishingDay& day);
    // The return of everything added; the builder is spent afterwards.
    CatchReturn Finish();

private:
    bool Admits(CatchDate date, const std::string& water) const;

    struct Water {
        std::map<std::string, SpeciesSum> species;
        std::set<CatchDate> days;
    };
    CatchReturn FReturn;
    std::map<std::string, Water> FWaters;
};

// The return of a year from lists in memory.
CatchReturn MakeCatchReturn(int year, std::optional<std::string> water, const std::vector<Catch>& catches,
                            const std::vector<FishingDay>& days);

// The line under the log window's table that sums up catches, numbers with
// the decimal separator given:
//   "Keine Fänge"
//   "1 Fang: Hecht 98 cm, 5200 g"
//   "1 Fang (12 Fische): Rotauge 18 cm, zusammen 540 g"
//   "12 Fänge, zusammen 23,5 kg; längster: Hecht 98 cm; schwerster: Karpfen 11366 g"
//   "12 Fänge (23 Fische), zusammen 105,1 kg, davon ≈ 3,9 kg geschätzt; längster: Hecht 98 cm;
//    schwerster: Karpfen 11366 g"
// The total as TotalWeightText gives it. The fish are named where they are
// more than the catches, the estimated part where there is one, in the
// total's unit so that the two compare at a glance. "längster" counts only
// catches of Anzahl 1, "schwerster" only those of them that were weighed; a
// part without such a catch is left out. Of catches equally long or heavy
// the one saved first is named.
std::string SummaryLine(const std::vector<Catch>& catches, char separator);
// The same line of catches kept as rows.
std::string SummaryLineOfRows(const CatchRows& rows, char separator);

}  // namespace squamora
