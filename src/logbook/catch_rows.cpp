// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_rows.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <map>
#include <numeric>

namespace squamora {

// What keeps a million catches in some 64 MiB.
static_assert(sizeof(CatchRows::Row) <= 64);

// Stores catches as fixed-size rows whose texts are numbers into one shared pool. A catch goes in
// through a view that borrows its texts, each of which is interned, and comes out as a Catch with
// the texts copied back. As equal texts share a number, counting and sorting handle each distinct
// text once instead of once per row. Sorting first works out a list of positions and then
// rearranges the rows in place by it. The pool only grows: replacing or erasing rows leaves its
// texts there, so numbers held by other rows stay valid.
CatchView ViewOf(const Catch& logged) {
    return {logged.id,         logged.revision, logged.date,           logged.species, logged.length,
            logged.lengthText, logged.weight,   logged.weightText,     logged.water,   logged.note,
            logged.count,      logged.released, logged.weightEstimated};
}

namespace {

// A hash of a text taken eight bytes at a time, the last eight (or four)
// overlapping the others: the log's texts are short, and every catch read
// asks for five of them, so no byte is read alone.
std::uint64_t Word(const char* at) {
    std::uint64_t word = 0;
    // Copied rather than read through a cast pointer, since the text may start at any address. The
    // caller must make sure that eight bytes are there.
    std::memcpy(&word, at, 8);
    return word;
}

std::uint64_t HalfWord(const char* at) {
    std::uint32_t word = 0;
    std::memcpy(&word, at, 4);
    return word;
}

std::size_t HashOf(std::string_view text) {
    // The length goes into the start value because overlapping reads can coincide: "aaaa" and
    // "aaaaa" both give the same two half words and differ only by their size.
    std::uint64_t hash = 0x9E3779B97F4A7C15ULL ^ text.size();
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        // The multiplication carries differences upwards; this brings them back down to the low
        // bits, which are the ones the slot mask keeps.
        hash ^= hash >> 32;
    };
    const char* bytes = text.data();
    const std::size_t size = text.size();
    if (size >= 8) {
        // A text of 20 bytes is read at 0, 8 and finally 12, the last word overlapping by four
        // bytes. At 16 bytes the loop stops after 0 and the last word starts at 8, so nothing is
        // read twice.
        for (std::size_t at = 0; at + 8 < size; at += 8)
            mix(Word(bytes + at));
        mix(Word(bytes + size - 8));
    } else if (size >= 4) {
        // For 6 bytes the lower half holds bytes 0 to 3 and the upper half bytes 2 to 5. The shift
        // by 32 needs the 64-bit result of HalfWord.
        mix(HalfWord(bytes) | HalfWord(bytes + size - 4) << 32);
    } else {
        for (std::size_t at = 0; at < size; ++at)
            mix(static_cast<unsigned char>(bytes[at]));
    }
    return static_cast<std::size_t>(hash);
}

}  // namespace

TextPool::Number TextPool::Intern(std::string_view text) {
    // Room is made before the search, counting the text as if it were new: the first call makes 16
    // slots, and with 8 texts held 16 < 18 doubles them. A free slot therefore always exists,
    // without which the loop below would not end for a new text.
    if (FSlots.size() < 2 * (Size() + 1))
        Grow();
    // The number of slots is 16 or a doubling of it, so the mask does the work of a remainder and
    // also wraps the search round at the end.
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t slot = HashOf(text) & mask;; slot = (slot + 1) & mask) {
        const Number held = FSlots[slot];
        if (held == 0) {
            const auto number = static_cast<Number>(Size());
            // Appending may move the bytes, so a view obtained from Text must not be used after a
            // new text has been interned.
            FBytes.append(text);
            // The end of this text is also the start of the next. Size() grows by one here, which
            // is why the number was taken beforehand.
            FStarts.push_back(FBytes.size());
            FSlots[slot] = number + 1;
            return number;
        }
        if (Text(held - 1) == text)
            return held - 1;
    }
}

// At most half the slots taken, so that a search ends soon.
void TextPool::Grow() {
    std::vector<Number> slots(std::max<std::size_t>(16, FSlots.size() * 2), 0);
    const std::size_t mask = slots.size() - 1;
    for (Number number = 0; number < Size(); ++number) {
        // The texts are known to be distinct, so a free slot is all that is sought and none are
        // compared. They keep their numbers; only the slots change, and the rows need no update.
        std::size_t slot = HashOf(Text(number)) & mask;
        while (slots[slot] != 0)
            slot = (slot + 1) & mask;
        slots[slot] = number + 1;
    }
    FSlots = std::move(slots);
}

