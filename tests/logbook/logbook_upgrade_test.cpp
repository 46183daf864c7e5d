// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// A log of an earlier version brought up to date: every catch through it
// unchanged, a copy of the old log beside it, never over an earlier copy,
// once only when two programs open it at the same moment, and no upgrade
// at all, the log only read, where the copy cannot be written.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "child_process.h"
#include "logbook_fixture.h"
#include "old_log.h"
#include "raw_database.h"
#include "schema.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

class LogbookUpgrade : public ::testing::Test {
protected:
    void SetUp() override {
        constexpr char comma = ',';
        const CatchEntry entries[] = {
            Entry(comma, 2026y / 12 / 16, "Lachs", "50", "1600"),
            Entry(comma, 2026y / 12 / 16, " Äsche ", " 35,50 ", "400,25", "Mühlbach",
                  "Nymphe „Goldkopf“, 2 m tief"),
            Entry(comma, 1y / 1 / 1, "Wels", "2,5E2", "1E5", "See\nam Wald",
                  "zwei\r\nZeilen; \"zitiert\"\t🎣"),
            Entry(comma, Today(), "=Hecht", "+98", "5200", "'=Rhein", "  "),  // the latest day taken
        };
        // Ids with gaps, as deleting left them; the largest one deleted too.
        const CatchId ids[] = {1, 2, 5, 7};
        for (std::size_t i = 0; i < std::size(entries); ++i) {
            Catch logged = CheckEntry(entries[i]).Value();
            logged.id = ids[i];
            FOld.push_back(logged);
        }
        std::filesystem::create_directories(FFolder.PathOf("daten"));
        WriteOldLog(LogFile(), 1, kVersion1Columns, FOld);
        RawSql(LogFile(),
               "INSERT INTO catches (id, caught_on, species, length_cm, length_text, weight_g, "
               "weight_text) VALUES (9, '2026-01-01', 'Aal', 1, '1', 1, '1'); "
               "DELETE FROM catches WHERE id = 9");
        FOldBytes = FileBytes(LogFile());
    }

    std::string LogFile() const { return FFolder.PathOf("daten/fangbuch.sqlite"); }
    std::string CopyFile(const std::string& name = "fangbuch-version-1.sqlite") const {
        return FFolder.PathOf("daten/" + name);
    }

    // The catches as the log lists them, by id.
    static std::vector<Catch> ById(Logbook& log) {
        Outcome<std::vector<Catch>> listed = log.List();
        EXPECT_TRUE(listed) << listed.Problem().message;
        if (!listed)
            return {};
        std::vector<Catch> catches = listed.Value();
        std::sort(catches.begin(), catches.end(), [](const Catch& a, const Catch& b) { return a.id < b.id; });
        return catches;
    }

    // The old catches with the revision an upgrade gives them.
    std::vector<Catch> Upgraded() const {
        std::vector<Catch> catches = FOld;
        for (Catch& logged : catches)
            logged.revision = 1;
        return catches;
    }

    TempFolder FFolder;
    std::vector<Catch> FOld;
    std::optional<std::string> FOldBytes;
};

