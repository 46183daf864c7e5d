// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Changes of several catches at once, as undo and redo make them: removing
// several, putting removed ones back under their old ids, a water renamed
// and named back by id, an import with the catches it added. Each is one
// transaction: all or nothing where another program changed one of the
// catches meanwhile, and the file stays sound.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>

#include <fstream>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

class LogbookSteps : public ::testing::Test {
protected:
    void SetUp() override {
        FPike = Add(Entry(2026y / 5 / 1, "Hecht", "50", "900", "Baggersee Sd", "am Schilf"));
        FZander = Add(Entry(2026y / 5 / 2, "Zander", "60", "2000", "Baggersee Sd"));
        FPerch = Add(Entry(2026y / 5 / 3, "Barsch", "25", "200", "Rhein"));
    }

    std::string LogFile() const { return FFolder.PathOf("fangbuch.sqlite"); }

    Catch Add(const CatchEntry& entry) {
        Outcome<Catch> added = FLog.Add(entry);
        EXPECT_TRUE(added) << added.Problem().message;
        return added ? added.Value() : Catch{};
    }

    std::vector<Catch> All() {
        Outcome<std::vector<Catch>> listed = FLog.List();
        EXPECT_TRUE(listed);
        return listed ? listed.Value() : std::vector<Catch>{};
    }

    // Every catch's fields but its revision, which each change counts on.
    static std::vector<Catch> Unrevised(std::vector<Catch> catches) {
        for (Catch& one : catches)
            one.revision = 0;
        return catches;
    }

    void ExpectSound() { EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok"); }

    TempFolder FFolder;
    Logbook FLog{LogFile()};
    Catch FPike;
    Catch FZander;
    Catch FPerch;
};

TEST_F(LogbookSteps, RemovedCatchesComeBackWithAllTheirFieldsAndTheirIds) {
    const std::vector<Catch> before = All();
    ASSERT_TRUE(FLog.RemoveMany({FPike, FPerch}));
    EXPECT_EQ(All(), std::vector<Catch>{FZander});
    ExpectSound();

    const Outcome<std::vector<Catch>> restored = FLog.Restore({FPike, FPerch});
    ASSERT_TRUE(restored) << restored.Problem().message;
    ASSERT_EQ(restored.Value().size(), 2u);
    EXPECT_EQ(restored.Value()[0].id, FPike.id);
    EXPECT_EQ(restored.Value()[1].id, FPerch.id);
    EXPECT_EQ(Unrevised(All()), Unrevised(before));
    ExpectSound();

    // Removed again (redo) as they came back.
    ASSERT_TRUE(FLog.RemoveMany(restored.Value()));
    EXPECT_EQ(All(), std::vector<Catch>{FZander});
    // A new catch never takes a removed one's id.
    const Catch bream = Add(Entry(2026y / 5 / 4, "Brachse", "40", "800"));
    EXPECT_GT(bream.id, FPerch.id);
    ExpectSound();
}

TEST_F(LogbookSteps, ARestoredCatchWhoseIdIsTakenGetsANewOneAndReplacesNothing) {
    ASSERT_TRUE(FLog.Remove(FPike));
    // Another window put it back first.
    Logbook other(LogFile());
    ASSERT_TRUE(other.Restore({FPike}));
    const Outcome<std::vector<Catch>> again = FLog.Restore({FPike});
    ASSERT_TRUE(again) << again.Problem().message;
    EXPECT_NE(again.Value()[0].id, FPike.id);
    EXPECT_EQ(again.Value()[0].revision, 1);
    const std::optional<Catch> first = FLog.Find(FPike.id).Value();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->note, "am Schilf");
    EXPECT_EQ(All().size(), 4u);
    ExpectSound();
}

TEST_F(LogbookSteps, SeveralRemovedOrNoneWhereOneChangedElsewhere) {
    Logbook other(LogFile());
    ASSERT_TRUE(other.Update(FPerch, Entry(2026y / 5 / 3, "Barsch", "26", "200", "Rhein")));
    const std::vector<Catch> before = All();
    const Done removed = FLog.RemoveMany({FPike, FPerch});
    ASSERT_FALSE(removed);
    EXPECT_EQ(removed.Problem().kind, Kind::Stale);
    EXPECT_EQ(All(), before);
    ExpectSound();
}

TEST_F(LogbookSteps, AWaterRenamedForAllItsCatchesAndNamedBackById) {
    const Outcome<std::vector<Catch>> renamed = FLog.RenameWater("Baggersee Sd", "Baggersee Süd");
    ASSERT_TRUE(renamed) << renamed.Problem().message;
    ASSERT_EQ(renamed.Value().size(), 2u);
    for (const Catch& one : renamed.Value())
        EXPECT_EQ(one.water, "Baggersee Süd");
    EXPECT_EQ(FLog.Waters().Value(), (std::vector<std::string>{"Baggersee Süd", "Rhein"}));

    // A catch saved at the new name meanwhile keeps it when the rename is undone.
    const Catch later = Add(Entry(2026y / 5 / 5, "Hecht", "70", "2500", "Baggersee Süd"));
    const Outcome<std::vector<Catch>> back = FLog.SetWater(renamed.Value(), "Baggersee Sd");
    ASSERT_TRUE(back) << back.Problem().message;
    EXPECT_EQ(FLog.Find(FPike.id).Value()->water, "Baggersee Sd");
    EXPECT_EQ(FLog.Find(FZander.id).Value()->water, "Baggersee Sd");
    EXPECT_EQ(FLog.Find(later.id).Value()->water, "Baggersee Süd");
    ExpectSound();

    // Nothing where one of them changed elsewhere.
    Logbook other(LogFile());
    ASSERT_TRUE(other.Update(back.Value()[1], Entry(2026y / 5 / 2, "Zander", "61", "2000", "Baggersee Sd")));
    const Outcome<std::vector<Catch>> refused = FLog.SetWater(back.Value(), "Baggersee Süd");
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Problem().kind, Kind::Stale);
    EXPECT_EQ(FLog.Find(FPike.id).Value()->water, "Baggersee Sd");
    // A water that no catch has renames nothing.
    EXPECT_TRUE(FLog.RenameWater("Elbe", "Weser").Value().empty());
    ExpectSound();
}

TEST_F(LogbookSteps, AnImportGivesTheCatchesItAdded) {
    const std::string csv = FFolder.PathOf("fremd.csv");
    std::ofstream(csv) << "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\n"
                          "06.05.2026;Aal;70;900;;Rhein;\n"
                          "07.05.2026;Rotauge;20;100;;;\n";
    const Outcome<ImportPreview> preview = FLog.PrepareImport(csv, ',');
    ASSERT_TRUE(preview) << preview.Problem().message;
    const std::vector<Catch> before = All();
    const Outcome<std::vector<Catch>> added = FLog.ImportCatches(preview.Value());
    ASSERT_TRUE(added) << added.Problem().message;
    ASSERT_EQ(added.Value().size(), 2u);
    EXPECT_EQ(added.Value()[0].species, "Aal");
    EXPECT_EQ(FLog.Find(added.Value()[1].id).Value(), added.Value()[1]);
    // Undone as one step.
    ASSERT_TRUE(FLog.RemoveMany(added.Value()));
    EXPECT_EQ(All(), before);
    ExpectSound();
}

}  // namespace
}  // namespace squamora
