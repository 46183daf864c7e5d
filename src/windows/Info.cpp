// SPDX-License-Identifier: MIT

#include "Info.h"

#include "helplaunch.h"
#include "jpegimage.h"
#include "pixelfont.h"
#include "taskbar.h"
#include "ui_Info.h"
#include "windowaccessible.h"
#include "windowkeys.h"

#include <QHideEvent>
#include <QPixmap>
#include <QShortcut>

using namespace Qt::StringLiterals;

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
    , FUi(std::make_unique<Ui::TForm2>()) {
    squamora::InstallWindowAccessibility();
    FUi->setupUi(this);
    // "Hilfe" is bold, 11 pixels high; the design data knows only points.
    FUi->Button1->setFont(squamora::ArialLikeFont(FUi->Button1->font(), 11));
    // Top-level windows ignore the place in the design data.
    move(527, 299);
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    squamora::HideOnEscape(*this);
    connect(&squamora::HelpKey(*this), &QShortcut::activated, this, &TForm2::Button1Click);
    // Like the main window's buttons it shows its focus, from the first showing on.
    FUi->Button1->setAutoDefault(true);
}

TForm2::~TForm2() = default;

void TForm2::Show() {
    // The chart is decoded when first needed: start-up shows only the main window.
    if (FUi->Image1->pixmap().isNull())
        FUi->Image1->setPixmap(QPixmap::fromImage(squamora::LoadJpegResource(u":/pictures/chart.jpg"_s)));
    // A window manager may place a window anew each time it is mapped.
    if (isHidden() && !FPlace.isEmpty())
        restoreGeometry(FPlace);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    if (isHidden())
        squamora::KeepOffTaskbar(*this);
    show();
    raise();
    activateWindow();
}

void TForm2::Image1Click() {
    close();
}

void TForm2::Button1Click() {
    squamora::LaunchHelpDocument();
}

void TForm2::hideEvent(QHideEvent* event) {
    // A spontaneous hide is a minimize: the window is still where it was.
    if (!event->spontaneous())
        FPlace = saveGeometry();
    QWidget::hideEvent(event);
}
