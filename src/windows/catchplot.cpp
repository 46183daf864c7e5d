// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "catchplot.h"

#include "decimalseparator.h"
#include "messages.h"
#include "numtext.h"
#include "pixellines.h"
#include "plotlabels.h"

#include <QAction>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QSaveFile>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace squamora {

// Calm mid-tones that read on a light and on a dark background alike, and
// that tell blue, orange and red apart for most colour-blind eyes too.
const QColor CatchPlot::kCurveColour{0x34, 0x65, 0xa4};
const QColor CatchPlot::kOwnColour{0xce, 0x5c, 0x00};
const QColor CatchPlot::kCatchColour{0xcc, 0x00, 0x00};

namespace {

// The band holds the weights whose percentage is shown as −10 to +10.
constexpr double kBandBelow = 0.895;
constexpr double kBandAbove = 1.105;
// The axes with nothing to show on them.
constexpr double kDefaultLongest = 100;     // cm
constexpr double kDefaultHeaviest = 10000;  // g
// Values beyond are drawn at it, so that every tick stays a finite number.
constexpr double kLargest = 1E300;
constexpr double kKilogramsAbove = 10000;  // g

constexpr int kTickLength = 4;
constexpr int kMaxIntervals = 10;
constexpr double kMarkerRadius = 6;
constexpr double kDotRadius = 3;

QColor BandColour() {
    QColor colour = CatchPlot::kCurveColour;
    colour.setAlphaF(0.16);
    return colour;
}

bool IsUsable(const MeasuredCatch& fish) {
    return std::isfinite(fish.length) && fish.length > 0 && std::isfinite(fish.weight) && fish.weight > 0;
}

double Clipped(Extended value) {
    if (!(value >= 0))
        return 0;
    return value < kLargest ? static_cast<double>(value) : kLargest;
}

QString NumberText(double value) {
    return QString::fromStdString(FloatToStr(value, DecimalSeparator()));
}

// The middle of the pixel a coordinate falls in: a one-pixel line there
// covers whole pixels, at a pixel ratio of 1 as well as 2.
double PixelCentre(double coordinate) {
    return std::floor(coordinate) + 0.5;
}

// A point kept near the area, so that no value far off it reaches the painter.
QPointF Near(const QRectF& area, QPointF point) {
    const QRectF bounds = area.adjusted(-2 * kMarkerRadius, -2 * kMarkerRadius, 2 * kMarkerRadius, 0);
    return {std::clamp(point.x(), bounds.left(), bounds.right()),
            std::clamp(point.y(), bounds.top(), bounds.bottom())};
}

// The square the catch's marker covers with its ring, and a pixel more.
QRectF MarkerBounds(QPointF point, const QRectF& area) {
    const double reach = kMarkerRadius + 3;
    return {Near(area, point) - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)};
}

// weightAt's values from one length to another as a line on the plot.
template <typename WeightAt>
QPolygonF Sampled(const CatchPlot::Frame& frame, double from, double to, int steps,
                  const WeightAt& weightAt) {
    const double ceiling = 2 * frame.weightTicks.values.back() * (frame.kilograms ? 1000 : 1);
    QPolygonF line;
    for (int i = 0; i <= steps; ++i) {
        const double length = from + (to - from) * i / steps;
        line << frame.Map(length, std::min(Clipped(weightAt(length)), ceiling));
    }
    return line;
}

int Steps(const CatchPlot::Frame& frame) {
    return std::max(16, static_cast<int>(frame.area.width() / 3));
}

}  // namespace

CatchPlot::CatchPlot(QWidget* parent) : QWidget(parent) {
    setMinimumSize(280, 200);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAccessibleName(u"Diagramm Länge und Gewicht"_s);
    auto* save = new QAction(u"Bild speichern…"_s, this);
    save->setObjectName(u"BildSpeichern"_s);
    // Once the menu is gone: the dialog is no part of the menu's own event loop.
    connect(save, &QAction::triggered, this,
            [this] { QTimer::singleShot(0, this, [this] { RunHandler([this] { AskAndSaveImage(); }); }); });
    addAction(save);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    Changed();
}

void CatchPlot::SetSpecies(double kFactor, std::vector<MeasuredCatch> ownCatches,
                           std::vector<DotDetail> details, std::vector<MassCatch> masses) {
    FSpeciesChosen = true;
    FK = kFactor;
    FOwn = std::move(ownCatches);
    FDetails = details.size() == FOwn.size() ? std::move(details) : std::vector<DotDetail>();
    FMasses = std::move(masses);
    FOwnCurve = FitOwnCurve(FK, FOwn);
    Changed();
}

