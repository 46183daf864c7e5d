// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "windowkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace squamora {

namespace {

class UnclaimedAccelerators : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        // Ctrl+Alt stands for AltGr on some keyboards, which types characters.
        const bool altOnly =
            key.modifiers().testFlag(Qt::AltModifier) && !key.modifiers().testFlag(Qt::ControlModifier);
        return altOnly && !key.text().isEmpty() && key.text().front().isPrint();
    }
};

}  // namespace

void HideOnEscape(QWidget& window) {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), &window);
    QObject::connect(escape, &QShortcut::activated, &window, &QWidget::close);
}

QShortcut& HelpKey(QWidget& window) {
    return *new QShortcut(QKeySequence(Qt::Key_F1), &window);
}

void DropUnclaimedAccelerators(QObject& control) {
    control.installEventFilter(new UnclaimedAccelerators(&control));
}

}  // namespace squamora
