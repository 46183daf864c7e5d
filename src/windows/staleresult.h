// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A result field whose number no longer belongs to the input beside it. While
// marked stale the field draws its text in its palette's disabled text colour
// and tells a screen reader "veraltet" as its description; unmarked, it looks
// and reads as its design data says. Marking twice, or unmarking a field that
// is not marked, changes nothing.

class QLineEdit;

namespace squamora {

void ShowStale(QLineEdit& field, bool stale);
bool IsShownStale(const QLineEdit& field);

}  // namespace squamora
