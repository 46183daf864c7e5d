// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "jpegimage.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first

#include <jpeglib.h>

namespace squamora {

namespace {

// libjpeg reports a fatal error by calling error_exit, which must not
// return; its default ends the process. Ours jumps back into DecodeJpeg.
struct JumpingErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jumpBack;
};

[[noreturn]] void JumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<JumpingErrorManager*>(info->err);
    std::longjmp(errors->jumpBack, 1);
}

// Warnings (level -1) mean damaged data, such as a stream that ends early and
// would be filled up with grey: such a picture counts as unreadable. Trace
// messages (level 0 and up) are dropped rather than printed.
void JumpBackOnWarning(j_common_ptr info, int level) {
    if (level < 0)
        JumpBack(info);
}

// Reads the header and every scanline into image. Any fault in the data
// leaves through the error manager's jump, never through a return.
void ReadPicture(jpeg_decompress_struct& info, QByteArrayView data, QImage& image) {
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(data.data()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;  // grey pictures are widened to RGB too
    jpeg_start_decompress(&info);

    image = QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                   QImage::Format_RGB888);
    if (image.isNull())  // too large to hold
        return;
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
}

}  // namespace

QImage DecodeJpeg(QByteArrayView data) {
    // Everything the jump may skip over lives here, outside ReadPicture, so
    // that it is still intact, and is released, after a jump back.
    jpeg_decompress_struct info;
    JumpingErrorManager errors;
    QImage image;

    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpBack;
    errors.base.emit_message = JumpBackOnWarning;
    if (setjmp(errors.jumpBack)) {
        jpeg_destroy_decompress(&info);
        return QImage();
    }
    jpeg_create_decompress(&info);
    ReadPicture(info, data, image);
    jpeg_destroy_decompress(&info);
    return image;
}

QImage LoadJpegFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return DecodeJpeg(file.readAll());
}

}  // namespace squamora
