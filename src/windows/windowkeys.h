// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Keys that mean the same in every window of the program: Escape hides a
// secondary window, F1 asks for the help document, and Alt with a letter is
// an accelerator and nothing else.

#include <QObject>

class QCompleter;
class QShortcut;
class QWidget;

namespace squamora {

// Escape hides window, as its close box does, when no control took it: Esc
// in an open list, calendar or cell editor closes only that, and the focus
// stays where it was.
void HideOnEscape(QWidget& window);

// A shortcut for F1 anywhere in window; the window connects it to the same
// handler as its own help command, so both open the document alike.
QShortcut& HelpKey(QWidget& window);

// From now on a key press with Alt and a character that reaches control is
// dropped: when it gets there, no enabled control of the window took it as
// its accelerator (a disabled button's accelerator, or none at all), and it
// must not type into a field or pick an item by its first letter. Alt with
// the arrow keys and other keys without a character keep their meaning.
void DropUnclaimedAccelerators(QObject& control);

// The completer's open list closes when the focus leaves its field, as by an
// accelerator, so that what is typed next goes where the focus went.
void CloseCompletionWithFocus(QCompleter& completer);

}  // namespace squamora
