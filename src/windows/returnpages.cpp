// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "returnpages.h"

#include "catch.h"
#include "numtext.h"
#include "replacement_file.h"

#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cerrno>
#include <string_view>
#include <vector>

namespace squamora {

namespace {

// A table's column: its share of the page's width and how its cells align.
struct Column {
    // A fraction of the line's width: at 600 pixels, 0.30 makes a column of 180. The shares of a
    // table must add up to 1 for it to fill the width exactly.
    double share;
    Qt::Alignment alignment;
};
using Table = std::vector<Column>;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;

// Six columns in the order of the cells from AddSumHead, AddTotal and the species rows. The shares
// add up to 1.00, so widening one column means narrowing another. Lines point to this table, which
// must outlive them.
const Table kSumTable = {{0.30, kLeft},  {0.12, kRight}, {0.14, kRight},
                         {0.14, kRight}, {0.16, kRight}, {0.14, kRight}};
// Seven columns in the order of the cells in AddCatches; these shares add up to 1.00 as well.
const Table kCatchTable = {{0.13, kLeft},  {0.22, kLeft},  {0.19, kLeft}, {0.10, kRight},
                           {0.12, kRight}, {0.09, kRight}, {0.15, kLeft}};

// One line of the return, as laid out from top to bottom.
struct Line {
    // The kind decides the font, the height, whether a line may be parted from the next one, and
    // whether a rule is drawn.
    enum class Kind { Title, Text, Heading, TableHead, Row, Total, Note, Gap } kind;
    QStringList cells;
    // Null for plain text, which is drawn across the full width from the first cell alone.
    const Table* table = nullptr;
    // An index into the same list of lines, so lines must not be inserted or removed once they are
    // collected.
    int head = -1;  // of a row: the line of its table's column titles
};

QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

QString WaterName(const std::string& water) {
    return Q(water.empty() ? kWithoutWater : water);
}

QString Days(int days) {
    return days == 1 ? QStringLiteral("1 Angeltag") : QStringLiteral("%1 Angeltage").arg(days);
}

// Anzahl and weight of a sum, a dash where there is no fish.
QStringList SumCells(const FishSum& sum, char separator) {
    // Both cells are filled even without fish, so that the cells after them stay in their columns.
    if (sum.fish == 0)
        return {QStringLiteral("–"), QStringLiteral("–")};
    return {QString::number(sum.fish),
            (sum.estimated ? QStringLiteral("≈ ") : QString()) + Q(KilogramText(sum.weight, separator))};
}

// Collects the lines in order and notes for each table row which head it belongs to, so that
// pagination can repeat that head.
class Lines {
public:
    void Add(Line::Kind kind, QStringList cells, const Table* table = nullptr) {
        Line line{kind, std::move(cells), table, -1};
        if (kind == Line::Kind::TableHead)
            FHead = static_cast<int>(FLines.size());
        if (kind == Line::Kind::Row || kind == Line::Kind::Total)
            line.head = FHead;
        FLines.push_back(std::move(line));
    }
    // Moves the list out, so it is called once, at the end.
    std::vector<Line> Take() { return std::move(FLines); }

private:
    std::vector<Line> FLines;
    int FHead = -1;
};

// The line breaks in the titles make this head two lines high, which Metrics::Height allows for.
void AddSumHead(Lines& lines) {
    lines.Add(Line::Kind::TableHead,
              {QStringLiteral("Art"), QStringLiteral("Anzahl\nentnommen"),
               QStringLiteral("Gewicht/kg\nentnommen"), QStringLiteral("Anzahl\nzurückgesetzt"),
               QStringLiteral("Gewicht/kg\nzurückgesetzt"), QStringLiteral("Längster/cm")},
              &kSumTable);
}

// The last cell stays blank, as a sum has no longest fish.
void AddTotal(Lines& lines, const QString& label, const FishSum& kept, const FishSum& released,
              char separator) {
    lines.Add(Line::Kind::Total,
              QStringList{label} + SumCells(kept, separator) + SumCells(released, separator) +
                  QStringList{QString()},
              &kSumTable);
}

void AddWater(Lines& lines, const WaterSum& water, char separator) {
    lines.Add(Line::Kind::Heading, {WaterName(water.water) + QStringLiteral(": ") + Days(water.fishingDays)});
    // A water that was fished without a catch keeps its heading with the days, but gets neither
    // table nor total.
    if (water.species.empty()) {
        lines.Add(Line::Kind::Text, {QStringLiteral("Keine Fänge.")});
        return;
    }
    AddSumHead(lines);
    for (const SpeciesSum& species : water.species)
        lines.Add(Line::Kind::Row,
                  QStringList{Q(species.species)} + SumCells(species.kept, separator) +
                      SumCells(species.released, separator) +
                      QStringList{species.longest > 0 ? Q(FloatToStr(species.longest, separator))
                                                      : QStringLiteral("–")},
                  &kSumTable);
    AddTotal(lines, QStringLiteral("Summe ") + WaterName(water.water), water.kept, water.released, separator);
}

void AddCatches(Lines& lines, const CatchReturn& sums, char separator) {
    lines.Add(Line::Kind::Heading, {QStringLiteral("Alle Fänge %1 einzeln").arg(sums.year)});
    lines.Add(Line::Kind::TableHead,
              {QStringLiteral("Datum"), QStringLiteral("Gewässer"), QStringLiteral("Art"),
               QStringLiteral("Länge/cm"), QStringLiteral("Gewicht/g"), QStringLiteral("Anzahl"),
               QStringLiteral("Verbleib")},
              &kCatchTable);
    // One row for each logged entry; an entry of several fish stays one row and shows their number
    // in its own column.
    for (const Catch& logged : sums.catches)
        lines.Add(
            Line::Kind::Row,
            {Q(ShownDate(logged.date)), WaterName(logged.water), Q(logged.species),
             Q(ShownLength(logged, separator)),
             (logged.weightEstimated ? QStringLiteral("≈ ") : QString()) + Q(ShownWeight(logged, separator)),
             QString::number(logged.count),
             logged.released ? QStringLiteral("zurückgesetzt") : QStringLiteral("entnommen")},
            &kCatchTable);
}

// Lays out the whole return as a flat list that knows nothing of pages or devices. PageCount and
// Paint both start from it, so they count and paint the same lines.
std::vector<Line> LinesOf(const CatchReturn& sums, const AnglerDetails& angler, char separator) {
    Lines lines;
    lines.Add(Line::Kind::Title, {QStringLiteral("Fangmeldung %1").arg(sums.year)});
    lines.Add(Line::Kind::Text, {QStringLiteral("Name: ") + Q(angler.name)});
    lines.Add(Line::Kind::Text, {QStringLiteral("Verein: ") + Q(angler.club)});
    lines.Add(Line::Kind::Text, {QStringLiteral("Mitglieds-/Erlaubnisscheinnummer: ") + Q(angler.number)});
    // No water set means that the return covers all of them.
    lines.Add(Line::Kind::Text, {QStringLiteral("Gewässer: ") +
                                 (sums.water ? WaterName(*sums.water) : QStringLiteral("Alle Gewässer"))});
    lines.Add(Line::Kind::Gap, {});
    // The waters still follow below, so that days fished without a catch appear in such a return
    // too.
    if (sums.IsNullReturn()) {
        lines.Add(Line::Kind::Heading, {QStringLiteral("Im Jahr %1 keine Fänge.").arg(sums.year)});
        lines.Add(Line::Kind::Gap, {});
    }
    for (const WaterSum& water : sums.waters) {
        AddWater(lines, water, separator);
        lines.Add(Line::Kind::Gap, {});
    }
    lines.Add(Line::Kind::Heading, {QStringLiteral("Jahr %1: ").arg(sums.year) + Days(sums.fishingDays)});
    // Without catches the year's heading stands alone, with its fishing days but no table of sums.
    if (!sums.IsNullReturn()) {
        AddSumHead(lines);
        AddTotal(lines, QStringLiteral("Summe %1").arg(sums.year), sums.kept, sums.released, separator);
    }
    if (sums.SomeEstimated())
        lines.Add(Line::Kind::Note, {Q(kEstimatedNote)});
    if (sums.SomeDayAtTwoWaters())
        lines.Add(Line::Kind::Note, {Q(kDayAtTwoWatersNote)});
    if (!sums.IsNullReturn()) {
        lines.Add(Line::Kind::Gap, {});
        AddCatches(lines, sums, separator);
    }
    return lines.Take();
}

// The resolution at which the lines' heights are measured, for every
// device alike: measured on each device itself, the rounding of its font
// metrics would move a page break by a line between the PDF and a printer.
constexpr int kLayoutDpi = 1200;
constexpr double kPointsPerInch = 72;

// The image is never drawn on. It only carries the resolution for the font metrics, and is made
// once, at the first use.
const QImage& LayoutReference() {
    static const QImage reference = [] {
        QImage image(1, 1, QImage::Format_Mono);
        // Qt takes dots per metre: 1200 / 0.0254 is rounded to 47244.
        const int dotsPerMeter = qRound(kLayoutDpi / 0.0254);
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    }();
    return reference;
}

// The fonts of the lines on one device, and their heights in points, the
// same on every device.
class Metrics {
public:
    // Keeps only a reference, so the device must outlive this object.
    explicit Metrics(QPaintDevice& device) : FDevice(device) {}

