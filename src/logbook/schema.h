// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The log's tables and how they grow from one version of the program to the
// next. A log carries Squamora's mark (PRAGMA application_id, also in bytes
// 68 to 71 of the file) and its schema version (PRAGMA user_version).

#include "sqlite_connection.h"

#include <cstdint>

namespace squamora {

inline constexpr std::uint32_t LogbookApplicationId = 0x53716D61;  // "Sqma"
inline constexpr int kCurrentSchemaVersion = 3;

// Brings a log of version fromVersion (0: a new, empty database) to
// toVersion (the current one, or an older one for a test's old log): every
// step after it, then the version and the mark. Runs inside the caller's
// write transaction, so a log is upgraded completely or not at all.
void BringSchemaUpToDate(sqlite::Connection& connection, int fromVersion,
                         int toVersion = kCurrentSchemaVersion);

}  // namespace squamora
