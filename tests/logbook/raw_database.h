// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A database file seen as another program sees it: SQL run on it directly
// through SQLite, past the log's own checks.

#include <sqlite3.h>

#include <string>

namespace squamora::testing {

// Runs the statements and returns the first column of the last row that
// any of them gave, or "error: ..." where SQLite refused.
inline std::string RawSql(const std::string& fileName, const std::string& sql,
                          int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* db = nullptr;
    std::string answer;
    if (sqlite3_open_v2(fileName.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        answer = std::string("error: ") + sqlite3_errmsg(db);
        sqlite3_close(db);
        return answer;
    }
    char* error = nullptr;
    const auto keepFirstColumn = [](void* out, int columns, char** values, char**) {
        if (columns > 0)
            *static_cast<std::string*>(out) = values[0] != nullptr ? values[0] : "NULL";
        return 0;
    };
    if (sqlite3_exec(db, sql.c_str(), keepFirstColumn, &answer, &error) != SQLITE_OK) {
        answer = std::string("error: ") + (error != nullptr ? error : "");
        sqlite3_free(error);
    }
    sqlite3_close(db);
    return answer;
}

// The largest number of pages that connections opened from now on may use.
inline int gPageLimit = 0;

inline int LimitPages(sqlite3* db, char**, const sqlite3_api_routines*) {
    const std::string limit = "PRAGMA max_page_count = " + std::to_string(gPageLimit);
    sqlite3_exec(db, limit.c_str(), nullptr, nullptr, nullptr);
    return SQLITE_OK;
}

// Every connection opened from now on may use that many pages at the most,
// as on a disk that is full, until sqlite3_reset_auto_extension().
inline void LimitPagesOfNewConnections(int pages) {
    gPageLimit = pages;
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&LimitPages));
}

}  // namespace squamora::testing
