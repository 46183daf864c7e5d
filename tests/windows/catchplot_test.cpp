// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The plot of a catch, rendered into images: the marker and the curves lie
// where the plot's own mapping puts them, the own catches' dots appear for
// the catches given and for no others, a species without a K-factor gets no
// curve, the axes hold what is drawn, the lines stay crisp at twice the
// pixels, and the description says what the plot shows.

#include "catchplot.h"
#include "decimalseparator.h"
#include "numtext.h"
#include "pixellines.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using squamora::CatchPlot;
using squamora::MeasuredCatch;

Q_DECLARE_METATYPE(std::optional<MeasuredCatch>)

namespace {

constexpr double kPike = 0.76;
constexpr double kSalmon = 1.2;

// Catches whose weights lie on W = a × L^b.
std::vector<MeasuredCatch> OnCurve(double a, double b, std::initializer_list<double> lengths) {
    std::vector<MeasuredCatch> catches;
    for (const double length : lengths)
        catches.push_back({length, a * std::pow(length, b)});
    return catches;
}

// Fifteen earlier pike, some lighter and some heavier than the species.
std::vector<MeasuredCatch> EarlierPike() {
    std::vector<MeasuredCatch> pike;
    const double factors[] = {0.92, 1.05, 0.98, 1.08, 0.95, 1.02, 0.9, 1.1,
                              1.0,  0.97, 1.04, 0.93, 1.06, 0.99, 1.01};
    for (int i = 0; i < 15; ++i) {
        const double length = 45 + 3.5 * i;
        pike.push_back({length, factors[i] * kPike * length * length * length / 100});
    }
    return pike;
}

QImage Render(CatchPlot& plot, double pixelRatio = 1) {
    QImage image(plot.size() * pixelRatio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(pixelRatio);
    image.fill(Qt::white);
    plot.render(&image);
    return image;
}

QPoint Pixel(QPointF logical, double pixelRatio = 1) {
    return {static_cast<int>(std::floor(logical.x() * pixelRatio)),
            static_cast<int>(std::floor(logical.y() * pixelRatio))};
}

int Distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Whether a pixel within reach of the point has about the colour: a line
// drawn smoothly covers its pixels only in part.
bool ColourNear(const QImage& image, QPoint centre, QColor colour, int reach = 1) {
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            if (image.rect().contains(at) && Distance(image.pixelColor(at), colour) < 90)
                return true;
        }
    }
    return false;
}

int CountColour(const QImage& image, QColor colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    }
    return count;
}

// Pixels where blue stands out: the species' curve and its band.
int BluishPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            count += colour.blue() > colour.red() + 10;
        }
    }
    return count;
}

// A background of many colours, so that any difference in blending shows.
QImage Patterned(QSize size, double pixelRatio, QImage::Format format) {
    QImage image(size * pixelRatio, format);
    image.setDevicePixelRatio(pixelRatio);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            image.setPixelColor(x, y, QColor(x * 7 % 256, y * 5 % 256, (x + y) * 3 % 256));
    }
    return image;
}

// A grid as the plot draws one: lines across each other, an axis, ticks
// beyond it, lines given from either end, ends on pixels' edges and middles.
std::vector<QLineF> GridLines() {
    std::vector<QLineF> lines;
    for (const double x : {10.5, 23.5, 47.5, 88.5})
        lines.emplace_back(x, 12, x, 80);
    for (const double y : {12.5, 40.5, 79.5})
        lines.emplace_back(10, y, 110, y);
    lines.emplace_back(10.5, 80, 10.5, 84);   // a tick below the axis
    lines.emplace_back(6, 40.5, 10, 40.5);    // one left of it
    lines.emplace_back(60.5, 70, 60.5, 20);   // bottom to top
    lines.emplace_back(100, 30.5, 30, 30.5);  // right to left
    lines.emplace_back(95.5, 20.5, 95.5, 60.5);
    lines.emplace_back(70.5, 50.5, 75, 50.5);
    lines.emplace_back(5.5, 5, 5.5, 6);       // short: no whole pixel in it
    lines.emplace_back(-3.5, 2, -3.5, 30);    // off the image
    lines.emplace_back(112.5, 5, 112.5, 95);  // through the image's edge
    return lines;
}

double ExpectedWeight(double k, double length) {
    return k * length * length * length / 100;
}

}  // namespace

class CatchPlotTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void markerAndCurveLieWhereTheMappingPutsThem_data();
    void markerAndCurveLieWhereTheMappingPutsThem();
    void legendAndNoteKeepOffTheCatches_data();
    void legendAndNoteKeepOffTheCatches();
    void catchMarkerIsNeverCovered_data();
    void catchMarkerIsNeverCovered();
    void dotsWithDetailsTellAndAnnounceTheirCatch();
    void axesHoldWhatIsDrawn();
    void weightInKilogramsOnceTheAxisPassesTenKilograms_data();
    void weightInKilogramsOnceTheAxisPassesTenKilograms();
    void ownDotsForTheGivenCatchesOnly();
    void ownCurveOnlyFromEnoughCatches();
    void unusualOwnCatchIsARingAndNotFitted();
    void massCatchIsOnePointAtItsAverageAndNotFitted();
    void noCurveWithoutKFactor();
    void noSpeciesChosen();
    void crispAtTwiceThePixels();
    void pixelLinesAsThePenDrawsThem_data();
    void pixelLinesAsThePenDrawsThem();
    void descriptionSaysWhatThePlotShows_data();
    void descriptionSaysWhatThePlotShows();
    void valuesBeyondEveryFishStayFinite();
};

void CatchPlotTest::initTestCase() {
    squamora::SetDecimalSeparator(',');
}

void CatchPlotTest::markerAndCurveLieWhereTheMappingPutsThem_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QSize>("size");

    QTest::newRow("pike of 80 cm") << kPike << 80.0 << 3600.0 << QSize(420, 300);
    QTest::newRow("salmon of 50 cm") << kSalmon << 50.0 << 1600.0 << QSize(420, 300);
    QTest::newRow("pike of 120 cm, axis in kg") << kPike << 120.0 << 12000.0 << QSize(420, 300);
    QTest::newRow("smallest plot") << kPike << 80.0 << 3600.0 << QSize(280, 200);
    QTest::newRow("wide plot") << kSalmon << 50.0 << 1600.0 << QSize(900, 400);
}

void CatchPlotTest::markerAndCurveLieWhereTheMappingPutsThem() {
    QFETCH(double, k);
    QFETCH(double, length);
    QFETCH(double, weight);
    QFETCH(QSize, size);

    CatchPlot plot;
    plot.resize(size);
    plot.SetSpecies(k, {});
    plot.SetCatch(MeasuredCatch{length, weight});
    const QImage image = Render(plot);

    // The marker's middle has its colour.
    const QPointF marker = plot.PointAt(length, weight);
    QCOMPARE(image.pixelColor(Pixel(marker)), CatchPlot::kCatchColour);
    // The curve passes through K × L³ / 100 across the area, away from the
    // marker and from under the legend.
    const CatchPlot::Frame frame = plot.CurrentFrame();
    QVERIFY(!frame.legend.isEmpty());
    const double first = frame.lengthTicks.values.front(), last = frame.lengthTicks.values.back();
    int seen = 0;
    for (const double share : {0.1, 0.25, 0.4, 0.55, 0.7, 0.85, 0.95}) {
        const double along = first + share * (last - first);
        const QPointF point = plot.PointAt(along, ExpectedWeight(k, along));
        if (!frame.area.contains(point) || QLineF(point, marker).length() < 12 ||
            frame.legend.adjusted(-2, -2, 2, 2).contains(point))
            continue;
        ++seen;
        QVERIFY2(ColourNear(image, Pixel(point), CatchPlot::kCurveColour),
                 qPrintable(u"curve at %1 cm"_s.arg(along)));
        // Well above and below the curve, outside its band, it is not there.
        for (const double off : {0.75, 1.3}) {
            const QPointF away = plot.PointAt(along, off * ExpectedWeight(k, along));
            if (frame.area.contains(away) && QLineF(away, point).length() > 6)
                QVERIFY2(!ColourNear(image, Pixel(away), CatchPlot::kCurveColour),
                         qPrintable(u"no curve at %1 × the weight of %2 cm"_s.arg(off).arg(along)));
        }
    }
    QVERIFY(seen >= 4);
}

