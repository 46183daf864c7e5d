// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Catches handed to a writer one at a time, so that a table or workbook of
// a long log is written while the log is read and never holds all of it.

#include "catch.h"

#include <cstddef>
#include <vector>

namespace squamora {

class CatchSource {
public:
    virtual ~CatchSource() = default;
    // How many catches there are to come at most, for progress.
    virtual std::size_t Count() = 0;
    // The next catch; nullptr after the last. It stays valid until the next call.
    virtual const Catch* Next() = 0;
};

// The catches of a list, in its order.
class CatchListSource : public CatchSource {
public:
    explicit CatchListSource(const std::vector<Catch>& catches) : FCatches(catches) {}
    std::size_t Count() override { return FCatches.size(); }
    const Catch* Next() override { return FNext < FCatches.size() ? &FCatches[FNext++] : nullptr; }

private:
    const std::vector<Catch>& FCatches;
    std::size_t FNext = 0;
};

}  // namespace squamora
