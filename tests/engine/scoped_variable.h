// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// An environment variable set for a test, and put back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

// Sets a variable, or unsets it for nullptr, until the end of the scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : FName(name) {
        if (const char* before = std::getenv(name))
            FBefore = before;
        Set(value);
    }
    ~ScopedVariable() { Set(FBefore ? FBefore->c_str() : nullptr); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    void Set(const char* value) {
        if (value == nullptr)
            ::unsetenv(FName);
        else
            ::setenv(FName, value, 1);
    }
    const char* FName;
    std::optional<std::string> FBefore;
};
