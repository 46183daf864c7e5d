// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The user's catch log: one SQLite database, the only place where catches
// are kept. What it guarantees:
// - Nothing is touched before it is needed: the constructor reads no file,
//   and reading a log that does not exist answers with an empty log and
//   creates nothing, no folder either. The first saved catch creates the
//   folder (mode 0700) and the file.
// - Every change (add, update, remove, import, fishing days, the angler's
//   details) is one transaction: it is in the log completely or not at
//   all, also when the program is killed.
//   Once done, it stands in the log's file itself, not only in SQLite's
//   write-ahead log, unless another program was reading at that moment.
//   Several programs may use the log at once; a change waits up to
//   kBusyWaitMilliseconds for another one to finish.
// - A file that is not a Squamora log, or is damaged, is never written,
//   "repaired" or overwritten: the answer is a problem naming the file.
//   Triggers and views in the file never run.
//   A foreign file is recognised from its first bytes, before SQLite
//   opens it.
// - A log from a newer version of the program is only read; ReadOnlyNotice
//   says so. An older log is brought up to date in place, in one
//   transaction, when it is first opened for writing; before, a copy of it
//   as it was is written beside it ("fangbuch-version-1.sqlite", never over
//   an earlier copy). Where that copy cannot be written, the log is only
//   read, and ReadOnlyNotice says why.
// - A catch is changed or removed only as it was shown: where another
//   program changed or removed it meanwhile, nothing is written and the
//   problem says so (Kind::Stale). Ids are never given twice.
// - Nothing is written besides the log and SQLite's own "-wal" and "-shm"
//   files (or "-journal" where the write-ahead log cannot work, as on a
//   network file system), the copy before an upgrade and the files the user
//   names for export and backup (see ReplacementFile). The log and SQLite's
//   files are made with mode 0600, readable by the user alone, whatever the
//   file mode mask.
// - Where the log's file or folder cannot be written (a read-only folder
//   or file system), it is only read; ReadOnlyNotice says so.
// - A problem changes nothing; the catch that was being saved stays with
//   the caller, so nothing typed is lost.
// - Where the file was moved, removed or replaced while the log was open,
//   the next action goes to the file that now has the log's name.

#include "catch.h"
#include "catch_csv.h"
#include "catch_list.h"
#include "catch_return.h"
#include "catch_rows.h"
#include "fishing_day.h"
#include "logbook_file.h"
#include "outcome.h"
#include "progress.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace squamora {

namespace sqlite {
class Connection;
}
struct Refusal;

inline constexpr int kBusyWaitMilliseconds = 10000;

class Logbook {
public:
    // fileName: usually LogbookFileName(); empty where no folder is known,
    // which every call then answers with a problem (NoLocation).
    explicit Logbook(std::string fileName);
    ~Logbook();
    Logbook(const Logbook&) = delete;
    Logbook& operator=(const Logbook&) = delete;

    const std::string& FileName() const { return FFileName; }

    // The catches the filter admits, newest first (see SortNewestFirst).
    Outcome<std::vector<Catch>> List(const CatchFilter& filter = {});
    // The same catches in the same order, kept small (CatchRows).
    Outcome<CatchRows> Rows(const CatchFilter& filter = {});
    // Those rows and the filter's tally of the whole log; without a filter
    // both from one reading of the log.
    Outcome<std::pair<CatchRows, ChoiceTally>> RowsAndTally(const CatchFilter& filter = {});
    // The species, years and waters for the filter row, and how many
    // catches have each.
    Outcome<FilterChoices> Choices();
    Outcome<ChoiceTally> Tally();
    // The waters of earlier catches and fishing days, for completing the
    // field "Gewässer".
    Outcome<std::vector<std::string>> Waters();

