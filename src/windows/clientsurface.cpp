// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "clientsurface.h"

#include <QMouseEvent>

namespace squamora {

void ClientSurface::mousePressEvent(QMouseEvent* event) {
    // Each press sets this anew, so pressing another button while the left one is held cancels the
    // click.
    FPressedOnSurface = event->button() == Qt::LeftButton && IsBareSurface(*event);
    event->accept();
}

void ClientSurface::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = FPressedOnSurface && event->button() == Qt::LeftButton && IsBareSurface(*event);
    FPressedOnSurface = false;
    event->accept();
    if (click)
        emit clicked();
}

bool ClientSurface::IsBareSurface(const QMouseEvent& event) const {
    // The widget under a press also gets its release from outside, where childAt() finds nothing;
    // without the rect() test that would pass as bare surface.
    const QPoint point = event.position().toPoint();
    return rect().contains(point) && childAt(point) == nullptr;
}

}  // namespace squamora
