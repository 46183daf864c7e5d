// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logwindow.h"

#include "ui_logwindow.h"

#include "catalogue.h"
#include "catch_csv.h"
#include "catch_workbook.h"
#include "catchdots.h"
#include "catchplot.h"
#include "catchtablemodel.h"
#include "condition.h"
#include "decimalseparator.h"
#include "fishing_types.h"
#include "fishingdaydialog.h"
#include "logundo.h"
#include "longwork.h"
#include "messages.h"
#include "rowclipboard.h"
#include "sharedlogbook.h"
#include "specieseditor.h"
#include "verbleibeditor.h"
#include "windowkeys.h"

#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHeaderView>
#include <QHideEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMimeData>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace squamora {
using squamora::Catch;
using squamora::CatchColumn;
using squamora::LogbookProblem;

namespace {

// Where it first appears, beside the main window.
constexpr QPoint kDesignedPlace(120, 140);

const QString kCsvFiles = u"CSV-Tabellen (*.csv);;Alle Dateien (*)"_s;
const QString kWorkbookFilter = u"Excel-Arbeitsmappe (*.xlsx)"_s;
const QString kCsvFilter = u"CSV-Tabelle (*.csv)"_s;
const QString kBackupFiles = u"Sicherungen des Fangbuchs (*.sqlite);;Alle Dateien (*)"_s;

// A text as wide as the widest value a column usually holds.
QString WidestText(CatchColumn column) {
    switch (column) {
        case CatchColumn::Date:
            return u"00.00.0000"_s;
        case CatchColumn::Species:
            return u"Regenbogenforelle"_s;
        case CatchColumn::Length:
            return u"000,0"_s;
        case CatchColumn::Weight:
            return u"00000,0"_s;
        case CatchColumn::KFactor:
            return u"0,00"_s;
        case CatchColumn::Water:
            return u"Talsperre Malter"_s;
        case CatchColumn::Count:
            return u"000"_s;
        case CatchColumn::Released:
            return u"zurückgesetzt"_s;
        case CatchColumn::Note:
            break;
    }
    return {};
}

// How the clipboard's table types a column's cells.
squamora::CellKind ClipboardKind(CatchColumn column) {
    switch (column) {
        case CatchColumn::Date:
            return squamora::CellKind::Date;
        case CatchColumn::Length:
        case CatchColumn::Weight:
        case CatchColumn::KFactor:
        case CatchColumn::Count:
            return squamora::CellKind::Number;
        case CatchColumn::Species:
        case CatchColumn::Water:
        case CatchColumn::Note:
        case CatchColumn::Released:
            break;
    }
    return squamora::CellKind::Text;
}

// The kinds of the table's columns, in the model's order.
std::vector<squamora::CellKind> ClipboardKinds(int columns) {
    std::vector<squamora::CellKind> kinds;
    for (int column = 0; column < columns; ++column)
        kinds.push_back(column == squamora::CatchTableModel::kDeviationColumn
                            ? squamora::CellKind::Percent
                            : ClipboardKind(static_cast<CatchColumn>(column)));
    return kinds;
}

QString CountOfCatches(std::size_t count) {
    return count == 1 ? u"1 Fang"_s : u"%1 Fänge"_s.arg(count);
}

// The file's species that the catalogue does not know, in the order first named.
std::vector<squamora::SpeciesCount> UnknownSpecies(const squamora::ImportPreview& preview,
                                                   const squamora::StringList& factors) {
    std::vector<squamora::SpeciesCount> unknown;
    for (const squamora::SpeciesCount& named : preview.species)
        if (!squamora::InCatalogue(factors, named.species))
            unknown.push_back(named);
    return unknown;
}

// "2 dieser Fänge nennen eine unbekannte Art (Hering). Auch diese hinzufügen?"
std::string UnknownSpeciesQuestion(const std::vector<squamora::SpeciesCount>& unknown) {
    QStringList species;
    std::size_t count = 0;
    for (const squamora::SpeciesCount& named : unknown) {
        species.append(QString::fromStdString(named.species));
        count += named.catches;
    }
    const QString which = count == 1 ? u"1 dieser Fänge nennt"_s : u"%1 dieser Fänge nennen"_s.arg(count);
    const QString kind = species.size() == 1 ? u"eine unbekannte Art"_s : u"unbekannte Arten"_s;
    return (which + u" "_s + kind + u" ("_s + species.join(u", "_s) + u"). Auch diese hinzufügen?"_s)
        .toStdString();
}

std::string FileNameOf(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// A choice of the filter row; what was chosen stays while the log still
// holds it, otherwise the choice falls back to all catches.
void Fill(QComboBox& box, const QString& all, const QList<std::pair<QString, QVariant>>& items) {
    const QVariant chosen = box.currentData();
    const QSignalBlocker quiet(box);
    box.clear();
    box.addItem(all);
    for (const auto& [text, value] : items)
        box.addItem(text, value);
    const int found = chosen.isValid() ? box.findData(chosen) : 0;
    box.setCurrentIndex(std::max(found, 0));
}

// Whether every catch that narrower admits, wider admits too: each part
// of it is either open in wider or the same there.
bool Within(const squamora::CatchFilter& narrower, const squamora::CatchFilter& wider) {
    const auto part = [](const auto& narrow, const auto& wide) { return !wide || wide == narrow; };
    return part(narrower.species, wider.species) && part(narrower.year, wider.year) &&
           part(narrower.water, wider.water) && part(narrower.released, wider.released);
}

}  // namespace

LogWindow::LogWindow(const squamora::StringList& factors, squamora::SharedLogbook& log, QWidget* mainWindow)
    : SecondaryWindow(mainWindow, Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                                      Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::LogWindow>())
    , FFactors(factors)
    , FLog(log)
    , FModel(new squamora::CatchTableModel(factors, this))
    , FUndo(new squamora::LogUndo(
          log,
          [this](const std::string& message) {
              // Told once the stack has dropped the step.
              QTimer::singleShot(0, this, [message] { squamora::ShowMessage(message); });
          },
          this))
    , FFolder(QDir::homePath()) {
    FUi->setupUi(this);
    ApplyDesign();
    connect(&FLog, &squamora::SharedLogbook::Changed, this, &LogWindow::LogChanged);
}

// A cell's field still open is saved now, while the window is whole: the
// closing that destroying a shown window brings moves the focus, and the
// table would end the edit by saving through a window half gone.
LogWindow::~LogWindow() {
    // The program ends with the window shown: its layout is kept as it is.
    if (isVisible())
        FLayout.Save(LayoutParts());
    FUi->TableFaenge->selectionModel()->clearCurrentIndex();
    FModel->SetEditor({});
    // The children that go with the window still signal (the undo stack
    // as it is emptied, the table's choice as it goes): no more to a window
    // that is no longer whole.
    disconnect(FUndo, nullptr, this, nullptr);
    disconnect(FUi->TableFaenge->selectionModel(), nullptr, this, nullptr);
}

void LogWindow::ApplyDesign() {
    move(kDesignedPlace);
    QTableView& table = *FUi->TableFaenge;
    table.setModel(FModel);
    // Rows of one height, so that a long log costs nothing until scrolled to.
    table.verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table.verticalHeader()->setDefaultSectionSize(table.fontMetrics().height() + 8);
    table.horizontalHeader()->setSortIndicator(static_cast<int>(CatchColumn::Date), Qt::DescendingOrder);
    table.setSortingEnabled(true);
    // Anzahl beside the weight it sums, "Abweichung" beside the K-factor,
    // Verbleib after the water; the note last, taking the rest of the width.
    QHeaderView& header = *table.horizontalHeader();
    header.moveSection(header.visualIndex(static_cast<int>(CatchColumn::Count)),
                       header.visualIndex(static_cast<int>(CatchColumn::KFactor)));
    header.moveSection(header.visualIndex(static_cast<int>(CatchColumn::Released)),
                       header.visualIndex(static_cast<int>(CatchColumn::Note)));
    header.moveSection(header.visualIndex(squamora::CatchTableModel::kDeviationColumn),
                       header.visualIndex(static_cast<int>(CatchColumn::Water)));
    FitColumns();
    // Narrowed, the window takes from the table and the plot alike.
    FUi->TableAndPlot->setStretchFactor(0, 3);
    FUi->TableAndPlot->setStretchFactor(1, 2);
    {
        // Its first item would be a choice of the filter, and read the whole
        // log before the window is shown, which reads it anyway.
        const QSignalBlocker quiet(*FUi->ComboBoxVerbleib);
        FUi->ComboBoxVerbleib->addItem(u"alle"_s);
        FUi->ComboBoxVerbleib->addItem(u"entnommen"_s, false);
        FUi->ComboBoxVerbleib->addItem(u"zurückgesetzt"_s, true);
    }
    connect(table.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &LogWindow::UpdateDeleteButton);
    auto* deleteKey = new QShortcut(QKeySequence::Delete, &table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(deleteKey, &QShortcut::activated, this, &LogWindow::LoeschenClick);
    auto* copyKey = new QShortcut(QKeySequence::Copy, &table, nullptr, nullptr, Qt::WidgetShortcut);
    connect(copyKey, &QShortcut::activated, this, &LogWindow::KopierenClick);
    // For the whole window; a field being edited takes these keys for its own text first.
    auto* undoKey = new QShortcut(QKeySequence(u"Ctrl+Z"_s), this);
    connect(undoKey, &QShortcut::activated, this, &LogWindow::RueckgaengigClick);
    auto* redoKey = new QShortcut(QKeySequence(u"Ctrl+Shift+Z"_s), this);
    connect(redoKey, &QShortcut::activated, this, &LogWindow::WiederholenClick);
    connect(FUi->Rueckgaengig, &QPushButton::clicked, this, &LogWindow::RueckgaengigClick);
    connect(FUi->Wiederholen, &QPushButton::clicked, this, &LogWindow::WiederholenClick);
    connect(FUndo, &squamora::LogUndo::Changed, this, &LogWindow::UpdateUndoButtons);
    table.setItemDelegateForColumn(static_cast<int>(CatchColumn::Species),
                                   new squamora::SpeciesEditor(FFactors, &table));
    table.setItemDelegateForColumn(static_cast<int>(CatchColumn::Released),
                                   new squamora::VerbleibEditor(&table));
    table.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&table, &QWidget::customContextMenuRequested, this, &LogWindow::ShowTableMenu);
    connect(table.selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &LogWindow::UpdateDeleteButton);
    // "&Löschen" is disabled while no catch is chosen; its letter must
    // neither pick a choice of the filter nor begin an edit in the table.
    for (QComboBox* choice :
         {FUi->ComboBoxArt, FUi->ComboBoxJahr, FUi->ComboBoxGewaesser, FUi->ComboBoxVerbleib}) {
        squamora::DropUnclaimedAccelerators(*choice);
        squamora::DropUnclaimedAccelerators(*choice->view());
    }
    squamora::DropUnclaimedAccelerators(table);
    connect(FUi->Plot, &squamora::CatchPlot::DotClicked, this, &LogWindow::ChooseCatch);
    FUi->Plot->SetDescriber([this](qint64 id) {
        const std::optional<Catch> shown = FModel->CatchAt(FModel->RowOf(id));
        return shown ? QString::fromStdString(squamora::DescribedCatch(*shown)) : QString();
    });
}

// A dot clicked in the plot: its row becomes the current one, in sight.
void LogWindow::ChooseCatch(squamora::CatchId id) {
    const int row = FModel->RowOf(id);
    if (row < 0)
        return;
    QTableView& table = *FUi->TableFaenge;
    const QModelIndex index = FModel->index(row, std::max(table.currentIndex().column(), 0));
    table.setCurrentIndex(index);
    table.scrollTo(index);
}

// Each column as wide as its title or its usual values; the note takes the rest.
void LogWindow::FitColumns() {
    QHeaderView& header = *FUi->TableFaenge->horizontalHeader();
    const QFontMetrics values = FUi->TableFaenge->fontMetrics();
    const QFontMetrics titles = header.fontMetrics();
    const int room = 3 * header.style()->pixelMetric(QStyle::PM_HeaderMargin) + 16;  // and the sort arrow
    for (int section = 0; section < FModel->columnCount(); ++section) {
        if (section == static_cast<int>(CatchColumn::Note))
            continue;
        const QString title = FModel->headerData(section, Qt::Horizontal).toString();
        const int width = std::max(values.horizontalAdvance(WidestText(static_cast<CatchColumn>(section))),
                                   titles.horizontalAdvance(title));
        header.resizeSection(section, width + room);
    }
}

squamora::LogWindowLayout::Parts LogWindow::LayoutParts() const {
    return {*const_cast<LogWindow*>(this), *FUi->TableAndPlot, *FUi->TableFaenge, *FUi->ComboBoxArt,
            *FUi->ComboBoxGewaesser};
}

void LogWindow::BeforeFirstShowing() {
    FLayout.Restore(LayoutParts());
}

void LogWindow::hideEvent(QHideEvent* event) {
    SecondaryWindow::hideEvent(event);
    // A spontaneous hide is a minimize, which changes no layout.
    if (!event->spontaneous())
        FLayout.Save(LayoutParts());
}

void LogWindow::BeforeShowing(bool wasHidden) {
    if (!wasHidden && !FStale)
        return;
    if (const std::optional<LogbookProblem> problem = Reload())
        // Told once the window stands, over it.
        QTimer::singleShot(0, this, [message = problem->message] { squamora::ShowMessage(message); });
}

// What other programs changed, shown when the user comes back to the window.
bool LogWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && FReadable)
        FLog.CheckElsewhere();
    return SecondaryWindow::event(event);
}

