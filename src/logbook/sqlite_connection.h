// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A thin layer over SQLite's C API for the log's own use: a connection, its
// prepared statements and its write transactions, each releasing what it
// holds when it goes. Every failure SQLite reports is thrown as a Failure
// with its extended result code; the log turns it into a German message.

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace squamora::sqlite {

struct Failure {
    int code = SQLITE_ERROR;  // extended result code
    std::string detail;       // SQLite's own English text
    int systemError = 0;      // the errno of the system call that failed, where one did

    int Primary() const { return code & 0xff; }
};

class Statement {
public:
    Statement(sqlite3* db, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1; a text is bound without a copy, so it must
    // outlive the next Step (BindCopy: with one).
    Statement& Bind(int index, std::string_view text);
    Statement& BindCopy(int index, std::string_view text);
    Statement& Bind(int index, double value);
    Statement& Bind(int index, std::int64_t value);

    // The index of the named parameter (":species"); 0 where the statement
    // has none of that name.
    int Parameter(const char* name) const;

    // True while a row is there to read.
    bool Step();
    // Ready to run again with new parameters.
    void Reset();
    // Ready to run again with the parameters bound as they are: for a
    // statement all of whose parameters are bound anew before each run,
    // which spares clearing them.
    void Rewind();

    // Columns count from 0.
    std::string Text(int column) const;
    // The text without a copy: valid until the next Step or Reset.
    std::string_view TextView(int column) const;
    double Real(int column) const;
    std::int64_t Integer(int column) const;

private:
    sqlite3* FDb;
    sqlite3_stmt* FStatement = nullptr;
};

class Connection {
public:
    // flags: SQLITE_OPEN_READONLY or SQLITE_OPEN_READWRITE, with
    // SQLITE_OPEN_CREATE where the file may be created. The connection and
    // its statements belong to the thread that opens it.
    Connection(const std::string& fileName, int flags);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Statements that return no rows, one after another.
    void Execute(std::string_view sql);
    Statement Prepare(std::string_view sql) { return Statement(FDb, sql); }
    // The first column of the first row of a query.
    std::int64_t QueryInteger(std::string_view sql);
    std::string QueryText(std::string_view sql);

    // How long a change waits for another program's to finish.
    void SetBusyTimeout(int milliseconds);
    // Switches one of SQLite's options of the connection (SQLITE_DBCONFIG_...).
    void SetOption(int option, bool on);

    // True where SQLite opened the file only for reading.
    bool IsReadOnly() const;
    std::int64_t LastInsertId() const;
    int Changes() const;
    sqlite3* Handle() const { return FDb; }

private:
    sqlite3* FDb = nullptr;
};

// A write transaction, begun at once (BEGIN IMMEDIATE, so it waits for
// another writer before reading anything); rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Connection& connection);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    // Commits, then copies what the write-ahead log holds into the database
    // file itself where no reader stands in the way (a passive checkpoint),
    // so that the file alone holds every change even while it is open: a
    // copy of it made, or the file moved, between two changes misses
    // nothing. The commit alone decides success; the copy is done later,
    // by the next checkpoint, where it cannot be done now.
    void Commit();

private:
    Connection& FConnection;
    bool FOpen = true;
};

// The failure with the database's current error code and text.
[[noreturn]] void ThrowFailure(sqlite3* db);

}  // namespace squamora::sqlite
