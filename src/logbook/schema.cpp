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

constexpr std::array kSteps = std::to_array<SchemaStep>({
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
    )sql"},
    // Ids are never given again (AUTOINCREMENT, which SQLite cannot add to
    // a table, so the table is built anew with every row and id), and each
    // row counts its revisions.
    {2, R"sql(
        CREATE TABLE catches_2 (
            id          INTEGER PRIMARY KEY AUTOINCREMENT,
            caught_on   TEXT NOT NULL,
            species     TEXT NOT NULL CHECK (species <> ''),
            length_cm   REAL NOT NULL CHECK (length_cm > 0),
            length_text TEXT NOT NULL,
            weight_g    REAL NOT NULL CHECK (weight_g > 0),
            weight_text TEXT NOT NULL,
            water       TEXT NOT NULL DEFAULT '',
            note        TEXT NOT NULL DEFAULT '',
            revision    INTEGER NOT NULL DEFAULT 1
        );
        INSERT INTO catches_2 (id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, note)
            SELECT id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, note
            FROM catches ORDER BY id;
        DROP TABLE catches;
        ALTER TABLE catches_2 RENAME TO catches;
        CREATE INDEX catches_by_date ON catches (caught_on, id);
    )sql"},
    // What the yearly catch return needs. The new columns have defaults, so
    // that an older program still running on the log adds valid catches:
    // one fish, kept, weighed. Fishing days are those entered without a
    // catch; the angler's details are one row.
    {3, R"sql(
        ALTER TABLE catches ADD COLUMN count INTEGER NOT NULL DEFAULT 1
            CHECK (typeof(count) = 'integer' AND count BETWEEN 1 AND 999);
        ALTER TABLE catches ADD COLUMN released INTEGER NOT NULL DEFAULT 0 CHECK (released IN (0, 1));
        ALTER TABLE catches ADD COLUMN weight_estimated INTEGER NOT NULL DEFAULT 0
            CHECK (weight_estimated IN (0, 1));
        CREATE TABLE fishing_days (
            fished_on   TEXT NOT NULL,                 -- ISO 8601 date
            water       TEXT NOT NULL CHECK (water <> ''),
            PRIMARY KEY (fished_on, water)
        ) WITHOUT ROWID;
        CREATE TABLE angler (
            id          INTEGER PRIMARY KEY CHECK (id = 1),
            name        TEXT NOT NULL DEFAULT '',
            club        TEXT NOT NULL DEFAULT '',
            number      TEXT NOT NULL DEFAULT ''
        );
    )sql"},
});

static_assert(kSteps.back().version == kCurrentSchemaVersion);

}  // namespace

void BringSchemaUpToDate(sqlite::Connection& connection, int fromVersion, int toVersion) {
    for (const SchemaStep& step : kSteps)
        if (step.version > fromVersion && step.version <= toVersion)
            connection.Execute(step.sql);
    connection.Execute("PRAGMA application_id = " + std::to_string(LogbookApplicationId) +
                       "; PRAGMA user_version = " + std::to_string(toVersion));
}

}  // namespace squamora
