// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "species_pictures.h"

#include "compiled_pixels.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// The painting of species index at its plain size, its pixels compiled in.
QImage PlainPicture(int index) {
    const PaintingPixels& painting = CompiledPaintings[index];
    QImage indexed(painting.indices, painting.width, painting.height, painting.width,
                   QImage::Format_Indexed8);
    indexed.setColorTable(QList<QRgb>(painting.colours, painting.colours + painting.colourCount));
    return indexed.convertToFormat(QImage::Format_RGB32);
}

// The compiled-in painting for screens with twice the pixels:
// ":/pictures/species/07@2x.png".
QImage DoubledPicture(int index) {
    // The paintings are opaque; dropping any alpha channel keeps them so.
    QImage picture = QImage(u":/pictures/species/%1@2x.png"_s.arg(index, 2, 10, QLatin1Char('0')))
                         .convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(2.0);
    return picture;
}

}  // namespace

// The build compiles in whatever paintings lie in the assets and counts them
// (the first missing number ends them).
SpeciesPictures::SpeciesPictures() : FNormal(CompiledPaintingCount), FDoubled(CompiledPaintingCount) {}

int SpeciesPictures::Count() const {
    return int(FNormal.size());
}

void SpeciesPictures::GetBitmap(int index, QImage& bitmap, qreal devicePixelRatio) const {
    if (index < 0 || index >= Count())
        return;
    const bool doubled = devicePixelRatio > 1.0;
    QImage& cached = doubled ? FDoubled[index] : FNormal[index];
    if (cached.isNull())
        cached = doubled ? DoubledPicture(index) : PlainPicture(index);
    bitmap = cached;
}

}  // namespace squamora
