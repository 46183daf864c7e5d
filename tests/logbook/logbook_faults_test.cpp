// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The catch log when things go wrong: a log that is not there, a file that
// is no log or is damaged (left exactly as it is), a log of a newer
// version, folders that cannot be written, a full disk, an input/output
// error, and two programs saving at the same moment.

#include "logbook.h"

#include "schema.h"

#include "../engine/as_nobody.h"
#include "../engine/temp_folder.h"
#include "child_process.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <functional>
#include <random>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

// Brings a log, its folder or its surroundings into a bad state, calls Logbook on it, and checks
// the kind of problem, the German message and that the stored catches or bytes are as before. The
// usual order is to fill a healthy log, let that Logbook end, do the damage, and open the file
// anew. Conditions that would hit the test itself, such as missing rights or a file size limit,
// are met under another user or in a child process, which hands back one answer to compare.
class LogbookFaults : public ::testing::Test {
protected:
    // Neither of the two levels exists at first. A test that puts its own file there has to create
    // them, while Logbook makes them when it saves.
    std::string LogFolder() const { return FFolder.PathOf("daten/squamora"); }
    std::string LogFile() const { return FFolder.PathOf("daten/squamora/fangbuch.sqlite"); }

    // A log of count catches, each with a note of noteBytes bytes, saved at once.
    void FillLog(std::size_t count, std::size_t noteBytes = 10) { FillLog(LogFile(), count, noteBytes); }
    // The weight is 20 + i, so no two catches of one call are alike even where the length repeats:
    // i = 0 and i = 30 both have length 10, but weights 20 and 50. The import can therefore be
    // held to adding exactly count catches. A failed ASSERT ends this helper only; the calling
    // test runs on, marked as failed.
    void FillLog(const std::string& logFile, std::size_t count, std::size_t noteBytes = 10) {
        // Filled by hand, without a table file and PrepareImport, so that many catches go in with
        // one call.
        ImportPreview many;
        for (std::size_t i = 0; i < count; ++i) {
            Outcome<Catch> checked =
                CheckEntry(Entry(std::chrono::sys_days(2026y / 1 / 1) + std::chrono::days(i % 300), "Rotauge",
                                 std::to_string(10 + i % 30), std::to_string(20 + i), "Teich",
                                 std::string(noteBytes, 'a' + i % 26)));
            ASSERT_TRUE(checked);
            many.fileCatches.push_back(checked.Value());
        }
        // Ends with this function, so callers change or damage the file while this Logbook no
        // longer has it open.
        Logbook log(logFile);
        const Outcome<std::size_t> added = log.Import(many);
        ASSERT_TRUE(added) << added.Problem().message;
        ASSERT_EQ(added.Value(), count);
    }

    // Uses EXPECT, since ASSERT cannot stand in a function that returns a value. A list that fails
    // gives 0, but the failed EXPECT still marks a test that wanted 0.
    std::size_t CountOf(Logbook& log) {
        const Outcome<std::vector<Catch>> listed = log.List();
        EXPECT_TRUE(listed) << listed.Problem().message;
        return listed ? listed.Value().size() : 0;
    }

    TempFolder FFolder;
};

// The first catch of a log, as a window would have shown it.
Catch FirstCatch() {
    // Date, species, length 10 and weight 20 are those of the catch that FillLog makes for i = 0.
    // Id and revision are set by hand because no log was asked for it.
    Catch first = CheckEntry(Entry(2026y / 1 / 1, "Rotauge", "10", "20")).Value();
    first.id = 1;
    first.revision = 1;
    return first;
}

// Takes a whole problem, so a plain text such as ReadOnlyNotice is wrapped in one by its callers;
// the kind plays no part in the search.
bool Mentions(const LogbookProblem& problem, const std::string& text) {
    return problem.message.find(text) != std::string::npos;
}