    QFont Font(Line::Kind kind) const {
        QFont font(QStringLiteral("Liberation Sans"));
        // Sizes are in points, so the text has the same size on paper whatever the device's
        // resolution.
        font.setPointSizeF(kind == Line::Kind::Title     ? 16
                           : kind == Line::Kind::Heading ? 11
                           : kind == Line::Kind::Note    ? 8
                                                         : 9.5);
        font.setBold(kind == Line::Kind::Title || kind == Line::Kind::Heading ||
                     kind == Line::Kind::TableHead || kind == Line::Kind::Total);
        font.setItalic(kind == Line::Kind::Note);
        return font;
    }
    QFont PageFont() const {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(8);
        return font;
    }
    double LineHeight(const QFont& font) const {
        // The spacing comes in dots of the reference image: 200 dots are 200 * 72 / 1200 = 12
        // points.
        return QFontMetricsF(font, &LayoutReference()).lineSpacing() * kPointsPerInch / kLayoutDpi;
    }
    // Each kind gets a multiple of its font's line spacing, the surplus being the space around the
    // text. With a spacing of 11 points, a table row is 14.3 points high.
    double Height(const Line& line) const {
        const double one = LineHeight(Font(line.kind));
        switch (line.kind) {
            case Line::Kind::Title:
            case Line::Kind::Heading:
                return one * 1.5;
            case Line::Kind::TableHead:
                // Room for column titles of two lines; a title of one line gets the same height.
                return one * 2.3;
            case Line::Kind::Row:
            case Line::Kind::Total:
                return one * 1.3;
            case Line::Kind::Gap:
                return one * 0.8;
            default:
                return one * 1.2;
        }
    }
    QPaintDevice& Device() const { return FDevice; }

private:
    QPaintDevice& FDevice;
};

// A table's head is never left at a page's foot with fewer of its rows than these.
constexpr int kRowsKeptWithHead = 3;

// The height of the line and of those that must stay on its page with it:
// a heading keeps the line after it, a table's head its first rows (the
// heading over a table both).
double KeptHeight(const std::vector<Line>& lines, int i, const Metrics& metrics) {
    const int count = static_cast<int>(lines.size());
    double height = metrics.Height(lines[i]);
    // Stepping i on to the next line lets the check below see a table head there. A heading over a
    // table thus keeps the head and its first rows as well; a heading that is the last line keeps
    // nothing more.
    if (lines[i].kind == Line::Kind::Heading && i + 1 < count) {
        ++i;
        height += metrics.Height(lines[i]);
    }
    if (lines[i].kind != Line::Kind::TableHead)
        return height;
    for (int row = i + 1; row < count && row <= i + kRowsKeptWithHead && lines[row].head == i; ++row)
        height += metrics.Height(lines[row]);
    return height;
}

// The lines of each page: a table broken by a page starts again with its head.
std::vector<std::vector<int>> Paginate(const std::vector<Line>& lines, const Metrics& metrics,
                                       double height) {
    // Starts with one empty page, so that there is always a last page to add to.
    std::vector<std::vector<int>> pages(1);
    double y = 0;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const Line& line = lines[i];
        // Used only to decide on a break; y grows by the line's own height, as the lines kept with
        // it are added in their own turn.
        const double needed = KeptHeight(lines, i, metrics);
        // On a page of 700 points filled to 650, a row of 14 still fits, while a heading that
        // needs 90 with its table goes to the next page. A block taller than a page is placed on
        // an empty one anyway, as breaking again would only leave a blank page.
        if (y + needed > height && !pages.back().empty()) {
            pages.emplace_back();
            y = 0;
            // A gap separates lines on one page; at the top of a new page it is dropped.
            if (line.kind == Line::Kind::Gap)
                continue;
            // The same head index can therefore appear on several pages. This holds for a total as
            // well, which would otherwise stand there without column titles.
            if (line.head >= 0) {
                pages.back().push_back(line.head);
                y += metrics.Height(lines[line.head]);
            }
        }
        pages.back().push_back(i);
        y += metrics.Height(line);
    }
    return pages;
}

// The height that the device paints on, in points.
double PaintedPoints(const QPagedPaintDevice& device) {
    // The paint rectangle leaves out the margins: A4 upright with 15 mm above and below gives 267
    // mm, about 757 points.
    return device.pageLayout().paintRect(QPageLayout::Point).height();
}

// Draws one line into its box, which is in the device's pixels. Plain text takes the whole box, a
// table line is split into cells.
void PaintLine(QPainter& painter, const Line& line, const Metrics& metrics, const QRectF& box) {
    const QFont font = metrics.Font(line.kind);
    painter.setFont(font);
    if (line.table == nullptr) {
        // A gap has no cells; value(0) then gives an empty text instead of failing.
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, line.cells.value(0));
        return;
    }
    // Measured on the real device, unlike the heights: here it matters whether a text fits the
    // width it will be drawn in.
    const QFontMetricsF fm(font, &metrics.Device());
    const double gap = fm.averageCharWidth();
    double x = box.left();
    for (std::size_t c = 0; c < line.table->size(); ++c) {
        const Column& column = (*line.table)[c];
        const QRectF cell(x, box.top(), box.width() * column.share, box.height());
        // Neighbouring cells each give up half the gap, while the outer edges stay flush with the
        // text above and below the table.
        const QRectF inner =
            cell.adjusted(c == 0 ? 0 : gap / 2, 0, c + 1 == line.table->size() ? 0 : -gap / 2, 0);
        const QString text = line.cells.value(static_cast<int>(c));
        // Titles are set at the bottom, so that those of one line and of two stand on the rule
        // together. They are drawn in full, whereas a long name in a row is cut with an ellipsis
        // to stay out of the next column.
        if (line.kind == Line::Kind::TableHead)
            painter.drawText(inner, (column.alignment & Qt::AlignHorizontal_Mask) | Qt::AlignBottom, text);
        else
            painter.drawText(inner, column.alignment, fm.elidedText(text, Qt::ElideRight, inner.width()));
        // Moves on by the full cell, not by the inner one, so the gaps do not shift the columns.
        x += cell.width();
    }
    if (line.kind == Line::Kind::TableHead || line.kind == Line::Kind::Total) {
        // The rule lies under a head and over a total.
        const double y = line.kind == Line::Kind::TableHead ? box.bottom() : box.top();
        painter.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    }
}

}  // namespace

