// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The species pictures (the image list behind the main window's picture):
// the paintings compiled in, one for each species of the built-in table in
// its order, each 200 x 100, opaque, decoded the first time it is asked for.

#include <QImage>

#include <vector>

namespace squamora {

class SpeciesPictures {
public:
    SpeciesPictures();
    // The number of paintings compiled in, numbered from 00 without a gap.
    int Count() const;

    // For 0 <= index < Count(): makes bitmap a 200 x 100 picture of species
    // index (at twice the pixels, with that device pixel ratio, when
    // devicePixelRatio > 1). For any other index: leaves bitmap untouched.
    void GetBitmap(int index, QImage& bitmap, qreal devicePixelRatio = 1.0) const;

private:
    // Pictures decoded so far, at 1x and at 2x; a null image is not yet decoded.
    mutable std::vector<QImage> FNormal;
    mutable std::vector<QImage> FDoubled;
};

}  // namespace squamora
