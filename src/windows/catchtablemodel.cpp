// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catchtablemodel.h"

#include "decimalseparator.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// Both texts serve two ways: Shown writes them into the cells and ReleasedOf compares typed text
// with them, so changing one also changes what an edit accepts.
const QString kKept = u"entnommen"_s;
const QString kReleased = u"zurückgesetzt"_s;

// The deviation column is the last one. It has no case in the switches over CatchColumn and is
// told apart by its number.
constexpr int kColumns = CatchTableModel::kDeviationColumn + 1;

struct ColumnText {
    QString title;
    QString description;  // what a screen reader says of the column and its cells
};

// The column's value is the index into the table, so the entries must stand in the order of the
// column numbers, with the deviation last. A missing entry would compile and leave the last title
// empty.
const ColumnText& TextOf(CatchColumn column) {
    static const ColumnText texts[kColumns] = {
        {u"Datum"_s, u"Tag des Fangs"_s},
        {u"Art"_s, u"Fischart des Fangs"_s},
        {u"Länge/cm"_s, u"Länge des Fangs in Zentimetern"_s},
        {u"Gewicht/g"_s, u"Gewicht des Fangs in Gramm"_s},
        {u"K-Faktor"_s, u"K-Faktor des Fangs, aus Länge und Gewicht berechnet"_s},
        {u"Gewässer"_s, u"Gewässer des Fangs"_s},
        {u"Notiz"_s, u"Notiz zum Fang"_s},
        {u"Anzahl"_s,
         u"Anzahl der Fische des Fangs; bei mehreren ist die Länge ihr Durchschnitt, das Gewicht ihre Summe"_s},
        {u"Verbleib"_s, u"Ob die Fische entnommen oder zurückgesetzt wurden"_s},
        {u"Abweichung"_s, u"Gewicht des Fangs gegenüber dem erwarteten Gewicht der Art in Prozent"_s},
    };
    return texts[static_cast<int>(column)];
}

QString Shown(const Catch& logged, CatchColumn column) {
    switch (column) {
        case CatchColumn::Date:
            return QString::fromStdString(ShownDate(logged.date));
        case CatchColumn::Species:
            return QString::fromStdString(logged.species);
        case CatchColumn::Length:
            return QString::fromStdString(ShownLength(logged, DecimalSeparator()));
        case CatchColumn::Weight:
            // An estimate is marked as one; it still sorts and sums as a number.
            return (logged.weightEstimated ? u"≈ "_s : QString()) +
                   QString::fromStdString(ShownWeight(logged, DecimalSeparator()));
        case CatchColumn::KFactor:
            return QString::fromStdString(ShownKFactor(logged, DecimalSeparator()));
        case CatchColumn::Water:
            return QString::fromStdString(logged.water);
        case CatchColumn::Note:
            return QString::fromStdString(logged.note);
        case CatchColumn::Count:
            return QString::number(logged.count);
        case CatchColumn::Released:
            return logged.released ? kReleased : kKept;
    }
    // A column without a case ends here with an empty text, such as the deviation column when data
    // is asked for its EditRole.
    return {};
}

// Length and weight are edited as the user typed them, the rest as shown.
QString Editable(const Catch& logged, CatchColumn column) {
    if (column == CatchColumn::Length)
        return QString::fromStdString(logged.lengthText);
    if (column == CatchColumn::Weight)
        return QString::fromStdString(logged.weightText);
    return Shown(logged, column);
}

// "+7 %", "−12 %", "0 %".
QString DeviationText(const CatchDeviation& deviation) {
    // The sign is put before the absolute value, because QString::number would write a plain
    // hyphen: −12 is built from "−", "12" and " %".
    const QString sign = deviation.percent > 0 ? u"+"_s : deviation.percent < 0 ? u"−"_s : QString();
    return sign + QString::number(std::abs(deviation.percent), 'f', 0) + u" %"_s;
}