CatchRows::Row CatchRows::RowOf(const CatchView& logged) {
    return {logged.id,
            logged.revision,
            logged.length,
            logged.weight,
            logged.date,
            FTexts.Intern(logged.species),
            FTexts.Intern(logged.lengthText),
            FTexts.Intern(logged.weightText),
            FTexts.Intern(logged.water),
            FTexts.Intern(logged.note),
            logged.count,
            logged.released,
            logged.weightEstimated};
}

void CatchRows::Append(const CatchView& logged) {
    FRows.push_back(RowOf(logged));
}

void CatchRows::Insert(std::size_t at, const Catch& logged) {
    // A position equal to Size() is allowed and appends.
    FRows.insert(FRows.begin() + static_cast<std::ptrdiff_t>(at), RowOf(ViewOf(logged)));
}

void CatchRows::Replace(std::size_t at, const Catch& logged) {
    FRows[at] = RowOf(ViewOf(logged));
}

void CatchRows::Erase(std::size_t at) {
    FRows.erase(FRows.begin() + static_cast<std::ptrdiff_t>(at));
}

// The target is the row's final position. With rows A B C D, Move(0, 2) gives B C A D, and Move(2,
// 0) gives C A B D. Equal positions change nothing.
void CatchRows::Move(std::size_t from, std::size_t to) {
    const auto begin = FRows.begin();
    const auto offset = [](std::size_t at) { return static_cast<std::ptrdiff_t>(at); };
    if (to > from)
        std::rotate(begin + offset(from), begin + offset(from) + 1, begin + offset(to) + 1);
    else if (to < from)
        std::rotate(begin + offset(to), begin + offset(from), begin + offset(from) + 1);
}

Catch CatchRows::NumbersAt(std::size_t at) const {
    const Row& row = FRows[at];
    Catch logged;
    logged.id = row.id;
    logged.revision = row.revision;
    logged.date = row.date;
    logged.length = row.length;
    logged.weight = row.weight;
    logged.count = row.count;
    logged.released = row.released;
    logged.weightEstimated = row.weightEstimated;
    return logged;
}

Catch CatchRows::At(std::size_t at) const {
    const Row& row = FRows[at];
    Catch logged = NumbersAt(at);
    logged.species = FTexts.Text(row.species);
    logged.lengthText = FTexts.Text(row.lengthText);
    logged.weightText = FTexts.Text(row.weightText);
    logged.water = FTexts.Text(row.water);
    logged.note = FTexts.Text(row.note);
    return logged;
}

std::vector<Catch> CatchRows::ToCatches() const {
    std::vector<Catch> catches;
    catches.reserve(Size());
    for (std::size_t at = 0; at < Size(); ++at)
        catches.push_back(At(at));
    return catches;
}

// Counted by the texts' numbers, each text then looked up once.
ChoiceTally CatchRows::Tally() const {
    // Indexed by the texts' pool numbers. Species and waters need separate counts because one text
    // may serve as both and then has a single number.
    std::vector<int> species(FTexts.Size(), 0);
    std::vector<int> waters(FTexts.Size(), 0);
    std::map<int, int> years;
    int year = 0;
    int ofYear = 0;
    for (const Row& row : FRows) {
        ++species[row.species];
        ++waters[row.water];
        // Rows of a year mostly stand together.
        const int rowYear = static_cast<int>(row.date.year());
        // A run of equal years is counted without touching the map and added when the year
        // changes. Years 2024, 2024, 2023, 2024 add 2, 1 and 1, giving 3 for 2024. The test for an
        // empty run lets the first row begin one whatever its year.
        if (rowYear != year || ofYear == 0) {
            if (ofYear > 0)
                years[year] += ofYear;
            year = rowYear;
            ofYear = 0;
        }
        ++ofYear;
    }
    // The last run has no change of year after it and must be added here; without rows there is
    // none.
    if (ofYear > 0)
        years[year] += ofYear;
    ChoiceTally tally;
    for (TextPool::Number number = 0; number < FTexts.Size(); ++number) {
        // The pool also holds notes, typed numbers and texts no row uses any more; their count is
        // 0 here and they are passed over.
        if (species[number] > 0)
            tally.AddSpecies(std::string(FTexts.Text(number)), species[number]);
        if (waters[number] > 0)
            tally.AddWater(std::string(FTexts.Text(number)), waters[number]);
    }
    for (const auto& [counted, catches] : years)
        tally.AddYear(counted, catches);
    return tally;
}

