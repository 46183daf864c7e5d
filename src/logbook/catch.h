// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// One catch of the log: what the angler entered, checked by the same rules
// as the window "Fang bewerten", and how the windows and the CSV file show
// it. Length and weight are kept twice: as values, from which everything is
// computed and shown, and as the texts the user typed (blanks trimmed), so
// that editing a catch shows exactly what was entered.

#include "outcome.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace squamora {

using CatchId = std::int64_t;
using CatchDate = std::chrono::year_month_day;

// The fish one catch may count ("Anzahl").
inline constexpr int kFewestFish = 1;
inline constexpr int kMostFish = 999;

// A catch as the user enters or edits it: the texts of the fields.
struct CatchEntry {
    CatchDate date;
    std::string species;          // required; blanks around it are dropped
    std::string lengthText;       // cm, in the number form of decimalSeparator
    std::string weightText;       // g, likewise
    std::string water;            // optional ("Gewässer"); blanks around it are dropped
    std::string note;             // optional ("Notiz"); kept exactly as given
    char decimalSeparator = '.';  // the one that length and weight were typed with
    int count = 1;                // "Anzahl", 1 to 999: fish of one mass catch
    bool released = false;        // "Verbleib": false "entnommen", true "zurückgesetzt"
    // weightText is the expected weight at the length (times count), not weighed.
    bool weightEstimated = false;

    bool operator==(const CatchEntry&) const = default;
};

// A catch as the log holds it. id is 0 for a catch not (yet) in the log;
// an id is never given to another catch, also after this one is deleted.
// revision counts the catch's versions in the log, so that a change made
// to the catch as a window showed it finds out whether it is still so.
struct Catch {
    CatchId id = 0;
    std::int64_t revision = 0;
    CatchDate date;
    std::string species;
    double length = 0;  // cm, above zero
    std::string lengthText;
    double weight = 0;  // g, above zero
    std::string weightText;
    std::string water;  // empty: none given
    std::string note;   // empty: none given
    int count = 1;      // of a mass catch: length the average, weight the total
    bool released = false;
    bool weightEstimated = false;  // the expected weight at its length, not weighed

    // 100 × weight / length³, computed as "Fang bewerten" computes it, so
    // it always follows length and weight and is never stored; of a mass
    // catch the average weight (weight / count).
    double KFactor() const;

    bool operator==(const Catch&) const = default;
};

// The calendar day of the local time zone.
CatchDate Today();

// The entry checked: the numbers as "Fang bewerten" reads them (a bad one
// gives the same message as there), the date a real calendar date from
// year 1 to 9999 and not after today, the species not empty, every text
// valid UTF-8, the count from 1 to 999. Saving, editing and importing all
// pass here; an entry given to keep gives its texts to the catch.
Outcome<Catch> CheckEntry(const CatchEntry& entry, CatchDate today = Today());
Outcome<Catch> CheckEntry(CatchEntry&& entry, CatchDate today = Today());
// The catch that CheckEntry made of the entry when it took it, made again
// without its checks: for an entry read once more from bytes known to be
// the same. Nothing where length or weight no longer read as numbers.
std::optional<Catch> RemadeCatch(CatchEntry&& entry);

// The entry that shows a catch for editing: its texts as typed, to be read
// with separator, the one they are shown and edited with.
CatchEntry EntryOf(const Catch& logged, char separator);

// How the windows show a catch's fields: the date as 16.12.2026, length
// and weight from their values in the general number form, the K-factor
// with two decimals ("1,28"), all with the decimal separator given. An
// estimated weight has no K-factor: it says nothing about the fish.
std::string ShownDate(CatchDate date);
std::string ShownLength(const Catch& logged, char separator);
std::string ShownWeight(const Catch& logged, char separator);
std::string ShownKFactor(const Catch& logged, char separator);

// Dates as text: ISO 8601 (2026-12-16, as the log stores them) and the
// German form (16.12.2026; reading also takes 1.2.2026). Reading gives
// nothing unless the text is exactly such a date and the day exists; writing
// takes the years the log keeps, 1 to 9999.
std::string IsoDate(CatchDate date);
std::optional<CatchDate> ReadIsoDate(std::string_view text);
std::optional<CatchDate> ReadGermanDate(std::string_view text);

}  // namespace squamora
