// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// What the log keeps for the yearly return besides the catches: days fished
// without a catch, the angler's details and the years to choose from; and
// the columns that a running older program leaves to their defaults.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "logbook_fixture.h"
#include "raw_database.h"
#include "schema.h"

#include <gtest/gtest.h>

#include <chrono>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

// Drives a Logbook on a file in a temporary folder through its public calls and compares the
// answers, problem kinds and German messages with fixed expectations. Catches and fishing days go
// in separately and meet again in Waters, Return and ReturnYears, so several tests enter both and
// look at the merged result. RawSql goes to the same file past Logbook, to count rows, to raise
// the version, or to try values that the tables must refuse. Where nothing was worth storing, the
// folder listing must stay empty, because looking and refused input create no log.
class ReturnLog : public ::testing::Test {
protected:
    // Nothing in the fixture creates the folder "daten", so a test that expects no log can list it
    // and must find nothing there.
    std::string LogFile() const { return FFolder.PathOf("daten/fangbuch.sqlite"); }

    // GoogleTest builds a new fixture for each test, so no day or catch of one test is seen by the
    // next.
    TempFolder FFolder;
};

TEST_F(ReturnLog, FishingDaysEnteredListedAndRemoved) {
    Logbook log(LogFile());
    // The form in which the day must be stored. It serves below for comparing, for entering the
    // day again and for removing it.
    const FishingDay rhein{2026y / 5 / 1, "Rhein"};
    const Outcome<FishingDay> entered = log.AddFishingDay({2026y / 5 / 1, "  Rhein\t"});
    ASSERT_TRUE(entered) << entered.Problem().message;
    EXPECT_EQ(entered.Value(), rhein) << "the water without its blanks";
    // Entered twice is no error, and still one day.
    EXPECT_TRUE(log.AddFishingDay(rhein));
    // A day is date and water together, so a second water on 1 May is a second entry. The days go
    // in out of order, so that the listing below cannot pass by keeping the order of entry.
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 1, "Altrhein"}));
    ASSERT_TRUE(log.AddFishingDay({2026y / 3 / 9, "Rhein"}));
    ASSERT_TRUE(log.AddFishingDay({2025y / 12 / 31, "Rhein"}));
    ASSERT_TRUE(log.AddFishingDay({Today(), "Lech"})) << "today is no day in the future";
    // Three fixed days lie in 2026. The Lech day makes a fourth while the clock is in that year,
    // and belongs to another year's list afterwards.
    EXPECT_EQ(log.FishingDays(2026).Value().size(), Today().year() == 2026y ? 4u : 3u);
    // Sorted by date and then by water: 9 March comes first, and on 1 May Altrhein stands before
    // Rhein.
    const std::vector<FishingDay> of2026 = {
        {2026y / 3 / 9, "Rhein"}, {2026y / 5 / 1, "Altrhein"}, {2026y / 5 / 1, "Rhein"}};
    std::vector<FishingDay> listed = log.FishingDays(2026).Value();
    // Takes out the one day that depends on the clock, so the same expected list holds in any
    // later year. Where it is not listed, erasing does nothing.
    std::erase(listed, FishingDay{Today(), "Lech"});
    EXPECT_EQ(listed, of2026);
    EXPECT_EQ(log.FishingDays(2025).Value(), (std::vector<FishingDay>{{2025y / 12 / 31, "Rhein"}}));
    // Elbe is known from this catch alone, the other three from fishing days alone. Rhein has
    // three days by now and must still be named once.
    ASSERT_TRUE(log.Add(Entry(2026y / 5 / 2, "Aal", "70", "900", "Elbe")));
    EXPECT_EQ(log.Waters().Value(), (std::vector<std::string>{"Altrhein", "Elbe", "Lech", "Rhein"}))
        << "the waters of days without a catch too";

    ASSERT_TRUE(log.RemoveFishingDay(rhein));
    EXPECT_TRUE(log.RemoveFishingDay(rhein)) << "a day no longer there is no error";
    listed = log.FishingDays(2026).Value();
    std::erase(listed, FishingDay{Today(), "Lech"});
    // Altrhein of the same date is still there: removing matches the water as well as the date.
    EXPECT_EQ(listed, (std::vector<FishingDay>{{2026y / 3 / 9, "Rhein"}, {2026y / 5 / 1, "Altrhein"}}));
}