TEST_F(LogbookFaults, LookingAtALogThatIsNotThereCreatesNothing) {
    // Lies beside "daten" and not in it, so it is the one entry the folder has before and after
    // the calls.
    const std::string table = FFolder.Write("fang.csv",
                                            "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
                                            "01.06.2026,Barsch,25,200,,,\r\n");
    Logbook log(LogFile());
    const Outcome<std::vector<Catch>> listed = log.List();
    // A log that is not there reads as an empty one and not as a problem.
    ASSERT_TRUE(listed);
    EXPECT_TRUE(listed.Value().empty());
    const Outcome<FilterChoices> choices = log.Choices();
    ASSERT_TRUE(choices);
    EXPECT_TRUE(choices.Value().species.empty() && choices.Value().years.empty());
    EXPECT_TRUE(log.Waters() && log.Waters().Value().empty());
    const Outcome<ImportPreview> preview = log.PrepareImport(table, '.');
    ASSERT_TRUE(preview);
    // The table has one row and there is no log that could hold it already, so it counts as one to
    // add.
    EXPECT_EQ(preview.Value().toAdd, 1u);
    // Backing up is the one call here that reports a problem, as there is nothing to copy. It must
    // not leave an empty backup behind, which the listing on the next line would show.
    EXPECT_EQ(log.BackUp(FFolder.PathOf("sicherung.sqlite")).Problem().kind, Kind::NothingToSave);
    EXPECT_EQ(FolderEntries(FFolder.Path()), std::vector<std::string>{"fang.csv"});
    EXPECT_TRUE(log.ReadOnlyNotice().empty());
}

TEST_F(LogbookFaults, AnEmptyFileIsALogNotBegunYet) {
    std::filesystem::create_directories(LogFolder());
    // SQLite takes a file of no bytes for an empty database, so this is neither damaged nor
    // another program's file.
    FFolder.Write("daten/squamora/fangbuch.sqlite", "");
    Logbook log(LogFile());
    EXPECT_EQ(CountOf(log), 0u);
    // Still no bytes after listing; the tables come with the first catch that is saved.
    EXPECT_EQ(std::filesystem::file_size(LogFile()), 0u) << "reading writes nothing";
    ASSERT_TRUE(log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900")));
    EXPECT_EQ(CountOf(log), 1u);
}

TEST_F(LogbookFaults, NoFolderKnown) {
    Logbook log("");
    // Here even reading is refused, while a known place without a log gives an empty list.
    EXPECT_EQ(log.List().Problem().kind, Kind::NoLocation);
    const Outcome<Catch> added = log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.Problem().kind, Kind::NoLocation);
    EXPECT_TRUE(Mentions(added.Problem(), "Der Fang wurde nicht gespeichert."));
}

// What stands where the log should lie, and what the log must answer.
struct StrangeFile {
    // Goes into the failure messages, to tell which case of the loop failed.
    std::string what;
    std::function<void(const std::string& logFile)> make;  // from a log where it damages one
    Kind kind;
    // When false, the test deletes the filled log first and make writes a new file; when true,
    // make gets the healthy log to damage.
    bool damagesALog = false;
};

