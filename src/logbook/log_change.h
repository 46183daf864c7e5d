// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What a change did to the log, for the windows that show it: each catch
// and each fishing day concerned as it was and as it is now, whether the
// angler's details changed, or "everything" where too much changed to say
// (an import, another program's changes).

#include "catch.h"
#include "fishing_day.h"

#include <optional>
#include <vector>

namespace squamora {

struct CatchChange {
    std::optional<Catch> before;  // nothing: the catch was added
    std::optional<Catch> after;   // nothing: the catch was removed
};

// A day entered without a catch.
struct FishingDayChange {
    std::optional<FishingDay> before;  // nothing: the day was entered
    std::optional<FishingDay> after;   // nothing: the day was removed
};

struct LogChange {
    std::vector<CatchChange> catches;
    bool everything = false;
    std::vector<FishingDayChange> fishingDays;
    bool angler = false;  // the angler's details changed
};

}  // namespace squamora
