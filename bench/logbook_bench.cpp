// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The catch log's part of the benchmark: one action of the log per run, so
// that bench/logbook.sh times it from outside, as it times the sqlite3 tool.
//   logbook_bench generate LOG COUNT   a log of COUNT made-up catches over ten
//                                      years and some hundred days without one
//   logbook_bench filter LOG SPECIES   the catches of one species
//   logbook_bench report LOG YEAR      the yearly catch return of all waters
//   logbook_bench export LOG CSV       all catches as a CSV table
//   logbook_bench xlsx LOG WORKBOOK    all catches as a workbook
//   logbook_bench import CSV LOG       that table into a log
// The decimal separator is the locale's, as in the program.
#include "catch_csv.h"
#include "fishing_consts.h"
#include "fpenv.h"
#include "locale_separator.h"
#include "logbook.h"
#include "numtext.h"

#include <cmath>
#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace squamora;

constexpr std::string_view kWaters[] = {
    "Rhein", "Main", "Mosel", "Lahn", "Altrhein", "Baggersee", "Mühlbach", "Lech", "Isar", "Ostsee", "", "",
};
constexpr std::string_view kNotes[] = {
    "",
    "",
    "",
    "Wobbler",
    "Gummifisch, 12 cm",
    "Tauwurm am Grund",
    "\"Petri Heil\"",
    "=Fliege",
    "-3 °C, Nebel",
};

constexpr int kDays = 3653;  // 2016 to 2025
constexpr std::size_t kDaysWithoutCatch = 300;

CatchDate DayOf(int day) {
    return CatchDate{std::chrono::sys_days(std::chrono::year(2016) / 1 / 1) + std::chrono::days(day)};
}

// What a catch holds besides its fish, drawn apart from the fish so that
// the species, days, lengths and weights stay those of earlier logs: about
// 30 % released, 3 % mass catches of 2 to 30 small fish (their average
// length, their total weight) and 5 % with the weight estimated from the
// length (one fish's rounded expected weight times their number).
class CatchExtras {
public:
    void Give(CatchEntry& entry, int species, double& cm, double& grams) {
        entry.released = FShare(FRandom) < 0.30;
        if (FShare(FRandom) < 0.03) {
            entry.count = FFish(FRandom);
            cm = FSmallLength(FRandom) / 10.0;
            // A gram more for each fish, as for every made-up fish: none weighs 0 g.
            grams = (std::round(FishKFactors[species] * cm * cm * cm / 100 * FCondition(FRandom)) + 1) *
                    entry.count;
        }
        if (FShare(FRandom) < 0.05) {
            entry.weightEstimated = true;
            grams = std::round(FishKFactors[species] * cm * cm * cm / 100) * entry.count;
        }
    }

private:
    std::mt19937 FRandom{29};
    std::uniform_real_distribution<double> FShare{0, 1};
    std::uniform_int_distribution<int> FFish{2, 30};
    std::uniform_int_distribution<int> FSmallLength{80, 250};  // tenths of a cm
    std::uniform_real_distribution<double> FCondition{0.8, 1.2};
};

// Made-up catches, the same every time: species, day, length and a weight
// near the one the species' K-factor expects, water and note, and their
// extras (CatchExtras).
ImportPreview MadeUpCatches(std::size_t count, char separator) {
    std::mt19937 random(23);
    std::uniform_int_distribution<int> species(0, kFishCount - 1);
    std::uniform_int_distribution<int> day(0, kDays - 1);
    std::uniform_int_distribution<int> length(100, 1200);  // tenths of a cm
    std::uniform_real_distribution<double> condition(0.8, 1.2);
    std::uniform_int_distribution<std::size_t> water(0, std::size(kWaters) - 1);
    std::uniform_int_distribution<std::size_t> note(0, std::size(kNotes) - 1);
    CatchExtras extras;
    ImportPreview catches;
    catches.fileCatches.reserve(count);
    while (catches.fileCatches.size() < count) {
        const int s = species(random);
        double cm = length(random) / 10.0;
        double grams = std::round(FishKFactors[s] * cm * cm * cm / 100 * condition(random)) + 1;
        CatchEntry entry{DayOf(day(random)),
                         std::string(FishNames[s]),
                         {},
                         {},
                         std::string(kWaters[water(random)]),
                         std::string(kNotes[note(random)]),
                         separator};
        extras.Give(entry, s, cm, grams);
        entry.lengthText = FloatToStr(cm, separator);
        entry.weightText = FloatToStr(grams, separator);
        const Outcome<Catch> checked = CheckEntry(entry);
        if (checked)
            catches.fileCatches.push_back(checked.Value());
    }
    return catches;
}

