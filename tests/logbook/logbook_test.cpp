// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The catch log on a real SQLite file: every field back as it went in,
// the filter and the choices, changing and removing, importing without
// duplicates, the CSV file, and the backup.

#include "logbook.h"
#include "catch_table.h"
#include "catch_workbook.h"

#include "schema.h"

#include "../engine/temp_folder.h"
#include "logbook_fixture.h"
#include "raw_database.h"
#include "zip_parts.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <tuple>

namespace squamora {
namespace {

using namespace testing;

// Google Test builds a new fixture object for each test, so each test works on its own FFolder and
// no catch is carried from one test into the next.
class LogbookTest : public ::testing::Test {
protected:
    // Neither "daten" nor "squamora" is made by this fixture: the first save has to create both,
    // and ImportOfAFileThatIsNoTable takes a missing "daten" as proof that no log was written.
    std::string LogFile() const { return FFolder.PathOf("daten/squamora/fangbuch.sqlite"); }

    // Uses EXPECT because Google Test's ASSERT macros return without a value and so do not compile
    // in a function that returns one. After a failure the caller gets a default Catch, so a failed
    // outcome is not asked for its value.
    Catch Add(Logbook& log, const CatchEntry& entry) {
        Outcome<Catch> added = log.Add(entry);
        EXPECT_TRUE(added) << added.Problem().message;
        return added ? added.Value() : Catch{};
    }

    // A failed listing comes back as an empty vector. The EXPECT still marks the test as failed,
    // so a test that expects an empty log cannot pass by way of an error.
    std::vector<Catch> List(Logbook& log, const CatchFilter& filter = {}) {
        Outcome<std::vector<Catch>> listed = log.List(filter);
        EXPECT_TRUE(listed) << listed.Problem().message;
        return listed ? listed.Value() : std::vector<Catch>{};
    }

    TempFolder FFolder;
};

// Keeps the order of the catches, so comparing two results also compares how the lists are sorted.
std::vector<CatchId> Ids(const std::vector<Catch>& catches) {
    std::vector<CatchId> ids;
    for (const Catch& c : catches)
        ids.push_back(c.id);
    return ids;
}

TEST_F(LogbookTest, EveryFieldComesBackAsItWasEntered) {
    constexpr char comma = ',';
    // Each entry strains another part of the way into the file and back: blanks around the text,
    // exponents, line breaks, quotes and a character outside the basic plane, leading "=", "+" and
    // "'", and the first day of year 1.
    const CatchEntry entries[] = {
        Entry(comma, 2026y / 12 / 16, "Lachs", "50", "1600"),
        Entry(comma, 2026y / 12 / 16, " Äsche ", " 35,50 ", "400,25", "Mühlbach",
              "Nymphe „Goldkopf“, 2 m tief"),
        Entry(comma, 1y / 1 / 1, "Wels", "2,5E2", "1E5", "See\nam Wald", "zwei\r\nZeilen; \"zitiert\"\t🎣"),
        // The latest day the log takes.
        Entry(comma, Today(), "=Hecht", "+98", "5200", "'=Rhein", "  "),
    };
    std::vector<Catch> added;
    {
        // The log is closed at the end of this block, before the second one opens, so what is
        // compared below was read from the file and not from the first object's memory.
        Logbook log(LogFile());
        for (const CatchEntry& entry : entries)
            added.push_back(Add(log, entry));
    }
    Logbook reopened(LogFile());
    std::vector<Catch> listed = List(reopened);
    ASSERT_EQ(listed.size(), added.size());
    for (const Catch& saved : added) {
        // Looked up by id because List sorts by day, newest first: the catch of year 1 was added
        // third but is not listed third.
        const auto found =
            std::find_if(listed.begin(), listed.end(), [&](const Catch& c) { return c.id == saved.id; });
        ASSERT_NE(found, listed.end()) << saved.species;
        EXPECT_EQ(*found, saved) << saved.species;
        // Opened for editing and saved unchanged, it stays the same catch.
        Catch unchanged = CheckEntry(EntryOf(*found, comma)).Value();
        // The id and the revision belong to the log and are not part of an entry, so CheckEntry
        // cannot supply them. With both carried over, the comparison is about the entered fields.
        unchanged.id = found->id;
        unchanged.revision = found->revision;
        EXPECT_EQ(unchanged, *found) << saved.species;
    }
    // The text keeps the decimals as typed, without the blanks around them, while the number
    // beside it is 35.5. A note, by contrast, keeps even a text made of blanks alone.
    EXPECT_EQ(added[1].lengthText, "35,50");
    EXPECT_EQ(added[1].length, 35.5);
    // "2,5E2" is 2.5 times 100.
    EXPECT_EQ(added[2].length, 250);
    EXPECT_EQ(added[3].note, "  ");
    // 100 * 1600 g / (50 cm)³ = 160000 / 125000 = 1.28, shown with the comma.
    EXPECT_EQ(ShownKFactor(added[0], comma), "1,28");
    // Both catches are of the same day, so the day alone does not identify a catch.
    EXPECT_NE(added[0].id, added[1].id);
}

TEST_F(LogbookTest, TheFirstSaveCreatesTheFolderAndALogInWalMode) {
    {
        // The journal mode is asked while this log is still open. SQLite removes "-wal" and "-shm"
        // when the last connection closes, so the folder can be listed only after this block ends,
        // and before RawSql opens the file again.
        Logbook log(LogFile());
        Add(log, Entry(2026y / 5 / 1, "Barsch", "30", "350"));
        EXPECT_EQ(RawSql(LogFile(), "PRAGMA journal_mode"), "wal");
    }
    // Both levels are checked, since the log had to create the outer folder as well as the inner
    // one. The mask 0777 drops the file type from st_mode and leaves the permissions: everything
    // for the owner, nothing for others.
    for (const char* folder : {"daten", "daten/squamora"}) {
        struct stat status {};
        ASSERT_EQ(::stat(FFolder.PathOf(folder).c_str(), &status), 0) << folder;
        EXPECT_EQ(status.st_mode & 0777, 0700u) << folder;
    }
    // Nothing else stays beside the log once it is closed.
    EXPECT_EQ(FolderEntries(FFolder.PathOf("daten/squamora")), std::vector<std::string>{"fangbuch.sqlite"});
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA application_id"), std::to_string(0x53716D61));
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA user_version"), std::to_string(kCurrentSchemaVersion));
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
}

// Someone moves or removes the file while the program has it open.
TEST_F(LogbookTest, TheNextActionFollowsTheLogsName) {
    // One Logbook object serves the whole test. An open file descriptor follows a renamed file, so
    // a log that simply kept its connection would write the pike into the moved file.
    Logbook log(LogFile());
    Add(log, Entry(2026y / 5 / 1, "Barsch", "30", "350"));
    const std::string moved = FFolder.PathOf("verschoben.sqlite");
    ASSERT_EQ(::rename(LogFile().c_str(), moved.c_str()), 0);
    Add(log, Entry(2026y / 5 / 2, "Hecht", "80", "4000"));
    const std::vector<Catch> listed = List(log);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].species, "Hecht");
    EXPECT_EQ(RawSql(moved, "SELECT group_concat(species) FROM catches"), "Barsch")
        << "the moved file keeps its catch, and gets no other";
    ASSERT_TRUE(std::filesystem::remove(LogFile()));
    // With the file gone, listing gives an empty log and not an error, and not the pike from
    // before either.
    EXPECT_TRUE(List(log).empty());
}

