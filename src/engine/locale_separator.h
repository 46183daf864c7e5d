// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The decimal separator of the user's locale, as the environment names it
// (LC_ALL, then LC_NUMERIC, then LANG) and the C library defines it.

#include <string_view>

namespace squamora {

// The first byte of the locale's decimal sign. Where the locale is not
// installed, a table of languages and territories answers instead (so that a
// German user gets the comma without a generated de_DE locale); where neither
// knows the name, and where the decimal sign is not a single byte, the point.
char DecimalSeparatorOfLocale(std::string_view localeName);

// The same for the locale named by LC_ALL, LC_NUMERIC or LANG.
char DecimalSeparatorFromEnvironment();

}  // namespace squamora
