// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The compact rows of the log window: every catch comes back as it went in,
// they sort as SortCatches sorts Catch objects, count as ChoiceTally counts
// them and sum up as SummaryLine sums them; and the log reads them, with
// the tally, as List and Tally read the catches; and kept to a narrower
// filter, as the log reads that filter.

#include "catch_rows.h"
#include "catch_return.h"
#include "logbook.h"

#include "../engine/temp_folder.h"
#include "logbook_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>

namespace squamora {
namespace {

using namespace testing;

Catch Logged(CatchId id, CatchDate date, std::string species, std::string length, std::string weight,
             std::string water, std::string note, int count = 1, bool released = false,
             bool estimated = false) {
    CatchEntry entry = Entry(date, species, length, weight, water, note);
    entry.count = count;
    entry.released = released;
    entry.weightEstimated = estimated;
    Outcome<Catch> checked = CheckEntry(entry);
    EXPECT_TRUE(checked) << species << " " << length << " " << weight;
    checked.Value().id = id;
    checked.Value().revision = id * 3;
    return checked.Value();
}

// What could go wrong where texts are shared and numbers packed: the same
// text in other fields, ≈ weights, notes beyond ASCII and longer than a
// short string, no water, mass catches, equal values of one day.
std::vector<Catch> Cases() {
    return {
        Logged(1, 2025y / 6 / 1, "Zander", "60", "2000", "Rhein", "Gummifisch"),
        Logged(2, 2026y / 5 / 3, "Äsche", "35.5", "400", "Lech", "Nymphe „Goldkopf“ – 🎣 am Wehr, früh"),
        Logged(3, 2026y / 7 / 9, "Hecht", "98", "5200", "", "Rhein", 1, true),
        Logged(4, 2026y / 3 / 12, "aal", "70", "900", "", ""),
        Logged(5, 2026y / 7 / 9, "Barsch", "30", "2150", "Altrhein", "Spinner", 12, false, true),
        Logged(6, 2024y / 9 / 30, "Karpfen", "75", "11366", "Baggersee", "boilie", 1, true),
        Logged(7, 2026y / 7 / 9, "Hecht", "98", "5200", "Rhein", "Rhein"),
        Logged(8, 2026y / 7 / 9, "Rotauge", "18", "540", "Rhein", "", 12, true, false),
        Logged(9, 2023y / 1 / 2, "Hecht", "61.3", "1960", "Große Röder", "", 1, false, true),
        Logged(10, 2026y / 7 / 9, "hecht", "98.0", "5200.0", "rhein", "Rhein "),
    };
}

CatchRows RowsOf(const std::vector<Catch>& catches) {
    CatchRows rows;
    for (const Catch& logged : catches)
        rows.Append(logged);
    return rows;
}

TEST(CatchRows, EachCatchComesBackExactly) {
    const std::vector<Catch> catches = Cases();
    const CatchRows rows = RowsOf(catches);
    ASSERT_EQ(rows.Size(), catches.size());
    for (std::size_t i = 0; i < catches.size(); ++i) {
        EXPECT_EQ(rows.At(i), catches[i]) << "row " << i;
        EXPECT_EQ(rows.IdAt(i), catches[i].id);
        EXPECT_EQ(rows.SpeciesAt(i), catches[i].species);
        EXPECT_EQ(rows.WaterAt(i), catches[i].water);
        EXPECT_EQ(rows.NoteAt(i), catches[i].note);
        const Catch numbers = rows.NumbersAt(i);
        EXPECT_EQ(numbers.KFactor(), catches[i].KFactor());
        EXPECT_EQ(numbers.weightEstimated, catches[i].weightEstimated);
        EXPECT_EQ(numbers.count, catches[i].count);
    }
    EXPECT_EQ(rows.ToCatches(), catches);
    // A row that another program wrote may hold numbers no entry allows.
    Catch odd = catches[1];
    odd.count = 100000;
    odd.revision = 5000000000;
    odd.id = 9000000000;
    CatchRows one;
    one.Append(odd);
    EXPECT_EQ(one.At(0), odd);
}

TEST(CatchRows, SortedAsSortCatchesSortsForEveryColumnAndDirection) {
    std::vector<CatchOrder> orders = {{}};
    for (int column = 0; column <= static_cast<int>(CatchColumn::Released); ++column)
        for (const bool descending : {false, true})
            orders.push_back({static_cast<CatchColumn>(column), descending});
    std::vector<Catch> shuffled = Cases();
    std::mt19937 random(7);
    for (int round = 0; round < 3; ++round) {
        std::shuffle(shuffled.begin(), shuffled.end(), random);
        for (const CatchOrder& order : orders) {
            std::vector<Catch> expected = shuffled;
            SortCatches(expected, order);
            CatchRows rows = RowsOf(shuffled);
            rows.Sort(order);
            EXPECT_EQ(rows.ToCatches(), expected)
                << "column " << static_cast<int>(order.column) << " descending " << order.descending;
        }
    }
}

// As the log reads them, in the order of their ids: saved day after day,
// of days close together in no order, of days far apart; and in no order.
TEST(CatchRows, NewestFirstHoweverTheyWereRead) {
    std::vector<Catch> dayByDay = Cases();
    std::sort(dayByDay.begin(), dayByDay.end(), [](const Catch& a, const Catch& b) {
        return a.date != b.date ? a.date < b.date : a.id < b.id;
    });
    for (std::size_t i = 0; i < dayByDay.size(); ++i)
        dayByDay[i].id = static_cast<CatchId>(i + 1);
    std::vector<Catch> closeDays;
    std::mt19937 random(3);
    for (CatchId id = 1; id <= 60; ++id) {
        Catch logged = Cases()[static_cast<std::size_t>(id) % Cases().size()];
        logged.id = id;
        logged.date = std::chrono::sys_days(2026y / 6 / 1) + std::chrono::days(random() % 12);
        closeDays.push_back(logged);
    }
    std::vector<Catch> shuffled = Cases();
    std::shuffle(shuffled.begin(), shuffled.end(), random);
    for (const std::vector<Catch>& read : {dayByDay, closeDays, Cases(), shuffled}) {
        std::vector<Catch> expected = read;
        SortNewestFirst(expected);
        CatchRows rows = RowsOf(read);
        rows.Sort();
        EXPECT_EQ(rows.ToCatches(), expected);
        // Sorted already, they stay.
        CatchRows sorted = RowsOf(expected);
        sorted.Sort();
        EXPECT_EQ(sorted.ToCatches(), expected);
    }
}

TEST(CatchRows, ChangedRowByRow) {
    std::vector<Catch> expected = Cases();
    CatchRows rows = RowsOf(expected);
    const Catch added = Logged(11, 2026y / 8 / 1, "Wels", "120", "15000", "Neue Stelle", "Köder: Tauwurm");
    rows.Insert(3, added);
    expected.insert(expected.begin() + 3, added);
    Catch edited = expected[5];
    edited.note = "geändert, länger als ein kurzer Text";
    edited.water = "";
    edited.revision += 1;
    rows.Replace(5, edited);
    expected[5] = edited;
    rows.Erase(0);
    expected.erase(expected.begin());
    EXPECT_EQ(rows.ToCatches(), expected);
    // Down and up, as a row moves to its new place in the order.
    for (const auto& [from, to] : std::vector<std::pair<std::size_t, std::size_t>>{{1, 7}, {8, 2}, {4, 4}}) {
        rows.Move(from, to);
        const Catch moved = expected[from];
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(from));
        expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(to), moved);
        EXPECT_EQ(rows.ToCatches(), expected) << from << " to " << to;
    }
}

