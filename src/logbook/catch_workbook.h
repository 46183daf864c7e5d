// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Catches as a spreadsheet workbook (.xlsx), written with libxlsxwriter,
// which is loaded at the first workbook (xlsx_library.h). Unlike a CSV file
// it opens in a spreadsheet without an import dialog: dates are date cells
// shown as 16.12.2026, numbers are numbers, and every text is a text cell,
// so that a note "=1+1" stays that text and never becomes a formula. A
// cell holds at most 32,767 characters: a longer text is cut to fit and
// ends in "…". A
// workbook is written beside its file and put in its place only once it is
// complete (replacement_file.h): a failure leaves the old file as it was.
// Rows are written in order and leave memory as they are done (the
// library's constant-memory mode, with its scratch file beside the
// workbook's): a workbook of a long log never holds all of it.

#include "catch.h"
#include "catch_return.h"
#include "catch_source.h"
#include "fishing_day.h"
#include "outcome.h"
#include "progress.h"

#include <string>
#include <vector>

namespace squamora {

// The sheet's columns: those of the CSV table, then "Anzahl", "Verbleib"
// and "Gewicht geschätzt". The header row is bold, stays in view and
// carries an autofilter. Progress counts the catches put on the sheet;
// the workbook's file is written after the last of them. The catches are
// taken one at a time as they are put on the sheet.
Done ExportWorkbook(CatchSource& catches, const std::string& fileName, const Progress& progress = {});
Done ExportWorkbook(const std::vector<Catch>& catches, const std::string& fileName,
                    const Progress& progress = {});

// The yearly return: the sheet "Fangmeldung" with the angler, the sums per
// water and species and the totals, and the sheet "Fänge" with every catch
// of the year as ExportWorkbook writes them.
Done ExportReturnWorkbook(const CatchReturn& sums, const AnglerDetails& angler, const std::string& fileName);

}  // namespace squamora
