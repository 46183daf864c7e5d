// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The species catalogue: the 21 built-in entries, then the entries of the
// settings file beside the program, then those of the system-wide settings
// files, then those of the user's own settings file, and the lookup of a
// species' K-factor by name.

#include <string_view>
#include <vector>

#include "stringlist.h"

namespace squamora {

class IniFile;

// Rebuilds defaults: "%s=%f" of each built-in name and factor, written with
// separator as the decimal sign.
void FillDefaults(StringList& defaults, char separator);

// Appends the built-in entries, then the section "K-Faktor" of each of
// settingsFiles in the order given, each in file order.
void LoadFactors(StringList& factors, const StringList& defaults, const std::vector<IniFile>& settingsFiles);

// The K-factor of the first entry named name (see SameText / Values); 0 when
// none matches. EConvertError when its value is not a number with separator
// as its decimal sign.
double GetKFactor(const StringList& factors, std::string_view name, char separator);

// The K-factor as the main window's K-factor field shows it, as a number:
// GetKFactor's, cut to the 15 digits of the general form (GeneralFormValue).
// Fails as GetKFactor fails.
double KFactorAsShown(const StringList& factors, std::string_view name, char separator);

}  // namespace squamora
