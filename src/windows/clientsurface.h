// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The bare surface of a window's client area. Labels and pictures pass mouse
// presses on to their parent; here a click counts only when it lands on no
// control at all, so a click on a label or a picture does nothing.

#include <QWidget>

namespace squamora {

class ClientSurface : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

signals:
    // A left-button click, pressed and released on the bare surface.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsBareSurface(const QMouseEvent& event) const;

    bool FPressedOnSurface = false;
};

}  // namespace squamora