// The legend takes the corner where it hides least: never the catch, and at
// the usual size none of the own catches either; a note keeps off it.
void CatchPlotTest::legendAndNoteKeepOffTheCatches_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<QSize>("size");

    QTest::newRow("pike") << kPike << QSize(420, 300);
    QTest::newRow("pike, smallest plot") << kPike << QSize(280, 200);
    QTest::newRow("no K-factor") << 0.0 << QSize(420, 300);
    QTest::newRow("no K-factor, smallest plot") << 0.0 << QSize(280, 200);
}

void CatchPlotTest::legendAndNoteKeepOffTheCatches() {
    QFETCH(double, k);
    QFETCH(QSize, size);

    CatchPlot plot;
    plot.resize(size);
    const std::vector<MeasuredCatch> own = EarlierPike();
    plot.SetSpecies(k, own);
    plot.SetCatch(MeasuredCatch{80, 3600});
    const CatchPlot::Frame frame = plot.CurrentFrame();
    QVERIFY(frame.area.contains(frame.legend));
    QVERIFY(!frame.legend.adjusted(-6, -6, 6, 6).contains(plot.PointAt(80, 3600)));
    for (const MeasuredCatch& fish : own)
        QVERIFY(size.width() < 420 || !frame.legend.contains(plot.PointAt(fish.length, fish.weight)));
    QCOMPARE(frame.note.isEmpty(), k > 0);
    if (k > 0)
        return;
    QVERIFY(frame.area.contains(frame.note));
    QVERIFY(!frame.note.intersects(frame.legend));
    // The note lies under the dots and the marker: they keep their colours
    // (where the marker itself or the legend does not cover a dot).
    const QImage image = Render(plot);
    const QPointF marker = plot.PointAt(80, 3600);
    QCOMPARE(image.pixelColor(Pixel(marker)), CatchPlot::kCatchColour);
    for (const MeasuredCatch& fish : own) {
        const QPointF dot = plot.PointAt(fish.length, fish.weight);
        if (!frame.legend.contains(dot) && QLineF(dot, marker).length() > 9)
            QCOMPARE(image.pixelColor(Pixel(dot)), CatchPlot::kOwnColour);
    }
}

// The assessed catch is drawn whole wherever it lies: the axes hold it, and
// the legend takes a corner away from it. A zander of 50 cm and 4000 g lay
// under the legend; one of 1 000 t lay off the plot.
void CatchPlotTest::catchMarkerIsNeverCovered_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<bool>("withOwn");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("weight");
    QTest::addColumn<QSize>("size");
    constexpr double kZander = 0.96;
    for (const QSize size : {QSize(420, 300), QSize(280, 200), QSize(600, 260)}) {
        const QByteArray at = u" %1×%2"_s.arg(size.width()).arg(size.height()).toUtf8();
        QTest::newRow("zander 50 cm 4000 g" + at) << kZander << false << 50.0 << 4000.0 << size;
        QTest::newRow("zander 50 cm 4000 g, own pike" + at) << kZander << true << 50.0 << 4000.0 << size;
        QTest::newRow("zander 50 cm 1000 t" + at) << kZander << false << 50.0 << 1E9 << size;
        QTest::newRow("zander 50 cm 1 mg" + at) << kZander << false << 50.0 << 1E-3 << size;
        QTest::newRow("salmon 10 cm 2000 g" + at) << kSalmon << true << 10.0 << 2000.0 << size;
        QTest::newRow("salmon 300 cm 50 g" + at) << kSalmon << true << 300.0 << 50.0 << size;
        QTest::newRow("no K-factor, 1E300 g" + at) << 0.0 << false << 50.0 << 1E300 << size;
    }
}

void CatchPlotTest::catchMarkerIsNeverCovered() {
    QFETCH(double, k);
    QFETCH(bool, withOwn);
    QFETCH(double, length);
    QFETCH(double, weight);
    QFETCH(QSize, size);
    CatchPlot plot;
    plot.resize(size);
    plot.SetSpecies(k, withOwn ? EarlierPike() : std::vector<MeasuredCatch>{});
    plot.SetCatch(MeasuredCatch{length, weight});

    const CatchPlot::Frame frame = plot.CurrentFrame();
    const QPointF marker = plot.PointAt(length, weight);
    QVERIFY2(frame.area.contains(marker), qPrintable(u"marker at %1, %2"_s.arg(marker.x()).arg(marker.y())));
    const QRectF ring(marker - QPointF(8, 8), QSizeF(16, 16));
    QVERIFY(!frame.legend.intersects(ring));
    const QImage image = Render(plot);
    for (const QPointF offset : {QPointF(0, 0), QPointF(-4, 0), QPointF(4, 0), QPointF(0, -4), QPointF(0, 4)})
        QCOMPARE(image.pixelColor(Pixel(marker + offset)), CatchPlot::kCatchColour);
}

