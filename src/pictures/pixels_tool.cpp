// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// A tool of the build: writes the pixels of the icons, of the windows'
// pictures and of the species paintings, decoded from their PNG and JPEG
// files, as C++ tables (compiled_pixels.h), so that the program shows them
// without decoding anything. The JPEG files are decoded by the decoder the
// program had used for them, so the pixels are the same.
//
// usage: pixels_tool OUTPUT.cpp icons NAME SIZE FILE.png [NAME SIZE FILE.png ...]
//                                pictures NAME FILE.jpg [NAME FILE.jpg ...]
//                                paintings FILE.png [FILE.png ...]
// An icon must be SIZE x SIZE pixels; a painting must be opaque and have at
// most 256 colours.

#include "jpegimage.h"

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

namespace {

// The values as the lines of an array's initialiser.
template <typename Value>
void WriteValues(QTextStream& out, const Value* values, qsizetype count, int perLine) {
    for (qsizetype i = 0; i < count; ++i)
        out << ((i % perLine == 0) ? "\n    " : " ") << "0x" << QString::number(values[i], 16) << "u,";
    out << "\n};\n\n";
}

bool WriteIcons(QTextStream& out, char** arguments, int count) {
    QString table;
    for (int i = 0; i + 2 < count; i += 3) {
        const int size = QByteArray(arguments[i + 1]).toInt();
        const QImage picture = QImage(QString::fromLocal8Bit(arguments[i + 2]))
                                   .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (picture.size() != QSize(size, size)) {
            std::fprintf(stderr, "%s: not a picture of %d x %d pixels\n", arguments[i + 2], size, size);
            return false;
        }
        const QString array =
            QStringLiteral("FIcon%1_%2").arg(QString::fromLocal8Bit(arguments[i])).arg(size);
        out << "const unsigned int " << array << "[] = {";
        WriteValues(out, reinterpret_cast<const QRgb*>(picture.constBits()), qsizetype(size) * size, 8);
        table += QStringLiteral("    {u\"%1\", %2, %3},\n")
                     .arg(QString::fromLocal8Bit(arguments[i]))
                     .arg(size)
                     .arg(array);
    }
    out << "}  // namespace\n\nconst IconPixels CompiledIcons[] = {\n"
        << table << "};\nconst int CompiledIconCount = " << count / 3 << ";\n\nnamespace {\n\n";
    return true;
}

QByteArray ReadFile(const char* name) {
    QFile file(QString::fromLocal8Bit(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WritePictures(QTextStream& out, char** arguments, int count) {
    QString table;
    for (int i = 0; i + 1 < count; i += 2) {
        const QImage picture =
            squamora::DecodeJpeg(ReadFile(arguments[i + 1])).convertToFormat(QImage::Format_RGB32);
        if (picture.isNull()) {
            std::fprintf(stderr, "%s: not a readable JPEG picture\n", arguments[i + 1]);
            return false;
        }
        const QString name = QString::fromLocal8Bit(arguments[i]);
        const QString array = QStringLiteral("FPicture_%1").arg(name);
        out << "const unsigned int " << array << "[] = {";
        WriteValues(out, reinterpret_cast<const QRgb*>(picture.constBits()),
                    qsizetype(picture.width()) * picture.height(), 8);
        table += QStringLiteral("    {u\"%1\", %2, %3, %4},\n")
                     .arg(name)
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(array);
    }
    out << "}  // namespace\n\nconst PicturePixels CompiledPictures[] = {\n"
        << table << "};\nconst int CompiledPictureCount = " << count / 2 << ";\n\nnamespace {\n\n";
    return true;
}

bool WritePaintings(QTextStream& out, char** files, int count) {
    QString table;
    for (int i = 0; i < count; ++i) {
        const QImage file(QString::fromLocal8Bit(files[i]));
        const QImage picture = file.format() == QImage::Format_Indexed8
                                   ? file
                                   : file.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
        if (picture.isNull() || picture.hasAlphaChannel() ||
            picture.convertToFormat(QImage::Format_RGB32) != file.convertToFormat(QImage::Format_RGB32)) {
            std::fprintf(stderr, "%s: not an opaque picture of at most 256 colours\n", files[i]);
            return false;
        }
        QByteArray indices;
        for (int y = 0; y < picture.height(); ++y)
            indices.append(reinterpret_cast<const char*>(picture.constScanLine(y)), picture.width());
        const QList<QRgb> colours = picture.colorTable();
        out << "const unsigned char FPainting" << i << "[] = {";
        WriteValues(out, reinterpret_cast<const unsigned char*>(indices.constData()), indices.size(), 16);
        out << "const unsigned int FColours" << i << "[] = {";
        WriteValues(out, colours.constData(), colours.size(), 8);
        table += QStringLiteral("    {%1, %2, FPainting%3, FColours%3, %4},\n")
                     .arg(picture.width())
                     .arg(picture.height())
                     .arg(i)
                     .arg(colours.size());
    }
    out << "}  // namespace\n\nconst PaintingPixels CompiledPaintings[] = {\n"
        << table << "};\nconst int CompiledPaintingCount = " << count << ";\n\nnamespace {\n\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int pictures = 2;
    while (pictures < argc && QByteArray(argv[pictures]) != "pictures")
        ++pictures;
    int paintings = pictures;
    while (paintings < argc && QByteArray(argv[paintings]) != "paintings")
        ++paintings;
    if (argc < 4 || QByteArray(argv[2]) != "icons" || (pictures - 3) % 3 != 0 || pictures == argc ||
        (paintings - pictures - 1) % 2 != 0) {
        std::fprintf(stderr,
                     "usage: %s OUTPUT.cpp icons NAME SIZE FILE.png... pictures NAME FILE.jpg... "
                     "paintings FILE.png...\n",
                     argv[0]);
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by pixels_tool from the pictures' PNG and JPEG files; not to be edited.\n"
        << "#include \"compiled_pixels.h\"\n\nnamespace squamora {\n\nnamespace {\n\n";
    if (!WriteIcons(out, argv + 3, pictures - 3))
        return 1;
    if (!WritePictures(out, argv + pictures + 1, paintings - pictures - 1))
        return 1;
    if (!WritePaintings(out, argv + paintings + 1, std::max(0, argc - paintings - 1)))
        return 1;
    out << "}  // namespace\n\n}  // namespace squamora\n";
    return out.status() == QTextStream::Ok && output.flush() ? 0 : 1;
}
