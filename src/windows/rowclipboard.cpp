// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "rowclipboard.h"

#include <QAbstractItemModel>
#include <QMimeData>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// A tab or line break in a note would split the cell. The minus sign that
// the table shows is one that a spreadsheet does not read as a number's.
QString Cell(const QVariant& value) {
    QString text = value.toString();
    text.remove(u'≈');
    text.replace(u'−', u'-');
    text.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
    return text.trimmed();
}

QStringList Titles(const QAbstractItemModel& model) {
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
        titles.append(Cell(model.headerData(column, Qt::Horizontal)));
    return titles;
}

QStringList Cells(const QAbstractItemModel& model, int row) {
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
        cells.append(Cell(model.index(row, column).data()));
    return cells;
}

QString HtmlRow(const QStringList& cells, const QString& tag) {
    QString html = u"<tr>"_s;
    for (const QString& cell : cells)
        html += u"<%1>%2</%1>"_s.arg(tag, cell.toHtmlEscaped());
    return html + u"</tr>"_s;
}

}  // namespace

std::unique_ptr<QMimeData> RowsForClipboard(const QAbstractItemModel& model, const QList<int>& rows) {
    const QStringList titles = Titles(model);
    QString text = titles.join(u'\t') + u'\n';
    QString html = u"<html><head><meta charset=\"utf-8\"></head><body><table>"_s + HtmlRow(titles, u"th"_s);
    for (const int row : rows) {
        const QStringList cells = Cells(model, row);
        text += cells.join(u'\t') + u'\n';
        html += HtmlRow(cells, u"td"_s);
    }
    html += u"</table></body></html>"_s;
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setHtml(html);
    return data;
}

}  // namespace squamora
