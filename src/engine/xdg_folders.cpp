// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "xdg_folders.h"

#include <cstdlib>
#include <filesystem>

namespace squamora {

namespace {

struct FolderRule {
    const char* variable;
    const char* belowHome;
};

FolderRule RuleOf(UserFolder kind) {
    switch (kind) {
        case UserFolder::Config:
            return {"XDG_CONFIG_HOME", ".config"};
        case UserFolder::Data:
            return {"XDG_DATA_HOME", ".local/share"};
        case UserFolder::State:
            break;
    }
    return {"XDG_STATE_HOME", ".local/state"};
}

}  // namespace

bool IsAbsoluteFolder(std::string_view folder) {
    return folder.starts_with('/');
}

std::string_view EnvironmentValue(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string ProgramFile(UserFolder kind, std::string_view variable, std::string_view home,
                        std::string_view fileName) {
    std::filesystem::path folder;
    if (IsAbsoluteFolder(variable))
        folder = variable;
    else if (IsAbsoluteFolder(home))
        folder = std::filesystem::path(home) / RuleOf(kind).belowHome;
    else
        return {};
    return (folder / "squamora" / fileName).string();
}

std::string ProgramFile(UserFolder kind, std::string_view fileName) {
    return ProgramFile(kind, EnvironmentValue(RuleOf(kind).variable), EnvironmentValue("HOME"), fileName);
}

}  // namespace squamora
