// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Compiled like a file of the catch log by the test logbook_rejects_qt_headers:
// the log knows no Qt include folder, so this include must fail.
#include <QString>
