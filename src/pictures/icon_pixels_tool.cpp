// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// A tool of the build: writes the icons' pixels, decoded from their PNG
// files, as C++ tables, so that the program shows its icons without decoding
// anything at start.
//
// usage: icon_pixels_tool OUTPUT.cpp NAME SIZE FILE.png [NAME SIZE FILE.png ...]
// Each picture must be SIZE x SIZE pixels.

#include <QFile>
#include <QImage>
#include <QTextStream>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: %s OUTPUT.cpp NAME SIZE FILE.png...\n", argv[0]);
        return 2;
    }
    QFile output(QString::fromLocal8Bit(argv[1]));
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "%s: cannot write\n", argv[1]);
        return 1;
    }
    QTextStream out(&output);
    out << "// Written by icon_pixels_tool from the icons' PNG files; not to be edited.\n"
        << "#include \"icon_pixels.h\"\n\nnamespace squamora {\n\nnamespace {\n\n";
    QString table;
    for (int i = 2; i < argc; i += 3) {
        const int size = QByteArray(argv[i + 1]).toInt();
        const QImage picture =
            QImage(QString::fromLocal8Bit(argv[i + 2])).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (picture.size() != QSize(size, size)) {
            std::fprintf(stderr, "%s: not a picture of %d x %d pixels\n", argv[i + 2], size, size);
            return 1;
        }
        const QString array = QStringLiteral("%1_%2").arg(QString::fromLocal8Bit(argv[i])).arg(size);
        out << "const unsigned int " << array << "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out << ((x % 8 == 0) ? "\n    " : " ") << "0x" << QString::number(row[x], 16) << "u,";
        }
        out << "\n};\n\n";
        table += QStringLiteral("    {u\"%1\", %2, %3},\n")
                     .arg(QString::fromLocal8Bit(argv[i]))
                     .arg(size)
                     .arg(array);
    }
    out << "}  // namespace\n\nconst IconPixels CompiledIcons[] = {\n"
        << table << "};\n"
        << "const int CompiledIconCount = " << (argc - 2) / 3 << ";\n\n}  // namespace squamora\n";
    return out.status() == QTextStream::Ok && output.flush() ? 0 : 1;
}
