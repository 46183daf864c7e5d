// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "statusline.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace squamora {

// Where a plain label puts its text: inside the frame and margin, the
// indent on the side the text is aligned to.
QRect StatusLine::TextRect() const {
    QRect rect = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    // A negative indent, QLabel's default, counts as 0, so that -1 does not push the edge outward.
    const int indent = this->indent() < 0 ? 0 : this->indent();
    // In a right-to-left layout left and right swap here, so the indent lands on the side where
    // the text really starts.
    const Qt::Alignment alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    if (alignment & Qt::AlignLeft)
        rect.setLeft(rect.left() + indent);
    if (alignment & Qt::AlignRight)
        rect.setRight(rect.right() - indent);
    return rect;
}

QString StatusLine::ShownText() const {
    // A text that fits comes back unchanged, so paintEvent and event compare the result with
    // text() to learn whether it was cut.
    return fontMetrics().elidedText(text(), Qt::ElideRight, TextRect().width());
}

void StatusLine::paintEvent(QPaintEvent* event) {
    const QString shown = ShownText();
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    style()->drawItemText(&painter, TextRect(), QStyle::visualAlignment(layoutDirection(), alignment()),
                          palette(), isEnabled(), shown, foregroundRole());
}

bool StatusLine::event(QEvent* event) {
    // For a cut text "A" with the tooltip "B" this shows both, on two lines. Returning true keeps
    // QLabel from handling the event with its own tooltip alone.
    if (event->type() == QEvent::ToolTip && ShownText() != text()) {
        const QString whole = toolTip().isEmpty() ? text() : text() + u'\n' + toolTip();
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), whole, this);
        return true;
    }
    return QLabel::event(event);
}

}  // namespace squamora