TEST_F(LogbookUpgrade, EveryCatchComesThroughWithACopyOfTheOldLogBesideIt) {
    {
        Logbook log(LogFile());
        EXPECT_EQ(ById(log), Upgraded());
        EXPECT_TRUE(log.ReadOnlyNotice().empty()) << log.ReadOnlyNotice();
        // The largest id deleted, the next catch still gets a new one.
        ASSERT_TRUE(log.Remove(Upgraded().back()));
        const Outcome<Catch> added = log.Add(Entry(2026y / 5 / 1, "Barsch", "30", "350"));
        ASSERT_TRUE(added) << added.Problem().message;
        EXPECT_GT(added.Value().id, FOld.back().id);
    }
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA user_version"), std::to_string(kCurrentSchemaVersion));
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(RawSql(LogFile(), "SELECT count(*) FROM sqlite_schema WHERE name = 'catches_by_date'"), "1");
    // The copy is the old log, whole, in one file.
    EXPECT_EQ(FolderEntries(FFolder.PathOf("daten")),
              (std::vector<std::string>{"fangbuch-version-1.sqlite", "fangbuch.sqlite"}));
    EXPECT_EQ(RawSql(CopyFile(), "PRAGMA user_version"), "1");
    EXPECT_EQ(RawSql(CopyFile(), "PRAGMA journal_mode"), "delete");
    struct stat status {};
    ASSERT_EQ(::stat(CopyFile().c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << "as private as the log";
    EXPECT_EQ(RawSql(CopyFile(), "SELECT group_concat(id || species, ' ') FROM catches"),
              "1Lachs 2Äsche 5Wels 7=Hecht");
    // An older program that knows only version 1 reads the copy as it was.
    EXPECT_EQ(RawSql(CopyFile(), "SELECT sql FROM sqlite_schema WHERE name = 'catches'").find("revision"),
              std::string::npos);
}

TEST_F(LogbookUpgrade, AnEarlierCopyIsNeverOverwritten) {
    const std::string earlier = FFolder.Write("daten/fangbuch-version-1.sqlite", "eine frühere Kopie");
    FFolder.Write("daten/fangbuch-version-1-2.sqlite", "noch eine");
    {
        Logbook log(LogFile());
        EXPECT_EQ(ById(log), Upgraded());
    }
    EXPECT_EQ(FileBytes(earlier), "eine frühere Kopie");
    EXPECT_EQ(FileBytes(CopyFile("fangbuch-version-1-2.sqlite")), "noch eine");
    EXPECT_EQ(RawSql(CopyFile("fangbuch-version-1-3.sqlite"), "SELECT count(*) FROM catches"), "4");
}

// Both read the version before the lock; only the first to take it upgrades.
TEST_F(LogbookUpgrade, TwoProgramsOpeningTheOldLogAtOnce) {
    std::vector<std::unique_ptr<ChildProcess>> programs;
    for (int i = 0; i < 4; ++i)
        programs.push_back(std::make_unique<ChildProcess>([this] {
            Logbook log(LogFile());
            const Outcome<std::vector<Catch>> listed = log.List();
            return listed ? std::to_string(listed.Value().size()) + log.ReadOnlyNotice()
                          : listed.Problem().message;
        }));
    for (auto& program : programs)
        EXPECT_EQ(program->Answer(), "4");
    // SQLite's own "-wal" and "-shm" may outlive programs that end at the
    // same moment; what counts is that exactly one copy was written.
    std::vector<std::string> entries = FolderEntries(FFolder.PathOf("daten"));
    std::erase_if(entries,
                  [](const std::string& name) { return name.ends_with("-wal") || name.ends_with("-shm"); });
    EXPECT_EQ(entries, (std::vector<std::string>{"fangbuch-version-1.sqlite", "fangbuch.sqlite"}));
    EXPECT_EQ(RawSql(CopyFile(), "PRAGMA user_version"), "1");
    Logbook log(LogFile());
    EXPECT_EQ(ById(log), Upgraded());
}

// No room for the copy: the log is only read, as it is, and says why; no
// room for the new table after the copy: nothing changes, and the copy goes.
TEST_F(LogbookUpgrade, AFullDiskLeavesTheOldLogAsItWas) {
    const int pages = std::stoi(RawSql(LogFile(), "PRAGMA page_count"));
    for (const int limit : {1, pages}) {
        LimitPagesOfNewConnections(limit);
        {
            Logbook log(LogFile());
            const Outcome<std::vector<Catch>> listed = log.List();
            const Outcome<Catch> added = log.Add(Entry(2026y / 5 / 1, "Barsch", "30", "350"));
            sqlite3_reset_auto_extension();
            ASSERT_FALSE(added) << limit;
            if (limit == 1) {
                ASSERT_TRUE(listed) << listed.Problem().message;
                EXPECT_EQ(listed.Value().size(), FOld.size());
                EXPECT_NE(log.ReadOnlyNotice().find("nur gelesen"), std::string::npos)
                    << log.ReadOnlyNotice();
                EXPECT_NE(log.ReadOnlyNotice().find(CopyFile()), std::string::npos) << log.ReadOnlyNotice();
                EXPECT_EQ(added.Problem().message.find(log.ReadOnlyNotice()), 0u) << added.Problem().message;
            } else {
                EXPECT_EQ(added.Problem().kind, Kind::DiskFull) << added.Problem().message;
            }
        }
        EXPECT_EQ(FileBytes(LogFile()), FOldBytes) << limit;
        for (const std::string& name : FolderEntries(FFolder.PathOf("daten")))
            EXPECT_EQ(name.find("fangbuch-version"), std::string::npos) << name << " " << limit;
    }
    // With room again, the upgrade is made.
    Logbook log(LogFile());
    EXPECT_EQ(ById(log), Upgraded());
}

// A log built by each earlier schema step: every field of every catch
// through the upgrade, the new ones at their defaults (one fish, kept,
// weighed), the tables of the return there and empty, the copy named after
// the old version; a full disk after the copy leaves the file as it was.
TEST_F(LogbookUpgrade, FromEveryEarlierVersionEveryField) {
    for (const int version : {1, 2}) {
        SCOPED_TRACE(version);
        TempFolder folder;
        const std::string file = folder.PathOf("fangbuch.sqlite");
        std::vector<Catch> old = FOld;
        for (std::size_t i = 0; i < old.size(); ++i)
            old[i].revision = version == 1 ? 1 : static_cast<std::int64_t>(i) + 2;
        WriteOldLog(file, version, version == 1 ? kVersion1Columns : kVersion2Columns, old);
        const std::optional<std::string> oldBytes = FileBytes(file);

        const int pages = std::stoi(RawSql(file, "PRAGMA page_count"));
        LimitPagesOfNewConnections(pages);
        {
            Logbook full(file);
            const Outcome<FishingDay> refused = full.AddFishingDay({2026y / 5 / 1, "Rhein"});
            sqlite3_reset_auto_extension();
            ASSERT_FALSE(refused);
            EXPECT_EQ(refused.Problem().kind, Kind::DiskFull) << refused.Problem().message;
        }
        EXPECT_EQ(FileBytes(file), oldBytes);
        EXPECT_EQ(FolderEntries(folder.PathOf("")), std::vector<std::string>{"fangbuch.sqlite"});

        {
            Logbook log(file);
            EXPECT_EQ(ById(log), old);
            for (const Catch& logged : ById(log)) {
                EXPECT_EQ(logged.count, 1);
                EXPECT_FALSE(logged.released);
                EXPECT_FALSE(logged.weightEstimated);
            }
            EXPECT_EQ(log.FishingDays(2026).Value(), std::vector<FishingDay>{});
            EXPECT_EQ(log.Angler().Value(), AnglerDetails{});
            EXPECT_TRUE(log.AddFishingDay({2026y / 5 / 1, "Rhein"}));
            EXPECT_TRUE(log.ReadOnlyNotice().empty()) << log.ReadOnlyNotice();
        }
        EXPECT_EQ(RawSql(file, "PRAGMA user_version"), std::to_string(kCurrentSchemaVersion));
        EXPECT_EQ(RawSql(file, "PRAGMA integrity_check"), "ok");
        const std::string copy = folder.PathOf("fangbuch-version-" + std::to_string(version) + ".sqlite");
        EXPECT_EQ(RawSql(copy, "PRAGMA user_version"), std::to_string(version));
        EXPECT_EQ(RawSql(copy, "SELECT count(*) FROM catches"), std::to_string(old.size()));
    }
}

}  // namespace
}  // namespace squamora