    // Checks the entry (CheckEntry) and saves it as a new catch; the
    // catch as saved, with its id.
    Outcome<Catch> Add(const CatchEntry& entry);
    // Writes the fields in which the checked entry differs from the catch
    // as shown (nothing where none does), while the log still holds it so;
    // the catch as saved.
    Outcome<Catch> Update(const Catch& shown, const CatchEntry& entry);
    // Removes the catch as shown, while the log still holds it so.
    Done Remove(const Catch& shown);
    // Removes all the catches as shown, in one transaction, or none where
    // the log no longer holds one of them so (Kind::Stale).
    Done RemoveMany(const std::vector<Catch>& shown);
    // Puts removed catches back with all their fields, in one transaction:
    // each under its old id where that is free, else under a new one (an
    // id is never taken from another catch). The catches as saved, in the
    // order given.
    Outcome<std::vector<Catch>> Restore(const std::vector<Catch>& removed);
    // Gives every catch of the water named from the other name, in one
    // transaction; the catches as saved, none where no catch has that
    // water.
    Outcome<std::vector<Catch>> RenameWater(const std::string& from, const std::string& to);
    // Gives the catches as shown the water, in one transaction, or none
    // where the log no longer holds one of them so (Kind::Stale): a rename
    // undone, catch by catch. The catches as saved, in the order given.
    Outcome<std::vector<Catch>> SetWater(const std::vector<Catch>& shown, const std::string& water);
    // The catch as the log holds it now; nothing where it is gone.
    Outcome<std::optional<Catch>> Find(CatchId id);
    // True where another program changed the log since the last call (or
    // since it was opened; also where it was opened anew meanwhile).
    bool ChangedElsewhere();

    // Reads a CSV file (ReadCatchCsv) and compares it with the log
    // (LogMatcher): a catch of the file counts as already there while the
    // log holds as many catches with equal date, species, length, weight,
    // water, note and Anzahl as the file holds such lines so far (lengths
    // and weights are equal when their general number forms are). The
    // catches' texts take separator. unusual, where given, tells the
    // unusual ones among those to add. Changes nothing, and keeps of the
    // file only what the preview says, not its catches. Progress counts the
    // file's bytes read.
    Outcome<ImportPreview> PrepareImport(const std::string& csvFileName, char separator,
                                         const Progress& progress = {},
                                         const std::function<bool(const Catch&)>& unusual = {});
    // Adds the preview's catches but those of its left-out species in one
    // transaction, reading its file once more (or taking its fileCatches),
    // comparing once more with the log as it is then, so that nothing is
    // added twice; the number of catches added. A file that changed since
    // the preview adds nothing (kChangedSincePreview). Progress counts the
    // catches of the file gone through; stopped, the transaction is rolled
    // back.
    Outcome<std::size_t> Import(const ImportPreview& preview, const Progress& progress = {});
    // The same, with the catches added as saved, with their ids.
    Outcome<std::vector<Catch>> ImportCatches(const ImportPreview& preview, const Progress& progress = {});
    // Nothing where this log would write a change now (opening it, creating
    // it where there is none); else the problem that a change would get.
    // For work done by another log on the same file, which cannot know what
    // this one found.
    Done CanWrite();

    // The days entered without a catch ("Angeltag ohne Fang") in the year,
    // in date order, of one date the waters alphabetically.
    Outcome<std::vector<FishingDay>> FishingDays(int year);
    // What a change of a fishing day does where the log holds the day
    // already as the change would leave it: nothing, which is no error
    // (Fine), or it is refused as Kind::Stale (Refuse), as an undo or redo
    // is that finds the day no longer as its window left it.
    enum class IfNoChange { Fine, Refuse };
    // Enters a day without a catch, in one transaction: a water is
    // required, the date not after today. The day as the log holds it.
    Outcome<FishingDay> AddFishingDay(const FishingDay& day, IfNoChange entered = IfNoChange::Fine);
    // Removes a day entered without a catch, in one transaction (a catch of
    // that day and water still makes it one).
    Done RemoveFishingDay(const FishingDay& day, IfNoChange gone = IfNoChange::Fine);
    // The angler's details kept in the log; empty texts where none were given.
    Outcome<AnglerDetails> Angler();
    // Saves the details in one transaction, and writes only where they
    // differ from those in the log.
    Done SetAngler(const AnglerDetails& details);
    // The years with a catch or a fishing day, newest first.
    Outcome<std::vector<int>> ReturnYears();
    // The yearly catch return of the year, of one water or (nothing) of all:
    // one query for the catches and one for the fishing days, each reading
    // only the year's rows (by the date index and the days' key), summed as
    // the rows come (CatchReturnBuilder).
    Outcome<CatchReturn> Return(int year, std::optional<std::string> water);

