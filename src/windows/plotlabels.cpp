// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "plotlabels.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <limits>

namespace squamora {

namespace {

// Measures, places and paints the legend and the notes of a plot. Measuring and painting share the
// distances below and the font from LegendFont, so a change to one of them moves both the box and
// what stands in it. LeastCovering picks a box by counting the plotted points near each candidate.
// DrawLegend and DrawNote save the painter's state and restore it, so their pens, brushes and
// fonts do not reach what is drawn next.
constexpr double kPadding = 6;
constexpr double kSampleWidth = 20;
constexpr double kSampleGap = 6;
constexpr double kDotRadius = 3;
constexpr double kMarkerRadius = 5;
// How far a marker reaches around its point.
constexpr double kReach = 10;
// The note's text inside its patch.
constexpr double kNoteMarginX = 8;
constexpr double kNoteMarginY = 5;

// A patch of the background, so that the grid and the curves do not run
// through the text on it.
void DrawPatch(QPainter& painter, const QPalette& palette, const QRectF& box, bool framed) {
    const QColor base = palette.color(QPalette::Base);
    QColor background = base;
    background.setAlphaF(0.9);
    if (framed)
        painter.setPen(QPen(Blend(base, palette.color(QPalette::Text), 0.2), 1));
    else
        painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    // The frame's pen is one pixel wide and centred on its path. Half a pixel inwards puts it on
    // the middle of the edge pixels, so that for a box on whole pixels it neither blurs nor leaves
    // the box.
    painter.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}

void DrawSample(QPainter& painter, const QRectF& sample, const LegendEntry& entry) {
    const QPointF centre = sample.center();
    // The band comes first so that the stroke and the symbol lie on top of it. An entry without a
    // band has an invalid colour here.
    if (entry.band.isValid())
        painter.fillRect(sample.adjusted(0, 3, 0, -3), entry.band);
    if (entry.line) {
        painter.setPen(QPen(entry.colour, 2, Qt::SolidLine, Qt::RoundCap));
        // The round caps of a pen of width 2 reach one pixel beyond each end, so the stroke is
        // drawn from 1 to 19 and fills the sample's 20 pixels.
        painter.drawLine(QLineF(sample.left() + 1, centre.y(), sample.right() - 1, centre.y()));
    }
    switch (entry.symbol) {
        case LegendEntry::Symbol::None:
            break;
        case LegendEntry::Symbol::Dot:
            painter.setPen(Qt::NoPen);
            painter.setBrush(entry.colour);
            painter.drawEllipse(centre, kDotRadius, kDotRadius);
            break;
        case LegendEntry::Symbol::Marker:
            painter.setPen(QPen(entry.colour.darker(140), 1));
            painter.setBrush(entry.colour);
            painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
            break;
    }
}

}  // namespace

// A share of 0 gives from and 1 gives to; from white to black, 0.2 gives 0.8 in each channel. The
// alpha of both colours is left out, and the result is opaque.
QColor Blend(const QColor& from, const QColor& to, double share) {
    return QColor::fromRgbF(from.redF() + (to.redF() - from.redF()) * share,
                            from.greenF() + (to.greenF() - from.greenF()) * share,
                            from.blueF() + (to.blueF() - from.blueF()) * share);
}

QFont LegendFont(const QFont& plotFont) {
    QFont legend = plotFont;
    // A font set in pixels reports a point size of -1 and is scaled in pixels instead: 12 becomes
    // 10, rounded down. The lower bound of 1 matters for a height of 1, which would come out as 0,
    // a size Qt refuses.
    if (legend.pointSizeF() > 0)
        legend.setPointSizeF(legend.pointSizeF() * 0.9);
    else
        legend.setPixelSize(std::max(1, legend.pixelSize() * 9 / 10));
    return legend;
}

QSizeF LegendSize(const std::vector<LegendEntry>& entries, const QFont& plotFont) {
    const QFontMetrics metrics(LegendFont(plotFont));
    int textWidth = 0;
    for (const LegendEntry& entry : entries)
        textWidth = std::max(textWidth, metrics.horizontalAdvance(entry.text));
    // With a widest text of 70 and three entries of height 15, the box is 12 + 20 + 6 + 70 = 108
    // wide and 12 + 45 = 57 high.
    return {2 * kPadding + kSampleWidth + kSampleGap + textWidth,
            2 * kPadding + metrics.height() * static_cast<double>(entries.size())};
}

void DrawLegend(QPainter& painter, const QPalette& palette, const QFont& plotFont, const QRectF& box,
                const std::vector<LegendEntry>& entries) {
    painter.save();
    DrawPatch(painter, palette, box, true);
    painter.setFont(LegendFont(plotFont));
    const QFontMetrics metrics(painter.font());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const double top = box.top() + kPadding + metrics.height() * static_cast<double>(i);
        const QRectF sample(box.left() + kPadding, top, kSampleWidth, metrics.height());
        painter.setBrush(Qt::NoBrush);
        DrawSample(painter, sample, entries[i]);
        painter.setPen(palette.color(QPalette::Text));
        painter.drawText(
            QRectF(sample.right() + kSampleGap, top, box.right() - sample.right(), metrics.height()),
            Qt::AlignLeft | Qt::AlignVCenter, entries[i].text);
    }
    painter.restore();
}

QRectF NoteSize(const QString& note, const QFont& font, const QRectF& room) {
    // The side margins come off the room before the text is wrapped and go back on around the
    // result. Because of the centring flag the rectangle has a position too, in the middle of the
    // room.
    const QRectF text =
        QFontMetrics(font).boundingRect(room.adjusted(kNoteMarginX, 0, -kNoteMarginX, 0).toAlignedRect(),
                                        Qt::AlignCenter | Qt::TextWordWrap, note);
    return text.adjusted(-kNoteMarginX, -kNoteMarginY, kNoteMarginX, kNoteMarginY);
}

void DrawNote(QPainter& painter, const QPalette& palette, const QRectF& box, const QString& note) {
    painter.save();
    DrawPatch(painter, palette, box, false);
    painter.setPen(palette.color(QPalette::Text));
    // The text wraps as measured only with the flags and margins of NoteSize, and with the painter
    // already set to the font that was given there.
    painter.drawText(box.adjusted(kNoteMarginX, kNoteMarginY, -kNoteMarginX, -kNoteMarginY),
                     Qt::AlignCenter | Qt::TextWordWrap, note);
    painter.restore();
}

QRectF LeastCovering(const std::vector<QRectF>& candidates, const std::vector<QPointF>& points,
                     const QRectF& avoid) {
    QRectF best;
    // Starting from the largest value lets the first candidate win over nothing; without
    // candidates the null rectangle is returned.
    std::size_t fewest = std::numeric_limits<std::size_t>::max();
    for (const QRectF& candidate : candidates) {
        const QRectF reach = candidate.adjusted(-kReach, -kReach, kReach, kReach);
        std::size_t covered = std::count_if(points.begin(), points.end(),
                                            [&reach](const QPointF& point) { return reach.contains(point); });
        // The penalty is more than a box clear of avoid can ever count: with 4 points, such a box
        // has at most 4 and an overlapping one at least 5. An overlapping box is thus taken only
        // where all candidates overlap.
        if (candidate.intersects(avoid))
            covered += points.size() + 1;
        // Strictly less, so that of equal candidates the earlier, preferred one stays.
        if (covered < fewest) {
            fewest = covered;
            best = candidate;
        }
    }
    return best;
}

}  // namespace squamora
