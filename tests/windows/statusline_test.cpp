// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The status line: a text that fits is drawn exactly as a plain label draws
// it; one too wide is drawn as a plain label draws its beginning and "…",
// and pointing at it shows the whole text and the line's own tooltip.

#include "statusline.h"

#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using squamora::StatusLine;

namespace {

constexpr int kWidth = 320;

// Both drawn at the same size, with the log window's indent.
template <typename Label>
QImage Drawn(Label& label, const QString& text) {
    label.setIndent(8);
    label.setText(text);
    label.resize(kWidth, label.sizeHint().height());
    QImage image(label.size(), QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    label.render(&image);
    return image;
}

}  // namespace

class StatusLineTest : public QObject {
    Q_OBJECT

private slots:
    void drawnAsAPlainLabel_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("cut");
        QTest::newRow("fits") << u"Fang gelöscht – Strg+Z holt ihn zurück."_s << false;
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("too wide")
            << u"Angeltag ohne Fang eingetragen: 20.09.2025, Altrhein bei Neuburg – Strg+Z nimmt ihn zurück."_s
            << true;
    }

    void drawnAsAPlainLabel() {
        QFETCH(QString, text);
        QFETCH(bool, cut);
        StatusLine line;
        const QImage drawn = Drawn(line, text);
        QCOMPARE(line.text(), text);
        const QString shown = line.ShownText();
        QCOMPARE(shown != text, cut);
        if (cut) {
            QVERIFY(shown.endsWith(u'…'));
            QVERIFY(text.startsWith(shown.chopped(1)));
            QVERIFY(line.fontMetrics().horizontalAdvance(shown) <= kWidth - 8);
        }
        QLabel plain;
        QCOMPARE(drawn, Drawn(plain, shown));
    }

    void pointingAtACutTextShowsItWhole() {
        StatusLine line;
        line.setToolTip(u"/home/anna/fangbuch.xlsx"_s);
        const QString text = u"100000 Fänge exportiert: fangbuch-des-vereins-fuer-das-jahr-2025.xlsx"_s;
        Drawn(line, text);
        line.show();
        QVERIFY(QTest::qWaitForWindowExposed(&line));
        QHelpEvent pointed(QEvent::ToolTip, QPoint(10, 5), line.mapToGlobal(QPoint(10, 5)));
        QApplication::sendEvent(&line, &pointed);
        QTRY_COMPARE(QToolTip::text(), text + u"\n/home/anna/fangbuch.xlsx"_s);

        // Once the text fits, the line's own tooltip is what shows.
        QToolTip::hideText();
        line.setText(u"1 Fang exportiert"_s);
        QApplication::sendEvent(&line, &pointed);
        QTRY_COMPARE(QToolTip::text(), u"/home/anna/fangbuch.xlsx"_s);
    }
};

QTEST_MAIN(StatusLineTest)
#include "statusline_test.moc"