// An undo or redo asks for the day as its window left it: entered only
// where it is not, removed only where it is; else nothing is written.
TEST_F(ReturnLog, ADayAlreadyAsTheChangeWouldLeaveItCanBeRefused) {
    Logbook log(LogFile());
    const FishingDay rhein{2026y / 5 / 1, "Rhein"};
    // The blank is cut off before the day is looked up and stored. Otherwise the next call, with
    // plain "Rhein", would find no such day and succeed.
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 1, " Rhein"}, Logbook::IfNoChange::Refuse));
    // The same call without Refuse succeeds, as the test before shows; the argument alone turns
    // "nothing to change" into a Stale problem.
    const Outcome<FishingDay> again = log.AddFishingDay(rhein, Logbook::IfNoChange::Refuse);
    ASSERT_FALSE(again);
    EXPECT_EQ(again.Problem().kind, Kind::Stale);
    EXPECT_EQ(again.Problem().message,
              "Dieser Angeltag wurde inzwischen in einem anderen Fenster eingetragen, geändert oder "
              "gelöscht. Der Angeltag wurde nicht gespeichert.");
    ASSERT_TRUE(log.RemoveFishingDay(rhein, Logbook::IfNoChange::Refuse));
    // The first sentence of the message is the same as for entering; the last one names the action
    // that did not happen, here "gelöscht" in place of "gespeichert".
    const Done gone = log.RemoveFishingDay(rhein, Logbook::IfNoChange::Refuse);
    ASSERT_FALSE(gone);
    EXPECT_EQ(gone.Problem().kind, Kind::Stale);
    EXPECT_EQ(gone.Problem().message,
              "Dieser Angeltag wurde inzwischen in einem anderen Fenster eingetragen, geändert oder "
              "gelöscht. Der Angeltag wurde nicht gelöscht.");
    EXPECT_EQ(log.FishingDays(2026).Value(), std::vector<FishingDay>{});

    // A catch of that day and water is no entry of the day, and counts it all the same.
    ASSERT_TRUE(log.Add(Entry(2026y / 5 / 1, "Aal", "70", "900", "Rhein")));
    // With Refuse, removing looks at entered days alone, so the catch does not make this succeed.
    // For the same reason entering the day on the next line is a change and is accepted.
    EXPECT_FALSE(log.RemoveFishingDay(rhein, Logbook::IfNoChange::Refuse));
    ASSERT_TRUE(log.AddFishingDay(rhein, Logbook::IfNoChange::Refuse));
    ASSERT_TRUE(log.RemoveFishingDay(rhein, Logbook::IfNoChange::Refuse));
    // The entered day is gone again, and the 1 is the date of the catch. Counting entries alone
    // would give 0.
    EXPECT_EQ(log.Return(2026, "Rhein").Value().waters.at(0).fishingDays, 1);
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
}

// Renaming a water takes its days along, one day where both names had it.
TEST_F(ReturnLog, ARenamedWaterTakesItsFishingDays) {
    Logbook log(LogFile());
    ASSERT_TRUE(log.Add(Entry(2026y / 5 / 1, "Aal", "70", "900", "Rhein alt")));
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 2, "Rhein alt"}));
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 3, "Rhein alt"}));
    // 3 May now stands under both names. Renaming would turn the two into equal entries, so they
    // must become one instead of making the rename fail.
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 3, "Rhein"}));
    ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 4, "Lech"}));
    ASSERT_TRUE(log.RenameWater("Rhein alt", "Rhein"));
    // 1 May is missing here because it has a catch but was never entered as a fishing day.
    EXPECT_EQ(log.FishingDays(2026).Value(),
              (std::vector<FishingDay>{
                  {2026y / 5 / 2, "Rhein"}, {2026y / 5 / 3, "Rhein"}, {2026y / 5 / 4, "Lech"}}));
    const CatchReturn sums = log.Return(2026, "Rhein").Value();
    // Ends the test before waters[0] is read from an empty list.
    ASSERT_EQ(sums.waters.size(), 1u);
    // 1 May comes from the catch, 2 and 3 May from the entries. A result of 4 would mean that 3
    // May was counted under both old names.
    EXPECT_EQ(sums.waters[0].fishingDays, 3);
}

