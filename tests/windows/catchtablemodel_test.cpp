// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The log window's table model on its compact rows: each cell says what
// the catch itself shows, each column sorts as SortCatches sorts the
// catches ("Abweichung" by DeviationOf), and a change of the log moves,
// adds or drops just its rows.

#include "catchtablemodel.h"
#include "catchdeviation.h"
#include "decimalseparator.h"
#include "stringlist.h"

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using squamora::Catch;
using squamora::CatchColumn;
using squamora::CatchTableModel;

// The entry passes through CheckEntry, so a test catch carries what that check makes of the typed
// texts. A refused entry ends the whole run through qFatal. Id and revision are set afterwards,
// since the entry has no place for them.
Catch Logged(squamora::CatchId id, squamora::CatchDate date, std::string species, std::string length,
             std::string weight, std::string water, std::string note, int count = 1, bool released = false,
             bool estimated = false) {
    // The point is named as the entry's decimal separator, so "85.5" reads the same whatever
    // separator the system uses.
    squamora::CatchEntry entry{date, species, length, weight, water, note, '.', count, released, estimated};
    squamora::Outcome<Catch> checked = squamora::CheckEntry(entry);
    if (!checked)
        qFatal("catch refused: %s", checked.Problem().message.c_str());
    Catch logged = checked.Value();
    logged.id = id;
    logged.revision = 1;
    return logged;
}

// ≈ weights, notes beyond ASCII, no water, mass catches, a species the
// catalogue does not know, and equal values of one day.
std::vector<Catch> Cases() {
    // Each id is its position plus one, and the tests below rely on that: index 0 is id 1, index 5
    // is id 6. Ids 1 and 8 differ only in id and date, so they tie in the other columns.
    return {
        Logged(1, 2025y / 6 / 1, "Zander", "60", "2000", "Rhein", "Gummifisch"),
        Logged(2, 2026y / 5 / 3, "Hecht", "85.5", "4100", "Große Röder", "„Wobbler“ – früh 🎣"),
        Logged(3, 2026y / 7 / 9, "Hecht", "98", "5200", "", "", 1, true),
        Logged(4, 2026y / 7 / 9, "Barsch", "30", "4800", "Altrhein", "Spinner", 12, false, true),
        Logged(5, 2024y / 9 / 30, "Karpfen", "75", "11366", "Baggersee", "boilie"),
        Logged(6, 2026y / 7 / 9, "Döbel", "40", "900", "Rhein", ""),
        Logged(7, 2023y / 1 / 2, "Hecht", "61.3", "1960", "", "", 1, false, true),
        Logged(8, 2026y / 7 / 9, "Zander", "60", "2000", "Rhein", "Gummifisch"),
    };
}

// There is no line for "Döbel", so id 6 has no factor to be compared with.
squamora::StringList Factors() {
    squamora::StringList factors;
    for (const char* line : {"Hecht=0.62", "Zander=0.9", "Barsch=1.4", "Karpfen=1.8"})
        factors.Add(line);
    return factors;
}

squamora::CatchRows RowsOf(const std::vector<Catch>& catches) {
    squamora::CatchRows rows;
    for (const Catch& logged : catches)
        rows.Append(logged);
    return rows;
}

// CatchAt may come back empty, but the loop stays below rowCount(), so it is dereferenced
// unchecked.
std::vector<squamora::CatchId> Ids(const CatchTableModel& model) {
    std::vector<squamora::CatchId> ids;
    for (int row = 0; row < model.rowCount(); ++row)
        ids.push_back(model.CatchAt(row)->id);
    return ids;
}

std::vector<squamora::CatchId> Ids(const std::vector<Catch>& catches) {
    std::vector<squamora::CatchId> ids;
    for (const Catch& logged : catches)
        ids.push_back(logged.id);
    return ids;
}

}  // namespace

class CatchTableModelTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this once before the first test, so the separator is read before any test asks
    // for DecimalSeparator().
    void initTestCase() { squamora::ReadDecimalSeparator(); }
    void cellsSayWhatTheCatchShows();
    void eachColumnSortsAsTheCatches();
    void changesMoveAddAndDropTheirRows();
};

