// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Lines one pixel wide along a row or a column of pixels, as a plot's grid,
// axes and ticks have them: drawn to the pixel as the painter's antialiased
// pen of width 1 with square caps draws them, but with their whole pixels
// filled directly. The rasterizer's cost for a long thin line is many times
// that of filling its pixels.

class QPainter;
class QPointF;

namespace squamora {

// A line from one point to another with the painter's pen. Where both lie in
// the middle of one column (or row) of pixels, each end on a pixel's edge or
// middle, and the pen, the painter and its transform to the device are such
// that its pixels are whole pixels or halves of them, the pixels are filled;
// any other line, and any line on a device that is no image of pixels, the
// painter draws as it is.
void DrawPixelLine(QPainter& painter, const QPointF& from, const QPointF& to);

}  // namespace squamora