TEST_F(ReturnLog, ADayThatCannotBeEnteredChangesNothing) {
    // A day to enter, the field that the problem must name and the exact message for it.
    struct Case {
        FishingDay day;
        CatchField field;
        const char* message;
    };
    // The sum is made in sys_days because a calendar date has no addition of days; converting back
    // carries over the end of a month, so 31 January gives 1 February.
    const CatchDate tomorrow = std::chrono::sys_days(Today()) + std::chrono::days(1);
    // Blanks alone count as no water, as the second case shows. 30 February can be written down
    // because a chrono date holds impossible days until it is asked whether it is valid. The byte
    // FF occurs in no UTF-8 text.
    const Case cases[] = {
        {{2026y / 5 / 1, ""}, CatchField::Water, "Bitte das Gewässer angeben."},
        {{2026y / 5 / 1, " \t "}, CatchField::Water, "Bitte das Gewässer angeben."},
        {{tomorrow, "Rhein"}, CatchField::Date, "Das Datum liegt in der Zukunft."},
        {{2026y / 2 / 30, "Rhein"}, CatchField::Date, "Das Datum ist kein gültiger Tag."},
        {{2026y / 5 / 1, "See\xFF"},
         CatchField::Water,
         "Der Text enthält Zeichen, die Squamora nicht lesen kann."},
    };
    Logbook log(LogFile());
    for (const Case& c : cases) {
        const Outcome<FishingDay> entered = log.AddFishingDay(c.day);
        ASSERT_FALSE(entered) << c.message;
        EXPECT_EQ(entered.Problem().kind, Kind::BadEntry);
        EXPECT_EQ(entered.Problem().field, c.field) << c.message;
        EXPECT_EQ(entered.Problem().message, c.message);
    }
    // The entries are checked before anything is opened for writing, so five refused days leave
    // neither a log nor a file beside it.
    EXPECT_EQ(FolderEntries(FFolder.PathOf("daten")), std::vector<std::string>{}) << "no log was created";
}

TEST_F(ReturnLog, TheAnglersDetailsAreOneRowOfTheLog) {
    Logbook log(LogFile());
    // Without a log the details are empty ones and not a problem.
    EXPECT_EQ(log.Angler().Value(), AnglerDetails{});
    // Empty details of a log that does not exist yet: nothing to write.
    ASSERT_TRUE(log.SetAngler({}));
    EXPECT_EQ(FolderEntries(FFolder.PathOf("daten")), std::vector<std::string>{});

    const AnglerDetails details{"Erika Mustermann", "ASV Petri Heil e. V.", "FS-2026/0815"};
    ASSERT_TRUE(log.SetAngler(details));
    EXPECT_EQ(log.Angler().Value(), details);
    // Saving the same details again must not add a second row, which the count on the next line
    // shows.
    ASSERT_TRUE(log.SetAngler(details));
    EXPECT_EQ(RawSql(LogFile(), "SELECT count(*) FROM angler"), "1");
    AnglerDetails moved = details;
    moved.club = "Fischereiverein Lech";
    ASSERT_TRUE(log.SetAngler(moved));
    // Closed first, so that the second Logbook has to get the details from the file.
    log.Close();
    Logbook again(LogFile());
    EXPECT_EQ(again.Angler().Value(), moved);
    EXPECT_EQ(RawSql(LogFile(), "SELECT count(*) FROM angler"), "1");
}

// A log of a newer version is only read: unchanged details are no error
// when the window closes, changed ones are refused.
TEST_F(ReturnLog, ALogOnlyReadRefusesChangedDetailsAndDays) {
    const AnglerDetails details{"Erika Mustermann", "", ""};
    {
        Logbook log(LogFile());
        ASSERT_TRUE(log.SetAngler(details));
        ASSERT_TRUE(log.AddFishingDay({2026y / 5 / 1, "Rhein"}));
    }
    // One above the current version, whatever that is, so the log stays "newer" when the schema
    // moves on. The first Logbook has gone out of scope before the number changes.
    RawSql(LogFile(), "PRAGMA user_version = " + std::to_string(kCurrentSchemaVersion + 1));
    Logbook log(LogFile());
    EXPECT_EQ(log.Angler().Value(), details);
    // Equal details need no write, so they pass even though the log may only be read.
    EXPECT_TRUE(log.SetAngler(details));
    const Done changed = log.SetAngler({"Max Mustermann", "", ""});
    ASSERT_FALSE(changed);
    EXPECT_EQ(changed.Problem().kind, Kind::NewerVersion);
    EXPECT_EQ(log.AddFishingDay({2026y / 5 / 2, "Rhein"}).Problem().kind, Kind::NewerVersion);
    // This day is in the log, so removing it would be a real change. The listing below shows it
    // still there.
    EXPECT_EQ(log.RemoveFishingDay({2026y / 5 / 1, "Rhein"}).Problem().kind, Kind::NewerVersion);
    EXPECT_EQ(log.FishingDays(2026).Value(), (std::vector<FishingDay>{{2026y / 5 / 1, "Rhein"}}));
}

