// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_return.h"

#include "catch_list.h"
#include "numtext.h"

#include <algorithm>
#include <cmath>

namespace squamora {

namespace {

// Of the catches that count for it, the one with the largest value; of
// those equal the one saved first. Nothing where none counts.
template <typename Counts>
const Catch* Largest(const std::vector<Catch>& catches, double Catch::*measure, Counts counts) {
    const Catch* largest = nullptr;
    for (const Catch& logged : catches) {
        if (!counts(logged))
            continue;
        if (largest == nullptr || logged.*measure > largest->*measure ||
            (logged.*measure == largest->*measure && logged.id < largest->id))
            largest = &logged;
    }
    return largest;
}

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

bool BeforeInWaterOrder(const std::string& a, const std::string& b) {
    if (a.empty() != b.empty())
        return b.empty();
    return CompareGerman(a, b) < 0;
}

}  // namespace

void FishSum::Add(const Catch& logged) {
    fish += logged.count;
    weight += logged.weight;
    estimated = estimated || logged.weightEstimated;
}

void FishSum::Add(const FishSum& other) {
    fish += other.fish;
    weight += other.weight;
    estimated = estimated || other.estimated;
}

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

bool CatchReturnBuilder::Admits(CatchDate date, const std::string& water) const {
    return static_cast<int>(date.year()) == FReturn.year && (!FReturn.water || *FReturn.water == water);
}

void CatchReturnBuilder::AddCatch(const Catch& logged) {
    if (!Admits(logged.date, logged.water))
        return;
    Water& water = FWaters[logged.water];
    water.days.insert(logged.date);
    SpeciesSum& sum = water.species[logged.species];
    sum.species = logged.species;
    (logged.released ? sum.released : sum.kept).Add(logged);
    if (logged.count == 1)
        sum.longest = std::max(sum.longest, logged.length);
    FReturn.catches.push_back(logged);
}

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
            sum.species.push_back(std::move(speciesSum));
        }
        std::stable_sort(
            sum.species.begin(), sum.species.end(),
            [](const SpeciesSum& a, const SpeciesSum& b) { return CompareGerman(a.species, b.species) < 0; });
        FReturn.kept.Add(sum.kept);
        FReturn.released.Add(sum.released);
        for (const CatchDate date : water.days)
            FReturn.fishingDates.push_back({date, name});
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

std::string SummaryLine(const std::vector<Catch>& catches, char separator) {
    if (catches.empty())
        return "Keine Fänge";
    if (catches.size() == 1)
        return OneCatchLine(catches.front(), separator);
    FishSum all;
    FishSum estimated;
    for (const Catch& logged : catches) {
        all.Add(logged);
        if (logged.weightEstimated)
            estimated.Add(logged);
    }
    std::string line = std::to_string(catches.size()) + " Fänge";
    if (all.fish != static_cast<int>(catches.size()))
        line += Format(" (%s Fische)", std::to_string(all.fish));
    // Summed in the extended type, as the line always summed: the same
    // catches give the same digits.
    Extended total = 0;
    for (const Catch& logged : catches)
        total += logged.weight;
    line += ", zusammen " + TotalWeightText(total, separator);
    if (estimated.fish > 0)
        line += ", davon ≈ " + WeightTextInUnitOf(estimated.weight, total, separator) + " geschätzt";
    const auto single = [](const Catch& logged) { return logged.count == 1; };
    if (const Catch* longest = Largest(catches, &Catch::length, single))
        line += Format("; längster: %s %s cm", longest->species, FloatToStr(longest->length, separator));
    const auto weighed = [](const Catch& logged) { return logged.count == 1 && !logged.weightEstimated; };
    if (const Catch* heaviest = Largest(catches, &Catch::weight, weighed))
        line += Format("; schwerster: %s %s g", heaviest->species, FloatToStr(heaviest->weight, separator));
    return line;
}

}  // namespace squamora