TEST(CatchRows, ReorderedByAnyPermutation) {
    const std::vector<Catch> catches = Cases();
    std::vector<std::uint32_t> positions(catches.size());
    std::iota(positions.begin(), positions.end(), 0);
    std::mt19937 random(11);
    for (int round = 0; round < 20; ++round) {
        std::shuffle(positions.begin(), positions.end(), random);
        CatchRows rows = RowsOf(catches);
        rows.Reorder(positions);
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(rows.At(i), catches[positions[i]]);
    }
}

TEST(CatchRows, TalliedAndSummedAsTheCatches) {
    const std::vector<Catch> catches = Cases();
    ChoiceTally tally;
    for (const Catch& logged : catches)
        tally.Add(logged);
    const FilterChoices expected = tally.Choices();
    const FilterChoices counted = RowsOf(catches).Tally().Choices();
    EXPECT_EQ(counted.species, expected.species);
    EXPECT_EQ(counted.years, expected.years);
    EXPECT_EQ(counted.waters, expected.waters);
    EXPECT_EQ(counted.someWithoutWater, expected.someWithoutWater);
    // A species that leaves the tally leaves it as from the catches' own.
    ChoiceTally fromRows = RowsOf(catches).Tally();
    fromRows.Remove(catches[5]);
    tally.Remove(catches[5]);
    EXPECT_EQ(fromRows.Choices().species, tally.Choices().species);
    for (std::size_t size = 0; size <= catches.size(); ++size) {
        const std::vector<Catch> some(catches.begin(), catches.begin() + static_cast<std::ptrdiff_t>(size));
        for (const char separator : {',', '.'})
            EXPECT_EQ(SummaryLineOfRows(RowsOf(some), separator), SummaryLine(some, separator)) << size;
    }
}