// Adds a season of seven catches before each test. The Logbook used for this is local to SetUp and
// closed when the test body starts, so each test opens its own and reads the season from the file.
class FilledLog : public LogbookTest {
protected:
    void SetUp() override {
        Logbook log(LogFile());
        // The tests count on these values: 3 and 5 share a day, 3 and 7 are both pike, 4 has no
        // water, "Altrhein" ends like "Rhein", and the years span 2024 to 2026. A change here
        // shifts the expected orders, sums and choices below.
        const CatchEntry season[] = {
            Entry(2025y / 6 / 1, "Zander", "60", "2000", "Rhein"),
            Entry(2026y / 5 / 3, "Äsche", "35", "400", "Lech"),
            Entry(2026y / 7 / 9, "Hecht", "98", "5200", "Rhein"),
            Entry(2026y / 3 / 12, "Aal", "70", "900"),
            Entry(2026y / 7 / 9, "Barsch", "30", "350", "Altrhein"),
            Entry(2024y / 9 / 30, "Karpfen", "75", "11366", "Baggersee"),
            Entry(2026y / 8 / 1, "Hecht", "61", "1500", "Lech"),
        };
        for (const CatchEntry& entry : season)
            FCatches.push_back(Add(log, entry));
    }

    // The n-th catch of the season, from 1, as it was saved, and its id.
    const Catch& Saved(std::size_t n) const { return FCatches.at(n - 1); }
    // Goes through Saved, whose at() throws for a number outside the season. That covers 0 too,
    // because 0 - 1 wraps round to the largest size_t.
    CatchId Id(std::size_t n) const { return Saved(n).id; }

    // Holds what Add returned and is not refreshed when a test changes the log. The tests rely on
    // that: they hand these catches to Update and Remove as the state a program last saw.
    std::vector<Catch> FCatches;
};

