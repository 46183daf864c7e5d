// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "reportwindow.h"

#include "ui_reportwindow.h"

#include "catch_workbook.h"
#include "decimalseparator.h"
#include "messages.h"
#include "printing.h"
#include "returnpages.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace squamora {
using squamora::AnglerDetails;
using squamora::CatchReturn;
using squamora::FishSum;

namespace {

const QString kPdfFiles = u"PDF-Dokument (*.pdf)"_s;
const QString kWorkbookFiles = u"Excel-Arbeitsmappe (*.xlsx)"_s;

// The program's strings are read as UTF-8, the encoding fromStdString expects, so umlauts in names
// survive.
QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

// An empty water name marks the catches entered without a water; it is replaced here for display
// only, while the data keeps the empty name.
QString WaterName(const std::string& water) {
    return Q(water.empty() ? squamora::kWithoutWater : water);
}

// Anzahl and weight (kg) of a sum, dashes where there is no fish.
QStringList SumCells(const FishSum& sum) {
    // Two dashes rather than none, so that a row has the same number of cells with or without
    // fish.
    if (sum.fish == 0)
        return {u"–"_s, u"–"_s};
    return {QString::number(sum.fish),
            (sum.estimated ? u"≈ "_s : QString()) +
                Q(squamora::KilogramText(sum.weight, squamora::DecimalSeparator()))};
}

// Builds one row of six cells: the label, two cells each for kept and released from SumCells, and
// the longest fish. The caller must hand the item to the tree or to a parent item, which then owns
// it.
QTreeWidgetItem* Row(const QString& first, const FishSum& kept, const FishSum& released,
                     const QString& longest) {
    auto* item =
        new QTreeWidgetItem(QStringList{first} + SumCells(kept) + SumCells(released) + QStringList{longest});
    // Starts at 1: the label in column 0 stays left-aligned, the numbers are set right.
    for (int column = 1; column < item->columnCount(); ++column)
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QString Days(int days) {
    return days == 1 ? u"1 Angeltag"_s : u"%1 Angeltage"_s.arg(days);
}

// The year a return is made for: the current one, in January and February
// the one just ended, whose returns are due then.
int PreselectedYear(QDate today) {
    // On 28 February 2026 this gives 2025, on 1 March 2026 it gives 2026.
    return today.month() <= 2 ? today.year() - 1 : today.year();
}

// A field takes the kept text only where it says something else: blanks
// that the user typed around a name stay as typed, though they are not kept.
void ShowKept(QLineEdit& field, const std::string& kept) {
    // With "ASV" kept and " ASV " in the field, the trimmed texts agree and the field is left
    // alone, the cursor with it.
    if (field.text().trimmed() != Q(kept))
        field.setText(Q(kept));
}

}  // namespace

ReportWindow::ReportWindow(QWidget* parent)
    : SecondaryWindow(parent, Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                  Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::ReportWindow>())
    , FFolder(QDir::homePath()) {
    FUi->setupUi(this);
    // The names take the room the numbers leave.
    QHeaderView& header = *FUi->Uebersicht->header();
    // Otherwise the last column would stretch too and take room meant for the names in column 0.
    header.setStretchLastSection(false);
    header.setSectionResizeMode(QHeaderView::ResizeToContents);
    header.setSectionResizeMode(0, QHeaderView::Stretch);
    // Even with empty lists the year box gets an entry, so the first return and day list are drawn
    // for a real year. Both cope with having no source yet.
    SetChoices({}, {}, false);
}

// Nothing typed is lost when the program ends with the window open.
ReportWindow::~ReportWindow() {
    // The fields can still be read here, since FUi is destroyed only after this body. What the
    // keeper refers to must therefore outlive the window.
    KeepAngler();
}

// Notes the present choices, refills both boxes, puts the choices back where they are still
// offered, and then redraws once.
void ReportWindow::SetChoices(const std::vector<int>& years, const std::vector<std::string>& waters,
                              bool someWithoutWater, QDate today) {
    // Clearing and refilling change the current index several times. Without the blockers, such a
    // change could reach ChoiceChange, which would take it for the user's choice and redraw from
    // half-filled boxes.
    const QSignalBlocker yearBlocker(FUi->ComboJahr);
    const QSignalBlocker waterBlocker(FUi->ComboGewaesser);
    // A year the user chose stays while it is still offered.
    const QVariant chosenYear = FYearChosen ? FUi->ComboJahr->currentData() : QVariant();
    // The index is noted beside the data because the first entry, for all waters, has no data to
    // be found by.
    const int chosenWater = FUi->ComboGewaesser->currentIndex();
    const QVariant chosenWaterData = FUi->ComboGewaesser->currentData();
    std::vector<int> offered = years;
    offered.push_back(today.year());
    offered.push_back(PreselectedYear(today));
    // Sorting must come first, as unique drops only neighbouring duplicates. On 10 February 2026,
    // the years 2025 and 2023 become 2026, 2025, 2025, 2023 and then 2026, 2025, 2023, newest
    // first.
    std::sort(offered.begin(), offered.end(), std::greater<>());
    offered.erase(std::unique(offered.begin(), offered.end()), offered.end());
    FUi->ComboJahr->clear();
    for (const int year : offered)
        FUi->ComboJahr->addItem(QString::number(year), year);
    // The lookup cannot fail: the preselected year was added to the list above.
    FUi->ComboJahr->setCurrentIndex(FUi->ComboJahr->findData(PreselectedYear(today)));
    FUi->ComboGewaesser->clear();
    // Added without data on purpose: ShowReturn reads an invalid variant as "all waters".
    FUi->ComboGewaesser->addItem(u"Alle Gewässer"_s);
    for (const std::string& water : waters)
        FUi->ComboGewaesser->addItem(Q(water), Q(water));
    // This entry carries data of its own, unlike the first, so that ShowReturn asks for the
    // catches without a water and not for all.
    if (someWithoutWater)
        FUi->ComboGewaesser->addItem(Q(squamora::kWithoutWater), QString(u""_s));
    // A chosen year that is no longer offered gives -1, and the preselected year set above stays.
    if (const int year = FUi->ComboJahr->findData(chosenYear); chosenYear.isValid() && year >= 0)
        FUi->ComboJahr->setCurrentIndex(year);
    // Index 0 is excluded on both sides: it is the default already, and a water that has gone from
    // the log falls back to it.
    if (const int water = FUi->ComboGewaesser->findData(chosenWaterData); chosenWater > 0 && water > 0)
        FUi->ComboGewaesser->setCurrentIndex(water);
    Refresh();
}

void ReportWindow::Refresh() {
    ShowReturn();
    ShowDays();
}

// Redraws the return at once for the present choices; the day list does not depend on this source.
void ReportWindow::SetSource(Source source) {
    FSource = std::move(source);
    ShowReturn();
}

// Both functions must be in place before the redraw: ShowDays fills the list from the one and
// enables the delete button by the other.
void ReportWindow::SetDays(DaySource days, DayRemover remover) {
    FDaySource = std::move(days);
    FDayRemover = std::move(remover);
    ShowDays();
}

void ReportWindow::SetAngler(const AnglerDetails& angler) {
    // Must be worked out before FKeptAngler is replaced below, as it tells whether the fields
    // differ from what was kept until now.
    const bool edited = Angler() != FKeptAngler;
    // Replaced even when the fields are left alone. With "12" kept, "13" typed and "14" set, the
    // field stays at "13", and the next KeepAngler hands "13" on because it differs from "14".
    FKeptAngler = angler;
    if (edited)
        return;
    ShowKept(*FUi->EditName, angler.name);
    ShowKept(*FUi->EditVerein, angler.club);
    ShowKept(*FUi->EditNummer, angler.number);
}

void ReportWindow::SetAnglerKeeper(AnglerKeeper keeper) {
    FAnglerKeeper = std::move(keeper);
}

void ReportWindow::SetReadOnly(bool readOnly) {
    FReadOnly = readOnly;
    for (QLineEdit* field : {FUi->EditName, FUi->EditVerein, FUi->EditNummer})
        field->setReadOnly(readOnly);
    // The delete button depends on FReadOnly, and ShowDays is where it is enabled or disabled.
    ShowDays();
}

// Hands the typed details to the keeper if they may be changed, a keeper is set and they differ
// from those last kept.
void ReportWindow::KeepAngler() {
    const AnglerDetails typed = Angler();
    if (FReadOnly || !FAnglerKeeper || typed == FKeptAngler)
        return;
    // The kept details move on only after success, so that a failed attempt is repeated at the
    // next occasion.
    if (FAnglerKeeper(typed))
        FKeptAngler = typed;
}

void ReportWindow::hideEvent(QHideEvent* event) {
    squamora::RunHandler([this] { KeepAngler(); });
    SecondaryWindow::hideEvent(event);
}

// FDays and the list rows are filled in the same order, and AngeltagLoeschenClick relies on it to
// find the day by its row.
void ReportWindow::ShowDays() {
    const int year = FUi->ComboJahr->currentData().toInt();
    FDays = FDaySource ? FDaySource(year) : std::vector<squamora::FishingDay>{};
    FUi->Angeltage->clear();
    for (const squamora::FishingDay& day : FDays)
        FUi->Angeltage->addItem(Q(squamora::ShownDate(day.date)) + u", "_s + WaterName(day.water));
    // Selects a day at once, so that the delete button has one to act on.
    if (!FDays.empty())
        FUi->Angeltage->setCurrentRow(0);
    FUi->AngeltagLoeschen->setEnabled(!FReadOnly && FDayRemover && !FDays.empty());
}

// Asks first, with "Nein" the default answer; the lists follow the log's change.
void ReportWindow::AngeltagLoeschenClick() {
    squamora::RunHandler([this] {
        const int row = FUi->Angeltage->currentRow();
        // The button's state stands for the conditions set in ShowDays, including that there is a
        // remover to call. The row is -1 where nothing is selected.
        if (!FUi->AngeltagLoeschen->isEnabled() || row < 0 || row >= static_cast<int>(FDays.size()))
            return;
        // A copy, because ShowDays replaces FDays and a reference into it would then dangle.
        const squamora::FishingDay day = FDays[static_cast<std::size_t>(row)];
        if (!squamora::AskYesNo("Diesen Angeltag löschen?",
                                squamora::ShownDate(day.date) + ", " + WaterName(day.water).toStdString()))
            return;
        if (FDayRemover(day))
            Refresh();
    });
}

// Trimmed here, so that blanks around a name never count as a change and never reach the keeper,
// the pages or the workbook.
AnglerDetails ReportWindow::Angler() const {
    return {FUi->EditName->text().trimmed().toStdString(), FUi->EditVerein->text().trimmed().toStdString(),
            FUi->EditNummer->text().trimmed().toStdString()};
}

void ReportWindow::ChoiceChange() {
    // From now on SetChoices tries to keep the year shown instead of returning to the preselected
    // one.
    FYearChosen = true;
    squamora::RunHandler([this] { Refresh(); });
}

void ReportWindow::ShowReturn() {
    const int year = FUi->ComboJahr->currentData().toInt();
    const QVariant water = FUi->ComboGewaesser->currentData();
    // No value asks for all waters; a string asks for that one water.
    const std::optional<std::string> chosen =
        water.isValid() ? std::optional<std::string>(water.toString().toStdString()) : std::nullopt;
    // Without a source an empty return is made for the same year, so that the table, the notes and
    // the proposed file name still have a year. FShown is also what gets printed and saved, so the
    // output matches the window.
    FShown = FSource ? FSource(year, chosen) : squamora::MakeCatchReturn(year, chosen, {}, {});
    QTreeWidget& tree = *FUi->Uebersicht;
    tree.clear();
    for (const squamora::WaterSum& sum : FShown.waters) {
        auto* water = Row(WaterName(sum.water) + u": "_s + Days(sum.fishingDays), sum.kept, sum.released, {});
        // A longest length of 0 means that none is known and shows as a dash.
        for (const squamora::SpeciesSum& species : sum.species)
            water->addChild(Row(Q(species.species), species.kept, species.released,
                                species.longest > 0
                                    ? Q(squamora::FloatToStr(species.longest, squamora::DecimalSeparator()))
                                    : u"–"_s));
        tree.addTopLevelItem(water);
    }
    auto* total =
        Row(u"Jahr %1: "_s.arg(FShown.year) + Days(FShown.fishingDays), FShown.kept, FShown.released, {});
    QFont bold = tree.font();
    bold.setBold(true);
    // A tree item's font is set per column, so each cell needs its own call.
    for (int column = 0; column < total->columnCount(); ++column)
        total->setFont(column, bold);
    tree.addTopLevelItem(total);
    // Comes after the last row is added, since new items start collapsed.
    tree.expandAll();
    QStringList notes;
    // There is always a first line, either the missing catches or the summary; the two notes
    // follow only where they apply.
    if (FShown.IsNullReturn())
        notes << u"Im Jahr %1 keine Fänge."_s.arg(FShown.year);
    else
        notes << Q(squamora::SummaryLine(FShown.catches, squamora::DecimalSeparator()));
    if (FShown.SomeEstimated())
        notes << Q(squamora::kEstimatedNote);
    if (FShown.SomeDayAtTwoWaters())
        notes << Q(squamora::kDayAtTwoWatersNote);
    FUi->Hinweis->setText(notes.join(u'\n'));
}

// For 2025 and "pdf" this gives "fangmeldung-2025.pdf". The year is that of the return shown,
// which is the one written.
QString ReportWindow::ProposedName(const QString& suffix) const {
    return u"fangmeldung-%1.%2"_s.arg(FShown.year).arg(suffix);
}

// Qt's own dialog, as the log window's; empty when the user cancelled.
QString ReportWindow::ChooseFile(const QString& title, const QString& proposedName, const QString& filter,
                                 const QString& suffix) {
    QFileDialog dialog(this, title, FFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Added to a name typed without a suffix.
    dialog.setDefaultSuffix(suffix);
    dialog.selectFile(proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString chosen = dialog.selectedFiles().constFirst();
    // The next save dialog opens in this folder, whether for the PDF or the workbook; cancelling
    // leaves it as it was.
    FFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

void ReportWindow::DruckenClick() {
    squamora::RunHandler([this] {
        KeepAngler();
        // The pages hold their own copy of the return, so nothing that changes in the window while
        // the print dialog is open alters them. The details come from the fields, even where
        // keeping them failed.
        const squamora::ReturnPages pages(FShown, Angler(), QDate::currentDate(),
                                          squamora::DecimalSeparator());
        switch (squamora::PrintPages(this, pages, pages.Title())) {
            case squamora::PrintOutcome::Unavailable:
                squamora::ShowMessage(squamora::PrintModuleProblem().toStdString());
                break;
            case squamora::PrintOutcome::Failed:
                squamora::ShowMessage("Die Fangmeldung konnte nicht gedruckt werden.");
                break;
            // Neither a finished print nor a cancelled dialog needs a message.
            default:
                break;
        }
    });
}

void ReportWindow::PdfClick() {
    squamora::RunHandler([this] {
        KeepAngler();
        const QString file =
            ChooseFile(u"Fangmeldung als PDF speichern"_s, ProposedName(u"pdf"_s), kPdfFiles, u"pdf"_s);
        // Cancelled: no file is written, but the angler's details have already been kept.
        if (file.isEmpty())
            return;
        const squamora::ReturnPages pages(FShown, Angler(), QDate::currentDate(),
                                          squamora::DecimalSeparator());
        if (const squamora::Done saved = squamora::SaveReturnPdf(pages, file); !saved)
            squamora::ShowMessage(saved.Problem().message);
    });
}

void ReportWindow::TabelleClick() {
    squamora::RunHandler([this] {
        KeepAngler();
        const QString file = ChooseFile(u"Fangmeldung als Tabelle speichern"_s, ProposedName(u"xlsx"_s),
                                        kWorkbookFiles, u"xlsx"_s);
        if (file.isEmpty())
            return;
        // The workbook is made from the return itself, not from the laid-out pages.
        const squamora::Done written = squamora::ExportReturnWorkbook(FShown, Angler(), file.toStdString());
        if (!written)
            squamora::ShowMessage(written.Problem().message);
    });
}

}  // namespace squamora
