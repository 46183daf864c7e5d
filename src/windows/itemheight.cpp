// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "itemheight.h"

#include <QAbstractItemDelegate>
#include <QComboBox>

namespace squamora {

namespace {

// Paints through the selector's own delegate and only answers the height.
class FixedHeightRows : public QAbstractItemDelegate {
public:
    FixedHeightRows(QAbstractItemDelegate* painter, int height, QObject* parent)
        : QAbstractItemDelegate(parent), FPainter(painter), FHeight(height) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        FPainter->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {FPainter->sizeHint(option, index).width(), FHeight};
    }

private:
    QAbstractItemDelegate* FPainter;
    int FHeight;
};

}  // namespace

void SetItemHeight(QComboBox& selector, int pixels) {
    // The selector's own delegate stays a child of its list, as long as the wrapper.
    selector.setItemDelegate(new FixedHeightRows(selector.itemDelegate(), pixels, &selector));
}

}  // namespace squamora
