// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// Rows for the clipboard: the HTML table's cells with the value and
// format attributes that LibreOffice Calc reads, so that it pastes dates,
// numbers and percentages as such and texts as text with its defaults,
// under either decimal separator; the tab-separated text as the table
// shows it.

#include "rowclipboard.h"

#include <QMimeData>
#include <QStandardItemModel>
#include <QtTest>

using namespace Qt::StringLiterals;
using squamora::CellKind;

// Lets CellKind be the type of a test data column, for addColumn and QFETCH. It has to stand at
// global scope and ahead of their first use.
Q_DECLARE_METATYPE(CellKind)

namespace {

// One row of one column, with its title.
std::unique_ptr<QMimeData> OneCell(const QString& shown, CellKind kind, char separator) {
    // The model owns the item and ends with this function, while the caller goes on reading the
    // returned data: the cells must have been written out by then.
    QStandardItemModel model(1, 1);
    model.setHorizontalHeaderLabels({u"Spalte"_s});
    model.setItem(0, 0, new QStandardItem(shown));
    return squamora::RowsForClipboard(model, {0}, {kind}, separator);
}

// The HTML of the row's cells, between <tr> and </tr>.
QString RowHtml(const QString& html, int row) {
    // Section 0 is what precedes the first <tr>, hence row + 1: row 0 is the line of titles and
    // row 1 the first row of data. A row that is not there gives an empty string.
    return html.section(u"<tr>"_s, row + 1, row + 1).section(u"</tr>"_s, 0, 0);
}

}  // namespace

// The function ending in _data fills a table, and Qt Test runs the function of the same name once
// for each of its rows.
class RowClipboardTest : public QObject {
    Q_OBJECT

private slots:
    void cellsCarryTheirValueAndFormat_data();
    void cellsCarryTheirValueAndFormat();
    void rowsAsTextAndAsATable();
};

void RowClipboardTest::cellsCarryTheirValueAndFormat_data() {
    // Each row below must stream its values in this order and with exactly these types, which is
    // why the separator is a char and the texts carry _s.
    QTest::addColumn<QString>("shown");
    QTest::addColumn<CellKind>("kind");
    QTest::addColumn<char>("separator");
    QTest::addColumn<QString>("cell");

    // Days counted from 30.12.1899, as Calc counts them.
    QTest::newRow("date") << u"03.05.2026"_s << CellKind::Date << ','
                          << u"<td sdval=\"46145\" sdnum=\"1031;1031;TT.MM.JJJJ\">03.05.2026</td>"_s;
    // Two days after 30.12.1899, hence 2. The first number in sdnum follows the separator, 1031
    // with a comma and 1033 with a point, while the date format keeps its 1031 under both.
    QTest::newRow("first day") << u"01.01.1900"_s << CellKind::Date << '.'
                               << u"<td sdval=\"2\" sdnum=\"1033;1031;TT.MM.JJJJ\">01.01.1900</td>"_s;
    // Not written as TT.MM.JJJJ, so it gets no value and is passed on as it stands.
    QTest::newRow("no date") << u"3.5.26"_s << CellKind::Date << ',' << u"<td>3.5.26</td>"_s;
    QTest::newRow("whole number") << u"5200"_s << CellKind::Number << ','
                                  << u"<td sdval=\"5200\" sdnum=\"1031;\">5200</td>"_s;
    // The value keeps the separator and the closing zero of the shown text.
    QTest::newRow("comma") << u"0,50"_s << CellKind::Number << ','
                           << u"<td sdval=\"0,50\" sdnum=\"1031;\">0,50</td>"_s;
    QTest::newRow("point") << u"-30.5"_s << CellKind::Number << '.'
                           << u"<td sdval=\"-30.5\" sdnum=\"1033;\">-30.5</td>"_s;
    // The estimate's sign is dropped from the value and from the shown text alike.
    QTest::newRow("estimate") << u"≈ 3891"_s << CellKind::Number << ','
                              << u"<td sdval=\"3891\" sdnum=\"1031;\">3891</td>"_s;
    // A point where the comma is the separator makes no number: the cell stays without attributes
    // instead of getting a wrong value.
    QTest::newRow("other separator") << u"30.5"_s << CellKind::Number << ',' << u"<td>30.5</td>"_s;
    QTest::newRow("empty number") << QString() << CellKind::Number << ',' << u"<td></td>"_s;
    // The value is a hundredth of what is shown, -21 / 100 = -0,21, and the typographic minus
    // becomes a plain hyphen in both places.
    QTest::newRow("percent below") << u"−21 %"_s << CellKind::Percent << ','
                                   << u"<td sdval=\"-0,21\" sdnum=\"1031;1033;0%\">-21 %</td>"_s;
    // The plus stays in the shown text but not in the value. The separator moves two places and
    // zeros are kept, so 10 gives 0,10 and not 0,1.
    QTest::newRow("percent above") << u"+10 %"_s << CellKind::Percent << ','
                                   << u"<td sdval=\"0,10\" sdnum=\"1031;1033;0%\">+10 %</td>"_s;
    QTest::newRow("percent none") << u"0 %"_s << CellKind::Percent << '.'
                                  << u"<td sdval=\"0.00\" sdnum=\"1033;1033;0%\">0 %</td>"_s;
    // A decimal place in the text changes the format as well, from 0% to 0.00%, and the value
    // grows to three places: 2,5 gives 0,025.
    QTest::newRow("percent places") << u"+2,5 %"_s << CellKind::Percent << ','
                                    << u"<td sdval=\"0,025\" sdnum=\"1031;1033;0.00%\">+2,5 %</td>"_s;
    QTest::newRow("percent large") << u"−123 %"_s << CellKind::Percent << ','
                                   << u"<td sdval=\"-1,23\" sdnum=\"1031;1033;0%\">-123 %</td>"_s;
    // Without the percent sign there is no value, yet the minus is still replaced.
    QTest::newRow("no percent") << u"−21"_s << CellKind::Percent << ',' << u"<td>-21</td>"_s;
    QTest::newRow("empty percent") << QString() << CellKind::Percent << ',' << u"<td></td>"_s;
    // Texts that Calc would otherwise take for a formula or a number.
    QTest::newRow("formula text") << u"=1+1"_s << CellKind::Text << ','
                                  << u"<td sdnum=\"1031;1031;@\">=1+1</td>"_s;
    QTest::newRow("number text") << u"12"_s << CellKind::Text << '.'
                                 << u"<td sdnum=\"1033;1033;@\">12</td>"_s;
    // Markup characters, quotes included, are escaped, so a note cannot break up the table.
    QTest::newRow("markup text") << u"<b> & \"x\""_s << CellKind::Text << ','
                                 << u"<td sdnum=\"1031;1031;@\">&lt;b&gt; &amp; &quot;x&quot;</td>"_s;
    // An empty cell has no attributes, whichever its kind.
    QTest::newRow("empty text") << QString() << CellKind::Text << ',' << u"<td></td>"_s;
}

