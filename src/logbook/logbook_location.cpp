// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logbook_location.h"

#include <cstdlib>
#include <filesystem>

namespace squamora {

std::string LogbookFileName(std::string_view xdgDataHome, std::string_view home) {
    const auto isAbsolute = [](std::string_view folder) { return folder.starts_with('/'); };
    std::filesystem::path dataFolder;
    if (isAbsolute(xdgDataHome))
        dataFolder = xdgDataHome;
    else if (isAbsolute(home))
        dataFolder = std::filesystem::path(home) / ".local" / "share";
    else
        return {};
    return (dataFolder / "squamora" / "fangbuch.sqlite").string();
}

std::string LogbookFileName() {
    const auto variable = [](const char* name) {
        const char* value = std::getenv(name);
        return std::string_view(value != nullptr ? value : "");
    };
    return LogbookFileName(variable("XDG_DATA_HOME"), variable("HOME"));
}

}  // namespace squamora
