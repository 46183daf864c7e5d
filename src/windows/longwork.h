// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Long work of the log (import, export, backup) done on a thread of its own
// while the window keeps painting. What it guarantees:
// - Work that takes longer than half a second shows its progress in a
//   dialog, modal to the window, with "Abbrechen". "Abbrechen" (or Esc, or
//   closing the dialog) tells the work to stop, and the dialog stays until
//   it has: the log is then as it was, and a file being written is gone.
// - The calls return once the work has ended, with its answer. Meanwhile
//   the window takes no input (the dialog's "Abbrechen" excepted).
// - The work's log is one of its own on the same file: SQLite's connection
//   belongs to the thread that uses it. A log that the window's log knows
//   to be only for reading (or damaged) is not written by the work either.
// - Where the program ends during the work (the event loop quits), the
//   work is stopped and waited for.

#include "catch.h"
#include "catch_csv.h"
#include "outcome.h"
#include "progress.h"
#include "sharedlogbook.h"

#include <QString>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

class QWidget;

namespace squamora {

inline constexpr int kShowProgressAfterMilliseconds = 500;

// Runs work on a thread of its own, showing progress as above; rethrows
// what the work threw.
void RunLongWork(QWidget* parent, const QString& label, const std::function<void(const Progress&)>& work);

// As the log's calls of the same names, at length.
// unusual is asked on the work's thread.
Outcome<ImportPreview> PrepareImportAtLength(QWidget* parent, SharedLogbook& log,
                                             const std::string& csvFileName, char separator,
                                             const std::function<bool(const Catch&)>& unusual = {});
// Announced through log once done; the catches added, as saved.
Outcome<std::vector<Catch>> ImportAtLength(QWidget* parent, SharedLogbook& log, const ImportPreview& preview);
// The catches are the work's own: the window's may change meanwhile.
Done ExportCsvAtLength(QWidget* parent, std::vector<Catch> catches, const std::string& fileName,
                       char separator, const std::string& logFileName);
Done ExportWorkbookAtLength(QWidget* parent, std::vector<Catch> catches, const std::string& fileName);
Done BackUpAtLength(QWidget* parent, SharedLogbook& log, const std::string& targetFileName);

// Shows the problem's message in a box; nothing where the user stopped the work.
void ShowProblem(const LogbookProblem& problem);

}  // namespace squamora
