// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Texts between the windows' controls and the engine: what a field holds,
// as the engine takes it, and the species' names as the selectors list them.

#include <QStringList>

#include <string>

class QLineEdit;

namespace squamora {

class StringList;

// The field's text as UTF-8.
std::string Text(const QLineEdit& field);

// The names of the catalogue's entries, in catalogue order.
QStringList CatalogueNames(const StringList& factors);

}  // namespace squamora