TEST_F(FilledLog, ListsWhatTheFilterAdmitsNewestFirst) {
    // The catches are given by their number in the season, in the order the list must have.
    struct Case {
        CatchFilter filter;
        std::vector<std::size_t> catches;
    };
    // Within one day the catch saved later comes first, hence 5 before 3. An unset part of the
    // filter admits everything, and the set parts must all hold: of the two pike of 2026 only 7 is
    // from the Lech. "Rhein" matches the whole name, so 5 from the Altrhein stays out.
    const Case cases[] = {
        {{}, {7, 5, 3, 2, 4, 1, 6}},
        {{"Hecht", std::nullopt, std::nullopt}, {7, 3}},
        {{std::nullopt, 2026, std::nullopt}, {7, 5, 3, 2, 4}},
        {{std::nullopt, 2023, std::nullopt}, {}},
        {{std::nullopt, std::nullopt, "Rhein"}, {3, 1}},
        {{std::nullopt, std::nullopt, ""}, {4}},
        {{"Hecht", 2026, "Lech"}, {7}},
    };
    Logbook log(LogFile());
    for (const Case& c : cases) {
        std::vector<CatchId> expected;
        for (const std::size_t n : c.catches)
            expected.push_back(Id(n));
        const std::vector<Catch> listed = List(log, c.filter);
        EXPECT_EQ(Ids(listed), expected) << c.filter.species.value_or("*") << " " << c.filter.year.value_or(0)
                                         << " " << c.filter.water.value_or("*");
        // Admits has to agree with what List selected. This checks the one direction, that nothing
        // listed is refused by it; the comparison of ids above covers what is missing.
        for (const Catch& logged : listed)
            EXPECT_TRUE(c.filter.Admits(logged));
    }
    // 400 + 5200 + 900 + 350 + 1500 = 8350 g. The carp of 2024 is heavier than any of these, but
    // falls outside the year.
    EXPECT_EQ(SummaryLine(List(log, {std::nullopt, 2026, std::nullopt}), '.'),
              "5 Fänge, zusammen 8350 g; längster: Hecht 98 cm; schwerster: Hecht 5200 g");
}

TEST_F(FilledLog, ChoicesForTheFilterRowAndTheWatersField) {
    Logbook log(LogFile());
    const Outcome<FilterChoices> choices = log.Choices();
    ASSERT_TRUE(choices) << choices.Problem().message;
    // "Äsche" stands among the names with A. Sorted by bytes it would come after "Zander", since
    // its first UTF-8 byte is greater than any ASCII letter. "Hecht" was caught twice and appears
    // once.
    EXPECT_EQ(choices.Value().species,
              (std::vector<std::string>{"Aal", "Äsche", "Barsch", "Hecht", "Karpfen", "Zander"}));
    EXPECT_EQ(choices.Value().years, (std::vector<int>{2026, 2025, 2024}));
    EXPECT_EQ(choices.Value().waters, (std::vector<std::string>{"Altrhein", "Baggersee", "Lech", "Rhein"}));
    // Catch 4 has no water. It is told by this flag and does not appear as a name among the
    // waters.
    EXPECT_TRUE(choices.Value().someWithoutWater);
    const Outcome<std::vector<std::string>> waters = log.Waters();
    ASSERT_TRUE(waters);
    EXPECT_EQ(waters.Value(), choices.Value().waters);
}

TEST_F(FilledLog, AnEditReplacesTheFieldsAndTheKFactorFollows) {
    constexpr char comma = ',';
    Logbook log(LogFile());
    // Saved(3) carries the id and the revision the edit starts from; the entry replaces the
    // fields, the day included.
    const Outcome<Catch> updated = log.Update(
        Saved(3), Entry(comma, 2026y / 7 / 10, "Hecht", " 100,0 ", "6000", "Rhein", "nachgemessen"));
    ASSERT_TRUE(updated) << updated.Problem().message;
    EXPECT_EQ(updated.Value().id, Id(3));
    // Each successful edit raises the revision by one, while the id stays.
    EXPECT_EQ(updated.Value().revision, Saved(3).revision + 1);
    // 100 * 6000 g / (100 cm)³ = 600000 / 1000000 = 0.60, worked out from the new length and
    // weight.
    EXPECT_EQ(ShownKFactor(updated.Value(), comma), "0,60");
    // A second Logbook on the same file shows that the edit was written, not just returned.
    Logbook other(LogFile());
    const std::vector<Catch> hechte = List(other, {"Hecht", std::nullopt, std::nullopt});
    ASSERT_EQ(hechte.size(), 2u);
    // Newest first, the pike of 1 August comes before the edited one, now of 10 July, so the
    // edited catch is at index 1.
    EXPECT_EQ(hechte[1], updated.Value());
    EXPECT_EQ(hechte[1].lengthText, "100,0");
}

TEST_F(FilledLog, ABadEditChangesNothing) {
    Logbook log(LogFile());
    const std::vector<Catch> before = List(log);
    const Catch hecht = List(log, {"Hecht", 2026, "Rhein"}).at(0);
    CatchEntry edit = EntryOf(hecht, ',');
    // Only the weight is spoilt, so the problem has to name this field and no other.
    edit.weightText = "schwer";
    const Outcome<Catch> updated = log.Update(hecht, edit);
    ASSERT_FALSE(updated);
    EXPECT_EQ(updated.Problem().kind, LogbookProblem::Kind::BadEntry);
    EXPECT_EQ(updated.Problem().field, CatchField::Weight);
    // Update gives the same words as CheckEntry, so a form that checks before saving and the log
    // itself do not tell the user two different things.
    EXPECT_EQ(updated.Problem().message, CheckEntry(edit).Problem().message);
    EXPECT_EQ(List(log), before);
}

