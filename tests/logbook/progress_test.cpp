// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Long work of the log tells its progress, rising to the total, and stopped
// at any report it changes nothing: the log, its rows and the files beside
// it are as they were.

#include "progress.h"
#include "../engine/temp_folder.h"
#include "catch_csv.h"
#include "catch_workbook.h"
#include "logbook.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace squamora {
namespace {

using namespace squamora::testing;

// Enough catches for several reports of each kind of work, and for a log
// of several backup steps.
constexpr std::size_t kFileCatches = 12000;

// A CSV table of distinct catches, none of them in the log yet.
std::string CsvOfDistinctCatches(std::size_t count) {
    std::string csv = "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n";
    for (std::size_t i = 0; i < count; ++i)
        csv += std::to_string(10 + i % 18) + ".0" + std::to_string(1 + i % 9) + ".2025;Hecht;" +
               std::to_string(40 + i % 60) + ";" + std::to_string(500 + i % 3000) + ";;Alster;Fang " +
               std::to_string(i) + "\r\n";
    return csv;
}

// The calls that work made to its progress; stops it at the call given (from 1).
struct Recorder {
    std::size_t stopAt = 0;
    std::vector<std::pair<std::size_t, std::size_t>> calls = {};

    Progress Function() {
        return [this](std::size_t done, std::size_t total) {
            calls.emplace_back(done, total);
            return calls.size() != stopAt;
        };
    }
};

void ExpectRisingToTotal(const Recorder& recorder) {
    ASSERT_GE(recorder.calls.size(), 2u);
    const std::size_t total = recorder.calls.back().second;
    EXPECT_GT(total, 0u);
    for (std::size_t i = 0; i < recorder.calls.size(); ++i) {
        EXPECT_EQ(recorder.calls[i].second, total) << "call " << i;
        EXPECT_LE(recorder.calls[i].first, total) << "call " << i;
        if (i > 0) {
            EXPECT_GE(recorder.calls[i].first, recorder.calls[i - 1].first) << "call " << i;
        }
    }
    EXPECT_EQ(recorder.calls.back().first, total);
}

class ProgressTest : public ::testing::Test {
public:
    void SetUp() override {
        Logbook log(LogFile());
        for (const char* length : {"50", "60", "70"})
            ASSERT_TRUE(log.Add(Entry('.', 2026y / 6 / 1, "Zander", length, "1500", "Elbe", "Gummifisch")));
        CsvFile = FFolder.Write("fang.csv", CsvOfDistinctCatches(kFileCatches));
    }

    std::string LogFile() const { return (FFolder.Path() / "fangbuch.sqlite").string(); }
    std::string Target(const char* name) const { return (FFolder.Path() / name).string(); }

    // The file's catches in the log, with notes long enough for a log of
    // several backup steps.
    void FillLog() {
        Logbook log(LogFile());
        ASSERT_TRUE(log.Import(log.PrepareImport(CsvFile, '.').Value()));
        log.Close();
        ASSERT_EQ(RawSql(LogFile(), "UPDATE catches SET note = note || hex(zeroblob(300)); SELECT 'ok'"),
                  "ok");
    }

    // The log as another program sees it: its file's bytes and every row.
    std::pair<std::optional<std::string>, std::string> LogAsItIs() const {
        return {FileBytes(LogFile()),
                RawSql(LogFile(),
                       "SELECT group_concat(id || '|' || revision || '|' || caught_on || '|' || species "
                       "|| '|' || length || '|' || weight || '|' || water || '|' || note, ';') "
                       "FROM catches")};
    }

    // The file's catches, read once.
    const std::vector<Catch>& FileCatches() {
        if (FFileCatches.empty()) {
            Outcome<CsvReading> reading = ReadCatchCsv(*FileBytes(CsvFile), '.');
            for (CsvCatch& read : reading.Value().catches)
                FFileCatches.push_back(std::move(read.read));
        }
        return FFileCatches;
    }

    std::vector<Catch> Listed() {
        Logbook log(LogFile());
        return log.List().Value();
    }

