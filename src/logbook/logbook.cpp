// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logbook.h"

#include "catch_matching.h"
#include "catch_table.h"
#include "catch_workbook.h"
#include "logbook_file.h"
#include "numtext.h"
#include "progress.h"
#include "refusal.h"
#include "replacement_file.h"
#include "schema.h"
#include "sqlite_connection.h"
#include "sqlite_library.h"
#include "stringlist.h"
#include "utf8.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <utility>

namespace squamora {

namespace {

using sqlite::Connection;
using sqlite::Statement;
using sqlite::Transaction;

constexpr std::string_view kNotShown = "Das Fangbuch kann nicht angezeigt werden.";
constexpr std::string_view kNotSaved = "Der Fang wurde nicht gespeichert.";
constexpr std::string_view kNotChanged = "Die Änderung wurde nicht gespeichert.";
constexpr std::string_view kNotRemoved = "Der Fang wurde nicht gelöscht.";
constexpr std::string_view kNotRenamed = "Das Gewässer wurde nicht umbenannt.";
constexpr std::string_view kNotRestored = "Der Fang wurde nicht wiederhergestellt.";
constexpr std::string_view kNotImported = "Es wurde nichts importiert.";
constexpr std::string_view kNotBackedUp = "Die Sicherung wurde nicht geschrieben.";
constexpr std::string_view kNotExported = "Die Tabelle wurde nicht geschrieben.";
constexpr std::string_view kWorkbookNotExported = "Die Arbeitsmappe wurde nicht geschrieben.";
// Catches added between two reports of an import's progress.
constexpr std::size_t kCatchesPerReport = 1024;
// Catches added by one statement of an import: SQLite takes up to 32,766
// parameters, 12 a catch.
constexpr std::size_t kCatchesPerInsert = 64;
// The first schema version with fishing days and the angler's details; an
// older log read as it stands has none.
constexpr int kReturnVersion = 3;

constexpr std::string_view kDayNotSaved = "Der Angeltag wurde nicht gespeichert.";
constexpr std::string_view kDayNotRemoved = "Der Angeltag wurde nicht gelöscht.";
constexpr std::string_view kAnglerNotSaved = "Die Angaben zum Angler wurden nicht gespeichert.";
constexpr std::string_view kNoReturn = "Die Fangmeldung kann nicht erstellt werden.";
constexpr std::string_view kStale =
    "Dieser Fang wurde inzwischen in einem anderen Fenster geändert oder gelöscht.";
constexpr std::string_view kDayStale =
    "Dieser Angeltag wurde inzwischen in einem anderen Fenster eingetragen, geändert oder gelöscht.";

// A row that the log's own checks would never have written is damage.
template <typename Read>
bool IsWellFormed(const Read& logged) {
    return logged.date.ok() && logged.length > 0 && logged.weight > 0;
}

// The texts of the filter row in German alphabetical order.
std::vector<std::string> SortedGerman(std::vector<std::string> texts) {
    std::sort(texts.begin(), texts.end(),
              [](const std::string& a, const std::string& b) { return CompareGerman(a, b) < 0; });
    return texts;
}

std::vector<std::string> TextColumn(Connection& connection, std::string_view sql) {
    std::vector<std::string> texts;
    Statement query = connection.Prepare(sql);
    while (query.Step())
        texts.push_back(query.Text(0));
    return texts;
}

void Configure(Connection& connection) {
    connection.SetBusyTimeout(kBusyWaitMilliseconds);
    // The log's file holds nothing that runs code, and SQL cannot damage it.
    // Triggers and views that a hand or another program put into the file
    // never run: the log's own schema has none.
    connection.SetOption(SQLITE_DBCONFIG_DEFENSIVE, true);
    connection.SetOption(SQLITE_DBCONFIG_TRUSTED_SCHEMA, false);
    connection.SetOption(SQLITE_DBCONFIG_ENABLE_TRIGGER, false);
    connection.SetOption(SQLITE_DBCONFIG_ENABLE_VIEW, false);
    // A commit is on the disk before the program goes on.
    connection.Execute("PRAGMA synchronous = FULL");
}

// The write-ahead log where it works; on a network file system the
// rollback journal, which needs no memory shared between machines.
void ChooseJournal(Connection& connection, const std::string& fileName) {
    const std::string wanted = OnNetworkFileSystem(fileName) ? "delete" : "wal";
    if (connection.QueryText("PRAGMA journal_mode") != wanted)
        connection.QueryText("PRAGMA journal_mode = " + wanted);
}

// Adds the catch under a new id with its first revision; the catch as saved.
Catch Inserted(Statement& insert, Catch logged) {
    logged.revision = kFirstRevision;
    BindCatch(insert, logged);
    insert.Step();
    Catch saved = ReadCatch(insert, kCurrentSchemaVersion);
    insert.Reset();
    return saved;
}

// Gives each catch as shown the water, inside the caller's transaction;
// throws a Stale refusal where one is no longer so. The catches as saved.
std::vector<Catch> ChangeWater(Connection& connection, const std::vector<Catch>& shown,
                               const std::string& water) {
    std::vector<Catch> saved;
    for (const Catch& one : shown) {
        Catch renamed = one;
        renamed.water = water;
        const std::string sql = UpdateCatch(one, renamed);
        if (sql.empty()) {
            saved.push_back(one);
            continue;
        }
        Statement update = connection.Prepare(sql);
        BindCatch(update, renamed);
        if (!update.Step())
            throw Refusal{LogbookProblem::Kind::Stale, std::string(kStale)};
        saved.push_back(ReadCatch(update, kCurrentSchemaVersion));
        update.Reset();
    }
    return saved;
}

// The log's catches of one day at a time, for LogMatcher; none at all
// where there is no log or it holds no catch.
LogMatcher::DayReader DayReaderOf(Connection* connection, int version) {
    if (connection == nullptr || connection->QueryInteger("SELECT EXISTS (SELECT 1 FROM catches)") == 0)
        return {};
    const std::shared_ptr<Statement> query =
        std::make_shared<Statement>(connection->Handle(), SelectCatches(version) + " WHERE caught_on = ?1");
    return [query, version](CatchDate date) {
        const std::string day = IsoDate(date);
        query->Bind(1, std::string_view(day));
        std::vector<Catch> catches;
        while (query->Step())
            catches.push_back(ReadCatch(*query, version));
        query->Reset();
        return catches;
    };
}

// The indexes of the catches' table, taken away for filling a log that
// holds no catch yet and made again from all catches at once by Rebuild:
// that costs far less than putting every catch into them in turn, above all
// for a file that lists the newest catch first, the worst order for them.
// Both happen inside the caller's one transaction, so no other reader ever
// sees the log without them, and a failure or a cancel leaves them as they
// were. The indexes are made again by the very statements that made them.
class SetAsideIndexes {
public:
    explicit SetAsideIndexes(Connection& connection) : FConnection(connection) {
        // Those of the schema only: an index of a constraint (sql NULL) belongs to its table.
        Statement indexes = connection.Prepare(
            "SELECT name, sql FROM sqlite_schema "
            "WHERE type = 'index' AND tbl_name = 'catches' AND sql IS NOT NULL");
        while (indexes.Step())
            FIndexes.emplace_back(indexes.Text(0), indexes.Text(1));
        for (const auto& [name, sql] : FIndexes) {
            std::string quoted;
            for (const char c : name)
                quoted.append(c == '"' ? 2 : 1, c);
            connection.Execute("DROP INDEX \"" + quoted + "\"");
        }
    }
    void Rebuild() {
        for (const auto& [name, sql] : FIndexes)
            FConnection.Execute(sql);
        FIndexes.clear();
    }

private:
    Connection& FConnection;
    std::vector<std::pair<std::string, std::string>> FIndexes;  // name and statement
};

// The log's catches newest first, one row at a time.
class RowSource : public CatchSource {
public:
    RowSource(Connection* connection, int version) : FVersion(version) {
        if (connection == nullptr)
            return;
        FCount = static_cast<std::size_t>(connection->QueryInteger("SELECT count(*) FROM catches"));
        FQuery = std::make_unique<Statement>(connection->Handle(),
                                             SelectCatches(version) + " ORDER BY caught_on DESC, id DESC");
    }
    std::size_t Count() override { return FCount; }
    const Catch* Next() override {
        while (FQuery && FQuery->Step()) {
            FRow = ReadCatch(*FQuery, FVersion);
            if (IsWellFormed(FRow))
                return &FRow;
            FDamaged = true;
        }
        return nullptr;
    }
    bool SawDamage() const { return FDamaged; }

private:
    int FVersion;
    std::size_t FCount = 0;
    std::unique_ptr<Statement> FQuery;
    Catch FRow;
    bool FDamaged = false;
};

// True where the database's pages are sound: rows that break the table's
// checks (hand-made ones, shown as damage) are copied as they are, so that
// the rest of such a log can be rescued.
bool PagesAreSound(Connection& database) {
    Statement check = database.Prepare("PRAGMA quick_check");
    while (check.Step()) {
        const std::string finding = check.Text(0);
        if (finding != "ok" && !finding.starts_with("CHECK constraint failed") &&
            !finding.starts_with("NULL value in"))
            return false;
    }
    return true;
}

// Pages copied at a time: a megabyte, between which progress is told.
constexpr int kPagesPerStep = 256;

// Copies the pages, kPagesPerStep at a time; SQLITE_DONE or the failure.
// Throws Cancellation where progress says stop.
int CopyPages(sqlite3_backup* backup, const Progress& progress) {
    int waited = 0;
    while (true) {
        const int stepped = sqlite::Library().backup_step(backup, kPagesPerStep);
        if (stepped == SQLITE_OK || stepped == SQLITE_DONE) {
            const auto total = static_cast<std::size_t>(sqlite::Library().backup_pagecount(backup));
            Report(progress, total - static_cast<std::size_t>(sqlite::Library().backup_remaining(backup)),
                   total);
        }
        // A writer of another program may hold the log for a moment.
        const bool busy = stepped == SQLITE_BUSY || stepped == SQLITE_LOCKED;
        if (busy && waited < kBusyWaitMilliseconds) {
            sqlite::Library().sleep(100);
            waited += 100;
        } else if (stepped != SQLITE_OK) {
            return stepped;
        }
    }
}

// A complete copy of the database in the file at copyPath, with the
// rollback journal, so that the copy is one file wherever it goes.
void CopyDatabase(Connection& source, const std::string& copyPath, const Progress& progress = {}) {
    Connection copy(copyPath, SQLITE_OPEN_READWRITE);
    sqlite3_backup* backup = sqlite::Library().backup_init(copy.Handle(), "main", source.Handle(), "main");
    if (backup == nullptr)
        sqlite::ThrowFailure(copy.Handle());
    int stepped = SQLITE_OK;
    try {
        stepped = CopyPages(backup, progress);
    } catch (const Cancellation&) {
        sqlite::Library().backup_finish(backup);
        throw;
    }
    sqlite::Library().backup_finish(backup);
    if (stepped != SQLITE_DONE)
        throw sqlite::Failure{stepped, sqlite::Library().errstr(stepped)};
    copy.QueryText("PRAGMA journal_mode = delete");
    // The backup copies pages as they are: a damaged log would give a
    // damaged copy, which must not take the place of an older, sound one.
    if (!PagesAreSound(copy))
        throw sqlite::Failure{SQLITE_CORRUPT, "the copy is damaged"};
}

// What a failure while copying means: a damaged log is the log's problem,
// anything else one of the copy's file.
LogbookProblem CopyProblem(const sqlite::Failure& failure, const std::string& logFileName,
                           const std::string& copyFileName, std::string_view consequence) {
    switch (failure.Primary()) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return RefusalOf(failure, logFileName).Problem(consequence);
        case SQLITE_FULL:
            return FileProblem(FileFailure{ENOSPC}, copyFileName, consequence);
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return FileProblem(FileFailure{EACCES}, copyFileName, consequence);
        default:
            return FileProblem(FileFailure{EIO}, copyFileName, consequence);
    }
}

// Where the log of the version is kept as it was before an upgrade:
// beside it, "fangbuch-version-1.sqlite", or "fangbuch-version-1-2.sqlite"
// and so on where an earlier copy has the name already.
std::string UpgradeCopyName(const std::string& logFileName, int version) {
    const std::filesystem::path log(logFileName);
    const std::string stem = log.stem().string() + "-version-" + std::to_string(version);
    std::string name = (log.parent_path() / (stem + log.extension().string())).string();
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name)); ++n)
        name = (log.parent_path() / (stem + "-" + std::to_string(n) + log.extension().string())).string();
    return name;
}