// The other program shows the catch as it was before this one removed it.
TEST_F(FilledLog, RemovingAndEditingACatchThatIsGone) {
    // Two Logbook objects on one file stand for two programs.
    Logbook log(LogFile());
    Logbook other(LogFile());
    ASSERT_TRUE(log.Remove(Saved(2)));
    const Done removed = other.Remove(Saved(2));
    ASSERT_FALSE(removed) << "what is gone already is not removed again without a word";
    EXPECT_EQ(removed.Problem().kind, LogbookProblem::Kind::Stale);
    EXPECT_EQ(List(other).size(), 6u);
    // Editing a catch that is gone must not bring it back: the update is refused as stale, and the
    // count stays at 7 - 1 = 6.
    const Outcome<Catch> updated = other.Update(Saved(2), Entry(2026y / 5 / 3, "Äsche", "36", "400"));
    ASSERT_FALSE(updated);
    EXPECT_EQ(updated.Problem().kind, LogbookProblem::Kind::Stale);
    EXPECT_EQ(List(log).size(), 6u);
    // Find treats a missing catch as an ordinary answer, an empty value, where Update and Remove
    // report a problem.
    EXPECT_FALSE(other.Find(Id(2)).Value());
}

// Two equal perch of one day in the file stay two catches; what the log
// holds already is not added again.
TEST_F(LogbookTest, ImportAddsWhatTheLogDoesNotHoldYet) {
    constexpr char comma = ',';
    Logbook log(LogFile());
    // Typed as "25,0" while the file says "25": an import compares the values, not the way they
    // were typed.
    Add(log, Entry(comma, 2026y / 6 / 1, "Barsch", "25,0", "200", "Baggersee", "Spinner"));
    const std::string file = FFolder.Write("fang.csv",
                                           "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz\r\n"
                                           "01.06.2026;Barsch;25;200;1,28;Baggersee;Spinner\r\n"
                                           "01.06.2026;Barsch;25;200;1,28;Baggersee;Spinner\r\n"
                                           "01.06.2026;Barsch;25;200;1,28;Baggersee;Blinker\r\n"
                                           "02.06.2026;Hecht;-3;200;;;\r\n");
    const Outcome<ImportPreview> preview = log.PrepareImport(file, comma);
    ASSERT_TRUE(preview) << preview.Problem().message;
    EXPECT_EQ(preview.Value().Question(), "2 Fänge hinzufügen? 2 Zeilen werden übersprungen:");
    // One flag for each catch that could be read, in the file's order. The unreadable pike has
    // none, so there are three flags for four lines.
    EXPECT_EQ(preview.Value().inLog, (std::vector<bool>{true, false, false}));
    ASSERT_EQ(preview.Value().skipped.size(), 2u);
    EXPECT_EQ(preview.Value().skipped[0].Text(), "Zeile 2: Dieser Fang steht schon im Fangbuch.");
    EXPECT_EQ(preview.Value().skipped[1].line, 5u);
    EXPECT_EQ(List(log).size(), 1u) << "the preview changes nothing";

    const Outcome<std::size_t> imported = log.Import(preview.Value());
    ASSERT_TRUE(imported) << imported.Problem().message;
    EXPECT_EQ(imported.Value(), 2u);
    EXPECT_EQ(List(log, {"Barsch", 2026, "Baggersee"}).size(), 3u);

    const Outcome<ImportPreview> again = log.PrepareImport(file, comma);
    ASSERT_TRUE(again);
    EXPECT_EQ(again.Value().toAdd, 0u);
    // Counts the three readable catches, not the four lines; the unreadable one is told apart
    // through SomeUnreadable.
    EXPECT_EQ(again.Value().NothingNewText(), "Alle 3 Fänge dieser Datei stehen schon im Fangbuch.");
    EXPECT_TRUE(again.Value().SomeUnreadable()) << "the line of the hecht";
    EXPECT_EQ(log.Import(again.Value()).Value(), 0u);
    EXPECT_EQ(List(log).size(), 3u);
}

TEST_F(LogbookTest, ImportComparesOnceMoreWhenItAdds) {
    Logbook log(LogFile());
    const std::string file = FFolder.Write("fang.csv",
                                           "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
                                           "01.06.2026,Barsch,25,200,,,\r\n"
                                           "01.06.2026,Barsch,25,200,,,\r\n");
    const Outcome<ImportPreview> preview = log.PrepareImport(file, '.');
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview.Value().toAdd, 2u);
    // Another program adds one of the two equal perch between the preview and the import. The
    // preview still says 2, but the import compares with the log as it is now and adds only 1,
    // which makes 2 in all and not 3.
    Logbook other(LogFile());
    Add(other, Entry(2026y / 6 / 1, "Barsch", "25.00", "200"));
    EXPECT_EQ(log.Import(preview.Value()).Value(), 1u);
    EXPECT_EQ(List(log).size(), 2u);
}

