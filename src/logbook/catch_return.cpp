// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_return.h"

#include "catch_list.h"
#include "catch_rows.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace squamora {

namespace {

// Sums up one year's catches and fishing days, and words a list of catches as a single line. The
// builder drops whatever lies outside its year and water and gathers the rest per water name. Only
// when finished does it add the totals, count the days and put everything in order, so entries may
// come in any order but finishing comes last. The summary line runs through one template that
// reads catches by position, so a plain list and compact rows get the same wording.
std::string WeightOf(const Catch& logged, char separator) {
    return (logged.weightEstimated ? "≈ " : "") + FloatToStr(logged.weight, separator) + " g";
}

std::string OneCatchLine(const Catch& logged, char separator) {
    if (logged.count == 1)
        return Format("1 Fang: %s %s cm, %s", logged.species, FloatToStr(logged.length, separator),
                      WeightOf(logged, separator));
    return Format("1 Fang (%s Fische): %s %s cm, zusammen %s", std::to_string(logged.count), logged.species,
                  FloatToStr(logged.length, separator), WeightOf(logged, separator));
}

// Emptiness is compared before the alphabet, which puts the empty name last: "" before "Elbe"
// gives false, "Elbe" before "" gives true. Only two names of the same kind reach CompareGerman.
bool BeforeInWaterOrder(const std::string& a, const std::string& b) {
    if (a.empty() != b.empty())
        return b.empty();
    return CompareGerman(a, b) < 0;
}

}  // namespace

void FishSum::Add(const FishSum& other) {
    fish += other.fish;
    weight += other.weight;
    estimated = estimated || other.estimated;
}

// Each water counts its own distinct dates while the year counts a date once, so the sum can only
// exceed the year's days where a date is shared. With 3 days at one water, 2 at another and 4
// distinct dates, 5 > 4 holds.
bool CatchReturn::SomeDayAtTwoWaters() const {
    int atWaters = 0;
    for (const WaterSum& water : waters)
        atWaters += water.fishingDays;
    return atWaters > fishingDays;
}

CatchReturnBuilder::CatchReturnBuilder(int year, std::optional<std::string> water) {
    FReturn.year = year;
    FReturn.water = std::move(water);
}

// An unset water admits every water. A water set to "" is a real choice and admits just the
// catches without one.
bool CatchReturnBuilder::Admits(CatchDate date, const std::string& water) const {
    return static_cast<int>(date.year()) == FReturn.year && (!FReturn.water || *FReturn.water == water);
}

void CatchReturnBuilder::AddCatch(const Catch& logged) {
    if (!Admits(logged.date, logged.water))
        return;
    // The lookup creates the water's entry on first use, so it must stay behind the Admits check;
    // otherwise a rejected catch would leave an empty water in the return.
    Water& water = FWaters[logged.water];
    water.days.insert(logged.date);
    SpeciesSum& sum = water.species[logged.species];
    // The sum carries its own name because Finish hands on the map's values without their keys.
    sum.species = logged.species;
    (logged.released ? sum.released : sum.kept).Add(logged);
    if (logged.count == 1)
        sum.longest = std::max(sum.longest, logged.length);
    FReturn.catches.push_back(logged);
}

// A day without a catch still creates its water, which then appears in the return with no species
// and sums of zero.
void CatchReturnBuilder::AddFishingDay(const FishingDay& day) {
    if (Admits(day.date, day.water))
        FWaters[day.water].days.insert(day.date);
}

CatchReturn CatchReturnBuilder::Finish() {
    std::set<CatchDate> dates;
    for (auto& [name, water] : FWaters) {
        WaterSum sum{name, static_cast<int>(water.days.size()), {}, {}, {}};
        for (auto& [species, speciesSum] : water.species) {
            sum.kept.Add(speciesSum.kept);
            sum.released.Add(speciesSum.released);
            // Moved out only after both its sums have gone into the water's; the map entry is not
            // read again.
            sum.species.push_back(std::move(speciesSum));
        }
        // The map yields the names in byte order, and the stable sort keeps that order for names
        // CompareGerman holds equal, so the result does not depend on the order of adding.
        std::stable_sort(
            sum.species.begin(), sum.species.end(),
            [](const SpeciesSum& a, const SpeciesSum& b) { return CompareGerman(a.species, b.species) < 0; });
        FReturn.kept.Add(sum.kept);
        FReturn.released.Add(sum.released);
        for (const CatchDate date : water.days)
            FReturn.fishingDates.push_back({date, name});
        // The set merges a date shared by two waters, whereas fishingDates above gets one entry
        // for each of them.
        dates.insert(water.days.begin(), water.days.end());
        FReturn.waters.push_back(std::move(sum));
    }
    FReturn.fishingDays = static_cast<int>(dates.size());
    std::stable_sort(FReturn.waters.begin(), FReturn.waters.end(), [](const WaterSum& a, const WaterSum& b) {
        return BeforeInWaterOrder(a.water, b.water);
    });
    std::stable_sort(FReturn.fishingDates.begin(), FReturn.fishingDates.end(),
                     [](const FishingDay& a, const FishingDay& b) {
                         return a.date != b.date ? a.date < b.date : BeforeInWaterOrder(a.water, b.water);
                     });
    const auto older = [](const Catch& a, const Catch& b) {
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    };
    // The log's query mostly hands the catches over in this order (its date
    // index); then a sort would only move every catch once more.
    if (!std::is_sorted(FReturn.catches.begin(), FReturn.catches.end(), older))
        std::stable_sort(FReturn.catches.begin(), FReturn.catches.end(), older);
    FWaters.clear();
    // Returning a member would copy it; the move hands over the lists of catches and days instead,
    // and leaves the builder without them.
    return std::move(FReturn);
}

