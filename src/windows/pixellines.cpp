// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "pixellines.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPointF>

#include <algorithm>
#include <cmath>

namespace squamora {

namespace {

bool IsWhole(double value) {
    return std::isfinite(value) && value == std::floor(value);
}

// A pixel's edge or middle.
bool OnHalf(double value) {
    return IsWhole(2 * value);
}

// Whole logical pixels stay whole device pixels, and a half of one a half
// or a whole: a scale by a whole factor and whole offsets.
bool KeepsPixelsWhole(const QTransform& toDevice) {
    return toDevice.type() <= QTransform::TxScale && toDevice.m11() == toDevice.m22() &&
           toDevice.m11() >= 1 && IsWhole(toDevice.m11()) && IsWhole(toDevice.dx()) && IsWhole(toDevice.dy());
}

// A pen whose line is the rectangle one pixel wide, reaching half a pixel
// beyond each end, filled with one colour, on a device of pixels: a
// document's vector painter would show the pieces as pieces.
bool IsPlainPen(const QPainter& painter) {
    const QPen& pen = painter.pen();
    const QPaintEngine* engine = painter.paintEngine();
    return engine && engine->type() == QPaintEngine::Raster && pen.style() == Qt::SolidLine &&
           pen.widthF() == 1 && pen.capStyle() == Qt::SquareCap && !pen.isCosmetic() &&
           pen.brush().style() == Qt::SolidPattern && painter.testRenderHint(QPainter::Antialiasing) &&
           painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

// From start to end along the line (ends on pixels' edges, start < end): the
// whole pixels filled at once, the half pixels at either end as the
// antialiasing covers them. across: the pixels' column or row.
void FillAlong(QPainter& painter, bool vertical, double across, double start, double end) {
    const QColor colour = painter.pen().color();
    const auto part = [&](double from, double to) {
        if (to > from)
            painter.fillRect(
                vertical ? QRectF(across, from, 1, to - from) : QRectF(from, across, to - from, 1), colour);
    };
    const double wholeStart = std::ceil(start);
    const double wholeEnd = std::max(std::floor(end), wholeStart);
    part(start, std::min(wholeStart, end));
    if (wholeEnd > wholeStart) {
        const int first = static_cast<int>(wholeStart);
        const int length = static_cast<int>(wholeEnd - wholeStart);
        const int column = static_cast<int>(across);
        painter.fillRect(vertical ? QRect(column, first, 1, length) : QRect(first, column, length, 1),
                         colour);
    }
    part(std::max(wholeEnd, wholeStart), end);
}

}  // namespace

void DrawPixelLine(QPainter& painter, const QPointF& from, const QPointF& to) {
    const bool vertical = from.x() == to.x();
    const bool horizontal = from.y() == to.y();
    const double across = vertical ? from.x() : from.y();
    const double start = (vertical ? std::min(from.y(), to.y()) : std::min(from.x(), to.x())) - 0.5;
    const double end = (vertical ? std::max(from.y(), to.y()) : std::max(from.x(), to.x())) + 0.5;
    if (vertical == horizontal || !IsWhole(across - 0.5) || !OnHalf(start) || !OnHalf(end) ||
        !IsPlainPen(painter) || !KeepsPixelsWhole(painter.deviceTransform())) {
        painter.drawLine(from, to);
        return;
    }
    FillAlong(painter, vertical, across - 0.5, start, end);
}

}  // namespace squamora
