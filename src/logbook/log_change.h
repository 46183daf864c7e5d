// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What a change did to the log, for the windows that show it: each catch
// concerned as it was and as it is now, or "everything" where too much
// changed to say (an import, another program's changes).

#include "catch.h"

#include <optional>
#include <vector>

namespace squamora {

struct CatchChange {
    std::optional<Catch> before;  // nothing: the catch was added
    std::optional<Catch> after;   // nothing: the catch was removed
};

struct LogChange {
    std::vector<CatchChange> catches;
    bool everything = false;
};

}  // namespace squamora
