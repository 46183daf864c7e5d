// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sharedlogbook.h"

#include <utility>

namespace squamora {

SharedLogbook::SharedLogbook(std::string fileName, QObject* parent)
    : QObject(parent), FLog(std::move(fileName)) {}

void SharedLogbook::Announce(std::optional<Catch> before, std::optional<Catch> after) {
    LogChange change;
    change.catches.push_back({std::move(before), std::move(after)});
    emit Changed(change);
}

void SharedLogbook::AnnounceStale(const LogbookProblem& problem, const Catch& shown) {
    if (problem.kind != LogbookProblem::Kind::Stale)
        return;
    Outcome<std::optional<Catch>> now = FLog.Find(shown.id);
    if (now)
        Announce(shown, std::move(now).Value());
}

void SharedLogbook::CheckElsewhere() {
    if (FLog.ChangedElsewhere())
        emit Changed(LogChange{{}, true});
}

// A new catch cannot be stale: the log is not looked at first, so that a
// saved catch costs the insert alone.
Outcome<Catch> SharedLogbook::Add(const CatchEntry& entry) {
    Outcome<Catch> saved = FLog.Add(entry);
    if (saved)
        Announce(std::nullopt, saved.Value());
    return saved;
}

Outcome<Catch> SharedLogbook::Update(const Catch& shown, const CatchEntry& entry) {
    // A copy: the windows' lists, where the catch shown stands, change.
    const Catch before = shown;
    CheckElsewhere();
    Outcome<Catch> saved = FLog.Update(before, entry);
    if (!saved)
        AnnounceStale(saved.Problem(), before);
    else if (saved.Value() != before)
        Announce(before, saved.Value());
    return saved;
}

Done SharedLogbook::Remove(const Catch& shown) {
    const Catch before = shown;
    CheckElsewhere();
    Done removed = FLog.Remove(before);
    if (removed)
        Announce(before, std::nullopt);
    else
        AnnounceStale(removed.Problem(), before);
    return removed;
}

void SharedLogbook::Imported() {
    // The import is the change elsewhere that the log would see next; what
    // other programs changed meanwhile is in "everything" too.
    FLog.ChangedElsewhere();
    emit Changed(LogChange{{}, true});
}

}  // namespace squamora
