// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The user's folders for settings, data and state by the XDG Base Directory
// rules, from given values and from the environment.

#include "xdg_folders.h"

#include "scoped_variable.h"

#include <gtest/gtest.h>

namespace squamora {
namespace {

// Checks how the path of a program file is formed for the three kinds of folder, first from values
// passed in and then from the environment. Both tests walk the same table: a variable, a home
// folder and the path expected for each kind. An absolute variable wins; otherwise the path falls
// back to a folder below home, and without an absolute home it is empty.
struct FolderCase {
    const char* variable;  // nullptr: unset
    const char* home;
    const char* config;
    const char* data;
    const char* state;
};

// The second row shows that a slash at the end is not doubled. Unset, empty, relative and "~/"
// values all fall back to home, so the tilde is not expanded.
const FolderCase kCases[] = {
    {"/srv/ablage", "/home/anna", "/srv/ablage/squamora/f", "/srv/ablage/squamora/f",
     "/srv/ablage/squamora/f"},
    {"/srv/ablage/", "/home/anna", "/srv/ablage/squamora/f", "/srv/ablage/squamora/f",
     "/srv/ablage/squamora/f"},
    {nullptr, "/home/anna", "/home/anna/.config/squamora/f", "/home/anna/.local/share/squamora/f",
     "/home/anna/.local/state/squamora/f"},
    {"", "/home/anna/", "/home/anna/.config/squamora/f", "/home/anna/.local/share/squamora/f",
     "/home/anna/.local/state/squamora/f"},
    {"relativ", "/home/anna", "/home/anna/.config/squamora/f", "/home/anna/.local/share/squamora/f",
     "/home/anna/.local/state/squamora/f"},
    {"~/.local/state", "/home/anna", "/home/anna/.config/squamora/f", "/home/anna/.local/share/squamora/f",
     "/home/anna/.local/state/squamora/f"},
    {"relativ", nullptr, "", "", ""},
    {nullptr, "anna", "", "", ""},
};

// Keeps an unset variable apart from an empty one in failure messages.
std::string Shown(const char* value) {
    return value != nullptr ? "\"" + std::string(value) + "\"" : "unset";
}

TEST(ProgramFile, FollowsTheRulesForEveryKindOfFolder) {
    for (const FolderCase& c : kCases) {
        // A string_view must not be built from a null pointer, so unset becomes empty here.
        const std::string_view variable = c.variable ? c.variable : "";
        const std::string_view home = c.home ? c.home : "";
        EXPECT_EQ(ProgramFile(UserFolder::Config, variable, home, "f"), c.config) << Shown(c.variable);
        EXPECT_EQ(ProgramFile(UserFolder::Data, variable, home, "f"), c.data) << Shown(c.variable);
        EXPECT_EQ(ProgramFile(UserFolder::State, variable, home, "f"), c.state) << Shown(c.variable);
    }
}

// Each kind reads its own variable, and HOME.
TEST(ProgramFile, ReadsTheEnvironment) {
    for (const FolderCase& c : kCases) {
        // The four guards live for one pass of the loop and put the old values back before the
        // next row.
        const ScopedVariable home("HOME", c.home);
        const ScopedVariable config("XDG_CONFIG_HOME", c.variable);
        // Left unset while the other two are set: in the row with "/srv/ablage", a Data path that
        // read a neighbour's variable would show it.
        const ScopedVariable data("XDG_DATA_HOME", nullptr);
        const ScopedVariable state("XDG_STATE_HOME", c.variable);
        EXPECT_EQ(ProgramFile(UserFolder::Config, "f"), c.config) << Shown(c.variable);
        EXPECT_EQ(ProgramFile(UserFolder::State, "f"), c.state) << Shown(c.variable);
        // The table's data column assumes a set variable, so the expected path comes from the
        // overload that takes its values as arguments.
        EXPECT_EQ(ProgramFile(UserFolder::Data, "f"),
                  ProgramFile(UserFolder::Data, "", c.home ? c.home : "", "f"))
            << Shown(c.variable);
    }
}

}  // namespace
}  // namespace squamora
