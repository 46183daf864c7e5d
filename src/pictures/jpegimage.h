// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// JPEG pictures decoded with libjpeg from bytes in memory.

#include <QByteArrayView>
#include <QImage>
#include <QString>

namespace squamora {

// The decoded picture; a null QImage when the data is not a complete JPEG.
QImage DecodeJpeg(QByteArrayView data);
// Decodes a JPEG file (or a Qt resource, ":/...").
QImage LoadJpegFile(const QString& path);

}  // namespace squamora
