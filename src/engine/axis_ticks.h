// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Round steps for a plot's axis: 1, 2 or 5 times a power of ten, the
// smallest such step that spans a range in no more than a given number of
// intervals, and the ticks at whole multiples of it that enclose the range.

#include <vector>

namespace squamora {

struct AxisTicks {
    double step = 0;
    // Ascending, at least two; the axis runs from the first to the last.
    // Each is the double nearest its decimal value (0.3, never
    // 0.30000000000000004).
    std::vector<double> values;
};

// The ticks for the values from minimum to maximum, with at most
// maxIntervals steps between the first and the last tick (at least one).
// For finite values of magnitude up to 1E300. A range that is empty or
// reversed is widened upward by the minimum's magnitude (by 1 at 0), and one
// narrower than 1E-300 to that width.
AxisTicks RoundTicks(double minimum, double maximum, int maxIntervals);

}  // namespace squamora
