// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Rows of a table as the clipboard takes them, for a spreadsheet to paste
// as cells: the columns' titles and then each row, as tab-separated text and
// as an HTML table. Each cell as the table shows it (numbers with the
// decimal separator in force), but without the "≈" that marks an estimate,
// and with a plain "-" for the minus sign, so that a spreadsheet reads it
// as a number.

#include <QList>

#include <memory>

class QAbstractItemModel;
class QMimeData;

namespace squamora {

// The rows given (in the order given) with every column of the model.
std::unique_ptr<QMimeData> RowsForClipboard(const QAbstractItemModel& model, const QList<int>& rows);

}  // namespace squamora
