// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// What the catch log answers: a value, or the problem that prevented it. A
// problem carries a complete German message for the window's box (it names
// the log's file where the file is the cause, and says what did not happen),
// and for a rejected entry the field that gets the focus. When the log
// answers with a problem, it has changed nothing.

#include <string>
#include <utility>
#include <variant>

namespace squamora {

// The fields of a catch, as the windows show them.
enum class CatchField { None, Date, Species, Length, Weight, Water, Note, Count };

struct LogbookProblem {
    enum class Kind {
        BadEntry,       // a field of the catch is not usable; field says which
        NoLocation,     // the log's folder is unknown (no usable home folder)
        NotALogbook,    // the file is not a Squamora log (or not a database at all)
        Damaged,        // the log is damaged; it is left exactly as it is
        NewerVersion,   // written by a newer Squamora: only read, never written
        NotWritable,    // the folder or the file cannot be written
        DiskFull,       // no room left on the log's disk
        IoError,        // the system reported an input/output error
        Busy,           // another program held the log for longer than the wait
        Gone,           // the catch is no longer in the log (deleted elsewhere)
        Stale,          // the catch was changed or deleted elsewhere since it was shown
        BadFile,        // a file to import or to write is not usable
        SameFile,       // a backup would overwrite the log itself
        NothingToSave,  // a backup of a log that does not exist yet
        Cancelled,      // the user stopped long work (see progress.h); nothing changed
        Failed,         // anything else the database reported
    };
    Kind kind = Kind::Failed;
    std::string message;
    CatchField field = CatchField::None;
};

// A value of type T or a LogbookProblem; converts to true when it holds the value.
template <typename T>
class Outcome {
public:
    Outcome(T value) : FState(std::move(value)) {}
    Outcome(LogbookProblem problem) : FState(std::move(problem)) {}

    explicit operator bool() const { return std::holds_alternative<T>(FState); }
    // Only where the outcome holds a value.
    const T& Value() const& { return std::get<T>(FState); }
    T& Value() & { return std::get<T>(FState); }
    T&& Value() && { return std::get<T>(std::move(FState)); }
    // Only where it holds a problem.
    const LogbookProblem& Problem() const { return std::get<LogbookProblem>(FState); }

private:
    std::variant<T, LogbookProblem> FState;
};

// The outcome of an action that has no value to return.
struct Nothing {};
using Done = Outcome<Nothing>;

}  // namespace squamora
