// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "icons.h"

#include "compiled_pixels.h"

#include <QImage>
#include <QPixmap>

namespace squamora {

// The pixels are used where they lie; only the pixmaps copy them.
QIcon PictureIcon(QStringView name) {
    QIcon icon;
    for (int i = 0; i < CompiledIconCount; ++i) {
        const IconPixels& picture = CompiledIcons[i];
        if (name != QStringView(picture.name))
            continue;
        const QImage pixels(reinterpret_cast<const uchar*>(picture.pixels), picture.size, picture.size,
                            picture.size * 4, QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(pixels));
    }
    return icon;
}

}  // namespace squamora
