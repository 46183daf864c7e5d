// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The settings files, beside the program, system-wide and in the user's own
// folder: where they lie, and a private-profile style reader for one section
// of them. Reading never fails: whatever cannot be read counts as absent.
//
// How the reader understands a file:
// - Encoding: UTF-8 (a byte-order mark is skipped); a file that is not valid
//   UTF-8 is Windows-1252 and converted. A file holding a zero byte is not a
//   text file, and one larger than kMaxSettingsFileBytes is not a settings
//   file: both count as absent, as do folders, pipes and devices.
// - Lines end with LF, CR LF or CR. Blanks around names and values are
//   trimmed; blank lines and lines starting with ";" are skipped.
// - "[name]" starts a section; names are compared without regard to case and
//   text after "]" is ignored. A "[" line without "]" starts a section that no
//   name matches. Only the first section of a name is read.
// - "name=value" splits at the first "="; a line without "=" is a name with
//   an empty value; a line with an empty name is skipped.
// - A name repeated (also in another case) is listed each time, and every
//   one of them takes the first one's value.
// - A value enclosed in a pair of matching quotes (' or ") loses them.
// - Limits: names are listed as long as they fit, each with a terminating
//   zero, plus a final zero, in kKeyListBufferChars characters; the first name
//   that does not fit whole ends the list (no cut-off fragment of a name is
//   ever listed). A value is cut after kMaxValueChars characters.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "stringlist.h"

namespace squamora {

inline constexpr std::size_t kKeyListBufferChars = 16384;
inline constexpr std::size_t kMaxValueChars = 2047;
inline constexpr std::size_t kMaxSettingsFileBytes = 1024 * 1024;

// The running program's own file, absolute, symbolic links resolved; empty
// when it cannot be determined.
std::string ExeName();
// Replaces the extension after the last "/" (or appends one when there is none).
std::string ChangeFileExt(std::string_view fileName, std::string_view extension);
// The program's own file with the extension ".ini"; empty when ExeName is.
std::string SettingsFileName();
// The user's own settings file by the XDG Base Directory rules, from the
// values of XDG_CONFIG_HOME and HOME (an unset variable as empty text):
// xdgConfigHome/squamora/squamora.ini, or home/.config/squamora/squamora.ini
// where xdgConfigHome is empty or not absolute. Empty where the folder would
// have to come from a home that is empty or not absolute.
std::string UserSettingsFileName(std::string_view xdgConfigHome, std::string_view home);
// The same for the environment of the running program.
std::string UserSettingsFileName();
// The system-wide settings files by the XDG Base Directory rules, from the
// value of XDG_CONFIG_DIRS (an unset variable as empty text): folder/squamora/
// squamora.ini for each absolute folder of the colon-separated list, in its
// order (the most important first), or for /etc/xdg where the list is empty.
// Relative entries are left out; a file named twice is listed once, where it
// comes first.
std::vector<std::string> SystemSettingsFileNames(std::string_view xdgConfigDirs);
// The same for the environment of the running program.
std::vector<std::string> SystemSettingsFileNames();

class IniFile {
public:
    explicit IniFile(std::string fileName);  // does not touch the file
    const std::string& FileName() const { return FFileName; }
    // Empties target, then appends name=value for each key of the section, in file order.
    void ReadSectionValues(std::string_view section, StringList& target) const;

private:
    std::string FFileName;
};

// What ReadSectionValues does with the file's bytes once they are read.
void ReadSectionValuesFromBytes(std::string_view fileBytes, std::string_view section, StringList& target);

}  // namespace squamora
