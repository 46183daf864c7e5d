// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "rowclipboard.h"

#include <QAbstractItemModel>
#include <QDate>
#include <QMimeData>
#include <QRegularExpression>
#include <QStringList>

#include <cstddef>
#include <optional>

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

// Calc reads sdval in the number form of the language that opens sdnum
// (German for the decimal comma, English (USA) for the point), and the
// format code that may follow in the form of the second language given.
QString LanguageOf(char separator) {
    return separator == ',' ? u"1031"_s : u"1033"_s;
}

// The places after the separator of a number as the table shows it, or
// nothing where the text is no number in that form (the table writes no
// thousands' separators).
std::optional<qsizetype> Decimals(const QString& number, char separator) {
    static const QRegularExpression kComma(u"^[+-]?[0-9]+(,([0-9]+))?$"_s);
    static const QRegularExpression kPoint(u"^[+-]?[0-9]+(\\.([0-9]+))?$"_s);
    const QRegularExpressionMatch match = (separator == ',' ? kComma : kPoint).match(number);
    if (!match.hasMatch())
        return std::nullopt;
    return match.capturedLength(2);
}

// The hundredth of a number, written as it is, by moving its separator
// two places left: "-21" gives "-0,21", "+2,5" gives "0,025".
QString Hundredth(const QString& number, char separator) {
    const bool negative = number.startsWith(u'-');
    QString digits = number;
    digits.remove(u'-').remove(u'+');
    qsizetype point = digits.indexOf(QChar::fromLatin1(separator));
    if (point < 0)
        point = digits.size();
    else
        digits.remove(point, 1);
    while (point < 3) {
        digits.prepend(u'0');
        ++point;
    }
    return (negative ? u"-"_s : QString()) + digits.left(point - 2) + QChar::fromLatin1(separator) +
           digits.mid(point - 2);
}

// A day as Calc counts it: from 30 December 1899.
QString DayNumber(const QDate& date) {
    return QString::number(QDate(1899, 12, 30).daysTo(date));
}

// The value and format attributes of the cell, empty where it is plain.
QString TypedAttributes(const QString& cell, CellKind kind, char separator) {
    const QString language = LanguageOf(separator);
    const auto typed = [](const QString& value, const QString& format) {
        const QString sdval = value.isEmpty() ? QString() : u" sdval=\"%1\""_s.arg(value);
        return sdval + u" sdnum=\"%1\""_s.arg(format.toHtmlEscaped());
    };
    switch (kind) {
        case CellKind::Text:
            return cell.isEmpty() ? QString() : typed({}, language + u';' + language + u";@"_s);
        case CellKind::Date: {
            const QDate date = QDate::fromString(cell, u"dd.MM.yyyy"_s);
            // Calc's own keywords take the date's format in German only.
            return date.isValid() ? typed(DayNumber(date), language + u";1031;TT.MM.JJJJ"_s) : QString();
        }
        case CellKind::Number:
            // Without a format of its own: Calc shows the number in its own
            // standard form, with the separator of its own locale.
            return Decimals(cell, separator) ? typed(cell, language + u';') : QString();
        case CellKind::Percent: {
            QString number = cell;
            if (!number.endsWith(u'%'))
                return {};
            number.chop(1);
            number = number.trimmed();
            const std::optional<qsizetype> decimals = Decimals(number, separator);
            if (!decimals)
                return {};
            // Calc takes a percentage's format only where it is one of its
            // own in English (USA), and shows it without a plus sign.
            return typed(Hundredth(number, separator),
                         language + (*decimals == 0 ? u";1033;0%"_s : u";1033;0.00%"_s));
        }
    }
    return {};
}

QString HtmlTitles(const QStringList& titles) {
    QString html = u"<tr>"_s;
    for (const QString& title : titles)
        html += u"<th>%1</th>"_s.arg(title.toHtmlEscaped());
    return html + u"</tr>"_s;
}

QString HtmlRow(const QStringList& cells, const std::vector<CellKind>& kinds, char separator) {
    QString html = u"<tr>"_s;
    for (qsizetype column = 0; column < cells.size(); ++column) {
        const auto index = static_cast<std::size_t>(column);
        const CellKind kind = index < kinds.size() ? kinds[index] : CellKind::Text;
        html += u"<td%1>%2</td>"_s.arg(TypedAttributes(cells[column], kind, separator),
                                       cells[column].toHtmlEscaped());
    }
    return html + u"</tr>"_s;
}

}  // namespace

std::unique_ptr<QMimeData> RowsForClipboard(const QAbstractItemModel& model, const QList<int>& rows,
                                            const std::vector<CellKind>& kinds, char separator) {
    const QStringList titles = Titles(model);
    QString text = titles.join(u'\t') + u'\n';
    QString html = u"<html><head><meta charset=\"utf-8\"></head><body><table>"_s + HtmlTitles(titles);
    for (const int row : rows) {
        const QStringList cells = Cells(model, row);
        text += cells.join(u'\t') + u'\n';
        html += HtmlRow(cells, kinds, separator);
    }
    html += u"</table></body></html>"_s;
    auto data = std::make_unique<QMimeData>();
    data->setText(text);
    data->setHtml(html);
    return data;
}

}  // namespace squamora
