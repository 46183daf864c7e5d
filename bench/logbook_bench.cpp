// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The catch log's part of the benchmark: one action of the log per run, so
// that bench/logbook.sh times it from outside, as it times the sqlite3 tool.
//   logbook_bench generate LOG COUNT   a log of COUNT made-up catches
//   logbook_bench filter LOG SPECIES   the catches of one species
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
#include <string>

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

// Made-up catches, the same every time: species, day, length and a weight
// near the one the species' K-factor expects, water and note.
ImportPreview MadeUpCatches(std::size_t count, char separator) {
    std::mt19937 random(23);
    std::uniform_int_distribution<int> species(0, kFishCount - 1);
    std::uniform_int_distribution<int> day(0, 3652);
    std::uniform_int_distribution<int> length(100, 1200);  // tenths of a cm
    std::uniform_real_distribution<double> condition(0.8, 1.2);
    std::uniform_int_distribution<std::size_t> water(0, std::size(kWaters) - 1);
    std::uniform_int_distribution<std::size_t> note(0, std::size(kNotes) - 1);
    ImportPreview catches;
    catches.fileCatches.reserve(count);
    while (catches.fileCatches.size() < count) {
        const int s = species(random);
        const double cm = length(random) / 10.0;
        const double grams = std::round(FishKFactors[s] * cm * cm * cm / 100 * condition(random)) + 1;
        const CatchDate date{std::chrono::sys_days(std::chrono::year(2016) / 1 / 1) +
                             std::chrono::days(day(random))};
        const Outcome<Catch> checked = CheckEntry(
            {date, std::string(FishNames[s]), FloatToStr(cm, separator), FloatToStr(grams, separator),
             std::string(kWaters[water(random)]), std::string(kNotes[note(random)]), separator});
        if (checked)
            catches.fileCatches.push_back(checked.Value());
    }
    return catches;
}

int Fail(const LogbookProblem& problem) {
    std::cerr << problem.message << '\n';
    return 1;
}

int Run(const std::string& action, const std::string& first, const std::string& second, char separator) {
    if (action == "generate") {
        Logbook log(first);
        const Outcome<std::size_t> added = log.Import(MadeUpCatches(std::stoul(second), separator));
        if (!added)
            return Fail(added.Problem());
        std::cout << added.Value() << " catches\n";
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
        std::cerr << "usage: logbook_bench generate|filter|export|xlsx|import ARGUMENT ARGUMENT\n";
        return 2;
    }
    SetFloatingPointSettings();
    return Run(argv[1], argv[2], argv[3], DecimalSeparatorFromEnvironment());
}