// Numbers stand right, so that their places line up.
QVariant AlignmentOf(CatchColumn column) {
    const bool number = column == CatchColumn::Length || column == CatchColumn::Weight ||
                        column == CatchColumn::KFactor || column == CatchColumn::Count ||
                        static_cast<int>(column) == CatchTableModel::kDeviationColumn;
    return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
}

// Anzahl as typed; anything but a whole number becomes 0, which the log
// refuses with its message.
int CountOf(const std::string& text) {
    bool read = false;
    // An empty text, "2,5" and a number too large for an int all leave read false; blanks around
    // the number do no harm, and a negative whole number passes as it is.
    const int count = QString::fromStdString(text).trimmed().toInt(&read);
    return read ? count : 0;
}

// "entnommen" or "zurückgesetzt" in any case; any other text keeps the
// Verbleib as it was.
bool ReleasedOf(const std::string& text, bool before) {
    const QString typed = QString::fromStdString(text).trimmed();
    if (typed.compare(kReleased, Qt::CaseInsensitive) == 0)
        return true;
    if (typed.compare(kKept, Qt::CaseInsensitive) == 0)
        return false;
    return before;
}

// The entry with the column's field replaced by the text; a date that is
// no date becomes no day, which the log refuses with its message. A weight
// typed is a weighed one.
void Replace(CatchEntry& entry, CatchColumn column, std::string text) {
    switch (column) {
        case CatchColumn::Date:
            entry.date = ReadGermanDate(text).value_or(CatchDate{});
            break;
        case CatchColumn::Species:
            entry.species = std::move(text);
            break;
        case CatchColumn::Length:
            entry.lengthText = std::move(text);
            break;
        case CatchColumn::Weight:
            // This has to be compared before the move below empties the text. A weight text handed
            // back as it was keeps the mark of an estimate.
            if (text != entry.weightText)
                entry.weightEstimated = false;
            entry.weightText = std::move(text);
            break;
        case CatchColumn::Water:
            entry.water = std::move(text);
            break;
        case CatchColumn::Note:
            entry.note = std::move(text);
            break;
        case CatchColumn::Count:
            entry.count = CountOf(text);
            break;
        case CatchColumn::Released:
            entry.released = ReleasedOf(text, entry.released);
            break;
        // The K-Faktor is worked out from length and weight, so there is no field to take the
        // text; flags keeps the column from being edited.
        case CatchColumn::KFactor:
            break;
    }
}

// The cast checks nothing: the deviation column's number comes out as a value without an
// enumerator's case, so callers that treat it specially test index.column() themselves.
CatchColumn ColumnOf(const QModelIndex& index) {
    return static_cast<CatchColumn>(index.column());
}

}  // namespace

// The order of the rows lies in two members: FByDeviation while it holds a value, otherwise
// FOrder. SortRows brings the whole list into that order and Before compares two catches by it;
// the two must agree, as PlaceOf finds a changed catch's row by binary search. An edit leaves
// through FEditor and reaches the rows only when the resulting change comes in through Apply.
CatchTableModel::CatchTableModel(const StringList& factors, QObject* parent)
    : QAbstractTableModel(parent), FFactors(factors) {}

// In the default order the rows are taken as they come, so they must already be handed over in it;
// PlaceOf relies on that. The reset makes views drop their selection and current row.
void CatchTableModel::SetCatches(CatchRows catches) {
    beginResetModel();
    FCatches = std::move(catches);
    if (FOrder != CatchOrder{} || FByDeviation)
        SortRows();
    endResetModel();
}

// This can only take rows away; a wider filter needs the catches set anew. No sort follows, so the
// rows that stay must keep their order.
void CatchTableModel::Narrow(const CatchFilter& filter) {
    beginResetModel();
    FCatches.KeepAdmitted(filter);
    endResetModel();
}

