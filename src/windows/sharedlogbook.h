// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The program's one catch log, which its windows share: the main window owns
// it, "Fang bewerten" saves into it and the window "Fangbuch" shows and
// changes it. Every change that the log took is announced by Changed(),
// with what it changed, so that each window shows it; so is a stale change
// that the log refused, with the catch as it is now, and what other
// programs changed, as far as CheckElsewhere() finds it. Like the log
// itself it touches no file before a window asks for something.

#include "log_change.h"
#include "logbook.h"

#include <QObject>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace squamora {

class SharedLogbook : public QObject {
    Q_OBJECT
public:
    // fileName: as for Logbook, usually LogbookFileName().
    explicit SharedLogbook(std::string fileName, QObject* parent = nullptr);

    const std::string& FileName() const { return FLog.FileName(); }
    const std::string& ReadOnlyNotice() const { return FLog.ReadOnlyNotice(); }
    std::string TakePrivacyNotice() { return FLog.TakePrivacyNotice(); }

    // Reading, as Logbook does it.
    Outcome<std::vector<Catch>> List(const CatchFilter& filter = {}) { return FLog.List(filter); }
    Outcome<CatchRows> Rows(const CatchFilter& filter = {}) { return FLog.Rows(filter); }
    Outcome<std::pair<CatchRows, ChoiceTally>> RowsAndTally(const CatchFilter& filter = {}) {
        return FLog.RowsAndTally(filter);
    }
    Outcome<FilterChoices> Choices() { return FLog.Choices(); }
    Outcome<ChoiceTally> Tally() { return FLog.Tally(); }
    Outcome<std::vector<std::string>> Waters() { return FLog.Waters(); }
    Outcome<std::vector<FishingDay>> FishingDays(int year) { return FLog.FishingDays(year); }
    Outcome<AnglerDetails> Angler() { return FLog.Angler(); }
    Outcome<std::vector<int>> ReturnYears() { return FLog.ReturnYears(); }
    Outcome<CatchReturn> Return(int year, std::optional<std::string> water) {
        return FLog.Return(year, std::move(water));
    }

    // Changing, as Logbook does it, and announced once done. Before a
    // change of catches already in the log, what other programs changed is
    // announced first.
    Outcome<Catch> Add(const CatchEntry& entry);
    Outcome<Catch> Update(const Catch& shown, const CatchEntry& entry);
    Done Remove(const Catch& shown);
    // Import, export and backup are done by a log of its own on the same
    // file, on another thread (longwork.h). For an import: what would
    // refuse it here, and its announcement once done.
    Done CanWrite() { return FLog.CanWrite(); }
    void Imported();
    Done RemoveMany(const std::vector<Catch>& shown);
    Outcome<std::vector<Catch>> Restore(const std::vector<Catch>& removed);
    Outcome<std::vector<Catch>> RenameWater(const std::string& from, const std::string& to);
    Outcome<std::vector<Catch>> SetWater(const std::vector<Catch>& shown, const std::string& water);
    // A day refused because it is already as the change would leave it
    // (IfNoChange::Refuse) is announced as it is now.
    Outcome<FishingDay> AddFishingDay(const FishingDay& day,
                                      Logbook::IfNoChange entered = Logbook::IfNoChange::Fine);
    Done RemoveFishingDay(const FishingDay& day, Logbook::IfNoChange gone = Logbook::IfNoChange::Fine);
    Done SetAngler(const AnglerDetails& details);

    // Announces "everything" where another program changed the log since
    // the last look.
    void CheckElsewhere();

signals:
    void Changed(const squamora::LogChange& change);

private:
    // Where the log refused a change of the catch as shown because another
    // program changed it, the catch as it is now is announced.
    void AnnounceStale(const LogbookProblem& problem, const Catch& shown);
    void Announce(std::optional<Catch> before, std::optional<Catch> after);
    // Each catch of a change of several, as it was and as it is now.
    void AnnounceEach(const std::vector<Catch>* before, const std::vector<Catch>* after);
    // After a refused change of several: what the log holds now.
    void AnnounceStaleMany(const LogbookProblem& problem);
    void AnnounceDay(std::optional<FishingDay> before, std::optional<FishingDay> after);

    Logbook FLog;
};

}  // namespace squamora