// Nothing is written here: the test calls each make later with its path. Those that use the local
// write copy it with [=], because a reference would dangle once this function has returned.
std::vector<StrangeFile> StrangeFiles() {
    const auto write = [](const std::string& file, const std::string& bytes) {
        // The stream is a temporary and closes at the end of the statement, so the bytes are in
        // the file before it is looked at.
        std::ofstream(file, std::ios::binary) << bytes;
    };
    // Overwrites the page at which the table of catches begins.
    const auto damageTable = [](const std::string& file) {
        // SQLite counts pages from 1, so page 2 begins at byte 4096, which is (2 - 1) * 4096.
        const long page =
            std::stol(RawSql(file, "SELECT rootpage FROM sqlite_schema WHERE name = 'catches'"));
        // Opened for reading and writing, since opening for writing alone would empty the file.
        std::fstream damaged(file, std::ios::in | std::ios::out | std::ios::binary);
        damaged.seekp((page - 1) * 4096);
        // Fills the one page and leaves the header on page 1, so the file can still be known as a
        // log and counts as Damaged, not as NotALogbook.
        damaged << std::string(4096, '\x55');
    };
    // What decides the kind is whether the file can still be known as a log. Cut short, with a
    // broken table or without its version it is Damaged; with broken first bytes it is
    // NotALogbook, although it once was one.
    return {
        {"another program's database",
         [](const std::string& f) { RawSql(f, "CREATE TABLE catches (x); INSERT INTO catches VALUES (1)"); },
         Kind::NotALogbook},
        {"another program's database with a write-ahead log",
         [](const std::string& f) {
             // Opening a database in this mode in the usual way puts further files beside it, so
             // this case tries the rule that nothing may appear in the folder.
             RawSql(f, "PRAGMA journal_mode = wal; CREATE TABLE t (x); INSERT INTO t VALUES (1)");
         },
         Kind::NotALogbook},
        {"a database with another program's mark",
         [](const std::string& f) { RawSql(f, "PRAGMA application_id = 1234; CREATE TABLE catches (x)"); },
         Kind::NotALogbook},
        {"a text file", [=](const std::string& f) { write(f, "Einkaufsliste: Haken, Schnur, Mais\n"); },
         Kind::NotALogbook},
        {"a file shorter than a database header",
         [=](const std::string& f) { write(f, std::string("SQLite format 3\0", 16)); }, Kind::NotALogbook},
        {"random bytes",
         [=](const std::string& f) {
             // The fixed seed gives the same bytes on every run, so a failure can be repeated.
             std::mt19937 random(23);
             std::string bytes(8192, '\0');
             for (char& c : bytes)
                 c = static_cast<char>(random());
             write(f, bytes);
         },
         Kind::NotALogbook},
        {"a log with a damaged table", damageTable, Kind::Damaged, true},
        {"a log whose first bytes are damaged",
         [](const std::string& f) {
             std::fstream damaged(f, std::ios::in | std::ios::out | std::ios::binary);
             // Writes 15 bytes over the start of the file, of which only the last differs from
             // what stood there: a single changed digit is enough.
             damaged << "SQLite format 2";
         },
         Kind::NotALogbook, true},
        {"a log cut short", [](const std::string& f) { std::filesystem::resize_file(f, 2 * 4096); },
         Kind::Damaged, true},
        {"a log without its version", [](const std::string& f) { RawSql(f, "PRAGMA user_version = 0"); },
         Kind::Damaged, true},
    };
}

