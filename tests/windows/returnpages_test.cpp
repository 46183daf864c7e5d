// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

// The yearly return on pages: the PDF's text, read back with pdftotext,
// holds the angler, the year and the sums, and every page its head and
// foot; a long year breaks onto further pages, whose tables start again
// with their titles; printing to a file through the print module gives the
// same pages; a year without a catch says so; a file that cannot be written
// gives false.

#include "returnpages.h"
#include "loaded_libraries.h"
#include "printing.h"
#include "sample_return.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;
using namespace squamora;
using namespace std::chrono_literals;
using namespace sample_return;

namespace {

const QDate kCreated(2026, 12, 19);
constexpr char kComma = ',';

// The text of each page of a PDF file.
QStringList PdfPages(const QString& fileName) {
    QProcess process;
    process.start(u"pdftotext"_s, {u"-layout"_s, fileName, u"-"_s});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// The words of a text with single blanks between them, whatever the columns' room.
QString Words(const QString& text) {
    return text.simplified();
}

}  // namespace

class ReturnPagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        if (QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        UsePrintModule(QStringLiteral(SQUAMORA_PRINT_MODULE));
    }

    void holdsTheAnglerTheYearAndTheSums() {
        const QString file = FFolder.filePath(u"season.pdf"_s);
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, Season(), {{2026y / 8 / 2, "Rhein"}}),
                                kAngler, kCreated, kComma);
        QVERIFY(SaveReturnPdf(pages, file));
        const QStringList text = PdfPages(file);
        QCOMPARE(text.size(), 1);
        const QString page = Words(text.first());
        const QStringList expected = {
            u"Fangmeldung 2026 – Erika Mustermann A-1234"_s,
            u"Name: Erika Mustermann"_s,
            u"Verein: ASV Petri Heil"_s,
            u"Mitglieds-/Erlaubnisscheinnummer: A-1234"_s,
            u"Gewässer: Alle Gewässer"_s,
            u"Altrhein: 1 Angeltag"_s,
            u"Rotauge 12 0,5 – – –"_s,
            u"Rhein: 2 Angeltage"_s,
            u"Hecht 1 5,2 1 ≈ 3,9 98"_s,
            u"Summe Rhein 1 5,2 1 ≈ 3,9"_s,
            u"ohne Gewässer: 1 Angeltag"_s,
            u"Aal 1 0,9 – – 70"_s,
            u"Jahr 2026: 4 Angeltage"_s,
            u"Summe 2026 14 6,6 1 ≈ 3,9"_s,
            u"≈ Die Summe enthält Gewichte, die aus der Länge geschätzt und nicht gewogen sind."_s,
            u"03.05.2026 Rhein Hecht 80 ≈ 3891 1 zurückgesetzt"_s,
            u"14.06.2026 Altrhein Rotauge 18,5 540 12 entnommen"_s,
            u"01.07.2026 ohne Gewässer Aal 70 900 1 entnommen"_s,
            u"Erstellt am 19.12.2026 Seite 1 von 1"_s,
        };
        for (const QString& line : expected)
            QVERIFY2(page.contains(line), qPrintable(line + u"\n---\n"_s + text.first()));
        // Every day at one water only: no note on days at two waters.
        QVERIFY(!page.contains(u"zwei Gewässern"_s));
    }

    // Written as the log's exports are: a new file readable by its owner
    // alone; where it cannot be written, a German sentence says so, and
    // what stood there stays.
    void aNewPdfIsPrivateAndAFailureSaysWhy() {
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, Season(), {}), kAngler, kCreated, kComma);
        const QString file = FFolder.filePath(u"private.pdf"_s);
        QVERIFY(SaveReturnPdf(pages, file));
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &status), 0);
        QCOMPARE(status.st_mode & 0777, 0600u);

        const QString folder = FFolder.filePath(u"Fangmeldung.pdf"_s);
        QVERIFY(QDir().mkdir(folder));
        const squamora::Done refused = SaveReturnPdf(pages, folder);
        QVERIFY(!refused);
        QVERIFY2(QString::fromStdString(refused.Problem().message)
                     .contains(u"Die Fangmeldung wurde nicht gespeichert."_s),
                 refused.Problem().message.c_str());
        QVERIFY(QFileInfo(folder).isDir());
    }

    void aDayAtTwoWatersIsNoted() {
        const QString file = FFolder.filePath(u"twowaters.pdf"_s);
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, Season(), {{2026y / 5 / 3, "Altrhein"}}),
                                kAngler, kCreated, kComma);
        QVERIFY(SaveReturnPdf(pages, file));
        const QString page = Words(PdfPages(file).value(0));
        QVERIFY(page.contains(u"Altrhein: 2 Angeltage"_s));
        QVERIFY(page.contains(u"Jahr 2026: 3 Angeltage"_s));
        QVERIFY(page.contains(
            u"Ein Angeltag an zwei Gewässern zählt bei jedem Gewässer, im Jahr aber nur einmal."_s));
    }

    void aLongYearGoesOnOverPages() {
        std::vector<Catch> catches;
        for (int i = 0; i < 150; ++i)
            catches.push_back(Logged(i + 1, 2026y / 4 / 1 + std::chrono::months(i % 8),
                                     i % 3 ? "Barsch" : "Zander", 30 + i % 20, 400 + i,
                                     i % 2 ? "Rhein" : "Lech"));
        const QString file = FFolder.filePath(u"long.pdf"_s);
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, catches, {}), kAngler, kCreated, kComma);
        QVERIFY(SaveReturnPdf(pages, file));
        const QStringList text = PdfPages(file);
        QVERIFY2(text.size() >= 3, qPrintable(QString::number(text.size())));
        int rows = 0;
        for (int i = 0; i < text.size(); ++i) {
            const QString page = Words(text[i]);
            QVERIFY2(page.startsWith(u"Fangmeldung 2026 – Erika Mustermann"_s), qPrintable(page.left(80)));
            QVERIFY(page.endsWith(u"Erstellt am 19.12.2026 Seite %1 von %2"_s.arg(i + 1).arg(text.size())));
            // Each catch's date, and the creation date in the foot.
            rows += static_cast<int>(page.count(u".2026 "_s)) - 1;
            if (i > 0)
                QVERIFY2(page.contains(u"Datum Gewässer Art Länge/cm Gewicht/g Anzahl Verbleib"_s),
                         qPrintable(page.left(200)));
        }
        QCOMPARE(rows, 150);
    }

    // However far down the first page the list of the catches begins, its
    // heading and column titles never stand at the page's foot with fewer
    // than three catches (or all where there are fewer).
    void theCatchListBeginsWithSomeOfItsRows() {
        const QRegularExpression date(u"\\d\\d\\.\\d\\d\\.2026"_s);
        bool brokenRightAfterItsHead = false;
        for (int species = 20; species <= 45; ++species) {
            std::vector<Catch> catches;
            for (int i = 0; i < species; ++i)
                catches.push_back(
                    Logged(i + 1, CatchDate{std::chrono::sys_days(2026y / 5 / 1) + std::chrono::days(i)},
                           "Art " + std::to_string(100 + i), 40, 900, "Rhein"));
            const QString file = FFolder.filePath(u"list-%1.pdf"_s.arg(species));
            QVERIFY(SaveReturnPdf(
                ReturnPages(MakeCatchReturn(2026, std::nullopt, catches, {}), kAngler, kCreated, kComma),
                file));
            const QStringList text = PdfPages(file);
            QVERIFY(!text.isEmpty());
            const qsizetype list = text[0].indexOf(u"Alle Fänge 2026 einzeln"_s);
            if (list < 0)
                continue;  // the list begins on the next page
            // The catches' dates after the list's heading, the foot's creation date not counted.
            const qsizetype rows = text[0].mid(list).count(date) - 1;
            QVERIFY2(rows >= std::min<qsizetype>(3, species),
                     qPrintable(u"%1 species: %2"_s.arg(species).arg(rows)));
            brokenRightAfterItsHead = brokenRightAfterItsHead || rows < species;
        }
        QVERIFY(brokenRightAfterItsHead);  // some year broke the list on the first page
    }

    // A season of one page, and years whose catch lists break onto further
    // pages: the page breaks may not depend on the device's resolution.
    void printsTheSamePagesToAFile_data() {
        QTest::addColumn<int>("catches");  // 0: the season
        QTest::newRow("season") << 0;
        for (const int count : {20, 21, 22, 23, 24, 25, 40, 70, 75, 120})
            QTest::addRow("%d catches", count) << count;
    }

    void printsTheSamePagesToAFile() {
        QFETCH(int, catches);
        std::vector<Catch> logged = Season();
        for (int i = 0; i < catches; ++i)
            logged.push_back(Logged(i + 10, 2026y / 4 / 1 + std::chrono::months(i % 8),
                                    i % 3 ? "Barsch" : "Zander", 30 + i % 20, 400 + i,
                                    i % 2 ? "Rhein" : "Lech", 1, i % 4 == 0));
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, logged, {{2026y / 8 / 2, "Rhein"}}),
                                kAngler, kCreated, kComma);
        const QString pdf = FFolder.filePath(u"saved.pdf"_s);
        const QString printed = FFolder.filePath(u"printed.pdf"_s);
        QVERIFY(SaveReturnPdf(pages, pdf));
        // Saving PDF files needs no printing; the first print (the first row's) loads it.
        if (catches == 0)
            QVERIFY(!IsMapped("libQt6PrintSupport.so"));
        QCOMPARE(PrintPagesToFile(pages, pages.Title(), printed), PrintOutcome::Printed);
        QVERIFY(IsMapped("libQt6PrintSupport.so"));
        QCOMPARE(PrintModuleProblem(), QString());
        // The printer's finer resolution spaces the columns' text a little
        // differently: the words of each page are the same, and so the breaks.
        QStringList printedText = PdfPages(printed);
        QStringList savedText = PdfPages(pdf);
        QVERIFY(!printedText.isEmpty());
        std::transform(printedText.begin(), printedText.end(), printedText.begin(), Words);
        std::transform(savedText.begin(), savedText.end(), savedText.begin(), Words);
        QCOMPARE(printedText, savedText);
    }

    void aYearWithoutACatchSaysSo() {
        const QString file = FFolder.filePath(u"null.pdf"_s);
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, Season(), {}), kAngler, kCreated, kComma);
        const ReturnPages none(MakeCatchReturn(2025, std::nullopt, Season(), {{2025y / 6 / 1, "Lech"}}),
                               kAngler, kCreated, kComma);
        QVERIFY(SaveReturnPdf(none, file));
        const QString page = Words(PdfPages(file).value(0));
        QVERIFY(page.contains(u"Fangmeldung 2025"_s));
        QVERIFY(page.contains(u"Im Jahr 2025 keine Fänge."_s));
        QVERIFY(page.contains(u"Lech: 1 Angeltag Keine Fänge."_s));
        QVERIFY(page.contains(u"Jahr 2025: 1 Angeltag"_s));
        QVERIFY(!page.contains(u"Datum"_s));
    }

    void aFileThatCannotBeWrittenGivesFalse() {
        const ReturnPages pages(MakeCatchReturn(2026, std::nullopt, Season(), {}), kAngler, kCreated, kComma);
        QVERIFY(!SaveReturnPdf(pages, FFolder.filePath(u"no-such-folder/return.pdf"_s)));
        QVERIFY(!QFile::exists(FFolder.filePath(u"no-such-folder"_s)));
        const QString folder = FFolder.filePath(u"a-folder.pdf"_s);
        QVERIFY(QDir().mkdir(folder));
        QVERIFY(!SaveReturnPdf(pages, folder));
        QVERIFY(QFileInfo(folder).isDir());
    }

private:
    QTemporaryDir FFolder;
};

QTEST_MAIN(ReturnPagesTest)
#include "returnpages_test.moc"
