// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "schema.h"

#include <array>
#include <string>
#include <string_view>

namespace squamora {

namespace {

// Each step brings the log from the version before it to its own. A new
// version of the program appends a step and never changes an old one.
struct SchemaStep {
    int version;
    std::string_view sql;
};

constexpr std::array<SchemaStep, 1> kSteps = {{
    {1, R"sql(
        CREATE TABLE catches (
            id          INTEGER PRIMARY KEY,
            caught_on   TEXT NOT NULL,                 -- ISO 8601 date: 2026-12-16
            species     TEXT NOT NULL CHECK (species <> ''),
            length_cm   REAL NOT NULL CHECK (length_cm > 0),
            length_text TEXT NOT NULL,                 -- as the user typed it
            weight_g    REAL NOT NULL CHECK (weight_g > 0),
            weight_text TEXT NOT NULL,                 -- as the user typed it
            water       TEXT NOT NULL DEFAULT '',      -- '': none given
            note        TEXT NOT NULL DEFAULT ''
        );
        CREATE INDEX catches_by_date ON catches (caught_on, id);
        CREATE INDEX catches_by_species ON catches (species, caught_on, id);
    )sql"},
}};

static_assert(kSteps.back().version == CurrentSchemaVersion);

}  // namespace

void BringSchemaUpToDate(sqlite::Connection& connection, int fromVersion) {
    for (const SchemaStep& step : kSteps)
        if (step.version > fromVersion)
            connection.Execute(step.sql);
    connection.Execute("PRAGMA application_id = " + std::to_string(LogbookApplicationId) +
                       "; PRAGMA user_version = " + std::to_string(CurrentSchemaVersion));
}

}  // namespace squamora
