// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The compiled-in icons show what their PNG files show, at every size the
// platform may ask for: their own sizes pixel for pixel, other sizes as an
// icon read from the files would draw them, also on screens with twice the
// pixels.

#include "icons.h"

#include <QGuiApplication>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QList<QSize> DrawnSizes = {{16, 16}, {24, 24}, {32, 32}, {48, 48}};

// The icon as Qt reads it from the artwork's files.
QIcon IconFromFiles(const QString& name) {
    QIcon icon;
    for (const QSize& size : DrawnSizes)
        icon.addFile(u"%1/%2-%3.png"_s.arg(QStringLiteral(SQUAMORA_PICTURES_DIR), name).arg(size.width()),
                     size);
    return icon;
}

QImage Pixels(const QPixmap& pixmap) {
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

class IconsTest : public QObject {
    Q_OBJECT

private slots:
    void ShowsTheFilesAtEverySize_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("window icon") << u"gear"_s;
        QTest::newRow("program icon") << u"squamora"_s;
    }

    void ShowsTheFilesAtEverySize() {
        QFETCH(QString, name);
        const QIcon compiled = squamora::PictureIcon(name);
        const QIcon files = IconFromFiles(name);
        QCOMPARE(compiled.availableSizes(), DrawnSizes);
        for (const QSize& size : DrawnSizes) {
            const QImage own(
                u"%1/%2-%3.png"_s.arg(QStringLiteral(SQUAMORA_PICTURES_DIR), name).arg(size.width()));
            QCOMPARE(Pixels(compiled.pixmap(size)), own.convertToFormat(QImage::Format_ARGB32_Premultiplied));
        }
        for (int side = 8; side <= 96; ++side)
            for (const qreal ratio : {1.0, 1.5, 2.0}) {
                const QSize size(side, side);
                const QPixmap ours = compiled.pixmap(size, ratio);
                const QPixmap theirs = files.pixmap(size, ratio);
                QVERIFY2(Pixels(ours) == Pixels(theirs),
                         qPrintable(u"%1 at %2 x %3"_s.arg(name).arg(side).arg(ratio)));
                QCOMPARE(ours.devicePixelRatio(), theirs.devicePixelRatio());
            }
        for (const QIcon::Mode mode : {QIcon::Disabled, QIcon::Active, QIcon::Selected})
            QCOMPARE(Pixels(compiled.pixmap(QSize(16, 16), mode)), Pixels(files.pixmap(QSize(16, 16), mode)));
    }

    void UnknownNameGivesNoIcon() { QVERIFY(squamora::PictureIcon(u"no such icon").isNull()); }
};

int main(int argc, char** argv) {
    QGuiApplication application(argc, argv);
    IconsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "icons_test.moc"
