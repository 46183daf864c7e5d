// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Printing, from the program's print module: a library of its own beside
// the program's private files (for the package
// /usr/lib/<triplet>/squamora/libsquamora_print.so), the only part of the
// program that links Qt PrintSupport. It is loaded at the first print, so
// that a start, and everything but printing, never maps PrintSupport.

#include <QString>

class QWidget;

namespace squamora {

class PagePainter;

enum class PrintOutcome {
    Printed,
    Cancelled,    // the print dialog was closed without printing
    Failed,       // the printer could not be painted on
    Unavailable,  // the print module could not be loaded; PrintModuleProblem() says why
};

// Opens Qt's print dialog on A4 paper over parent and prints the pages as
// chosen there.
PrintOutcome PrintPages(QWidget* parent, const PagePainter& pages, const QString& title);

// Prints the pages through Qt's printer into a PDF file, without a dialog:
// the same pages as on paper.
PrintOutcome PrintPagesToFile(const PagePainter& pages, const QString& title, const QString& fileName);

// The German message why the module could not be loaded; empty otherwise.
QString PrintModuleProblem();

// The module's file: beside the program's private files, as installed;
// tests name the one in the build tree before the first print.
QString PrintModuleFile();
void UsePrintModule(const QString& fileName);

}  // namespace squamora
