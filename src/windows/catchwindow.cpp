// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catchwindow.h"

#include "ui_catchwindow.h"

#include "catalogue.h"
#include "catch.h"
#include "catch_assessment.h"
#include "catch_list.h"
#include "catchdots.h"
#include "catchplot.h"
#include "decimalseparator.h"
#include "entryfield.h"
#include "fieldtext.h"
#include "fishing_types.h"
#include "messages.h"
#include "numtext.h"
#include "sharedlogbook.h"
#include "windowkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDate>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <chrono>
#include <exception>
#include <initializer_list>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// Beside the main window, as designed.
constexpr QPoint kDesignedPlace(590, 108);

squamora::CatchDate CatchDateOf(QDate date) {
    return std::chrono::year(date.year()) / std::chrono::month(static_cast<unsigned>(date.month())) /
           std::chrono::day(static_cast<unsigned>(date.day()));
}

}  // namespace

CatchWindow::CatchWindow(const squamora::StringList& factors, squamora::SharedLogbook& log,
                         QWidget* mainWindow)
    : SecondaryWindow(mainWindow, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::CatchWindow>())
    , FFactors(factors)
    , FLog(log) {
    FUi->setupUi(this);
    ApplyDesign();
    FillNames();
    FUi->EditDatum->setDate(QDate::currentDate());
    // The line that says the catch was saved goes with any change of a field.
    connect(FUi->EditDatum, &QDateEdit::dateChanged, FUi->ResultSaved, &QLabel::clear);
    connect(FUi->ComboBoxGewaesser, &QComboBox::editTextChanged, FUi->ResultSaved, &QLabel::clear);
    connect(FUi->EditNotiz, &QLineEdit::textChanged, FUi->ResultSaved, &QLabel::clear);
    connect(&FLog, &squamora::SharedLogbook::Changed, this, &CatchWindow::LogChanged);
    FFocusWatch = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// Destroying the window hides it, which moves the focus while its controls are
// gone already: the focus handler must not see that.
CatchWindow::~CatchWindow() {
    disconnect(FFocusWatch);
}

// What the design data cannot hold: the place (top-level windows ignore the
// one in the design data), colours taken from the platform and the keypad.
void CatchWindow::ApplyDesign() {
    move(kDesignedPlace);
    squamora::UseTooltipBackground(*this);
    squamora::TypeSeparatorOnKeypad(*FUi->EditLeng);
    squamora::TypeSeparatorOnKeypad(*FUi->EditGewi);
    // The field inside the selector is what a screen reader lands on.
    QComboBox& water = *FUi->ComboBoxGewaesser;
    water.lineEdit()->setAccessibleName(water.accessibleName());
    water.lineEdit()->setAccessibleDescription(water.accessibleDescription());
    // The waters offered are those that hold what is typed anywhere in them;
    // nothing is filled in that the user did not choose.
    QCompleter& completer = *water.completer();
    completer.setCompletionMode(QCompleter::PopupCompletion);
    completer.setFilterMode(Qt::MatchContains);
    completer.setCaseSensitivity(Qt::CaseInsensitive);
    squamora::CloseCompletionWithFocus(completer);
    // "Ins &Fangbuch" is disabled most of the time; its letter must not type.
    for (QObject* control : std::initializer_list<QObject*>{
             FUi->ComboBoxNames, FUi->ComboBoxNames->view(), FUi->EditLeng, FUi->EditGewi, FUi->EditDatum,
             FUi->ComboBoxGewaesser, FUi->ComboBoxGewaesser->lineEdit(), FUi->EditNotiz, FUi->EditAnzahl,
             FUi->ComboBoxVerbleib, FUi->ComboBoxVerbleib->view()})
        squamora::DropUnclaimedAccelerators(*control);
}

// "&Bewerten" is marked as the default button while Enter in a field would
// press it. On the button itself the style draws the focus instead: it draws
// a default button as it draws a focused one, so that a default button
// could never show the focus.
void CatchWindow::FocusChanged(QWidget* now) {
    FUi->Bewerten->setDefault(now == FUi->EditLeng || now == FUi->EditGewi);
}

void CatchWindow::FillNames() {
    FUi->ComboBoxNames->addItems(squamora::CatalogueNames(FFactors));
}

void CatchWindow::Show(int speciesIndex) {
    FUi->ComboBoxNames->setCurrentIndex(speciesIndex);
    SecondaryWindow::Show();
}

// Each showing starts with the length; a window only brought to the front
// keeps its focus.
void CatchWindow::BeforeShowing(bool wasHidden) {
    if (wasHidden)
        FUi->EditLeng->setFocus();
    if (!FWatersRead)
        FillWaters();
    ShowSpecies();
}

// The waters of earlier catches, with what the user typed kept. A log that
// cannot be read offers none: the window works without it, and saving
// tells the user why the log is not usable.
void CatchWindow::FillWaters() {
    FWatersRead = true;
    const squamora::Outcome<std::vector<std::string>> waters = FLog.Waters();
    if (!waters)
        return;
    QStringList items;
    for (const std::string& water : waters.Value())
        items.append(QString::fromStdString(water));
    QComboBox& field = *FUi->ComboBoxGewaesser;
    const QString typed = field.currentText();
    const QSignalBlocker keepsItsText(field);
    field.clear();
    field.addItems(items);
    field.setCurrentIndex(-1);
    field.setEditText(typed);
}

// The factor that the main window's K-factor field would show for the
// selected species, as a number, from one lookup; the conversion failure of
// a settings species leaves here.
double CatchWindow::ShownKFactor() const {
    const std::string name = FUi->ComboBoxNames->currentText().toStdString();
    return squamora::KFactorAsShown(FFactors, name, squamora::DecimalSeparator());
}

// The factor that the plot draws: the one the assessment uses, or none
// where that cannot be read.
double CatchWindow::PlotFactor() const {
    try {
        return ShownKFactor();
    } catch (const squamora::Exception&) {
        return 0;
    }
}

// The angler's earlier catches of the selected species, newest first; none
// from a log that cannot be read, which saving will tell the user about.
std::vector<squamora::Catch> CatchWindow::OwnCatches() {
    squamora::CatchFilter filter;
    filter.species = FUi->ComboBoxNames->currentText().toStdString();
    squamora::Outcome<std::vector<squamora::Catch>> listed = FLog.List(filter);
    if (!listed)
        return {};
    return std::move(listed).Value();
}

// The plot of the selected species with the own catches as the log holds
// them now; a catch shown stays.
void CatchWindow::ShowSpecies() {
    ShowSpecies(PlotFactor());
}

void CatchWindow::ShowSpecies(double k) {
    FOwnLogged = OwnCatches();
    ShowOwnCatches(k);
}

// Only weighed single fish say what the angler's fish weigh: a mass catch
// is shown at its average, an estimated weight not at all. Each dot tells
// its catch, as in the log window.
void CatchWindow::ShowOwnCatches(double k) {
    squamora::PlottedCatches plotted = squamora::PlottedOf(FOwnLogged);
    FOwnCatches = plotted.own;
    FUi->Plot->SetSpecies(k, std::move(plotted.own), std::move(plotted.details), std::move(plotted.masses));
}

// Once shown, the window follows the log: the waters offered where the
// change may alter them, the own catches where it concerns the species.
void CatchWindow::LogChanged(const squamora::LogChange& change) {
    if (!FWatersRead)
        return;
    if (change.everything) {
        FillWaters();
        ShowSpecies();
        return;
    }
    const std::string species = FUi->ComboBoxNames->currentText().toStdString();
    const QComboBox& waters = *FUi->ComboBoxGewaesser;
    bool watersChange = false;
    bool ownChange = false;
    for (const squamora::CatchChange& one : change.catches) {
        const bool newWater = one.after && !one.after->water.empty() &&
                              waters.findText(QString::fromStdString(one.after->water)) < 0;
        // A water that lost a catch may have lost its last one.
        const bool lostWater =
            one.before && !one.before->water.empty() && (!one.after || one.after->water != one.before->water);
        watersChange = watersChange || newWater || lostWater;
        ownChange = ownChange || (one.before && one.before->species == species) ||
                    (one.after && one.after->species == species);
        if (one.before)
            std::erase_if(FOwnLogged, [&](const squamora::Catch& c) { return c.id == one.before->id; });
        if (one.after && one.after->species == species)
            FOwnLogged.insert(
                std::find_if(FOwnLogged.begin(), FOwnLogged.end(),
                             [&](const squamora::Catch& c) { return squamora::Precedes(*one.after, c); }),
                *one.after);
    }
    if (watersChange)
        FillWaters();
    if (ownChange)
        ShowOwnCatches(PlotFactor());
}

// One lookup serves the plot and the assessment. Where it fails, the plot
// shows the species without a factor before the failure is reported.
void CatchWindow::BewertenClick() {
    ClearResult();
    squamora::RunHandler([this] {
        double k = 0;
        std::exception_ptr lookupFailure;
        try {
            k = ShownKFactor();
        } catch (const squamora::Exception&) {
            lookupFailure = std::current_exception();
        }
        ShowSpecies(k);
        if (lookupFailure)
            std::rethrow_exception(lookupFailure);
        const squamora::CatchAssessment assessment = Assess(k);
        if (assessment.kind == squamora::CatchAssessment::Kind::Result)
            ShowResult(assessment);
        else
            ShowBadInput(assessment);
    });
}

// A weight left empty is estimated where the species has a factor; the
// message asking for it stays for one without. Of several fish the
// average one is assessed, its weight read from the total typed.
squamora::CatchAssessment CatchWindow::Assess(double k) {
    const char separator = squamora::DecimalSeparator();
    const std::string length = squamora::Text(*FUi->EditLeng);
    const std::string weight = squamora::Text(*FUi->EditGewi);
    const int count = FUi->EditAnzahl->value();
    FEstimatedWeight.clear();
    if (weight.empty() && k > 0) {
        squamora::CatchAssessment estimate = squamora::EstimateCatch(k, length, separator);
        if (estimate.kind == squamora::CatchAssessment::Kind::Result)
            FEstimatedWeight = squamora::FloatToStr(estimate.measured.weight * count, separator);
        return estimate;
    }
    if (count == 1)
        return squamora::AssessCatch(k, length, weight, separator, FOwnCatches);
    const squamora::CatchAssessment total = squamora::MeasureCatch(length, weight, separator);
    if (total.kind != squamora::CatchAssessment::Kind::Result)
        return total;
    return squamora::AssessCatch(k, length, squamora::FloatToStr(total.measured.weight / count, separator),
                                 separator, FOwnCatches);
}

void CatchWindow::ShowResult(const squamora::CatchAssessment& assessment) {
    FUi->ResultKFactor->setText(QString::fromStdString(assessment.catchFactor));
    FUi->ResultExpected->setText(QString::fromStdString(assessment.expectedWeight));
    FUi->ResultComparison->setText(QString::fromStdString(assessment.comparison));
    FUi->ResultOwn->setText(QString::fromStdString(assessment.ownComparison));
    FUi->Plot->SetCatch(assessment.measured);
    FUi->InsFangbuch->setEnabled(true);
}

// The field keeps the user's text, selected, so that typing replaces it.
void CatchWindow::ShowBadInput(const squamora::CatchAssessment& assessment) {
    squamora::ShowMessage(assessment.message);
    QLineEdit& field =
        assessment.field == squamora::CatchAssessment::Field::Weight ? *FUi->EditGewi : *FUi->EditLeng;
    field.setFocus();
    field.selectAll();
}

void CatchWindow::ClearResult() {
    FUi->ResultKFactor->clear();
    FUi->ResultExpected->clear();
    FUi->ResultComparison->clear();
    FUi->ResultOwn->clear();
    FUi->ResultSaved->clear();
    FUi->Plot->SetCatch(std::nullopt);
    FUi->InsFangbuch->setEnabled(false);
}

// Length and weight exactly as typed, or the weight as estimated: they are
// the ones just assessed.
squamora::CatchEntry CatchWindow::Entry() const {
    squamora::CatchEntry entry;
    entry.date = CatchDateOf(FUi->EditDatum->date());
    entry.species = FUi->ComboBoxNames->currentText().toStdString();
    entry.lengthText = squamora::Text(*FUi->EditLeng);
    entry.weightEstimated = !FEstimatedWeight.empty();
    entry.weightText = entry.weightEstimated ? FEstimatedWeight : squamora::Text(*FUi->EditGewi);
    entry.count = FUi->EditAnzahl->value();
    entry.released = FUi->ComboBoxVerbleib->currentIndex() == 1;
    entry.water = FUi->ComboBoxGewaesser->currentText().toStdString();
    entry.note = squamora::Text(*FUi->EditNotiz);
    entry.decimalSeparator = squamora::DecimalSeparator();
    return entry;
}

// A catch that the log would refuse is told so before any question; one
// that the species' rule calls unusual is saved only when the user says so.
void CatchWindow::InsFangbuchClick() {
    squamora::RunHandler([this] {
        const squamora::CatchEntry entry = Entry();
        const squamora::Outcome<squamora::Catch> checked = squamora::CheckEntry(entry);
        if (!checked) {
            ShowSaveProblem(checked.Problem());
            return;
        }
        // Of several fish, the average one; an estimated weight is the expected one.
        const squamora::Catch& fish = checked.Value();
        const squamora::MeasuredCatch measured{fish.length, fish.weight / std::max(fish.count, 1)};
        if (!fish.weightEstimated && squamora::IsUnusualCatch(PlotFactor(), measured) &&
            !squamora::AskYesNo(std::string(squamora::kUnusualCatchQuestion)))
            return;
        const squamora::Outcome<squamora::Catch> saved = FLog.Add(entry);
        if (!saved) {
            ShowSaveProblem(saved.Problem());
            return;
        }
        StartNextCatch();
    });
}

// The next fish of the same outing: species, date and water stay, the
// rest starts empty. Emptying the fields clears the result; the line that
// says the catch was saved comes after, and stays until a field changes.
void CatchWindow::StartNextCatch() {
    FUi->EditLeng->clear();
    FUi->EditGewi->clear();
    FUi->EditNotiz->clear();
    FUi->EditAnzahl->setValue(1);
    FUi->ResultSaved->setText(u"Im Fangbuch gespeichert."_s);
    FUi->InsFangbuch->setEnabled(false);
    FUi->EditLeng->setFocus();
}

// Everything stays as it is, so the user can try again; the field that the
// log refused, if any, gets the focus.
void CatchWindow::ShowSaveProblem(const squamora::LogbookProblem& problem) {
    squamora::ShowMessage(problem.message);
    if (QWidget* control = ControlOf(problem.field))
        control->setFocus();
}

QWidget* CatchWindow::ControlOf(squamora::CatchField field) const {
    using Field = squamora::CatchField;
    switch (field) {
        case Field::Date:
            return FUi->EditDatum;
        case Field::Species:
            return FUi->ComboBoxNames;
        case Field::Length:
            return FUi->EditLeng;
        case Field::Weight:
            return FUi->EditGewi;
        case Field::Water:
            return FUi->ComboBoxGewaesser;
        case Field::Note:
            return FUi->EditNotiz;
        case Field::Count:
            return FUi->EditAnzahl;
        case Field::None:
            break;
    }
    return nullptr;
}

// The plot follows the species once the window has been shown: the log is
// not read for a window nobody has seen.
void CatchWindow::ComboBoxNamesChange() {
    ClearResult();
    if (FWatersRead)
        ShowSpecies();
}

void CatchWindow::EditLengChange() {
    ClearResult();
}

void CatchWindow::EditGewiChange() {
    ClearResult();
}

void CatchWindow::EditAnzahlChange() {
    ClearResult();
}

}  // namespace squamora
