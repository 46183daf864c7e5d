// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Writes the catch list and the yearly return of a small season as
// workbooks into the folder given, for check_workbook.py to read back:
//   workbook_writer FOLDER   (writes list.xlsx, return.xlsx and, of a year
//                             without a catch, null.xlsx into FOLDER)
// It takes the C library's locale from the environment, as the program's
// start does, and prints the locale's decimal sign.

#include "catch_return.h"
#include "catch_workbook.h"

#include <chrono>
#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

using namespace squamora;
using namespace std::chrono_literals;
using namespace std::string_literals;

namespace {

Catch Logged(CatchId id, CatchDate date, std::string species, double length, double weight, std::string water,
             std::string note, int count = 1, bool released = false, bool estimated = false) {
    Catch logged;
    logged.id = id;
    logged.date = date;
    logged.species = std::move(species);
    logged.length = length;
    logged.lengthText = std::to_string(length);
    logged.weight = weight;
    logged.weightText = std::to_string(weight);
    logged.water = std::move(water);
    logged.note = std::move(note);
    logged.count = count;
    logged.released = released;
    logged.weightEstimated = estimated;
    return logged;
}

// 32,768 characters: one more than a cell holds.
std::string LongNote() {
    std::string note;
    for (int i = 0; i < 32767; ++i)
        note += "ü";
    return note + "x";
}

// 32,767 characters: as many as a cell holds.
std::string FullNote() {
    std::string note;
    for (int i = 0; i < 32766; ++i)
        note += "ö";
    return note + "y";
}

bool Written(const Done& done) {
    if (!done)
        std::fprintf(stderr, "%s\n", done.Problem().message.c_str());
    return static_cast<bool>(done);
}

}  // namespace

// The C library keeps its copy of LOCPATH, which the test of the German
// locale sets, from the first lookup that reads it (glibc 2.36).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:argz_add_sep\n";
}

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    std::setlocale(LC_ALL, "");
    std::printf("%s\n", std::localeconv()->decimal_point);
    const std::string folder = argv[1];
    const std::vector<Catch> catches = {
        Logged(1, 2026y / 5 / 3, "Hecht", 98, 5200, "Rhein", "=1+1"),
        Logged(2, 2026y / 5 / 3, "Hecht", 80, 3891, "Rhein", "", 1, true, true),
        Logged(3, 2026y / 6 / 14, "Rotauge", 18.5, 540, "Altrhein", "Schwarm", 12),
        Logged(4, 2026y / 7 / 1, "Aal", 70, 900, "", "Tauwurm; Nacht"),
        // A water with character codes, a zero byte and a carriage return; a
        // note longer than a cell holds, of two-byte characters.
        Logged(5, 2025y / 9 / 30, "Karpfen", 75, 11366, "Baggersee _x0041_\0_x0042\r"s, LongNote()),
        // A "_" that starts no code; a note as long as a cell holds; a length
        // whose shortest text is longer than its column's title.
        Logged(6, 2025y / 9 / 30, "Karpfen", 100.0 / 3, 1234.5, "Stau_see", FullNote()),
    };
    const std::vector<FishingDay> days = {{2026y / 5 / 3, "Altrhein"}, {2026y / 8 / 2, "Rhein"}};
    const CatchReturn sums = MakeCatchReturn(2026, std::nullopt, catches, days);
    const AnglerDetails angler{"Erika Mustermann", "ASV Petri Heil", "A-1234"};
    const CatchReturn none = MakeCatchReturn(2024, std::nullopt, catches, {{2024y / 4 / 1, "Lech"}});
    return Written(ExportWorkbook(catches, folder + "/list.xlsx")) &&
                   Written(ExportReturnWorkbook(sums, angler, folder + "/return.xlsx")) &&
                   Written(ExportReturnWorkbook(none, angler, folder + "/null.xlsx"))
               ? 0
               : 1;
}
