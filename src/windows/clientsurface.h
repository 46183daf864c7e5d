// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The bare surface of a window's client area. Labels and pictures pass mouse
// presses on to their parent; here a click counts only when it lands on no
// control at all, so a click on a label or a picture does nothing.
// The surface also carries the design's style sheet, completed with the pale
// background of the fields that only the running program knows.

#include <QWidget>

namespace squamora {

class ClientSurface : public QWidget {
    Q_OBJECT
    // The design data sets this before it creates the controls, so each
    // control is polished once, with every rule; a style sheet changed after
    // the controls exist would polish them all a second time.
    Q_PROPERTY(QString designStyleSheet READ designStyleSheet WRITE setDesignStyleSheet)

public:
    using QWidget::QWidget;

    // Named as Qt names property accessors: uic calls the setter by that name.
    QString designStyleSheet() const;
    // Sets rules, followed by the platform's pale tooltip colour behind
    // every field, selector and selector list, as the surface's style sheet.
    void setDesignStyleSheet(const QString& rules);

signals:
    // A left-button click, pressed and released on the bare surface.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool IsBareSurface(const QMouseEvent& event) const;

    QString FDesignStyleSheet;
    bool FPressedOnSurface = false;
};

}  // namespace squamora