// A dot under the pointer shows its catch; a click on it names the catch's
// id; off every dot, nothing. Without details a dot stays mute.
void CatchPlotTest::dotsWithDetailsTellAndAnnounceTheirCatch() {
    CatchPlot plot;
    plot.resize(420, 300);
    const std::vector<MeasuredCatch> own = EarlierPike();
    std::vector<CatchPlot::DotDetail> details;
    for (std::size_t i = 0; i < own.size(); ++i)
        details.push_back({qint64(100 + i), u"Hecht %1"_s.arg(i)});
    plot.SetSpecies(kPike, own, details);
    plot.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plot));
    QSignalSpy clicked(&plot, &CatchPlot::DotClicked);

    const QPoint third = plot.PointAt(own[3].length, own[3].weight).toPoint();
    QCOMPARE(plot.DotAt(third), 3);
    QCOMPARE(plot.DotAt(third + QPoint(30, -60)), -1);
    QHelpEvent hover(QEvent::ToolTip, third, plot.mapToGlobal(third));
    QApplication::sendEvent(&plot, &hover);
    QTRY_COMPARE(QToolTip::text(), u"Hecht 3"_s);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, third);
    QCOMPARE(clicked.size(), 1);
    QCOMPARE(clicked.first().first().value<qint64>(), qint64(103));
    QTest::mouseClick(&plot, Qt::LeftButton, {}, third + QPoint(30, -60));
    QCOMPARE(clicked.size(), 1);

    plot.SetSpecies(kPike, own);
    QTest::mouseClick(&plot, Qt::LeftButton, {}, third);
    QCOMPARE(clicked.size(), 1);

    // The picture as a PNG file, the plot's pixels exactly.
    QTemporaryDir folder;
    QVERIFY(plot.SaveImage(folder.filePath(u"plot.png"_s)));
    const QImage written(folder.filePath(u"plot.png"_s), "PNG");
    QCOMPARE(written.convertToFormat(QImage::Format_RGB32),
             plot.grab().toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(!plot.SaveImage(folder.filePath(u"no such folder/plot.png"_s)));
}

// The mapping runs from the first ticks in the lower left to the last in the
// upper right, and the axes hold the catch and the own catches with room.
void CatchPlotTest::axesHoldWhatIsDrawn() {
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, EarlierPike());
    plot.SetCatch(MeasuredCatch{80, 3600});
    const CatchPlot::Frame frame = plot.CurrentFrame();
    const std::vector<double>& lengths = frame.lengthTicks.values;
    const std::vector<double>& weights = frame.weightTicks.values;
    QCOMPARE(plot.PointAt(lengths.front(), 0), frame.area.bottomLeft());
    const double toGrams = frame.kilograms ? 1000 : 1;
    QCOMPARE(plot.PointAt(lengths.back(), weights.back() * toGrams), frame.area.topRight());
    QCOMPARE(weights.front(), 0.0);
    QVERIFY(lengths.front() < 45);
    QVERIFY(lengths.back() > 45 + 3.5 * 14);
    QVERIFY(weights.back() * toGrams > 1.1 * ExpectedWeight(kPike, 45 + 3.5 * 14));
    QVERIFY(frame.area.width() > 300 && frame.area.height() > 200);
    QVERIFY(QRectF(plot.rect()).contains(frame.area));

    // With nothing to show but the species: 0 to 100 cm.
    plot.SetSpecies(kPike, {});
    plot.SetCatch(std::nullopt);
    QCOMPARE(plot.CurrentFrame().lengthTicks.values.front(), 0.0);
    QCOMPARE(plot.CurrentFrame().lengthTicks.values.back(), 100.0);
}

void CatchPlotTest::weightInKilogramsOnceTheAxisPassesTenKilograms_data() {
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("weight");
    QTest::addColumn<bool>("kilograms");
    QTest::addColumn<double>("top");

    // The band at the longest length shown, a little above, rounded up.
    QTest::newRow("pike of 80 cm") << 80.0 << 3600.0 << false << 8000.0;
    QTest::newRow("pike of 120 cm") << 120.0 << 12000.0 << true << 30.0;
    // The catch, 5 % above, decides: up to 10000 g the axis stays in g.
    QTest::newRow("9000 g at 80 cm") << 80.0 << 9000.0 << false << 10000.0;
    QTest::newRow("9600 g at 80 cm") << 80.0 << 9600.0 << true << 12.0;
    QTest::newRow("14000 g at 80 cm") << 80.0 << 14000.0 << true << 16.0;
}

