// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "logundo.h"

#include "decimalseparator.h"
#include "sharedlogbook.h"

#include <QUndoCommand>

#include <utility>

namespace squamora {

namespace {

// What a refused step says, by what it changes.
struct StaleTexts {
    std::string_view noUndo;
    std::string_view noRedo;
};
constexpr StaleTexts kStaleCatch{"Dieser Fang wurde inzwischen geändert; Rückgängig ist nicht möglich.",
                                 "Dieser Fang wurde inzwischen geändert; Wiederholen ist nicht möglich."};
constexpr StaleTexts kStaleDay{"Dieser Angeltag wurde inzwischen geändert; Rückgängig ist nicht möglich.",
                               "Dieser Angeltag wurde inzwischen geändert; Wiederholen ist nicht möglich."};

// A step whose change the window has made already: the stack's first redo,
// at the push, does nothing. A step that the log refuses is dropped.
class Step : public QUndoCommand {
public:
    Step(SharedLogbook& log, const LogUndo::Refused& refused, StaleTexts stale = kStaleCatch)
        : FLog(log), FRefused(refused), FStale(stale) {}

    void undo() final { Settle(Back(), FStale.noUndo); }
    void redo() final {
        if (std::exchange(FFirst, false))
            return;
        Settle(Forth(), FStale.noRedo);
    }

protected:
    virtual Done Back() = 0;
    virtual Done Forth() = 0;
    SharedLogbook& FLog;

private:
    void Settle(const Done& done, std::string_view stale) {
        if (done)
            return;
        setObsolete(true);
        const LogbookProblem& problem = done.Problem();
        FRefused(problem.kind == LogbookProblem::Kind::Stale ? std::string(stale) : problem.message);
    }

    const LogUndo::Refused& FRefused;
    StaleTexts FStale;
    bool FFirst = true;
};

// The outcome's catches taken into kept; its problem, if any, as Done.
Done Keep(Outcome<std::vector<Catch>> outcome, std::vector<Catch>& kept) {
    if (!outcome)
        return outcome.Problem();
    kept = std::move(outcome).Value();
    return Nothing{};
}

class DeleteStep : public Step {
public:
    DeleteStep(SharedLogbook& log, const LogUndo::Refused& refused, std::vector<Catch> removed)
        : Step(log, refused), FCatches(std::move(removed)) {}

private:
    Done Back() override { return Keep(FLog.Restore(FCatches), FCatches); }
    Done Forth() override { return FLog.RemoveMany(FCatches); }

    std::vector<Catch> FCatches;  // as they were last in the log
};

class ImportStep : public Step {
public:
    ImportStep(SharedLogbook& log, const LogUndo::Refused& refused, std::vector<Catch> added)
        : Step(log, refused), FCatches(std::move(added)) {}

private:
    Done Back() override { return FLog.RemoveMany(FCatches); }
    Done Forth() override { return Keep(FLog.Restore(FCatches), FCatches); }

    std::vector<Catch> FCatches;
};

// Undone and redone alike: the catch as the log holds it becomes the other.
class EditStep : public Step {
public:
    EditStep(SharedLogbook& log, const LogUndo::Refused& refused, Catch before, Catch after)
        : Step(log, refused), FOther(std::move(before)), FNow(std::move(after)) {}

private:
    Done Back() override { return Swap(); }
    Done Forth() override { return Swap(); }
    Done Swap() {
        Outcome<Catch> saved = FLog.Update(FNow, EntryOf(FOther, DecimalSeparator()));
        if (!saved)
            return saved.Problem();
        FOther = std::exchange(FNow, std::move(saved).Value());
        return Nothing{};
    }

    Catch FOther;
    Catch FNow;
};

// Undone by id: exactly the catches renamed get their old water back.
class RenameStep : public Step {
public:
    RenameStep(SharedLogbook& log, const LogUndo::Refused& refused, std::vector<Catch> renamed,
               std::string from, std::string to)
        : Step(log, refused), FCatches(std::move(renamed)), FFrom(std::move(from)), FTo(std::move(to)) {}

private:
    Done Back() override { return Keep(FLog.SetWater(FCatches, FFrom), FCatches); }
    Done Forth() override { return Keep(FLog.SetWater(FCatches, FTo), FCatches); }

    std::vector<Catch> FCatches;
    std::string FFrom;
    std::string FTo;
};

// The day's own entry: taken back while the log holds it, entered again
// while it does not.
class DayStep : public Step {
public:
    DayStep(SharedLogbook& log, const LogUndo::Refused& refused, FishingDay day)
        : Step(log, refused, kStaleDay), FDay(std::move(day)) {}

private:
    Done Back() override { return FLog.RemoveFishingDay(FDay, Logbook::IfNoChange::Refuse); }
    Done Forth() override {
        Outcome<FishingDay> entered = FLog.AddFishingDay(FDay, Logbook::IfNoChange::Refuse);
        if (!entered)
            return entered.Problem();
        return Nothing{};
    }

    FishingDay FDay;
};

}  // namespace

LogUndo::LogUndo(SharedLogbook& log, Refused refused, QObject* parent)
    : QObject(parent), FLog(log), FRefused(std::move(refused)) {
    connect(&FStack, &QUndoStack::canUndoChanged, this, &LogUndo::Changed);
    connect(&FStack, &QUndoStack::canRedoChanged, this, &LogUndo::Changed);
}

void LogUndo::Deleted(std::vector<Catch> removed) {
    Push(new DeleteStep(FLog, FRefused, std::move(removed)));
}

void LogUndo::Edited(Catch before, Catch after) {
    Push(new EditStep(FLog, FRefused, std::move(before), std::move(after)));
}

void LogUndo::Imported(std::vector<Catch> added) {
    if (!added.empty())
        Push(new ImportStep(FLog, FRefused, std::move(added)));
}

void LogUndo::Renamed(std::vector<Catch> renamed, std::string from, std::string to) {
    if (!renamed.empty())
        Push(new RenameStep(FLog, FRefused, std::move(renamed), std::move(from), std::move(to)));
}

void LogUndo::DayEntered(FishingDay day) {
    Push(new DayStep(FLog, FRefused, std::move(day)));
}

void LogUndo::Push(QUndoCommand* step) {
    ForgetOtherFile();
    FIdentity = IdentityOf(FLog.FileName());
    FStack.push(step);
}

void LogUndo::Undo() {
    ForgetOtherFile();
    FStack.undo();
}

void LogUndo::Redo() {
    ForgetOtherFile();
    FStack.redo();
    // A step refused and dropped on redo leaves the stack's index where it
    // was, and the stack says nothing of what can be redone now.
    emit Changed();
}

void LogUndo::ForgetOtherFile() {
    if (FStack.count() > 0 && IdentityOf(FLog.FileName()) != FIdentity)
        FStack.clear();
}

}  // namespace squamora
