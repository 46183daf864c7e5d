// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Where an export or a backup is written: through a link into the file it
// names, into regular files only, keeping a replaced file's permissions and
// giving a new one none for others, never into the log or its companions,
// and leaving nothing behind that the next one does not clear away.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "child_process.h"
#include "logbook_fixture.h"
#include "replacement_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

// Uses lstat, so a link is described itself and not the file it names. The value holds type and
// permission bits together: callers mask with 07777 for the permissions or ask S_ISFIFO for the
// type. Where the file can't be looked at the answer is 0, which matches none of the modes the
// tests expect.
mode_t ModeOf(const std::string& file) {
    struct stat status {};
    return ::lstat(file.c_str(), &status) == 0 ? status.st_mode : 0;
}

// A log of two catches, and the two ways of writing it to a file.
class WrittenFiles : public ::testing::Test {
protected:
    // The catches are read back through List, so FCatches holds them as the log gives them out.
    // The export writes this list and its check compares against it, while the backup's check
    // counts on exactly two entries.
    void SetUp() override {
        ASSERT_TRUE(FLog.Add(Entry(2026y / 6 / 1, "Hecht", "80", "4000", "Rhein")));
        ASSERT_TRUE(FLog.Add(Entry(2026y / 6 / 2, "Aal", "70", "900", "Elbe")));
        FCatches = FLog.List().Value();
    }

    // One way of writing, paired with its own check, so that each test puts both through the same
    // cases. The functions hold the fixture's this and must not outlive it.
    struct Writer {
        std::string what;
        std::function<Done(const std::string& target)> write;
        // Whether the bytes of the file are what this writer writes.
        std::function<bool(const std::string& file)> wrote;
    };
    std::vector<Writer> Writers() {
        // Compared byte for byte; the decimal sign '.' has to be the one the export below is
        // given.
        const auto isCsv = [this](const std::string& file) {
            return FileBytes(file) == CatchesToCsv(FCatches, '.');
        };
        // A backup is not compared by its bytes: it must open as a log and list the two catches of
        // SetUp. Leftover text such as "alter Inhalt" would not pass.
        const auto isLog = [](const std::string& file) {
            Logbook copy(file);
            const Outcome<std::vector<Catch>> listed = copy.List();
            return listed && listed.Value().size() == 2;
        };
        return {
            {"export", [this](const std::string& t) { return ExportCsv(FCatches, t, '.', FLog.FileName()); },
             isCsv},
            {"backup", [this](const std::string& t) { return FLog.BackUp(t); }, isLog},
        };
    }

    // The order matters: FLog takes its path from FFolder, so the folder is made first, and the
    // log is destroyed before it.
    TempFolder FFolder;
    Logbook FLog{FFolder.PathOf("daten/fangbuch.sqlite")};
    std::vector<Catch> FCatches;
};

TEST_F(WrittenFiles, ALinkStaysAndTheFileItNamesIsWritten) {
    for (const Writer& writer : Writers()) {
        const std::string named = FFolder.PathOf("synchron/" + writer.what + ".alt");
        const std::string link = FFolder.PathOf(writer.what + ".verweis");
        std::filesystem::create_directories(FFolder.PathOf("synchron"));
        FFolder.Write("synchron/" + writer.what + ".alt", "alter Inhalt");
        // The link's text is relative and counts from the folder the link lies in, not from the
        // working directory. A writer that resolves it otherwise misses the file in "synchron".
        std::filesystem::create_symlink("synchron/" + writer.what + ".alt", link);
        const Done written = writer.write(link);
        ASSERT_TRUE(written) << written.Problem().message;
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << writer.what;
        EXPECT_TRUE(writer.wrote(named)) << writer.what;
    }
    // The whole listing is compared, so a working file left beside the named file would show as
    // well.
    EXPECT_EQ(FolderEntries(FFolder.PathOf("synchron")),
              (std::vector<std::string>{"backup.alt", "export.alt"}));
}

