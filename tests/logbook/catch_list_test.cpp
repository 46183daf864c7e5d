// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Lists of catches as the log window shows them: the filter, the order by
// each column, German alphabetical order and the line under the table.

#include "catch_list.h"
#include "catch_return.h"

#include "logbook_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace squamora {
namespace {

using namespace testing;

// A catch as the log holds it, numbers written with the point.
Catch Logged(CatchId id, CatchDate date, std::string species, std::string length, std::string weight,
             std::string water = "", std::string note = "") {
    Outcome<Catch> checked = CheckEntry(Entry(date, species, length, weight, water, note));
    EXPECT_TRUE(checked) << species;
    checked.Value().id = id;
    return checked.Value();
}

std::vector<CatchId> Ids(const std::vector<Catch>& catches) {
    std::vector<CatchId> ids;
    for (const Catch& c : catches)
        ids.push_back(c.id);
    return ids;
}

// Saved in this order; 3 and 5 on one day, 5 saved later.
std::vector<Catch> Season() {
    return {
        Logged(1, 2025y / 6 / 1, "Zander", "60", "2000", "Rhein", "Gummifisch"),
        Logged(2, 2026y / 5 / 3, "Äsche", "35", "400", "Lech", "Nymphe"),
        Logged(3, 2026y / 7 / 9, "Hecht", "98", "5200", "Rhein", "Wobbler"),
        Logged(4, 2026y / 3 / 12, "aal", "70", "900", "", "Tauwurm"),
        Logged(5, 2026y / 7 / 9, "Barsch", "30", "350", "Altrhein", "Spinner"),
        Logged(6, 2024y / 9 / 30, "Karpfen", "75", "11366", "Baggersee", "boilie"),
    };
}

TEST(CatchFilter, EachPartAllOrOneValue) {
    struct Case {
        CatchFilter filter;
        std::vector<CatchId> admitted;
    };
    const Case cases[] = {
        {{}, {1, 2, 3, 4, 5, 6}},
        {{"Hecht", std::nullopt, std::nullopt}, {3}},
        {{"hecht", std::nullopt, std::nullopt}, {}},
        {{std::nullopt, 2026, std::nullopt}, {2, 3, 4, 5}},
        {{std::nullopt, std::nullopt, "Rhein"}, {1, 3}},
        {{std::nullopt, std::nullopt, ""}, {4}},
        {{std::nullopt, 2026, "Rhein"}, {3}},
        {{"Zander", 2026, std::nullopt}, {}},
    };
    const std::vector<Catch> season = Season();
    for (const Case& c : cases) {
        std::vector<CatchId> admitted;
        for (const Catch& logged : season)
            if (c.filter.Admits(logged))
                admitted.push_back(logged.id);
        EXPECT_EQ(admitted, c.admitted) << c.filter.species.value_or("*") << " " << c.filter.year.value_or(0)
                                        << " " << c.filter.water.value_or("*");
    }
}

TEST(SortCatches, ByEachColumnBothWays) {
    struct Case {
        CatchOrder order;
        std::vector<CatchId> ids;
    };
    const Case cases[] = {
        // The log's own order: newest day first, of one day the one saved last.
        {{}, {5, 3, 2, 4, 1, 6}},
        {{CatchColumn::Date, false}, {6, 1, 4, 2, 5, 3}},
        // "Äsche" among the a's, "aal" before it regardless of case.
        {{CatchColumn::Species, false}, {4, 2, 5, 3, 6, 1}},
        {{CatchColumn::Species, true}, {1, 6, 3, 5, 2, 4}},
        {{CatchColumn::Length, false}, {5, 2, 1, 4, 6, 3}},
        {{CatchColumn::Weight, true}, {6, 3, 1, 4, 2, 5}},
        // K by id: 0.926, 0.933, 0.553, 0.262, 1.296, 2.694
        {{CatchColumn::KFactor, false}, {4, 3, 1, 2, 5, 6}},
        // Equal waters keep the log's order; the catch without a water first.
        {{CatchColumn::Water, false}, {4, 5, 6, 2, 3, 1}},
        {{CatchColumn::Note, false}, {6, 1, 2, 5, 4, 3}},
    };
    for (const Case& c : cases) {
        std::vector<Catch> catches = Season();
        SortCatches(catches, c.order);
        EXPECT_EQ(Ids(catches), c.ids)
            << "column " << static_cast<int>(c.order.column) << " descending " << c.order.descending;
        // Put one by one where Precedes places them, as the log window
        // places a saved catch, they stand in the same order; so they do
        // whatever order they came in.
        for (const bool backwards : {false, true}) {
            std::vector<Catch> placed;
            std::vector<Catch> season = Season();
            if (backwards)
                std::reverse(season.begin(), season.end());
            for (const Catch& logged : season)
                placed.insert(
                    std::find_if(placed.begin(), placed.end(),
                                 [&](const Catch& other) { return Precedes(logged, other, c.order); }),
                    logged);
            EXPECT_EQ(Ids(placed), c.ids) << "column " << static_cast<int>(c.order.column) << " descending "
                                          << c.order.descending << " backwards " << backwards;
        }
    }
}

TEST(CompareGerman, LettersBeforeCaseAndAccents) {
    const std::vector<std::string> ordered = {
        "Aal",  "aal",  "Aland", "Äsche", "Barsch", "Döbel", "Dorsch", "élan",   "Masse",
        "Maße", "Mast", "öl",    "Ost",   "Über",   "Ufer",  "Zander", "zander",
    };
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_LT(CompareGerman(ordered[i], ordered[i + 1]), 0) << ordered[i] << " < " << ordered[i + 1];
        EXPECT_GT(CompareGerman(ordered[i + 1], ordered[i]), 0) << ordered[i + 1] << " > " << ordered[i];
    }
    EXPECT_EQ(CompareGerman("Äsche", "Äsche"), 0);
    // Bytes that are no UTF-8 are compared as they are, without a fault.
    EXPECT_LT(CompareGerman("a\xFF", "b"), 0);
}

