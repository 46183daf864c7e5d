// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// SQLite's functions, from the library loaded at their first use rather than
// at the program's start: a program that only computes weights never maps
// it, and its start stays at Qt's floor in time and memory. Only the log's
// own layer over SQLite (sqlite_connection.h) and its backup call them.

#include <sqlite3.h>

#include <atomic>

namespace squamora::sqlite {

// Every SQLite function the log uses, once: the list gives the table's
// members and what the loader looks up. A new function is one line here.
#define SQUAMORA_SQLITE_FUNCTIONS(X) \
    X(open_v2)                       \
    X(close_v2)                      \
    X(extended_errcode)              \
    X(errmsg)                        \
    X(errstr)                        \
    X(exec)                          \
    X(prepare_v2)                    \
    X(finalize)                      \
    X(bind_text64)                   \
    X(bind_double)                   \
    X(bind_int64)                    \
    X(bind_parameter_index)          \
    X(step)                          \
    X(reset)                         \
    X(clear_bindings)                \
    X(column_double)                 \
    X(column_int64)                  \
    X(column_value)                  \
    X(value_text)                    \
    X(value_bytes)                   \
    X(db_readonly)                   \
    X(last_insert_rowid)             \
    X(changes)                       \
    X(wal_checkpoint_v2)             \
    X(busy_timeout)                  \
    X(db_config)                     \
    X(backup_init)                   \
    X(backup_step)                   \
    X(backup_finish)                 \
    X(backup_remaining)              \
    X(backup_pagecount)              \
    X(sleep)                         \
    X(system_errno)

struct Functions {
#define SQUAMORA_SQLITE_MEMBER(name) decltype(&sqlite3_##name) name;
    SQUAMORA_SQLITE_FUNCTIONS(SQUAMORA_SQLITE_MEMBER)
#undef SQUAMORA_SQLITE_MEMBER
};

namespace detail {
// The table once loaded: reading a row asks for it many times, so that each
// call after the first is one load of this pointer and one test.
extern std::atomic<const Functions*> loadedFunctions;
const Functions& LoadLibrary();
}  // namespace detail

// The library's functions, loaded by the first call. Throws a Failure
// (sqlite_connection.h) when the library cannot be loaded.
inline const Functions& Library() {
    const Functions* loaded = detail::loadedFunctions.load(std::memory_order_acquire);
    return loaded != nullptr ? *loaded : detail::LoadLibrary();
}

}  // namespace squamora::sqlite