// A hidden window reads the log again when shown; a shown one applies the
// change to its rows and choices, as reading anew would show them.
void LogWindow::LogChanged(const squamora::LogChange& change) {
    FStale = true;
    if (!isVisible())
        return;
    if (change.everything || !FReadable) {
        Reload();
        return;
    }
    FStale = false;
    for (const squamora::CatchChange& one : change.catches) {
        if (one.before)
            FTally.Remove(*one.before);
        if (one.after)
            FTally.Add(*one.after);
    }
    const squamora::CatchFilter filter = Filter();
    FillChoices(FTally.Choices());
    // A choice whose last catch went: the filter falls back to all catches.
    if (Filter() != filter) {
        ShowList();
        return;
    }
    const std::optional<Catch> current = CurrentCatch();
    const squamora::CatchId currentId = current ? current->id : 0;
    const int currentRow = FUi->TableFaenge->currentIndex().row();
    FModel->Apply(change, filter);
    ShowCatches(currentId, currentRow);
}

// The filter's choices and the catches read anew; the filter, the order and
// the chosen catch stay where they still can.
std::optional<LogbookProblem> LogWindow::Reload() {
    FStale = false;
    // Rows and choices from one reading of the log.
    const squamora::CatchFilter filter = Filter();
    squamora::Outcome<std::pair<squamora::CatchRows, squamora::ChoiceTally>> read = FLog.RowsAndTally(filter);
    if (!read)
        return ShowUnreadable(read.Problem());
    FTally = std::move(read.Value().second);
    FillChoices(FTally.Choices());
    // A choice whose last catch went: the filter falls back to all catches.
    if (Filter() != filter)
        return ShowList();
    ShowRows(std::move(read.Value().first));
    return std::nullopt;
}

