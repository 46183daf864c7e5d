// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "Info.h"

#include "helplaunch.h"
#include "pixelfont.h"
#include "ui_Info.h"
#include "windowpictures.h"

#include <QPixmap>

using namespace Qt::StringLiterals;

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : SecondaryWindow(parent, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                  Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::TForm2>()) {
    FUi->setupUi(this);
    // "Hilfe" is bold, 11 pixels high; the design data knows only points.
    FUi->Button1->setFont(squamora::ArialLikeFont(FUi->Button1->font(), 11));
    // Top-level windows ignore the place in the design data.
    move(527, 299);
    // Like the main window's buttons it shows its focus, from the first showing on.
    FUi->Button1->setAutoDefault(true);
}

TForm2::~TForm2() = default;

void TForm2::BeforeShowing(bool) {
    // The chart is decoded when first needed: start-up shows only the main window.
    if (FUi->Image1->pixmap().isNull())
        FUi->Image1->setPixmap(QPixmap::fromImage(squamora::WindowPicture(u"chart")));
}

void TForm2::Image1Click() {
    close();
}

void TForm2::Button1Click() {
    squamora::LaunchHelpDocument();
}