void CatchPlotTest::weightInKilogramsOnceTheAxisPassesTenKilograms() {
    QFETCH(double, length);
    QFETCH(double, weight);
    QFETCH(bool, kilograms);
    QFETCH(double, top);

    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, {});
    plot.SetCatch(MeasuredCatch{length, weight});
    const CatchPlot::Frame frame = plot.CurrentFrame();
    QCOMPARE(frame.kilograms, kilograms);
    QCOMPARE(frame.weightTicks.values.back(), top);
    // The marker where its grams are, whichever unit the axis counts in.
    QCOMPARE(Render(plot).pixelColor(Pixel(plot.PointAt(length, weight))), CatchPlot::kCatchColour);
}

void CatchPlotTest::ownDotsForTheGivenCatchesOnly() {
    CatchPlot plot;
    plot.resize(420, 300);
    // Four catches: dots without an own curve.
    const std::vector<MeasuredCatch> own = OnCurve(0.0085, 3, {50, 62, 71, 90});
    plot.SetSpecies(kPike, own);
    plot.SetCatch(MeasuredCatch{80, 3600});
    QImage image = Render(plot);
    for (const MeasuredCatch& fish : own)
        QCOMPARE(image.pixelColor(Pixel(plot.PointAt(fish.length, fish.weight))), CatchPlot::kOwnColour);
    QVERIFY(plot.accessibleDescription().endsWith(u"; 4 eigene Fänge."_s));

    // Another species' catches are not handed over: no dot anywhere.
    plot.SetSpecies(kPike, {});
    image = Render(plot);
    QCOMPARE(CountColour(image, CatchPlot::kOwnColour), 0);
    QCOMPARE(image.pixelColor(Pixel(plot.PointAt(80, 3600))), CatchPlot::kCatchColour);
}

// Five catches on a curve 20 % above the species' carry an own curve, drawn
// between the dots; four do not.
void CatchPlotTest::ownCurveOnlyFromEnoughCatches() {
    const double a = 1.2 * kPike / 100, b = 3;
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, OnCurve(a, b, {50, 60, 70, 80, 90}));
    QImage image = Render(plot);
    for (const double between : {55.0, 65.0, 75.0, 85.0})
        QVERIFY2(
            ColourNear(image, Pixel(plot.PointAt(between, a * std::pow(between, b))), CatchPlot::kOwnColour),
            qPrintable(u"own curve at %1 cm"_s.arg(between)));
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 5 eigene Fänge mit eigener Kurve."_s);

    plot.SetSpecies(kPike, OnCurve(a, b, {50, 60, 70, 80}));
    image = Render(plot);
    for (const double between : {55.0, 65.0, 75.0})
        QVERIFY(!ColourNear(image, Pixel(plot.PointAt(between, a * std::pow(between, b))),
                            CatchPlot::kOwnColour));
}

// A catch twice as heavy as the species would have it: a ring, and the
// four others are too few for a curve.
void CatchPlotTest::unusualOwnCatchIsARingAndNotFitted() {
    std::vector<MeasuredCatch> own = OnCurve(kPike / 100, 3, {50, 60, 80, 90});
    own.push_back({70, 2.5 * ExpectedWeight(kPike, 70)});
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, own);
    const QImage image = Render(plot);
    const QPoint ring = Pixel(plot.PointAt(70, own.back().weight));
    QVERIFY(image.pixelColor(ring) != CatchPlot::kOwnColour);
    QVERIFY(ColourNear(image, ring, CatchPlot::kOwnColour, 3));
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 5 eigene Fänge."_s);
}

