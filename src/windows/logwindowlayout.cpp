// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logwindowlayout.h"

#include "xdg_folders.h"

#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QSplitter>
#include <QStringList>
#include <QTableView>

#include <optional>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// Turns the state of live widgets into named values of a LayoutFile and back. Restore reads the
// file, applies geometry, split, widths and order, and leaves the filter pending; ChooseFilter
// later takes its values from that same reading, since a combo box can only find an entry it
// already holds. Save collects all parts from the widgets again and writes them. The helpers check
// saved text before they apply it, so what does not fit leaves the widget as it was.
const QByteArray kKind = "[Squamora Fangbuch-Fenster 1]";

// The columns' titles: widths count only for the columns they were saved for.
QByteArray ColumnTitles(const QTableView& table) {
    QStringList titles;
    const QAbstractItemModel& model = *table.model();
    for (int column = 0; column < model.columnCount(); ++column)
        titles << model.headerData(column, Qt::Horizontal).toString();
    return titles.join(u'\t').toUtf8();
}

// The last column takes what is left, so its width is not kept.
QByteArray ColumnWidths(const QHeaderView& header) {
    QByteArrayList widths;
    // Four columns give three numbers, such as "120,80,95".
    for (int section = 0; section + 1 < header.count(); ++section)
        widths << QByteArray::number(header.sectionSize(section));
    return widths.join(',');
}

void RestoreWidths(QHeaderView& header, const QByteArray& text) {
    const QByteArrayList widths = text.split(',');
    // An empty text still splits into one empty part; with two columns it passes this check, and
    // toInt then refuses it.
    if (widths.size() != header.count() - 1)
        return;
    for (int section = 0; section < widths.size(); ++section) {
        bool ok = false;
        const int width = widths[section].toInt(&ok);
        // Each width is judged alone: a bad one is skipped and the others still apply.
        if (ok && width >= header.minimumSectionSize() && width <= 4000)
            header.resizeSection(section, width);
    }
}

QByteArray Order(const QHeaderView& header) {
    // The third column in descending order becomes "2,ab".
    return QByteArray::number(header.sortIndicatorSection()) +
           (header.sortIndicatorOrder() == Qt::AscendingOrder ? ",auf" : ",ab");
}

void RestoreOrder(QTableView& table, const QByteArray& text) {
    const QByteArrayList parts = text.split(',');
    bool ok = false;
    const int column = parts.first().toInt(&ok);
    if (parts.size() != 2 || !ok || column < 0 || column >= table.model()->columnCount() ||
        (parts[1] != "auf" && parts[1] != "ab"))
        return;
    // This also sets the header's sort indicator, from which Order reads when the layout is saved.
    table.sortByColumn(column, parts[1] == "auf" ? Qt::AscendingOrder : Qt::DescendingOrder);
}

// A filter choice as its value: absent for all, text otherwise ("" for the
// catches without a water).
void KeepChoice(LayoutFile& file, const QString& name, const QComboBox& choice) {
    // A box without a current entry gives an invalid value too, so its key is removed as for all.
    const QVariant chosen = choice.currentData();
    if (chosen.isValid())
        file.SetValue(name, chosen.toString().toUtf8());
    else
        file.Remove(name);
}

void Choose(QComboBox& choice, const std::optional<QByteArray>& value) {
    if (!value)
        return;
    const int found = choice.findData(QString::fromUtf8(*value));
    if (found < 0)
        return;
    // No currentIndexChanged goes out, so the caller has to read the filter afterwards.
    const QSignalBlocker quiet(choice);
    choice.setCurrentIndex(found);
}

}  // namespace

LogWindowLayout::LogWindowLayout(QString fileName) : FFile(std::move(fileName), kKind) {}

QString LogWindowLayout::DefaultFileName() {
    return QFile::decodeName(QByteArray::fromStdString(ProgramFile(UserFolder::State, "logwindow.ini")));
}

void LogWindowLayout::Restore(const Parts& parts) {
    FFile.Read();
    if (const std::optional<QByteArray> geometry = FFile.Value(u"Fenster"_s))
        parts.window.restoreGeometry(*geometry);
    if (const std::optional<QByteArray> split = FFile.Value(u"Teilung"_s))
        parts.split.restoreState(*split);
    QHeaderView& header = *parts.table.horizontalHeader();
    const std::optional<QByteArray> widths = FFile.Value(u"Breiten"_s);
    // RestoreWidths compares only the number of columns; comparing the titles also catches renamed
    // or reordered ones. Without saved titles the widths are ignored.
    if (widths && FFile.Value(u"Spalten"_s) == ColumnTitles(parts.table))
        RestoreWidths(header, *widths);
    if (const std::optional<QByteArray> order = FFile.Value(u"Ordnung"_s))
        RestoreOrder(parts.table, *order);
    FFilterPending = true;
}

void LogWindowLayout::ChooseFilter(QComboBox& species, QComboBox& water) {
    if (!FFilterPending)
        return;
    // Cleared even if a saved choice is not found, so that a later call cannot override what the
    // user has chosen since.
    FFilterPending = false;
    Choose(species, FFile.Value(u"Art"_s));
    Choose(water, FFile.Value(u"Gewaesser"_s));
}

bool LogWindowLayout::Save(const Parts& parts) {
    FFile.SetValue(u"Fenster"_s, parts.window.saveGeometry());
    FFile.SetValue(u"Teilung"_s, parts.split.saveState());
    FFile.SetValue(u"Spalten"_s, ColumnTitles(parts.table));
    FFile.SetValue(u"Breiten"_s, ColumnWidths(*parts.table.horizontalHeader()));
    FFile.SetValue(u"Ordnung"_s, Order(*parts.table.horizontalHeader()));
    KeepChoice(FFile, u"Art"_s, parts.species);
    KeepChoice(FFile, u"Gewaesser"_s, parts.water);
    return FFile.Write();
}

}  // namespace squamora