// The file stays exactly as it was, and nothing appears beside it.
TEST_F(LogbookFaults, AFileThatIsNoUsableLogStaysAsItIs) {
    // A place outside "daten", so a backup left by mistake would outlive the clearing at the start
    // of the next round.
    const std::string backup = FFolder.PathOf("sicherung.sqlite");
    for (const StrangeFile& strange : StrangeFiles()) {
        // Clears what the round before left, so the folder listing at the end speaks for this case
        // alone.
        std::filesystem::remove_all(FFolder.PathOf("daten"));
        // 300 notes of 200 bytes are 60,000 bytes, more than 14 pages of 4096, so cutting the file
        // to two pages surely loses some.
        FillLog(300, 200);  // the damage needs a log of a few pages to damage
        if (!strange.damagesALog)
            std::filesystem::remove(LogFile());
        strange.make(LogFile());
        // Read after the damage and before a Logbook sees the file; the bytes are compared again
        // once it is gone.
        const std::optional<std::string> before = FileBytes(LogFile());
        ASSERT_TRUE(before) << strange.what;
        {
            // The block ends the Logbook before the file and folder are compared, so anything it
            // did on closing would show too.
            Logbook log(LogFile());
            const Outcome<std::vector<Catch>> listed = log.List();
            ASSERT_FALSE(listed) << strange.what;
            EXPECT_EQ(listed.Problem().kind, strange.kind) << strange.what;
            EXPECT_TRUE(Mentions(listed.Problem(), "'" + LogFile() + "'")) << listed.Problem().message;
            EXPECT_TRUE(Mentions(listed.Problem(), "unverändert")) << listed.Problem().message;

            // Saving must give the same kind as listing: the file is judged before anything is
            // written to it.
            const Outcome<Catch> added = log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
            ASSERT_FALSE(added) << strange.what;
            EXPECT_EQ(added.Problem().kind, strange.kind) << strange.what;
            EXPECT_TRUE(Mentions(added.Problem(), "'" + LogFile() + "'")) << added.Problem().message;
            EXPECT_TRUE(Mentions(added.Problem(), "Der Fang wurde nicht gespeichert."))
                << added.Problem().message;

            ImportPreview one;
            one.fileCatches.push_back(CheckEntry(Entry(2026y / 1 / 1, "Aal", "70", "900")).Value());
            // The same Logbook has already failed twice and must go on refusing. For these calls
            // it is enough that they fail; the comparison of bytes shows that none of them wrote.
            EXPECT_FALSE(log.Import(one)) << strange.what;
            EXPECT_FALSE(log.Update(FirstCatch(), Entry(2026y / 1 / 1, "Aal", "70", "900"))) << strange.what;
            EXPECT_FALSE(log.Remove(FirstCatch())) << strange.what;
            EXPECT_FALSE(log.Choices()) << strange.what;
            EXPECT_FALSE(log.BackUp(backup)) << strange.what;
        }
        EXPECT_EQ(FileBytes(LogFile()), before) << strange.what;
        // A journal or any other helper file of SQLite would show up as a second entry.
        EXPECT_EQ(FolderEntries(LogFolder()), std::vector<std::string>{"fangbuch.sqlite"}) << strange.what;
        EXPECT_FALSE(std::filesystem::exists(backup)) << strange.what;
    }
}

