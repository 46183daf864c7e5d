// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The about window: a portrait and six lines, without frame or title bar.
// A secondary window: Show() brings it up, any click on it hides it again,
// and it comes back at the same place every time.

#include "secondarywindow.h"

#include <memory>

namespace Ui {
class TForm3;
}

class TForm3 : public squamora::SecondaryWindow {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
    ~TForm3() override;

public slots:
    // Every one of them hides the window.
    void FormClick();
    void ImageAutorClick();
    void Label1Click();
    void Label2Click();
    void Label3Click();
    void Label4Click();
    void Label5Click();
    void Label6Click();

protected:
    void BeforeShowing(bool wasHidden) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::TForm3> FUi;
    bool FLinesFitted = false;
};

extern TForm3* Form3;
