// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The catches of the log window's table, one row each, in the columns of
// CatchColumn: each field as the log shows it (numbers with the decimal
// separator in force, dates as 16.12.2026), and for editing as the user
// typed it. Sorted by any column as the log sorts; the order stays when
// other catches are set. It never writes to the log: an edit goes to the
// editor that the window gives, and the row changes only when the log took
// it, with the K-factor following length and weight.

#include "catch.h"
#include "catch_list.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

namespace squamora {

class CatchTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Takes a catch with the user's change (edited holds all its fields) to
    // the log and gives the catch as saved, or nothing when the log refused
    // it; the editor tells the user why.
    using Editor = std::function<std::optional<Catch>(const Catch& before, const CatchEntry& edited)>;

    explicit CatchTableModel(QObject* parent = nullptr);

    // Shows these catches, in the order chosen last (at first the log's own).
    void SetCatches(std::vector<Catch> catches);
    const std::vector<Catch>& Catches() const { return FCatches; }
    // The catch shown in the row, nullptr where there is none.
    const Catch* CatchAt(int row) const;
    // The row that shows the catch, -1 where none does.
    int RowOf(CatchId id) const;
    // Without an editor no field can be edited.
    void SetEditor(Editor editor);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    std::vector<Catch> FCatches;
    CatchOrder FOrder;
    Editor FEditor;
};

}  // namespace squamora
