// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The picture of a catch: weight over length, with the species' expected
// weight K × L³ / 100 as a curve in a light band of what the verdict calls
// normal, the assessed catch as a marker, the angler's earlier catches of
// the species as dots and, where they carry one, his own curve through
// them. The window hands over plain numbers and the plot draws them in the
// size it is given, at any pixel ratio, with round axis steps and tick
// labels in the program's number form; its legend and notes go where they
// cover least, and nothing ever covers the assessed catch, which the axes
// always hold. Its accessible description says in one sentence what it
// shows. A dot given with its details shows them as its tooltip and
// announces a click on it; the context menu saves the picture as a PNG.

#include "axis_ticks.h"
#include "condition.h"
#include "own_curve.h"
#include "plotlabels.h"

#include <QColor>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace squamora {

// Several fish caught together: their average length and total weight.
struct MassCatch {
    double length = 0;  // cm, the average
    double weight = 0;  // g, of all of them
    int count = 1;

    MeasuredCatch Average() const { return {length, weight / count}; }
};

class CatchPlot : public QWidget {
    Q_OBJECT
public:
    // The colours of what the plot draws; the band is the curve's colour,
    // mostly transparent.
    static const QColor kCurveColour;
    static const QColor kOwnColour;
    static const QColor kCatchColour;

    // What a dot stands for: the catch's id in the log and its tooltip;
    // without a text, the describer gives it when the tip is asked for.
    struct DotDetail {
        qint64 id = 0;
        QString text;
    };
    using Describer = std::function<QString(qint64 id)>;

    explicit CatchPlot(QWidget* parent = nullptr);

    // The species with its K-factor (one not above zero: no curve, no band
    // and a note saying so) and the angler's earlier catches of it; of these,
    // the ones that are unusual against the species are drawn as rings and
    // left out of the own curve. details: none, or one for each own catch.
    // Mass catches are drawn as squares at their average, with a tip
    // "12 × 45 g (zusammen 540 g)", and never fitted.
    void SetSpecies(double kFactor, std::vector<MeasuredCatch> ownCatches,
                    std::vector<DotDetail> details = {}, std::vector<MassCatch> masses = {});
    // The tooltip of a dot given with its id alone, made only when shown:
    // thousands of dots, of which the user points at a few.
    void SetDescriber(Describer describe) { FDescribe = std::move(describe); }
    // The assessed catch as the marker, or none.
    void SetCatch(std::optional<MeasuredCatch> measured);
    // No species chosen: empty axes and "Art wählen". SetSpecies ends it.
    void ShowNoSpecies();

    // Where everything lies for the current data and size: the plot area
    // inside the axes (whole logical pixels), what the axes run over (the
    // weight ticks count in g, or in kg once the axis passes 10 kg), and the
    // boxes of the legend and of the note (empty when there is none).
    struct Frame {
        QRectF area;
        AxisTicks lengthTicks;
        AxisTicks weightTicks;
        bool kilograms = false;
        QRectF legend;
        QRectF note;

        // Where a length in cm and a weight in g lie, in logical pixels.
        QPointF Map(double length, double weight) const;
    };
    Frame CurrentFrame() const;
    QPointF PointAt(double length, double weight) const { return CurrentFrame().Map(length, weight); }

    // The own catch whose dot lies under the point, the nearest of several;
    // -1 for none.
    int DotAt(QPointF point) const;

    // Writes the plot as it shows now into a PNG file, complete or not at
    // all; false when it cannot be written.
    bool SaveImage(const QString& fileName);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // The tip of the mass catch drawn at the point, empty where none is.
    QString TipAt(QPointF point) const;
    QString DotTip(const DotDetail& detail) const;

signals:
    // A click on the dot of a catch given with its details.
    void DotClicked(qint64 id);

protected:
    bool event(QEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    struct Ranges {
        double shortest;
        double longest;
        double heaviest;  // in g
    };

    bool HasCurve() const { return FSpeciesChosen && FK > 0; }
    void AskAndSaveImage();
    bool IsUnusual(const MeasuredCatch& fish) const;
    void Changed();
    QString Description() const;
    QString CatchPhrase() const;
    QString OwnCatchesPhrase() const;

    Ranges DataRanges() const;
    void PlaceAxes(Frame& frame) const;
    void PlaceLabels(Frame& frame) const;
    std::vector<QPointF> DrawnPoints(const Frame& frame) const;
    std::vector<LegendEntry> LegendEntries() const;
    QString NoteText() const;

    void DrawGrid(QPainter& painter, const Frame& frame) const;
    void DrawSpeciesCurve(QPainter& painter, const Frame& frame) const;
    void DrawOwnCurve(QPainter& painter, const Frame& frame) const;
    void DrawOwnCatches(QPainter& painter, const Frame& frame) const;
    void DrawCatch(QPainter& painter, const Frame& frame) const;
    void DrawAxes(QPainter& painter, const Frame& frame) const;

    bool FSpeciesChosen = false;
    double FK = 0;
    std::vector<MeasuredCatch> FOwn;
    std::vector<DotDetail> FDetails;  // empty, or one for each of FOwn
    Describer FDescribe;
    std::vector<MassCatch> FMasses;
    std::optional<PowerCurve> FOwnCurve;
    std::optional<MeasuredCatch> FCatch;
};

}  // namespace squamora
