// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logbook_location.h"

#include "xdg_folders.h"

namespace squamora {

// Both overloads delegate to ProgramFile with the same folder kind and file name, so the two must
// be changed together.
std::string LogbookFileName(std::string_view xdgDataHome, std::string_view home) {
    return ProgramFile(UserFolder::Data, xdgDataHome, home, "fangbuch.sqlite");
}

std::string LogbookFileName() {
    return ProgramFile(UserFolder::Data, "fangbuch.sqlite");
}

}  // namespace squamora
