// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "catalogue.h"

#include "fishing_consts.h"
#include "inifile.h"
#include "numtext.h"

namespace squamora {

namespace {
constexpr std::string_view kSettingsSection = "K-Faktor";
}  // namespace

void FillDefaults(StringList& defaults, char separator) {
    defaults.Clear();
    for (int i = 0; i < kFishCount; ++i)
        defaults.Add(Format(separator, "%s=%f", FishNames[i], static_cast<Extended>(FishKFactors[i])));
}

// The section is not copied to a file of its own: nothing would read the
// copy, and written into the working directory it could replace the user's
// settings file when the program runs in its own folder.
void LoadFactors(StringList& factors, const StringList& defaults, const std::vector<IniFile>& settingsFiles) {
    factors.AddStrings(defaults);
    StringList section;
    for (const IniFile& file : settingsFiles) {
        file.ReadSectionValues(kSettingsSection, section);
        factors.AddStrings(section);
    }
}

// The entry is found by SameText, but its value comes from the first entry
// that the locale's comparison takes for the same name, which may lie before.
double GetKFactor(const StringList& factors, std::string_view name, char separator) {
    for (std::size_t i = 0; i < factors.Count(); ++i) {
        const std::string entryName = factors.Names(i);
        if (SameText(name, entryName))
            return ToDouble(StrToFloat(factors.Values(entryName), separator));
    }
    return 0;
}

double KFactorAsShown(const StringList& factors, std::string_view name, char separator) {
    return ToDouble(GeneralFormValue(GetKFactor(factors, name, separator)));
}

}  // namespace squamora
