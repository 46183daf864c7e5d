// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The accelerator letters that a window or a menu offers, for checking that
// each one is claimed once only.

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QString>
#include <QWidget>

#include <algorithm>

// The letter after the "&" of a caption, lower case; none for "&&" or no "&".
inline QString AcceleratorOf(const QString& caption) {
    for (qsizetype at = caption.indexOf(u'&'); at >= 0 && at + 1 < caption.size();
         at = caption.indexOf(u'&', at + 2)) {
        if (caption.at(at + 1) != u'&')
            return caption.at(at + 1).toLower();
    }
    return {};
}

// The letters of the window's labels and buttons, sorted.
inline QString AcceleratorLetters(const QWidget& window) {
    QString letters;
    for (const QLabel* label : window.findChildren<QLabel*>())
        letters += AcceleratorOf(label->text());
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        letters += AcceleratorOf(button->text());
    std::sort(letters.begin(), letters.end());
    return letters;
}

// The letters of the menu's items, sorted.
inline QString AcceleratorLetters(const QMenu& menu) {
    QString letters;
    for (const QAction* item : menu.actions())
        letters += AcceleratorOf(item->text());
    std::sort(letters.begin(), letters.end());
    return letters;
}
