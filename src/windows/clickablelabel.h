// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A label that reports a click of the left mouse button, pressed and released
// over it, as the info and about windows need for their picture and text
// controls. Shows text or a picture like any QLabel; with scaledContents the
// picture is stretched over the whole label.

#include <QLabel>

namespace squamora {

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

}  // namespace squamora
