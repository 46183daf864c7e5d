// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The yearly catch return: its sums per water and species, kept and
// released apart, fishing days, totals, and the texts of its weights; the
// same sums from lists and from the log.

#include "catch_return.h"

#include "../engine/temp_folder.h"
#include "logbook.h"
#include "logbook_fixture.h"
#include "numtext.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace squamora {
namespace {

using namespace testing;

// An aggregate whose member order the cases rely on: {98, 5200} is one kept, weighed fish, and
// {60, 1700, 1, true, true} a released one with an estimated weight. A member put in between would
// shift the values in these lists.
struct Fish {
    double length;
    double weight;
    // Above 1 the entry is a mass catch, and weight is that of its fish together: {25, 540, 12}
    // adds 12 fish and 540 g to a sum, not 12 times 540 g.
    int count = 1;
    bool released = false;
    bool estimated = false;
};

// Sets the fields directly, without the entry check, so the lists reach the sums just as written
// here. Fields not set keep the defaults of Catch.
Catch Logged(CatchId id, CatchDate date, std::string species, std::string water, Fish fish) {
    Catch logged;
    logged.id = id;
    logged.date = date;
    logged.species = std::move(species);
    logged.water = std::move(water);
    logged.length = fish.length;
    logged.weight = fish.weight;
    logged.count = fish.count;
    logged.released = fish.released;
    logged.weightEstimated = fish.estimated;
    return logged;
}

// Fish and grams with a slash between, and "≈" behind the weight as soon as the sum holds an
// estimate: one estimated fish of 1700 g gives "1/1700≈", an empty sum "0/0".
std::string Described(const FishSum& sum) {
    return std::to_string(sum.fish) + "/" + FloatToStr(sum.weight, '.') + (sum.estimated ? "≈" : "");
}

// The return in one line per water and one for the year:
//   "Rhein 2 Tage: Hecht e 2/8200 z 1/4000 L 98 | e 2/8200 z 1/4000"
//   "2026 3 Tage, 4 Fänge: e 2/8200 z 1/4000"
std::vector<std::string> Described(const CatchReturn& sums) {
    // The lines follow the order of sums.waters, so comparing them with the expected ones checks
    // the sorting of the waters along with the numbers.
    std::vector<std::string> lines;
    for (const WaterSum& water : sums.waters) {
        // Catches without a water have an empty name, written "-" to stay visible in the line.
        std::string line =
            (water.water.empty() ? "-" : water.water) + " " + std::to_string(water.fishingDays) + " Tage:";
        // The semicolon closes each species, the last one too. A water with fishing days but no
        // catch skips the loop and reads "Rhein 1 Tage: | e 0/0 z 0/0".
        for (const SpeciesSum& species : water.species)
            line += " " + species.species + " e " + Described(species.kept) + " z " +
                    Described(species.released) + " L " + FloatToStr(species.longest, '.') + ";";
        // Taken from the water's own sums rather than added up from its species, so a difference
        // between the two levels shows in the text.
        line += " | e " + Described(water.kept) + " z " + Described(water.released);
        lines.push_back(line);
    }
    // Counts entries, not fish: a released mass catch of 12 gives "1 Fänge" beside "z 12/540".
    // This line stands even when no water has one.
    lines.push_back(std::to_string(sums.year) + " " + std::to_string(sums.fishingDays) + " Tage, " +
                    std::to_string(sums.catches.size()) + " Fänge: e " + Described(sums.kept) + " z " +
                    Described(sums.released));
    return lines;
}

// One set of input for two tests, the sums from lists and those from a log. Both ask for the year
// 2026, so catches and days of other years in a case are there to be left out. A new case must
// also hold values that the log accepts.
struct SumCase {
    const char* name;
    std::vector<Catch> catches;
    // Fishing days entered by themselves; the days of the catches count without being listed here.
    std::vector<FishingDay> days;
    // Without a value all waters are summed; an empty string is a choice of its own and takes only
    // the catches without a water.
    std::optional<std::string> water;
    std::vector<std::string> expected;
};

// The returns of 2026 that the catches and days give.
const std::vector<SumCase>& SumCases() {
    // Days are counted as distinct dates. In the case with days but no catch, Altrhein has 2 and 3
    // April, Zwickauer See 1 April by its catch and 2 April, and the catch without a water 12
    // March. That makes 2 + 2 + 1 by water, but 4 for the year, as 2 April is shared.
    static const std::vector<SumCase> cases = {
        {"kept and released apart",
         {Logged(1, 2026y / 5 / 1, "Hecht", "Rhein", {98, 5200}),
          Logged(2, 2026y / 5 / 1, "Hecht", "Rhein", {70, 3000}),
          Logged(3, 2026y / 5 / 1, "Hecht", "Rhein", {80, 4000, 1, true})},
         {},
         std::nullopt,
         {"Rhein 1 Tage: Hecht e 2/8200 z 1/4000 L 98; | e 2/8200 z 1/4000",
          "2026 1 Tage, 3 Fänge: e 2/8200 z 1/4000"}},
        {"a mass catch counts its fish, but not for the longest",
         {Logged(1, 2026y / 6 / 2, "Rotauge", "Lech", {25, 540, 12}),
          Logged(2, 2026y / 6 / 3, "Rotauge", "Lech", {20, 150})},
         {},
         std::nullopt,
         {"Lech 2 Tage: Rotauge e 13/690 z 0/0 L 20; | e 13/690 z 0/0",
          "2026 2 Tage, 2 Fänge: e 13/690 z 0/0"}},
        {"only a mass catch: no longest",
         {Logged(1, 2026y / 6 / 2, "Rotauge", "Lech", {25, 540, 12, true})},
         {},
         std::nullopt,
         {"Lech 1 Tage: Rotauge e 0/0 z 12/540 L 0; | e 0/0 z 12/540",
          "2026 1 Tage, 1 Fänge: e 0/0 z 12/540"}},
        {"an estimated weight marks its sums only",
         {Logged(1, 2026y / 7 / 1, "Zander", "Rhein", {60, 1700, 1, true, true}),
          Logged(2, 2026y / 7 / 1, "Zander", "Rhein", {55, 1500}),
          Logged(3, 2026y / 7 / 1, "Barsch", "Rhein", {30, 350})},
         {},
         std::nullopt,
         {"Rhein 1 Tage: Barsch e 1/350 z 0/0 L 30; Zander e 1/1500 z 1/1700≈ L 60; | e 2/1850 z 1/1700≈",
          "2026 1 Tage, 3 Fänge: e 2/1850 z 1/1700≈"}},
        {"a day counts once per water, and once in the year",
         {Logged(1, 2026y / 8 / 9, "Barsch", "Rhein", {30, 350}),
          Logged(2, 2026y / 8 / 9, "Barsch", "Rhein", {31, 360}),
          Logged(3, 2026y / 8 / 9, "Aal", "Altrhein", {70, 900})},
         {{2026y / 8 / 9, "Rhein"}, {2026y / 8 / 9, "Altrhein"}},
         std::nullopt,
         {"Altrhein 1 Tage: Aal e 1/900 z 0/0 L 70; | e 1/900 z 0/0",
          "Rhein 1 Tage: Barsch e 2/710 z 0/0 L 31; | e 2/710 z 0/0",
          "2026 1 Tage, 3 Fänge: e 3/1610 z 0/0"}},
        {"days without a catch, and the catches without a water last",
         {Logged(1, 2026y / 3 / 12, "Aal", "", {70, 900}),
          Logged(2, 2026y / 4 / 1, "Äsche", "Zwickauer See", {35, 400})},
         {{2026y / 4 / 2, "Zwickauer See"}, {2026y / 4 / 3, "Altrhein"}, {2026y / 4 / 2, "Altrhein"}},
         std::nullopt,
         {"Altrhein 2 Tage: | e 0/0 z 0/0", "Zwickauer See 2 Tage: Äsche e 1/400 z 0/0 L 35; | e 1/400 z 0/0",
          "- 1 Tage: Aal e 1/900 z 0/0 L 70; | e 1/900 z 0/0", "2026 4 Tage, 2 Fänge: e 2/1300 z 0/0"}},
        {"a year without a catch, with its fishing days",
         {Logged(1, 2025y / 12 / 31, "Hecht", "Rhein", {98, 5200}),
          Logged(2, 2027y / 1 / 1, "Hecht", "Rhein", {98, 5200})},
         {{2026y / 5 / 1, "Rhein"}, {2025y / 5 / 1, "Rhein"}},
         std::nullopt,
         {"Rhein 1 Tage: | e 0/0 z 0/0", "2026 1 Tage, 0 Fänge: e 0/0 z 0/0"}},
        {"one water only",
         {Logged(1, 2026y / 5 / 1, "Hecht", "Rhein", {98, 5200}),
          Logged(2, 2026y / 5 / 1, "Aal", "Lech", {70, 900}), Logged(3, 2026y / 5 / 2, "Aal", "", {71, 910})},
         {{2026y / 5 / 3, "Lech"}, {2026y / 5 / 4, "Rhein"}},
         "Rhein",
         {"Rhein 2 Tage: Hecht e 1/5200 z 0/0 L 98; | e 1/5200 z 0/0",
          "2026 2 Tage, 1 Fänge: e 1/5200 z 0/0"}},
        {"only the catches without a water",
         {Logged(1, 2026y / 5 / 1, "Hecht", "Rhein", {98, 5200}),
          Logged(2, 2026y / 5 / 2, "Aal", "", {71, 910})},
         {},
         "",
         {"- 1 Tage: Aal e 1/910 z 0/0 L 71; | e 1/910 z 0/0", "2026 1 Tage, 1 Fänge: e 1/910 z 0/0"}},
    };
    return cases;
}

TEST(CatchReturn, SumsPerWaterAndSpecies) {
    for (const SumCase& c : SumCases()) {
        const CatchReturn sums = MakeCatchReturn(2026, c.water, c.catches, c.days);
        EXPECT_EQ(Described(sums), c.expected) << c.name;
        // Fishing days alone do not lift a null return: the case with one day at the Rhein and no
        // catch in 2026 still is one.
        EXPECT_EQ(sums.IsNullReturn(), sums.catches.empty()) << c.name;
    }
}

// The same cases through a real log: its catches and days entered as the
// windows enter them, the return read by the log's queries.
TEST(CatchReturn, TheLogSumsAsTheListsDo) {
    for (const SumCase& c : SumCases()) {
        // A new folder per case, so that each log starts empty. It is declared before the log and
        // therefore outlives it: the log is destroyed first, then the folder that holds its file.
        TempFolder folder;
        Logbook log(folder.PathOf("fangbuch.sqlite"));
        for (const Catch& logged : c.catches) {
            // The log takes no catch of a day to come; the earlier year stays left out.
            if (logged.date > Today())
                continue;
            // Length and weight go in as text with the point, as they would be typed. The id of
            // the case is not handed over, and the expected lines contain none.
            CatchEntry entry = Entry(logged.date, logged.species, FloatToStr(logged.length, '.'),
                                     FloatToStr(logged.weight, '.'), logged.water);
            // Entry is given no values for these three, so they are set before the catch is added.
            entry.count = logged.count;
            entry.released = logged.released;
            entry.weightEstimated = logged.weightEstimated;
            const Outcome<Catch> added = log.Add(entry);
            ASSERT_TRUE(added) << c.name << ": " << added.Problem().message;
        }
        // Some of these days already have a catch at the same water, as on 9 August at the Rhein.
        // The log must take them all the same, and the day still counts once.
        for (const FishingDay& day : c.days)
            ASSERT_TRUE(log.AddFishingDay(day)) << c.name;
        const Outcome<CatchReturn> sums = log.Return(2026, c.water);
        ASSERT_TRUE(sums) << c.name << ": " << sums.Problem().message;
        // Held against the same expected lines as the sums from lists, which is what ties the two
        // ways of summing together.
        EXPECT_EQ(Described(sums.Value()), c.expected) << c.name;
        EXPECT_EQ(sums.Value().water, c.water) << c.name;
        // Every catch of the year comes with the return, as saved.
        const std::vector<Catch> listed = log.List({std::nullopt, 2026, c.water}).Value();
        // Equal size and the search below together show that no catch is lost or altered. The
        // order is left open here; another test covers it for the return.
        EXPECT_EQ(sums.Value().catches.size(), listed.size()) << c.name;
        for (const Catch& logged : sums.Value().catches)
            EXPECT_NE(std::find(listed.begin(), listed.end(), logged), listed.end()) << c.name;
    }
}

// With neither catches nor days the return still carries the year and water it was asked for, so
// an empty one can be told apart from that of another water.
TEST(CatchReturn, NamesTheYearAndTheWaterAskedFor) {
    const CatchReturn all = MakeCatchReturn(2026, std::nullopt, {}, {});
    EXPECT_EQ(all.year, 2026);
    EXPECT_EQ(all.water, std::nullopt);
    EXPECT_TRUE(all.IsNullReturn());
    EXPECT_TRUE(all.waters.empty());
    EXPECT_EQ(MakeCatchReturn(2025, "Lech", {}, {}).water, "Lech");
}

TEST(CatchReturn, ListsTheCatchesOldestFirstAndEveryFishingDay) {
    const std::vector<Catch> catches = {
        Logged(7, 2026y / 7 / 9, "Hecht", "Rhein", {98, 5200}),
        Logged(3, 2026y / 7 / 9, "Barsch", "", {30, 350}),
        Logged(9, 2026y / 3 / 1, "Aal", "Rhein", {70, 900}),
        Logged(1, 2026y / 7 / 9, "Barsch", "Altrhein", {30, 350}),
    };
    const CatchReturn sums = MakeCatchReturn(2026, std::nullopt, catches, {{2026y / 3 / 1, "Lech"}});
    std::vector<CatchId> ids;
    for (const Catch& logged : sums.catches)
        ids.push_back(logged.id);
    // By day first, then by id within a day: 9 is from March, while 1, 3 and 7 share 9 July and
    // come in the list as 7, 3, 1.
    EXPECT_EQ(ids, (std::vector<CatchId>{9, 1, 3, 7}));
    const std::vector<FishingDay> days = {{2026y / 3 / 1, "Lech"},
                                          {2026y / 3 / 1, "Rhein"},
                                          {2026y / 7 / 9, "Altrhein"},
                                          {2026y / 7 / 9, "Rhein"},
                                          {2026y / 7 / 9, ""}};
    // Pairs of day and water, from the catches and the days entered, sorted by day and then by
    // water, with the empty water last.
    EXPECT_EQ(sums.fishingDates, days);
    // Five pairs, but just two dates.
    EXPECT_EQ(sums.fishingDays, 2);
    EXPECT_TRUE(sums.SomeDayAtTwoWaters());
    EXPECT_FALSE(sums.SomeEstimated());
}

TEST(CatchReturn, SomeDayAtTwoWatersOnlyWhereOneIs) {
    const std::vector<Catch> catches = {Logged(1, 2026y / 7 / 9, "Hecht", "Rhein", {98, 5200}),
                                        Logged(2, 2026y / 7 / 10, "Aal", "Lech", {70, 900, 1, false, true})};
    // Two waters in the year are not enough; they must fall on the same date. One estimated catch,
    // kept or released, is enough for SomeEstimated.
    const CatchReturn sums = MakeCatchReturn(2026, std::nullopt, catches, {});
    EXPECT_FALSE(sums.SomeDayAtTwoWaters());
    EXPECT_TRUE(sums.SomeEstimated());
}

TEST(CatchReturn, WeightTexts) {
    struct Case {
        double grams;
        const char* sum;
        const char* kilograms;
    };
    // The sum changes to kilograms from 10000 g on, the other text is always in kilograms with one
    // decimal. 9999.994 rounds to 9999.99 g and so stays in grams, while in kilograms it already
    // reads 10,0. Halves go up: 50 g is 0,1 and 49 g is 0,0.
    const Case cases[] = {
        {540, "540 g", "0,5"},
        {1234.5, "1234,5 g", "1,2"},
        {9999.994, "9999,99 g", "10,0"},
        {10000, "10,0 kg", "10,0"},
        {105050, "105,1 kg", "105,1"},
        {104950, "105,0 kg", "105,0"},
        {104949, "104,9 kg", "104,9"},
        {50, "50 g", "0,1"},
        {49, "49 g", "0,0"},
        // Three weights typed to the hundredth, 10050 g together, whose
        // binary sum lies just below: rounded as the decimal sum is.
        {4715.24 + 3959.2 + 1375.56, "10,1 kg", "10,1"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TotalWeightText(c.grams, ','), c.sum) << c.grams;
        EXPECT_EQ(KilogramText(c.grams, ','), c.kilograms) << c.grams;
    }
    EXPECT_EQ(TotalWeightText(105050, '.'), "105.1 kg");
    EXPECT_EQ(KilogramText(1234.5, '.'), "1.2");
}

TEST(CatchReturn, SummaryLine) {
    struct Case {
        std::vector<Catch> catches;
        const char* expected;
    };
    // A mass catch can be neither longest nor heaviest; an estimated one can be longest, but not
    // heaviest. If nothing remains, as with two mass catches, both parts drop out. The number of
    // fish appears only where it differs from that of the catches. The estimated part takes the
    // unit of the total: of 6000 + 3891 + 350 + 300 = 10541 g, shown as 10,5 kg, the 3891 g read
    // 3,9 kg although they are below 10 kg.
    const Case cases[] = {
        {{}, "Keine Fänge"},
        {{Logged(1, 2026y / 5 / 1, "Hecht", "", {98, 5200})}, "1 Fang: Hecht 98 cm, 5200 g"},
        {{Logged(1, 2026y / 5 / 1, "Zander", "", {60, 1700, 1, false, true})},
         "1 Fang: Zander 60 cm, ≈ 1700 g"},
        {{Logged(1, 2026y / 5 / 1, "Rotauge", "", {18, 540, 12})},
         "1 Fang (12 Fische): Rotauge 18 cm, zusammen 540 g"},
        {{Logged(1, 2026y / 5 / 1, "Hecht", "", {98, 5200}),
          Logged(2, 2026y / 5 / 1, "Karpfen", "", {75, 11366})},
         "2 Fänge, zusammen 16,6 kg; längster: Hecht 98 cm; schwerster: Karpfen 11366 g"},
        {{Logged(1, 2026y / 5 / 1, "Hecht", "", {98, 5200}),
          Logged(2, 2026y / 5 / 1, "Barsch", "", {30, 350})},
         "2 Fänge, zusammen 5550 g; längster: Hecht 98 cm; schwerster: Hecht 5200 g"},
        // The mass catch is longer and heavier, the estimated one heavier:
        // neither is named, both are summed.
        {{Logged(1, 2026y / 5 / 1, "Rotauge", "", {40, 6000, 12}),
          Logged(2, 2026y / 5 / 2, "Karpfen", "", {35, 3891, 1, true, true}),
          Logged(3, 2026y / 5 / 3, "Barsch", "", {30, 350}), Logged(4, 2026y / 5 / 4, "Aal", "", {38, 300})},
         "4 Fänge (15 Fische), zusammen 10,5 kg, davon ≈ 3,9 kg geschätzt; längster: Aal 38 cm; "
         "schwerster: Barsch 350 g"},
        {{Logged(1, 2026y / 5 / 1, "Barsch", "", {30, 350}),
          Logged(2, 2026y / 5 / 2, "Barsch", "", {31, 400, 1, false, true})},
         "2 Fänge, zusammen 750 g, davon ≈ 400 g geschätzt; längster: Barsch 31 cm; schwerster: Barsch 350 "
         "g"},
        {{Logged(1, 2026y / 5 / 1, "Rotauge", "", {18, 540, 12}),
          Logged(2, 2026y / 5 / 2, "Rotauge", "", {18, 450, 10})},
         "2 Fänge (22 Fische), zusammen 990 g"},
        // Equally long: the one saved first.
        {{Logged(5, 2026y / 5 / 1, "Hecht", "", {80, 4000}),
          Logged(2, 2026y / 5 / 2, "Zander", "", {80, 4000})},
         "2 Fänge, zusammen 8000 g; längster: Zander 80 cm; schwerster: Zander 4000 g"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SummaryLine(c.catches, ','), c.expected);
    // Picks the case with the mass catch and the estimate by its position, so a case inserted
    // before it moves the index. With the point, both decimals of the line must change.
    EXPECT_EQ(SummaryLine(cases[6].catches, '.'),
              "4 Fänge (15 Fische), zusammen 10.5 kg, davon ≈ 3.9 kg geschätzt; längster: Aal 38 cm; "
              "schwerster: Barsch 350 g");
}

}  // namespace
}  // namespace squamora