TEST(SummaryLine, NoneOneAndMany) {
    EXPECT_EQ(SummaryLine({}, ','), "Keine Fänge");
    EXPECT_EQ(SummaryLine({Logged(1, 2026y / 1 / 1, "Lachs", "50.5", "1600")}, ','),
              "1 Fang: Lachs 50,5 cm, 1600 g");
    EXPECT_EQ(SummaryLine(Season(), ','),
              "6 Fänge, zusammen 20,2 kg; längster: Hecht 98 cm; schwerster: Karpfen 11366 g");
}

TEST(SummaryLine, TotalInHundredthsAndTheFirstSavedOfEquals) {
    std::vector<Catch> catches = {
        Logged(7, 2026y / 1 / 1, "Rotauge", "20", "0.1"),
        Logged(3, 2026y / 1 / 2, "Rotfeder", "20", "0.2"),
        Logged(5, 2026y / 1 / 3, "Giebel", "18", "0.2"),
    };
    EXPECT_EQ(SummaryLine(catches, '.'),
              "3 Fänge, zusammen 0.5 g; längster: Rotfeder 20 cm; schwerster: Rotfeder 0.2 g");
    SortCatches(catches, {CatchColumn::Species, true});
    EXPECT_EQ(SummaryLine(catches, '.'),
              "3 Fänge, zusammen 0.5 g; längster: Rotfeder 20 cm; schwerster: Rotfeder 0.2 g")
        << "the order of the table does not change the line";
}

// From 10 kg on the sum is in kilograms with exactly one decimal, rounded
// half away from zero; below, in grams to the hundredth.
TEST(SummaryLine, TotalsFromTenKilogramsInKilograms) {
    const struct {
        long double grams;
        std::string shown;
    } cases[] = {
        {9999.99L, "9999,99 g"}, {10000, "10,0 kg"},           {10049.99L, "10,0 kg"},  {10050, "10,1 kg"},
        {105050, "105,1 kg"},    {105049, "105,0 kg"},         {105149.5L, "105,1 kg"}, {105150, "105,2 kg"},
        {99999.5L, "100,0 kg"},  {1234567890, "1234567,9 kg"},
    };
    for (const auto& [grams, shown] : cases)
        EXPECT_EQ(TotalWeightText(grams, ','), shown) << static_cast<double>(grams);
    EXPECT_EQ(SummaryLine({Logged(1, 2026y / 1 / 1, "Karpfen", "90", "10000.5"),
                           Logged(2, 2026y / 1 / 2, "Wels", "200", "95049.5")},
                          ','),
              "2 Fänge, zusammen 105,1 kg; längster: Wels 200 cm; schwerster: Wels 95049,5 g");
}

}  // namespace
}  // namespace squamora
