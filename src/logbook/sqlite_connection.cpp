// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sqlite_connection.h"

#include "sqlite_library.h"

namespace squamora::sqlite {

// Runs SQL on a database through the function table that Library() returns, and throws a Failure
// where a checked call reports an error. A Connection owns the handle; a Statement borrows it, is
// bound, stepped and read column by column. A Transaction sends its BEGIN and COMMIT through
// Connection::Execute and must end before its connection does. ThrowFailure reads the handle's
// latest error, so it has to run before any other call on that handle.
void ThrowFailure(sqlite3* db) {
    throw Failure{Library().extended_errcode(db), Library().errmsg(db), Library().system_errno(db)};
}

Statement::Statement(sqlite3* db, std::string_view sql) : FDb(db) {
    // Only the first statement in sql is compiled, as the rest is not asked for. On an error
    // SQLite leaves no statement behind, so nothing needs finalizing when this throws.
    if (Library().prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &FStatement, nullptr) != SQLITE_OK)
        ThrowFailure(db);
}

Statement::~Statement() {
    Library().finalize(FStatement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (Library().bind_text64(FStatement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
        SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

Statement& Statement::BindCopy(int index, std::string_view text) {
    if (Library().bind_text64(FStatement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

int Statement::Parameter(const char* name) const {
    return Library().bind_parameter_index(FStatement, name);
}

Statement& Statement::Bind(int index, double value) {
    if (Library().bind_double(FStatement, index, value) != SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (Library().bind_int64(FStatement, index, value) != SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

bool Statement::Step() {
    switch (Library().step(FStatement)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            ThrowFailure(FDb);
    }
}

void Statement::Reset() {
    // The result is ignored because reset only repeats the error of the last step, which Step has
    // already thrown.
    Library().reset(FStatement);
    Library().clear_bindings(FStatement);
}

void Statement::Rewind() {
    Library().reset(FStatement);
}

std::string Statement::Text(int column) const {
    return std::string(TextView(column));
}

// Through the column's value: one call that takes the connection's lock
// instead of two, which a long list feels. The value is read at once, on
// the thread that steps the statement, as an unprotected value may be.
std::string_view Statement::TextView(int column) const {
    sqlite3_value* value = Library().column_value(FStatement, column);
    const auto* text = reinterpret_cast<const char*>(Library().value_text(value));
    if (text == nullptr)
        return {};
    // The size is asked for after the text: value_text may convert the value to UTF-8, which
    // changes its number of bytes.
    return {text, static_cast<std::size_t>(Library().value_bytes(value))};
}

double Statement::Real(int column) const {
    return Library().column_double(FStatement, column);
}

std::int64_t Statement::Integer(int column) const {
    return Library().column_int64(FStatement, column);
}

Connection::Connection(const std::string& fileName, int flags) {
    // A connection is only ever used by the thread that opened it, so SQLite
    // need not lock it around every call (a tenth of the time it takes to
    // read a long log).
    const int opened = Library().open_v2(fileName.c_str(), &FDb,
                                         flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        // A failed open usually still yields a handle holding the error. Its text is copied into
        // the Failure before close_v2 frees it, and it is closed here because the destructor does
        // not run when a constructor throws.
        Failure failure{opened, FDb != nullptr ? Library().errmsg(FDb) : Library().errstr(opened),
                        FDb != nullptr ? Library().system_errno(FDb) : 0};
        Library().close_v2(FDb);
        throw failure;
    }
}

Connection::~Connection() {
    Library().close_v2(FDb);
}

void Connection::Execute(std::string_view sql) {
    // exec reads up to a null byte, which a string_view need not have, hence the copy.
    const std::string statements(sql);
    if (Library().exec(FDb, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowFailure(FDb);
}

std::int64_t Connection::QueryInteger(std::string_view sql) {
    Statement query(FDb, sql);
    // 0 can mean no row, a NULL or a real 0; the caller cannot tell them apart.
    return query.Step() ? query.Integer(0) : 0;
}

std::string Connection::QueryText(std::string_view sql) {
    Statement query(FDb, sql);
    return query.Step() ? query.Text(0) : std::string();
}

void Connection::SetBusyTimeout(int milliseconds) {
    Library().busy_timeout(FDb, milliseconds);
}

void Connection::SetOption(int option, bool on) {
    if (Library().db_config(FDb, option, on ? 1 : 0, nullptr) != SQLITE_OK)
        ThrowFailure(FDb);
}

bool Connection::IsReadOnly() const {
    return Library().db_readonly(FDb, "main") == 1;
}

std::int64_t Connection::LastInsertId() const {
    return Library().last_insert_rowid(FDb);
}

int Connection::Changes() const {
    return Library().changes(FDb);
}

Transaction::Transaction(Connection& connection) : FConnection(connection) {
    FConnection.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    // Calls exec directly, since Execute could throw, and an exception leaving a destructor ends
    // the program.
    if (FOpen)
        Library().exec(FConnection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    FConnection.Execute("COMMIT");
    // Set only after COMMIT succeeded: if it throws, the destructor still rolls back.
    FOpen = false;
    Library().wal_checkpoint_v2(FConnection.Handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace squamora::sqlite
