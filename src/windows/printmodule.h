// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What the print module exports, and what the program looks up in it
// (printing.cpp). Both sides are built from this one header, so that the
// two always agree. The results are PrintOutcome's values.

#include <QString>

class QWidget;

namespace squamora {

class PagePainter;

using PrintPagesFunction = int (*)(QWidget* parent, const PagePainter& pages, const QString& title);
using PrintPagesToFileFunction = int (*)(const PagePainter& pages, const QString& title,
                                         const QString& fileName);

inline constexpr const char* kPrintPagesName = "squamora_print_pages";
inline constexpr const char* kPrintPagesToFileName = "squamora_print_pages_to_file";

}  // namespace squamora