// Empty for a catch that has no deviation. The cells, Before and SortByDeviation all ask here, so
// what is shown and what is sorted by are the same figure.
std::optional<CatchDeviation> CatchTableModel::Deviation(const Catch& logged) const {
    return DeviationOf(logged, FFactors, DecimalSeparator());
}

// By "Abweichung", catches without one last either way, and equal ones in
// the log's own order.
bool CatchTableModel::Before(const Catch& a, const Catch& b) const {
    if (!FByDeviation)
        return Precedes(a, b, FOrder);
    const std::optional<CatchDeviation> first = Deviation(a);
    const std::optional<CatchDeviation> second = Deviation(b);
    // Decided before the direction is looked at: with 7, −12 and none, the largest first gives 7,
    // −12, none and the smallest first −12, 7, none.
    if (first.has_value() != second.has_value())
        return first.has_value();
    if (first && first->percent != second->percent)
        return *FByDeviation ? first->percent > second->percent : first->percent < second->percent;
    return Precedes(a, b);
}

// Sends no signals itself, so callers must enclose it in a model reset or a layout change.
void CatchTableModel::SortRows() {
    if (FByDeviation)
        SortByDeviation();
    else
        FCatches.Sort(FOrder);
}

// In the order of Before, each catch's percentage worked out once rather
// than at every comparison.
void CatchTableModel::SortByDeviation() {
    // Just what the comparison needs, and the row the catch stood in before the sort.
    struct Key {
        std::optional<double> percent;
        CatchDate date;
        CatchId id;
        std::uint32_t position;
    };
    std::vector<Key> keys;
    keys.reserve(FCatches.Size());
    for (std::size_t row = 0; row < FCatches.Size(); ++row) {
        // The species is added to the numbers because the deviation is measured against the weight
        // expected for the species.
        Catch logged = FCatches.NumbersAt(row);
        logged.species = FCatches.SpeciesAt(row);
        const std::optional<CatchDeviation> deviation = Deviation(logged);
        keys.push_back({deviation ? std::optional(deviation->percent) : std::nullopt, logged.date, logged.id,
                        static_cast<std::uint32_t>(row)});
    }
    const bool largestFirst = *FByDeviation;
    // This must give the same order as Before, ties included, or later insertions would land in
    // wrong places. Equal percentages put the later date first, then the higher id; distinct ids
    // leave no ties, so the sort need not be stable.
    std::sort(keys.begin(), keys.end(), [largestFirst](const Key& a, const Key& b) {
        if (a.percent.has_value() != b.percent.has_value())
            return a.percent.has_value();
        if (a.percent && *a.percent != *b.percent)
            return largestFirst ? *a.percent > *b.percent : *a.percent < *b.percent;
        return a.date != b.date ? a.date > b.date : a.id > b.id;
    });
    // Each entry names the old row that goes to this new place: 3 %, 9 % and none in rows 0, 1 and
    // 2, largest first, give 1, 0, 2.
    std::vector<std::uint32_t> positions;
    positions.reserve(keys.size());
    for (const Key& key : keys)
        positions.push_back(key.position);
    FCatches.Reorder(std::move(positions));
}

// Keeps the rows in step with the log without a reset, so that the view keeps its place. The
// filter must be the one the shown rows were chosen by.
void CatchTableModel::Apply(const LogChange& change, const CatchFilter& filter) {
    for (const CatchChange& one : change.catches) {
        const std::optional<Catch>& known = one.before ? one.before : one.after;
        // Looked up anew for each change, since the one before may have shifted the rows.
        const int row = known ? RowOf(known->id) : -1;
        // The filter is asked about the new state: an edited catch that no longer passes loses its
        // row, and one that now passes gains one. A deleted catch has no after and is removed if
        // it was shown.
        const bool shown = one.after && filter.Admits(*one.after);
        if (shown) {
            Put(*one.after, row);
        } else if (row >= 0) {
            beginRemoveRows({}, row, row);
            FCatches.Erase(static_cast<std::size_t>(row));
            endRemoveRows();
        }
    }
}