// Following each cycle of the permutation, every row is moved once and no
// second list of rows is needed.
void CatchRows::KeepAdmitted(const CatchFilter& filter) {
    // A criterion that is not set lets every row pass. The released criterion is tested for being
    // set before its value is compared, so asking for false still filters.
    std::erase_if(FRows, [this, &filter](const Row& row) {
        return (filter.species && FTexts.Text(row.species) != *filter.species) ||
               (filter.year && static_cast<int>(row.date.year()) != *filter.year) ||
               (filter.water && FTexts.Text(row.water) != *filter.water) ||
               (filter.released && row.released != *filter.released);
    });
}

// The i-th entry names the row that belongs at i. With rows A B C and positions 2, 0, 1, A is set
// aside, C goes to 0, B to 2 and A to 1, giving C A B. Finished entries are set to their own index
// so that later starts skip them, which is why the list is taken by value. It must be a
// permutation, or a cycle might never lead back to its start.
void CatchRows::Reorder(std::vector<std::uint32_t> positions) {
    for (std::uint32_t start = 0; start < positions.size(); ++start) {
        if (positions[start] == start)
            continue;
        const Row first = FRows[start];
        std::uint32_t at = start;
        while (positions[at] != start) {
            const std::uint32_t from = positions[at];
            FRows[at] = FRows[from];
            positions[at] = at;
            at = from;
        }
        FRows[at] = first;
        positions[at] = at;
    }
}

namespace {

// A row's place among the others: the day, its id and where it stands.
struct DayKey {
    std::int32_t day;
    std::uint32_t position;
    CatchId id;
};

// Within a day the higher id comes first, so the catch saved last leads.
bool NewestFirst(const DayKey& a, const DayKey& b) {
    return a.day != b.day ? a.day > b.day : a.id > b.id;
}

std::int32_t DayOf(CatchDate date) {
    return static_cast<std::int32_t>(std::chrono::sys_days(date).time_since_epoch().count());
}

std::vector<std::uint32_t> PositionsOf(const std::vector<DayKey>& keys) {
    std::vector<std::uint32_t> positions;
    positions.reserve(keys.size());
    for (const DayKey& key : keys)
        positions.push_back(key.position);
    return positions;
}

}  // namespace

// The log reads its rows in the order of their ids. Of a log saved day
// after day they are only turned round; of days not far apart they are
// counted into their days, the last read first, in time proportional to
// their number; any others are sorted by their keys.
void CatchRows::SortNewestFirst() {
    std::vector<std::int32_t> days;
    days.reserve(Size());
    bool byId = true;
    bool byDay = true;
    for (std::size_t at = 0; at < Size(); ++at) {
        days.push_back(DayOf(FRows[at].date));
        if (at > 0) {
            // Ids must rise strictly, while days may repeat. Equal ids fail the test and lead to
            // the sort by keys below.
            byId = byId && FRows[at - 1].id < FRows[at].id;
            byDay = byDay && days[at - 1] <= days[at];
        }
    }
    if (byId && byDay) {
        // With days not falling and ids rising, the exact reverse is newest first with the higher
        // id leading within a day. An empty list and a single row also end here.
        std::reverse(FRows.begin(), FRows.end());
        return;
    }
    const auto [first, last] = std::minmax_element(days.begin(), days.end());
    // The span of days must stay below twice the number of rows, so the table of days stays in
    // proportion: 1000 rows allow a span of up to 1999 days. The difference is taken in 64 bits so
    // that it cannot overflow.
    if (byId && !days.empty() &&
        static_cast<std::int64_t>(*last) - *first < 2 * static_cast<std::int64_t>(Size())) {
        // starts[d]: where the rows of the d-th day from the newest begin.
        const std::int32_t newest = *last;
        // Each day is counted one slot further on, so that the running sums give the rows before
        // it; hence one slot more than there are days. Days 5, 7, 5 give counts 0, 1, 0, 2 and
        // starts 0, 1, 1, 3: day 7 begins at 0 and day 5 at 1.
        std::vector<std::uint32_t> starts(static_cast<std::size_t>(newest - *first) + 2, 0);
        for (const std::int32_t day : days)
            ++starts[static_cast<std::size_t>(newest - day) + 1];
        std::partial_sum(starts.begin(), starts.end(), starts.begin());
        std::vector<std::uint32_t> positions(Size());
        // Going backwards meets the higher ids first, as ids rise with position. For days 5, 7, 5
        // this yields positions 1, 2, 0: the row of day 7, then the later and the earlier row of
        // day 5.
        for (std::size_t at = Size(); at-- > 0;)
            positions[starts[static_cast<std::size_t>(newest - days[at])]++] = static_cast<std::uint32_t>(at);
        days = {};
        Reorder(std::move(positions));
        return;
    }
    std::vector<DayKey> keys;
    keys.reserve(Size());
    for (std::size_t at = 0; at < Size(); ++at)
        keys.push_back({DayOf(FRows[at].date), static_cast<std::uint32_t>(at), FRows[at].id});
    std::sort(keys.begin(), keys.end(), NewestFirst);
    Reorder(PositionsOf(keys));
}

