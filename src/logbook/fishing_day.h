// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A day fished and the angler who fished it, as the yearly catch return
// ("Fangmeldung") names them. Every catch's date and water is a fishing day
// of its own; a day without a catch is entered as one of these.

#include "catch.h"

#include <string>

namespace squamora {

// A date at a water. water "" stands for a catch without a water; a day
// entered without a catch always has one.
struct FishingDay {
    CatchDate date;
    std::string water;

    bool operator==(const FishingDay&) const = default;
};

// Who hands in the return: each text empty where not given.
struct AnglerDetails {
    std::string name;    // "Name"
    std::string club;    // "Verein"
    std::string number;  // "Mitglieds-/Erlaubnisscheinnummer"

    bool operator==(const AnglerDetails&) const = default;
};

}  // namespace squamora