// The import reads its file a second time: a file changed since the
// preview, whether its size, its time or only its bytes tell it, adds
// nothing, and the log stays as it was.
TEST_F(LogbookTest, ImportRefusesAFileChangedSinceItsPreview) {
    const std::string header = "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n";
    const std::string first = header + "01.06.2026,Barsch,25,200,,,\r\n02.06.2026,Hecht,70,2500,,,\r\n";
    // Only the perch's length differs, 26 for 25. The assertion below makes sure that later edits
    // to these texts keep them equally long, as the second and third cases need.
    const std::string sameSize = header + "01.06.2026,Barsch,26,200,,,\r\n02.06.2026,Hecht,70,2500,,,\r\n";
    ASSERT_EQ(first.size(), sameSize.size());
    struct Change {
        const char* what;
        std::string bytes;
        bool keepTime;  // the file's time put back as it was
    };
    const Change changes[] = {
        {"a line more", first + "03.06.2026,Aal,60,500,,,\r\n", false},
        {"the same size, a new time", sameSize, false},
        {"only the bytes", sameSize, true},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        // All rounds use the same log file. This works only because a refused import leaves it
        // empty, which the end of each round checks.
        Logbook log(LogFile());
        const std::string file = FFolder.Write("fang.csv", first);
        const Outcome<ImportPreview> preview = log.PrepareImport(file, '.');
        ASSERT_TRUE(preview) << preview.Problem().message;
        ASSERT_EQ(preview.Value().toAdd, 2u);
        // Has to be read before the file is written again, since writing sets a new time.
        const auto time = std::filesystem::last_write_time(file);
        FFolder.Write("fang.csv", change.bytes);
        // The time is set in either case. Two seconds are added so that the new time differs even
        // where the file system keeps times coarsely or both writes fall into the same tick.
        std::filesystem::last_write_time(file, change.keepTime ? time : time + std::chrono::seconds(2));
        const Outcome<std::size_t> imported = log.Import(preview.Value());
        ASSERT_FALSE(imported);
        EXPECT_EQ(imported.Problem().kind, LogbookProblem::Kind::BadFile);
        EXPECT_EQ(imported.Problem().message, kChangedSincePreview);
        // The pike's line is the same in all versions of the file, yet it is not added either: the
        // import takes all or nothing.
        EXPECT_TRUE(List(log).empty());
    }
    // Unchanged, the same preview imports.
    Logbook log(LogFile());
    const std::string file = FFolder.Write("fang.csv", first);
    const Outcome<ImportPreview> preview = log.PrepareImport(file, '.');
    ASSERT_TRUE(preview);
    EXPECT_EQ(log.Import(preview.Value()).Value(), 2u);
}

// What the preview tells of the file's catches besides their number: the
// species named and how often, the unusual among those to add; species
// left out are not added.
TEST_F(LogbookTest, ImportPreviewCountsSpeciesAndUnusualAndLeavesOutSpecies) {
    Logbook log(LogFile());
    Add(log, Entry(2026y / 6 / 1, "Barsch", "25", "200"));
    const std::string file = FFolder.Write("fang.csv",
                                           "Datum,Art,Länge/cm,Gewicht/g,K-Faktor,Gewässer,Notiz\r\n"
                                           "01.06.2026,Barsch,25,200,,,\r\n"
                                           "01.06.2026,Hering,20,90,,,\r\n"
                                           "02.06.2026,Barsch,30,9000,,,\r\n"
                                           "03.06.2026,Hering,21,95,,,\r\n"
                                           "03.06.2026,Hecht,70,2500,,,\r\n");
    // The caller decides what counts as unusual; here only the perch of 9000 g does.
    const auto heavy = [](const Catch& read) { return read.weight > 5000; };
    const Outcome<ImportPreview> preview = log.PrepareImport(file, '.', {}, heavy);
    ASSERT_TRUE(preview) << preview.Problem().message;
    const ImportPreview& read = preview.Value();
    // The file has five catches, of which the first perch is in the log already, so four are left
    // to add.
    EXPECT_EQ(read.fileCount, 5u);
    EXPECT_EQ(read.toAdd, 4u);
    EXPECT_EQ(read.unusual, 1u);
    ASSERT_EQ(read.species.size(), 3u);
    // Counted over the whole file: the perch is 2 although one of the two is in the log already.
    const std::pair<std::string, std::size_t> species[] = {{"Barsch", 2}, {"Hering", 2}, {"Hecht", 1}};
    for (std::size_t i = 0; i < read.species.size(); ++i) {
        EXPECT_EQ(read.species[i].species, species[i].first);
        EXPECT_EQ(read.species[i].catches, species[i].second);
    }
    EXPECT_TRUE(read.fileCatches.empty()) << "the file's catches are read again, not kept";

    // Species are left out after the preview was made, on a copy of it. Of the 4 catches to add,
    // the 2 herring drop out and 2 remain.
    ImportPreview withoutHering = read;
    withoutHering.leftOut = {"Hering"};
    const Outcome<std::vector<Catch>> added = log.ImportCatches(withoutHering);
    ASSERT_TRUE(added) << added.Problem().message;
    ASSERT_EQ(added.Value().size(), 2u);
    EXPECT_EQ(added.Value()[0].species, "Barsch");
    EXPECT_EQ(added.Value()[0].weight, 9000);
    EXPECT_EQ(added.Value()[1].species, "Hecht");
    // The catches returned carry the ids the log gave them.
    EXPECT_NE(added.Value()[0].id, 0);
    EXPECT_TRUE(List(log, {"Hering", std::nullopt, std::nullopt}).empty());
    EXPECT_EQ(List(log).size(), 3u);
}

