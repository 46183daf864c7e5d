// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// When a catch of an imported file is one the log holds already.

#include "catch.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

namespace squamora {

// Tells, catch by catch of a file in its order, whether it counts as
// already in the log. Catches match when date, species, water, note and
// Anzahl are equal and length and weight have equal general number forms
// (FloatToStr), so a value survives the round trip through an exported
// table. A catch of the file counts as there while the log holds more
// matching catches than the file had before it: two equal perch of one day
// in the file are two catches, and importing the same file again adds
// nothing. The log is asked for a day's catches once, at the first catch
// of the file of that day, and only what matches is kept: catches added
// meanwhile (by the import itself) are not counted.
class LogMatcher {
public:
    // The log's catches of a day.
    using DayReader = std::function<std::vector<Catch>(CatchDate)>;
    // An empty reader: the log holds no catch.
    explicit LogMatcher(DayReader readDay);
    ~LogMatcher();
    LogMatcher(const LogMatcher&) = delete;
    LogMatcher& operator=(const LogMatcher&) = delete;

    bool AlreadyInLog(const Catch& read);

private:
    struct Day;
    DayReader FReadDay;
    std::unordered_map<int, std::unique_ptr<Day>> FDays;  // by days since 1970
};

}  // namespace squamora