void CatchPlot::SetCatch(std::optional<MeasuredCatch> measured) {
    FCatch = measured && IsUsable(*measured) ? measured : std::nullopt;
    Changed();
}

void CatchPlot::ShowNoSpecies() {
    FSpeciesChosen = false;
    FK = 0;
    FOwn.clear();
    FDetails.clear();
    FMasses.clear();
    FOwnCurve.reset();
    FCatch.reset();
    Changed();
}

int CatchPlot::DotAt(QPointF point) const {
    constexpr double kReach = kDotRadius + 3;
    const Frame frame = CurrentFrame();
    int nearest = -1;
    double nearestDistance = kReach;
    for (std::size_t i = 0; i < FOwn.size(); ++i) {
        if (!IsUsable(FOwn[i]))
            continue;
        const double distance =
            QLineF(point, Near(frame.area, frame.Map(FOwn[i].length, FOwn[i].weight))).length();
        if (distance <= nearestDistance) {
            nearest = static_cast<int>(i);
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool CatchPlot::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto& help = *static_cast<QHelpEvent*>(event);
    const int dot = FDetails.empty() ? -1 : DotAt(help.pos());
    const QString tip = dot >= 0 ? DotTip(FDetails[static_cast<std::size_t>(dot)]) : TipAt(help.pos());
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help.globalPos(), tip, this);
    }
    return true;
}

QString CatchPlot::DotTip(const DotDetail& detail) const {
    return detail.text.isEmpty() && FDescribe ? FDescribe(detail.id) : detail.text;
}

void CatchPlot::mouseReleaseEvent(QMouseEvent* event) {
    const int dot = FDetails.empty() ? -1 : DotAt(event->position());
    if (event->button() == Qt::LeftButton && dot >= 0)
        emit DotClicked(FDetails[static_cast<std::size_t>(dot)].id);
    QWidget::mouseReleaseEvent(event);
}

bool CatchPlot::SaveImage(const QString& fileName) {
    QSaveFile file(fileName);
    return file.open(QIODevice::WriteOnly) && grab().toImage().save(&file, "PNG") && file.commit();
}

