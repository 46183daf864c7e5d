// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Small JPEG streams made on the spot with libjpeg's encoder, so the decoder
// is tested against pictures whose content is known.

#include <QByteArray>
#include <QImage>

namespace squamora::testing {

enum class JpegKind { Colour, Grey, ProgressiveColour };

// image is taken as RGB888; for Grey only its grey value counts.
QByteArray EncodeJpeg(const QImage& image, JpegKind kind);

// The start-of-frame marker of a stream: 0xC0 for baseline, 0xC2 for
// progressive coding; 0 when there is none.
int FrameMarker(const QByteArray& jpeg);

}  // namespace squamora::testing
