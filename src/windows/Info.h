// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The K-factor info window: the chart of K-factors and the button "Hilfe".
// A secondary window: Show() brings it up, a click on the chart or the close
// box hides it again. It keeps the place where the user left it.

#include "secondarywindow.h"

#include <memory>

namespace Ui {
class TForm2;
}

class TForm2 : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    void Image1Click();   // hides the window
    void Button1Click();  // opens the help document; the window stays

protected:
    void BeforeShowing(bool wasHidden) override;

private:
    std::unique_ptr<Ui::TForm2> FUi;
};

extern TForm2* Form2;