// Four pike and a mass catch of twelve roach-sized ones on the same curve:
// the mass catch is a square at its average with its tip, and four single
// fish stay too few for an own curve.
void CatchPlotTest::massCatchIsOnePointAtItsAverageAndNotFitted() {
    const double a = 1.2 * kPike / 100, b = 3;
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, OnCurve(a, b, {50, 60, 70, 80}), {}, {{90, 12 * a * std::pow(90, b), 12}});
    const QImage image = Render(plot);
    const QPointF average = plot.PointAt(90, a * std::pow(90, b));
    QCOMPARE(image.pixelColor(Pixel(average)), CatchPlot::kOwnColour);
    for (const double between : {55.0, 65.0, 75.0, 85.0})
        QVERIFY(!ColourNear(image, Pixel(plot.PointAt(between, a * std::pow(between, b))),
                            CatchPlot::kOwnColour));
    QCOMPARE(plot.accessibleDescription(), u"Die Kurve der Art; 4 eigene Fänge."_s);
    QCOMPARE(plot.TipAt(average + QPointF(1, 1)), u"12 × 6648 g (zusammen 79781,76 g)"_s);
    QCOMPARE(plot.TipAt(plot.PointAt(50, a * std::pow(50, b))), QString());

    plot.SetSpecies(kPike, {}, {}, {{20, 540, 12}});
    QCOMPARE(plot.TipAt(plot.PointAt(20, 45)), u"12 × 45 g (zusammen 540 g)"_s);
}

void CatchPlotTest::noCurveWithoutKFactor() {
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, OnCurve(0.0085, 3, {50, 60, 70, 80, 90}));
    plot.SetCatch(MeasuredCatch{80, 3600});
    QVERIFY(BluishPixels(Render(plot)) > 1000);

    const std::vector<MeasuredCatch> own = OnCurve(0.0085, 3, {50, 62, 71});
    plot.SetSpecies(0, own);
    const QImage image = Render(plot);
    QCOMPARE(BluishPixels(image), 0);
    // Marker and dots are still drawn.
    QCOMPARE(image.pixelColor(Pixel(plot.PointAt(80, 3600))), CatchPlot::kCatchColour);
    for (const MeasuredCatch& fish : own)
        QCOMPARE(image.pixelColor(Pixel(plot.PointAt(fish.length, fish.weight))), CatchPlot::kOwnColour);
    QCOMPARE(plot.accessibleDescription(),
             u"Der Fang ohne Kurve, da für diese Art kein K-Faktor hinterlegt ist; 3 eigene Fänge."_s);
    // A negative factor is none either.
    plot.SetSpecies(-kPike, own);
    QCOMPARE(BluishPixels(Render(plot)), 0);
}

void CatchPlotTest::noSpeciesChosen() {
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, EarlierPike());
    plot.SetCatch(MeasuredCatch{80, 3600});
    plot.ShowNoSpecies();
    const QImage image = Render(plot);
    QCOMPARE(BluishPixels(image), 0);
    QCOMPARE(CountColour(image, CatchPlot::kOwnColour), 0);
    QCOMPARE(CountColour(image, CatchPlot::kCatchColour), 0);
    QCOMPARE(plot.accessibleDescription(), u"Keine Art gewählt."_s);
    // A fresh plot has chosen none either.
    QCOMPARE(CatchPlot().accessibleDescription(), u"Keine Art gewählt."_s);
}

// At a pixel ratio of 2 the marker lies at twice its logical place, and an
// axis is a line of two whole device pixels with no blurred edge.
void CatchPlotTest::crispAtTwiceThePixels() {
    CatchPlot plot;
    plot.resize(420, 300);
    plot.SetSpecies(kPike, EarlierPike());
    plot.SetCatch(MeasuredCatch{80, 3600});
    const QImage image = Render(plot, 2);
    QCOMPARE(image.size(), QSize(840, 600));
    QCOMPARE(image.pixelColor(Pixel(plot.PointAt(80, 3600), 2)), CatchPlot::kCatchColour);

    const CatchPlot::Frame frame = plot.CurrentFrame();
    const std::vector<double>& ticks = frame.lengthTicks.values;
    // Between the first two length ticks, where neither tick nor grid line runs.
    const int x = Pixel(plot.PointAt((ticks[0] + ticks[1]) / 2, 0), 2).x();
    const int bottom = static_cast<int>(2 * frame.area.bottom());
    const QColor axis = image.pixelColor(x, bottom - 1);
    QCOMPARE(image.pixelColor(x, bottom - 2), axis);
    QVERIFY(image.pixelColor(x, bottom - 3) != axis);
    QCOMPARE(image.pixelColor(x, bottom - 3), plot.palette().color(QPalette::Base));
    QVERIFY(image.pixelColor(x, bottom) != axis);
    QCOMPARE(image.pixelColor(x, bottom), image.pixelColor(x, bottom + 1));
    // The same for the weight axis, between its first two ticks.
    const double toGrams = frame.kilograms ? 1000 : 1;
    const std::vector<double>& weights = frame.weightTicks.values;
    const int y = Pixel(plot.PointAt(ticks[0], (weights[0] + weights[1]) / 2 * toGrams), 2).y();
    const int left = static_cast<int>(2 * frame.area.left());
    QCOMPARE(image.pixelColor(left, y), axis);
    QCOMPARE(image.pixelColor(left + 1, y), axis);
    QCOMPARE(image.pixelColor(left + 2, y), plot.palette().color(QPalette::Base));
    QVERIFY(image.pixelColor(left - 1, y) != axis);
}

