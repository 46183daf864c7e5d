// SPDX-License-Identifier: MIT

#pragma once
// The 21 species pictures (the image list behind the main window's picture),
// each 200 x 100, opaque, decoded the first time it is asked for.

#include <QImage>

#include <array>

namespace squamora {

class SpeciesPictures {
public:
    static constexpr int Width = 200;
    static constexpr int Height = 100;
    int Count() const;  // 21

    // For 0 <= index < Count(): makes bitmap a 200 x 100 picture of species
    // index (at twice the pixels, with that device pixel ratio, when
    // devicePixelRatio > 1). For any other index: leaves bitmap untouched.
    void GetBitmap(int index, QImage& bitmap, qreal devicePixelRatio = 1.0) const;

private:
    static constexpr int SpeciesCount = 21;
    // Pictures decoded so far, at 1x and at 2x; a null image is not yet decoded.
    mutable std::array<QImage, SpeciesCount> normal_;
    mutable std::array<QImage, SpeciesCount> doubled_;
};

}  // namespace squamora
