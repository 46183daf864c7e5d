// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The user's own folders by the XDG Base Directory rules, in one place for
// every file of the program: settings in XDG_CONFIG_HOME (~/.config), the
// catch log in XDG_DATA_HOME (~/.local/share) and window layouts in
// XDG_STATE_HOME (~/.local/state). A variable that is unset, empty or not
// an absolute folder counts as not given. Touches no file.

#include <string>
#include <string_view>

namespace squamora {

enum class UserFolder { Config, Data, State };

// The rules take only absolute folders.
bool IsAbsoluteFolder(std::string_view folder);

// The value of an environment variable, an unset one as empty text.
std::string_view EnvironmentValue(const char* name);

// folder/squamora/fileName in the user's folder of that kind, from the
// value of its variable and of HOME (unset as empty): the variable's folder
// where it is absolute, otherwise the default below home. Empty where the
// folder would have to come from a home that is empty or not absolute.
std::string ProgramFile(UserFolder kind, std::string_view variable, std::string_view home,
                        std::string_view fileName);
// The same for the environment of the running program.
std::string ProgramFile(UserFolder kind, std::string_view fileName);

}  // namespace squamora