// Thrown where the copy of the log before an upgrade could not be written.
struct NoUpgradeCopy {
    std::string message;
};

// Keeps a copy of the log as it is beside it. Runs under the upgrade's
// write lock, so that no other program changes the log meanwhile, nor
// writes its own copy. The copy's name; throws NoUpgradeCopy.
std::string WriteUpgradeCopy(const std::string& logFileName, int version) {
    const std::string copyName = UpgradeCopyName(logFileName, version);
    std::optional<LogbookProblem> problem;
    try {
        // Read by a connection of its own: SQLite copies no database from a
        // connection that holds its write lock, and another one reads the
        // log as it was committed last, which the lock keeps as it is.
        Connection source(logFileName, SQLITE_OPEN_READONLY);
        Configure(source);
        ReplacementFile copy(copyName);
        CopyDatabase(source, copy.Path());
        copy.Commit();
        return copyName;
    } catch (const FileFailure& failure) {
        problem = FileProblem(failure, copyName, {});
    } catch (const sqlite::Failure& failure) {
        problem = CopyProblem(failure, logFileName, copyName, {});
    }
    throw NoUpgradeCopy{Format(
        "Das Fangbuch '%s' muss für diese Version von Squamora umgestellt werden. Vorher wird eine Kopie "
        "der bisherigen Fassung neben ihm angelegt; das ist nicht gelungen: %sDas Fangbuch bleibt "
        "unverändert und wird nur gelesen.",
        logFileName, problem->message)};
}

