// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The log's catches as the plot draws them, for every window that shows
// them against their species' curve: each weighed single fish a dot that
// tells its catch in one line (its tooltip) and knows its id, a mass catch
// one point at its average, and a catch whose weight was estimated not at
// all (it says nothing of what the angler's fish weigh).

#include "catch.h"
#include "catch_rows.h"
#include "catchplot.h"

#include <string>
#include <vector>

namespace squamora {

struct PlottedCatches {
    std::vector<MeasuredCatch> own;             // the weighed single fish
    std::vector<CatchPlot::DotDetail> details;  // one for each of own
    std::vector<MassCatch> masses;
};

PlottedCatches PlottedOf(const std::vector<Catch>& logged);
// The same dots with their ids alone: the tooltips, made for each of
// thousands of rows, would cost more than the table; the plot's describer
// makes the one pointed at (DescribedCatch).
PlottedCatches PlottedOf(const CatchRows& logged);

// The catch in one line, with the decimal separator in force:
// "03.05.2026, Hecht, 98 cm, 5200 g, Mühlenteich", the water only where
// it has one.
std::string DescribedCatch(const Catch& logged);

}  // namespace squamora
