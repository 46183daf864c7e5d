// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The program has one task-bar button, the main window's. A secondary
// window asks the window system to leave it off the task bar; on desktops
// without such a request (or without a task bar) nothing happens.

class QWidget;

namespace squamora {

// To be called before each showing of the hidden window: a window manager
// forgets the request when the window is hidden.
void KeepOffTaskbar(QWidget& window);

}  // namespace squamora