// An import adds its catches many to a statement where it returns none,
// one at a time where it returns them: both add every field of every
// line, in the file's order, with a first revision, whatever the number of
// catches beyond a whole statement's.
TEST_F(LogbookTest, ImportAddsEveryFieldOfManyCatchesByEitherWay) {
    std::string csv =
        "Datum;Art;Länge/cm;Gewicht/g;K-Faktor;Gewässer;Notiz;Anzahl;Verbleib;Gewicht geschätzt\r\n";
    constexpr std::size_t kLines = 203;
    // The days stay within 1 to 28 and the months within 1 to 9, so every date exists and the "0"
    // before the month is right. The columns repeat at different intervals, so swapped fields or
    // rows show up, and the numbered note makes each line unique. For i = 1 the line is
    // "2.02.2025;Hecht;21,1;301;;Elbe;Fang 1;2;entnommen;".
    for (std::size_t i = 0; i < kLines; ++i)
        csv += std::to_string(1 + i % 28) + ".0" + std::to_string(1 + i % 9) + ".2025;" +
               (i % 2 ? "Hecht;" : "Barsch;") + std::to_string(20 + i % 70) + "," + std::to_string(i % 10) +
               ";" + std::to_string(300 + i) + ";;" + (i % 3 ? "Elbe" : "") + ";Fang " + std::to_string(i) +
               ";" + std::to_string(1 + i % 4) + ";" + (i % 5 ? "entnommen" : "zurückgesetzt") + ";" +
               (i % 7 ? "" : "ja") + "\r\n";
    const std::string file = FFolder.Write("viele.csv", csv);
    // The same text read directly, without a log, gives the expected catches, so a difference
    // below comes from the import and not from the reading.
    const Outcome<CsvReading> expected = ReadCatchCsv(csv, ',');
    ASSERT_TRUE(expected);
    ASSERT_EQ(expected.Value().catches.size(), kLines);
    for (const bool returning : {false, true}) {
        SCOPED_TRACE(returning ? "returning" : "counting");
        // Each way gets a log of its own; in a shared one the second round would find all the
        // catches there already and add none.
        Logbook log(FFolder.PathOf(returning ? "a/fangbuch.sqlite" : "b/fangbuch.sqlite"));
        const Outcome<ImportPreview> preview = log.PrepareImport(file, ',');
        ASSERT_TRUE(preview) << preview.Problem().message;
        if (returning)
            ASSERT_EQ(log.ImportCatches(preview.Value()).Value().size(), kLines);
        else
            ASSERT_EQ(log.Import(preview.Value()).Value(), kLines);
        const std::vector<Catch> listed = List(log);
        ASSERT_EQ(listed.size(), kLines);
        // List sorts by day, and these days run in short cycles. The ids rise in the order of
        // adding, so sorting by id brings back the order of the file.
        std::vector<Catch> byId = listed;
        std::sort(byId.begin(), byId.end(), [](const Catch& a, const Catch& b) { return a.id < b.id; });
        for (std::size_t i = 0; i < kLines; ++i) {
            const Catch& want = expected.Value().catches[i].read;
            const Catch& got = byId[i];
            EXPECT_EQ(got.revision, kFirstRevision);
            EXPECT_EQ(
                std::tie(got.date, got.species, got.length, got.lengthText, got.weight, got.weightText,
                         got.water, got.note, got.count, got.released, got.weightEstimated),
                std::tie(want.date, want.species, want.length, want.lengthText, want.weight, want.weightText,
                         want.water, want.note, want.count, want.released, want.weightEstimated))
                << "line " << i + 2;
        }
    }
}

