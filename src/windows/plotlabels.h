// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Labels on a plot: a legend whose entries show a sample of what they name,
// and a note, each on a patch of the background and put where it covers
// least of what the plot draws.

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;
class QPalette;

namespace squamora {

struct LegendEntry {
    enum class Symbol { None, Dot, Marker };
    QString text;
    QColor colour;
    bool line = false;  // a stroke of the colour
    QColor band;        // a strip behind the stroke, when valid
    Symbol symbol = Symbol::None;
};

// The legend's font: a little smaller than the plot's.
QFont LegendFont(const QFont& plotFont);
QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFont& plotFont);
void DrawLegend(QPainter& painter, const QPalette& palette, const QFont& plotFont, const QRectF& box,
                const std::vector<LegendEntry>& entries);

// The box of a note, its lines wrapped to fit within room.
QRectF NoteSize(const QString& note, const QFont& font, const QRectF& room);
void DrawNote(QPainter& painter, const QPalette& palette, const QRectF& box, const QString& note);

// The colour share of the way from one colour to another.
QColor Blend(const QColor& from, const QColor& to, double share);

// Of the candidates in their order of preference, the first that covers the
// fewest points, with room around it for a marker, and keeps off the box to
// avoid.
QRectF LeastCovering(const std::vector<QRectF>& candidates, const std::vector<QPointF>& points,
                     const QRectF& avoid);

}  // namespace squamora