    // Every catch, newest first (SortNewestFirst), written as the log's rows
    // are read: as a CSV table (squamora::ExportCsv, refusing the log's own
    // files) or a workbook (squamora::ExportWorkbook). Rows the log would
    // never have written are left out, as List does.
    Done ExportCsv(const std::string& fileName, char separator, const Progress& progress = {});
    Done ExportWorkbook(const std::string& fileName, const Progress& progress = {});

    // Writes a consistent copy of the whole log to the file, with SQLite's
    // online backup, also while the log is in use. Refuses the log itself
    // (also by another path or link to it) and its "-wal", "-shm" and
    // "-journal" files. The copy replaces the file only once complete.
    // Progress counts the log's pages copied.
    Done BackUp(const std::string& targetFileName, const Progress& progress = {});

    // Not empty while the log is open only for reading: a newer version of
    // the program wrote it, it lies where it cannot be changed (a read-only
    // folder or file system), or it holds rows that cannot be read (then
    // the rest is shown, and may be exported and backed up, but nothing is
    // written to the file any more while it is the same file). The message
    // saying so.
    const std::string& ReadOnlyNotice() const { return FReadOnlyNotice; }
    // Once per log: where other users may read the log's file, the notice
    // with the command that makes it private. The log never changes the
    // file's permissions on its own.
    std::string TakePrivacyNotice();

    // Lets go of the database; the next call opens it again.
    void Close();
    // The same after a failure; where the failure is damage, the file is
    // not written any more while it is the same file.
    void CloseAfter(const LogbookProblem& problem);

private:
    enum class Access { Read, Write };
    // The open database; nullptr where reading finds no log. Throws a
    // Refusal or an sqlite::Failure.
    sqlite::Connection* Open(Access access);
    sqlite::Connection& OpenForWriting();
    void Create();
    void OpenExisting();
    void Opened(std::unique_ptr<sqlite::Connection> connection);
    // Adds the preview's catches; added gets each as saved where returning.
    Done ImportEach(const ImportPreview& preview, const Progress& progress, bool returning,
                    const std::function<void(Catch&&)>& added);
    template <typename Write>
    Done ExportRows(std::string_view consequence, Write&& write);

    std::string FFileName;
    std::unique_ptr<sqlite::Connection> FConnection;
    // The file that the connection has open.
    std::optional<FileIdentity> FIdentity;
    void OpenReadOnly(std::string notice, const Refusal& writeRefusal);
    bool IsKnownDamaged() const;
    // Where rows were read that the log would never have written.
    void MarkDamagedRows();
    // Rows; damaged: whether a row of the log was damaged and left out.
    Outcome<CatchRows> ReadRows(const CatchFilter& filter, bool& damaged);

    bool FReadOnly = false;
    std::string FReadOnlyNotice;
    // Why writing is refused while FReadOnly: its kind and reason.
    LogbookProblem FWriteRefusal;
    // The file found damaged, never written while it has the log's name.
    std::optional<FileIdentity> FDamaged;
    bool FDamagedRows = false;  // its damage: rows, the rest readable; else the file itself
    std::string FPrivacyNotice;
    bool FPrivacyChecked = false;
    // The schema version whose columns are read.
    int FVersion = 0;
    std::int64_t FDataVersion = 0;
    bool FReopened = false;
};

}  // namespace squamora