TEST_F(LogbookTest, ImportOfAFileThatIsNoTable) {
    Logbook log(LogFile());
    const std::string missing = FFolder.PathOf("gibt-es-nicht.csv");
    const std::string text = FFolder.Write("brief.txt", "Lieber Angelverein,\r\nanbei meine Fänge.\r\n");
    for (const std::string& file : {missing, text}) {
        const Outcome<ImportPreview> preview = log.PrepareImport(file, '.');
        ASSERT_FALSE(preview) << file;
        EXPECT_EQ(preview.Problem().kind, LogbookProblem::Kind::BadFile);
        // The message has to name the file, whether it is missing or just not a table.
        EXPECT_NE(preview.Problem().message.find(file), std::string::npos) << preview.Problem().message;
    }
    EXPECT_FALSE(std::filesystem::exists(FFolder.PathOf("daten"))) << "looking at a file creates no log";
}

// The whole way a club's list goes: out of the log into a file, and into
// another log, under the comma and under the point.
TEST_F(FilledLog, ExportedListImportsIntoAnEmptyLogAndNotTwiceIntoItsOwn) {
    for (const char separator : {',', '.'}) {
        Logbook log(LogFile());
        const std::vector<Catch> all = List(log);
        const std::string file = FFolder.PathOf(std::string("export") + separator + ".csv");
        ASSERT_TRUE(ExportCsv(all, file, separator));
        EXPECT_EQ(FileBytes(file), CatchesToCsv(all, separator));

        // Back into its own log, each exported catch has to be recognised, which shows that
        // writing and reading the file do not alter a value the comparison uses.
        const Outcome<ImportPreview> own = log.PrepareImport(file, separator);
        ASSERT_TRUE(own);
        EXPECT_EQ(own.Value().toAdd, 0u);
        EXPECT_EQ(own.Value().skipped.size(), all.size());

        Logbook fresh(FFolder.PathOf(std::string("neu") + separator + "/fangbuch.sqlite"));
        const Outcome<ImportPreview> preview = fresh.PrepareImport(file, separator);
        ASSERT_TRUE(preview);
        ASSERT_EQ(fresh.Import(preview.Value()).Value(), all.size());
        // Of one day, the catches come in the order of the file.
        std::vector<Catch> imported = List(fresh);
        std::vector<Catch> exported = all;
        // Catches of one day may swap places on the way through a file. The season's only shared
        // day has a perch and a pike, so day and species give one definite order in both lists.
        const auto byDayAndSpecies = [](const Catch& a, const Catch& b) {
            return std::tie(a.date, a.species) < std::tie(b.date, b.species);
        };
        std::sort(imported.begin(), imported.end(), byDayAndSpecies);
        std::sort(exported.begin(), exported.end(), byDayAndSpecies);
        ASSERT_EQ(imported.size(), all.size());
        for (std::size_t i = 0; i < all.size(); ++i) {
            // Compared field by field, because the new log gives its catches ids of its own.
            EXPECT_EQ(imported[i].date, exported[i].date);
            EXPECT_EQ(imported[i].species, exported[i].species);
            EXPECT_EQ(imported[i].length, exported[i].length);
            EXPECT_EQ(imported[i].weight, exported[i].weight);
            EXPECT_EQ(imported[i].water, exported[i].water);
        }
    }
}

// The log's own export, read row by row: the same table as that of its
// list, and a workbook of the same parts; never into the log's own files.
TEST_F(FilledLog, TheLogExportsItsRowsAsItsListWouldBe) {
    Logbook log(LogFile());
    for (const char separator : {',', '.'}) {
        const std::string file = FFolder.PathOf(std::string("zeilen") + separator + ".csv");
        ASSERT_TRUE(log.ExportCsv(file, separator));
        EXPECT_EQ(FileBytes(file), CatchesToCsv(List(log), separator));
    }
    // Refused by name as one of the log's own files; writing a table there would damage the
    // journal SQLite keeps beside the database.
    const Done refused = log.ExportCsv(LogFile() + "-wal", '.');
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Problem().kind, LogbookProblem::Kind::SameFile);
    // A log that has no file yet still exports, and gives the same table as an empty list.
    Logbook none(FFolder.PathOf("leer/fangbuch.sqlite"));
    ASSERT_TRUE(none.ExportCsv(FFolder.PathOf("leer.csv"), '.'));
    EXPECT_EQ(FileBytes(FFolder.PathOf("leer.csv")), CatchesToCsv({}, '.'));
    ASSERT_TRUE(log.ExportWorkbook(FFolder.PathOf("zeilen.xlsx")));
    ASSERT_TRUE(ExportWorkbook(List(log), FFolder.PathOf("liste.xlsx")));
    // Compared by the name and content of each part, so the order of the parts within the archive
    // does not matter.
    std::map<std::string, std::string> byRows = zip::Parts(*FileBytes(FFolder.PathOf("zeilen.xlsx")));
    std::map<std::string, std::string> byList = zip::Parts(*FileBytes(FFolder.PathOf("liste.xlsx")));
    // The document's properties say when it was written, to the second.
    EXPECT_EQ(byRows.erase("docProps/core.xml"), 1u);
    // The 1 also confirms that the part was there in both workbooks, so the comparison below does
    // not hide a missing one.
    EXPECT_EQ(byList.erase("docProps/core.xml"), 1u);
    EXPECT_EQ(byRows, byList);
}

