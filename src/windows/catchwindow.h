// SPDX-License-Identifier: MIT
#pragma once
// The window "Fang bewerten": species, length and weight of a catch, and the
// engine's assessment of it in three lines. Created when first asked for, as
// a secondary window that belongs to the main window; Show() brings it up
// with a species preset, the close box hides it. The fields keep what the
// user typed; a bad input is answered in the message box, after which its
// field has the focus. A result on display always belongs to the species
// and texts shown: changing one clears it.

#include "secondarywindow.h"
#include "stringlist.h"

#include <memory>
#include <string>

namespace Ui {
class CatchWindow;
}

namespace squamora {
struct CatchAssessment;
}

class CatchWindow : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    // factors: the species catalogue of the main window, which outlives this
    // window; the selector offers its names in catalogue order.
    CatchWindow(const squamora::StringList& factors, QWidget* mainWindow);
    ~CatchWindow() override;

    // Shows the window non-modal with selector item speciesIndex selected and
    // brings it to the front, at the place where the user left it.
    void Show(int speciesIndex);

    // Event handlers.
    void BewertenClick();
    void ComboBoxNamesChange();
    void EditLengChange();
    void EditGewiChange();

protected:
    void BeforeShowing(bool wasHidden) override;

private:
    void ApplyDesign();
    void FocusChanged(QWidget* now);
    void FillNames();
    std::string KFactorText() const;
    void ShowResult(const squamora::CatchAssessment& assessment);
    void ShowBadInput(const squamora::CatchAssessment& assessment);
    void ClearResult();

    std::unique_ptr<Ui::CatchWindow> FUi;
    const squamora::StringList& FFactors;
    // Ended first when the window goes: its destruction moves the focus.
    QMetaObject::Connection FFocusWatch;
};