    TempFolder FFolder;
    std::string CsvFile;
    std::vector<Catch> FFileCatches;
};

// Each kind of long work, on the fixture's log and file.
struct Work {
    const char* name;
    std::function<bool(ProgressTest&, const Progress&)> run;  // true where it succeeded
};

const std::vector<Work>& EveryWork() {
    static const std::vector<Work> works = {
        {"preview",
         [](ProgressTest& t, const Progress& progress) {
             Logbook log(t.LogFile());
             return bool(log.PrepareImport(t.CsvFile, '.', progress));
         }},
        {"import",
         [](ProgressTest& t, const Progress& progress) {
             Logbook log(t.LogFile());
             const Outcome<ImportPreview> preview = log.PrepareImport(t.CsvFile, '.');
             return preview && bool(log.Import(preview.Value(), progress));
         }},
        {"csv export",
         [](ProgressTest& t, const Progress& progress) {
             return bool(ExportCsv(t.FileCatches(), t.Target("export.csv"), ',', t.LogFile(), progress));
         }},
        {"workbook export",
         [](ProgressTest& t, const Progress& progress) {
             return bool(ExportWorkbook(t.FileCatches(), t.Target("export.xlsx"), progress));
         }},
        {"backup",
         [](ProgressTest& t, const Progress& progress) {
             Logbook log(t.LogFile());
             return bool(log.BackUp(t.Target("sicherung.sqlite"), progress));
         }},
    };
    return works;
}

TEST_F(ProgressTest, EveryLongWorkTellsItsProgressRisingToTheTotal) {
    FillLog();
    // The import finds the file's catches in the log now and, comparing,
    // still goes through them all.
    for (const Work& work : EveryWork()) {
        SCOPED_TRACE(work.name);
        Recorder recorder;
        EXPECT_TRUE(work.run(*this, recorder.Function()));
        ExpectRisingToTotal(recorder);
        EXPECT_GE(recorder.calls.size(), 3u) << "reports along the way, not only at start and end";
    }
}

TEST_F(ProgressTest, AStoppedImportLeavesTheLogAsItWas) {
    Logbook log(LogFile());
    const Outcome<ImportPreview> preview = log.PrepareImport(CsvFile, '.');
    ASSERT_TRUE(preview) << preview.Problem().message;
    log.Close();
    const auto before = LogAsItIs();
    const std::size_t rowsBefore = Listed().size();

    // How many reports a whole import makes, from a copy of the log.
    std::size_t reports = 0;
    {
        ASSERT_TRUE(Logbook(LogFile()).BackUp(Target("copy.sqlite")));
        Logbook copy(Target("copy.sqlite"));
        Recorder counting;
        ASSERT_TRUE(copy.Import(preview.Value(), counting.Function()));
        reports = counting.calls.size();
    }
    ASSERT_GT(reports, 3u);
    for (const std::size_t stopAt : {std::size_t(1), reports / 2, reports}) {
        SCOPED_TRACE(stopAt);
        Recorder recorder{stopAt};
        Logbook importing(LogFile());
        const Outcome<std::size_t> added = importing.Import(preview.Value(), recorder.Function());
        ASSERT_FALSE(added);
        EXPECT_EQ(added.Problem().kind, LogbookProblem::Kind::Cancelled);
        EXPECT_EQ(added.Problem().message, "Abgebrochen. Es wurde nichts importiert.");
        EXPECT_EQ(recorder.calls.size(), stopAt);
        importing.Close();
        EXPECT_EQ(LogAsItIs(), before);
        EXPECT_EQ(Listed().size(), rowsBefore);
        EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
    }
    // And the log still takes the import afterwards.
    Logbook again(LogFile());
    EXPECT_EQ(again.Import(preview.Value()).Value(), kFileCatches);
}

// A log without catches is filled with its date index set aside and made
// again at the end: stopped anywhere, the log is as it was, index included;
// done, the index is the one the log had, and holds every catch.
TEST_F(ProgressTest, AnImportIntoALogWithoutCatchesKeepsItsIndex) {
    ASSERT_EQ(RawSql(LogFile(), "DELETE FROM catches; SELECT 'ok'"), "ok");
    const std::string indexQuery = "SELECT sql FROM sqlite_schema WHERE name = 'catches_by_date'";
    const std::string index = RawSql(LogFile(), indexQuery);
    ASSERT_NE(index.find("caught_on"), std::string::npos);
    Logbook log(LogFile());
    const Outcome<ImportPreview> preview = log.PrepareImport(CsvFile, '.');
    ASSERT_TRUE(preview) << preview.Problem().message;
    log.Close();
    const auto before = LogAsItIs();
    for (const std::size_t stopAt : {std::size_t(1), std::size_t(3), std::size_t(0)}) {
        SCOPED_TRACE(stopAt);
        Recorder recorder{stopAt};
        const bool whole = stopAt == 0;
        {
            Logbook importing(LogFile());
            const Outcome<std::size_t> added = importing.Import(preview.Value(), recorder.Function());
            ASSERT_EQ(bool(added), whole);
        }
        if (!whole) {
            EXPECT_EQ(LogAsItIs(), before);
        }
        EXPECT_EQ(RawSql(LogFile(), indexQuery), index);
        EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
    }
    EXPECT_EQ(RawSql(LogFile(), "SELECT count(*) FROM catches INDEXED BY catches_by_date"),
              std::to_string(kFileCatches));
    EXPECT_EQ(Listed().size(), kFileCatches);
}

TEST_F(ProgressTest, AStoppedPreviewAnswersThatItWasStopped) {
    Logbook log(LogFile());
    Recorder recorder{2};
    const Outcome<ImportPreview> preview = log.PrepareImport(CsvFile, '.', recorder.Function());
    ASSERT_FALSE(preview);
    EXPECT_EQ(preview.Problem().kind, LogbookProblem::Kind::Cancelled);
    EXPECT_EQ(recorder.calls.size(), 2u);
}

// Export and backup stopped at their first, a middle and their last report:
// no file where there was none, an existing one as it was, nothing left beside it.
TEST_F(ProgressTest, AStoppedExportOrBackupLeavesTheTargetAsItWas) {
    FillLog();
    for (const Work& work : EveryWork()) {
        const std::string name = work.name;
        if (name == "preview" || name == "import")
            continue;
        SCOPED_TRACE(name);
        Recorder counting;
        ASSERT_TRUE(work.run(*this, counting.Function()));
        const std::size_t reports = counting.calls.size();
        for (const bool existing : {false, true}) {
            for (const std::size_t stopAt : {std::size_t(1), (reports + 1) / 2, reports}) {
                SCOPED_TRACE(::testing::Message() << "existing " << existing << ", stopped at " << stopAt);
                const std::string target = Target(name == "backup"       ? "sicherung.sqlite"
                                                  : name == "csv export" ? "export.csv"
                                                                         : "export.xlsx");
                std::filesystem::remove(target);
                if (existing)
                    FFolder.Write(std::filesystem::path(target).filename().string(), "das alte");
                const std::vector<std::string> folder = FolderEntries(FFolder.Path());
                Recorder recorder{stopAt};
                EXPECT_FALSE(work.run(*this, recorder.Function()));
                EXPECT_EQ(recorder.calls.size(), stopAt);
                EXPECT_EQ(FolderEntries(FFolder.Path()), folder);
                EXPECT_EQ(FileBytes(target),
                          existing ? std::optional<std::string>("das alte") : std::nullopt);
            }
        }
    }
}

// Work on another thread has a log of its own, which learns only from the
// window's log that the file is not to be written.
TEST_F(ProgressTest, CanWriteAnswersWhatAChangeWouldGet) {
    Logbook log(LogFile());
    EXPECT_TRUE(log.CanWrite());
    log.Close();
    ASSERT_EQ(RawSql(LogFile(), "PRAGMA user_version = 99; SELECT 'ok'"), "ok");
    Logbook newer(LogFile());
    const Done writable = newer.CanWrite();
    ASSERT_FALSE(writable);
    EXPECT_EQ(writable.Problem().kind, LogbookProblem::Kind::NewerVersion);
    EXPECT_EQ(newer.Import(newer.PrepareImport(CsvFile, '.').Value()).Problem().message,
              writable.Problem().message);
}

}  // namespace
}  // namespace squamora
