// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Pictures as the build compiled them in, ready to show without decoding:
// the icons as premultiplied 32-bit ARGB values
// (QImage::Format_ARGB32_Premultiplied), the windows' pictures as opaque
// 32-bit values (QImage::Format_RGB32), and the species paintings at their
// plain size as one colour index per pixel into a table of at most 256
// opaque colours (QImage::Format_Indexed8), row after row, without padding.

namespace squamora {

struct IconPixels {
    const char16_t* name;  // "gear" for gear-16.png, gear-24.png, ...
    int size;              // width and height in pixels
    const unsigned int* pixels;
};

extern const IconPixels CompiledIcons[];
extern const int CompiledIconCount;

struct PicturePixels {
    const char16_t* name;  // "decor" for decor.jpg
    int width;
    int height;
    const unsigned int* pixels;  // 0xffRRGGBB, row after row
};

extern const PicturePixels CompiledPictures[];
extern const int CompiledPictureCount;

struct PaintingPixels {
    int width;
    int height;
    const unsigned char* indices;
    const unsigned int* colours;  // 0xffRRGGBB
    int colourCount;
};

// Painting i is species/NN.png with NN = i.
extern const PaintingPixels CompiledPaintings[];
extern const int CompiledPaintingCount;

}  // namespace squamora
