// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A log as an earlier version of the program wrote it: built by the schema
// steps up to that version, its rows written with that version's columns.

#include "catch.h"
#include "schema.h"
#include "sqlite_connection.h"

#include <string>
#include <vector>

namespace squamora::testing {

// A log of schema version 1 holding the catches (checked entries, each with
// its id), as version 1 wrote it: in the write-ahead log's mode, closed.
inline void WriteVersion1Log(const std::string& fileName, const std::vector<Catch>& catches) {
    sqlite::Connection connection(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection.QueryText("PRAGMA journal_mode = wal");
    sqlite::Transaction creation(connection);
    BringSchemaUpToDate(connection, 0, 1);
    sqlite::Statement insert = connection.Prepare(
        "INSERT INTO catches (id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, "
        "note) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)");
    for (const Catch& logged : catches) {
        const std::string date = IsoDate(logged.date);
        insert.Bind(1, logged.id)
            .Bind(2, std::string_view(date))
            .Bind(3, std::string_view(logged.species))
            .Bind(4, logged.length)
            .Bind(5, std::string_view(logged.lengthText))
            .Bind(6, logged.weight)
            .Bind(7, std::string_view(logged.weightText))
            .Bind(8, std::string_view(logged.water))
            .Bind(9, std::string_view(logged.note));
        insert.Step();
        insert.Reset();
    }
    creation.Commit();
}

// The same for schema version 2, whose rows carry their revision too.
inline void WriteVersion2Log(const std::string& fileName, const std::vector<Catch>& catches) {
    sqlite::Connection connection(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection.QueryText("PRAGMA journal_mode = wal");
    sqlite::Transaction creation(connection);
    BringSchemaUpToDate(connection, 0, 2);
    sqlite::Statement insert = connection.Prepare(
        "INSERT INTO catches (id, caught_on, species, length_cm, length_text, weight_g, weight_text, water, "
        "note, revision) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)");
    for (const Catch& logged : catches) {
        const std::string date = IsoDate(logged.date);
        insert.Bind(1, logged.id)
            .Bind(2, std::string_view(date))
            .Bind(3, std::string_view(logged.species))
            .Bind(4, logged.length)
            .Bind(5, std::string_view(logged.lengthText))
            .Bind(6, logged.weight)
            .Bind(7, std::string_view(logged.weightText))
            .Bind(8, std::string_view(logged.water))
            .Bind(9, std::string_view(logged.note))
            .Bind(10, logged.revision);
        insert.Step();
        insert.Reset();
    }
    creation.Commit();
}

}  // namespace squamora::testing
