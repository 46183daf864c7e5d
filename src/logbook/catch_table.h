// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The log's table of catches as the program reads and writes it. Each column
// stands once (catch_table.cpp), with the field of Catch it holds and the
// schema version that brought it; every statement on the table takes its
// column list and its parameters (":species") from there, and every row is
// read through it. Statements name their columns, so a log of a newer
// version, which may have more of them, is read with the ones known here,
// and a log of an older version with the ones it has.

#include "catch.h"
#include "catch_rows.h"
#include "sqlite_connection.h"

#include <cstddef>
#include <string>
#include <vector>

namespace squamora {

// The query of every catch, with its columns of the log's schema version;
// a condition may follow ("... WHERE id = :id").
std::string SelectCatches(int version);
// The catch of a row of SelectCatches(version) or of a RETURNING clause of
// the current version.
Catch ReadCatch(const sqlite::Statement& row, int version);
// The same, its texts borrowed from the row until the next step.
CatchView ReadCatchView(const sqlite::Statement& row, int version);

// Adds a catch: its fields and its first revision; returning: the row as
// saved, for ReadCatch.
std::string InsertCatch(bool returning);
// Adds rows catches at once, each with its fields and first revision,
// without returning them: one statement where many catches are added, run
// once for many. Its parameters are numbered, a row's after those of the
// row before it (BindCatchRow).
std::string InsertCatches(std::size_t rows);
// Binds the catch to the parameters of a row of InsertCatches, its texts
// without copies: the catch, and dateText, which is given the date's text,
// must stay as they are until the statement has run.
void BindCatchRow(sqlite::Statement& statement, std::size_t row, const Catch& logged, std::string& dateText);
// Adds a catch under its own id, where that is free: no row is returned
// (and none written) where another catch holds it.
std::string InsertCatchWithId();
// Changes the fields in which after differs from before, and only while the
// row still has before's id and revision; the row as saved is returned (no
// row: another program changed or removed it). Empty where nothing differs.
std::string UpdateCatch(const Catch& before, const Catch& after);
// Removes the catch while it still has its id and revision.
std::string RemoveCatch();

// Binds the catch's fields to those of the statement's parameters that
// name a column; a statement's other parameters are left alone.
void BindCatch(sqlite::Statement& statement, const Catch& logged);

// BindCatch for a statement run for many catches: its parameters are
// looked up by name once rather than once per catch.
class CatchBinder {
public:
    explicit CatchBinder(const sqlite::Statement& statement);
    void Bind(sqlite::Statement& statement, const Catch& logged) const;

private:
    std::vector<int> FParameters;  // per column of the table; 0 where the statement has none
};

// The revision of a catch as it is first saved.
inline constexpr std::int64_t kFirstRevision = 1;

}  // namespace squamora
