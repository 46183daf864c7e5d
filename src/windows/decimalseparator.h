// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The decimal separator of every number that the windows show or read: the
// first byte of the decimal sign of the user's locale, read at start and
// again whenever the system announces new settings; the point before the
// first reading. The windows hand it to the engine and the log with every
// number text, which keep no separator of their own.

namespace squamora {

char DecimalSeparator();

// Reads it from the locale that the environment names (LC_ALL, LC_NUMERIC, LANG).
void ReadDecimalSeparator();

// Sets it as a reading would have found it.
void SetDecimalSeparator(char separator);

}  // namespace squamora
