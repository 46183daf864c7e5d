// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "staleresult.h"

#include <QLineEdit>
#include <QPalette>
#include <QVariant>

using namespace Qt::StringLiterals;

namespace squamora {

namespace {

// Where a marked field keeps the description of its design data.
constexpr char DesignedDescription[] = "squamoraDesignedDescription";

}  // namespace

// The colour goes through the field's own style sheet, which leaves the
// field's palette and frame as the window gives them and is gone again with
// the mark.
void ShowStale(QLineEdit& field, bool stale) {
    if (stale == IsShownStale(field))
        return;
    if (stale) {
        const QColor grey = field.palette().color(QPalette::Disabled, QPalette::Text);
        field.setProperty(DesignedDescription, field.accessibleDescription());
        field.setStyleSheet(u"QLineEdit { color: %1; }"_s.arg(grey.name(QColor::HexArgb)));
        field.setAccessibleDescription(u"veraltet"_s);
    } else {
        field.setStyleSheet(QString());
        field.setAccessibleDescription(field.property(DesignedDescription).toString());
        field.setProperty(DesignedDescription, QVariant());
    }
}

bool IsShownStale(const QLineEdit& field) {
    return field.property(DesignedDescription).isValid();
}

}  // namespace squamora
