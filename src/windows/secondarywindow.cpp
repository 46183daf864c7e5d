// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "secondarywindow.h"

#include "helplaunch.h"
#include "taskbar.h"
#include "windowkeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHideEvent>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace squamora {

namespace {

// Qt reports a window made from a plain QWidget as a mere filler; a screen
// reader announces a window by its frame role, with its title as its name.
QAccessibleInterface* SecondaryWindowAccessible(const QString&, QObject* object) {
    auto* window = qobject_cast<SecondaryWindow*>(object);
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

// The frame the window manager will draw around the window. Before the first
// showing a window system may not know it yet; a title bar's height and a
// border on every side, as window managers draw them, stand in for it then
// (without the border a window as wide as the screen reached past its edge).
QMargins ExpectedFrame(QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return {};
    window.winId();  // creates the window in the window system, where its frame is known
    const QMargins known = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    if (!known.isNull())
        return known;
    constexpr int kBorder = 4;
    return {kBorder, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + kBorder, kBorder, kBorder};
}

// A window laid out for a large screen is made to fit a smaller one: no
// larger than the screen's free area (but never below its minimum size) and
// moved back where it would reach past an edge, so that its title bar and
// buttons stay within reach. A window that fits is left exactly as it is.
void FitOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen)
        return;
    const QRect free = screen->availableGeometry();
    const QMargins frame = ExpectedFrame(window);
    const QSize size =
        window.size().boundedTo(free.marginsRemoved(frame).size()).expandedTo(window.minimumSize());
    if (size != window.size())
        window.resize(size);
    const QSize outer = size.grownBy(frame);
    const QPoint place(
        std::clamp(window.x(), free.left(), std::max(free.left(), free.right() + 1 - outer.width())),
        std::clamp(window.y(), free.top(), std::max(free.top(), free.bottom() + 1 - outer.height())));
    if (place != window.pos())
        window.move(place);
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
    if (!std::exchange(FShownBefore, true))
        BeforeFirstShowing();
    // A window manager may place a window anew each time it is mapped.
    if (wasHidden && !FPlace.isEmpty())
        restoreGeometry(FPlace);
    else if (wasHidden)
        FitOnScreen(*this);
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

void SecondaryWindow::BeforeFirstShowing() {}

void SecondaryWindow::hideEvent(QHideEvent* event) {
    // A spontaneous hide is a minimize: the window is still where it was.
    if (!event->spontaneous())
        FPlace = saveGeometry();
    QWidget::hideEvent(event);
}

}  // namespace squamora
