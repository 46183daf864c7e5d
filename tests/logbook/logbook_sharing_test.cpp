// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Two programs on one log: a change of a catch applies only to the catch
// as it was shown, an edit writes only the field that changed, ids are never
// given twice, and each program finds out what the other changed. Both as
// two logs in one process and as two processes.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "child_process.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

constexpr std::string_view kStale =
    "Dieser Fang wurde inzwischen in einem anderen Fenster geändert oder gelöscht.";

class LogbookSharing : public ::testing::Test {
protected:
    void SetUp() override {
        Logbook log(LogFile());
        FSmall = Add(log, Entry(2026y / 5 / 1, "Hecht", "50", "900"));
        FLarge = Add(log, Entry(2026y / 5 / 2, "Hecht", "80", "4000", "Rhein"));
    }

    std::string LogFile() const { return FFolder.PathOf("fangbuch.sqlite"); }

    static Catch Add(Logbook& log, const CatchEntry& entry) {
        Outcome<Catch> added = log.Add(entry);
        EXPECT_TRUE(added) << added.Problem().message;
        return added ? added.Value() : Catch{};
    }

    static std::string Species(Logbook& log) {
        const Outcome<std::vector<Catch>> listed = log.List();
        std::string species;
        for (const Catch& logged : listed.Value())
            species += logged.species + std::to_string(logged.id) + " ";
        return species;
    }

    // What the other program does while this one shows its list: deletes
    // the large pike and saves a zander.
    static std::string DeleteAndSave(const std::string& logFile, const Catch& large) {
        Logbook other(logFile);
        if (!other.Remove(large))
            return "not removed";
        const Outcome<Catch> zander = other.Add(Entry(2026y / 5 / 3, "Zander", "60", "2000"));
        return zander ? std::to_string(zander.Value().id) : zander.Problem().message;
    }

    TempFolder FFolder;
    Catch FSmall;
    Catch FLarge;
};

void ExpectStale(const LogbookProblem& problem) {
    EXPECT_EQ(problem.kind, Kind::Stale);
    EXPECT_EQ(problem.message.find(kStale), 0u) << problem.message;
}

// The other program as a second log in this process, and as a process of its own.
TEST_F(LogbookSharing, AStaleDeleteOrEditWritesNothing) {
    for (const bool ownProcess : {false, true}) {
        std::filesystem::remove(LogFile());
        SetUp();
        Logbook shown(LogFile());
        ASSERT_EQ(Species(shown),
                  "Hecht" + std::to_string(FLarge.id) + " Hecht" + std::to_string(FSmall.id) + " ");
        std::optional<std::string> zanderId;
        if (ownProcess)
            zanderId = ChildProcess([&] { return DeleteAndSave(LogFile(), FLarge); }).Answer();
        else
            zanderId = DeleteAndSave(LogFile(), FLarge);
        ASSERT_TRUE(zanderId);
        EXPECT_NE(*zanderId, std::to_string(FLarge.id)) << "the id of a deleted catch is not given again";
        const std::string after = Species(shown);

        const Done removed = shown.Remove(FLarge);
        ASSERT_FALSE(removed);
        ExpectStale(removed.Problem());
        const Outcome<Catch> edited =
            shown.Update(FLarge, Entry(2026y / 5 / 2, "Hecht", "81", "4000", "Rhein"));
        ASSERT_FALSE(edited);
        ExpectStale(edited.Problem());
        EXPECT_EQ(Species(shown), after);
        EXPECT_EQ(after, "Zander" + *zanderId + " Hecht" + std::to_string(FSmall.id) + " ");
        EXPECT_FALSE(shown.Find(FLarge.id).Value());
    }
}

TEST_F(LogbookSharing, AnEditOfACatchChangedElsewhereIsRefusedAndTheCatchReadAsItIs) {
    for (const bool ownProcess : {false, true}) {
        std::filesystem::remove(LogFile());
        SetUp();
        Logbook shown(LogFile());
        const auto changeNote = [&] {
            Logbook other(LogFile());
            CatchEntry entry = EntryOf(FLarge, ',');
            entry.note = "nachgewogen";
            const Outcome<Catch> saved = other.Update(FLarge, entry);
            return saved ? saved.Value().note : saved.Problem().message;
        };
        EXPECT_EQ(ownProcess ? ChildProcess(changeNote).Answer() : changeNote(), "nachgewogen");
        CatchEntry edit = EntryOf(FLarge, ',');
        edit.species = "Zander";
        const Outcome<Catch> edited = shown.Update(FLarge, edit);
        ASSERT_FALSE(edited);
        ExpectStale(edited.Problem());
        const std::optional<Catch> now = shown.Find(FLarge.id).Value();
        ASSERT_TRUE(now);
        EXPECT_EQ(now->species, "Hecht");
        EXPECT_EQ(now->note, "nachgewogen");
        EXPECT_EQ(now->revision, FLarge.revision + 1);
        // Edited as it is now, the edit is taken.
        edit = EntryOf(*now, ',');
        edit.species = "Zander";
        const Outcome<Catch> again = shown.Update(*now, edit);
        ASSERT_TRUE(again) << again.Problem().message;
        EXPECT_EQ(again.Value().species, "Zander");
        EXPECT_EQ(again.Value().note, "nachgewogen");
    }
}

// What another program wrote past the revision stays in the fields the edit did not change.
TEST_F(LogbookSharing, AnEditWritesOnlyTheFieldThatChanged) {
    RawSql(LogFile(),
           "UPDATE catches SET water = 'Main', note = 'von Hand' WHERE id = " + std::to_string(FLarge.id));
    Logbook log(LogFile());
    CatchEntry edit = EntryOf(FLarge, ',');
    edit.weightText = "4100";
    const Outcome<Catch> saved = log.Update(FLarge, edit);
    ASSERT_TRUE(saved) << saved.Problem().message;
    EXPECT_EQ(saved.Value().weight, 4100);
    EXPECT_EQ(saved.Value().water, "Main");
    EXPECT_EQ(saved.Value().note, "von Hand");
    EXPECT_EQ(RawSql(LogFile(),
                     "SELECT weight_text || ' ' || water || ' ' || note || ' ' || revision FROM catches "
                     "WHERE id = " +
                         std::to_string(FLarge.id)),
              "4100 Main von Hand 2");
    // An edit that changes nothing writes nothing, not even the revision.
    const Outcome<Catch> unchanged = log.Update(saved.Value(), EntryOf(saved.Value(), ','));
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged.Value(), saved.Value());
    EXPECT_EQ(RawSql(LogFile(), "SELECT revision FROM catches WHERE id = " + std::to_string(FLarge.id)), "2");
}

TEST_F(LogbookSharing, EachLogNoticesWhatTheOtherChanged) {
    Logbook one(LogFile());
    Logbook other(LogFile());
    ASSERT_TRUE(one.List());
    ASSERT_TRUE(other.List());
    EXPECT_FALSE(one.ChangedElsewhere());
    Add(one, Entry(2026y / 6 / 1, "Barsch", "30", "350"));
    EXPECT_FALSE(one.ChangedElsewhere()) << "its own change is no news to it";
    EXPECT_TRUE(other.ChangedElsewhere());
    EXPECT_FALSE(other.ChangedElsewhere()) << "told once";
    ASSERT_TRUE(ChildProcess([&] {
                    Logbook third(LogFile());
                    return third.Remove(FSmall) ? "" : "not removed";
                }).Answer() == std::optional<std::string>(""));
    EXPECT_TRUE(one.ChangedElsewhere());
    EXPECT_TRUE(other.ChangedElsewhere());
}

}  // namespace
}  // namespace squamora
