// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "sharedlogbook.h"

#include <utility>

namespace squamora {

namespace {

LogChange Everything() {
    LogChange change;
    change.everything = true;
    return change;
}

bool IsStale(const LogbookProblem& problem) {
    return problem.kind == LogbookProblem::Kind::Stale;
}

}  // namespace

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
        emit Changed(Everything());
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
    emit Changed(Everything());
}

Done SharedLogbook::RemoveMany(const std::vector<Catch>& shown) {
    const std::vector<Catch> before = shown;
    CheckElsewhere();
    Done removed = FLog.RemoveMany(before);
    if (removed)
        AnnounceEach(&before, nullptr);
    else
        AnnounceStaleMany(removed.Problem());
    return removed;
}

Outcome<std::vector<Catch>> SharedLogbook::Restore(const std::vector<Catch>& removed) {
    CheckElsewhere();
    Outcome<std::vector<Catch>> restored = FLog.Restore(removed);
    if (restored)
        AnnounceEach(nullptr, &restored.Value());
    return restored;
}

Outcome<std::vector<Catch>> SharedLogbook::RenameWater(const std::string& from, const std::string& to) {
    CheckElsewhere();
    Outcome<std::vector<Catch>> renamed = FLog.RenameWater(from, to);
    // Every catch of the water changed, and so did the filter's choices: read anew.
    if (renamed && !renamed.Value().empty())
        emit Changed(Everything());
    return renamed;
}

Outcome<std::vector<Catch>> SharedLogbook::SetWater(const std::vector<Catch>& shown,
                                                    const std::string& water) {
    const std::vector<Catch> before = shown;
    CheckElsewhere();
    Outcome<std::vector<Catch>> saved = FLog.SetWater(before, water);
    if (saved)
        AnnounceEach(&before, &saved.Value());
    else
        AnnounceStaleMany(saved.Problem());
    return saved;
}

void SharedLogbook::AnnounceEach(const std::vector<Catch>* before, const std::vector<Catch>* after) {
    LogChange change;
    const std::size_t count = before ? before->size() : after->size();
    for (std::size_t i = 0; i < count; ++i) {
        CatchChange one;
        if (before)
            one.before = (*before)[i];
        if (after)
            one.after = (*after)[i];
        change.catches.push_back(std::move(one));
    }
    emit Changed(change);
}

// Which of several catches changed elsewhere is not worth finding out one
// by one: the windows read the log anew.
void SharedLogbook::AnnounceStaleMany(const LogbookProblem& problem) {
    if (problem.kind == LogbookProblem::Kind::Stale)
        emit Changed(Everything());
}

void SharedLogbook::AnnounceDay(std::optional<FishingDay> before, std::optional<FishingDay> after) {
    LogChange change;
    change.fishingDays.push_back({std::move(before), std::move(after)});
    emit Changed(change);
}

Outcome<FishingDay> SharedLogbook::AddFishingDay(const FishingDay& day, Logbook::IfNoChange entered) {
    const FishingDay shown = day;
    Outcome<FishingDay> added = FLog.AddFishingDay(shown, entered);
    if (added)
        AnnounceDay(std::nullopt, added.Value());
    else if (IsStale(added.Problem()))
        AnnounceDay(std::nullopt, shown);
    return added;
}

Done SharedLogbook::RemoveFishingDay(const FishingDay& day, Logbook::IfNoChange gone) {
    const FishingDay before = day;
    Done removed = FLog.RemoveFishingDay(before, gone);
    if (removed || IsStale(removed.Problem()))
        AnnounceDay(before, std::nullopt);
    return removed;
}

// Announced only where the details differ from those the log held.
Done SharedLogbook::SetAngler(const AnglerDetails& details) {
    const Outcome<AnglerDetails> before = FLog.Angler();
    Done saved = FLog.SetAngler(details);
    if (saved && !(before && before.Value() == details)) {
        LogChange change;
        change.angler = true;
        emit Changed(change);
    }
    return saved;
}

}  // namespace squamora
