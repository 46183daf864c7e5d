// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The window "Fangbuch": the catches of the user's log in a table, newest
// first, sorted anew by a click on a column's title. A filter row above it
// chooses a species, a year, a water and the Verbleib; the line below sums
// up what the filter shows. An estimated weight is shown "≈ 3891" and has
// no K-factor; typing a weight into its cell makes it a weighed one.
// Buttons export what is shown as a workbook or a CSV table, import such a
// table after asking, back up the whole log, enter a fishing day without a
// catch, open the yearly return ("Fang&meldung…") and delete the chosen
// catch after asking (as the Delete key does). A field is changed in the table
// itself; a value the log refuses is answered in the message box and
// changes nothing, and an edit that makes a catch unusual for its species
// is saved only once the user confirms it. An import asks first, counting
// the unusual catches among those it would add.
//
// Beside the table, a plot shows the catches of the species chosen in the
// filter against that species' curve; with all species it asks for one.
// A dot's tooltip describes its catch, and a click on it chooses its row.
//
// Table and plot share the width through a splitter. The window's size and
// place, the split, the columns' widths, the order and the filter's species
// and water are kept between runs (LogWindowLayout): read when the window is
// first shown, written whenever it is hidden and when the program ends.
//
// Created when first asked for, as a secondary window of the main window.
// The log is read when the window is shown; a change made here or in "Fang
// bewerten" is applied to the rows and choices it concerns, and what other
// programs changed is read when the window is activated and before a change
// here. A change of a catch that another program changed or deleted
// meanwhile is refused with a message, and the row shows the catch as it is.
// Several rows may be chosen, to be deleted at once or copied (Strg+C) for a
// spreadsheet; the table's context menu offers the same and renames a
// water for all its catches. Deleting, editing, an import, a rename and a
// day entered without a catch are undone with Strg+Z and redone with
// Strg+Umschalt+Z (see LogUndo). A log that cannot be read is reported in
// the message box and in the window, which then shows nothing; a log that
// may only be read (a newer version of the program wrote it) says so and
// cannot be changed here.

#include "secondarywindow.h"
#include "stringlist.h"

#include "catch.h"
#include "catch_list.h"
#include "log_change.h"
#include "logwindowlayout.h"
#include "outcome.h"

#include <QFileDialog>
#include <QList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class LogWindow;
}

namespace squamora {
struct ImportPreview;
class CatchRows;
class CatchTableModel;
class LogUndo;
class SharedLogbook;

class LogWindow : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    // factors: the species catalogue of the main window, for the plot's
    // curve; log: the program's catch log. Both outlive this window.
    LogWindow(const squamora::StringList& factors, squamora::SharedLogbook& log, QWidget* mainWindow);
    ~LogWindow() override;

    // Event handlers.
    void FilterChange();
    void ExportierenClick();
    void ImportierenClick();
    void SichernClick();
    void LoeschenClick();
    void KopierenClick();
    void RueckgaengigClick();
    void WiederholenClick();
    void GewaesserUmbenennenClick();
    void AngeltagOhneFangClick();
    void FangmeldungClick();

signals:
    // "Fang&meldung…": the window that shows the return belongs to the main window.
    void ReportAsked();

protected:
    void BeforeFirstShowing() override;
    void BeforeShowing(bool wasHidden) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ApplyDesign();
    squamora::LogWindowLayout::Parts LayoutParts() const;
    void FitColumns();
    void LogChanged(const squamora::LogChange& change);
    std::optional<squamora::LogbookProblem> Reload();
    std::optional<squamora::LogbookProblem> ShowList();
    bool Narrowed();
    void ShowRows(squamora::CatchRows rows);
    void ShowCatches(squamora::CatchId currentId, int currentRow);
    squamora::LogbookProblem ShowUnreadable(const squamora::LogbookProblem& problem);
    void FillChoices(const squamora::FilterChoices& choices);
    squamora::CatchFilter Filter() const;
    void ShowPlot();
    void ShowAccess();
    void UpdateDeleteButton();
    void UpdateUndoButtons();
    void ShowTableMenu(const QPoint& place);
    std::vector<squamora::Catch> ChosenCatches() const;
    QList<int> ChosenRows() const;
    void MakeCurrent(squamora::CatchId id, int formerRow);
    void ChooseCatch(squamora::CatchId id);
    std::optional<squamora::Catch> CurrentCatch() const;
    double FactorOf(const std::string& species) const;
    bool IsUnusual(const squamora::Catch& logged) const;
    bool SaveEdit(const squamora::Catch& shown, const squamora::CatchEntry& edited);
    std::optional<std::string> SaveUndoably(const squamora::Catch& before,
                                            const squamora::CatchEntry& edited);
    QString ChooseFile(QFileDialog::AcceptMode mode, const QString& title, const QString& proposedName,
                       const QString& filter, const QString& suffix);
    void ShowStatus(const QString& text, const QString& fileName);

    std::unique_ptr<Ui::LogWindow> FUi;
    const squamora::StringList& FFactors;
    squamora::SharedLogbook& FLog;
    squamora::CatchTableModel* FModel;
    squamora::LogUndo* FUndo;
    QString FRenamedWater;                             // the water of the cell whose menu was opened last
    squamora::ChoiceTally FTally;                      // of the whole log, for the filter's choices
    bool FReadable = false;                            // the last reading of the log succeeded
    std::optional<squamora::CatchFilter> FRowsFilter;  // what the rows shown were read with, if readable
    std::string FPrivacyNotice;  // shown from the first reading on that found the log readable by others
    bool FStale = true;          // the log changed while the window was hidden
    QString FFolder;             // where the last file was chosen
    squamora::LogWindowLayout FLayout;
};

}  // namespace squamora
