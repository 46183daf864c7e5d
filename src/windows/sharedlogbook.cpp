// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sharedlogbook.h"

#include <utility>

namespace squamora {

SharedLogbook::SharedLogbook(std::string fileName, QObject* parent)
    : QObject(parent), FLog(std::move(fileName)) {}

template <typename T>
Outcome<T> SharedLogbook::Announced(Outcome<T> outcome) {
    if (outcome)
        emit Changed();
    return outcome;
}

Outcome<Catch> SharedLogbook::Add(const CatchEntry& entry) {
    return Announced(FLog.Add(entry));
}

Outcome<Catch> SharedLogbook::Update(CatchId id, const CatchEntry& entry) {
    return Announced(FLog.Update(id, entry));
}

Done SharedLogbook::Remove(CatchId id) {
    return Announced(FLog.Remove(id));
}

Outcome<std::size_t> SharedLogbook::Import(const ImportPreview& preview) {
    return Announced(FLog.Import(preview));
}

}  // namespace squamora