TEST_F(WrittenFiles, PermissionsOfAReplacedFileStayAndANewFileIsPrivate) {
    // With mask 0 the system takes no permission bits away, so the 0600 of a new file can only
    // come from the writer. The mask belongs to the whole process and is put back at the end.
    const mode_t before = ::umask(0);
    for (const Writer& writer : Writers()) {
        const std::string kept = FFolder.Write(writer.what + ".geteilt", "alt");
        // 0640 differs from the 0600 of a new file, so keeping the old mode can be told from
        // setting the usual one.
        ASSERT_EQ(::chmod(kept.c_str(), 0640), 0);
        ASSERT_TRUE(writer.write(kept)) << writer.what;
        EXPECT_EQ(ModeOf(kept) & 07777, 0640u) << writer.what;
        const std::string secret = FFolder.Write(writer.what + ".geheim", "alt");
        ASSERT_EQ(::chmod(secret.c_str(), 0600), 0);
        ASSERT_TRUE(writer.write(secret)) << writer.what;
        EXPECT_EQ(ModeOf(secret) & 07777, 0600u) << writer.what;
        const std::string fresh = FFolder.PathOf(writer.what + ".neu");
        ASSERT_TRUE(writer.write(fresh)) << writer.what;
        EXPECT_EQ(ModeOf(fresh) & 07777, 0600u) << writer.what << " under the file mode mask 0";
        EXPECT_TRUE(writer.wrote(fresh)) << writer.what;
    }
    ::umask(before);
}

TEST_F(WrittenFiles, OnlyARegularFileIsReplaced) {
    for (const Writer& writer : Writers()) {
        // Opening a pipe for writing normally waits until someone reads, so the writer has to look
        // at the file's type before it opens the target.
        const std::string pipe = FFolder.PathOf(writer.what + ".fifo");
        ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
        const std::string folder = FFolder.PathOf(writer.what + ".ordner");
        std::filesystem::create_directories(folder);
        for (const std::string& target : {pipe, folder}) {
            const Done refused = writer.write(target);
            ASSERT_FALSE(refused) << writer.what << " " << target;
            EXPECT_EQ(refused.Problem().kind, Kind::BadFile) << refused.Problem().message;
            EXPECT_NE(refused.Problem().message.find("'" + target + "' ist keine gewöhnliche Datei"),
                      std::string::npos)
                << refused.Problem().message;
        }
        // A refusal alone is not enough: renaming a finished file over the pipe would have turned
        // it into a regular one.
        EXPECT_TRUE(S_ISFIFO(ModeOf(pipe))) << writer.what;
        EXPECT_TRUE(std::filesystem::is_empty(folder)) << writer.what;
    }
}

// Also by another name for the same file: the same device and inode.
TEST_F(WrittenFiles, TheLogAndItsCompanionsAreRefused) {
    Logbook reading(FLog.FileName());
    ASSERT_TRUE(reading.List());  // keeps the write-ahead log and shared memory there
    const std::string log = FLog.FileName();
    const std::string link = FFolder.PathOf("verweis.csv");
    std::filesystem::create_symlink(log, link);
    const std::string hardLink = FFolder.PathOf("zweiter-name.csv");
    // A hard link has no target to follow, and its path shares nothing with the log's name. Only
    // device and inode give it away.
    std::filesystem::create_hard_link(log, hardLink);
    const std::optional<std::string> before = FileBytes(log);
    for (const Writer& writer : Writers()) {
        // The companions are refused by name: nothing here creates the "-journal" file, yet
        // writing to it must fail like the others.
        for (const std::string& target :
             {log, link, hardLink, log + "-wal", log + "-shm", log + "-journal"}) {
            const Done refused = writer.write(target);
            ASSERT_FALSE(refused) << writer.what << " " << target;
            EXPECT_EQ(refused.Problem().kind, Kind::SameFile) << refused.Problem().message;
        }
    }
    EXPECT_EQ(FileBytes(log), before);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // Reads through the connection open since SetUp, so damage to the companions could show here
    // though the main file's bytes are equal.
    EXPECT_EQ(FLog.List().Value().size(), 2u);
}

