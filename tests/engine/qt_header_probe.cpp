// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Compiled like an engine file by the test engine_rejects_qt_headers: the
// engine knows no Qt include folder, so this include must fail.
#include <QString>
