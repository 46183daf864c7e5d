// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The print module: Qt's printer and print dialog around pages the program
// lays out. Built as a library of its own and loaded at the first print
// (printing.h), so that only printing maps Qt PrintSupport.

#include "printmodule.h"

#include "pagepainter.h"
#include "printing.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>

#include <type_traits>

namespace {

using squamora::PagePainter;
using squamora::PrintOutcome;

// A4 with the margins of the PDF the program writes.
void SetUp(QPrinter& printer, const QString& title) {
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
    printer.setDocName(title);
    printer.setCreator(QStringLiteral("Squamora"));
}

int Printed(QPrinter& printer, const PagePainter& pages) {
    return static_cast<int>(pages.Paint(printer) ? PrintOutcome::Printed : PrintOutcome::Failed);
}

}  // namespace

extern "C" Q_DECL_EXPORT int squamora_print_pages(QWidget* parent, const PagePainter& pages,
                                                  const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, title);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QStringLiteral("Drucken – ") + title);
    // The pages are painted whole: a range chosen in the dialog would be ignored.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (dialog.exec() != QDialog::Accepted)
        return static_cast<int>(PrintOutcome::Cancelled);
    return Printed(printer, pages);
}

extern "C" Q_DECL_EXPORT int squamora_print_pages_to_file(const PagePainter& pages, const QString& title,
                                                          const QString& fileName) {
    QPrinter printer(QPrinter::HighResolution);
    SetUp(printer, title);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(fileName);
    return Printed(printer, pages);
}

// The program calls them through these types (printmodule.h).
static_assert(std::is_same_v<decltype(&squamora_print_pages), squamora::PrintPagesFunction>);
static_assert(std::is_same_v<decltype(&squamora_print_pages_to_file), squamora::PrintPagesToFileFunction>);
