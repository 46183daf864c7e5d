// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The K-factor chart as a reader sees it: each of its twenty lines stands on
// plain white, clear of the painted fish, which is there beside them.

#include "windowpictures.h"

#include <QColor>
#include <QImage>
#include <QRect>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The place of one line of lettering in the 300 x 300 chart, from the top
// of its highest letter (an umlaut) to the bottom of its descenders.
QRect LineBox(int left, int right, int firstBaseline, int line) {
    constexpr int lineSpacing = 19, ascent = 13, descent = 3;
    const int baseline = firstBaseline + line * lineSpacing;
    return QRect(QPoint(left, baseline - ascent), QPoint(right, baseline + descent));
}

// Black lettering and white ground are grey; the fish is olive, yellow and
// orange. The margin is well above what the JPEG coding adds to grey.
bool IsColoured(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return std::max({r, g, b}) - std::min({r, g, b}) > 24;
}

bool IsDark(QRgb pixel) {
    return qGray(pixel) < 100;
}

template <typename Predicate>
int Count(const QImage& picture, const QRect& area, Predicate predicate) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += predicate(picture.pixel(x, y));
    return count;
}

}  // namespace

class ChartTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        chart = squamora::WindowPicture(u"chart").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(chart.size(), QSize(300, 300));
    }

    void linesAreClearOfTheFish_data() {
        QTest::addColumn<QRect>("box");
        const char* const leftColumn[] = {"Aland", "Äsche",  "Barbe",   "Barsch", "Brasse",
                                          "Döbel", "Dorsch", "Forelle", "Giebel", "Hecht"};
        const char* const rightColumn[] = {"Huchen",   "Karpfen", "Lachs", "Rapfen", "Rotauge",
                                           "Rotfeder", "Schleie", "Wels",  "Quappe", "Zander"};
        for (int line = 0; line < 10; ++line) {
            QTest::newRow(leftColumn[line]) << LineBox(8, 107, 121, line);
            QTest::newRow(rightColumn[line]) << LineBox(181, 290, 19, line);
        }
    }

    void linesAreClearOfTheFish() {
        QFETCH(QRect, box);
        QVERIFY(chart.rect().contains(box));
        // The box holds lettering, so it is where a line stands ...
        QVERIFY(Count(chart, box, IsDark) > 100);
        // ... and no part of the painting reaches into it.
        QCOMPARE(Count(chart, box, IsColoured), 0);
    }

    void fishIsPainted() {
        // A fish of a fair size: a twentieth of the chart at least.
        QVERIFY(Count(chart, chart.rect(), IsColoured) > chart.width() * chart.height() / 20);
    }

private:
    QImage chart;
};

QTEST_GUILESS_MAIN(ChartTest)
#include "chart_test.moc"