CatchReturn MakeCatchReturn(int year, std::optional<std::string> water, const std::vector<Catch>& catches,
                            const std::vector<FishingDay>& days) {
    CatchReturnBuilder builder(year, std::move(water));
    for (const Catch& logged : catches)
        builder.AddCatch(logged);
    for (const FishingDay& day : days)
        builder.AddFishingDay(day);
    return builder.Finish();
}

namespace {

// Of the catches that count for it, the one with the largest value; of
// those equal the one saved first.
struct Largest {
    std::optional<std::size_t> at;
    double value = 0;
    CatchId id = 0;

    void Offer(std::size_t position, double offered, CatchId offeredId) {
        // The first offer is taken whatever its value, so the initial 0 never competes. After 98
        // with id 7, an offer of 98 with id 3 replaces it, so the result does not hang on the
        // order of the catches.
        if (!at || offered > value || (offered == value && offeredId < id)) {
            at = position;
            value = offered;
            id = offeredId;
        }
    }
};

// The line of size catches in one pass: numbers(i) gives the i-th catch's
// numbers, full(i) the whole of it.
template <typename Numbers, typename Full>
std::string SummaryOf(std::size_t size, Numbers&& numbers, Full&& full, char separator) {
    if (size == 0)
        return "Keine Fänge";
    if (size == 1)
        return OneCatchLine(full(0), separator);
    FishSum all;
    FishSum estimated;
    // Summed in the extended type, as the line always summed: the same
    // catches give the same digits.
    Extended total = 0;
    // Only positions are remembered during the pass. The whole catch, with its texts, is fetched
    // at the end for the one or two that are named.
    Largest longest;
    Largest heaviest;
    for (std::size_t i = 0; i < size; ++i) {
        const auto& logged = numbers(i);
        all.Add(logged);
        if (logged.weightEstimated)
            estimated.Add(logged);
        total += logged.weight;
        // "längster" of catches of Anzahl 1, "schwerster" of those weighed.
        if (logged.count == 1)
            longest.Offer(i, logged.length, logged.id);
        if (logged.count == 1 && !logged.weightEstimated)
            heaviest.Offer(i, logged.weight, logged.id);
    }
    std::string line = std::to_string(size) + " Fänge";
    if (all.fish != static_cast<int>(size))
        line += Format(" (%s Fische)", std::to_string(all.fish));
    line += ", zusammen " + TotalWeightText(total, separator);
    // Asks for estimated fish, not weight, and passes the overall total along because that decides
    // the unit of this part.
    if (estimated.fish > 0)
        line += ", davon ≈ " + WeightTextInUnitOf(estimated.weight, total, separator) + " geschätzt";
    if (longest.at)
        line +=
            Format("; längster: %s %s cm", full(*longest.at).species, FloatToStr(longest.value, separator));
    if (heaviest.at)
        line += Format("; schwerster: %s %s g", full(*heaviest.at).species,
                       FloatToStr(heaviest.value, separator));
    return line;
}

}  // namespace

std::string SummaryLine(const std::vector<Catch>& catches, char separator) {
    const auto at = [&catches](std::size_t i) -> const Catch& { return catches[i]; };
    return SummaryOf(catches.size(), at, at, separator);
}

// The pass reads the rows by reference, without touching their texts; At builds a full Catch only
// where a species is to be named.
std::string SummaryLineOfRows(const CatchRows& rows, char separator) {
    return SummaryOf(
        rows.Size(), [&rows](std::size_t i) -> const CatchRows::Row& { return rows.RowAt(i); },
        [&rows](std::size_t i) { return rows.At(i); }, separator);
}

}  // namespace squamora
