// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "lazylist.h"

#include <QAbstractItemView>
#include <QEvent>

#include <utility>

namespace squamora {

void LazyListSelector::PrepareListOnFirstShow(std::function<void(QComboBox&)> prepare) {
    FPrepare = std::move(prepare);
}

void LazyListSelector::showPopup() {
    // Emptied before the call, so the preparation cannot run twice, even if it opens the list
    // itself.
    if (const std::function<void(QComboBox&)> prepare = std::exchange(FPrepare, nullptr))
        prepare(*this);
    QComboBox::showPopup();
}

void LazyListSelector::changeEvent(QEvent* event) {
    const bool styleOrFont = event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange;
    // While no list exists, the selector's own handler is passed over, as it would make one; the
    // size hint still has to follow the new style or font.
    if (styleOrFont && findChild<QAbstractItemView*>() == nullptr) {
        QWidget::changeEvent(event);
        updateGeometry();
        return;
    }
    QComboBox::changeEvent(event);
}

}  // namespace squamora
