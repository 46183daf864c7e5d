// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "locale_separator.h"

#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

namespace squamora {

namespace {

// The answer for a locale that the C library cannot load. Languages whose
// usual number notation writes a decimal comma.
constexpr std::string_view kCommaLanguages[] = {
    "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo",
    "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv",
    "mk", "mn", "nb", "nl", "nn", "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv",
};

// Territories of those languages where the point is the custom.
constexpr std::string_view kPointTerritories[] = {
    "de_CH", "de_LI", "es_DO", "es_GT", "es_HN", "es_MX",
    "es_NI", "es_PA", "es_PE", "es_PR", "es_SV", "es_US",
};

// The locale name in force for numbers, as the C library chooses it: the
// first of LC_ALL, LC_NUMERIC and LANG that is set and not empty.
std::string_view NumericLocaleName() {
    for (const char* variable : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    return {};
}

// "de_DE.UTF-8@euro" → "de_DE": the name without code set and modifier.
std::string_view LanguageAndTerritory(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

std::string_view Language(std::string_view name) {
    return name.substr(0, name.find_first_of("_.@"));
}

template <size_t N>
bool Contains(const std::string_view (&table)[N], std::string_view entry) {
    return std::find(std::begin(table), std::end(table), entry) != std::end(table);
}

char DecimalSeparatorFromTable(std::string_view name) {
    if (Contains(kCommaLanguages, Language(name)) &&
        !Contains(kPointTerritories, LanguageAndTerritory(name))) {
        return ',';
    }
    return '.';
}

}  // namespace

char DecimalSeparatorOfLocale(std::string_view localeName) {
    // An empty name would make the C library read the environment itself.
    const std::string name(localeName.empty() ? "C" : localeName);
    const locale_t locale = ::newlocale(LC_NUMERIC_MASK, name.c_str(), locale_t{});
    if (locale == locale_t{})
        return DecimalSeparatorFromTable(name);
    // A decimal sign of several bytes, such as the Arabic one in UTF-8, does
    // not fit the one-byte separator of the number texts.
    const char* sign = ::nl_langinfo_l(RADIXCHAR, locale);
    const char separator = sign != nullptr && std::strlen(sign) == 1 ? sign[0] : '.';
    ::freelocale(locale);
    return separator;
}

char DecimalSeparatorFromEnvironment() {
    return DecimalSeparatorOfLocale(NumericLocaleName());
}

}  // namespace squamora
