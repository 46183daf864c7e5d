// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The species pictures: one opaque 200 x 100 painting per species of the
// engine's built-in table, sharp on screens with twice the pixels, nothing
// for any other index.

#include "species_pictures.h"

#include "fishing_consts.h"

#include <QTest>

#include <climits>

using namespace Qt::StringLiterals;
using namespace squamora;

namespace {

bool IsOpaque(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(argb.pixel(x, y)) != 255)
                return false;
    return true;
}

// Mean difference per channel (0 to 255) of two pictures of the same size.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage first = a.convertToFormat(QImage::Format_RGB32);
    const QImage second = b.convertToFormat(QImage::Format_RGB32);
    double sum = 0;
    for (int y = 0; y < first.height(); ++y)
        for (int x = 0; x < first.width(); ++x) {
            const QRgb p = first.pixel(x, y), q = second.pixel(x, y);
            sum +=
                std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * first.width() * first.height());
}

}  // namespace

class SpeciesPicturesTest : public QObject {
    Q_OBJECT

private slots:
    // The build compiles in the paintings that it finds: one missing or one
    // too many shows here, not on a user's screen.
    void EverySpeciesHasAnOpaquePicture() {
        const SpeciesPictures pictures;
        for (int index = 0; index < kFishCount; ++index) {
            QImage bitmap;
            pictures.GetBitmap(index, bitmap);
            const QString species = QString::fromUtf8(FishNames[index]);
            QVERIFY2(bitmap.size() == QSize(200, 100), qPrintable(u"no painting of "_s + species));
            QCOMPARE(bitmap.devicePixelRatio(), 1.0);
            const QImage file(u"%1/species/%2.png"_s.arg(QStringLiteral(SQUAMORA_PICTURES_DIR))
                                  .arg(index, 2, 10, QLatin1Char('0')));
            QCOMPARE(bitmap, file.convertToFormat(QImage::Format_RGB32));
            QVERIFY2(IsOpaque(file), qPrintable(QString::number(index)));
        }
        QCOMPARE(pictures.Count(), kFishCount);
    }

    // The 2x picture of a species is the same painting as its 1x picture:
    // scaled down, it differs little from it, and much from its neighbour's.
    void DoubledPicturesMatchTheirSpecies() {
        const SpeciesPictures pictures;
        for (int index = 0; index < kFishCount; ++index) {
            QImage doubled, normal, neighbour;
            pictures.GetBitmap(index, doubled, 2.0);
            pictures.GetBitmap(index, normal, 1.0);
            pictures.GetBitmap((index + 1) % kFishCount, neighbour, 1.0);
            QCOMPARE(neighbour.size(), QSize(200, 100));
            QCOMPARE(doubled.size(), QSize(400, 200));
            QCOMPARE(doubled.devicePixelRatio(), 2.0);
            QCOMPARE(doubled.deviceIndependentSize(), QSizeF(200, 100));
            const QImage reduced = doubled.scaled(200, 100, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const double own = MeanDifference(reduced, normal);
            QVERIFY2(own < 12.0 && own < MeanDifference(reduced, neighbour) / 2,
                     qPrintable(u"species %1"_s.arg(index)));
        }
    }

    void OtherIndexesLeaveTheBitmapAlone_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("no selection") << -1;
        QTest::newRow("first settings species") << kFishCount;
        QTest::newRow("largest") << INT_MAX;
        QTest::newRow("smallest") << INT_MIN;
    }
    void OtherIndexesLeaveTheBitmapAlone() {
        QFETCH(int, index);
        QImage bitmap(209, 97, QImage::Format_RGB32);
        bitmap.fill(Qt::white);
        const QImage before = bitmap;
        for (qreal ratio : {1.0, 2.0}) {
            SpeciesPictures().GetBitmap(index, bitmap, ratio);
            QCOMPARE(bitmap.cacheKey(), before.cacheKey());
            QCOMPARE(bitmap, before);
        }
    }

    // A picture is decoded once; asking again hands out the same picture.
    void RepeatedRequestsShareOnePicture() {
        const SpeciesPictures pictures;
        QImage first, second;
        pictures.GetBitmap(kFishCount - 1, first);
        pictures.GetBitmap(kFishCount - 1, second);
        QCOMPARE(second.cacheKey(), first.cacheKey());
    }
};

QTEST_GUILESS_MAIN(SpeciesPicturesTest)
#include "species_pictures_test.moc"
