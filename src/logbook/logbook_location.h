// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Where the user's catch log lies, by the XDG Base Directory rules.

#include <string>
#include <string_view>

namespace squamora {

// From the values of XDG_DATA_HOME and HOME (an unset variable as empty
// text): xdgDataHome/squamora/fangbuch.sqlite, or
// home/.local/share/squamora/fangbuch.sqlite where xdgDataHome is empty or
// not absolute. Empty where the folder would have to come from a home that
// is empty or not absolute.
std::string LogbookFileName(std::string_view xdgDataHome, std::string_view home);
// The same for the environment of the running program. Touches no file.
std::string LogbookFileName();

}  // namespace squamora
