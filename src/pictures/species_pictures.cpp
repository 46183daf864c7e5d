// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "species_pictures.h"

#include <QString>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// The compiled-in painting of species index: ":/pictures/species/07.png",
// or "07@2x.png" for screens with twice the pixels.
QString PicturePath(int index, bool doubled) {
    return u":/pictures/species/%1%2.png"_s.arg(index, 2, 10, QLatin1Char('0'))
        .arg(doubled ? u"@2x"_s : QString());
}

QImage DecodePicture(int index, bool doubled) {
    // The paintings are opaque; dropping any alpha channel keeps them so.
    QImage picture = QImage(PicturePath(index, doubled)).convertToFormat(QImage::Format_RGB32);
    picture.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    return picture;
}

}  // namespace

// The build compiles in whatever paintings lie in the assets and counts them
// (the first missing number ends them).
SpeciesPictures::SpeciesPictures() : normal_(SQUAMORA_SPECIES_COUNT), doubled_(SQUAMORA_SPECIES_COUNT) {}

int SpeciesPictures::Count() const {
    return int(normal_.size());
}

void SpeciesPictures::GetBitmap(int index, QImage& bitmap, qreal devicePixelRatio) const {
    if (index < 0 || index >= Count())
        return;
    const bool doubled = devicePixelRatio > 1.0;
    QImage& cached = doubled ? doubled_[index] : normal_[index];
    if (cached.isNull())
        cached = DecodePicture(index, doubled);
    bitmap = cached;
}

}  // namespace squamora
