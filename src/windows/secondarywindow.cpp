// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "secondarywindow.h"

#include "helplaunch.h"
#include "taskbar.h"
#include "windowkeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHideEvent>
#include <QShortcut>

namespace squamora {

namespace {

// Qt reports a window made from a plain QWidget as a mere filler; a screen
// reader announces a window by its frame role, with its title as its name.
QAccessibleInterface* SecondaryWindowAccessible(const QString&, QObject* object) {
    auto* window = qobject_cast<SecondaryWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

}  // namespace

SecondaryWindow::SecondaryWindow(QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags | Qt::Window) {
    // One factory for all of them, installed once however many windows come.
    QAccessible::removeFactory(SecondaryWindowAccessible);
    QAccessible::installFactory(SecondaryWindowAccessible);
    // Closing the main window ends the program even while this one is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    HideOnEscape(*this);
    connect(&HelpKey(*this), &QShortcut::activated, this, [] { LaunchHelpDocument(); });
}

void SecondaryWindow::Show() {
    const bool wasHidden = isHidden();
    // A window manager may place a window anew each time it is mapped.
    if (wasHidden && !FPlace.isEmpty())
        restoreGeometry(FPlace);
    BeforeShowing(wasHidden);
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    // A window that belongs to another one is left off the task bar anyway.
    if (wasHidden && !parentWidget())
        KeepOffTaskbar(*this);
    show();
    raise();
    activateWindow();
}

void SecondaryWindow::BeforeShowing(bool) {}

void SecondaryWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide is a minimize: the window is still where it was.
    if (!event->spontaneous())
        FPlace = saveGeometry();
    QWidget::hideEvent(event);
}

}  // namespace squamora