ReturnPages::ReturnPages(CatchReturn sums, AnglerDetails angler, QDate created, char separator)
    : FSums(std::move(sums)), FAngler(std::move(angler)), FCreated(created), FSeparator(separator) {}

// Serves as the running head of each page and as the document's title; without a name only the
// year is given.
QString ReturnPages::Title() const {
    QString title = QStringLiteral("Fangmeldung %1").arg(FSums.year);
    if (!FAngler.name.empty())
        title += QStringLiteral(" – ") + Q(FAngler.name);
    return title;
}

// Goes through the same steps as Paint without drawing. The band and the height given to Paginate
// must stay the same in both, or the count would no longer match the pages painted.
int ReturnPages::PageCount(QPagedPaintDevice& device) const {
    const Metrics metrics(device);
    const double band = metrics.LineHeight(metrics.PageFont()) * 2;
    return static_cast<int>(
        Paginate(LinesOf(FSums, FAngler, FSeparator), metrics, PaintedPoints(device) - 2 * band).size());
}

bool ReturnPages::Paint(QPagedPaintDevice& device) const {
    const Metrics metrics(device);
    const std::vector<Line> lines = LinesOf(FSums, FAngler, FSeparator);
    // The origin is the corner of the printable area, since width() and height() leave out the
    // margins.
    const QRectF area(0, 0, device.width(), device.height());
    // Heights in points, as the lines are measured, to the device's pixels.
    const double pixels = area.height() / PaintedPoints(device);
    // The running head and foot each take two lines of their small font.
    const double band = metrics.LineHeight(metrics.PageFont()) * 2;
    // All pages are laid out before the first is painted, because each foot names the total.
    const std::vector<std::vector<int>> pages = Paginate(lines, metrics, PaintedPoints(device) - 2 * band);
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const QString created = QStringLiteral("Erstellt am ") + FCreated.toString(QStringLiteral("dd.MM.yyyy"));
    for (std::size_t page = 0; page < pages.size(); ++page) {
        // The first page is there once the painter has begun; asking for one then would leave a
        // blank sheet in front.
        if (page > 0)
            device.newPage();
        // Set anew on each page, as PaintLine leaves the font of the last line behind.
        painter.setFont(metrics.PageFont());
        // The text takes the outer half of its band; the inner half stays empty and separates it
        // from the lines.
        const QRectF head(area.left(), area.top(), area.width(), band * pixels / 2);
        painter.drawText(head, Qt::AlignLeft | Qt::AlignVCenter, Title());
        painter.drawText(head, Qt::AlignRight | Qt::AlignVCenter, Q(FAngler.number));
        const QRectF foot(area.left(), area.bottom() - band * pixels / 2, area.width(), band * pixels / 2);
        painter.drawText(foot, Qt::AlignLeft | Qt::AlignVCenter, created);
        painter.drawText(foot, Qt::AlignRight | Qt::AlignVCenter,
                         QStringLiteral("Seite %1 von %2").arg(page + 1).arg(pages.size()));
        double y = area.top() + band * pixels;
        // The indices need not be consecutive: a page that continues a table begins with the index
        // of its earlier head.
        for (const int i : pages[page]) {
            const double height = metrics.Height(lines[i]) * pixels;
            PaintLine(painter, lines[i], metrics, QRectF(area.left(), y, area.width(), height));
            y += height;
        }
    }
    return painter.end();
}

