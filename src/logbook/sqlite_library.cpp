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
#define SQUAMORA_SQLITE_RESOLVE(name) loader.Resolve(f.name, "sqlite3_" #name);
    SQUAMORA_SQLITE_FUNCTIONS(SQUAMORA_SQLITE_RESOLVE)
#undef SQUAMORA_SQLITE_RESOLVE
    if (!loader.complete)
        return std::nullopt;
    return f;
}

}  // namespace

namespace detail {

std::atomic<const Functions*> loadedFunctions{nullptr};

const Functions& LoadLibrary() {
    static const std::optional<Functions> loaded = Load();
    if (!loaded)
        throw Failure{SQLITE_CANTOPEN, std::string("SQLite (") + kLibraryName + ") cannot be loaded"};
    loadedFunctions.store(&*loaded, std::memory_order_release);
    return *loaded;
}

}  // namespace detail

}  // namespace squamora::sqlite
