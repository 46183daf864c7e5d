// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A selector whose drop-down list is made when it is first opened rather
// than with the selector: the list, its frame and its scroll bars cost as much
// to make as several controls, and a start that never opens it needs none of
// them. What the window sets up on the list runs once, just before the list
// is first shown, on the list filled as it is then. A list made later takes
// the selector's style and font as they are then, so a change of either
// (such as the style sheet that a window gives its controls as it creates
// them) does not make the list just to bring it up to date.

#include <QComboBox>

#include <functional>

namespace squamora {

class LazyListSelector : public QComboBox {
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    // prepare runs once, before the drop-down list is first shown.
    void PrepareListOnFirstShow(std::function<void(QComboBox&)> prepare);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    std::function<void(QComboBox&)> FPrepare;
};

}  // namespace squamora
