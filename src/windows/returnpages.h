// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The yearly catch return ("Fangmeldung") laid out on pages, as a club
// gets it on paper: the angler and the year at the top; for each water its
// fishing days and a row per species with Anzahl and weight kept and
// released and the longest fish; the totals per water and for the year;
// footnotes where a sum holds an estimated weight and where one day at two
// waters counts once in the year; then every catch fish by fish. Every page
// names the return, the angler and the creation date and carries its
// number ("Seite 2 von 3"). A table broken by a page starts again with its
// column titles, and its titles never end a page without its first rows.
// The PDF and every printer get the same pages, whatever their resolution.

#include "pagepainter.h"

#include "catch_return.h"
#include "fishing_day.h"
#include "outcome.h"

#include <QDate>
#include <QString>

namespace squamora {

class ReturnPages final : public PagePainter {
public:
    // separator: the decimal separator of every number on the pages.
    ReturnPages(CatchReturn sums, AnglerDetails angler, QDate created, char separator);

    bool Paint(QPagedPaintDevice& device) const override;
    // How many pages Paint makes on such a device.
    int PageCount(QPagedPaintDevice& device) const;
    // The title of the document, for the PDF and the print job.
    QString Title() const;

private:
    CatchReturn FSums;
    AnglerDetails FAngler;
    QDate FCreated;
    char FSeparator;
};

// Writes the pages as an A4 PDF file, which is put in the file's place only
// once complete; a new file is private (0600). Where it cannot be written,
// the problem in German, and the old file stays.
Done SaveReturnPdf(const ReturnPages& pages, const QString& fileName);

}  // namespace squamora
