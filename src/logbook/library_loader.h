// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Resolving the functions of a library that is loaded at its first use
// instead of at start-up. The library, once opened, is never unloaded, so
// the functions stay valid until the program ends; a table of them counts
// only when every one was found.

#include <dlfcn.h>

namespace squamora {

class LibraryLoader {
public:
    explicit LibraryLoader(const char* fileName) : FLibrary(dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {}

    // The library was found and every function asked for so far is in it.
    bool Complete() const { return FLibrary != nullptr && FComplete; }

    template <typename Function>
    void Resolve(Function& function, const char* name) {
        function = FLibrary == nullptr ? nullptr : reinterpret_cast<Function>(dlsym(FLibrary, name));
        FComplete = FComplete && function != nullptr;
    }

private:
    void* FLibrary;
    bool FComplete = true;
};

}  // namespace squamora
