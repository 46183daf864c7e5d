// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// How long work of the log tells how far it has come, and learns that it is
// to stop: the work calls the function now and then with what is done of
// the total (both in the work's own units: bytes, catches, pages), done
// never falling and the last call with done equal to total. Where the
// function answers false, the work stops and changes nothing: the log is as
// it was before, and a file being written is removed, the one it was to
// replace left as it was. The work then answers with a problem of kind
// Cancelled. The function is called on the thread that does the work.

#include "outcome.h"

#include <cstddef>
#include <functional>
#include <string>

namespace squamora {

using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// Thrown inside the log's work where the progress function said stop.
struct Cancellation {};

// Calls progress where there is one; throws Cancellation where it says stop.
inline void Report(const Progress& progress, std::size_t done, std::size_t total) {
    if (progress && !progress(done, total))
        throw Cancellation{};
}

// The answer of work that was stopped: what did not happen.
inline LogbookProblem Cancelled(std::string consequence) {
    return {LogbookProblem::Kind::Cancelled, "Abgebrochen. " + std::move(consequence), CatchField::None};
}

}  // namespace squamora