void RowClipboardTest::cellsCarryTheirValueAndFormat() {
    QFETCH(QString, shown);
    QFETCH(CellKind, kind);
    QFETCH(char, separator);
    QFETCH(QString, cell);
    const std::unique_ptr<QMimeData> copied = OneCell(shown, kind, separator);
    // The titles are plain header cells without a format, whatever the column's kind.
    QCOMPARE(RowHtml(copied->html(), 0), u"<th>Spalte</th>"_s);
    QCOMPARE(RowHtml(copied->html(), 1), cell);
}

// Columns without a kind are text; the tab-separated form is the table's.
void RowClipboardTest::rowsAsTextAndAsATable() {
    QStandardItemModel model(2, 3);
    model.setHorizontalHeaderLabels({u"Datum"_s, u"Gewicht/g"_s, u"Notiz"_s});
    // The tab inside the note must come out as a blank, or the tab-separated text would gain a
    // fourth column in that line.
    const QStringList rows[] = {{u"01.06.2025"_s, u"≈ 3891"_s, u"Boilie\tnachts"_s},
                                {u"03.05.2026"_s, u"5200"_s, u"=1+1"_s}};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            model.setItem(row, column, new QStandardItem(rows[row][column]));
    // The rows come out in the order asked for, here the second before the first. Two kinds for
    // three columns leave "Notiz" without one.
    const std::unique_ptr<QMimeData> copied =
        squamora::RowsForClipboard(model, {1, 0}, {CellKind::Date, CellKind::Number}, ',');
    // The titles lead, every line ends with a line feed, and the estimate's sign is dropped here
    // as in the HTML.
    QCOMPARE(copied->text(),
             u"Datum\tGewicht/g\tNotiz\n"
             "03.05.2026\t5200\t=1+1\n"
             "01.06.2025\t3891\tBoilie nachts\n"_s);
    const QString html = copied->html();
    QVERIFY2(html.startsWith(u"<html><head><meta charset=\"utf-8\"></head><body><table>"_s),
             qPrintable(html));
    QVERIFY2(html.endsWith(u"</table></body></html>"_s), qPrintable(html));
    QCOMPARE(RowHtml(html, 0), u"<th>Datum</th><th>Gewicht/g</th><th>Notiz</th>"_s);
    QCOMPARE(RowHtml(html, 1),
             u"<td sdval=\"46145\" sdnum=\"1031;1031;TT.MM.JJJJ\">03.05.2026</td>"
             "<td sdval=\"5200\" sdnum=\"1031;\">5200</td>"
             "<td sdnum=\"1031;1031;@\">=1+1</td>"_s);
    // 01.06.2025 lies 336 days before 03.05.2026: 46145 - 336 = 45809.
    QCOMPARE(RowHtml(html, 2),
             u"<td sdval=\"45809\" sdnum=\"1031;1031;TT.MM.JJJJ\">01.06.2025</td>"
             "<td sdval=\"3891\" sdnum=\"1031;\">3891</td>"
             "<td sdnum=\"1031;1031;@\">Boilie nachts</td>"_s);
    // The titles and two rows; the checks above look at single rows and would not notice a further
    // one.
    QCOMPARE(html.count(u"<tr>"_s), 3);
}

// Builds the main function with the application object that the clipboard's data and the model run
// under.
QTEST_MAIN(RowClipboardTest)
#include "rowclipboard_test.moc"
