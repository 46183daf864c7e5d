#pragma once
// What the main window's entry fields need beyond QLineEdit: the comparing
// write, and a numeric keypad whose decimal key types the separator in use.

#include <QString>

class QLineEdit;

namespace squamora {

// Writes text into field only when it differs from the field's text, so the
// field's change handler runs for a real change only (and then inside this call).
void SetTextIfChanged(QLineEdit& field, const QString& text);

// From now on the keypad's decimal key types DecimalSeparator() into field,
// whatever the keyboard layout puts on that key.
void TypeSeparatorOnKeypad(QLineEdit& field);

}  // namespace squamora
