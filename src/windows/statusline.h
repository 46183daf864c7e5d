// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The line beside a window's buttons that says what the last action did. A
// text wider than the line ends in "…" instead of being cut off mid-word,
// and pointing at the line shows the whole text, followed by the line's own
// tooltip, if any. A text that fits looks as a plain label shows it; text()
// is always the whole text.

#include <QLabel>

namespace squamora {

class StatusLine : public QLabel {
    Q_OBJECT

public:
    using QLabel::QLabel;

    // The text as the line shows it now: the whole or its beginning and "…".
    QString ShownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    QRect TextRect() const;
};

}  // namespace squamora