TEST_F(ReturnLog, TheYearsOfCatchesAndFishingDaysNewestFirst) {
    Logbook log(LogFile());
    EXPECT_EQ(log.ReturnYears().Value(), std::vector<int>{});
    ASSERT_TRUE(log.Add(Entry(2024y / 6 / 1, "Hecht", "80", "4000")));
    ASSERT_TRUE(log.Add(Entry(2026y / 6 / 1, "Hecht", "80", "4000")));
    ASSERT_TRUE(log.Add(Entry(2026y / 7 / 1, "Aal", "70", "900")));
    ASSERT_TRUE(log.AddFishingDay({2025y / 4 / 1, "Rhein"}));
    ASSERT_TRUE(log.AddFishingDay({2026y / 4 / 1, "Rhein"}));
    // 2025 comes from a fishing day alone, 2024 from a catch alone, and 2026 from two catches and
    // a day but is listed once.
    EXPECT_EQ(log.ReturnYears().Value(), (std::vector<int>{2026, 2025, 2024}));
}

TEST_F(ReturnLog, AReturnOfALogThatDoesNotExistIsANullReturn) {
    Logbook log(LogFile());
    const Outcome<CatchReturn> sums = log.Return(2026, std::nullopt);
    ASSERT_TRUE(sums) << sums.Problem().message;
    EXPECT_TRUE(sums.Value().IsNullReturn());
    // Even without a log the return carries the year that was asked for.
    EXPECT_EQ(sums.Value().year, 2026);
    EXPECT_TRUE(sums.Value().waters.empty());
    EXPECT_EQ(FolderEntries(FFolder.PathOf("daten")), std::vector<std::string>{});
}

// An older program still running on the log adds catches with the columns
// it knows; they come back as one fish, kept and weighed. Values the log
// would never write are refused by the table itself.
TEST_F(ReturnLog, TheNewColumnsDefaultsAndChecks) {
    {
        Logbook log(LogFile());
        // All three values differ from the column defaults, so the answer cannot be right merely
        // because a column was left out of the insert.
        CatchEntry mass = Entry(2026y / 6 / 1, "Rotauge", "18", "540");
        mass.count = 12;
        mass.released = true;
        mass.weightEstimated = true;
        const Outcome<Catch> added = log.Add(mass);
        ASSERT_TRUE(added) << added.Problem().message;
        EXPECT_EQ(added.Value().count, 12);
        EXPECT_TRUE(added.Value().released);
        EXPECT_TRUE(added.Value().weightEstimated);
    }
    // The insert names none of the three newer columns. Their defaults 1, 0 and 0 joined as text
    // give "100"; the Rotauge above would give "1211", which is why the query picks the Aal.
    EXPECT_EQ(RawSql(LogFile(),
                     "INSERT INTO catches (caught_on, species, length_cm, length_text, weight_g, "
                     "weight_text, water, note, revision) VALUES ('2026-06-02', 'Aal', 70, '70', "
                     "900, '900', '', '', 1); SELECT count || released || weight_estimated FROM "
                     "catches WHERE species = 'Aal'"),
              "100");
    // The values try both ends of the range, a fraction, numbers that are no yes or no, and NULL.
    // NULL matters separately, since SQLite lets a CHECK pass when its result is NULL. An answer
    // that begins with "error:" is a refusal.
    for (const char* bad : {"count = 0", "count = 1000", "count = 2.5", "released = 2",
                            "weight_estimated = -1", "count = NULL"})
        EXPECT_EQ(RawSql(LogFile(), std::string("UPDATE catches SET ") + bad).find("error:"), 0u) << bad;
    EXPECT_EQ(RawSql(LogFile(), "INSERT INTO fishing_days VALUES ('2026-06-02', '')").find("error:"), 0u);
    // An id other than that of the one row is refused, which keeps the table from growing to two
    // anglers.
    EXPECT_EQ(RawSql(LogFile(), "INSERT INTO angler (id) VALUES (2)").find("error:"), 0u);
    Logbook log(LogFile());
    const std::vector<Catch> listed = log.List().Value();
    ASSERT_EQ(listed.size(), 2u);
    // The Aal of 2 June stands before the Rotauge of 1 June, as the list begins with the newest
    // catch.
    EXPECT_EQ(listed[0].count, 1);
    EXPECT_FALSE(listed[0].released);
    EXPECT_FALSE(listed[0].weightEstimated);
}

}  // namespace
}  // namespace squamora
