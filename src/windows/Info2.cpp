// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "Info2.h"

#include "pixelfont.h"
#include "ui_Info2.h"
#include "windowpictures.h"

#include <QMouseEvent>
#include <QPixmap>

#include <algorithm>

using namespace Qt::StringLiterals;

TForm3* Form3 = nullptr;

namespace {

constexpr QPoint kDesignedPlace{597, 161};

int WidestLine(const QList<QLabel*>& lines) {
    int widest = 0;
    for (const QLabel* line : lines)
        widest = std::max(widest, line->sizeHint().width());
    return widest;
}

// The lines were laid out for a narrow system font. A wider sans-serif face
// is condensed just enough that the longest line ends inside the window;
// then every line becomes as wide as its text, so that a click beside a
// short line lands on the window's own surface.
void FitLines(QWidget* window, const QList<QLabel*>& lines) {
    const int room = window->width() - lines.front()->x();
    QFont font = window->font();
    for (int stretch = 99; WidestLine(lines) > room && stretch >= 75; --stretch) {
        font.setStretch(stretch);
        window->setFont(font);
    }
    for (QLabel* line : lines)
        line->resize(line->sizeHint().width(), line->height());
}

}  // namespace

TForm3::TForm3(QWidget* parent)
    : SecondaryWindow(parent, Qt::FramelessWindowHint), FUi(std::make_unique<Ui::TForm3>()) {
    FUi->setupUi(this);
    // Lines 11 pixels high; the design data knows only points.
    setFont(squamora::ArialLikeFont(font(), 11));
    move(kDesignedPlace);
}

TForm3::~TForm3() = default;

void TForm3::BeforeShowing(bool) {
    // The portrait is decoded and the lines are measured when first needed:
    // start-up shows only the main window.
    if (FUi->ImageAutor->pixmap().isNull())
        FUi->ImageAutor->setPixmap(QPixmap::fromImage(squamora::WindowPicture(u"portrait")));
    if (!FLinesFitted) {
        FitLines(this, {FUi->Label1, FUi->Label2, FUi->Label3, FUi->Label4, FUi->Label5, FUi->Label6});
        FLinesFitted = true;
    }
    // Without a frame the user cannot move it: it always comes back here.
    move(kDesignedPlace);
}

void TForm3::FormClick() {
    close();
}

void TForm3::ImageAutorClick() {
    close();
}

void TForm3::Label1Click() {
    close();
}

void TForm3::Label2Click() {
    close();
}

void TForm3::Label3Click() {
    close();
}

void TForm3::Label4Click() {
    close();
}

void TForm3::Label5Click() {
    close();
}

void TForm3::Label6Click() {
    close();
}

void TForm3::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        FormClick();
    else
        QWidget::mouseReleaseEvent(event);
}
