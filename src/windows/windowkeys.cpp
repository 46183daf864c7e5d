// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "windowkeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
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

// Sees Escape only once it has passed every control on its way up: an open
// list, a calendar or a cell's field closes itself with it and takes it,
// and a shortcut would have taken it before any of them.
class EscapeHides : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (key.key() != Qt::Key_Escape || key.modifiers() != Qt::NoModifier)
            return false;
        static_cast<QWidget*>(watched)->close();
        return true;
    }
};

}  // namespace

void HideOnEscape(QWidget& window) {
    window.installEventFilter(new EscapeHides(&window));
}

QShortcut& HelpKey(QWidget& window) {
    return *new QShortcut(QKeySequence(Qt::Key_F1), &window);
}

void DropUnclaimedAccelerators(QObject& control) {
    control.installEventFilter(new UnclaimedAccelerators(&control));
}

// An accelerator moves the focus while the list is open, but the list keeps
// the keyboard and would go on typing into its field.
void CloseCompletionWithFocus(QCompleter& completer) {
    QObject::connect(qApp, &QApplication::focusChanged, &completer, [&completer](QWidget*, QWidget* now) {
        QWidget* field = completer.widget();
        QAbstractItemView* list = completer.popup();
        if (list->isVisible() && field && now && now != field && !field->isAncestorOf(now) && now != list)
            list->hide();
    });
}

}  // namespace squamora