void CatchPlot::AskAndSaveImage() {
    QFileDialog dialog(this, u"Bild speichern"_s, {}, u"PNG-Bilder (*.png);;Alle Dateien (*)"_s);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(u"png"_s);
    dialog.selectFile(u"fangbuch-diagramm.png"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString chosen = dialog.selectedFiles().constFirst();
    if (!SaveImage(chosen))
        ShowMessage(Format("Das Bild konnte nicht nach '%s' geschrieben werden.",
                           QFile::encodeName(chosen).toStdString()));
}

QSize CatchPlot::sizeHint() const {
    return {420, 300};
}

QSize CatchPlot::minimumSizeHint() const {
    return minimumSize();
}

void CatchPlot::Changed() {
    setAccessibleDescription(Description());
    update();
}

bool CatchPlot::IsUnusual(const MeasuredCatch& fish) const {
    return HasCurve() && IsUnusualCatch(FK, fish);
}

// "Der Fang liegt 7 % über der Kurve der Art; 12 eigene Fänge."
QString CatchPlot::Description() const {
    if (!FSpeciesChosen)
        return u"Keine Art gewählt."_s;
    return CatchPhrase() + u"; "_s + OwnCatchesPhrase() + u"."_s;
}

QString CatchPlot::CatchPhrase() const {
    if (!HasCurve())
        return FCatch ? u"Der Fang ohne Kurve, da für diese Art kein K-Faktor hinterlegt ist"_s
                      : u"Keine Kurve, da für diese Art kein K-Faktor hinterlegt ist"_s;
    if (!FCatch)
        return u"Die Kurve der Art"_s;
    const Extended expected = ExpectedWeightAt(FK, FCatch->length);
    if (IsUnusualWeight(expected, FCatch->weight))
        return u"Der Fang liegt ungewöhnlich weit abseits der Kurve der Art"_s;
    const double percent = PercentShown(expected, FCatch->weight);
    if (percent == 0)
        return u"Der Fang liegt auf der Kurve der Art"_s;
    return u"Der Fang liegt %1 % %2 der Kurve der Art"_s.arg(NumberText(std::fabs(percent)),
                                                             percent > 0 ? u"über"_s : u"unter"_s);
}

QString CatchPlot::OwnCatchesPhrase() const {
    const auto count = std::count_if(FOwn.begin(), FOwn.end(), IsUsable);
    QString phrase = count == 0   ? u"keine eigenen Fänge"_s
                     : count == 1 ? u"1 eigener Fang"_s
                                  : u"%1 eigene Fänge"_s.arg(count);
    if (FOwnCurve)
        phrase += u" mit eigener Kurve"_s;
    return phrase;
}

// The lengths hold the catch and the own catches with a margin on either
// side; the weights run from 0 to above all that is drawn.
CatchPlot::Ranges CatchPlot::DataRanges() const {
    double shortest = std::numeric_limits<double>::infinity(), longest = 0, heaviest = 0;
    auto include = [&](const MeasuredCatch& fish) {
        if (!IsUsable(fish))
            return;
        shortest = std::min(shortest, std::min(fish.length, kLargest));
        longest = std::max(longest, std::min(fish.length, kLargest));
        heaviest = std::max(heaviest, std::min(fish.weight, kLargest));
    };
    std::for_each(FOwn.begin(), FOwn.end(), include);
    for (const MassCatch& mass : FMasses)
        include(mass.Average());
    if (FCatch)
        include(*FCatch);
    Ranges ranges{0, kDefaultLongest, 0};
    if (longest > 0) {
        // Catches of one size get the room of a range of 40 % around them,
        // so that the curve shows its bend.
        const double margin =
            std::max(0.05 * (longest - shortest) + 0.1 * longest, (0.4 * longest - (longest - shortest)) / 2);
        ranges.shortest = std::max(0.0, shortest - margin);
        ranges.longest = std::min(longest + margin, kLargest);
    }
    if (HasCurve())
        heaviest = std::max(heaviest, Clipped(kBandAbove * ExpectedWeightAt(FK, ranges.longest)));
    if (FOwnCurve)
        heaviest = std::max(heaviest, Clipped(FOwnCurve->WeightAt(FOwnCurve->longest)));
    ranges.heaviest = heaviest > 0 ? std::min(heaviest * 1.05, kLargest) : kDefaultHeaviest;
    return ranges;
}

CatchPlot::Frame CatchPlot::CurrentFrame() const {
    Frame frame;
    PlaceAxes(frame);
    PlaceLabels(frame);
    return frame;
}

// Room for the weight axis' title above, the tick labels and the length
// axis' title below and the widest weight label on the left; as many steps
// as the labels leave room for.
void CatchPlot::PlaceAxes(Frame& frame) const {
    const QFontMetrics metrics(font());
    const Ranges ranges = DataRanges();
    const int top = metrics.height() + 10;
    const int bottom = 2 * metrics.height() + kTickLength + 8;
    const int right = metrics.horizontalAdvance(u"0000"_s) / 2 + 8;
    const int plotHeight = std::max(height() - top - bottom, 1);
    const int weightIntervals = std::clamp(plotHeight / (2 * metrics.height()), 2, kMaxIntervals);
    frame.weightTicks = RoundTicks(0, ranges.heaviest, weightIntervals);
    frame.kilograms = frame.weightTicks.values.back() > kKilogramsAbove;
    if (frame.kilograms)
        frame.weightTicks = RoundTicks(0, ranges.heaviest / 1000, weightIntervals);
    int weightLabels = 0;
    for (const double value : frame.weightTicks.values)
        weightLabels = std::max(weightLabels, metrics.horizontalAdvance(NumberText(value)));
    const int left = weightLabels + kTickLength + 8;
    const int plotWidth = std::max(width() - left - right, 1);
    for (int intervals = std::clamp(plotWidth / 40, 2, kMaxIntervals);; --intervals) {
        frame.lengthTicks = RoundTicks(ranges.shortest, ranges.longest, intervals);
        int lengthLabels = 0;
        for (const double value : frame.lengthTicks.values)
            lengthLabels = std::max(lengthLabels, metrics.horizontalAdvance(NumberText(value)));
        const auto steps = static_cast<int>(frame.lengthTicks.values.size()) - 1;
        if (intervals == 1 || (lengthLabels + 12) * steps <= plotWidth)
            break;
    }
    frame.area = QRectF(left, top, plotWidth, plotHeight);
}

QPointF CatchPlot::Frame::Map(double length, double weight) const {
    const std::vector<double>& lengths = lengthTicks.values;
    const std::vector<double>& weights = weightTicks.values;
    const double shown = kilograms ? weight / 1000 : weight;
    return {area.left() + (length - lengths.front()) / (lengths.back() - lengths.front()) * area.width(),
            area.bottom() - (shown - weights.front()) / (weights.back() - weights.front()) * area.height()};
}

// The legend in the corner and the note at the height where each covers
// least of what is drawn: the rising curves mostly leave the upper left and
// the lower right free.
void CatchPlot::PlaceLabels(Frame& frame) const {
    const std::vector<QPointF> drawn = DrawnPoints(frame);
    const QRectF inner = frame.area.adjusted(8, 6, -6, -8);
    const std::vector<LegendEntry> entries = LegendEntries();
    if (!entries.empty()) {
        std::vector<QRectF> corners(4, QRectF(QPointF(), LegendSize(entries, font())));
        corners[0].moveTopLeft(inner.topLeft());
        corners[1].moveBottomRight(inner.bottomRight());
        corners[2].moveTopRight(inner.topRight());
        corners[3].moveBottomLeft(inner.bottomLeft());
        // No corner that would cover the catch's marker; where every one
        // would, the legend is left out and the marker stays whole.
        if (FCatch) {
            const QRectF marker = MarkerBounds(frame.Map(FCatch->length, FCatch->weight), frame.area);
            std::erase_if(corners, [&marker](const QRectF& corner) { return corner.intersects(marker); });
        }
        if (!corners.empty())
            frame.legend = LeastCovering(corners, drawn, QRectF());
    }
    const QString note = NoteText();
    if (note.isEmpty())
        return;
    const QRectF box = NoteSize(note, font(), inner);
    std::vector<QRectF> places;
    for (const double height : {0.5, 0.3, 0.7, 0.15, 0.85}) {
        const double y = inner.top() + height * inner.height();
        for (const double x :
             {inner.center().x(), inner.left() + box.width() / 2, inner.right() - box.width() / 2}) {
            places.push_back(box);
            places.back().moveCenter(QPointF(x, y));
        }
    }
    frame.note = LeastCovering(places, drawn, frame.legend);
}

// Points along everything drawn in the area, to keep the legend and the
// note where they cover the least of it.
std::vector<QPointF> CatchPlot::DrawnPoints(const Frame& frame) const {
    constexpr int kSteps = 48;
    std::vector<QPointF> points;
    auto along = [&points](const QPolygonF& line) { points.insert(points.end(), line.begin(), line.end()); };
    if (HasCurve()) {
        for (const double share : {kBandBelow, 1.0, kBandAbove}) {
            along(Sampled(frame, frame.lengthTicks.values.front(), frame.lengthTicks.values.back(), kSteps,
                          [this, share](double length) { return share * ExpectedWeightAt(FK, length); }));
        }
    }
    if (FOwnCurve) {
        const PowerCurve& curve = *FOwnCurve;
        along(Sampled(frame, curve.shortest, curve.longest, kSteps,
                      [&curve](double length) { return curve.WeightAt(length); }));
    }
    for (const MeasuredCatch& fish : FOwn) {
        if (IsUsable(fish))
            points.push_back(frame.Map(fish.length, fish.weight));
    }
    for (const MassCatch& mass : FMasses) {
        if (const MeasuredCatch fish = mass.Average(); IsUsable(fish))
            points.push_back(frame.Map(fish.length, fish.weight));
    }
    // The catch counts like a stretch of curve.
    if (FCatch)
        points.insert(points.end(), 8, frame.Map(FCatch->length, FCatch->weight));
    return points;
}

// What each colour stands for, in words short enough for the smallest plot.
std::vector<LegendEntry> CatchPlot::LegendEntries() const {
    using Symbol = LegendEntry::Symbol;
    std::vector<LegendEntry> entries;
    if (HasCurve())
        entries.push_back({u"Erwartet ±10 %"_s, kCurveColour, true, BandColour(), Symbol::None});
    if (FOwnCurve)
        entries.push_back(
            {u"Eigene Fänge, n = %1"_s.arg(FOwnCurve->count), kOwnColour, true, {}, Symbol::Dot});
    else if (std::any_of(FOwn.begin(), FOwn.end(), IsUsable))
        entries.push_back({u"Eigene Fänge"_s, kOwnColour, false, {}, Symbol::Dot});
    if (FCatch)
        entries.push_back({u"Dieser Fang"_s, kCatchColour, false, {}, Symbol::Marker});
    return entries;
}

QString CatchPlot::NoteText() const {
    if (!FSpeciesChosen)
        return u"Art wählen"_s;
    if (!HasCurve())
        return u"Für diese Art ist kein K-Faktor hinterlegt."_s;
    return {};
}

// The note lies over the curves, which it keeps off where it can, and under
// the catches, which stay visible wherever they are; nothing covers the
// assessed catch.
void CatchPlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const Frame frame = CurrentFrame();
    painter.fillRect(frame.area, palette().color(QPalette::Base));
    DrawGrid(painter, frame);
    if (HasCurve())
        DrawSpeciesCurve(painter, frame);
    if (FOwnCurve)
        DrawOwnCurve(painter, frame);
    if (!frame.note.isEmpty())
        DrawNote(painter, palette(), frame.note, NoteText());
    DrawOwnCatches(painter, frame);
    DrawAxes(painter, frame);
    // Over the axes, so that a catch on the length axis is whole too; the
    // legend keeps off it.
    if (FCatch)
        DrawCatch(painter, frame);
    if (!frame.legend.isEmpty())
        DrawLegend(painter, palette(), font(), frame.legend, LegendEntries());
}

