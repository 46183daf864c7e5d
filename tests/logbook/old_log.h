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

// A column of the catches as an earlier version wrote it, and what of a
// catch it held.
struct OldColumn {
    const char* name;
    void (*bind)(sqlite::Statement& insert, int place, const Catch& logged);
};

template <auto Field>
void BindNumber(sqlite::Statement& insert, int place, const Catch& logged) {
    insert.Bind(place, logged.*Field);
}

template <auto Field>
void BindText(sqlite::Statement& insert, int place, const Catch& logged) {
    insert.Bind(place, std::string_view(logged.*Field));
}

inline void BindDate(sqlite::Statement& insert, int place, const Catch& logged) {
    insert.BindCopy(place, IsoDate(logged.date));
}

// The columns of version 1, spelt out here as that version had them: the
// live description of the table follows every later step.
inline const std::vector<OldColumn> kVersion1Columns = {
    {"id", BindNumber<&Catch::id>},
    {"caught_on", BindDate},
    {"species", BindText<&Catch::species>},
    {"length_cm", BindNumber<&Catch::length>},
    {"length_text", BindText<&Catch::lengthText>},
    {"weight_g", BindNumber<&Catch::weight>},
    {"weight_text", BindText<&Catch::weightText>},
    {"water", BindText<&Catch::water>},
    {"note", BindText<&Catch::note>},
};

// Version 2's rows carry their revision too.
inline const std::vector<OldColumn> kVersion2Columns = [] {
    std::vector<OldColumn> columns = kVersion1Columns;
    columns.push_back({"revision", BindNumber<&Catch::revision>});
    return columns;
}();

// A log of the schema version holding the catches (checked entries, each
// with its id), as that version wrote them with its columns: in the
// write-ahead log's mode, closed.
inline void WriteOldLog(const std::string& fileName, int version, const std::vector<OldColumn>& columns,
                        const std::vector<Catch>& catches) {
    sqlite::Connection connection(fileName, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    connection.QueryText("PRAGMA journal_mode = wal");
    sqlite::Transaction creation(connection);
    BringSchemaUpToDate(connection, 0, version);
    std::string names;
    std::string places;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        names += (i == 0 ? "" : ", ") + std::string(columns[i].name);
        places += (i == 0 ? "?" : ", ?") + std::to_string(i + 1);
    }
    sqlite::Statement insert =
        connection.Prepare("INSERT INTO catches (" + names + ") VALUES (" + places + ")");
    for (const Catch& logged : catches) {
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i].bind(insert, static_cast<int>(i) + 1, logged);
        insert.Step();
        insert.Reset();
    }
    creation.Commit();
}

}  // namespace squamora::testing