// Days fished without a catch, the same every time: a date and a named
// water at which no catch of the log lies.
std::vector<FishingDay> MadeUpDaysWithoutCatch(const std::vector<Catch>& catches) {
    std::set<std::pair<CatchDate, std::string>> fished;
    for (const Catch& logged : catches)
        fished.emplace(logged.date, logged.water);
    std::mt19937 random(31);
    std::uniform_int_distribution<int> day(0, kDays - 1);
    std::uniform_int_distribution<std::size_t> water(0, std::size(kWaters) - 1);
    std::vector<FishingDay> days;
    for (int tries = 0; days.size() < kDaysWithoutCatch && tries < 100 * static_cast<int>(kDaysWithoutCatch);
         ++tries) {
        const FishingDay drawn{DayOf(day(random)), std::string(kWaters[water(random)])};
        // Marked as fished once drawn, so that no day is drawn twice.
        if (!drawn.water.empty() && fished.emplace(drawn.date, drawn.water).second)
            days.push_back(drawn);
    }
    return days;
}

std::string Grams(const FishSum& sum) {
    return std::to_string(std::llround(sum.weight));
}

// The return as lines of fields between "|", in the shape of the sqlite3
// tool's answer to the same question, so that the two can be compared: per
// water and species the fish, grams and estimate mark kept, the same
// released, and the longest fish in tenths of a cm; per water the fishing
// days; the year's days; then the catches fish by fish as the return shows them.
void PrintReturn(const CatchReturn& made, char separator) {
    for (const WaterSum& water : made.waters)
        for (const SpeciesSum& sum : water.species)
            std::cout << water.water << '|' << sum.species << '|' << sum.kept.fish << '|' << Grams(sum.kept)
                      << '|' << sum.kept.estimated << '|' << sum.released.fish << '|' << Grams(sum.released)
                      << '|' << sum.released.estimated << '|' << std::llround(sum.longest * 10) << '\n';
    for (const WaterSum& water : made.waters)
        std::cout << water.water << '|' << water.fishingDays << '\n';
    std::cout << "Angeltage im Jahr|" << made.year << '|' << made.fishingDays << '\n';
    for (const Catch& logged : made.catches)
        std::cout << ShownDate(logged.date) << '|' << logged.species << '|' << ShownLength(logged, separator)
                  << '|' << ShownWeight(logged, separator) << '|' << logged.count << '|'
                  << (logged.released ? "zurückgesetzt" : "entnommen") << '|' << logged.water << '\n';
}

int Fail(const LogbookProblem& problem) {
    std::cerr << problem.message << '\n';
    return 1;
}

int Run(const std::string& action, const std::string& first, const std::string& second, char separator) {
    if (action == "generate") {
        Logbook log(first);
        const ImportPreview catches = MadeUpCatches(std::stoul(second), separator);
        const Outcome<std::size_t> added = log.Import(catches);
        if (!added)
            return Fail(added.Problem());
        const std::vector<FishingDay> days = MadeUpDaysWithoutCatch(catches.fileCatches);
        for (const FishingDay& day : days)
            if (const Outcome<FishingDay> entered = log.AddFishingDay(day); !entered)
                return Fail(entered.Problem());
        std::cout << added.Value() << " catches, " << days.size() << " days without a catch\n";
    } else if (action == "report") {
        Logbook log(first);
        const Outcome<CatchReturn> made = log.Return(std::stoi(second), std::nullopt);
        if (!made)
            return Fail(made.Problem());
        PrintReturn(made.Value(), separator);
    } else if (action == "filter") {
        Logbook log(first);
        const Outcome<std::vector<Catch>> listed = log.List({second, std::nullopt, std::nullopt});
        if (!listed)
            return Fail(listed.Problem());
        std::cout << listed.Value().size() << " catches of " << second << '\n';
    } else if (action == "export") {
        Logbook log(first);
        const Done exported = log.ExportCsv(second, separator);
        if (!exported)
            return Fail(exported.Problem());
        std::cout << "catches exported\n";
    } else if (action == "xlsx") {
        Logbook log(first);
        const Done exported = log.ExportWorkbook(second);
        if (!exported)
            return Fail(exported.Problem());
        std::cout << "catches exported\n";
    } else if (action == "import") {
        Logbook log(second);
        const Outcome<ImportPreview> preview = log.PrepareImport(first, separator);
        if (!preview)
            return Fail(preview.Problem());
        const Outcome<std::size_t> added = log.Import(preview.Value());
        if (!added)
            return Fail(added.Problem());
        std::cout << added.Value() << " catches imported, " << preview.Value().skipped.size() << " skipped\n";
    } else {
        std::cerr << "unknown action " << action << '\n';
        return 2;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: logbook_bench generate|filter|report|export|xlsx|import ARGUMENT ARGUMENT\n";
        return 2;
    }
    SetFloatingPointSettings();
    return Run(argv[1], argv[2], argv[3], DecimalSeparatorFromEnvironment());
}
