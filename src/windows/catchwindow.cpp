// SPDX-License-Identifier: MIT
#include "catchwindow.h"

#include "ui_catchwindow.h"

#include "catalogue.h"
#include "catch_assessment.h"
#include "entryfield.h"
#include "messages.h"
#include "numtext.h"

#include <QApplication>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// Beside the main window, as designed.
constexpr QPoint DesignedPlace(590, 108);

std::string Text(const QLineEdit& field) {
    return field.text().toStdString();
}

}  // namespace

CatchWindow::CatchWindow(const squamora::StringList& factors, QWidget* mainWindow)
    : SecondaryWindow(mainWindow, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                      Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::CatchWindow>())
    , FFactors(factors) {
    FUi->setupUi(this);
    ApplyDesign();
    FillNames();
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
    move(DesignedPlace);
    squamora::UseTooltipBackground(*this);
    squamora::TypeSeparatorOnKeypad(*FUi->EditLeng);
    squamora::TypeSeparatorOnKeypad(*FUi->EditGewi);
}

// "&Bewerten" is marked as the default button while Enter in a field would
// press it. On the button itself the style draws the focus instead: it draws
// a default button as it draws a focused one, so that a default button
// could never show the focus.
void CatchWindow::FocusChanged(QWidget* now) {
    FUi->Bewerten->setDefault(now == FUi->EditLeng || now == FUi->EditGewi);
}

void CatchWindow::FillNames() {
    QStringList items;
    for (std::size_t i = 0; i < FFactors.Count(); ++i)
        items.append(QString::fromStdString(FFactors.Names(i)));
    FUi->ComboBoxNames->addItems(items);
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
}

// The factor as the main window's K-factor field would show it for the
// selected species; the conversion failure of a settings species leaves here.
std::string CatchWindow::KFactorText() const {
    const std::string name = FUi->ComboBoxNames->currentText().toStdString();
    return squamora::FloatToStr(squamora::GetKFactor(FFactors, name));
}

void CatchWindow::BewertenClick() {
    ClearResult();
    squamora::RunHandler([this] {
        const squamora::CatchAssessment assessment =
            squamora::AssessCatch(KFactorText(), Text(*FUi->EditLeng), Text(*FUi->EditGewi));
        if (assessment.kind == squamora::CatchAssessment::Kind::Result)
            ShowResult(assessment);
        else
            ShowBadInput(assessment);
    });
}

void CatchWindow::ShowResult(const squamora::CatchAssessment& assessment) {
    FUi->ResultKFactor->setText(QString::fromStdString(assessment.catchFactor));
    FUi->ResultExpected->setText(QString::fromStdString(assessment.expectedWeight));
    FUi->ResultComparison->setText(QString::fromStdString(assessment.comparison));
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
}

void CatchWindow::ComboBoxNamesChange() {
    ClearResult();
}

void CatchWindow::EditLengChange() {
    ClearResult();
}

void CatchWindow::EditGewiChange() {
    ClearResult();
}
