// SPDX-License-Identifier: MIT
#include "catchwindow.h"

#include "ui_catchwindow.h"

#include "catalogue.h"
#include "catch_assessment.h"
#include "entryfield.h"
#include "helplaunch.h"
#include "messages.h"
#include "numtext.h"
#include "windowaccessible.h"
#include "windowkeys.h"

#include <QApplication>
#include <QHideEvent>
#include <QShortcut>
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
    : QWidget(mainWindow, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::CatchWindow>())
    , FFactors(factors) {
    squamora::InstallWindowAccessibility();
    FUi->setupUi(this);
    ApplyDesign();
    FillNames();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

// While the controls are destroyed the application still announces focus
// changes, which this window, half destroyed by then, must no longer take.
CatchWindow::~CatchWindow() {
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
}

// What the design data cannot hold: the place (top-level windows ignore the
// one in the design data), colours taken from the platform and the keypad.
void CatchWindow::ApplyDesign() {
    move(DesignedPlace);
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    squamora::UseTooltipBackground(*this);
    squamora::TypeSeparatorOnKeypad(*FUi->EditLeng);
    squamora::TypeSeparatorOnKeypad(*FUi->EditGewi);
    squamora::HideOnEscape(*this);
    connect(&squamora::HelpKey(*this), &QShortcut::activated, this, [] { squamora::LaunchHelpDocument(); });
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
    if (isHidden()) {
        // A window manager may place a window anew each time it is mapped.
        if (!FPlace.isEmpty())
            restoreGeometry(FPlace);
        FUi->EditLeng->setFocus();
    }
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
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

void CatchWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide is a minimize: the window is still where it was.
    if (!event->spontaneous())
        FPlace = saveGeometry();
    QWidget::hideEvent(event);
}