void CatchTableModelTest::cellsSayWhatTheCatchShows() {
    // Declared before the model and so destroyed after it: the factors stay valid as long as the
    // model lives.
    const squamora::StringList factors = Factors();
    CatchTableModel model(factors);
    const std::vector<Catch> catches = Cases();
    // Nothing is sorted in this test: the rows must keep the order they were appended in, because
    // row n is compared with catches[n].
    model.SetCatches(RowsOf(catches));
    QCOMPARE(model.rowCount(), static_cast<int>(catches.size()));
    const char separator = squamora::DecimalSeparator();
    for (int row = 0; row < model.rowCount(); ++row) {
        const Catch& logged = catches[static_cast<std::size_t>(row)];
        QCOMPARE(*model.CatchAt(row), logged);
        // toString() turns an invalid answer into an empty string, so an empty water and no answer
        // at all look alike here. The checks for unanswered roles therefore ask isValid() instead.
        const auto cell = [&](CatchColumn column, int role = Qt::DisplayRole) {
            return model.data(model.index(row, static_cast<int>(column)), role).toString();
        };
        const auto text = [](const std::string& shown) { return QString::fromStdString(shown); };
        QCOMPARE(cell(CatchColumn::Date), text(squamora::ShownDate(logged.date)));
        QCOMPARE(cell(CatchColumn::Species), text(logged.species));
        QCOMPARE(cell(CatchColumn::Length), text(squamora::ShownLength(logged, separator)));
        QCOMPARE(cell(CatchColumn::Length, Qt::EditRole), text(logged.lengthText));
        QCOMPARE(cell(CatchColumn::Weight), (logged.weightEstimated ? u"≈ "_s : QString()) +
                                                text(squamora::ShownWeight(logged, separator)));
        // The edit role gives the bare weightText, without the "≈ " that an estimated weight such
        // as id 4's has on display.
        QCOMPARE(cell(CatchColumn::Weight, Qt::EditRole), text(logged.weightText));
        QCOMPARE(cell(CatchColumn::KFactor), text(squamora::ShownKFactor(logged, separator)));
        QCOMPARE(cell(CatchColumn::Water), text(logged.water));
        QCOMPARE(cell(CatchColumn::Water, Qt::ToolTipRole), text(logged.water));
        QCOMPARE(cell(CatchColumn::Note), text(logged.note));
        QCOMPARE(cell(CatchColumn::Note, Qt::ToolTipRole), text(logged.note));
        QCOMPARE(cell(CatchColumn::Count), QString::number(logged.count));
        QCOMPARE(cell(CatchColumn::Released), logged.released ? u"zurückgesetzt"_s : u"entnommen"_s);
        const std::optional<squamora::CatchDeviation> deviation =
            squamora::DeviationOf(logged, factors, separator);
        const QString verdict =
            model.data(model.index(row, CatchTableModel::kDeviationColumn), Qt::ToolTipRole).toString();
        QCOMPARE(verdict, deviation ? text(deviation->verdict) : QString());
        // Roles the table asks of every painted cell and the model does not answer.
        QVERIFY(!model.data(model.index(row, 0), Qt::FontRole).isValid());
        QVERIFY(!model.data(model.index(row, 0), Qt::DecorationRole).isValid());
    }
    // One row past the end and a negative row both give an empty result, the two nearest misses of
    // the valid range.
    QVERIFY(!model.CatchAt(model.rowCount()));
    QVERIFY(!model.CatchAt(-1));
}

void CatchTableModelTest::eachColumnSortsAsTheCatches() {
    const squamora::StringList factors = Factors();
    CatchTableModel model(factors);
    model.SetCatches(RowsOf(Cases()));
    // The enumerator's value serves as the model's column number, and Released is taken as the
    // last one. A column added after it would not be reached by this loop.
    for (int column = 0; column <= static_cast<int>(CatchColumn::Released); ++column) {
        for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
            // The same model is sorted again and again, so each sort starts from the order the
            // last one left, while the expected list starts afresh. Ties must therefore not depend
            // on the rows' earlier order.
            model.sort(column, order);
            std::vector<Catch> expected = Cases();
            squamora::SortCatches(expected, {static_cast<CatchColumn>(column), order == Qt::DescendingOrder});
            QCOMPARE(Ids(model), Ids(expected));
        }
    }
    // "Abweichung": by the percentage, those without one last either way,
    // equal ones in the log's own order.
    for (const Qt::SortOrder order : {Qt::AscendingOrder, Qt::DescendingOrder}) {
        model.sort(CatchTableModel::kDeviationColumn, order);
        std::vector<Catch> expected = Cases();
        // This order decides ties, because the stable sort below keeps it. Ids 1 and 8, both
        // Zander of 60 cm and 2000 g, have the same percentage and stay as SortCatches put them.
        squamora::SortCatches(expected);
        const auto percent = [&](const Catch& logged) {
            return squamora::DeviationOf(logged, factors, squamora::DecimalSeparator());
        };
        // Descending swaps the comparison instead of reversing the list, which would bring the
        // catches without a percentage to the front and turn ties round. Two without a percentage
        // count as equal.
        std::stable_sort(expected.begin(), expected.end(), [&](const Catch& a, const Catch& b) {
            const auto first = percent(a);
            const auto second = percent(b);
            if (first.has_value() != second.has_value())
                return first.has_value();
            if (!first || first->percent == second->percent)
                return false;
            return order == Qt::DescendingOrder ? first->percent > second->percent
                                                : first->percent < second->percent;
        });
        QCOMPARE(Ids(model), Ids(expected));
    }
}