// Faint lines at the ticks inside the area; the first of each lies on its axis.
void CatchPlot::DrawGrid(QPainter& painter, const Frame& frame) const {
    painter.setPen(QPen(Blend(palette().color(QPalette::Base), palette().color(QPalette::Text), 0.1), 1));
    const QRectF& area = frame.area;
    const double toGrams = frame.kilograms ? 1000 : 1;
    for (std::size_t i = 1; i < frame.lengthTicks.values.size(); ++i) {
        const double x = PixelCentre(frame.Map(frame.lengthTicks.values[i], 0).x());
        DrawPixelLine(painter, QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    for (std::size_t i = 1; i < frame.weightTicks.values.size(); ++i) {
        const double y = PixelCentre(frame.Map(0, frame.weightTicks.values[i] * toGrams).y());
        DrawPixelLine(painter, QPointF(area.left(), y), QPointF(area.right(), y));
    }
}

// The band first, the curve over it.
void CatchPlot::DrawSpeciesCurve(QPainter& painter, const Frame& frame) const {
    const double from = frame.lengthTicks.values.front(), to = frame.lengthTicks.values.back();
    const int steps = Steps(frame);
    const QPolygonF upper = Sampled(
        frame, from, to, steps, [this](double length) { return kBandAbove * ExpectedWeightAt(FK, length); });
    const QPolygonF lower = Sampled(
        frame, from, to, steps, [this](double length) { return kBandBelow * ExpectedWeightAt(FK, length); });
    QPolygonF band = upper;
    std::copy(lower.rbegin(), lower.rend(), std::back_inserter(band));
    painter.save();
    painter.setClipRect(frame.area);
    painter.setPen(Qt::NoPen);
    painter.setBrush(BandColour());
    painter.drawPolygon(band);
    painter.setPen(QPen(kCurveColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(
        Sampled(frame, from, to, steps, [this](double length) { return ExpectedWeightAt(FK, length); }));
    painter.restore();
}

// The own curve over the lengths it rests on.
void CatchPlot::DrawOwnCurve(QPainter& painter, const Frame& frame) const {
    painter.save();
    painter.setClipRect(frame.area);
    painter.setPen(QPen(kOwnColour, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    const PowerCurve& curve = *FOwnCurve;
    painter.drawPolyline(Sampled(frame, curve.shortest, curve.longest, Steps(frame),
                                 [&curve](double length) { return curve.WeightAt(length); }));
    painter.restore();
}

// The own catches as dots; an unusual one, left out of the curve, as a ring.
void CatchPlot::DrawOwnCatches(QPainter& painter, const Frame& frame) const {
    painter.save();
    // The pen and brush change only between a dot and a ring: thousands of
    // dots, each setting them anew, would cost the painter as much again.
    std::optional<bool> rings;
    for (const MeasuredCatch& fish : FOwn) {
        if (!IsUsable(fish))
            continue;
        if (const bool ring = IsUnusual(fish); ring != rings) {
            rings = ring;
            painter.setPen(ring ? QPen(kOwnColour, 1.5) : QPen(Qt::NoPen));
            painter.setBrush(ring ? QBrush(Qt::NoBrush) : QBrush(kOwnColour));
        }
        painter.drawEllipse(Near(frame.area, frame.Map(fish.length, fish.weight)), kDotRadius, kDotRadius);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(kOwnColour);
    for (const MassCatch& mass : FMasses) {
        const MeasuredCatch fish = mass.Average();
        if (!IsUsable(fish))
            continue;
        const QPointF centre = Near(frame.area, frame.Map(fish.length, fish.weight));
        painter.drawRect(
            QRectF(centre.x() - kDotRadius, centre.y() - kDotRadius, 2 * kDotRadius, 2 * kDotRadius));
    }
    painter.restore();
}

QString CatchPlot::TipAt(QPointF point) const {
    const Frame frame = CurrentFrame();
    for (const MassCatch& mass : FMasses) {
        const MeasuredCatch fish = mass.Average();
        if (!IsUsable(fish))
            continue;
        const QPointF offset = Near(frame.area, frame.Map(fish.length, fish.weight)) - point;
        if (std::hypot(offset.x(), offset.y()) <= kDotRadius + 3)
            return u"%1 × %2 g (zusammen %3 g)"_s.arg(mass.count)
                .arg(NumberText(std::round(fish.weight)), NumberText(mass.weight));
    }
    return {};
}

// A filled circle in a ring of the background, so that it stands out of the
// curve and the dots it may cover.
void CatchPlot::DrawCatch(QPainter& painter, const Frame& frame) const {
    const QPointF centre = Near(frame.area, frame.Map(FCatch->length, FCatch->weight));
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawEllipse(centre, kMarkerRadius + 2, kMarkerRadius + 2);
    painter.setPen(QPen(kCatchColour.darker(140), 1));
    painter.setBrush(kCatchColour);
    painter.drawEllipse(centre, kMarkerRadius, kMarkerRadius);
    painter.restore();
}

void CatchPlot::DrawAxes(QPainter& painter, const Frame& frame) const {
    const QColor text = palette().color(QPalette::Text);
    const QPen axis(Blend(palette().color(QPalette::Base), text, 0.6), 1);
    const QFontMetrics metrics(font());
    const QRectF& area = frame.area;
    painter.save();
    painter.setPen(axis);
    DrawPixelLine(painter, QPointF(area.left() + 0.5, area.top()), QPointF(area.left() + 0.5, area.bottom()));
    DrawPixelLine(painter, QPointF(area.left(), area.bottom() - 0.5),
                  QPointF(area.right(), area.bottom() - 0.5));
    for (const double value : frame.lengthTicks.values) {
        const double x = PixelCentre(frame.Map(value, 0).x());
        painter.setPen(axis);
        DrawPixelLine(painter, QPointF(x, area.bottom()), QPointF(x, area.bottom() + kTickLength));
        const QString label = NumberText(value);
        const int labelWidth = metrics.horizontalAdvance(label);
        const double labelLeft = std::min(x - labelWidth / 2.0, width() - labelWidth - 1.0);
        painter.setPen(text);
        painter.drawText(QRectF(labelLeft, area.bottom() + kTickLength + 2, labelWidth, metrics.height()),
                         Qt::AlignCenter, label);
    }
    const double toGrams = frame.kilograms ? 1000 : 1;
    for (const double value : frame.weightTicks.values) {
        const double y = PixelCentre(frame.Map(0, value * toGrams).y());
        painter.setPen(axis);
        DrawPixelLine(painter, QPointF(area.left() - kTickLength, y), QPointF(area.left(), y));
        painter.setPen(text);
        painter.drawText(
            QRectF(0, y - metrics.height() / 2.0, area.left() - kTickLength - 4, metrics.height()),
            Qt::AlignRight | Qt::AlignVCenter, NumberText(value));
    }
    const double titleTop = area.bottom() + kTickLength + 4 + metrics.height();
    painter.drawText(QRectF(area.left(), titleTop, area.width(), metrics.height()), Qt::AlignCenter,
                     u"Länge/cm"_s);
    painter.drawText(QRectF(4, 2, width() - 8, metrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     frame.kilograms ? u"Gewicht/kg"_s : u"Gewicht/g"_s);
    painter.restore();
}

}  // namespace squamora
