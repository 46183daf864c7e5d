// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The window "Fangmeldung": the yearly catch return as it will be handed
// in. At the top the angler's name, club and member or permit number, then
// the year and one water or all; below, the return as it will be printed:
// for each water its fishing days and a row per species with Anzahl and
// weight kept and released and the longest fish, then the totals; a year
// without a catch says so. "Drucken…" opens the print dialog, "Als PDF
// speichern…" and "Als Tabelle speichern…" write the same return as a PDF
// file and as a workbook. A file that cannot be written is reported in the
// message box and leaves the old file as it was.
//
// The window computes nothing: the return comes from its source, asked
// anew whenever the year or the water changes. Below it the days of the
// year fished without a catch, each removable after "Diesen Angeltag
// löschen?". The angler's details go to their keeper when the window is
// hidden or destroyed, prints or saves, and only where they changed since
// they were set or last kept. A secondary window.

#include "secondarywindow.h"

#include "catch_return.h"
#include "fishing_day.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class ReportWindow;
}

namespace squamora {

class ReportWindow : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    // The return of a year, of one water (including "" for the catches
    // without a water) or of all.
    using Source = std::function<squamora::CatchReturn(int year, const std::optional<std::string>& water)>;
    // The days of the year entered without a catch.
    using DaySource = std::function<std::vector<squamora::FishingDay>(int year)>;
    // Removes such a day; false where that failed, which it has told the user.
    using DayRemover = std::function<bool(const squamora::FishingDay& day)>;
    // Keeps the angler's details; false where that failed, which it has told the user.
    using AnglerKeeper = std::function<bool(const squamora::AnglerDetails& angler)>;

    explicit ReportWindow(QWidget* parent = nullptr);
    ~ReportWindow() override;

    // What the choices offer: the years of the log (the current one is added
    // and preselected, in January and February the year before) and its waters.
    void SetChoices(const std::vector<int>& years, const std::vector<std::string>& waters,
                    bool someWithoutWater, QDate today = QDate::currentDate());
    void SetSource(Source source);
    // Without a remover the days cannot be removed.
    void SetDays(DaySource days, DayRemover remover);
    // The details as kept; the fields show them unless the user changed them since.
    void SetAngler(const squamora::AnglerDetails& angler);
    void SetAnglerKeeper(AnglerKeeper keeper);
    // A log that may only be read: no field to type in, no day to remove.
    void SetReadOnly(bool readOnly);
    // Shows the return and the days anew, for the choices shown.
    void Refresh();
    // The angler's details as they stand in the fields now.
    squamora::AnglerDetails Angler() const;
    // The return shown.
    const squamora::CatchReturn& Shown() const { return FShown; }

    // Event handlers.
    void ChoiceChange();
    void DruckenClick();
    void PdfClick();
    void TabelleClick();
    void AngeltagLoeschenClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void ShowReturn();
    void ShowDays();
    void KeepAngler();
    QString ChooseFile(const QString& title, const QString& proposedName, const QString& filter,
                       const QString& suffix);
    QString ProposedName(const QString& suffix) const;

    std::unique_ptr<Ui::ReportWindow> FUi;
    Source FSource;
    DaySource FDaySource;
    DayRemover FDayRemover;
    AnglerKeeper FAnglerKeeper;
    squamora::AnglerDetails FKeptAngler;  // as last set or kept
    bool FReadOnly = false;
    bool FYearChosen = false;                 // by the user, rather than preselected
    std::vector<squamora::FishingDay> FDays;  // as the list shows them
    squamora::CatchReturn FShown;
    QString FFolder;
};

}  // namespace squamora