std::optional<LogbookProblem> LogWindow::ShowList() {
    squamora::Outcome<squamora::CatchRows> listed = FLog.Rows(Filter());
    if (!listed)
        return ShowUnreadable(listed.Problem());
    ShowRows(std::move(listed).Value());
    return std::nullopt;
}

void LogWindow::ShowRows(squamora::CatchRows rows) {
    const std::optional<Catch> current = CurrentCatch();
    const squamora::CatchId currentId = current ? current->id : 0;
    const int currentRow = FUi->TableFaenge->currentIndex().row();
    FReadable = true;
    FRowsFilter = Filter();
    if (std::string privacy = FLog.TakePrivacyNotice(); !privacy.empty())
        FPrivacyNotice = std::move(privacy);
    FModel->SetCatches(std::move(rows));
    ShowCatches(currentId, currentRow);
}

// What follows the catches shown: the summary, the plot, the chosen catch.
void LogWindow::ShowCatches(squamora::CatchId currentId, int currentRow) {
    FUi->Summary->setText(
        QString::fromStdString(squamora::SummaryLineOfRows(FModel->Catches(), squamora::DecimalSeparator())));
    ShowPlot();
    MakeCurrent(currentId, currentRow);
    ShowAccess();
}

// The window shows nothing of a log it cannot read, and says why.
LogbookProblem LogWindow::ShowUnreadable(const LogbookProblem& problem) {
    FReadable = false;
    FRowsFilter.reset();
    FModel->SetCatches({});
    FUi->Summary->clear();
    ShowPlot();
    FUi->Notice->setText(QString::fromStdString(problem.message));
    ShowAccess();
    return problem;
}