// Brings the log to the current schema version in one transaction, with a
// copy of it as it was beside it. Throws NoUpgradeCopy where there is no
// copy: then nothing is changed.
void Upgrade(Connection& connection, const std::string& logFileName) {
    Transaction upgrade(connection);
    // Read again under the write lock: another program may have upgraded it.
    const auto version = static_cast<int>(connection.QueryInteger("PRAGMA user_version"));
    if (version >= kCurrentSchemaVersion)
        return;
    const std::string copyName = WriteUpgradeCopy(logFileName, version);
    try {
        BringSchemaUpToDate(connection, version);
        upgrade.Commit();
    } catch (const sqlite::Failure&) {
        // The log stays as it was: the copy of it is not needed, and the
        // next attempt writes it again under the same name.
        std::error_code ignored;
        std::filesystem::remove(copyName, ignored);
        throw;
    }
}

// Runs one action of the log: any refusal or failure becomes the
// outcome's problem, with what did not happen added.
template <typename Action>
auto Guarded(Logbook& logbook, std::string_view consequence, Action&& action) -> decltype(action()) {
    try {
        return action();
    } catch (const Refusal& refusal) {
        if (refusal.kind == LogbookProblem::Kind::Damaged)
            logbook.CloseAfter(refusal.Problem(consequence));
        return refusal.Problem(consequence);
    } catch (const sqlite::Failure& failure) {
        // Whatever went wrong, the next action starts with a fresh look at the file.
        LogbookProblem problem = RefusalOf(failure, logbook.FileName()).Problem(consequence);
        logbook.CloseAfter(problem);
        return problem;
    } catch (const Cancellation&) {
        // Its transaction is rolled back, and a file being written removed, on the way here.
        return Cancelled(std::string(consequence));
    }
}

}  // namespace

Logbook::Logbook(std::string fileName) : FFileName(std::move(fileName)) {}

Logbook::~Logbook() = default;

void Logbook::Close() {
    FConnection.reset();
    FIdentity.reset();
    FReadOnly = false;
    FReadOnlyNotice.clear();
    FReopened = true;
}

void Logbook::CloseAfter(const LogbookProblem& problem) {
    if (problem.kind == LogbookProblem::Kind::Damaged && !IsKnownDamaged()) {
        FDamaged = IdentityOf(FFileName);
        FDamagedRows = false;
    }
    Close();
}

bool Logbook::IsKnownDamaged() const {
    return FDamaged && IdentityOf(FFileName) == FDamaged;
}

std::string Logbook::TakePrivacyNotice() {
    return std::exchange(FPrivacyNotice, {});
}

void Logbook::OpenReadOnly(std::string notice, const Refusal& writeRefusal) {
    FReadOnly = true;
    FReadOnlyNotice = std::move(notice);
    FWriteRefusal = {writeRefusal.kind, writeRefusal.reason, CatchField::None};
}

Connection* Logbook::Open(Access access) {
    // Saving into a file that no longer has the log's name would lose the catch.
    if (FConnection && IdentityOf(FFileName) != FIdentity)
        Close();
    // A damaged log is not written at all, also where a change would not touch the damage.
    if (access == Access::Write && IsKnownDamaged())
        throw FDamagedRows ? DamagedRows(FFileName) : DamagedLog(FFileName);
    if (FConnection) {
        if (access == Access::Write && FReadOnly)
            throw Refusal{FWriteRefusal.kind, FWriteRefusal.message};
        return FConnection.get();
    }
    if (FFileName.empty())
        throw NoLocation();
    const FileLook look = LookAt(FFileName);
    if (look == FileLook::Missing || look == FileLook::Blank) {
        if (access == Access::Read)
            return nullptr;
        Create();
        return FConnection.get();
    }
    if (look != FileLook::Ours)
        throw RefusalOf(look, FFileName);
    OpenExisting();
    if (IsKnownDamaged() && FDamagedRows)
        OpenReadOnly(DamagedRowsNotice(FFileName), DamagedRows(FFileName));
    if (access == Access::Write && FReadOnly)
        throw Refusal{FWriteRefusal.kind, FWriteRefusal.message};
    return FConnection.get();
}

Connection& Logbook::OpenForWriting() {
    return *Open(Access::Write);
}

