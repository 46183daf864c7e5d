// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The catch log against files that are not what they seem and against
// prying eyes: code hidden in the file, rows no check of the log wrote,
// numbers no fish has, a pipe offered for import, a full disk or a broken
// link where the log is to be made, a read-only place, and permissions
// that let others read.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "child_process.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>

#include <csignal>
#include <sstream>

namespace squamora {
namespace {

using namespace testing;
using Kind = LogbookProblem::Kind;

// Messages are checked by a part of their text, so a test pins the words that matter and not the
// whole sentence. The comparison is byte by byte, umlauts and quotation marks included.
bool Mentions(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// The mask drops the file type and keeps the set-id and sticky bits beside the nine permission
// bits, so a stray one would fail a comparison with 0600 too. A file that cannot be looked at
// gives 0, which no test here expects.
mode_t PermissionsOf(const std::string& file) {
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class LogbookGuard : public ::testing::Test {
protected:
    // Neither folder on this path exists when a test starts. Creating them is left to the log, and
    // that is why both can be checked for their permissions and for not having been created at
    // all.
    std::string LogFile() const { return FFolder.PathOf("daten/squamora/fangbuch.sqlite"); }

    // A log of three catches: Hecht, Aal, Zander, with ids 1 to 3.
    void FillLog() {
        // The log lives only as long as this helper, so each test opens the filled file anew. A
        // failing ASSERT leaves the helper, not the test that called it.
        Logbook log(LogFile());
        for (const CatchEntry& entry : {Entry(2026y / 6 / 1, "Hecht", "80", "4000", "Rhein"),
                                        Entry(2026y / 6 / 2, "Aal", "70", "900", "Elbe"),
                                        Entry(2026y / 6 / 3, "Zander", "60", "2000", "Möhne")})
            ASSERT_TRUE(log.Add(entry));
    }

    // The catch as a window shows it, for changing it.
    static Catch Shown(Logbook& log, CatchId id) {
        // Two things can go wrong: the lookup itself, or no catch under this id. Both are reported
        // with EXPECT, since ASSERT cannot be used in a function that returns a value; the caller
        // then goes on with an empty catch.
        const Outcome<std::optional<Catch>> found = log.Find(id);
        EXPECT_TRUE(found && found.Value()) << id;
        return found && found.Value() ? *found.Value() : Catch{};
    }

    // Counts past the Logbook class, so rows that the log would leave out of its list are counted
    // too.
    std::size_t CountInFile() { return std::stoul(RawSql(LogFile(), "SELECT count(*) FROM catches")); }

    TempFolder FFolder;
};

// A trigger added by hand that would delete every other catch, and a view.
TEST_F(LogbookGuard, TriggersAndViewsInTheFileNeverRun) {
    FillLog();
    // None of these statements yields a row, so the expected answer is empty. The log is opened
    // afterwards and thus meets the triggers as part of an existing file.
    ASSERT_EQ(RawSql(LogFile(),
                     "CREATE TRIGGER sweep AFTER INSERT ON catches BEGIN "
                     "DELETE FROM catches WHERE id <> new.id; END;"
                     "CREATE TRIGGER rename AFTER UPDATE ON catches BEGIN "
                     "UPDATE catches SET species = 'weg'; END;"
                     "CREATE VIEW big AS SELECT * FROM catches WHERE length_cm > 50"),
              "");
    Logbook log(LogFile());
    ASSERT_TRUE(log.Add(Entry(2026y / 6 / 4, "Barsch", "25", "200")));
    // Had sweep run on the insert before, catch 2 would be gone by now and Shown would fail. Had
    // rename run on this update, all four catches would be listed as "weg".
    ASSERT_TRUE(log.Update(Shown(log, 2), Entry(2026y / 6 / 2, "Aal", "71", "900", "Elbe")));
    const Outcome<std::vector<Catch>> listed = log.List();
    ASSERT_TRUE(listed) << listed.Problem().message;
    ASSERT_EQ(listed.Value().size(), 4u);
    for (const Catch& c : listed.Value())
        EXPECT_NE(c.species, "weg");
    EXPECT_EQ(CountInFile(), 4u);
}

// Rows changed by hand into something the log never writes: a date that is
// none, and a weight that the table's own check forbids.
TEST_F(LogbookGuard, ALogWithUnreadableRowsIsShownAndRescuedButNeverWritten) {
    for (const std::string damage : {"UPDATE catches SET caught_on = 'irgendwann' WHERE id = 2",
                                     "PRAGMA ignore_check_constraints = 1; UPDATE catches SET weight_g = 0 "
                                     "WHERE id = 2"}) {
        // Each round needs a fresh file: the ids start at 1 again, so id 2 is the Aal, and neither
        // damage nor copy is left from the round before.
        std::filesystem::remove_all(FFolder.PathOf("daten"));
        std::filesystem::remove(FFolder.PathOf("gerettet.sqlite"));
        FillLog();
        ASSERT_EQ(RawSql(LogFile(), damage), "") << damage;
        // Taken after the damage and before the log is opened. The comparison waits until the log
        // below is destroyed, so a write made while closing would show as well.
        const std::optional<std::string> before = FileBytes(LogFile());
        {
            Logbook log(LogFile());
            const Outcome<std::vector<Catch>> listed = log.List();
            ASSERT_TRUE(listed) << listed.Problem().message;
            ASSERT_EQ(listed.Value().size(), 2u) << "the readable rows";
            EXPECT_TRUE(Mentions(log.ReadOnlyNotice(), "'" + LogFile() + "' ist beschädigt"))
                << log.ReadOnlyNotice();
            EXPECT_TRUE(Mentions(log.ReadOnlyNotice(), "„Exportieren…“")) << log.ReadOnlyNotice();
            EXPECT_TRUE(Mentions(log.ReadOnlyNotice(), "„Sichern…“")) << log.ReadOnlyNotice();

            const Outcome<Catch> added = log.Add(Entry(2026y / 6 / 4, "Barsch", "25", "200"));
            ASSERT_FALSE(added);
            EXPECT_EQ(added.Problem().kind, Kind::Damaged);
            EXPECT_TRUE(Mentions(added.Problem().message, "Der Fang wurde nicht gespeichert."));
            // Catches 1 and 3 are readable and unchanged, so nothing about them could cause a
            // refusal; it has to come from the damaged row elsewhere in the file.
            EXPECT_EQ(log.Update(Shown(log, 1), Entry(2026y / 6 / 1, "Hecht", "81", "4000")).Problem().kind,
                      Kind::Damaged);
            EXPECT_EQ(log.Remove(Shown(log, 3)).Problem().kind, Kind::Damaged);
            // The preview is put together by hand with one valid catch, so the import has
            // something to write and cannot succeed merely by having nothing to do.
            ImportPreview one;
            one.fileCatches.push_back(CheckEntry(Entry(2026y / 1 / 1, "Aal", "70", "900")).Value());
            EXPECT_EQ(log.Import(one).Problem().kind, Kind::Damaged);
            // Still refused after the log was let go, and from a log not yet listed.
            log.Close();
            EXPECT_FALSE(log.Add(Entry(2026y / 6 / 4, "Barsch", "25", "200")));

            // The rescue: the readable rows as a table, the whole file as a copy.
            const std::string table = FFolder.PathOf("gerettet.csv");
            ASSERT_TRUE(ExportCsv(listed.Value(), table, '.', LogFile()));
            EXPECT_EQ(FileBytes(table), CatchesToCsv(listed.Value(), '.'));
            const Done copied = log.BackUp(FFolder.PathOf("gerettet.sqlite"));
            ASSERT_TRUE(copied) << copied.Problem().message;
            // The copy holds three rows where the list had two: the unreadable one goes along.
            EXPECT_EQ(RawSql(FFolder.PathOf("gerettet.sqlite"), "SELECT count(*) FROM catches"), "3");
        }
        EXPECT_EQ(FileBytes(LogFile()), before) << damage;
    }
}

// Both limits are inclusive: 1000 cm and 10000000 g are taken, 1000.5 cm and 10000000.1 g are not.
// Adding, changing and importing are held to the same limits.
TEST_F(LogbookGuard, NumbersNoFishHasAreRefusedEverywhere) {
    FillLog();
    Logbook log(LogFile());
    struct Case {
        std::string length;
        std::string weight;
        CatchField field;           // None: taken
        bool windowTakesIt = true;  // the catch window's own checks pass it
    };
    // With 5000 cm and 1E8 g both numbers are too large, and the length is the field named. 1E308
    // cm is the one case whose message is not checked for "höchstens"; its kind and field still
    // are.
    const Case cases[] = {
        {"1000", "10000000", CatchField::None},      {"1000.5", "900", CatchField::Length},
        {"50", "10000000.1", CatchField::Weight},    {"999.9", "9999999", CatchField::None},
        {"5000", "1E8", CatchField::Length},         {"50", "1E300", CatchField::Weight},
        {"1E308", "900", CatchField::Length, false},
    };
    for (const Case& c : cases) {
        const std::string context = c.length + " cm, " + c.weight + " g";
        const Outcome<Catch> added = log.Add(Entry(2026y / 7 / 1, "Wels", c.length, c.weight));
        // The catch is looked up again for each case. A change that was taken, as in the first
        // case, raises its revision, and an older copy would then be refused as stale instead of
        // for its numbers.
        const Outcome<Catch> changed =
            log.Update(Shown(log, 1), Entry(2026y / 7 / 1, "Wels", c.length, c.weight));
        if (c.field == CatchField::None) {
            EXPECT_TRUE(added) << context;
            EXPECT_TRUE(changed) << context;
            continue;
        }
        ASSERT_FALSE(added) << context;
        EXPECT_EQ(added.Problem().kind, Kind::BadEntry) << context;
        EXPECT_EQ(added.Problem().field, c.field) << context;
        if (c.windowTakesIt) {
            EXPECT_TRUE(Mentions(added.Problem().message, "höchstens")) << added.Problem().message;
        }
        ASSERT_FALSE(changed) << context;
        EXPECT_EQ(changed.Problem().field, c.field) << context;
    }
    const std::string table = FFolder.Write("riesen.csv",
                                            "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
                                            "01.07.2026,Wels,50,1E308,,,\r\n"
                                            "01.07.2026,Wels,5000,900,,,\r\n"
                                            "01.07.2026,Wels,150,30000,,,\r\n");
    const Outcome<ImportPreview> preview = log.PrepareImport(table, '.');
    ASSERT_TRUE(preview) << preview.Problem().message;
    EXPECT_EQ(preview.Value().toAdd, 1u);
    ASSERT_EQ(preview.Value().skipped.size(), 2u);
    EXPECT_EQ(preview.Value().skipped[0].line, 2u);
    EXPECT_TRUE(Mentions(preview.Value().skipped[0].reason, "höchstens 10000000 g"))
        << preview.Value().SkippedText();
    EXPECT_EQ(preview.Value().skipped[1].line, 3u);
    EXPECT_TRUE(Mentions(preview.Value().skipped[1].reason, "höchstens 1000 cm"))
        << preview.Value().SkippedText();
}

TEST_F(LogbookGuard, TheLogAndTheFilesBesideItAreCreatedPrivate) {
    // With no mask, the modes seen below are those the log asks for itself. A usual mask such as
    // 077 would hide a file created too openly. The mask belongs to the whole process, so it is
    // put back for the tests that follow.
    const mode_t before = ::umask(0);
    {
        Logbook log(LogFile());
        ASSERT_TRUE(log.Add(Entry(2026y / 6 / 1, "Hecht", "80", "4000")));
        EXPECT_EQ(PermissionsOf(LogFile()), 0600u);
        EXPECT_EQ(PermissionsOf(FFolder.PathOf("daten/squamora")), 0700u);
        EXPECT_EQ(PermissionsOf(FFolder.PathOf("daten")), 0700u);
        // Checked while the log is open, since SQLite normally deletes both side files when the
        // last connection closes. Existence comes first, so that a missing file is not mistaken
        // for one with wrong permissions.
        ASSERT_TRUE(std::filesystem::exists(LogFile() + "-wal"));
        EXPECT_EQ(PermissionsOf(LogFile() + "-wal"), 0600u);
        EXPECT_EQ(PermissionsOf(LogFile() + "-shm"), 0600u);
    }
    ::umask(before);
}

TEST_F(LogbookGuard, ALogOthersCanReadGetsANoticeOnceAndKeepsItsMode) {
    FillLog();
    {
        Logbook log(LogFile());
        ASSERT_TRUE(log.List());
        EXPECT_EQ(log.TakePrivacyNotice(), "") << "a private log needs no notice";
    }
    // Done while no log is open, so the next one meets the wider mode on opening.
    ASSERT_EQ(::chmod(LogFile().c_str(), 0644), 0);
    Logbook log(LogFile());
    ASSERT_TRUE(log.List());
    const std::string notice = log.TakePrivacyNotice();
    EXPECT_TRUE(Mentions(notice, "andere Benutzer")) << notice;
    EXPECT_TRUE(Mentions(notice, "chmod 600 '" + LogFile() + "'")) << notice;
    EXPECT_EQ(log.TakePrivacyNotice(), "");
    // Closing makes the following Add open the file again. The notice must not return with that,
    // although the mode is still 0644.
    log.Close();
    ASSERT_TRUE(log.Add(Entry(2026y / 6 / 4, "Barsch", "25", "200")));
    EXPECT_EQ(log.TakePrivacyNotice(), "") << "once";
    EXPECT_EQ(PermissionsOf(LogFile()), 0644u) << "the user's own choice stays";
}

// A pipe, before the fix, kept the program waiting for a writer for ever.
TEST_F(LogbookGuard, OnlyARegularFileIsImported) {
    const std::string pipe = FFolder.PathOf("fang.csv");
    // Opening a pipe for reading blocks until someone opens it for writing, and nobody does here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string folder = FFolder.PathOf("ordner.csv");
    std::filesystem::create_directories(folder);
    for (const std::string& file : {pipe, folder}) {
        // A process of its own keeps a blocked open from hanging the whole test run: after 20
        // seconds the alarm's signal ends the child, and its answer is then not the message
        // expected.
        ChildProcess child([&] {
            ::alarm(20);
            Logbook log(LogFile());
            const Outcome<ImportPreview> preview = log.PrepareImport(file, '.');
            return preview ? std::string("read") : preview.Problem().message;
        });
        EXPECT_EQ(child.Answer(), "'" + file + "' ist keine gewöhnliche Datei.");
    }
    // The refusal comes before anything is created: preparing an import from a bad file leaves no
    // log behind, not even its folder.
    EXPECT_FALSE(std::filesystem::exists(FFolder.PathOf("daten")));
}

// In a mount namespace of a child process of its own, where root may mount:
// true when it could, else nothing (the test is then skipped).
std::optional<std::string> InOwnMounts(const std::function<std::string()>& work) {
    ChildProcess child([&] {
        // A new namespace alone is not enough. Where the root mount is shared, mounts made here
        // would spread to the rest of the system, so all of them are made private first.
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("no mounts");
        return work();
    });
    std::optional<std::string> answer = child.Answer();
    // The work may give this same answer when a mount of its own fails, so both cases end in a
    // skipped test.
    if (answer == "no mounts")
        return std::nullopt;
    return answer;
}

TEST_F(LogbookGuard, AFullDiskWhileCreatingTheLogSaysSo) {
    const std::string disk = FFolder.PathOf("klein");
    std::filesystem::create_directories(disk);
    // The disk's room runs out at each step of the creation in turn: the
    // file, the write-ahead log, its shared memory, the first catch. A new
    // log goes through every step of the schema, the table built twice.
    const std::optional<std::string> messages = InOwnMounts([&] {
        // The small disk exists in the child's namespace alone and goes away with it, so nothing
        // has to be unmounted.
        if (::mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=96k") != 0)
            return std::string("no mounts");
        std::string answers;
        for (std::size_t freeKiB = 0; freeKiB <= 96; freeKiB += 4) {
            // The log of the round before has to go first: its space would count against this
            // round, and an existing log would skip the steps of creation.
            std::filesystem::remove_all(disk + "/squamora");
            // The filler takes what should not be free: at 20 KiB free it is 76 * 1024 = 77824
            // bytes, at 96 it is empty. The stream is a temporary, closed at the end of this
            // statement, so the space is taken before the log is opened.
            std::ofstream(disk + "/voll", std::ios::binary) << std::string((96 - freeKiB) * 1024, 'x');
            Logbook log(disk + "/squamora/fangbuch.sqlite");
            const Outcome<Catch> added = log.Add(Entry(2026y / 6 / 1, "Hecht", "80", "4000"));
            // One line for each round, judged outside, because a check failing in the child
            // process would not count in this one.
            answers +=
                std::to_string(freeKiB) + " KiB: " + (added ? "saved" : added.Problem().message) + "\n";
        }
        return answers;
    });
    if (!messages)
        GTEST_SKIP() << "cannot mount a small file system here";
    std::istringstream lines(*messages);
    std::size_t refused = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.ends_with(": saved"))
            continue;
        ++refused;
        EXPECT_TRUE(Mentions(line, "kein Platz mehr")) << line;
        EXPECT_TRUE(Mentions(line, "Der Fang wurde nicht gespeichert.")) << line;
    }
    // Without this the test would pass even if no round had run out of room. The last line, saved
    // with the whole disk free, shows that the log does fit and that lack of room caused the
    // refusals.
    EXPECT_GT(refused, 3u) << *messages;
    EXPECT_TRUE(messages->ends_with("96 KiB: saved\n")) << *messages;
}

TEST_F(LogbookGuard, ALinkIntoAMissingFolderSaysSo) {
    std::filesystem::create_directories(FFolder.PathOf("daten/squamora"));
    // The link itself exists, but the folder it points into does not. The message has to name that
    // missing folder, and the log must not create it on the far side of the link.
    std::filesystem::create_symlink(FFolder.PathOf("usb/squamora/fangbuch.sqlite"), LogFile());
    Logbook log(LogFile());
    const Outcome<Catch> added = log.Add(Entry(2026y / 6 / 1, "Hecht", "80", "4000"));
    ASSERT_FALSE(added);
    EXPECT_TRUE(Mentions(added.Problem().message, "Verweis")) << added.Problem().message;
    EXPECT_TRUE(Mentions(added.Problem().message, "'" + FFolder.PathOf("usb/squamora") + "'"))
        << added.Problem().message;
    EXPECT_FALSE(Mentions(added.Problem().message, "kann nicht beschrieben werden"))
        << added.Problem().message;
    EXPECT_FALSE(std::filesystem::exists(FFolder.PathOf("usb")));
}

// The log on a file system mounted read-only, with its write-ahead log
// still in use when the file system was mounted so.
TEST_F(LogbookGuard, OnAReadOnlyMountTheLogIsShownExportedAndBackedUp) {
    FillLog();
    const std::string folder = FFolder.PathOf("daten/squamora");
    // The target folder lies outside the one that becomes read-only, so export and backup have a
    // place to write.
    std::filesystem::create_directories(FFolder.PathOf("ziel"));
    const std::optional<std::string> answer = InOwnMounts([&] {
        // Two calls are needed: the first bind makes the folder a mount point of its own, and the
        // read-only flag takes effect on the remount.
        if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
            ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
            return std::string("no mounts");
        Logbook log(LogFile());
        const Outcome<std::vector<Catch>> listed = log.List();
        if (!listed)
            return "not listed: " + listed.Problem().message;
        const Outcome<Catch> added = log.Add(Entry(2026y / 6 / 4, "Barsch", "25", "200"));
        const Done exported = ExportCsv(listed.Value(), FFolder.PathOf("ziel/liste.csv"), '.', LogFile());
        const Done copied = log.BackUp(FFolder.PathOf("ziel/kopie.sqlite"));
        // Five parts in fixed order: number of catches, read-only notice, result of the add,
        // export, backup. A good run starts with "3|" and ends in "|exported|copied".
        return std::to_string(listed.Value().size()) + "|" + log.ReadOnlyNotice() + "|" +
               (added ? "added" : added.Problem().message) + "|" + (exported ? "exported" : "") + "|" +
               (copied ? "copied" : copied.Problem().message);
    });
    if (!answer)
        GTEST_SKIP() << "cannot mount here";
    EXPECT_TRUE(answer->starts_with("3|")) << *answer;
    EXPECT_TRUE(Mentions(*answer, "nicht geändert werden")) << *answer;
    EXPECT_TRUE(Mentions(*answer, "Der Fang wurde nicht gespeichert.")) << *answer;
    EXPECT_TRUE(Mentions(*answer, "|exported|copied")) << *answer;
    // Read after the child has ended. The files in the target folder are visible here too, while
    // the read-only mount was not, so the original can be opened as usual and still has its three
    // catches.
    EXPECT_EQ(RawSql(FFolder.PathOf("ziel/kopie.sqlite"), "SELECT count(*) FROM catches"), "3");
    EXPECT_EQ(CountInFile(), 3u);
}

}  // namespace
}  // namespace squamora