// What the log allows: nothing where it cannot be read, no change where it
// may only be read.
void LogWindow::ShowAccess() {
    const std::string& readOnly = FLog.ReadOnlyNotice();
    const bool writable = FReadable && readOnly.empty();
    if (FReadable) {
        const std::string between = readOnly.empty() || FPrivacyNotice.empty() ? "" : "\n";
        FUi->Notice->setText(QString::fromStdString(readOnly + between + FPrivacyNotice));
    }
    FUi->Notice->setVisible(!FUi->Notice->text().isEmpty());
    for (QWidget* filter :
         {FUi->ComboBoxArt, FUi->ComboBoxJahr, FUi->ComboBoxGewaesser, FUi->ComboBoxVerbleib})
        filter->setEnabled(FReadable);
    FUi->Exportieren->setEnabled(FReadable);
    FUi->Fangmeldung->setEnabled(FReadable);
    FUi->AngeltagOhneFang->setEnabled(writable);
    FUi->Sichern->setEnabled(FReadable);
    FUi->Importieren->setEnabled(writable);
    if (writable)
        FModel->SetEditor([this](const Catch& before, const squamora::CatchEntry& edited) {
            return SaveEdit(before, edited);
        });
    else
        FModel->SetEditor({});
    UpdateDeleteButton();
    UpdateUndoButtons();
}

void LogWindow::UpdateDeleteButton() {
    FUi->Loeschen->setEnabled(FReadable && FLog.ReadOnlyNotice().empty() && CurrentCatch().has_value());
}

void LogWindow::UpdateUndoButtons() {
    const bool writable = FReadable && FLog.ReadOnlyNotice().empty();
    FUi->Rueckgaengig->setEnabled(writable && FUndo->CanUndo());
    FUi->Wiederholen->setEnabled(writable && FUndo->CanRedo());
}

