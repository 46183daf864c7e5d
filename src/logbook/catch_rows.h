// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// A long list of catches kept small: per catch one row of fixed fields, and
// each distinct text (species, water, note, length and weight as typed)
// once in a pool that the rows point into. A club's merged log of a million
// catches fits in some 70 bytes a catch instead of several hundred as
// Catch objects. Every catch comes back exactly as it was put in (At), and
// sorting gives the same order as SortCatches on the same catches.

#include "catch.h"
#include "catch_list.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace squamora {

// A catch as read from a row of the log, its texts borrowed from there:
// valid only as long as the row they were read from.
struct CatchView {
    CatchId id = 0;
    std::int64_t revision = 0;
    CatchDate date;
    std::string_view species;
    double length = 0;
    std::string_view lengthText;
    double weight = 0;
    std::string_view weightText;
    std::string_view water;
    std::string_view note;
    int count = 1;
    bool released = false;
    bool weightEstimated = false;
};

CatchView ViewOf(const Catch& logged);

// Distinct texts, each stored once and known by its number.
class TextPool {
public:
    using Number = std::uint32_t;

    // The number of the text, given to it here where it is new.
    Number Intern(std::string_view text);
    std::string_view Text(Number number) const {
        return {FBytes.data() + FStarts[number], FStarts[number + 1] - FStarts[number]};
    }
    std::size_t Size() const { return FStarts.size() - 1; }

private:
    void Grow();

    std::string FBytes;
    std::vector<std::size_t> FStarts{0};  // text i from FStarts[i] to FStarts[i + 1]
    // Open addressing: a slot holds a text's number plus one, 0 where free.
    std::vector<Number> FSlots;
};

class CatchRows {
public:
    // A catch's fields, its texts by their numbers in the pool.
    struct Row {
        CatchId id;
        std::int64_t revision;
        double length;
        double weight;
        CatchDate date;
        TextPool::Number species;
        TextPool::Number lengthText;
        TextPool::Number weightText;
        TextPool::Number water;
        TextPool::Number note;
        int count;  // as read: a row written by another program may hold any
        bool released;
        bool weightEstimated;
    };

    std::size_t Size() const { return FRows.size(); }
    bool Empty() const { return FRows.empty(); }

    void Append(const CatchView& logged);
    void Append(const Catch& logged) { Append(ViewOf(logged)); }
    void Insert(std::size_t at, const Catch& logged);
    void Replace(std::size_t at, const Catch& logged);
    void Erase(std::size_t at);
    // The row at from moved to to, those between moving up or down by one.
    void Move(std::size_t from, std::size_t to);

    Catch At(std::size_t at) const;
    // The catch's numbers, date, id and flags, without its texts: enough for
    // sums, K-factors and the plot.
    Catch NumbersAt(std::size_t at) const;
    const Row& RowAt(std::size_t at) const { return FRows[at]; }
    CatchId IdAt(std::size_t at) const { return FRows[at].id; }
    std::string_view SpeciesAt(std::size_t at) const { return FTexts.Text(FRows[at].species); }
    std::string_view WaterAt(std::size_t at) const { return FTexts.Text(FRows[at].water); }
    std::string_view NoteAt(std::size_t at) const { return FTexts.Text(FRows[at].note); }
    std::vector<Catch> ToCatches() const;
    // Every row counted, as ChoiceTally::Add counts a catch.
    ChoiceTally Tally() const;

    // In the order of SortCatches.
    void Sort(CatchOrder order = {});
    // The rows rearranged so that the i-th is the one that stood at
    // positions[i] (a permutation of all rows).
    void Reorder(std::vector<std::uint32_t> positions);
    // Only the rows that the filter admits (CatchFilter::Admits), in their
    // order; the pool keeps the texts of those left out.
    void KeepAdmitted(const CatchFilter& filter);

private:
    Row RowOf(const CatchView& logged);
    void SortNewestFirst();
    // The German alphabetical place of every text of the pool.
    std::vector<std::uint32_t> GermanRanks() const;

    // A deque grows without copying what it holds, so a long list never
    // needs room for itself twice.
    std::deque<Row> FRows;
    TextPool FTexts;
};

}  // namespace squamora