// The catch shown at its place; row: where it stands now, -1 where it is
// not shown yet. A row that moves takes the view's current row and
// selection along.
void CatchTableModel::Put(const Catch& logged, int row) {
    const int place = PlaceOf(logged, row);
    if (row < 0) {
        beginInsertRows({}, place, place);
        FCatches.Insert(static_cast<std::size_t>(place), logged);
        endInsertRows();
        return;
    }
    if (place != row) {
        // Qt counts the destination in the rows as they stand before the move: from row 2 to place
        // 5 it is 6, from row 5 to place 2 it is 2. A place equal to the row would be refused,
        // hence the test above.
        beginMoveRows({}, row, row, {}, place > row ? place + 1 : place);
        FCatches.Move(static_cast<std::size_t>(row), static_cast<std::size_t>(place));
        // The moved row still holds the old catch, so the new one is written at the place it has
        // reached.
        FCatches.Replace(static_cast<std::size_t>(place), logged);
        endMoveRows();
    } else {
        FCatches.Replace(static_cast<std::size_t>(row), logged);
    }
    // A move tells views only about positions; this makes them read the changed cells again.
    emit dataChanged(index(place, 0), index(place, kColumns - 1));
}

// Returns the place the catch has once the skipped row is taken out. That row still holds the old
// values, which may no longer fit the order, so the rows on either side of it are searched apart.
int CatchTableModel::PlaceOf(const Catch& logged, int skipped) const {
    // The first row from begin to end whose catch does not come before.
    const auto firstAfter = [&](int begin, int end) {
        while (begin < end) {
            const int middle = begin + (end - begin) / 2;
            if (Before(FCatches.At(static_cast<std::size_t>(middle)), logged))
                begin = middle + 1;
            else
                end = middle;
        }
        return begin;
    };
    const int size = rowCount();
    if (skipped < 0)
        return firstAfter(0, size);
    const int left = firstAfter(0, skipped);
    if (left != skipped)
        return left;
    // One less, as the skipped row no longer counts. With five rows, row 1 skipped and the catch
    // belonging after row 3, the search gives 4 and the place is 3; if it belongs where it was,
    // the search gives 2 and the place is 1.
    return firstAfter(skipped + 1, size) - 1;
}

// Hands out a copy, which stays valid when the rows change. An invalid index has row −1 and gives
// none.
std::optional<Catch> CatchTableModel::CatchAt(int row) const {
    if (row < 0 || row >= rowCount())
        return std::nullopt;
    return FCatches.At(static_cast<std::size_t>(row));
}

// A walk through all rows, since they are not ordered by id; −1 when the catch is not shown.
int CatchTableModel::RowOf(CatchId id) const {
    for (std::size_t row = 0; row < FCatches.Size(); ++row)
        if (FCatches.IdAt(row) == id)
            return static_cast<int>(row);
    return -1;
}

// An empty editor makes the table read-only: flags then marks no cell as editable and setData
// refuses.
void CatchTableModel::SetEditor(Editor editor) {
    FEditor = std::move(editor);
}

int CatchTableModel::rowCount(const QModelIndex& parent) const {
    // The rows of a table have no children, so a valid parent has none.
    return parent.isValid() ? 0 : static_cast<int>(FCatches.Size());
}

int CatchTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant CatchTableModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::ToolTipRole &&
        role != Qt::TextAlignmentRole && role != Qt::AccessibleDescriptionRole)
        return {};  // asked for every cell painted: answered without reading the catch
    const std::optional<Catch> logged = CatchAt(index.row());
    if (!logged)
        return {};
    const CatchColumn column = ColumnOf(index);
    // Taken before the switch, because Shown knows no deviation. Alignment and description of this
    // column do go through the switch.
    if (index.column() == kDeviationColumn && (role == Qt::DisplayRole || role == Qt::ToolTipRole)) {
        const std::optional<CatchDeviation> deviation = Deviation(*logged);
        if (!deviation)
            return QString();
        return role == Qt::DisplayRole ? DeviationText(*deviation)
                                       : QString::fromStdString(deviation->verdict);
    }
    switch (role) {
        case Qt::DisplayRole:
            return Shown(*logged, column);
        case Qt::EditRole:
            return Editable(*logged, column);
        case Qt::ToolTipRole:
            // A long water or note may not fit its column.
            if (column == CatchColumn::Water || column == CatchColumn::Note)
                return Shown(*logged, column);
            return {};
        case Qt::TextAlignmentRole:
            return AlignmentOf(column);
        case Qt::AccessibleDescriptionRole:
            return TextOf(column).description;
        default:
            return {};
    }
}

QVariant CatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= kColumns)
        return QAbstractTableModel::headerData(section, orientation, role);
    const auto column = static_cast<CatchColumn>(section);
    switch (role) {
        case Qt::DisplayRole:
            return TextOf(column).title;
        case Qt::AccessibleDescriptionRole:
        case Qt::ToolTipRole:
            return TextOf(column).description;
        case Qt::TextAlignmentRole:
            return AlignmentOf(column);
        // The header view asks for this when a column is first clicked for sorting.
        case Qt::InitialSortOrderRole:
            // The newest catches first, the rest from the smallest and from A.
            return column == CatchColumn::Date ? Qt::DescendingOrder : Qt::AscendingOrder;
        default:
            return {};
    }
}

Qt::ItemFlags CatchTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (FEditor && index.isValid() && ColumnOf(index) != CatchColumn::KFactor &&
        index.column() != kDeviationColumn)
        flags |= Qt::ItemIsEditable;
    return flags;
}

bool CatchTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const std::optional<Catch> before = CatchAt(index.row());
    if (role != Qt::EditRole || !before || !(flags(index) & Qt::ItemIsEditable))
        return false;
    // Both entries come from the same conversion, so comparing them shows nothing but what the
    // typed text changed.
    const CatchEntry unchanged = EntryOf(*before, DecimalSeparator());
    CatchEntry edited = unchanged;
    Replace(edited, ColumnOf(index), value.toString().toStdString());
    if (edited == unchanged)
        return true;  // an editor closed without a change writes nothing
    // The row changes, and may move or go, by the change the log announces.
    return FEditor(*before, edited);
}

// The rows that the view keeps track of (its current one, its selection)
// stay with their catches.
void CatchTableModel::sort(int column, Qt::SortOrder order) {
    if (column < 0 || column >= kColumns)
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Fetched after the signal above, because views may create persistent indexes in answer to it.
    // The ids must be read before the sort, while the rows still match.
    const QModelIndexList kept = persistentIndexList();
    std::vector<CatchId> keptIds;
    for (const QModelIndex& index : kept)
        keptIds.push_back(FCatches.IdAt(static_cast<std::size_t>(index.row())));
    if (column == kDeviationColumn) {
        // Holds true for the largest first. FOrder stays as it was but is not consulted while this
        // has a value.
        FByDeviation = order == Qt::DescendingOrder;
    } else {
        FByDeviation.reset();
        FOrder = {static_cast<CatchColumn>(column), order == Qt::DescendingOrder};
    }
    SortRows();
    std::unordered_map<CatchId, int> rows;
    if (!kept.isEmpty())
        for (std::size_t row = 0; row < FCatches.Size(); ++row)
            rows.emplace(FCatches.IdAt(row), static_cast<int>(row));
    // The lookup with at finds every id, since sorting neither adds nor removes a catch.
    for (qsizetype i = 0; i < kept.size(); ++i)
        changePersistentIndex(kept[i],
                              index(rows.at(keptIds[static_cast<std::size_t>(i)]), kept[i].column()));
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

}  // namespace squamora