// The rows chosen, top to bottom; the current one where none is chosen.
QList<int> LogWindow::ChosenRows() const {
    QList<int> rows;
    for (const QModelIndex& index : FUi->TableFaenge->selectionModel()->selectedRows())
        rows.append(index.row());
    if (rows.isEmpty() && CurrentCatch().has_value())
        rows.append(FUi->TableFaenge->currentIndex().row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::vector<Catch> LogWindow::ChosenCatches() const {
    std::vector<Catch> chosen;
    for (const int row : ChosenRows())
        chosen.push_back(*FModel->CatchAt(row));
    return chosen;
}

// Copying, editing and deleting the rows chosen, undo and redo, and for a
// water's cell its renaming.
void LogWindow::ShowTableMenu(const QPoint& place) {
    QTableView& table = *FUi->TableFaenge;
    const QModelIndex cell = table.indexAt(place);
    if (cell.isValid() && !table.selectionModel()->isRowSelected(cell.row(), {}))
        table.setCurrentIndex(cell);
    const bool writable = FReadable && FLog.ReadOnlyNotice().empty();
    QMenu menu(this);
    menu.setObjectName(u"TableMenu"_s);
    QAction* copy = menu.addAction(u"&Kopieren"_s, QKeySequence::Copy, this, &LogWindow::KopierenClick);
    copy->setEnabled(!ChosenRows().isEmpty());
    QAction* edit = menu.addAction(u"&Bearbeiten"_s, QKeySequence(Qt::Key_F2), &table,
                                   [&table, cell] { table.edit(cell); });
    edit->setEnabled(cell.isValid() && (FModel->flags(cell) & Qt::ItemIsEditable));
    QAction* remove = menu.addAction(u"&Löschen"_s, QKeySequence::Delete, this, &LogWindow::LoeschenClick);
    remove->setEnabled(FUi->Loeschen->isEnabled());
    if (cell.isValid() && static_cast<CatchColumn>(cell.column()) == CatchColumn::Water) {
        FRenamedWater = QString::fromStdString(FModel->CatchAt(cell.row())->water);
        QAction* rename =
            menu.addAction(u"Gewässer &umbenennen…"_s, this, &LogWindow::GewaesserUmbenennenClick);
        rename->setEnabled(writable && !FRenamedWater.isEmpty());
    }
    menu.addSeparator();
    QAction* undo =
        menu.addAction(u"&Rückgängig"_s, QKeySequence(u"Ctrl+Z"_s), this, &LogWindow::RueckgaengigClick);
    undo->setEnabled(FUi->Rueckgaengig->isEnabled());
    QAction* redo = menu.addAction(u"Wieder&holen"_s, QKeySequence(u"Ctrl+Shift+Z"_s), this,
                                   &LogWindow::WiederholenClick);
    redo->setEnabled(FUi->Wiederholen->isEnabled());
    menu.exec(table.viewport()->mapToGlobal(place));
}

void LogWindow::KopierenClick() {
    squamora::RunHandler([this] {
        const QList<int> rows = ChosenRows();
        if (rows.isEmpty())
            return;
        QGuiApplication::clipboard()->setMimeData(
            squamora::RowsForClipboard(*FModel, rows, ClipboardKinds(FModel->columnCount()),
                                       squamora::DecimalSeparator())
                .release());
    });
}

void LogWindow::RueckgaengigClick() {
    squamora::RunHandler([this] {
        if (!FUi->Rueckgaengig->isEnabled())
            return;
        // What the line said of the last change is over.
        FUi->Status->clear();
        FUndo->Undo();
    });
}

void LogWindow::WiederholenClick() {
    squamora::RunHandler([this] {
        if (!FUi->Wiederholen->isEnabled())
            return;
        FUi->Status->clear();
        FUndo->Redo();
    });
}

// Every catch of the water takes the new name, also where it is one that
// other catches have already: the waters become one.
void LogWindow::GewaesserUmbenennenClick() {
    squamora::RunHandler([this] {
        const QString from = FRenamedWater;
        if (from.isEmpty())
            return;
        QInputDialog dialog(this);
        dialog.setObjectName(u"GewaesserUmbenennen"_s);
        dialog.setWindowTitle(u"Gewässer umbenennen"_s);
        dialog.setLabelText(u"Neuer Name für „%1“ bei allen seinen Fängen:"_s.arg(from));
        dialog.setTextValue(from);
        dialog.setOkButtonText(u"Umbenennen"_s);
        dialog.setCancelButtonText(u"Abbrechen"_s);
        if (dialog.exec() != QDialog::Accepted)
            return;
        const std::string to = dialog.textValue().trimmed().toStdString();
        if (to.empty() || to == from.toStdString())
            return;
        squamora::Outcome<std::vector<Catch>> renamed = FLog.RenameWater(from.toStdString(), to);
        if (!renamed) {
            squamora::ShowMessage(renamed.Problem().message);
            return;
        }
        const std::size_t count = renamed.Value().size();
        FUndo->Renamed(std::move(renamed).Value(), from.toStdString(), to);
        FUi->Status->setText(
            u"„%1“ heißt jetzt „%2“ (%3)."_s.arg(from, QString::fromStdString(to), CountOfCatches(count)));
        FUi->Status->setToolTip({});
    });
}

// The catch that was current stays so; where it went, the one now in its
// row, so that deleting one after another needs no new choice.
void LogWindow::MakeCurrent(squamora::CatchId id, int formerRow) {
    int row = FModel->RowOf(id);
    if (row < 0)
        row = std::min(formerRow, FModel->rowCount() - 1);
    if (row < 0)
        return;
    QTableView& table = *FUi->TableFaenge;
    const int column = std::max(table.currentIndex().column(), 0);
    table.setCurrentIndex(FModel->index(row, column));
}

std::optional<Catch> LogWindow::CurrentCatch() const {
    return FModel->CatchAt(FUi->TableFaenge->currentIndex().row());
}

void LogWindow::FillChoices(const squamora::FilterChoices& choices) {
    QList<std::pair<QString, QVariant>> species;
    for (const std::string& name : choices.species)
        species.append({QString::fromStdString(name), QString::fromStdString(name)});
    Fill(*FUi->ComboBoxArt, u"Alle Arten"_s, species);

    QList<std::pair<QString, QVariant>> years;
    for (const int year : choices.years)
        years.append({QString::number(year), year});
    Fill(*FUi->ComboBoxJahr, u"Alle Jahre"_s, years);

    QList<std::pair<QString, QVariant>> waters;
    for (const std::string& water : choices.waters)
        waters.append({QString::fromStdString(water), QString::fromStdString(water)});
    if (choices.someWithoutWater)
        waters.append({u"ohne Gewässer"_s, QString(u""_s)});
    Fill(*FUi->ComboBoxGewaesser, u"Alle Gewässer"_s, waters);
    FLayout.ChooseFilter(*FUi->ComboBoxArt, *FUi->ComboBoxGewaesser);
}

squamora::CatchFilter LogWindow::Filter() const {
    squamora::CatchFilter filter;
    if (const QVariant species = FUi->ComboBoxArt->currentData(); species.isValid())
        filter.species = species.toString().toStdString();
    if (const QVariant year = FUi->ComboBoxJahr->currentData(); year.isValid())
        filter.year = year.toInt();
    if (const QVariant water = FUi->ComboBoxGewaesser->currentData(); water.isValid())
        filter.water = water.toString().toStdString();
    if (const QVariant released = FUi->ComboBoxVerbleib->currentData(); released.isValid())
        filter.released = released.toBool();
    return filter;
}

// The species' factor in the catalogue; 0 for one that the catalogue does
// not know or whose factor is no number: it has no curve and no catch of
// it is unusual.
double LogWindow::FactorOf(const std::string& species) const {
    try {
        return squamora::GetKFactor(FFactors, species, squamora::DecimalSeparator());
    } catch (const squamora::Exception&) {
        return 0;
    }
}

bool LogWindow::IsUnusual(const Catch& logged) const {
    // A mass catch by its average fish; an estimated weight is the expected one.
    return !logged.weightEstimated &&
           squamora::IsUnusualCatch(FactorOf(logged.species),
                                    {logged.length, logged.weight / std::max(logged.count, 1)});
}

// The catches shown, against the curve of the species chosen; one that the
// catalogue does not know, or whose factor is no number, has no curve.
void LogWindow::ShowPlot() {
    const QVariant chosen = FUi->ComboBoxArt->currentData();
    if (!chosen.isValid()) {
        FUi->Plot->ShowNoSpecies();
        return;
    }
    squamora::PlottedCatches plotted = squamora::PlottedOf(FModel->Catches());
    FUi->Plot->SetSpecies(FactorOf(chosen.toString().toStdString()), std::move(plotted.own),
                          std::move(plotted.details), std::move(plotted.masses));
}

void LogWindow::FilterChange() {
    squamora::RunHandler([this] {
        if (Narrowed())
            return;
        if (const std::optional<LogbookProblem> problem = ShowList())
            squamora::ShowMessage(problem->message);
    });
}

// A filter within the one that the rows shown were read with keeps those
// of them that it admits: the same rows, in the same order, as reading the
// log anew, for as long as the log is as it was read. A change by another
// program is read anew (LogChanged), and with it the filter.
bool LogWindow::Narrowed() {
    const squamora::CatchFilter filter = Filter();
    if (FStale || !FRowsFilter || *FRowsFilter == filter || !Within(filter, *FRowsFilter))
        return false;
    FLog.CheckElsewhere();
    // Found unreadable, or read anew (LogChanged) with this filter.
    if (!FRowsFilter || *FRowsFilter == filter)
        return FRowsFilter.has_value();
    const std::optional<Catch> current = CurrentCatch();
    const squamora::CatchId currentId = current ? current->id : 0;
    const int currentRow = FUi->TableFaenge->currentIndex().row();
    FRowsFilter = filter;
    FModel->Narrow(filter);
    ShowCatches(currentId, currentRow);
    return true;
}

// The log refused the change: the box comes once the table has closed the
// field's editor, and the row keeps what it showed (or, where another
// program changed it, shows what it holds now). An edit that makes the
// catch unusual for its species is asked about, also once the editor has
// closed; the row keeps what it showed until the user says yes.
bool LogWindow::SaveEdit(const Catch& shown, const squamora::CatchEntry& edited) {
    // A copy: the row changes with the change the log announces.
    const Catch before = shown;
    const squamora::Outcome<Catch> checked = squamora::CheckEntry(edited);
    if (checked && IsUnusual(checked.Value()) && !IsUnusual(before)) {
        QTimer::singleShot(0, this, [this, before, edited] {
            squamora::RunHandler([&] {
                if (!squamora::AskYesNo(std::string(squamora::kUnusualCatchQuestion)))
                    return;
                if (const std::optional<std::string> refused = SaveUndoably(before, edited))
                    squamora::ShowMessage(*refused);
            });
        });
        return false;
    }
    if (const std::optional<std::string> refused = SaveUndoably(before, edited)) {
        QTimer::singleShot(0, this, [message = *refused] { squamora::ShowMessage(message); });
        return false;
    }
    return true;
}

// The edit saved and kept as a step to undo; why the log refused it.
std::optional<std::string> LogWindow::SaveUndoably(const Catch& before, const squamora::CatchEntry& edited) {
    squamora::Outcome<Catch> saved = FLog.Update(before, edited);
    if (!saved)
        return saved.Problem().message;
    if (saved.Value() != before)
        FUndo->Edited(before, std::move(saved).Value());
    return std::nullopt;
}

// A dialog of the desktop where it offers one, Qt's own elsewhere. Empty
// when the user cancelled.
QString LogWindow::ChooseFile(QFileDialog::AcceptMode mode, const QString& title, const QString& proposedName,
                              const QString& filter, const QString& suffix) {
    QFileDialog dialog(this, title, FFolder, filter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptSave ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(suffix);
    // A name typed without an ending gets the one of the type chosen.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const qsizetype dot = chosen.lastIndexOf(u"*."_s);
        if (dot >= 0 && chosen.endsWith(u')'))
            dialog.setDefaultSuffix(chosen.mid(dot + 2, chosen.size() - dot - 3));
    });
    if (!proposedName.isEmpty())
        dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    FFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

// The file's name only, which fits beside the buttons; the whole path in its tooltip.
void LogWindow::ShowStatus(const QString& text, const QString& fileName) {
    FUi->Status->setText(text.arg(QFileInfo(fileName).fileName()));
    FUi->Status->setToolTip(QDir::toNativeSeparators(fileName));
}

void LogWindow::ExportierenClick() {
    squamora::RunHandler([this] {
        const QString file =
            ChooseFile(QFileDialog::AcceptSave, u"Fangbuch exportieren"_s, u"fangbuch.xlsx"_s,
                       kWorkbookFilter + u";;"_s + kCsvFilter, u"xlsx"_s);
        if (file.isEmpty())
            return;
        // A workbook unless the user asked for CSV by its ending.
        const bool csv = QFileInfo(file).suffix().compare(u"csv"_s, Qt::CaseInsensitive) == 0;
        const squamora::Done written =
            csv ? squamora::ExportCsvAtLength(this, FModel->Catches().ToCatches(), FileNameOf(file),
                                              squamora::DecimalSeparator(), FLog.FileName())
                : squamora::ExportWorkbookAtLength(this, FModel->Catches().ToCatches(), FileNameOf(file));
        if (!written) {
            squamora::ShowProblem(written.Problem());
            return;
        }
        ShowStatus(CountOfCatches(FModel->Catches().Size()) + u" exportiert: %1"_s, file);
    });
}

void LogWindow::ImportierenClick() {
    squamora::RunHandler([this] {
        const QString file = ChooseFile(QFileDialog::AcceptOpen, u"Fänge importieren"_s, {}, kCsvFiles, {});
        if (file.isEmpty())
            return;
        const squamora::Outcome<squamora::ImportPreview> preview =
            squamora::PrepareImportAtLength(this, FLog, FileNameOf(file), squamora::DecimalSeparator(),
                                            [this](const Catch& read) { return IsUnusual(read); });
        if (!preview) {
            squamora::ShowProblem(preview.Problem());
            return;
        }
        const squamora::ImportPreview& read = preview.Value();
        if (read.toAdd == 0) {
            std::string text = read.NothingNewText();
            if (read.SomeUnreadable())
                text += "\n\n" + squamora::FirstLines(read.SkippedText(), squamora::kMaxDetailLines);
            squamora::ShowMessage(text);
            return;
        }
        if (!squamora::AskYesNo(read.Question(read.unusual), read.SkippedText()))
            return;
        const std::vector<squamora::SpeciesCount> unknown = UnknownSpecies(read, FFactors);
        squamora::ImportPreview chosen = read;
        if (!unknown.empty() && !squamora::AskYesNo(UnknownSpeciesQuestion(unknown)))
            for (const squamora::SpeciesCount& named : unknown)
                chosen.leftOut.push_back(named.species);
        squamora::Outcome<std::vector<Catch>> added = squamora::ImportAtLength(this, FLog, chosen);
        if (!added) {
            squamora::ShowProblem(added.Problem());
            return;
        }
        ShowStatus(CountOfCatches(added.Value().size()) + u" importiert: %1"_s, file);
        FUndo->Imported(std::move(added).Value());
    });
}

void LogWindow::SichernClick() {
    squamora::RunHandler([this] {
        const QString proposed = u"fangbuch-%1.sqlite"_s.arg(QDate::currentDate().toString(Qt::ISODate));
        const QString file =
            ChooseFile(QFileDialog::AcceptSave, u"Fangbuch sichern"_s, proposed, kBackupFiles, u"sqlite"_s);
        if (file.isEmpty())
            return;
        const squamora::Done copied = squamora::BackUpAtLength(this, FLog, FileNameOf(file));
        if (!copied) {
            squamora::ShowProblem(copied.Problem());
            return;
        }
        ShowStatus(u"Gesichert: %1"_s, file);
    });
}

// Asks first, with "Nein" the default answer.
void LogWindow::LoeschenClick() {
    squamora::RunHandler([this] {
        std::vector<Catch> shown = ChosenCatches();
        if (!FUi->Loeschen->isEnabled() || shown.empty())
            return;
        const bool one = shown.size() == 1;
        const std::string question =
            one ? "Diesen Fang löschen?" : CountOfCatches(shown.size()).toStdString() + " löschen?";
        if (!squamora::AskYesNo(question, one ? squamora::DescribedCatch(shown.front()) : std::string()))
            return;
        const squamora::Done removed = FLog.RemoveMany(shown);
        if (!removed) {
            squamora::ShowMessage(removed.Problem().message);
            return;
        }
        FUi->Status->setText(one ? u"Fang gelöscht – Strg+Z holt ihn zurück."_s
                                 : CountOfCatches(shown.size()) + u" gelöscht – Strg+Z holt sie zurück."_s);
        FUi->Status->setToolTip({});
        FUndo->Deleted(std::move(shown));
    });
}

// The day goes into the log at once, a step to undo; the report window
// counts it. A day entered before is no error, and no step: undone, it
// would take away what this entry did not bring.
void LogWindow::AngeltagOhneFangClick() {
    squamora::RunHandler([this] {
        if (!FUi->AngeltagOhneFang->isEnabled())
            return;
        const squamora::Outcome<std::vector<std::string>> waters = FLog.Waters();
        FishingDayDialog dialog(waters ? waters.Value() : std::vector<std::string>{}, this);
        while (dialog.exec() == QDialog::Accepted) {
            const squamora::FishingDay asked = dialog.Day();
            const squamora::Outcome<squamora::FishingDay> added =
                FLog.AddFishingDay(asked, squamora::Logbook::IfNoChange::Refuse);
            const bool before = !added && added.Problem().kind == LogbookProblem::Kind::Stale;
            if (added || before) {
                const squamora::FishingDay& day = added ? added.Value() : asked;
                FUi->Status->setText(
                    (before ? u"Angeltag ohne Fang schon eingetragen: %1, %2"_s
                            : u"Angeltag ohne Fang eingetragen: %1, %2 – Strg+Z nimmt ihn zurück."_s)
                        .arg(QString::fromStdString(squamora::ShownDate(day.date)),
                             QString::fromStdString(day.water)));
                FUi->Status->setToolTip({});
                if (added)
                    FUndo->DayEntered(day);
                return;
            }
            squamora::ShowMessage(added.Problem().message);
        }
    });
}

void LogWindow::FangmeldungClick() {
    emit ReportAsked();
}

}  // namespace squamora
