// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Writing workbooks, as far as the file goes: libxlsxwriter is mapped only
// by the first workbook; a workbook replaces its file whole; one that cannot
// be written gives a German message naming the file and leaves what was
// there. What the workbook holds is read back by check_workbook.py.

#include "catch_workbook.h"

#include "../engine/temp_folder.h"
#include "../windows/loaded_libraries.h"
#include "logbook_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace squamora {
namespace {

using namespace testing;

std::vector<Catch> OneCatch() {
    Catch logged;
    logged.id = 1;
    logged.date = 2026y / 5 / 3;
    logged.species = "Hecht";
    logged.length = 98;
    logged.weight = 5200;
    return {logged};
}

TEST(CatchWorkbook, LoadsItsLibraryAtTheFirstWorkbookAndReplacesTheFile) {
    TempFolder folder;
    const std::string file = folder.PathOf("fänge.xlsx");
    {
        std::ofstream old(file);
        old << "old";
    }
    EXPECT_FALSE(IsMapped("libxlsxwriter.so"));
    const Done done = ExportWorkbook(OneCatch(), file);
    ASSERT_TRUE(done) << done.Problem().message;
    EXPECT_TRUE(IsMapped("libxlsxwriter.so"));
    // A zip file, and nothing else left in the folder.
    EXPECT_EQ(FileBytes(file).value_or("").substr(0, 2), "PK");
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"fänge.xlsx"});
}

TEST(CatchWorkbook, OneThatCannotBeWrittenLeavesWhatWasThere) {
    TempFolder folder;
    const std::string missing = folder.PathOf("fehlt/fänge.xlsx");
    const Done inMissingFolder = ExportWorkbook(OneCatch(), missing);
    ASSERT_FALSE(inMissingFolder);
    EXPECT_EQ(inMissingFolder.Problem().kind, LogbookProblem::Kind::NotWritable);
    EXPECT_NE(inMissingFolder.Problem().message.find("fehlt"), std::string::npos);
    EXPECT_NE(inMissingFolder.Problem().message.find("Die Arbeitsmappe wurde nicht geschrieben."),
              std::string::npos);

    const std::string aFolder = folder.PathOf("ordner.xlsx");
    std::filesystem::create_directory(aFolder);
    const CatchReturn sums = MakeCatchReturn(2026, std::nullopt, OneCatch(), {});
    const Done overFolder = ExportReturnWorkbook(sums, {}, aFolder);
    ASSERT_FALSE(overFolder);
    EXPECT_NE(overFolder.Problem().message.find("ordner.xlsx"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(aFolder));
    EXPECT_EQ(FolderEntries(folder.Path()), std::vector<std::string>{"ordner.xlsx"});
}

}  // namespace
}  // namespace squamora
