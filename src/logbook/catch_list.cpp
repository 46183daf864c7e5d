// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_list.h"

#include "numtext.h"
#include "utf8.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace squamora {

namespace {

// The base letters of U+00C0 to U+00FF in German alphabetical order; "*"
// marks the two signs of that range that are no letters.
constexpr std::string_view kLatin1Letters[64] = {
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   //
    "d", "n", "o", "o", "o", "o", "o",  "*", "o", "u", "u", "u", "u", "y", "th", "ss",  //
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "i",  "i",   //
    "d", "n", "o", "o", "o", "o", "o",  "*", "o", "u", "u", "u", "u", "y", "th", "y",   //
};

}  // namespace

// Folds only ASCII capitals and the Latin-1 letters, and copies everything else, broken UTF-8
// included, byte for byte: "Größe" becomes "grosse" and "Äsche" becomes "asche". Different texts
// can therefore share a key, which is why comparisons need the text itself as well.
std::string GermanSortKey(std::string_view text) {
    std::string key;
    key.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const Utf8Step step = DecodeUtf8(text, pos);
        const char32_t c = step.codePoint;
        if (step.valid && c >= U'A' && c <= U'Z')
            key += static_cast<char>(c - U'A' + U'a');
        else if (step.valid && c >= 0xC0 && c <= 0xFF && kLatin1Letters[c - 0xC0] != "*")
            key += kLatin1Letters[c - 0xC0];
        else
            key.append(text, pos, step.length);
        // The loop relies on a step covering at least one byte even where the sequence is invalid.
        pos += step.length;
    }
    return key;
}

namespace {

// The tie-break on the raw bytes gives zero only for identical texts. "Asche" and "Äsche" share
// the key "asche"; the byte of "A" is lower than the first byte of "Ä", so "Asche" comes first.
int CompareKeys(const std::string& keyA, std::string_view a, const std::string& keyB, std::string_view b) {
    const int byKey = keyA.compare(keyB);
    if (byKey != 0)
        return byKey;
    return a.compare(b);
}

// Yields -1, 0 or 1. Returning the difference as an int would turn 40.4 against 40.0 into a tie.
int CompareNumbers(double a, double b) {
    return (a > b) - (a < b);
}

// Meant for the text columns only: any column other than Species and Water yields the note. The
// reference is into the catch and lives no longer than it.
const std::string& TextOf(const Catch& logged, CatchColumn column) {
    switch (column) {
        case CatchColumn::Species:
            return logged.species;
        case CatchColumn::Water:
            return logged.water;
        default:
            return logged.note;
    }
}

// The catches rearranged so that the i-th is the one that stood at
// positions[i]; each is moved once, however large the list.
void MoveIntoOrder(std::vector<Catch>& catches, const std::vector<std::size_t>& positions) {
    // positions must hold each index exactly once: a repeated one would take a catch already moved
    // from, a missing one would lose its catch.
    std::vector<Catch> ordered;
    ordered.reserve(catches.size());
    for (const std::size_t i : positions)
        ordered.push_back(std::move(catches[i]));
    catches = std::move(ordered);
}

// Sums from 10 kg on read better in kilograms, with one decimal.
constexpr Extended kKilogramsFrom = 10000;  // g

}  // namespace

// The hundredths of a gram as a whole number where they fit one: there the
// tenths of a kilogram are rounded exactly, half away from zero.
std::string KilogramText(long double grams, char separator) {
    constexpr Extended kWholeHundredths = 9E16L;
    // Rounding works on the size alone, so that a half goes away from zero on both sides; the sign
    // is put back at the end.
    const Extended size = std::fabs(grams);
    Extended tenths = 0;
    if (size * 100 < kWholeHundredths) {
        const auto hundredths = static_cast<long long>(std::roundl(size * 100));
        // A tenth of a kilogram is 10000 hundredths of a gram, so adding 5000 before the integer
        // division rounds half up: 3950 g gives (395000 + 5000) / 10000 = 40, shown as "4,0",
        // while 3949.99 g gives 39, shown as "3,9".
        tenths = static_cast<Extended>((hundredths + 5000) / 10000);
    } else {
        tenths = std::roundl(size / 100);
    }
    const Extended whole = std::floor(tenths / 10);
    const auto decimal = static_cast<int>(tenths - whole * 10);
    // No minus where the rounded value is zero: -40 g reads "0,0", not "-0,0".
    std::string text = grams < 0 && tenths > 0 ? "-" : "";
    text += FloatToStr(whole, separator);
    text += separator;
    text += static_cast<char>('0' + decimal);
    return text;
}

// The total alone picks the unit: 3900 g reads "3,9 kg" beside a total of 12000 g, but "3900 g"
// beside one of 9000 g.
std::string WeightTextInUnitOf(long double grams, long double total, char separator) {
    if (std::fabs(total) >= kKilogramsFrom)
        return KilogramText(grams, separator) + " kg";
    return FloatToStr(std::roundl(grams * 100) / 100, separator) + " g";
}

std::string TotalWeightText(long double grams, char separator) {
    return WeightTextInUnitOf(grams, grams, separator);
}

bool CatchFilter::Admits(const Catch& logged) const {
    return (!species || logged.species == *species) &&
           (!year || static_cast<int>(logged.date.year()) == *year) && (!water || logged.water == *water) &&
           (!released || logged.released == *released);
}

int CompareGerman(std::string_view a, std::string_view b) {
    return CompareKeys(GermanSortKey(a), a, GermanSortKey(b), b);
}