TEST(CatchRows, TheLogReadsThemAsItListsAndTalliesTheCatches) {
    TempFolder folder;
    Logbook log((folder.Path() / "fangbuch.sqlite").string());
    for (const Catch& logged : Cases())
        ASSERT_TRUE(log.Add(EntryOf(logged, '.')));
    const CatchFilter filters[] = {
        {},
        {"Hecht", std::nullopt, std::nullopt},
        {std::nullopt, 2026, std::nullopt},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, std::nullopt, std::nullopt, true},
    };
    const Outcome<ChoiceTally> tally = log.Tally();
    ASSERT_TRUE(tally);
    for (const CatchFilter& filter : filters) {
        const Outcome<std::vector<Catch>> listed = log.List(filter);
        const Outcome<CatchRows> rows = log.Rows(filter);
        const Outcome<std::pair<CatchRows, ChoiceTally>> both = log.RowsAndTally(filter);
        ASSERT_TRUE(listed && rows && both);
        EXPECT_EQ(rows.Value().ToCatches(), listed.Value());
        EXPECT_EQ(both.Value().first.ToCatches(), listed.Value());
        EXPECT_EQ(both.Value().second.Choices().species, tally.Value().Choices().species);
        EXPECT_EQ(both.Value().second.Choices().years, tally.Value().Choices().years);
        EXPECT_EQ(both.Value().second.Choices().waters, tally.Value().Choices().waters);
    }
}

// A filter within the one the rows were read with: the rows kept, in any
// order they were sorted into, are the log's rows of that filter in that
// order; texts compared exactly ("hecht" is not "Hecht", "" is no water).
TEST(CatchRows, KeptAsTheLogReadsANarrowerFilter) {
    TempFolder folder;
    Logbook log((folder.Path() / "fangbuch.sqlite").string());
    for (const Catch& logged : Cases())
        ASSERT_TRUE(log.Add(EntryOf(logged, '.')));
    const CatchFilter filters[] = {
        {},
        {"Hecht", std::nullopt, std::nullopt},
        {"hecht", std::nullopt, std::nullopt},
        {"Hecht", 2026, std::nullopt},
        {std::nullopt, 2026, "Rhein"},
        {std::nullopt, std::nullopt, ""},
        {std::nullopt, std::nullopt, "Große Röder"},
        {std::nullopt, std::nullopt, std::nullopt, false},
        {"Hecht", 2026, "Rhein", true},
        {"Wels", std::nullopt, std::nullopt},
    };
    const CatchOrder orders[] = {{}, {CatchColumn::Species, false}, {CatchColumn::Weight, true}};
    const Outcome<CatchRows> all = log.Rows();
    ASSERT_TRUE(all);
    for (const CatchFilter& filter : filters) {
        Outcome<CatchRows> read = log.Rows(filter);
        ASSERT_TRUE(read);
        for (const CatchOrder& order : orders) {
            CatchRows kept = all.Value();
            kept.Sort(order);
            kept.KeepAdmitted(filter);
            CatchRows expected = read.Value();
            expected.Sort(order);
            EXPECT_EQ(kept.ToCatches(), expected.ToCatches())
                << filter.species.value_or("-") << " " << filter.water.value_or("-");
        }
    }
    // Narrowed twice, as the filter row is chosen part by part.
    CatchRows twice = all.Value();
    twice.KeepAdmitted({std::nullopt, 2026, std::nullopt});
    twice.KeepAdmitted({"Hecht", 2026, std::nullopt});
    const Outcome<CatchRows> read = log.Rows({"Hecht", 2026, std::nullopt});
    ASSERT_TRUE(read);
    EXPECT_EQ(twice.ToCatches(), read.Value().ToCatches());
    EXPECT_EQ(twice.Size(), 2U);
}

}  // namespace
}  // namespace squamora
