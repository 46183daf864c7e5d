// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The icons' pixels as the build compiled them in: square pictures of
// premultiplied 32-bit ARGB values (QImage::Format_ARGB32_Premultiplied),
// row after row, each in the sizes that its PNG files are drawn in.

#include <QStringView>

namespace squamora {

struct IconPixels {
    const char16_t* name;  // "gear" for gear-16.png, gear-24.png, ...
    int size;              // width and height in pixels
    const unsigned int* pixels;
};

extern const IconPixels CompiledIcons[];
extern const int CompiledIconCount;

}  // namespace squamora
