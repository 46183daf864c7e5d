// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sqlite_library.h"

#include "library_loader.h"
#include "sqlite_connection.h"

#include <optional>
#include <string>

namespace squamora::sqlite {

namespace {

// The name under which Debian's libsqlite3-0 provides SQLite 3.
constexpr const char* kLibraryName = "libsqlite3.so.0";

std::optional<Functions> Load() {
    LibraryLoader loader(kLibraryName);
    Functions f;
// Turns each entry of the list into one lookup: X(step) becomes loader.Resolve(f.step,
// "sqlite3_step").
#define SQUAMORA_SQLITE_RESOLVE(name) loader.Resolve(f.name, "sqlite3_" #name);
    SQUAMORA_SQLITE_FUNCTIONS(SQUAMORA_SQLITE_RESOLVE)
#undef SQUAMORA_SQLITE_RESOLVE
    if (!loader.Complete())
        return std::nullopt;
    return f;
}

}  // namespace

namespace detail {

std::atomic<const Functions*> loadedFunctions{nullptr};

const Functions& LoadLibrary() {
    // Runs once, even with several threads calling. A failed load is remembered too, so later
    // calls throw without trying again.
    static const std::optional<Functions> loaded = Load();
    if (!loaded)
        throw Failure{SQLITE_CANTOPEN, std::string("SQLite (") + kLibraryName + ") cannot be loaded"};
    // Pairs with the acquire in Library(): a thread that sees the pointer also sees the filled
    // table.
    loadedFunctions.store(&*loaded, std::memory_order_release);
    return *loaded;
}

}  // namespace detail

}  // namespace squamora::sqlite
