// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// What the windows' entry fields need beyond QLineEdit: the comparing write,
// a numeric keypad whose decimal key types the separator in use, and the
// pale background that marks them.

#include <QString>

class QLineEdit;
class QWidget;

namespace squamora {

// Writes text into field only when it differs from the field's text, so the
// field's change handler runs for a real change only (and then inside this call).
void SetTextIfChanged(QLineEdit& field, const QString& text);

// From now on the keypad's decimal key types DecimalSeparator() into field,
// whatever the keyboard layout puts on that key.
void TypeSeparatorOnKeypad(QLineEdit& field);

// The platform's pale tooltip colour behind every field and selector in area
// and in the selectors' lists; the design data gives them their flat border.
void UseTooltipBackground(QWidget& area);

}  // namespace squamora
