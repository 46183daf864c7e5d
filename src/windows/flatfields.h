// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The main window's controls as its design draws them, without a style sheet
// (which would make every control of the window pay for its rules at start):
// the fields and the selector with a flat border of one pixel in the
// surface's dark colour, the highlight colour while they have the focus, the
// platform's pale tooltip colour behind their text; the selector's button as
// the platform's classic style draws it; every control, tooltips included, in
// a font of 11 pixels; the buttons outlined in the platform's colours rather
// than the surface's white.

class QComboBox;
class QWidget;

namespace squamora {

// Gives the controls in area the design's look. Runs once, after the controls
// are made and before they are first polished or shown.
void UseFlatFields(QWidget& area);

// The selector's list in the design's look: the pale colour inside a frame
// in the platform's colours. Runs once, when the list is made.
void UseFlatList(QComboBox& selector);

}  // namespace squamora