TEST_F(FilledLog, ExportReplacesAFileWholeOrNotAtAll) {
    Logbook log(LogFile());
    const std::string file = FFolder.Write("liste.csv", "alte Liste");
    ASSERT_TRUE(ExportCsv(List(log), file, '.'));
    EXPECT_EQ(FileBytes(file), CatchesToCsv(List(log), '.'));
    // The folder "fehlt" does not exist. The export must not create it, must name it in the
    // message, and must leave no half-written file behind, as the listing of the folder shows.
    const Done refused = ExportCsv(List(log), FFolder.PathOf("fehlt/liste.csv"), '.');
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Problem().kind, LogbookProblem::Kind::NotWritable);
    EXPECT_NE(refused.Problem().message.find(FFolder.PathOf("fehlt")), std::string::npos);
    EXPECT_EQ(FolderEntries(FFolder.Path()), (std::vector<std::string>{"daten", "liste.csv"}));
}

TEST_F(FilledLog, BackupIsACompleteCopyWhileTheLogIsInUse) {
    Logbook log(LogFile());
    Logbook other(LogFile());
    // In WAL mode a fresh change may still be in the "-wal" file alone. A plain copy of the main
    // file would then still hold the removed catch; the backup must hold 7 - 1 = 6.
    ASSERT_TRUE(other.Remove(Saved(1)));  // a change by another program just before
    const std::string backup = FFolder.Write("sicherung.sqlite", "wird ersetzt");
    const Done done = log.BackUp(backup);
    ASSERT_TRUE(done) << done.Problem().message;
    // The backup does not stay in WAL mode, so it is one file complete in itself. The folder is
    // listed before the copy is opened as a log, and again after it is closed.
    EXPECT_EQ(RawSql(backup, "PRAGMA journal_mode"), "delete");
    EXPECT_EQ(RawSql(backup, "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(FolderEntries(FFolder.Path()), (std::vector<std::string>{"daten", "sicherung.sqlite"}));
    Logbook copy(backup);
    EXPECT_EQ(List(copy), List(log));
    EXPECT_EQ(List(copy).size(), 6u);
    copy.Close();
    EXPECT_EQ(FolderEntries(FFolder.Path()), (std::vector<std::string>{"daten", "sicherung.sqlite"}));
}

TEST_F(FilledLog, BackupRefusesTheLogItselfByAnyName) {
    const std::string folder = FFolder.PathOf("daten/squamora");
    ASSERT_EQ(::symlink(LogFile().c_str(), FFolder.PathOf("verweis.sqlite").c_str()), 0);
    // A hard link has a path of its own that resolves to nothing else, so comparing resolved paths
    // would not recognise it; only the identity of the file, its device and inode, gives it away.
    ASSERT_EQ(::link(LogFile().c_str(), FFolder.PathOf("zweitname.sqlite").c_str()), 0);
    ASSERT_EQ(::symlink(folder.c_str(), FFolder.PathOf("ordner").c_str()), 0);
    // The names beside the log count as the log too. A log in WAL mode has no "-journal" file, so
    // that name must be refused without a file there to compare with.
    const std::string targets[] = {
        LogFile(),
        folder + "/../squamora/./fangbuch.sqlite",
        FFolder.PathOf("verweis.sqlite"),
        FFolder.PathOf("zweitname.sqlite"),
        FFolder.PathOf("ordner/fangbuch.sqlite"),
        LogFile() + "-wal",
        FFolder.PathOf("ordner/fangbuch.sqlite-shm"),
        LogFile() + "-journal",
    };
    Logbook log(LogFile());
    const std::vector<Catch> before = List(log);
    for (const std::string& target : targets) {
        const Done refused = log.BackUp(target);
        ASSERT_FALSE(refused) << target;
        EXPECT_EQ(refused.Problem().kind, LogbookProblem::Kind::SameFile) << target;
    }
    EXPECT_EQ(List(log), before);
    EXPECT_EQ(RawSql(LogFile(), "PRAGMA integrity_check"), "ok");
}

TEST_F(LogbookTest, BackupOfALogThatDoesNotExistYet) {
    Logbook log(LogFile());
    const Done refused = log.BackUp(FFolder.PathOf("sicherung.sqlite"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Problem().kind, LogbookProblem::Kind::NothingToSave);
    // Neither a backup nor the folder "daten" appears: asking for a backup does not create the log
    // it would copy.
    EXPECT_TRUE(FolderEntries(FFolder.Path()).empty());
}

}  // namespace
}  // namespace squamora