TEST_F(LogbookFaults, AFolderWhereTheLogShouldBe) {
    // Creates a folder with the very name of the log file, not just the folders above it.
    std::filesystem::create_directories(LogFile());
    Logbook log(LogFile());
    EXPECT_EQ(log.List().Problem().kind, Kind::NotALogbook);
    EXPECT_EQ(log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900")).Problem().kind, Kind::NotALogbook);
    EXPECT_TRUE(std::filesystem::is_empty(LogFile()));
}

TEST_F(LogbookFaults, ALogOfANewerVersionIsOnlyRead) {
    FillLog(5);
    const std::string newer = std::to_string(kCurrentSchemaVersion + 1);
    RawSql(LogFile(), "PRAGMA user_version = " + newer);
    // Taken after the version was raised, as that alone changes the file.
    const std::optional<std::string> before = FileBytes(LogFile());
    {
        Logbook log(LogFile());
        EXPECT_EQ(CountOf(log), 5u);
        // The notice is tested as text; the kind is there to make a problem of it for Mentions.
        EXPECT_TRUE(Mentions({Kind::NewerVersion, log.ReadOnlyNotice()}, "neueren Version"));
        EXPECT_TRUE(Mentions({Kind::NewerVersion, log.ReadOnlyNotice()}, LogFile()));
        const Outcome<Catch> added = log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
        ASSERT_FALSE(added);
        EXPECT_EQ(added.Problem().kind, Kind::NewerVersion);
        EXPECT_TRUE(Mentions(added.Problem(), "Der Fang wurde nicht gespeichert."))
            << added.Problem().message;
        EXPECT_EQ(log.Update(FirstCatch(), Entry(2026y / 1 / 1, "Aal", "70", "900")).Problem().kind,
                  Kind::NewerVersion);
        EXPECT_EQ(log.Remove(FirstCatch()).Problem().kind, Kind::NewerVersion);
        ImportPreview one;
        one.fileCatches.push_back(CheckEntry(Entry(2026y / 1 / 1, "Aal", "70", "900")).Value());
        EXPECT_EQ(log.Import(one).Problem().kind, Kind::NewerVersion);
        // Reading goes on as usual: choices, a backup and the list all work on a log that refuses
        // changes.
        EXPECT_TRUE(log.Choices());
        EXPECT_TRUE(log.BackUp(FFolder.PathOf("sicherung.sqlite"))) << "a copy may be made";
        EXPECT_EQ(CountOf(log), 5u);
    }
    EXPECT_EQ(FileBytes(LogFile()), before);
    // The version is still the raised one, so opening did not set it back to the number this
    // program knows.
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA user_version"), newer);
}

TEST_F(LogbookFaults, AFolderThatCannotBeCreated) {
    // A file stands where the upper folder should be, so "daten/squamora" cannot be made, not even
    // by root.
    FFolder.Write("daten", "eine Datei, wo ein Ordner sein sollte");
    Logbook log(LogFile());
    // Listing sees just a log that is not there. The obstacle comes to light with the first
    // attempt to save.
    EXPECT_EQ(CountOf(log), 0u);
    const Outcome<Catch> added = log.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
    ASSERT_FALSE(added);
    EXPECT_EQ(added.Problem().kind, Kind::NotWritable);
    // The message names the folder, since that is what could not be created.
    EXPECT_TRUE(Mentions(added.Problem(), "'" + LogFolder() + "'")) << added.Problem().message;
    EXPECT_TRUE(Mentions(added.Problem(), "Der Fang wurde nicht gespeichert.")) << added.Problem().message;
}

// Root writes everywhere; the user "nobody" is refused as a user would be.
TEST_F(LogbookFaults, FoldersThatCannotBeWritten) {
    // Another user has to pass through the temporary folder to reach the paths below. Without that
    // right the refusal would come from here and not from the two folders under test.
    ASSERT_EQ(::chmod(FFolder.Path().c_str(), 0755), 0);
    std::filesystem::create_directories(FFolder.PathOf("leer"));
    std::filesystem::create_directories(FFolder.PathOf("ohne/squamora"));
    // Mode 0555 allows listing and entering but not creating anything inside.
    ASSERT_EQ(::chmod(FFolder.PathOf("leer").c_str(), 0555), 0);
    ASSERT_EQ(::chmod(FFolder.PathOf("ohne/squamora").c_str(), 0555), 0);
    // The outcome has three states: no value when the other user could not be taken on, false when
    // a condition failed, true when all held. Only one bool comes back, so the conditions are
    // joined.
    const std::optional<bool> refused = CheckAsNobody([&] {
        // The folder for the log cannot be made; then the log in its folder.
        Logbook noFolder(FFolder.PathOf("leer/squamora/fangbuch.sqlite"));
        const Outcome<Catch> first = noFolder.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
        // Its folder exists already, so the step that fails is creating the file and no longer the
        // folder. The kind is the same, and the message again names the folder.
        Logbook noFile(FFolder.PathOf("ohne/squamora/fangbuch.sqlite"));
        const Outcome<Catch> second = noFile.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
        // The order matters: a problem is asked for only after the outcome is known to have
        // failed. The two listings at the end show that reading still gives an answer.
        return !first && first.Problem().kind == Kind::NotWritable &&
               Mentions(first.Problem(), FFolder.PathOf("leer/squamora")) && !second &&
               second.Problem().kind == Kind::NotWritable &&
               Mentions(second.Problem(), FFolder.PathOf("ohne/squamora")) && noFolder.List() &&
               noFile.List();
    });
    if (!refused)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_TRUE(*refused);
    // Looks for leftovers of the failed attempts, such as a file begun and not finished.
    EXPECT_TRUE(std::filesystem::is_empty(FFolder.PathOf("leer")));
    EXPECT_TRUE(std::filesystem::is_empty(FFolder.PathOf("ohne/squamora")));
}

TEST_F(LogbookFaults, ALogThatCannotBeWritten) {
    ASSERT_EQ(::chmod(FFolder.Path().c_str(), 0755), 0);
    // Two logs with one obstacle each to look at: here the folder is closed, in the next one the
    // folder is open and the file is closed.
    const std::string inLockedFolder = FFolder.PathOf("gesperrt/fangbuch.sqlite");
    const std::string locked = FFolder.PathOf("offen/fangbuch.sqlite");
    // Both are filled before the modes are changed, because the import has to write.
    FillLog(inLockedFolder, 3);
    FillLog(locked, 3);
    // Lets other users read the file; otherwise the list would fail before the closed folder
    // mattered.
    ASSERT_EQ(::chmod(inLockedFolder.c_str(), 0644), 0);  // a log is made private; this one is not
    ASSERT_EQ(::chmod(FFolder.PathOf("gesperrt").c_str(), 0555), 0);
    // Open to everyone, so the file's own mode 0444 on the next line is the only thing that stops
    // the saving.
    ASSERT_EQ(::chmod(FFolder.PathOf("offen").c_str(), 0777), 0);
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const std::optional<bool> refused = CheckAsNobody([&] {
        // A log in a folder that cannot be written is only read, and says so.
        Logbook folderLocked(inLockedFolder);
        const Outcome<std::vector<Catch>> inFolder = folderLocked.List();
        const Outcome<Catch> notAdded = folderLocked.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
        // For a closed folder the notice must name the folder. For the closed file further down,
        // the problem must name the file itself.
        const bool folderReadOnly = inFolder && inFolder.Value().size() == 3 &&
                                    Mentions({Kind::NotWritable, folderLocked.ReadOnlyNotice()},
                                             "'" + FFolder.PathOf("gesperrt") + "'") &&
                                    !notAdded && notAdded.Problem().kind == Kind::NotWritable &&
                                    Mentions(notAdded.Problem(), "Der Fang wurde nicht gespeichert.");
        // A log that may only be read is read, and saving is refused.
        Logbook fileLocked(locked);
        const Outcome<std::vector<Catch>> read = fileLocked.List();
        const Outcome<Catch> added = fileLocked.Add(Entry(2026y / 1 / 1, "Aal", "70", "900"));
        return folderReadOnly && read && read.Value().size() == 3 && !added &&
               added.Problem().kind == Kind::NotWritable && Mentions(added.Problem(), "'" + locked + "'") &&
               Mentions(added.Problem(), "Der Fang wurde nicht gespeichert.");
    });
    if (!refused)
        GTEST_SKIP() << "cannot run as another user here";
    EXPECT_TRUE(*refused);
    // Opened only for reading, so the check itself changes nothing. Three catches means that the
    // refused one left no trace.
    EXPECT_EQ(RawSql(locked, "SELECT count(*) FROM catches", SQLITE_OPEN_READONLY), "3");
}

TEST_F(LogbookFaults, AFullDiskKeepsTheLogAsItWas) {
    FillLog(7);
    // The present number of pages becomes the limit, so the log cannot grow by even one. It holds
    // for connections opened from here on, so the Logbook must come after this line.
    LimitPagesOfNewConnections(std::stoi(RawSql(LogFile(), "PRAGMA page_count")));
    Logbook log(LogFile());
    // A note of 64 KiB needs at least 16 more pages of 4096 bytes, far more than free space within
    // the existing pages could give.
    const CatchEntry big = Entry(2026y / 1 / 1, "Wels", "200", "80000", "Po", std::string(64 * 1024, 'n'));
    const Outcome<Catch> added = log.Add(big);
    // Comes before the first ASSERT, which could end the test early and leave the limit in force
    // for later tests of the same process.
    sqlite3_reset_auto_extension();
    ASSERT_FALSE(added);
    EXPECT_EQ(added.Problem().kind, Kind::DiskFull);
    EXPECT_TRUE(Mentions(added.Problem(), "'" + LogFile() + "'")) << added.Problem().message;
    EXPECT_TRUE(Mentions(added.Problem(), "Der Fang wurde nicht gespeichert.")) << added.Problem().message;
    EXPECT_EQ(CountOf(log), 7u);
    // With room again, the same catch is saved.
    ASSERT_TRUE(log.Add(big));
    // Saved through the same Logbook that failed before: 7 catches and the big one.
    EXPECT_EQ(CountOf(log), 8u);
}

TEST_F(LogbookFaults, AnInputOutputErrorKeepsTheLogAsItWas) {
    FillLog(7);
    // The signal setting and the limit belong to a whole process, so they are made in a child and
    // end with it.
    ChildProcess child([&] {
        // Writing beyond 64 KiB fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        // Sets the soft and the hard limit to 64 KiB for files written by the child.
        const rlimit limit{64 * 1024, 64 * 1024};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        Logbook log(LogFile());
        // The note alone is 256 KiB, four times the limit, so the write runs into it however small
        // the log is.
        const Outcome<Catch> added =
            log.Add(Entry(2026y / 1 / 1, "Wels", "200", "80000", "Po", std::string(256 * 1024, 'n')));
        // The child can hand back just a text. "saved" contains none of the words looked for
        // below, so an unexpected success fails the test.
        return added ? std::string("saved") : added.Problem().message;
    });
    const std::optional<std::string> message = child.Answer();
    ASSERT_TRUE(message);
    // The system refuses because of a size limit, and the message must call it an input/output
    // error.
    EXPECT_NE(message->find("Ein-/Ausgabefehler"), std::string::npos) << *message;
    EXPECT_NE(message->find("'" + LogFile() + "'"), std::string::npos) << *message;
    EXPECT_NE(message->find("Der Fang wurde nicht gespeichert."), std::string::npos) << *message;
    Logbook log(LogFile());
    // Opened in the test's own process, without the limit. Half of a write would show as another
    // count or in the integrity check.
    EXPECT_EQ(CountOf(log), 7u);
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
}

TEST_F(LogbookFaults, TwoProgramsSavingAtOnceBothKeepTheirCatches) {
    FillLog(3);
    constexpr int kPerProgram = 40;
    // Serves as a starting signal: both children wait in read, and the end of the pipe releases
    // them at nearly the same moment, so that their saving overlaps.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    const auto saveMany = [&](int program) {
        // The number is copied because the parameter is gone once saveMany has returned; the rest
        // is taken by reference and lives as long as the test.
        return [&, program] {
            ::close(start[1]);
            // The end of a pipe is seen only when all copies of its writing end are closed. A
            // child inherits one, so it closes its own before reading, or it would wait for
            // itself.
            char go;
            if (::read(start[0], &go, 1) != 0)  // returns when the test closes its end
                return std::string("no start");
            // Opened within the child, since an SQLite connection must not be carried over into
            // another process.
            Logbook log(LogFile());
            int saved = 0;
            for (int i = 0; i < kPerProgram; ++i) {
                // Date, species, length and weight are the same for all 80 catches, so the note
                // alone tells which program saved which one.
                const std::string note =
                    "Programm " + std::to_string(program) + ", Fang " + std::to_string(i);
                // A catch refused because the other program is writing is not counted, and the
                // answer would fall below 40.
                if (log.Add(Entry(2026y / 2 / 1, "Barsch", "25", "200", "", note)))
                    ++saved;
            }
            return std::to_string(saved);
        };
    };
    ChildProcess first(saveMany(1));
    ChildProcess second(saveMany(2));
    ::close(start[0]);
    ::close(start[1]);
    // Compared as text: a child that gave no answer, or "no start", fails here as well.
    EXPECT_EQ(first.Answer(), std::to_string(kPerProgram));
    EXPECT_EQ(second.Answer(), std::to_string(kPerProgram));
    Logbook log(LogFile());
    const std::vector<Catch> all = log.List().Value();
    // 3 from the start and 40 from each program make 83.
    EXPECT_EQ(all.size(), 3u + 2 * kPerProgram);
    for (int program : {1, 2})
        for (int i = 0; i < kPerProgram; ++i) {
            const std::string note = "Programm " + std::to_string(program) + ", Fang " + std::to_string(i);
            // The total alone could hide one catch lost and another saved twice, so each note must
            // be found exactly once.
            EXPECT_EQ(std::count_if(all.begin(), all.end(), [&](const Catch& c) { return c.note == note; }),
                      1)
                << note;
        }
}

}  // namespace
}  // namespace squamora
