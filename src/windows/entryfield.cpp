// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "entryfield.h"

#include "decimalseparator.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>
#include <QWidget>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// A German locale with a US keyboard would type a point, which no number
// under the decimal comma accepts.
class KeypadSeparator : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The type is tested first, since only a key press may be cast to QKeyEvent.
        if (event->type() != QEvent::KeyPress || !IsKeypadDecimal(*static_cast<QKeyEvent*>(event)))
            return false;
        auto* field = static_cast<QLineEdit*>(watched);
        // insert() works on a read-only field too, so the lock has to be respected here.
        if (!field->isReadOnly())
            field->insert(QString(QChar::fromLatin1(DecimalSeparator())));
        // The key ends here even if nothing was typed; otherwise the field would add the layout's
        // own character.
        return true;
    }

private:
    static bool IsKeypadDecimal(const QKeyEvent& key) {
        return key.modifiers().testFlag(Qt::KeypadModifier) &&
               (key.key() == Qt::Key_Period || key.key() == Qt::Key_Comma);
    }
};

}  // namespace

void SetTextIfChanged(QLineEdit& field, const QString& text) {
    // Setting an equal text would still move the cursor to the end and drop the undo history.
    if (field.text() != text)
        field.setText(text);
}

void UseTooltipBackground(QWidget& area) {
    const QColor pale = area.palette().color(QPalette::ToolTipBase);
    const QString paleFields =
        u"QLineEdit, QComboBox, QComboBox QAbstractItemView { background-color: %1; }"_s;
    // Appended, so that rules the area already has stay in force; the colour is the palette's at
    // the time of this call.
    area.setStyleSheet(area.styleSheet() + u'\n' + paleFields.arg(pale.name()));
}

void TypeSeparatorOnKeypad(QLineEdit& field) {
    // The field owns the filter, which goes with it.
    field.installEventFilter(new KeypadSeparator(&field));
}

}  // namespace squamora