void CatchTableModelTest::changesMoveAddAndDropTheirRows() {
    const squamora::StringList factors = Factors();
    CatchTableModel model(factors);
    std::vector<Catch> shown = Cases();
    squamora::SortCatches(shown);
    model.SetCatches(RowsOf(shown));
    // This sort stays in force during Apply, which has to place changed rows by it: id 1 goes from
    // 2000 g to 9000 g and so moves from beside id 8 to just before id 5 with 11366 g.
    model.sort(static_cast<int>(CatchColumn::Weight), Qt::AscendingOrder);
    std::vector<Catch> log = Cases();
    // One edited heavier, one added, one removed, one moved to another water.
    Catch heavier = log[0];
    // The copy is edited without CheckEntry, so the number and its text must be changed together.
    heavier.weight = 9000;
    heavier.weightText = "9000";
    heavier.note = "nachgewogen: 9 kg, länger als ein kurzer Text";
    heavier.revision = 2;
    const Catch added = Logged(9, 2026y / 8 / 1, "Wels", "120", "15000", "Neue Stelle", "Köder: Tauwurm");
    Catch elsewhere = log[5];
    elsewhere.water = "Elbe";
    elsewhere.revision = 2;
    squamora::LogChange change;
    // Each pair holds the catch before and after: an empty first half means added, an empty second
    // half removed.
    change.catches = {{log[0], heavier}, {std::nullopt, added}, {log[2], std::nullopt}, {log[5], elsewhere}};
    model.Apply(change, {});
    // Both replacements go by position and must come before the erase, which would shift id 6 from
    // index 5 to index 4.
    log[0] = heavier;
    log[5] = elsewhere;
    log.push_back(added);
    log.erase(log.begin() + 2);
    squamora::SortCatches(log, {CatchColumn::Weight, false});
    QCOMPARE(Ids(model), Ids(log));
    // Whole catches are compared, since id 6 could stand in the right row and still show its old
    // water.
    for (int row = 0; row < model.rowCount(); ++row)
        QCOMPARE(*model.CatchAt(row), log[static_cast<std::size_t>(row)]);
    const std::vector<squamora::CatchId> ids = Ids(log);
    // At 15000 g id 9 is the heaviest, so the expected row is the last of eight, row 7.
    QCOMPARE(model.RowOf(9), static_cast<int>(std::find(ids.begin(), ids.end(), 9) - ids.begin()));
    QCOMPARE(model.RowOf(3), -1);
    // A filter of one water: the catch moved to another leaves the rows.
    Catch away = heavier;
    away.water = "Elbe";
    away.revision = 3;
    squamora::CatchFilter rhein;
    rhein.water = "Rhein";
    squamora::LogChange moved;
    // The first half is the catch as the previous Apply left it, revision 2, not the one from
    // Cases().
    moved.catches = {{heavier, away}};
    model.Apply(moved, rhein);
    QCOMPARE(model.RowOf(1), -1);
    // Just one row goes: untouched catches of other waters, such as id 2, stay although the filter
    // names "Rhein", because Apply weighs the filter for the changed catches only.
    QCOMPARE(model.rowCount(), static_cast<int>(log.size()) - 1);
}

// The macro supplies main(). The .moc include after it is needed because the Q_OBJECT class is
// defined in this source file and not in a header.
QTEST_MAIN(CatchTableModelTest)
#include "catchtablemodel_test.moc"
