// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// Printing without its module: a print module that is not where the
// program looks gives no print and no crash, but a German message that
// names the module's file, in the report window's message box.

#include "printing.h"
#include "loaded_libraries.h"
#include "reportwindow.h"

#include "messages.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;
using namespace squamora;

class PrintingTest : public QObject {
    Q_OBJECT

private slots:
    void aMissingModuleIsReported() {
        QTemporaryDir folder;
        const QString missing = folder.filePath(u"libsquamora_print.so"_s);
        UsePrintModule(missing);
        QCOMPARE(PrintModuleFile(), missing);
        std::vector<std::string> boxes;
        const ScopedBoxSink sink([&](BoxKind, const std::string& text) { boxes.push_back(text); });
        squamora::ReportWindow window;
        window.Show();
        window.findChild<QPushButton*>(u"Drucken"_s)->click();
        QCOMPARE(boxes.size(), 1u);
        const QString message = QString::fromStdString(boxes[0]);
        QCOMPARE(message,
                 u"Das Druckmodul '%1' fehlt oder kann nicht geladen werden; es gehört zum Paket "
                 u"squamora, das dann neu zu installieren ist. Es wurde nichts gedruckt."_s.arg(missing));
        QCOMPARE(PrintModuleProblem(), message);
        QVERIFY(!IsMapped("libQt6PrintSupport.so"));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
