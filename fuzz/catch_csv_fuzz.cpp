// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Any bytes as a CSV file to import, under the decimal point and the comma:
// never a crash; every catch read is one the log accepts as it stands; every
// skipped line has its number and reason; and what is read, written out
// again, reads back as the same catches.
#include "catch_csv.h"
#include "numtext.h"
#include "utf8.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {

using namespace squamora;

void Require(bool condition) {
    if (!condition)
        __builtin_trap();
}

// A catch whose general number forms read back: all but values within a
// rounding of the largest double, whose 15-digit form lies beyond it.
bool NumbersReadBack(const Catch& read, char separator) {
    return static_cast<bool>(CheckEntry({read.date, read.species, ShownLength(read, separator),
                                         ShownWeight(read, separator), read.water, read.note, separator}));
}

bool SameCatch(const Catch& a, const Catch& b) {
    return a.date == b.date && a.species == b.species && ShownLength(a, '.') == ShownLength(b, '.') &&
           ShownWeight(a, '.') == ShownWeight(b, '.') && a.water == b.water && a.note == b.note;
}

void CheckReading(std::string_view bytes, char separator) {
    const Outcome<CsvReading> reading = ReadCatchCsv(bytes, separator);
    if (!reading) {
        Require(reading.Problem().kind == LogbookProblem::Kind::BadFile &&
                !reading.Problem().message.empty());
        return;
    }
    std::size_t lastLine = 1;
    std::vector<Catch> roundTrip;
    for (const CsvCatch& read : reading.Value().catches) {
        Require(read.line > lastLine);
        lastLine = read.line;
        // What the log would store, checked as an entry of the window.
        const Outcome<Catch> again = CheckEntry(EntryOf(read.read, separator));
        Require(again && again.Value() == read.read);
        Require(IsValidUtf8(read.read.species) && IsValidUtf8(read.read.water) &&
                IsValidUtf8(read.read.note));
        if (NumbersReadBack(read.read, separator))
            roundTrip.push_back(read.read);
    }
    lastLine = 1;
    for (const SkippedLine& skipped : reading.Value().skipped) {
        Require(skipped.line > lastLine && !skipped.reason.empty() && IsValidUtf8(skipped.reason));
        lastLine = skipped.line;
    }

    const Outcome<CsvReading> back = ReadCatchCsv(CatchesToCsv(roundTrip, separator), separator);
    Require(back && back.Value().skipped.empty() && back.Value().catches.size() == roundTrip.size());
    for (std::size_t i = 0; i < roundTrip.size(); ++i)
        Require(SameCatch(back.Value().catches[i].read, roundTrip[i]));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const char separator : {'.', ','})
        CheckReading(bytes, separator);
    return 0;
}
