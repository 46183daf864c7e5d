// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Opening a control's pop-up as the user does and closing it with Escape:
// the keys as key presses of the window system, so that they pass every
// shortcut and filter of the program on their way.

#include <QApplication>
#include <QDateTimeEdit>
#include <QTest>
#include <QWidget>
#include <QWindow>

// Gives control the focus and opens its list with Alt+Down, or a date's
// calendar with a click on its arrow (which has no key), then closes it
// with Esc. False when no pop-up opened or it stayed open.
inline bool OpenAndEscape(QWidget& window, QWidget& control) {
    control.setFocus();
    if (qobject_cast<QDateTimeEdit*>(&control))
        QTest::mouseClick(&control, Qt::LeftButton, {}, QPoint(control.width() - 6, control.height() / 2));
    else
        QTest::keyClick(window.windowHandle(), Qt::Key_Down, Qt::AltModifier);
    if (!QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }))
        return false;
    QWidget* popup = QApplication::activePopupWidget();
    QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
    return QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; });
}
