// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catch_matching.h"

#include "numtext.h"

namespace squamora {

namespace {

// Length and weight as the numbers that their general forms denote: equal
// exactly when those forms are. Anzahl counts, Verbleib and the estimate
// mark do not: an export from before them reads as kept and weighed, and
// must still find its catches. The date is the day's own.
using MatchKey = std::tuple<std::string, Extended, Extended, std::string, std::string, int>;

MatchKey KeyOf(const Catch& logged) {
    return {logged.species,
            GeneralFormValue(logged.length),
            GeneralFormValue(logged.weight),
            logged.water,
            logged.note,
            logged.count};
}

}  // namespace

// The log's catches of a day not matched yet.
struct LogMatcher::Day {
    std::map<MatchKey, std::size_t> unmatched;
};

LogMatcher::LogMatcher(DayReader readDay) : FReadDay(std::move(readDay)) {}

LogMatcher::~LogMatcher() = default;

bool LogMatcher::AlreadyInLog(const Catch& read) {
    if (!FReadDay)
        return false;
    const int dayNumber = static_cast<int>(std::chrono::sys_days(read.date).time_since_epoch().count());
    std::unique_ptr<Day>& day = FDays[dayNumber];
    if (!day) {
        day = std::make_unique<Day>();
        for (const Catch& logged : FReadDay(read.date))
            ++day->unmatched[KeyOf(logged)];
    }
    if (day->unmatched.empty())
        return false;
    const auto match = day->unmatched.find(KeyOf(read));
    if (match == day->unmatched.end() || match->second == 0)
        return false;
    --match->second;
    return true;
}

}  // namespace squamora
