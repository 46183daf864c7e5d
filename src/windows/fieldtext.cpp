// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "fieldtext.h"

#include "stringlist.h"

#include <QLineEdit>

namespace squamora {

std::string Text(const QLineEdit& field) {
    return field.text().toStdString();
}

QStringList CatalogueNames(const StringList& factors) {
    QStringList names;
    names.reserve(static_cast<qsizetype>(factors.Count()));
    // No entry is skipped, not even an empty or repeated name, so position i in the list is entry
    // i of the catalogue; no entries give an empty list.
    for (std::size_t i = 0; i < factors.Count(); ++i)
        names.append(QString::fromStdString(factors.Names(i)));
    return names;
}

}  // namespace squamora
