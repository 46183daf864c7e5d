// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logreport.h"

#include "messages.h"
#include "reportwindow.h"
#include "sharedlogbook.h"

#include <QObject>

namespace squamora {

namespace {

// Callbacks given to the window fetch returns and fishing days from the log on demand and pass
// removals and angler edits back to it. In the other direction, the log's change signal and
// LoadFromLog push years, waters, angler and read-only state into the window. The callbacks hold
// the log by reference, so it must outlive their use.
bool Reported(const Done& done) {
    if (!done)
        ShowMessage(done.Problem().message);
    return static_cast<bool>(done);
}

}  // namespace

void ConnectToLog(ReportWindow& window, SharedLogbook& log) {
    window.SetSource([&log](int year, const std::optional<std::string>& water) {
        Outcome<CatchReturn> made = log.Return(year, water);
        if (made)
            return std::move(made).Value();
        ShowMessage(made.Problem().message);
        // Still carries the year and water asked for, only with both lists empty.
        return MakeCatchReturn(year, water, {}, {});
    });
    window.SetDays(
        [&log](int year) {
            Outcome<std::vector<FishingDay>> days = log.FishingDays(year);
            // A failed read gives an empty list here, without a message.
            return days ? std::move(days).Value() : std::vector<FishingDay>{};
        },
        [&log](const FishingDay& day) { return Reported(log.RemoveFishingDay(day)); });
    window.SetAnglerKeeper([&log](const AnglerDetails& angler) { return Reported(log.SetAngler(angler)); });
    // With the window as context, Qt drops the connection when either object is destroyed. A
    // second call would connect again and handle each change twice.
    QObject::connect(&log, &SharedLogbook::Changed, &window, [&window, &log](const LogChange& change) {
        // Skipping is harmless because LoadFromLog runs before each showing.
        if (!window.isVisible())
            return;
        // A change of the angler alone stops after this step, leaving years and waters unread.
        if (change.angler || change.everything)
            if (const Outcome<AnglerDetails> angler = log.Angler())
                window.SetAngler(angler.Value());
        if (change.everything || !change.catches.empty() || !change.fishingDays.empty())
            LoadFromLog(window, log);
    });
}

// The years with a catch or a day fished, the waters of the catches.
void LoadFromLog(ReportWindow& window, SharedLogbook& log) {
    const Outcome<std::vector<int>> years = log.ReturnYears();
    const Outcome<FilterChoices> choices = log.Choices();
    // If both reads fail, one box appears, with the years' problem.
    if (!years || !choices)
        ShowMessage((!years ? years.Problem() : choices.Problem()).message);
    if (const Outcome<AnglerDetails> angler = log.Angler())
        window.SetAngler(angler.Value());
    window.SetReadOnly(!log.ReadOnlyNotice().empty());
    window.SetChoices(years ? years.Value() : std::vector<int>{},
                      choices ? choices.Value().waters : std::vector<std::string>{},
                      choices && choices.Value().someWithoutWater);
}

}  // namespace squamora
