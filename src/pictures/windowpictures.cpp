// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "windowpictures.h"

#include "compiled_pixels.h"

namespace squamora {

QImage WindowPicture(QStringView name) {
    for (int i = 0; i < CompiledPictureCount; ++i) {
        const PicturePixels& picture = CompiledPictures[i];
        if (name == QStringView(picture.name))
            return QImage(reinterpret_cast<const uchar*>(picture.pixels), picture.width, picture.height,
                          picture.width * 4, QImage::Format_RGB32);
    }
    return QImage();
}

}  // namespace squamora
