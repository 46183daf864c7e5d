// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_table.h"

#include "catch_rows.h"
#include "schema.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <string_view>

namespace squamora {

namespace {

using sqlite::Statement;

// What a column is to the statements: the row's identity, its revision,
// or a field that adding and editing write.
enum class Role { Id, Revision, Field };

// One column with the functions that move its value between a Catch and a statement. The functions
// below walk the list of these instead of naming fields, so the list's order is also the order of
// names, placeholders and result columns.
struct StoredColumn {
    std::string_view name;
    const char* parameter;  // ":" and the name
    int since;              // the schema version that brought it
    Role role;
    // The parameter here counts from 1, as SQLite numbers parameters, while the column of read and
    // view counts from 0.
    void (*bind)(Statement& statement, int parameter, const Catch& logged);
    void (*read)(const Statement& row, int column, Catch& logged);
    void (*view)(const Statement& row, int column, CatchView& logged);
    bool (*same)(const Catch& a, const Catch& b);
};

void BindValue(Statement& statement, int parameter, const std::string& value) {
    // Binds a view of the catch's own string, so the catch must stay unchanged until the statement
    // has run.
    statement.Bind(parameter, std::string_view(value));
}
void BindValue(Statement& statement, int parameter, double value) {
    statement.Bind(parameter, value);
}
// Counts, ids and yes-or-no fields alike, as SQLite's integers.
template <std::integral Number>
void BindValue(Statement& statement, int parameter, Number value) {
    // A bool is stored as 0 or 1.
    statement.Bind(parameter, static_cast<std::int64_t>(value));
}
void BindValue(Statement& statement, int parameter, CatchDate value) {
    // IsoDate's text is a temporary that is gone when this line ends, hence BindCopy rather than a
    // borrowed view.
    statement.BindCopy(parameter, IsoDate(value));
}

void ReadValue(const Statement& row, int column, std::string& value) {
    value = row.Text(column);
}
void ReadValue(const Statement& row, int column, std::string_view& value) {
    // The view points into the row's own memory and ends with the next step; a CatchView kept
    // longer would refer to text that is gone.
    value = row.TextView(column);
}
void ReadValue(const Statement& row, int column, double& value) {
    value = row.Real(column);
}
template <std::integral Number>
void ReadValue(const Statement& row, int column, Number& value) {
    // For a bool, any integer other than 0 reads as true.
    value = static_cast<Number>(row.Integer(column));
}
// A text that is no date reads as no day, which the log reports as damage.
void ReadValue(const Statement& row, int column, CatchDate& value) {
    value = ReadIsoDate(row.TextView(column)).value_or(CatchDate{});
}

// Both members are template arguments, so the lambdas capture nothing and convert to plain
// function pointers, which lets the whole list be constexpr. The type of each member picks the
// BindValue or ReadValue overload at compile time: the same column may fill a std::string in Catch
// and a std::string_view in CatchView.
template <auto Member, auto ViewMember>
constexpr StoredColumn Column(std::string_view name, const char* parameter, int since,
                              Role role = Role::Field) {
    return {name,
            parameter,
            since,
            role,
            [](Statement& statement, int index, const Catch& logged) {
                BindValue(statement, index, logged.*Member);
            },
            [](const Statement& row, int column, Catch& logged) { ReadValue(row, column, logged.*Member); },
            [](const Statement& row, int column, CatchView& logged) {
                ReadValue(row, column, logged.*ViewMember);
            },
            [](const Catch& a, const Catch& b) { return a.*Member == b.*Member; }};
}

// The table's columns; a new field of Catch is one line here and the
// schema step that adds its column.
constexpr std::array kColumns = {
    Column<&Catch::id, &CatchView::id>("id", ":id", 1, Role::Id),
    Column<&Catch::revision, &CatchView::revision>("revision", ":revision", 2, Role::Revision),
    Column<&Catch::date, &CatchView::date>("caught_on", ":caught_on", 1),
    Column<&Catch::species, &CatchView::species>("species", ":species", 1),
    Column<&Catch::length, &CatchView::length>("length_cm", ":length_cm", 1),
    Column<&Catch::lengthText, &CatchView::lengthText>("length_text", ":length_text", 1),
    Column<&Catch::weight, &CatchView::weight>("weight_g", ":weight_g", 1),
    Column<&Catch::weightText, &CatchView::weightText>("weight_text", ":weight_text", 1),
    Column<&Catch::water, &CatchView::water>("water", ":water", 1),
    Column<&Catch::note, &CatchView::note>("note", ":note", 1),
    Column<&Catch::count, &CatchView::count>("count", ":count", 3),
    Column<&Catch::released, &CatchView::released>("released", ":released", 3),
    Column<&Catch::weightEstimated, &CatchView::weightEstimated>("weight_estimated", ":weight_estimated", 3),
};

// Looks at the last entry alone, which speaks for the whole list as long as the newest columns
// stand at its end.
static_assert(kColumns.back().since <= kCurrentSchemaVersion);

// The place of the date's column, whose text is made from the catch's day.
constexpr std::size_t kDateColumn = static_cast<std::size_t>(
    std::find_if(kColumns.begin(), kColumns.end(),
                 [](const StoredColumn& column) { return column.name == std::string_view("caught_on"); }) -
    kColumns.begin());
// find_if gives end() for a missing name, so renaming caught_on without changing the search above
// stops the build here.
static_assert(kDateColumn < kColumns.size());

// The names of the columns of the version, separated by commas.
std::string ColumnNames(int version) {
    std::string names;
    for (const StoredColumn& column : kColumns) {
        // ReadCatch and ReadCatchView skip by the same test; if the two differed, values would be
        // read into the wrong fields.
        if (column.since > version)
            continue;
        if (!names.empty())
            names += ", ";
        names += column.name;
    }
    return names;
}

}  // namespace

std::string SelectCatches(int version) {
    return "SELECT " + ColumnNames(version) + " FROM catches";
}

Catch ReadCatch(const Statement& row, int version) {
    Catch logged;
    // Advances only for columns the version has. For version 1 revision is skipped and caught_on
    // is read from index 1, for version 3 from index 2. Fields without a column keep the value a
    // new Catch gives them.
    int index = 0;
    for (const StoredColumn& column : kColumns)
        if (column.since <= version)
            column.read(row, index++, logged);
    return logged;
}

CatchView ReadCatchView(const Statement& row, int version) {
    CatchView logged;
    int index = 0;
    for (const StoredColumn& column : kColumns)
        if (column.since <= version)
            column.view(row, index++, logged);
    return logged;
}

std::string InsertCatch(bool returning) {
    std::string names;
    std::string values;
    for (const StoredColumn& column : kColumns) {
        // The id is left to the database; a caller learns it from the RETURNING clause, whose list
        // begins with id.
        if (column.role == Role::Id)
            continue;
        names += names.empty() ? "" : ", ";
        values += values.empty() ? "" : ", ";
        names += column.name;
        values += column.parameter;
    }
    std::string sql = "INSERT INTO catches (" + names + ") VALUES (" + values + ")";
    if (returning)
        sql += " RETURNING " + ColumnNames(kCurrentSchemaVersion);
    return sql;
}

namespace {

// The columns an added catch is given: all but its id.
constexpr std::size_t kAddedColumns = kColumns.size() - 1;
// InsertCatches and BindCatchRow start at index 1 to pass over the id, and kAddedColumns subtracts
// one for it; both hold only while id is the first entry.
static_assert(kColumns.front().role == Role::Id);

}  // namespace

// With 13 columns a row takes 12 parameters, so two rows are numbered ?1 to ?12 and ?13 to ?24.
// rows must be at least 1, as nothing would follow VALUES otherwise, and rows times 12 must stay
// within SQLite's limit on parameters.
std::string InsertCatches(std::size_t rows) {
    std::string sql = "INSERT INTO catches (";
    for (std::size_t i = 1; i < kColumns.size(); ++i)
        sql.append(i > 1 ? ", " : "").append(kColumns[i].name);
    sql += ") VALUES ";
    int parameter = 1;
    for (std::size_t row = 0; row < rows; ++row) {
        sql += row > 0 ? ", (" : "(";
        for (std::size_t i = 0; i < kAddedColumns; ++i)
            sql += (i > 0 ? ", ?" : "?") + std::to_string(parameter++);
        sql += ")";
    }
    return sql;
}

// Rows count from 0. Each row of a statement needs a dateText of its own: one shared between rows
// would be overwritten while the earlier row's binding still points to it.
void BindCatchRow(Statement& statement, std::size_t row, const Catch& logged, std::string& dateText) {
    for (std::size_t i = 1; i < kColumns.size(); ++i) {
        // i runs from 1 to 12, so row 0 fills parameters 1 to 12 and row 1 begins at 1 * 12 + 1 =
        // 13, matching the numbers InsertCatches writes.
        const int parameter = static_cast<int>(row * kAddedColumns + i);
        // The one text made for binding: kept by the caller, so that SQLite need not copy it.
        if (i == kDateColumn) {
            dateText = IsoDate(logged.date);
            statement.Bind(parameter, std::string_view(dateText));
        } else {
            kColumns[i].bind(statement, parameter, logged);
        }
    }
}

std::string InsertCatchWithId() {
    std::string names;
    std::string values;
    for (const StoredColumn& column : kColumns) {
        names += names.empty() ? "" : ", ";
        values += values.empty() ? "" : ", ";
        names += column.name;
        values += column.parameter;
    }
    // A SELECT without a table yields one row, or none where the condition fails, which a VALUES
    // list could not do. The parameter :id stands twice but is one parameter to SQLite, so binding
    // it once serves both places.
    return "INSERT INTO catches (" + names + ") SELECT " + values +
           " WHERE NOT EXISTS (SELECT 1 FROM catches WHERE id = :id) RETURNING " +
           ColumnNames(kCurrentSchemaVersion);
}

std::string UpdateCatch(const Catch& before, const Catch& after) {
    std::string changes;
    for (const StoredColumn& column : kColumns) {
        // The id and revision are not compared: they find the row, and a difference in them alone
        // makes no update.
        if (column.role != Role::Field || column.same(before, after))
            continue;
        changes += std::string(column.name) + " = " + column.parameter + ", ";
    }
    // Without this the statement would still be valid and would raise the revision of an unchanged
    // catch.
    if (changes.empty())
        return {};
    // Each change ends in a comma, which the revision's own assignment always follows. The catch
    // bound must still carry the revision it was read with: if that is 4, the row is saved as 5,
    // and a second writer still holding 4 matches no row.
    return "UPDATE catches SET " + changes +
           "revision = revision + 1 WHERE id = :id AND revision = :revision RETURNING " +
           ColumnNames(kCurrentSchemaVersion);
}

std::string RemoveCatch() {
    return "DELETE FROM catches WHERE id = :id AND revision = :revision";
}

void BindCatch(Statement& statement, const Catch& logged) {
    CatchBinder(statement).Bind(statement, logged);
}

// Keeps one entry per column, in the order of kColumns, including those the statement lacks, so
// that Bind can pair the two lists by index.
CatchBinder::CatchBinder(const Statement& statement) {
    FParameters.reserve(std::size(kColumns));
    for (const StoredColumn& column : kColumns)
        FParameters.push_back(statement.Parameter(column.parameter));
}

// Only parameter numbers are kept, not the statement, so the one given here must have the same SQL
// as the one the binder was made from. For an update of the water alone, just :id, :revision and
// :water are bound.
void CatchBinder::Bind(Statement& statement, const Catch& logged) const {
    for (std::size_t i = 0; i < FParameters.size(); ++i)
        if (FParameters[i] > 0)
            kColumns[i].bind(statement, FParameters[i], logged);
}

}  // namespace squamora