std::vector<std::uint32_t> CatchRows::GermanRanks() const {
    std::vector<std::string> keys;
    keys.reserve(FTexts.Size());
    for (TextPool::Number number = 0; number < FTexts.Size(); ++number)
        keys.push_back(GermanSortKey(FTexts.Text(number)));
    std::vector<std::uint32_t> byOrder(FTexts.Size());
    std::iota(byOrder.begin(), byOrder.end(), 0);
    // Texts with equal sort keys are separated by their bytes, so each text gets a rank of its own
    // and different spellings do not mix within a sorted column.
    std::sort(byOrder.begin(), byOrder.end(), [&](std::uint32_t a, std::uint32_t b) {
        const int byKey = keys[a].compare(keys[b]);
        return byKey != 0 ? byKey < 0 : FTexts.Text(a) < FTexts.Text(b);
    });
    std::vector<std::uint32_t> ranks(FTexts.Size());
    // Turns the order round into a lookup by number: an order of 2, 0, 1 becomes the ranks 1, 2,
    // 0.
    for (std::uint32_t place = 0; place < byOrder.size(); ++place)
        ranks[byOrder[place]] = place;
    return ranks;
}

// Each row's value in the column made once, texts by their German rank:
// two texts compare as CompareGerman compares them.
void CatchRows::Sort(CatchOrder order) {
    if (order == CatchOrder{}) {
        SortNewestFirst();
        return;
    }
    // Ranking sorts the whole pool, notes and typed numbers included, so it is done only for a
    // column of texts.
    const bool byText = order.column == CatchColumn::Species || order.column == CatchColumn::Water ||
                        order.column == CatchColumn::Note;
    const std::vector<std::uint32_t> ranks = byText ? GermanRanks() : std::vector<std::uint32_t>{};
    // Days, ranks and counts fit a double exactly, so one type serves all columns without making
    // different values equal.
    const auto valueOf = [&](std::size_t at) -> double {
        const Row& row = FRows[at];
        switch (order.column) {
            case CatchColumn::Date:
                return DayOf(row.date);
            case CatchColumn::Species:
                return ranks[row.species];
            case CatchColumn::Length:
                return row.length;
            case CatchColumn::Weight:
                return row.weight;
            case CatchColumn::KFactor:
                return NumbersAt(at).KFactor();
            case CatchColumn::Water:
                return ranks[row.water];
            case CatchColumn::Note:
                return ranks[row.note];
            case CatchColumn::Count:
                return row.count;
            // Becomes 0 or 1, so ascending order puts the kept catches first.
            case CatchColumn::Released:
                return row.released;
        }
        return 0;
    };
    std::vector<double> values;
    values.reserve(Size());
    std::vector<DayKey> keys;
    keys.reserve(Size());
    for (std::size_t at = 0; at < Size(); ++at) {
        values.push_back(valueOf(at));
        keys.push_back({DayOf(FRows[at].date), static_cast<std::uint32_t>(at), FRows[at].id});
    }
    std::sort(keys.begin(), keys.end(), [&](const DayKey& a, const DayKey& b) {
        // The keys change places during the sort but carry their original position, by which the
        // values stay indexed. The rows themselves must not move until Reorder.
        const double first = values[a.position];
        const double second = values[b.position];
        if (first != second)
            return order.descending ? first > second : first < second;
        // Equal values fall back to newest first in either direction; descending turns only the
        // column round, not the order within a tie.
        return NewestFirst(a, b);
    });
    Reorder(PositionsOf(keys));
}

}  // namespace squamora