void SortNewestFirst(std::vector<Catch>& catches) {
    struct Key {
        std::chrono::sys_days day;
        CatchId id;
        std::size_t position;
    };
    // Small keys are sorted in place of the catches; position remembers where each catch stood,
    // for the single move at the end.
    std::vector<Key> keys;
    keys.reserve(catches.size());
    for (std::size_t i = 0; i < catches.size(); ++i)
        keys.push_back({catches[i].date, catches[i].id, i});
    std::sort(keys.begin(), keys.end(),
              [](const Key& a, const Key& b) { return a.day != b.day ? a.day > b.day : a.id > b.id; });
    std::vector<std::size_t> positions;
    positions.reserve(keys.size());
    for (const Key& key : keys)
        positions.push_back(key.position);
    MoveIntoOrder(catches, positions);
}

namespace {

// Must order as the comparison in SortNewestFirst does, since SortCatches uses that for the
// default order and this one for ties.
bool NewestFirst(const Catch& a, const Catch& b) {
    return a.date != b.date ? a.date > b.date : a.id > b.id;
}

// Must name exactly the columns that CompareIn leaves to its default case: for these SortCatches
// prepares the keys which that case looks up.
bool ByText(CatchColumn column) {
    return column == CatchColumn::Species || column == CatchColumn::Water || column == CatchColumn::Note;
}

// Negative, zero or positive as a comes before, with or after b in the
// column, ascending; textKey gives a text's key for German order.
template <typename TextKey>
int CompareIn(CatchColumn column, const Catch& a, const Catch& b, TextKey&& textKey) {
    // textKey is called only in the default case, so number columns need no keys at all.
    switch (column) {
        case CatchColumn::Date:
            return a.date < b.date ? -1 : a.date > b.date ? 1 : 0;
        case CatchColumn::Length:
            return CompareNumbers(a.length, b.length);
        case CatchColumn::Weight:
            return CompareNumbers(a.weight, b.weight);
        case CatchColumn::KFactor:
            return CompareNumbers(a.KFactor(), b.KFactor());
        case CatchColumn::Count:
            return CompareNumbers(a.count, b.count);
        case CatchColumn::Released:
            return CompareNumbers(a.released, b.released);
        default:
            return CompareKeys(textKey(a), TextOf(a, column), textKey(b), TextOf(b, column));
    }
}

}  // namespace

bool Precedes(const Catch& a, const Catch& b, CatchOrder order) {
    const int sign = order.descending ? -1 : 1;
    // The sign turns only the column's comparison round. Ties, and the default order as a whole,
    // count as 0 and fall through to NewestFirst, so equal catches stand newest first even in an
    // ascending list.
    const int compared =
        order == CatchOrder{} ? 0 : sign * CompareIn(order.column, a, b, [&](const Catch& logged) {
                                        return GermanSortKey(TextOf(logged, order.column));
                                    });
    return compared != 0 ? compared < 0 : NewestFirst(a, b);
}

void SortCatches(std::vector<Catch>& catches, CatchOrder order) {
    if (order == CatchOrder{}) {
        SortNewestFirst(catches);
        return;
    }
    const int sign = order.descending ? -1 : 1;
    // Texts are compared by keys made once per catch, not once per comparison.
    std::vector<std::string> keys;
    if (ByText(order.column))
        for (const Catch& logged : catches)
            keys.push_back(GermanSortKey(TextOf(logged, order.column)));
    std::vector<std::size_t> positions(catches.size());
    std::iota(positions.begin(), positions.end(), 0);
    // Only positions are rearranged here; the catches must stay where they are until the sort is
    // done, because the key lookup depends on their addresses.
    std::sort(positions.begin(), positions.end(), [&](std::size_t i, std::size_t j) {
        const Catch& a = catches[i];
        const Catch& b = catches[j];
        const int compared =
            sign * CompareIn(order.column, a, b, [&](const Catch& logged) -> const std::string& {
                // The catch's index, found from its address, is also the index of its key. This
                // holds only for references into catches itself, not for copies.
                return keys[static_cast<std::size_t>(&logged - catches.data())];
            });
        return compared != 0 ? compared < 0 : NewestFirst(a, b);
    });
    MoveIntoOrder(catches, positions);
}

void ChoiceTally::Add(const Catch& logged) {
    ++FSpecies[logged.species];
    ++FYears[static_cast<int>(logged.date.year())];
    ++FWaters[logged.water];
}

// Takes the values the catch was counted with, so a changed catch has to be removed in its old
// form before the new one is added. A value not counted is passed over.
void ChoiceTally::Remove(const Catch& logged) {
    const auto forget = [](auto& counts, const auto& value) {
        const auto found = counts.find(value);
        // An entry goes as soon as its count reaches zero, because Choices goes by which entries
        // exist and does not look at their counts.
        if (found != counts.end() && --found->second <= 0)
            counts.erase(found);
    };
    forget(FSpecies, logged.species);
    forget(FYears, static_cast<int>(logged.date.year()));
    forget(FWaters, logged.water);
}

FilterChoices ChoiceTally::Choices() const {
    const auto sortedGerman = [](const std::map<std::string, int>& counts) {
        std::vector<std::string> texts;
        for (const auto& [text, count] : counts)
            if (!text.empty())
                texts.push_back(text);
        // The map's own order is by bytes and would put "Äsche" after "Zander".
        std::sort(texts.begin(), texts.end(),
                  [](const std::string& a, const std::string& b) { return CompareGerman(a, b) < 0; });
        return texts;
    };
    FilterChoices choices;
    choices.species = sortedGerman(FSpecies);
    // The map holds the years ascending, so walking it backwards gives the newest first.
    for (auto year = FYears.rbegin(); year != FYears.rend(); ++year)
        choices.years.push_back(year->first);
    choices.waters = sortedGerman(FWaters);
    // Catches without a water are counted under "", which the list above leaves out.
    choices.someWithoutWater = FWaters.contains("");
    return choices;
}

}  // namespace squamora
