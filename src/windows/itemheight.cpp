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
        : QAbstractItemDelegate(parent), painter_(painter), height_(height) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painter_->paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {painter_->sizeHint(option, index).width(), height_};
    }

private:
    QAbstractItemDelegate* painter_;
    int height_;
};

}  // namespace

void SetItemHeight(QComboBox& selector, int pixels) {
    // The selector's own delegate stays a child of its list, as long as the wrapper.
    selector.setItemDelegate(new FixedHeightRows(selector.itemDelegate(), pixels, &selector));
}

}  // namespace squamora
