// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sqlite_connection.h"

namespace squamora::sqlite {

void ThrowFailure(sqlite3* db) {
    throw Failure{sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
}

Statement::Statement(sqlite3* db, std::string_view sql) : FDb(db) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &FStatement, nullptr) != SQLITE_OK)
        ThrowFailure(db);
}

Statement::~Statement() {
    sqlite3_finalize(FStatement);
}

Statement& Statement::Bind(int index, std::string_view text) {
    if (sqlite3_bind_text64(FStatement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8) !=
        SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    if (sqlite3_bind_double(FStatement, index, value) != SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

Statement& Statement::Bind(int index, std::int64_t value) {
    if (sqlite3_bind_int64(FStatement, index, value) != SQLITE_OK)
        ThrowFailure(FDb);
    return *this;
}

bool Statement::Step() {
    switch (sqlite3_step(FStatement)) {
        case SQLITE_ROW:
            return true;
        case SQLITE_DONE:
            return false;
        default:
            ThrowFailure(FDb);
    }
}

void Statement::Reset() {
    sqlite3_reset(FStatement);
    sqlite3_clear_bindings(FStatement);
}

std::string Statement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(FStatement, column));
    if (text == nullptr)
        return {};
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(FStatement, column)));
}

double Statement::Real(int column) const {
    return sqlite3_column_double(FStatement, column);
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(FStatement, column);
}

Connection::Connection(const std::string& fileName, int flags) {
    // A connection is only ever used by the thread that opened it, so SQLite
    // need not lock it around every call (a tenth of the time it takes to
    // read a long log).
    const int opened =
        sqlite3_open_v2(fileName.c_str(), &FDb, flags | SQLITE_OPEN_EXRESCODE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (opened != SQLITE_OK) {
        Failure failure{opened, FDb != nullptr ? sqlite3_errmsg(FDb) : sqlite3_errstr(opened)};
        sqlite3_close_v2(FDb);
        throw failure;
    }
}

Connection::~Connection() {
    sqlite3_close_v2(FDb);
}

void Connection::Execute(std::string_view sql) {
    const std::string statements(sql);
    if (sqlite3_exec(FDb, statements.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        ThrowFailure(FDb);
}

std::int64_t Connection::QueryInteger(std::string_view sql) {
    Statement query(FDb, sql);
    return query.Step() ? query.Integer(0) : 0;
}

std::string Connection::QueryText(std::string_view sql) {
    Statement query(FDb, sql);
    return query.Step() ? query.Text(0) : std::string();
}

bool Connection::IsReadOnly() const {
    return sqlite3_db_readonly(FDb, "main") == 1;
}

std::int64_t Connection::LastInsertId() const {
    return sqlite3_last_insert_rowid(FDb);
}

int Connection::Changes() const {
    return sqlite3_changes(FDb);
}

Transaction::Transaction(Connection& connection) : FConnection(connection) {
    FConnection.Execute("BEGIN IMMEDIATE");
}

Transaction::~Transaction() {
    if (FOpen)
        sqlite3_exec(FConnection.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    FConnection.Execute("COMMIT");
    FOpen = false;
    sqlite3_wal_checkpoint_v2(FConnection.Handle(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace squamora::sqlite
