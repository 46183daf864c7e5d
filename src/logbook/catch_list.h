// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Lists of catches as the log window shows them: which catches a filter
// lets through, their order by any column, and the line under the table
// that sums them up. Pure functions on values; the log itself answers the
// filter (Logbook::List) with the same rules.

#include "catch.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

// Each part either lets every catch through (nothing) or only those with
// exactly this value. water "" stands for the catches without a water.
struct CatchFilter {
    std::optional<std::string> species;
    std::optional<int> year;
    std::optional<std::string> water;
    std::optional<bool> released = std::nullopt;  // "Verbleib": true "zurückgesetzt", false "entnommen"

    bool Admits(const Catch& logged) const;
    bool operator==(const CatchFilter&) const = default;
};

// What the filter row offers: every species, year and water in the log.
struct FilterChoices {
    std::vector<std::string> species;  // German alphabetical order
    std::vector<int> years;            // newest first
    std::vector<std::string> waters;   // German alphabetical order, without ""
    bool someWithoutWater = false;     // some catch has no water
};

// How many catches have each species, year and water: what the filter row
// offers, kept up to date catch by catch as the log changes.
class ChoiceTally {
public:
    void Add(const Catch& logged);
    void Remove(const Catch& logged);
    // As many catches counted at once.
    void AddSpecies(const std::string& species, int catches) { FSpecies[species] += catches; }
    void AddYear(int year, int catches) { FYears[year] += catches; }
    void AddWater(const std::string& water, int catches) { FWaters[water] += catches; }
    FilterChoices Choices() const;

private:
    std::map<std::string, int> FSpecies;
    std::map<int, int> FYears;
    std::map<std::string, int> FWaters;
};

// The table's columns; the window shows them in its own order. Released
// sorts "entnommen" before "zurückgesetzt".
enum class CatchColumn { Date, Species, Length, Weight, KFactor, Water, Note, Count, Released };

struct CatchOrder {
    CatchColumn column = CatchColumn::Date;
    bool descending = true;

    bool operator==(const CatchOrder&) const = default;
};

// Sorts by the column (numbers by value, texts in German alphabetical
// order); catches equal there are in the log's own order: newest date
// first, and of one day the one saved last first. The default order is the
// log's.
void SortCatches(std::vector<Catch>& catches, CatchOrder order = {});
// Whether a comes before b in the order of SortCatches: where a catch goes
// into a list already sorted.
bool Precedes(const Catch& a, const Catch& b, CatchOrder order = {});

// Sorts into the log's own order, newest date first and of one day the one
// saved last first, moving each catch once: a long list of catches costs far
// more to sort by swapping them than by their dates.
void SortNewestFirst(std::vector<Catch>& catches);

// German alphabetical order: letters without regard to case, ä as a, ö as
// o, ü as u, ß as ss and other accented letters as their base letter;
// texts equal so are ordered by their bytes. Negative, zero or positive.
int CompareGerman(std::string_view a, std::string_view b);
// The text as that order sees it: texts whose keys differ compare as their
// keys do (bytes), equal keys by the texts' own bytes.
std::string GermanSortKey(std::string_view text);

// A sum of weights as the summary and the return show it: below 10 kg in
// grams, rounded to hundredths ("9999,5 g"); from 10 kg on in kilograms
// with exactly one decimal, rounded half away from zero ("10,0 kg",
// "105,1 kg"). The grams are taken to the hundredth first, as their text
// shows them, so that a sum of weights typed to the hundredth rounds as
// its decimal value does, whatever the binary sum's last digit.
std::string TotalWeightText(long double grams, char separator);
// A part of a total in the total's unit, so that the two compare at a
// glance ("davon ≈ 3,9 kg").
std::string WeightTextInUnitOf(long double grams, long double total, char separator);
// A weight in kilograms with exactly one decimal, rounded as the sums are
// ("3,9"), as the return's table shows every weight.
std::string KilogramText(long double grams, char separator);

}  // namespace squamora