// A program killed while writing leaves its new file; the next one takes it
// over and removes it, while one still being written is left alone.
TEST_F(WrittenFiles, WhatAKilledWriterLeftIsClearedByTheNext) {
    for (const Writer& writer : Writers()) {
        // Each writer gets a folder of its own, so the listings below show only what belongs to
        // this target.
        const std::string target = FFolder.PathOf(writer.what + "/ziel");
        std::filesystem::create_directories(FFolder.PathOf(writer.what));
        ChildProcess killed([&] {
            ReplacementFile file(target);
            file.Write("halb");
            // A second file beside the new one, named as SQLite names a rollback journal. The next
            // writer has to clear both, since only "ziel" may remain.
            std::ofstream(file.Path() + "-journal") << "halb";
            ::_exit(0);  // as if killed: no destructor runs
            // Not reached; it gives the function its return type.
            return std::string();
        });
        killed.Answer();
        ASSERT_GT(FolderEntries(FFolder.PathOf(writer.what)).size(), 0u)
            << "the killed writer left its files";
        ASSERT_TRUE(writer.write(target)) << writer.what;
        EXPECT_EQ(FolderEntries(FFolder.PathOf(writer.what)), std::vector<std::string>{"ziel"});
        EXPECT_TRUE(writer.wrote(target)) << writer.what;

        // Stays alive to the end of this round and so stands for a writer still at work on the
        // same target.
        const ReplacementFile busy(target);
        const Done refused = writer.write(target);
        ASSERT_FALSE(refused) << writer.what;
        EXPECT_EQ(refused.Problem().kind, Kind::Busy) << refused.Problem().message;
        // The target still holds the earlier, complete result, because unfinished content lies in
        // a file of its own.
        EXPECT_TRUE(writer.wrote(target)) << writer.what << ": the file is as before";
    }
}

TEST_F(WrittenFiles, NamesThatCannotWorkGetTheirOwnMessage) {
    for (const Writer& writer : Writers()) {
        // Room for the name, not for the new file's longer name beside it.
        const std::string longName = FFolder.PathOf(std::string(250, 'l'));
        const Done tooLong = writer.write(longName);
        ASSERT_FALSE(tooLong) << writer.what;
        EXPECT_NE(tooLong.Problem().message.find("zu lang"), std::string::npos) << tooLong.Problem().message;
        // The name's length must be told as the cause, not hidden behind the general input/output
        // error.
        EXPECT_EQ(tooLong.Problem().message.find("Ein-/Ausgabefehler"), std::string::npos);

        const std::string dangling = FFolder.PathOf(writer.what + ".tot");
        // Neither "fehlt" nor "fehlt/ganz" exists, so the file can't simply be created at the
        // place the link names.
        std::filesystem::create_symlink(FFolder.PathOf("fehlt/ganz/liste"), dangling);
        const Done broken = writer.write(dangling);
        ASSERT_FALSE(broken) << writer.what;
        EXPECT_NE(broken.Problem().message.find("Verweis"), std::string::npos) << broken.Problem().message;
        // The message has to quote the folder that is missing, '.../fehlt/ganz', which the user
        // can't see from the link's own path.
        std::string missingFolder = FFolder.PathOf("fehlt/ganz");
        missingFolder.insert(missingFolder.begin(), '\'');
        missingFolder.push_back('\'');
        EXPECT_NE(broken.Problem().message.find(missingFolder), std::string::npos)
            << broken.Problem().message;
        EXPECT_TRUE(std::filesystem::is_symlink(dangling));
    }
}

}  // namespace
}  // namespace squamora
