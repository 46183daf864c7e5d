// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Rows of a table as the clipboard takes them, for a spreadsheet to paste
// as cells: the columns' titles and then each row, as tab-separated text and
// as an HTML table. Each cell as the table shows it (numbers with the
// decimal separator in force), but without the "≈" that marks an estimate,
// and with a plain "-" for the minus sign, so that a spreadsheet reads it
// as a number. In the HTML table, each cell of a date, a number or a
// percentage also carries its value and number format in the attributes
// that LibreOffice Calc writes and reads (sdval, sdnum), and each text
// cell the text format: pasted with Calc's defaults, a date is a date, "-21
// %" the number -0.21 shown as a percentage, and a note such as "=1+1" or
// "12" stays the text it is. A cell that does not read as its kind (an
// empty one) is plain.

#include <QList>

#include <memory>
#include <vector>

class QAbstractItemModel;
class QMimeData;

namespace squamora {

enum class CellKind {
    Text,
    Number,   // "-30,5" with the decimal separator in force
    Date,     // "03.05.2026"
    Percent,  // "+10 %"
};

// The rows given (in the order given) with every column of the model; the
// kinds of the columns' cells in column order (text where none is given),
// their numbers written with separator.
std::unique_ptr<QMimeData> RowsForClipboard(const QAbstractItemModel& model, const QList<int>& rows,
                                            const std::vector<CellKind>& kinds, char separator);

}  // namespace squamora