void Logbook::Create() {
    const std::string linked = FileALinkNames(FFileName);
    if (linked != FFileName && !IdentityOf(std::filesystem::path(linked).parent_path()))
        throw BrokenLinkToLog(FFileName, std::filesystem::path(linked).parent_path().string());
    std::string failedFolder;
    if (const int error = CreateFolderFor(FFileName, failedFolder))
        throw FolderNotCreated(error, failedFolder);
    // Created private, so that SQLite's files beside it are too.
    if (const int error = CreatePrivateFile(linked); error != 0 && error != EEXIST)
        throw FileNotCreated(error, FFileName);
    {
        Connection connection(FFileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        Configure(connection);
        // Another program may be creating the log at the same moment: the
        // one that gets the write lock first creates it, the other sees it.
        Transaction creation(connection);
        const bool empty = connection.QueryInteger("SELECT count(*) FROM sqlite_schema") == 0 &&
                           connection.QueryInteger("PRAGMA application_id") == 0;
        if (empty)
            BringSchemaUpToDate(connection, 0);
        creation.Commit();
    }
    OpenExisting();
}

void Logbook::OpenExisting() {
    // Where nothing may be written, SQLite is told so, for it could not
    // even read a log with a write-ahead log otherwise.
    const bool readOnlyPlace = PlaceIsReadOnly(FFileName);
    auto connection = readOnlyPlace ? std::make_unique<Connection>(ReadOnlyUri(FFileName),
                                                                   SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)
                                    : std::make_unique<Connection>(FFileName, SQLITE_OPEN_READWRITE);
    Configure(*connection);
    if (!FPrivacyChecked) {
        FPrivacyChecked = true;
        if (OthersCanRead(FFileName))
            FPrivacyNotice = NotPrivateNotice(FFileName);
    }
    // Only reading until the file has shown that it is a log of ours.
    const auto applicationId = static_cast<std::uint32_t>(connection->QueryInteger("PRAGMA application_id"));
    const auto version = connection->QueryInteger("PRAGMA user_version");
    const bool hasCatches =
        connection->QueryInteger(
            "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'catches'") == 1;
    if (applicationId != LogbookApplicationId)
        throw RefusalOf(FileLook::Foreign, FFileName);
    if (version < 1 || !hasCatches)
        throw DamagedLog(FFileName);
    if (version > kCurrentSchemaVersion) {
        // Read with the columns this version knows; never written.
        connection = std::make_unique<Connection>(FFileName, SQLITE_OPEN_READONLY);
        Configure(*connection);
        FVersion = kCurrentSchemaVersion;
        Opened(std::move(connection));
        OpenReadOnly(NewerVersionNotice(FFileName), WrittenByNewerVersion(FFileName));
        return;
    }
    FVersion = static_cast<int>(version);
    if (readOnlyPlace) {
        Opened(std::move(connection));
        OpenReadOnly(ReadOnlyPlaceNotice(FFileName), ReadOnlyPlace(FFileName));
        return;
    }
    if (!connection->IsReadOnly()) {
        ChooseJournal(*connection, FFileName);
        if (version < kCurrentSchemaVersion) {
            try {
                Upgrade(*connection, FFileName);
            } catch (const NoUpgradeCopy& noCopy) {
                // Read with the columns of its own version, as it stands.
                connection.reset();
                connection = std::make_unique<Connection>(FFileName, SQLITE_OPEN_READONLY);
                Configure(*connection);
                Opened(std::move(connection));
                OpenReadOnly(noCopy.message, Refusal{LogbookProblem::Kind::NotWritable, noCopy.message});
                return;
            }
            FVersion = kCurrentSchemaVersion;
        }
    }
    Opened(std::move(connection));
}

void Logbook::Opened(std::unique_ptr<Connection> connection) {
    FConnection = std::move(connection);
    FIdentity = IdentityOf(FFileName);
    FDataVersion = FConnection->QueryInteger("PRAGMA data_version");
}

bool Logbook::ChangedElsewhere() {
    const bool reopened = std::exchange(FReopened, false);
    if (!FConnection)
        return reopened;
    try {
        const std::int64_t now = FConnection->QueryInteger("PRAGMA data_version");
        return std::exchange(FDataVersion, now) != now || reopened;
    } catch (const sqlite::Failure&) {
        // The next reading tells why.
        Close();
        return true;
    }
}

Outcome<std::optional<Catch>> Logbook::Find(CatchId id) {
    return Guarded(*this, kNotShown, [&]() -> Outcome<std::optional<Catch>> {
        Connection* connection = Open(Access::Read);
        if (connection == nullptr)
            return std::optional<Catch>();
        Statement query = connection->Prepare(SelectCatches(FVersion) + " WHERE id = ?1");
        query.Bind(1, id);
        if (!query.Step())
            return std::optional<Catch>();
        Catch logged = ReadCatch(query, FVersion);
        if (!IsWellFormed(logged))
            return std::optional<Catch>();
        return std::optional<Catch>(std::move(logged));
    });
}

namespace {

// Reads the catches the filter admits, each as read reads it from its row,
// and gives them to keep; true where some row was damaged and left out.
template <typename Read, typename Keep>
bool ScanCatches(Connection& connection, int version, const CatchFilter& filter, Read&& read, Keep&& keep) {
    std::string sql = SelectCatches(version) + " WHERE 1";
    if (filter.species)
        sql += " AND species = ?1";
    if (filter.year)
        sql += " AND caught_on BETWEEN ?2 AND ?3";
    if (filter.water)
        sql += " AND water = ?4";
    Statement query = connection.Prepare(sql);
    if (filter.species)
        query.Bind(1, std::string_view(*filter.species));
    if (filter.year) {
        const std::chrono::year year(*filter.year);
        query.BindCopy(2, IsoDate(year / 1 / 1)).BindCopy(3, IsoDate(year / 12 / 31));
    }
    if (filter.water)
        query.Bind(4, std::string_view(*filter.water));
    bool damaged = false;
    while (query.Step()) {
        auto row = read(query, version);
        if (!IsWellFormed(row)) {
            damaged = true;
            continue;
        }
        // Checked on the catch read: an older schema has no column to ask.
        if (!filter.released || row.released == *filter.released)
            keep(std::move(row));
    }
    return damaged;
}

}  // namespace

Outcome<std::vector<Catch>> Logbook::List(const CatchFilter& filter) {
    return Guarded(*this, kNotShown, [&]() -> Outcome<std::vector<Catch>> {
        Connection* connection = Open(Access::Read);
        std::vector<Catch> catches;
        if (connection == nullptr)
            return catches;
        if (ScanCatches(*connection, FVersion, filter, ReadCatch,
                        [&catches](Catch&& row) { catches.push_back(std::move(row)); }))
            MarkDamagedRows();
        // Sorted here rather than by the date index: reading the rows in the
        // index's order visits the table at random wherever catches were not
        // saved day after day (an imported table), which costs several times
        // as much on a long log.
        SortNewestFirst(catches);
        return catches;
    });
}

Outcome<CatchRows> Logbook::Rows(const CatchFilter& filter) {
    bool damaged = false;
    return ReadRows(filter, damaged);
}

Outcome<CatchRows> Logbook::ReadRows(const CatchFilter& filter, bool& damaged) {
    return Guarded(*this, kNotShown, [&]() -> Outcome<CatchRows> {
        Connection* connection = Open(Access::Read);
        CatchRows rows;
        if (connection == nullptr)
            return rows;
        damaged = ScanCatches(*connection, FVersion, filter, ReadCatchView,
                              [&rows](const CatchView& row) { rows.Append(row); });
        if (damaged)
            MarkDamagedRows();
        rows.Sort();  // as List sorts, and for the same reason
        return rows;
    });
}

Outcome<std::pair<CatchRows, ChoiceTally>> Logbook::RowsAndTally(const CatchFilter& filter) {
    using Read = std::pair<CatchRows, ChoiceTally>;
    if (filter != CatchFilter{}) {
        // The choices count every catch, the rows only those admitted.
        Outcome<ChoiceTally> tally = Tally();
        if (!tally)
            return tally.Problem();
        Outcome<CatchRows> rows = Rows(filter);
        if (!rows)
            return rows.Problem();
        return Read{std::move(rows).Value(), std::move(tally).Value()};
    }
    bool damaged = false;
    Outcome<CatchRows> rows = ReadRows({}, damaged);
    if (!rows)
        return rows.Problem();
    // A damaged row, left out of the rows, still counts among the choices.
    Outcome<ChoiceTally> tally = damaged ? Tally() : Outcome<ChoiceTally>(rows.Value().Tally());
    if (!tally)
        return tally.Problem();
    return Read{std::move(rows).Value(), std::move(tally).Value()};
}

Outcome<ChoiceTally> Logbook::Tally() {
    return Guarded(*this, kNotShown, [&]() -> Outcome<ChoiceTally> {
        Connection* connection = Open(Access::Read);
        ChoiceTally tally;
        if (connection == nullptr)
            return tally;
        // One pass over the log, the values counted here: a DISTINCT query
        // per part would sort the whole log three times.
        Statement rows = connection->Prepare(
            "SELECT species, CAST(substr(caught_on, 1, 4) AS INTEGER), water FROM catches");
        Catch logged;
        while (rows.Step()) {
            logged.species = rows.Text(0);
            // The year is all the tally takes of the date.
            logged.date = std::chrono::year(static_cast<int>(rows.Integer(1))) / 1 / 1;
            logged.water = rows.Text(2);
            tally.Add(logged);
        }
        return tally;
    });
}

Outcome<FilterChoices> Logbook::Choices() {
    Outcome<ChoiceTally> tally = Tally();
    if (!tally)
        return tally.Problem();
    return tally.Value().Choices();
}

Outcome<std::vector<std::string>> Logbook::Waters() {
    return Guarded(*this, kNotShown, [&]() -> Outcome<std::vector<std::string>> {
        Connection* connection = Open(Access::Read);
        if (connection == nullptr)
            return std::vector<std::string>{};
        // A water fished only on days without a catch is one of the angler's waters too.
        std::string sql = "SELECT water FROM catches WHERE water <> ''";
        if (FVersion >= kReturnVersion)
            sql += " UNION SELECT water FROM fishing_days";
        return SortedGerman(TextColumn(*connection, sql));
    });
}

Outcome<Catch> Logbook::Add(const CatchEntry& entry) {
    Outcome<Catch> checked = CheckEntry(entry);
    if (!checked)
        return checked;
    return Guarded(*this, kNotSaved, [&]() -> Outcome<Catch> {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        Statement insert = connection.Prepare(InsertCatch(true));
        Catch entered = std::move(checked.Value());
        entered.revision = kFirstRevision;
        BindCatch(insert, entered);
        insert.Step();
        Catch saved = ReadCatch(insert, kCurrentSchemaVersion);
        insert.Reset();
        transaction.Commit();
        return saved;
    });
}

Outcome<Catch> Logbook::Update(const Catch& shown, const CatchEntry& entry) {
    Outcome<Catch> checked = CheckEntry(entry);
    if (!checked)
        return checked;
    return Guarded(*this, kNotChanged, [&]() -> Outcome<Catch> {
        Connection& connection = OpenForWriting();
        Catch edited = std::move(checked.Value());
        edited.id = shown.id;
        edited.revision = shown.revision;
        const std::string sql = UpdateCatch(shown, edited);
        if (sql.empty())
            return shown;
        Transaction transaction(connection);
        Statement update = connection.Prepare(sql);
        BindCatch(update, edited);
        if (!update.Step())
            throw Refusal{LogbookProblem::Kind::Stale, std::string(kStale)};
        Catch saved = ReadCatch(update, kCurrentSchemaVersion);
        update.Reset();
        transaction.Commit();
        return saved;
    });
}

Done Logbook::Remove(const Catch& shown) {
    return Guarded(*this, kNotRemoved, [&]() -> Done {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        Statement remove = connection.Prepare(RemoveCatch());
        BindCatch(remove, shown);
        remove.Step();
        if (connection.Changes() == 0)
            throw Refusal{LogbookProblem::Kind::Stale, std::string(kStale)};
        transaction.Commit();
        return Nothing{};
    });
}

Outcome<ImportPreview> Logbook::PrepareImport(const std::string& csvFileName, char separator,
                                              const Progress& progress,
                                              const std::function<bool(const Catch&)>& unusual) {
    return Guarded(*this, kNotImported, [&]() -> Outcome<ImportPreview> {
        // Opened first: opening tells the version whose columns are read.
        Connection* connection = Open(Access::Read);
        LogMatcher matcher(DayReaderOf(connection, FVersion));
        ImportPreview preview;
        preview.fileName = csvFileName;
        preview.separator = separator;
        std::unordered_map<std::string, std::size_t> speciesIndex;
        const auto caught = [&](CsvCatch&& line) {
            const Catch& read = line.read;
            const bool there = matcher.AlreadyInLog(read);
            preview.inLog.push_back(there);
            ++preview.fileCount;
            const auto [named, added] = speciesIndex.try_emplace(read.species, preview.species.size());
            if (added)
                preview.species.push_back({read.species, 0});
            ++preview.species[named->second].catches;
            if (there) {
                preview.skipped.push_back({line.line, "Dieser Fang steht schon im Fangbuch."});
                return;
            }
            ++preview.toAdd;
            if (unusual && unusual(read))
                ++preview.unusual;
        };
        const Outcome<FileFingerprint> read =
            ReadCatchCsvFile(csvFileName, separator,
                             {caught,
                              [&](SkippedLine&& line) {
                                  preview.reading.skippedLines.push_back(line.line);
                                  preview.skipped.push_back(std::move(line));
                              }},
                             progress);
        if (!read)
            return read.Problem();
        preview.reading.fingerprint = read.Value();
        return preview;
    });
}

Outcome<std::size_t> Logbook::Import(const ImportPreview& preview, const Progress& progress) {
    std::size_t count = 0;
    const Done done = ImportEach(preview, progress, false, [&](Catch&&) { ++count; });
    if (!done)
        return done.Problem();
    return count;
}

Outcome<std::vector<Catch>> Logbook::ImportCatches(const ImportPreview& preview, const Progress& progress) {
    std::vector<Catch> added;
    const Done done =
        ImportEach(preview, progress, true, [&](Catch&& saved) { added.push_back(std::move(saved)); });
    if (!done)
        return done.Problem();
    return added;
}

Done Logbook::ImportEach(const ImportPreview& preview, const Progress& progress, bool returning,
                         const std::function<void(Catch&&)>& added) {
    return Guarded(*this, kNotImported, [&]() -> Done {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        // Compared once more under the write lock: the log may have changed since the preview.
        LogMatcher matcher(DayReaderOf(&connection, FVersion));
        std::optional<SetAsideIndexes> indexes;
        if (connection.QueryInteger("SELECT EXISTS (SELECT 1 FROM catches)") == 0)
            indexes.emplace(connection);
        Statement insert = connection.Prepare(InsertCatch(returning));
        const CatchBinder binder(insert);
        // Where the catches are not returned, they are added many at a
        // time, which spares most of a statement's own work per catch.
        std::unique_ptr<Statement> many;
        if (!returning)
            many = std::make_unique<Statement>(connection.Handle(), InsertCatches(kCatchesPerInsert));
        std::vector<Catch> waiting;
        waiting.reserve(kCatchesPerInsert);  // bound without copies: never moved while waiting
        std::vector<std::string> dateTexts(kCatchesPerInsert);
        const auto addWaiting = [&] {
            for (std::size_t row = 0; row < waiting.size(); ++row)
                BindCatchRow(*many, row, waiting[row], dateTexts[row]);
            many->Step();
            many->Rewind();
            for (Catch& one : waiting)
                added(std::move(one));
            waiting.clear();
        };
        // The last few, fewer than a statement of many takes, one at a time.
        const auto addRest = [&] {
            for (Catch& one : waiting) {
                binder.Bind(insert, one);
                insert.Step();
                insert.Reset();
                added(std::move(one));
            }
            waiting.clear();
        };
        const bool fromFile = !preview.fileName.empty();
        const std::size_t total = fromFile ? preview.fileCount : preview.fileCatches.size();
        std::size_t seen = 0;
        Report(progress, 0, total);
        const auto take = [&](Catch&& read) {
            if (seen % kCatchesPerReport == 0)
                Report(progress, std::min(seen, total), total);
            ++seen;
            if (std::find(preview.leftOut.begin(), preview.leftOut.end(), read.species) !=
                    preview.leftOut.end() ||
                matcher.AlreadyInLog(read))
                return;
            read.revision = kFirstRevision;
            if (many) {
                waiting.push_back(std::move(read));
                if (waiting.size() == kCatchesPerInsert)
                    addWaiting();
                return;
            }
            binder.Bind(insert, read);
            insert.Step();
            added(ReadCatch(insert, kCurrentSchemaVersion));
            insert.Reset();
        };
        if (fromFile) {
            const Outcome<FileFingerprint> read =
                ReadCatchCsvFile(preview.fileName, preview.separator,
                                 {[&](CsvCatch&& line) { take(std::move(line.read)); }, [](SkippedLine&&) {}},
                                 {}, &preview.reading);
            if (!read)
                return read.Problem();
        } else {
            for (const Catch& made : preview.fileCatches)
                take(Catch(made));
        }
        addRest();
        if (indexes)
            indexes->Rebuild();
        // The last word before the commit: stopped now, nothing is added.
        Report(progress, total, total);
        transaction.Commit();
        return Nothing{};
    });
}

template <typename Write>
Done Logbook::ExportRows(std::string_view consequence, Write&& write) {
    return Guarded(*this, consequence, [&]() -> Done {
        Connection* connection = Open(Access::Read);
        RowSource rows(connection, FVersion);
        Done written = write(rows);
        if (rows.SawDamage())
            MarkDamagedRows();
        return written;
    });
}

Done Logbook::ExportCsv(const std::string& fileName, char separator, const Progress& progress) {
    return ExportRows(kNotExported, [&](CatchSource& rows) {
        return squamora::ExportCsv(rows, fileName, separator, FFileName, progress);
    });
}

Done Logbook::ExportWorkbook(const std::string& fileName, const Progress& progress) {
    return ExportRows(kWorkbookNotExported,
                      [&](CatchSource& rows) { return squamora::ExportWorkbook(rows, fileName, progress); });
}

Done Logbook::CanWrite() {
    return Guarded(*this, kNotImported, [&]() -> Done {
        OpenForWriting();
        return Nothing{};
    });
}

Done Logbook::RemoveMany(const std::vector<Catch>& shown) {
    return Guarded(*this, kNotRemoved, [&]() -> Done {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        Statement remove = connection.Prepare(RemoveCatch());
        for (const Catch& one : shown) {
            BindCatch(remove, one);
            remove.Step();
            remove.Reset();
            if (connection.Changes() == 0)
                throw Refusal{LogbookProblem::Kind::Stale, std::string(kStale)};
        }
        transaction.Commit();
        return Nothing{};
    });
}

Outcome<std::vector<Catch>> Logbook::Restore(const std::vector<Catch>& removed) {
    return Guarded(*this, kNotRestored, [&]() -> Outcome<std::vector<Catch>> {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        // A plain INSERT: an id that another catch holds is never replaced.
        Statement withId = connection.Prepare(InsertCatchWithId());
        Statement withNewId = connection.Prepare(InsertCatch(true));
        std::vector<Catch> restored;
        for (const Catch& one : removed) {
            Catch again = one;
            again.revision = one.revision + 1;
            BindCatch(withId, again);
            if (withId.Step()) {
                restored.push_back(ReadCatch(withId, kCurrentSchemaVersion));
                withId.Reset();
            } else {
                withId.Reset();
                restored.push_back(Inserted(withNewId, one));
            }
        }
        transaction.Commit();
        return restored;
    });
}

namespace {

// A renamed water's days without a catch go with it, and a day entered at
// both names becomes one. No day is entered without a water, so where the
// water's name is removed its days keep the old one rather than go.
void RenameFishingDays(Connection& connection, int version, const std::string& from, const std::string& to) {
    if (version < kReturnVersion || to.empty() || from == to)
        return;
    Statement rename = connection.Prepare("UPDATE OR REPLACE fishing_days SET water = ?2 WHERE water = ?1");
    rename.Bind(1, std::string_view(from)).Bind(2, std::string_view(to));
    rename.Step();
}

}  // namespace

Outcome<std::vector<Catch>> Logbook::RenameWater(const std::string& from, const std::string& to) {
    return Guarded(*this, kNotRenamed, [&]() -> Outcome<std::vector<Catch>> {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        Statement query = connection.Prepare(SelectCatches(FVersion) + " WHERE water = ?1");
        query.Bind(1, std::string_view(from));
        std::vector<Catch> before;
        while (query.Step())
            before.push_back(ReadCatch(query, FVersion));
        query.Reset();
        std::vector<Catch> renamed = ChangeWater(connection, before, to);
        RenameFishingDays(connection, FVersion, from, to);
        transaction.Commit();
        return renamed;
    });
}

Outcome<std::vector<Catch>> Logbook::SetWater(const std::vector<Catch>& shown, const std::string& water) {
    return Guarded(*this, kNotRenamed, [&]() -> Outcome<std::vector<Catch>> {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        std::vector<Catch> saved = ChangeWater(connection, shown, water);
        transaction.Commit();
        return saved;
    });
}

Done Logbook::BackUp(const std::string& targetFileName, const Progress& progress) {
    if (IsLogOrCompanion(targetFileName, FFileName))
        return LogbookProblem{
            LogbookProblem::Kind::SameFile,
            "Die Sicherung kann nicht in das Fangbuch selbst geschrieben werden. Bitte eine "
            "andere Datei wählen."};
    return Guarded(*this, kNotBackedUp, [&]() -> Done {
        Connection* source = Open(Access::Read);
        if (source == nullptr)
            return LogbookProblem{LogbookProblem::Kind::NothingToSave,
                                  "Das Fangbuch enthält noch keine Fänge; es gibt nichts zu sichern."};
        try {
            ReplacementFile copy(targetFileName);
            CopyDatabase(*source, copy.Path(), progress);
            copy.Commit();
        } catch (const FileFailure& failure) {
            return FileProblem(failure, targetFileName, kNotBackedUp);
        } catch (const sqlite::Failure& failure) {
            return CopyProblem(failure, FFileName, targetFileName, kNotBackedUp);
        }
        return Nothing{};
    });
}

// What can be read is shown, and may be rescued; nothing is written any more.
void Logbook::MarkDamagedRows() {
    FDamaged = FIdentity;
    FDamagedRows = true;
    OpenReadOnly(DamagedRowsNotice(FFileName), DamagedRows(FFileName));
}

namespace {

LogbookProblem DayRejection(CatchField field, std::string message) {
    return {LogbookProblem::Kind::BadEntry, std::move(message), field};
}

// The day as the log keeps it (the water's blanks dropped), or why it cannot be entered.
Outcome<FishingDay> CheckDay(const FishingDay& day) {
    if (!day.date.ok() || day.date.year() < std::chrono::year(1) || day.date.year() > std::chrono::year(9999))
        return DayRejection(CatchField::Date, "Das Datum ist kein gültiger Tag.");
    if (day.date > Today())
        return DayRejection(CatchField::Date, "Das Datum liegt in der Zukunft.");
    FishingDay checked{day.date, std::string(Trim(day.water, " \t\r\n"))};
    if (checked.water.empty())
        return DayRejection(CatchField::Water, "Bitte das Gewässer angeben.");
    if (!IsValidUtf8(checked.water))
        return DayRejection(CatchField::Water, "Der Text enthält Zeichen, die Squamora nicht lesen kann.");
    return checked;
}

// The first and last day of the year as the log stores dates.
std::pair<std::string, std::string> YearBounds(int year) {
    const std::chrono::year y(year);
    return {IsoDate(y / 1 / 1), IsoDate(y / 12 / 31)};
}

// Reads the fishing days entered for the year (of one water, where given),
// in date order, and hands each to take.
template <typename Take>
void ReadFishingDays(Connection& connection, int year, const std::optional<std::string>& water, Take&& take) {
    const auto [first, last] = YearBounds(year);
    Statement query = connection.Prepare(
        std::string("SELECT fished_on, water FROM fishing_days WHERE fished_on BETWEEN ?1 AND ?2") +
        (water ? " AND water = ?3" : "") + " ORDER BY fished_on, water");
    query.Bind(1, std::string_view(first)).Bind(2, std::string_view(last));
    if (water)
        query.Bind(3, std::string_view(*water));
    while (query.Step()) {
        // A text that is no date is no day: such a row is left out, as it never was entered.
        if (const std::optional<CatchDate> date = ReadIsoDate(query.Text(0)))
            take(FishingDay{*date, query.Text(1)});
    }
}

std::optional<AnglerDetails> ReadAngler(Connection& connection) {
    Statement query = connection.Prepare("SELECT name, club, number FROM angler WHERE id = 1");
    if (!query.Step())
        return std::nullopt;
    return AnglerDetails{query.Text(0), query.Text(1), query.Text(2)};
}

}  // namespace

Outcome<std::vector<FishingDay>> Logbook::FishingDays(int year) {
    return Guarded(*this, kNotShown, [&]() -> Outcome<std::vector<FishingDay>> {
        Connection* connection = Open(Access::Read);
        std::vector<FishingDay> days;
        if (connection == nullptr || FVersion < kReturnVersion)
            return days;
        ReadFishingDays(*connection, year, std::nullopt,
                        [&](FishingDay day) { days.push_back(std::move(day)); });
        std::stable_sort(days.begin(), days.end(), [](const FishingDay& a, const FishingDay& b) {
            return a.date != b.date ? a.date < b.date : CompareGerman(a.water, b.water) < 0;
        });
        return days;
    });
}

Outcome<FishingDay> Logbook::AddFishingDay(const FishingDay& day, IfNoChange entered) {
    Outcome<FishingDay> checked = CheckDay(day);
    if (!checked)
        return checked;
    return Guarded(*this, kDayNotSaved, [&]() -> Outcome<FishingDay> {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        const std::string date = IsoDate(checked.Value().date);
        Statement insert =
            connection.Prepare("INSERT OR IGNORE INTO fishing_days (fished_on, water) VALUES (?1, ?2)");
        insert.Bind(1, std::string_view(date)).Bind(2, std::string_view(checked.Value().water));
        insert.Step();
        if (entered == IfNoChange::Refuse && connection.Changes() == 0)
            throw Refusal{LogbookProblem::Kind::Stale, std::string(kDayStale)};
        transaction.Commit();
        return checked;
    });
}

Done Logbook::RemoveFishingDay(const FishingDay& day, IfNoChange gone) {
    return Guarded(*this, kDayNotRemoved, [&]() -> Done {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        const std::string date = IsoDate(day.date);
        Statement remove = connection.Prepare("DELETE FROM fishing_days WHERE fished_on = ?1 AND water = ?2");
        remove.Bind(1, std::string_view(date)).Bind(2, std::string_view(day.water));
        remove.Step();
        if (gone == IfNoChange::Refuse && connection.Changes() == 0)
            throw Refusal{LogbookProblem::Kind::Stale, std::string(kDayStale)};
        transaction.Commit();
        return Nothing{};
    });
}

Outcome<AnglerDetails> Logbook::Angler() {
    return Guarded(*this, kNotShown, [&]() -> Outcome<AnglerDetails> {
        Connection* connection = Open(Access::Read);
        if (connection == nullptr || FVersion < kReturnVersion)
            return AnglerDetails{};
        return ReadAngler(*connection).value_or(AnglerDetails{});
    });
}

Done Logbook::SetAngler(const AnglerDetails& details) {
    for (const std::string* text : {&details.name, &details.club, &details.number})
        if (!IsValidUtf8(*text))
            return LogbookProblem{LogbookProblem::Kind::BadEntry,
                                  "Der Text enthält Zeichen, die Squamora nicht lesen kann."};
    // Unchanged details cost no write, so that closing the window over a
    // log that is only read says nothing.
    Outcome<AnglerDetails> now = Angler();
    if (now && now.Value() == details)
        return Nothing{};
    return Guarded(*this, kAnglerNotSaved, [&]() -> Done {
        Connection& connection = OpenForWriting();
        Transaction transaction(connection);
        if (ReadAngler(connection).value_or(AnglerDetails{}) == details)
            return Nothing{};
        Statement save = connection.Prepare(
            "INSERT INTO angler (id, name, club, number) VALUES (1, ?1, ?2, ?3) ON CONFLICT (id) DO UPDATE "
            "SET "
            "name = excluded.name, club = excluded.club, number = excluded.number");
        save.Bind(1, std::string_view(details.name))
            .Bind(2, std::string_view(details.club))
            .Bind(3, std::string_view(details.number));
        save.Step();
        transaction.Commit();
        return Nothing{};
    });
}

Outcome<std::vector<int>> Logbook::ReturnYears() {
    return Guarded(*this, kNotShown, [&]() -> Outcome<std::vector<int>> {
        Connection* connection = Open(Access::Read);
        std::vector<int> years;
        if (connection == nullptr)
            return years;
        std::string sql = "SELECT DISTINCT CAST(substr(caught_on, 1, 4) AS INTEGER) FROM catches";
        if (FVersion >= kReturnVersion)
            sql += " UNION SELECT DISTINCT CAST(substr(fished_on, 1, 4) AS INTEGER) FROM fishing_days";
        Statement query = connection->Prepare("SELECT * FROM (" + sql + ") ORDER BY 1 DESC");
        while (query.Step())
            years.push_back(static_cast<int>(query.Integer(0)));
        return years;
    });
}

Outcome<CatchReturn> Logbook::Return(int year, std::optional<std::string> water) {
    return Guarded(*this, kNoReturn, [&]() -> Outcome<CatchReturn> {
        CatchReturnBuilder builder(year, water);
        Connection* connection = Open(Access::Read);
        if (connection == nullptr)
            return builder.Finish();
        const auto [first, last] = YearBounds(year);
        Statement query = connection->Prepare(SelectCatches(FVersion) + " WHERE caught_on BETWEEN ?1 AND ?2" +
                                              (water ? " AND water = ?3" : ""));
        query.Bind(1, std::string_view(first)).Bind(2, std::string_view(last));
        if (water)
            query.Bind(3, std::string_view(*water));
        bool damaged = false;
        while (query.Step()) {
            const Catch row = ReadCatch(query, FVersion);
            if (IsWellFormed(row))
                builder.AddCatch(row);
            else
                damaged = true;
        }
        if (damaged)
            MarkDamagedRows();
        if (FVersion >= kReturnVersion)
            ReadFishingDays(*connection, year, water,
                            [&](const FishingDay& day) { builder.AddFishingDay(day); });
        return builder.Finish();
    });
}

}  // namespace squamora
