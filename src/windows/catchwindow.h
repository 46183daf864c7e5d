// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The window "Fang bewerten": species, length and weight of a catch, and the
// engine's assessment of it in three lines. Created when first asked for, as
// a secondary window that belongs to the main window; Show() brings it up
// with a species preset, the close box hides it. The fields keep what the
// user typed; a bad input is answered in the message box, after which its
// field has the focus. A result on display always belongs to the species
// and texts shown: changing one clears it.
//
// An assessed catch goes into the catch log with "Ins &Fangbuch", together
// with its date (today unless the user picks another, never a day to come),
// water, note and Verbleib, which may change without clearing the result.
// With several fish the length is their average and the weight their
// total: the assessment is of the average fish. An empty weight, for a
// species with a K-factor, is estimated from the length: only the expected
// weight is shown, and the log gets one fish's expected weight times
// Anzahl, marked as estimated. The button is enabled while a result is
// shown and not yet saved, so one click saves one catch; a catch unusual
// for its species is saved only after the user confirms it. Once saved,
// length, weight and note are emptied for the next fish, "Anzahl" goes
// back to 1 and the focus goes to the length; species, date, water and
// Verbleib stay. A
// catch that the log refuses stays in the window, with the reason in the
// message box. The waters offered are read from the log when the window is
// first shown, and again where a change of the log may alter them.
//
// Below the result, a plot shows the selected species' curve, the angler's
// earlier weighed catches of it from the log (a mass catch as one point at
// its average, never in the own curve) and the assessed catch; the window may
// grow, and the plot takes what it grows by. The catches are read when the
// window is shown, when the species changes and when a catch is assessed,
// and follow a change of the log's catches of the species; a log that
// cannot be read gives no dots.

#include "secondarywindow.h"
#include "stringlist.h"

#include <memory>
#include <string>
#include <vector>

namespace Ui {
class CatchWindow;
}

namespace squamora {
enum class CatchField;
struct Catch;
struct CatchAssessment;
struct CatchChange;
struct CatchEntry;
struct LogChange;
struct LogbookProblem;
struct MeasuredCatch;
class SharedLogbook;

class CatchWindow : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    // factors: the species catalogue of the main window, which outlives this
    // window; the selector offers its names in catalogue order. log: the
    // program's catch log, which outlives this window too.
    CatchWindow(const squamora::StringList& factors, squamora::SharedLogbook& log, QWidget* mainWindow);
    ~CatchWindow() override;

    // Shows the window non-modal with selector item speciesIndex selected and
    // brings it to the front, at the place where the user left it.
    void Show(int speciesIndex);

    // Event handlers.
    void BewertenClick();
    void InsFangbuchClick();
    void ComboBoxNamesChange();
    void EditLengChange();
    void EditGewiChange();
    void EditAnzahlChange();

protected:
    void BeforeShowing(bool wasHidden) override;

private:
    void ApplyDesign();
    void FocusChanged(QWidget* now);
    void FillNames();
    double ShownKFactor() const;
    double PlotFactor() const;
    std::vector<squamora::Catch> OwnCatches();
    void ShowSpecies();
    void ShowSpecies(double k);
    void ShowOwnCatches(double k);
    void LogChanged(const squamora::LogChange& change);
    squamora::CatchAssessment Assess(double k);
    void ShowResult(const squamora::CatchAssessment& assessment);
    void ShowBadInput(const squamora::CatchAssessment& assessment);
    void ClearResult();
    squamora::CatchEntry Entry() const;
    void ShowSaveProblem(const squamora::LogbookProblem& problem);
    void StartNextCatch();
    QWidget* ControlOf(squamora::CatchField field) const;
    void FillWaters();

    std::unique_ptr<Ui::CatchWindow> FUi;
    const squamora::StringList& FFactors;
    squamora::SharedLogbook& FLog;
    bool FWatersRead = false;                          // the waters are read when first shown
    std::vector<squamora::Catch> FOwnLogged;           // of the species the plot shows, newest first
    std::vector<squamora::MeasuredCatch> FOwnCatches;  // the weighed single fish among them
    std::string FEstimatedWeight;                      // of the catch shown, if estimated: the total
    // Ended first when the window goes: its destruction moves the focus.
    QMetaObject::Connection FFocusWatch;
};

}  // namespace squamora