void CatchPlotTest::pixelLinesAsThePenDrawsThem_data() {
    QTest::addColumn<double>("pixelRatio");
    QTest::addColumn<int>("format");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QPointF>("shift");  // the painter's own translation
    QTest::addColumn<bool>("clipped");
    QTest::addColumn<QLineF>("extra");   // a line beside the grid, or none
    QTest::addColumn<bool>("recorded");  // painted into a picture first, then that onto the image
    const int window = QImage::Format_RGB32;
    const int image = QImage::Format_ARGB32_Premultiplied;
    const QColor grid(0xe6, 0xe6, 0xe6);
    const QColor pale(0x34, 0x65, 0xa4, 0x60);
    const QPointF none;
    const QLineF alone;
    QTest::newRow("window") << 1.0 << window << grid << none << false << alone << false;
    QTest::newRow("image") << 1.0 << image << grid << none << false << alone << false;
    QTest::newRow("twice the pixels") << 2.0 << window << grid << none << false << alone << false;
    QTest::newRow("three times") << 3.0 << image << grid << none << false << alone << false;
    QTest::newRow("one and a half times") << 1.5 << window << grid << none << false << alone << false;
    QTest::newRow("translucent") << 1.0 << window << pale << none << false << alone << false;
    QTest::newRow("moved by whole pixels")
        << 1.0 << window << grid << QPointF(3, -2) << false << alone << false;
    QTest::newRow("moved by half a pixel")
        << 1.0 << window << grid << QPointF(0.5, 0) << false << alone << false;
    QTest::newRow("clipped") << 1.0 << window << grid << none << true << alone << false;
    QTest::newRow("clipped, twice") << 2.0 << image << grid << none << true << alone << false;
    QTest::newRow("off the pixels' middle")
        << 1.0 << window << grid << none << false << QLineF(30.25, 10, 30.25, 70) << false;
    QTest::newRow("ends inside pixels")
        << 1.0 << window << grid << none << false << QLineF(40.5, 10.3, 40.5, 70.8) << false;
    QTest::newRow("slanted") << 1.0 << window << grid << none << false << QLineF(20, 20, 90, 70) << false;
    QTest::newRow("recorded") << 1.0 << window << grid << none << false << alone << true;
    QTest::newRow("a point") << 1.0 << window << grid << none << false << QLineF(50.5, 60.5, 50.5, 60.5)
                             << false;
}

// Each line filled pixel by pixel (or, where its pixels are not whole, drawn
// by the pen) leaves every pixel as the antialiased pen leaves it, over a
// background of many colours and over each other, in every order.
void CatchPlotTest::pixelLinesAsThePenDrawsThem() {
    QFETCH(double, pixelRatio);
    QFETCH(int, format);
    QFETCH(QColor, colour);
    QFETCH(QPointF, shift);
    QFETCH(bool, clipped);
    QFETCH(QLineF, extra);
    QFETCH(bool, recorded);
    std::vector<QLineF> lines = GridLines();
    if (extra != QLineF())
        lines.push_back(extra);
    const auto draw = [&](bool filled) {
        QImage image = Patterned(QSize(120, 100), pixelRatio, static_cast<QImage::Format>(format));
        QPicture picture;
        QPainter painter;
        if (recorded)
            painter.begin(&picture);
        else
            painter.begin(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(shift);
        if (clipped)
            painter.setClipRect(QRectF(20.5, 15, 60, 50.25));
        painter.setPen(QPen(colour, 1));
        for (const QLineF& line : lines) {
            if (filled)
                squamora::DrawPixelLine(painter, line.p1(), line.p2());
            else
                painter.drawLine(line);
        }
        painter.end();
        if (recorded) {
            QPainter onto(&image);
            onto.drawPicture(0, 0, picture);
        }
        return image;
    };
    const QImage filled = draw(true);
    const QImage drawn = draw(false);
    QCOMPARE(filled.size(), drawn.size());
    QVERIFY(filled != Patterned(QSize(120, 100), pixelRatio, static_cast<QImage::Format>(format)));
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            if (filled.pixel(x, y) != drawn.pixel(x, y))
                QFAIL(qPrintable(u"pixel %1, %2: %3 instead of %4"_s.arg(x)
                                     .arg(y)
                                     .arg(filled.pixel(x, y), 8, 16)
                                     .arg(drawn.pixel(x, y), 8, 16)));
        }
    }
}