// Paints the whole PDF in memory first, so that a failure while painting touches no file.
Done SaveReturnPdf(const ReturnPages& pages, const QString& fileName) {
    constexpr std::string_view kNotSaved = "Die Fangmeldung wurde nicht gespeichert.";
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The block ends the writer's life before the buffer is read below.
        QPdfWriter writer(&pdf);
        // Must be set before painting, as the page breaks follow from the painted height. The
        // print module uses the same size and margins, so that both break alike.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter));
        // Affects only how finely positions are rounded; the page breaks are worked out in points.
        writer.setResolution(300);
        writer.setTitle(pages.Title());
        writer.setCreator(QStringLiteral("Squamora"));
        if (!pages.Paint(writer))
            return FileProblem(FileFailure{ENOMEM}, fileName.toStdString(), kNotSaved);
    }
    // Written as the log's exports are: in the file's place only once
    // complete, private where new, through a link to the file it names.
    try {
        // The path is converted to the encoding of the file system, while the messages use the
        // UTF-8 text of the name.
        ReplacementFile file(QFile::encodeName(fileName).toStdString());
        file.Write(std::string_view(pdf.data().constData(), static_cast<std::size_t>(pdf.data().size())));
        // Reached only when everything was written: a failure in Write goes straight to the
        // handler below.
        file.Commit();
    } catch (const FileFailure& failure) {
        return FileProblem(failure, fileName.toStdString(), kNotSaved);
    }
    return Nothing{};
}

}  // namespace squamora
