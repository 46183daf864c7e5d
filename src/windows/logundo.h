// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Undo and redo of the changes made in the log window: deleting catches,
// editing a cell, an import, a water renamed and a day fished without a
// catch entered. Each step, done and undone, is one transaction of the
// log, and applies only where the log still holds the catches as this
// window left them (the log compares their revisions inside the
// transaction); where another program or window changed one meanwhile,
// nothing is written, the user is told and the step is dropped. An undone
// delete puts the catches back with all their fields, each under its old
// id where that is free. An undone day is that day's own entry taken back,
// only while the log still holds it, and redone only while it does not (a
// catch of that day and water still counts the day, and stands in the way
// of neither). The steps are kept while the program runs, and forgotten
// once the log's file is another one (moved, replaced).

#include "catch.h"
#include "fishing_day.h"
#include "logbook_file.h"
#include "outcome.h"

#include <QObject>
#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace squamora {

class SharedLogbook;

class LogUndo : public QObject {
    Q_OBJECT
public:
    // Where an undo or redo is refused, refused gets the message.
    using Refused = std::function<void(const std::string& message)>;

    LogUndo(SharedLogbook& log, Refused refused, QObject* parent = nullptr);

    // Each records a change already made, as the log answered it.
    void Deleted(std::vector<Catch> removed);
    void Edited(Catch before, Catch after);
    void Imported(std::vector<Catch> added);
    void Renamed(std::vector<Catch> renamed, std::string from, std::string to);
    // The day as the log holds it, entered by this change and not before.
    void DayEntered(FishingDay day);

    void Undo();
    void Redo();
    bool CanUndo() const { return FStack.canUndo(); }
    bool CanRedo() const { return FStack.canRedo(); }
    int Count() const { return FStack.count(); }

signals:
    // CanUndo() or CanRedo() may have changed.
    void Changed();

private:
    void Push(QUndoCommand* step);
    // Forgets every step where the log's file is another than theirs.
    void ForgetOtherFile();

    SharedLogbook& FLog;
    Refused FRefused;
    QUndoStack FStack;
    std::optional<FileIdentity> FIdentity;
};

}  // namespace squamora
