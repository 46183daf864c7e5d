// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "decimalseparator.h"

#include "locale_separator.h"

namespace squamora {

namespace {

// Only the GUI thread reads and changes it.
char g_decimalSeparator = '.';

}  // namespace

char DecimalSeparator() {
    return g_decimalSeparator;
}

void ReadDecimalSeparator() {
    g_decimalSeparator = DecimalSeparatorFromEnvironment();
}

void SetDecimalSeparator(char separator) {
    g_decimalSeparator = separator;
}

}  // namespace squamora
