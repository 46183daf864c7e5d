// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The JPEG decoder: what it makes of sound and damaged streams and of the
// windows' pictures, and the pixels the build compiled in from those.

#include "jpegimage.h"
#include "jpeg_fixtures.h"
#include "windowpictures.h"

#include <QFile>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace squamora;
using namespace squamora::testing;

namespace {

// Left half red, right half blue: a channel mix-up or a mirrored row shows.
QImage RedBlueHalves() {
    // The colours meet at x = 16, the border of a 16 x 16 coding block, so no block of the encoder
    // mixes red and blue.
    QImage image(32, 16, QImage::Format_RGB888);
    image.fill(Qt::red);
    for (int y = 0; y < image.height(); ++y)
        for (int x = image.width() / 2; x < image.width(); ++x)
            image.setPixelColor(x, y, Qt::blue);
    return image;
}

// Compares channel by channel and leaves alpha out: 243 passes for 255, 242 does not.
bool Near(QColor actual, QColor expected) {
    constexpr int tolerance = 12;  // lossy coding
    return std::abs(actual.red() - expected.red()) <= tolerance &&
           std::abs(actual.green() - expected.green()) <= tolerance &&
           std::abs(actual.blue() - expected.blue()) <= tolerance;
}

// A file that cannot be opened gives an empty array, for which FrameMarker returns 0, so the
// marker comparison fails.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

// The streams are encoded while the tests run, except for the windows' pictures, which are read
// from their files. No test leaves state for another, so they may run in any order. A null QImage
// is the decoder's sign of failure.
class JpegImageTest : public QObject {
    Q_OBJECT

private slots:
    void DecodesColourInBothCodings_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("baseline") << int(JpegKind::Colour);
        QTest::newRow("progressive") << int(JpegKind::ProgressiveColour);
    }
    void DecodesColourInBothCodings() {
        QFETCH(int, kind);
        const QImage image = DecodeJpeg(EncodeJpeg(RedBlueHalves(), JpegKind(kind)));
        QCOMPARE(image.size(), QSize(32, 16));
        // Both sample points lie well away from the edge at x = 16, where smoothed colour samples
        // may blend. A mirrored row would swap the two results.
        QVERIFY(Near(image.pixelColor(4, 8), Qt::red));
        QVERIFY(Near(image.pixelColor(27, 3), Qt::blue));
    }

    void DecodesGreyAsRgb() {
        // Neither 10 nor 7 is a multiple of the 8 x 8 coding block, so the decoder has to cut off
        // the padding to return the right size.
        QImage source(10, 7, QImage::Format_RGB888);
        source.fill(QColor(60, 60, 60));
        const QImage image = DecodeJpeg(EncodeJpeg(source, JpegKind::Grey));
        QCOMPARE(image.size(), QSize(10, 7));
        QVERIFY(Near(image.pixelColor(5, 3), QColor(60, 60, 60)));
    }

    void RejectsDamagedStreams_data() {
        // Progressive, because the search below looks for that coding's frame marker, FF C2.
        const QByteArray sound = EncodeJpeg(RedBlueHalves(), JpegKind::ProgressiveColour);
        QByteArray noFrameSize = sound;
        const qsizetype frame = sound.indexOf("\xFF\xC2");
        // After the marker come two bytes of length and one of precision, so the height is in
        // bytes 5 and 6 counted from the marker.
        noFrameSize[frame + 5] = noFrameSize[frame + 6] = '\0';  // height 0
        QByteArray scrambledTables = sound;
        // The start marker takes 2 bytes and libjpeg's JFIF header 18, so byte 20 begins the first
        // quantisation table. The 100 bytes overwritten cover that segment and part of the next.
        for (qsizetype i = 20; i < 120; ++i)
            scrambledTables[i] = char(0xFF);

        QTest::addColumn<QByteArray>("data");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("not a JPEG") << QByteArray("\x89PNG\r\n\x1A\n not a picture at all");
        QTest::newRow("start marker only") << QByteArray("\xFF\xD8");
        QTest::newRow("height 0") << noFrameSize;
        QTest::newRow("scrambled tables") << scrambledTables;
        // The last two bytes of a stream are its end marker, FF D9; all picture data is still
        // there.
        QTest::newRow("end marker missing") << sound.first(sound.size() - 2);
    }
    void RejectsDamagedStreams() {
        QFETCH(QByteArray, data);
        QVERIFY(DecodeJpeg(data).isNull());
    }

    // Cut off anywhere, in the headers or in any scan, a stream gives no picture.
    void RejectsEveryTruncation() {
        for (JpegKind kind : {JpegKind::Colour, JpegKind::ProgressiveColour}) {
            const QByteArray sound = EncodeJpeg(RedBlueHalves(), kind);
            // Without this check a decoder that refused everything would pass the loop below.
            QVERIFY(!DecodeJpeg(sound).isNull());
            // The length runs from nothing up to size - 2, where just the two-byte end marker is
            // gone.
            for (qsizetype length = 0; length < sound.size() - 1; ++length)
                QVERIFY2(DecodeJpeg(sound.first(length)).isNull(), qPrintable(u"cut at %1"_s.arg(length)));
        }
    }

    void WindowPicturesAreTheirDecodedFiles_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("frameMarker");
        constexpr int progressive = 0xC2, baseline = 0xC0;
        QTest::newRow("decor") << u"decor"_s << QSize(50, 45) << progressive;
        QTest::newRow("chart") << u"chart"_s << QSize(300, 300) << progressive;
        QTest::newRow("portrait") << u"portrait"_s << QSize(100, 100) << baseline;
    }
    // The program shows the pixels that the decoder makes of the file.
    void WindowPicturesAreTheirDecodedFiles() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QFETCH(int, frameMarker);
        const QString path = QStringLiteral(SQUAMORA_PICTURES_DIR "/%1.jpg").arg(name);
        // Pins the coding of each file, so that the real pictures keep exercising both progressive
        // and baseline decoding.
        QCOMPARE(FrameMarker(ReadFile(path)), frameMarker);
        const QImage decoded = LoadJpegFile(path);
        QCOMPARE(decoded.size(), size);
        // Every picture stands on white: its top-left corner is white.
        QVERIFY(Near(decoded.pixelColor(0, 0), Qt::white));
        const QImage compiled = WindowPicture(name);
        QCOMPARE(compiled.format(), QImage::Format_RGB32);
        // QImage counts pictures of different formats as unequal, hence the conversion before the
        // pixels are compared.
        QCOMPARE(compiled, decoded.convertToFormat(QImage::Format_RGB32));
    }

    void MissingPictureGivesNone() {
        QVERIFY(LoadJpegFile(u":/pictures/no-such-picture.jpg"_s).isNull());
        QVERIFY(WindowPicture(u"no-such-picture").isNull());
    }
};

// QImage needs no window system, so a core application is enough.
QTEST_GUILESS_MAIN(JpegImageTest)
#include "jpegimage_test.moc"
