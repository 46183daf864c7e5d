// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "catchdots.h"

#include "decimalseparator.h"

namespace squamora {

namespace {

// described: whether each dot's tooltip is made now, or only when shown.
void Put(PlottedCatches& plotted, const Catch& one, bool described) {
    if (one.weightEstimated)
        return;
    if (one.count == 1) {
        plotted.own.push_back({one.length, one.weight});
        plotted.details.push_back(
            {one.id, described ? QString::fromStdString(DescribedCatch(one)) : QString()});
    } else {
        plotted.masses.push_back({one.length, one.weight, one.count});
    }
}

}  // namespace

PlottedCatches PlottedOf(const std::vector<Catch>& logged) {
    PlottedCatches plotted;
    for (const Catch& one : logged)
        Put(plotted, one, true);
    return plotted;
}

PlottedCatches PlottedOf(const CatchRows& logged) {
    PlottedCatches plotted;
    for (std::size_t row = 0; row < logged.Size(); ++row)
        Put(plotted, logged.NumbersAt(row), false);
    return plotted;
}

std::string DescribedCatch(const Catch& logged) {
    std::string text = ShownDate(logged.date) + ", " + logged.species + ", " +
                       ShownLength(logged, DecimalSeparator()) + " cm, " +
                       ShownWeight(logged, DecimalSeparator()) + " g";
    if (!logged.water.empty())
        text += ", " + logged.water;
    return text;
}

}  // namespace squamora
