// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Something laid out on pages: it paints every page onto a paged device, a
// PDF file (QPdfWriter) or a printer alike, so that both show the same
// pages. The print module (printing.h) is handed one of these.

class QPagedPaintDevice;

namespace squamora {

class PagePainter {
public:
    virtual ~PagePainter() = default;
    // Paints all pages onto the device, which stands at its first, empty
    // page and has its page size and margins set. False where the device
    // could not be painted on (a file that cannot be written).
    virtual bool Paint(QPagedPaintDevice& device) const = 0;
};

}  // namespace squamora
