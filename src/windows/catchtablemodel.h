// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The catches of the log window's table, one row each, in the columns of
// CatchColumn: each field as the log shows it (numbers with the decimal
// separator in force, dates as 16.12.2026), and for editing as the user
// typed it. Sorted by any column as the log sorts; the order stays when
// other catches are set, and a change of the log is applied to the rows it
// concerns, each to its place in the order. It never writes to the log: an
// edit goes to the editor that the window gives, and the row changes only
// with the change the log announces, the K-factor following length and
// weight. After the log's columns, "Abweichung": the catch against its
// species' expected weight in percent (see DeviationOf), its verdict as
// the cell's tooltip, sorted by the percentage, catches without one last.
// The rows are kept small (CatchRows), so that a club's log of a million
// catches is shown without holding a Catch object for each.

#include "catch.h"
#include "catch_list.h"
#include "catch_rows.h"
#include "catchdeviation.h"
#include "log_change.h"
#include "stringlist.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <vector>

namespace squamora {

class CatchTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // Takes a catch with the user's change (edited holds all its fields) to
    // the log; false when the log refused it, and the editor tells the user
    // why.
    using Editor = std::function<bool(const Catch& before, const CatchEntry& edited)>;

    // The column "Abweichung", after those of CatchColumn.
    static constexpr int kDeviationColumn = static_cast<int>(CatchColumn::Released) + 1;

    // factors: the species catalogue for "Abweichung"; it outlives the model.
    explicit CatchTableModel(const StringList& factors, QObject* parent = nullptr);

    // Shows these catches, given in the log's own order (as Logbook::Rows
    // gives them), in the order chosen last (at first the log's own).
    void SetCatches(CatchRows catches);
    // Only the rows shown that the filter admits, in the order they stand.
    void Narrow(const CatchFilter& filter);
    // Applies the change to the rows: a catch that the filter admits is
    // shown at its place in the order, one that it does not is not.
    void Apply(const LogChange& change, const CatchFilter& filter);
    const CatchRows& Catches() const { return FCatches; }
    // The catch shown in the row, nothing where there is none.
    std::optional<Catch> CatchAt(int row) const;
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
    void Put(const Catch& logged, int row);
    // The row where the catch belongs, among the others than the one in row skipped.
    int PlaceOf(const Catch& logged, int skipped) const;
    // Whether a comes before b in the order chosen.
    bool Before(const Catch& a, const Catch& b) const;
    void SortRows();
    void SortByDeviation();
    std::optional<CatchDeviation> Deviation(const Catch& logged) const;

    CatchRows FCatches;
    CatchOrder FOrder;
    const StringList& FFactors;
    // Sorted by "Abweichung": the direction, true for the largest first.
    std::optional<bool> FByDeviation;
    Editor FEditor;
};

}  // namespace squamora