void CatchPlotTest::descriptionSaysWhatThePlotShows_data() {
    QTest::addColumn<double>("k");
    QTest::addColumn<std::optional<MeasuredCatch>>("measured");
    QTest::addColumn<int>("ownCatches");
    QTest::addColumn<QString>("description");

    using Catch = std::optional<MeasuredCatch>;
    QTest::newRow("lighter pike")
        << kPike << Catch({80, 3600}) << 15
        << u"Der Fang liegt 7 % unter der Kurve der Art; 15 eigene Fänge mit eigener Kurve."_s;
    QTest::newRow("heavier salmon") << kSalmon << Catch({50, 1600}) << 0
                                    << u"Der Fang liegt 7 % über der Kurve der Art; keine eigenen Fänge."_s;
    QTest::newRow("salmon as expected")
        << kSalmon << Catch({50, 1500}) << 1 << u"Der Fang liegt auf der Kurve der Art; 1 eigener Fang."_s;
    QTest::newRow("salmon of 1 cm and 1 g")
        << kSalmon << Catch({1, 1}) << 0
        << u"Der Fang liegt ungewöhnlich weit abseits der Kurve der Art; keine eigenen Fänge."_s;
    QTest::newRow("no catch") << kPike << Catch() << 4 << u"Die Kurve der Art; 4 eigene Fänge."_s;
    QTest::newRow("no K-factor, no catch")
        << 0.0 << Catch() << 2
        << u"Keine Kurve, da für diese Art kein K-Faktor hinterlegt ist; 2 eigene Fänge."_s;
}

void CatchPlotTest::descriptionSaysWhatThePlotShows() {
    QFETCH(double, k);
    QFETCH(std::optional<MeasuredCatch>, measured);
    QFETCH(int, ownCatches);
    QFETCH(QString, description);

    std::vector<MeasuredCatch> own = EarlierPike();
    own.resize(ownCatches);
    CatchPlot plot;
    plot.SetSpecies(k, own);
    plot.SetCatch(measured);
    QCOMPARE(plot.accessibleDescription(), description);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&plot);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Description), description);
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());
}

// Lengths and weights that no fish has, as a user may still type them: the
// ticks stay finite numbers and the description names no special value.
void CatchPlotTest::valuesBeyondEveryFishStayFinite() {
    const MeasuredCatch absurd[] = {{1E300, 1E-300}, {4.9E-324, 1.7E308}, {1.7E308, 1.7E308}, {1E-5, 1E9}};
    CatchPlot plot;
    plot.resize(420, 300);
    for (const MeasuredCatch& measured : absurd) {
        plot.SetSpecies(kSalmon, {measured, measured, {1, 1}, {2, 2}, {3, 3}});
        plot.SetCatch(measured);
        Render(plot);
        const CatchPlot::Frame frame = plot.CurrentFrame();
        for (const std::vector<double>* values : {&frame.lengthTicks.values, &frame.weightTicks.values}) {
            for (const double value : *values)
                QVERIFY(std::isfinite(value));
        }
        QVERIFY(frame.lengthTicks.values.front() < frame.lengthTicks.values.back());
        const QString description = plot.accessibleDescription().toLower();
        QVERIFY(!description.contains(u"inf"_s) && !description.contains(u"nan"_s));
    }
    QCOMPARE(plot.minimumSizeHint(), QSize(280, 200));
    QCOMPARE(plot.minimumSize(), QSize(280, 200));
}

QTEST_MAIN(CatchPlotTest)
#include "catchplot_test.moc"
