// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sqlite_library.h"

#include "sqlite_connection.h"

#include <dlfcn.h>

#include <optional>
#include <string>

namespace squamora::sqlite {

namespace {

// The name under which Debian's libsqlite3-0 provides SQLite 3.
constexpr const char* kLibraryName = "libsqlite3.so.0";

class Loader {
public:
    explicit Loader(void* library) : FLibrary(library) {}
    bool complete = true;

    template <typename Function>
    void Resolve(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(FLibrary, name));
        complete = complete && function != nullptr;
    }

private:
    void* FLibrary;
};

std::optional<Functions> Load() {
    // Never unloaded: the functions stay valid until the program ends.
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return std::nullopt;
    Functions f;
    Loader loader(library);
    loader.Resolve(f.open_v2, "sqlite3_open_v2");
    loader.Resolve(f.close_v2, "sqlite3_close_v2");
    loader.Resolve(f.extended_errcode, "sqlite3_extended_errcode");
    loader.Resolve(f.errmsg, "sqlite3_errmsg");
    loader.Resolve(f.errstr, "sqlite3_errstr");
    loader.Resolve(f.exec, "sqlite3_exec");
    loader.Resolve(f.prepare_v2, "sqlite3_prepare_v2");
    loader.Resolve(f.finalize, "sqlite3_finalize");
    loader.Resolve(f.bind_text64, "sqlite3_bind_text64");
    loader.Resolve(f.bind_double, "sqlite3_bind_double");
    loader.Resolve(f.bind_int64, "sqlite3_bind_int64");
    loader.Resolve(f.step, "sqlite3_step");
    loader.Resolve(f.reset, "sqlite3_reset");
    loader.Resolve(f.clear_bindings, "sqlite3_clear_bindings");
    loader.Resolve(f.column_text, "sqlite3_column_text");
    loader.Resolve(f.column_bytes, "sqlite3_column_bytes");
    loader.Resolve(f.column_double, "sqlite3_column_double");
    loader.Resolve(f.column_int64, "sqlite3_column_int64");
    loader.Resolve(f.db_readonly, "sqlite3_db_readonly");
    loader.Resolve(f.last_insert_rowid, "sqlite3_last_insert_rowid");
    loader.Resolve(f.changes, "sqlite3_changes");
    loader.Resolve(f.wal_checkpoint_v2, "sqlite3_wal_checkpoint_v2");
    loader.Resolve(f.busy_timeout, "sqlite3_busy_timeout");
    loader.Resolve(f.db_config, "sqlite3_db_config");
    loader.Resolve(f.backup_init, "sqlite3_backup_init");
    loader.Resolve(f.backup_step, "sqlite3_backup_step");
    loader.Resolve(f.backup_finish, "sqlite3_backup_finish");
    loader.Resolve(f.sleep, "sqlite3_sleep");
    loader.Resolve(f.system_errno, "sqlite3_system_errno");
    if (!loader.complete)
        return std::nullopt;
    return f;
}

}  // namespace

const Functions& Library() {
    static const std::optional<Functions> loaded = Load();
    if (!loaded)
        throw Failure{SQLITE_CANTOPEN, std::string("SQLite (") + kLibraryName + ") cannot be loaded"};
    return *loaded;
}

}  // namespace squamora::sqlite
